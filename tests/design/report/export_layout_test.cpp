// The exports as a reader shows them: two reports of the main program (four cases with three
// plate cases and the anchor block; six cases, eight bolts, every plate case and the anchor
// block, four pages and more) and one of the ring program (two cases) are saved through the
// results windows in both RTF styles, LibreOffice lays them out on PDF pages in one run, and
// poppler's boxes of words and pictures are checked: every page under its header with its own
// number, every line of every block found and each block on one page; the text exports' load
// tables are checked by their columns. AbiWord lays the RTF documents out too.
#include "dialogs/scripted_output_dialogs.h"
#include "forms/form_instance.h"
#include "input/bolt_layout.h"
#include "input/morvo3.h"
#include "qt/qt_renderer.h"
#include "radial/morvo3ok.h"
#include "radial/morvowynok.h"
#include "radial/ring_report.h"
#include "report/artwork.h"
#include "report/morvowyn.h"
#include "report/page_description.h"
#include "report/report_blocks.h"
#include "support/detail_dialog_answers.h"
#include "support/format_locale_guard.h"
#include "support/print_utility_in_process.h"
#include "support/scripted_services.h"
#include "support/temp_dir.h"
#include "support/tools/missing_tool.h"
#include "support/tools/pdf_layout.h"
#include "text/text_file.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QStandardPaths>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <memory>
#include <map>
#include <optional>
#include <regex>

namespace morvo {
namespace {

namespace fs = std::filesystem;
using test::Box;
using test::PdfPage;
using test::Row;

const fs::path kShipped = MORVO_PROGRAM_DIR;
constexpr const char* kLabelPrompt = "Podaj oznaczenie stopy (max 32 znaki)";
constexpr double kHeadingTolerance = 3.0;
// Typed into the input form: a long project name with Polish letters, and the first page.
constexpr const char* kProject =
    "Hala magazynowa z częścią biurową i socjalną – budynek B, oś 12–14, łącznik żelbetowy ŻŁ-3";
constexpr const char* kFirstPage = "5";

// Runs of blanks as one blank, without blanks at the ends: a line as pdftotext's words give it.
std::string collapsed(const std::string& text)
{
    std::string out;
    for (char c : text) {
        if (c == ' ') {
            if (!out.empty() && out.back() != ' ') out += ' ';
        } else {
            out += c;
        }
    }
    while (!out.empty() && out.back() == ' ') out.pop_back();
    return out;
}

// Characters of UTF-8 text.
std::size_t characters(const std::string& utf8)
{
    return static_cast<std::size_t>(std::count_if(utf8.begin(), utf8.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}

// The text with its times as "hh:mm": the header is formed again at an export, maybe a minute on.
std::string withoutTime(const std::string& text)
{
    return std::regex_replace(text, std::regex(R"(\b\d\d:\d\d\b)"), "hh:mm");
}

// A block of the body: its lines as the reader shows them (an omega line up to its omega), and
// whether it stays on one page with the block after it.
struct Block {
    std::vector<std::string> lines;
    bool withNext = false;
    fs::path sketch{};  // a case's sketch, which style B puts beside its lines
};

// What the checks know of one report.
struct Expected {
    std::string name;
    std::vector<std::string> header;   // page 1's header lines, the page number last of its line
    Integer firstPage = 1;
    std::string date;                  // the date the header lines carry
    std::vector<Block> blocks;         // the blocks of the body, in order
    std::size_t leastPages = 1;        // the pages the report takes at least
    std::vector<std::string> headings; // the load table's column headings
    std::string rowLabel;              // the text before the case number in the load table
    std::vector<fs::path> rtf;         // style A, style B
    std::vector<std::string> underlined;  // the lines shown underlined
    fs::path txt;

    // The header of page p (from 0): the page number of page 1 raised.
    std::vector<std::string> headerOf(int p) const
    {
        std::vector<std::string> lines;
        for (auto line : header) {
            const std::string first = "Strona " + std::to_string(firstPage);
            if (line.ends_with(first)) line = line.substr(0, line.size() - first.size()) + "Strona " +
                                              std::to_string(firstPage + p);
            if (!collapsed(line).empty()) lines.push_back(collapsed(line));
        }
        return lines;
    }
};

// A design computed through the forms of its program, whose exports are saved through copies of
// its results window.
template <typename Window>
class Design : public test::ScriptedServices<QtRenderer> {
public:
    Expected expected;

protected:
    void ship(std::initializer_list<const char*> files)
    {
        for (const char* file : files) fs::create_symlink(kShipped / file, dir / file);
    }

    // Both RTF styles and the text file, under the prefix in saved.
    void exportAll(const fs::path& saved, const std::string& prefix, Integer& Tryb_RTF)
    {
        for (int style : {1, 2}) {
            expected.rtf.push_back(saved / (prefix + (style == 1 ? "_A" : "_B") + ".rtf"));
            Tryb_RTF = static_cast<Integer>(style);
            save(expected.rtf.back(), [](Window& w) { w.menuClick(w.mnuZapiszrtf); });
        }
        expected.txt = saved / (prefix + ".txt");
        save(expected.txt, [](Window& w) { w.menuClick(w.mnuZapisztxt); });
    }

    // The command run in a copy of the window whose save dialog answers the file.
    void save(const fs::path& file, const std::function<void(Window&)>& command)
    {
        ScriptedSaveFileDialog answer(file.string());
        const ResultsServices saving{forms,     real.programs, real.metafiles, real.help, real.system,   answer,         real.words};
        const auto saver = savingWindow(saving);
        command(*saver);
        ASSERT_TRUE(messages.allShown());
    }

    virtual std::unique_ptr<Window> savingWindow(const ResultsServices& services) = 0;

    test::TempDir dir;
    test::FormatLocaleGuard locale{test::pointLocale()};
    test::RealPrintServices real{forms};
};

using Loads = std::vector<std::array<const char*, 5>>;

// A main program's design: its plate, bolts and loads, and the plate cases the plate dialog
// computes: case 1 as the dialog proposes it and cases 5.1 and 5.2, or every case it allows.
struct MainPlan {
    std::string prefix;
    const char* width;
    const char* length;
    std::vector<std::array<int, 3>> boltFours;  // x, y, diameter of four bolts at (+-x, +-y)
    Loads loads;
    bool everyPlateCase;
    bool wordDocument;                          // also the hidden entry's document
    std::size_t leastPages;
};

// The issue's example: a 1200 x 800 mm plate with four M30 at (+-500, +-300) mm, four load
// cases, plate cases 1, 5.1 and 5.2 and the anchor block.
const MainPlan kExample{"glowny", "1200", "800", {{500, 300, 30}},
                        {{"400", "240", "0", "0", "0"}, {"960", "48", "12.8", "100", "0"},
                         {"240", "120", "120", "60", "80"}, {"500", "-150", "60", "0", "0"}},
                        false, true, 1};
// A long report: a 1200 x 1000 mm plate with sixteen M24, six load cases with tension bolts,
// seven plate cases and the anchor block.
const MainPlan kLong{"dlugi", "1200", "1000", {{500, 400, 24}, {500, 150, 24}, {250, 400, 24}, {250, 150, 24}},
                     {{"200", "150", "30", "10", "5"}, {"300", "120", "100", "20", "0"}, {"300", "200", "50", "0", "0"},
                      {"500", "100", "80", "0", "0"}, {"250", "180", "20", "0", "0"}, {"150", "90", "110", "0", "30"}},
                     true, false, 4};

class MainDesign final : public Design<MorvoWyn> {
public:
    MainDesign(const fs::path& saved, const MainPlan& plan)
    {
        ship({"Q17_drk", "Morvoogo2.BMP", "Kotwa1.bmp", "Kotwa2.bmp", "Kotwa3.bmp", "Morvopl.txt", "Morvo.html",
              "gkrys0.bmp"});
        for (int image = 1; image <= kPlateCaseDrawings; ++image)
            fs::create_symlink(kShipped / plateCaseDrawingFile(image), dir / plateCaseDrawingFile(image));
        compute(plan);
        addPlateCases(plan.everyPlateCase);
        addAnchor();
        expected.name = plan.prefix;
        expected.leastPages = plan.leastPages;
        exportAll(saved, plan.prefix, k.Tryb_RTF);
        if (plan.wordDocument) {
            document = saved / (plan.prefix + ".doc");
            messages.expect("    Zaleca się otwieranie dokumentu\r\n       z czcionką o wysokości '8'  i\r\n"
                            "widokiem ustawionym na 'Układ strony'");
            save(document, [](MorvoWyn& w) { w.mnuZapiszdoc_Click(); });
        }
        describe();
    }

    fs::path document;  // the word-processor document of the hidden entry

private:
    void compute(const MainPlan& plan)
    {
        input = std::make_unique<Morvo3>(k, forms, dir.path(), [this] { display.show(window.get()); });
        display.show(*input);
        input->txtNaz_proj.Text = kProject;
        input->txtNr_strony.Text = kFirstPage;
        input->Text3.Text = plan.width;
        input->Text4.Text = plan.length;
        for (const auto& [x, y, d] : plan.boltFours) addBolts(k, BoltPattern::Four, x, y, d);
        input->Text9.Text = Lista_srub(k);
        for (std::size_t row = 0; row < plan.loads.size(); ++row) {
            input->Text6[row].Text = plan.loads[row][0];
            input->Text7[row].Text = plan.loads[row][1];
            input->Text8[row].Text = plan.loads[row][2];
            input->Text5[row].Text = plan.loads[row][3];
            input->Text10[row].Text = plan.loads[row][4];
        }
        input->Text1.Text = std::to_string(plan.loads.size());
        inputs.expect(kLabelPrompt, "Stopa S-1");
        input->click(input->cmdOblicz);
        ASSERT_TRUE(messages.allShown());
    }

    void addPlateCases(bool everyCase)
    {
        if (everyCase) {
            test::expectSevenPlateCases(display);
        } else {
            display.expectModal("Grub_bla", [](Form& form) {
                auto& plate = dynamic_cast<Grub_bla&>(form);
                plate.choose(plate.cmbStalb, 1);
                plate.selectTab(plate.SSTab1, 0);
                plate.click(plate.cmdOblicz1);
                test::computeAnchoredPlateCases(plate);
                plate.click(plate.cmdOK);
            });
        }
        detail(&MorvoWyn::mnuGrub_blachy);
    }

    void addAnchor()
    {
        inputs.expect("Podaj łączną grubość blachy czołowej i podlewki w mm", "60");
        display.expectModal("Dobor_morvo", [](Form& form) {
            auto& dialog = static_cast<Dobor_morvo&>(form);
            dialog.selectTab(dialog.SSTab1, Dobor_morvo::kHooked);
            dialog.click(dialog.cmdOK);
        });
        detail(&MorvoWyn::mnuDobor_kotwy);
    }

    // The entry of the details menu, whose dialog is scripted.
    void detail(Menu MorvoWyn::*entry)
    {
        MorvoWyn& w = window.get();
        w.menuClick(w.mnuDalsze_obl);
        w.menuClick(w.*entry);
        ASSERT_TRUE(display.allShown());
        ASSERT_TRUE(messages.allShown());
    }

    std::unique_ptr<MorvoWyn> savingWindow(const ResultsServices& services) override
    {
        auto saver = std::make_unique<MorvoWyn>(k, services, *input, input->cmbStal, dir.path());
        saver->report = window.get().report;
        return saver;
    }

    // The blocks from the report's arrays: each case, the maxima, the plate block's title kept
    // with its first case, each plate case, the anchor block.
    void describe()
    {
        const ReportText& report = window.get().report;
        const auto header = headerLines(report, k);
        expected.header.assign(header.begin(), header.end());
        expected.firstPage = k.Strona;
        expected.date = report.Nagl[5].substr(0, 8);
        int nrOmega = 1;
        for (int n = 1; n <= k.Liczba_przyp; ++n) {
            Block block{{caseCaption(k, n)}};
            if (!k.Calk_sc[n]) {
                block.lines.insert(block.lines.end(), {report.Opis_AB[n - 1], report.Tytuly[1]});
                block.sketch = dir / caseSketchFileName(n);
            }
            forEachResultLine(
                k, n, nrOmega, [&](const std::string& line) { block.lines.push_back(line); },
                [&](const std::string& line, const std::string&) { block.lines.push_back(line); });
            expected.blocks.push_back(block);
        }
        const auto maxima = maximaLines(report, k);
        expected.blocks.push_back({{maxima.begin(), maxima.end()}});
        expected.blocks.push_back({{k.Linie_blachy[1]}, true});
        int line = 2;
        for (int slot = 1; slot <= 8; ++slot) {
            if (k.Blacha_t[slot] <= 0) continue;
            Block plate;
            for (int i = 1; i <= kPlateSlotReports[slot].lines; ++i) plate.lines.push_back(k.Linie_blachy[line + i]);
            expected.blocks.push_back(plate);
            line += kPlateSlotReports[slot].lines;
        }
        expected.blocks.push_back({{k.Linie_dobor.begin() + 1, k.Linie_dobor.begin() + 1 + k.Ile_dobor}});
        expected.underlined = {k.Linie_blachy[1], k.Linie_dobor[1]};
        expected.headings = {"N", "M1", "M2", "Vx", "Vy"};
        expected.rowLabel = k.Teksty[15];
    }

    MorvoK k;
    std::unique_ptr<Morvo3> input;
    FormInstance<MorvoWyn> window{
        [this] { return std::make_unique<MorvoWyn>(k, real.results, *input, input->cmbStal, dir.path()); }};
};

using RingLoads = std::vector<std::array<const char*, 3>>;

// A ring of 600 / 300 mm with eight 24 mm bolts on 450 mm under the load cases (N, M, V).

class RingDesign final : public Design<MorvoWynOK> {
public:
    RingDesign(const fs::path& saved, const std::string& prefix, const RingLoads& loads)
    {
        ship({"Q17_drk", "Sily.bmp", "gkrysOK.bmp", "Kotwa1.bmp", "Kotwa2.bmp", "Kotwa3.bmp", "Morvopl.txt",
              "Morvoplok.txt", "Morvo.html"});
        compute(loads);
        expected.name = prefix;
        exportAll(saved, prefix, k.Tryb_RTF);
        describe();
    }

private:
    void compute(const RingLoads& loads)
    {
        input = std::make_unique<Morvo3OK>(k, forms, dir.path(), [this] { display.show(window.get()); });
        display.show(*input);
        Morvo3OK& f = *input;
        f.txtNaz_proj.Text = kProject;
        f.txtNr_strony.Text = kFirstPage;
        f.selectTab(f.SSTab1, 1);
        f.edit(f.Text3, "600");
        f.edit(f.Text4, "300");
        f.edit(f.Text1, std::to_string(loads.size()));
        f.SetFocus(f.Text3);
        f.selectTab(f.SSTab1, 3);
        f.edit(f.Text11, "450");
        f.edit(f.Text12, "8");
        f.choose(f.cmbFi, 3);
        f.selectTab(f.SSTab1, 2);
        for (std::size_t row = 0; row < loads.size(); ++row) {
            f.edit(f.Text6[row], loads[row][0]);
            f.edit(f.Text7[row], loads[row][1]);
            f.edit(f.Text5[row], loads[row][2]);
        }
        inputs.expect(kLabelPrompt, "Stopa P-1");
        f.click(f.cmdOblicz);
        ASSERT_TRUE(messages.allShown());
    }

    std::unique_ptr<MorvoWynOK> savingWindow(const ResultsServices& services) override
    {
        auto saver = std::make_unique<MorvoWynOK>(k, services, *input, dir.path());
        saver->report = window.get().report;
        return saver;
    }

    void describe()
    {
        const RingReport& report = window.get().report;
        std::string rule;
        for (int i = 0; i < 44; ++i) rule += i == 0 ? "-" : " -";
        rule += rule;
        expected.header = {rule,       report.Nagl[1], report.Nagl[2], rule, report.Nagl[4],
                           report.Nagl[5] + " Strona " + std::to_string(k.Strona), k.Ozn_stopy, rule};
        expected.firstPage = k.Strona;
        expected.date = report.Nagl[5].substr(0, 8);
        for (int n = 1; n <= k.Liczba_przyp; ++n) {
            Block block{{ringCaseCaption(k, n)}};
            if (k.hasTensionBolts(n)) block.lines.push_back(report.Wyn_os[n]);
            // Beside its sketch a bolt line ends before its note of a bolt above fd.
            for (const auto& part : boltLineParts(k, report.Wyn_sruba[n])) block.lines.push_back(part);
            block.lines.push_back(report.Wyn_beton[n]);
            if (report.Wyn_omega[n] != " ") block.lines.push_back(report.Wyn_omega[n]);
            expected.blocks.push_back(block);
        }
        const auto maxima = ringMaximaLines(report, k);
        expected.blocks.push_back({{maxima.begin(), maxima.end()}});
        expected.headings = {"N", "M1", "Vx"};
        expected.rowLabel = k.Teksty[15];
    }

    MorvoKOK k;
    std::unique_ptr<Morvo3OK> input;
    FormInstance<MorvoWynOK> window{[this] { return std::make_unique<MorvoWynOK>(k, real.results, *input, dir.path()); }};
};

// ---- the checks of a laid-out document ----

std::string where(const PdfPage& page, const Box& box)
{
    (void)page;
    return "(" + std::to_string(static_cast<int>(box.left)) + ", " + std::to_string(static_cast<int>(box.top)) +
           ", " + std::to_string(static_cast<int>(box.width())) + " x " + std::to_string(static_cast<int>(box.height())) +
           ")";
}

bool startsWithLine(const std::string& row, const std::string& line)
{
    const std::string start = collapsed(line);
    return !start.empty() && row.starts_with(start) && (row.size() == start.size() || row[start.size()] == ' ');
}

// Paper A4; every word and picture on the page; no word on a picture, no picture on another;
// every picture whole, in the proportions of its pixels.
void expectPagesHoldEverything(const std::vector<PdfPage>& pages)
{
    for (std::size_t p = 0; p < pages.size(); ++p) {
        SCOPED_TRACE("page " + std::to_string(p + 1));
        const PdfPage& page = pages[p];
        EXPECT_NEAR(page.width, 595.3, 1.0) << "not A4";
        EXPECT_NEAR(page.height, 841.9, 1.0) << "not A4";
        const Box sheet{0, 0, page.width, page.height};
        for (const auto& row : page.rows)
            for (const auto& word : row.words) {
                EXPECT_TRUE(word.box.left >= sheet.left && word.box.right <= sheet.right && word.box.top >= 0 &&
                            word.box.bottom <= sheet.bottom)
                    << "beyond the page: " << word.text << where(page, word.box);
                for (const auto& image : page.images)
                    EXPECT_FALSE(test::overlaps(word.box, image.box))
                        << "\"" << word.text << "\" " << where(page, word.box) << " on a picture "
                        << where(page, image.box) << " in \"" << row.text() << "\"";
            }
        for (std::size_t i = 0; i < page.images.size(); ++i) {
            const auto& image = page.images[i];
            EXPECT_TRUE(image.box.left >= -0.5 && image.box.right <= sheet.right + 0.5 && image.box.top >= -0.5 &&
                        image.box.bottom <= sheet.bottom + 0.5)
                << "picture beyond the page " << where(page, image.box);
            for (std::size_t j = i + 1; j < page.images.size(); ++j)
                EXPECT_FALSE(test::overlaps(image.box, page.images[j].box))
                    << "picture " << where(page, page.images[j].box) << " over picture " << where(page, image.box);
            if (image.pixelWidth > 0 && image.pixelHeight > 0) {
                const double shown = image.box.width() / image.box.height();
                const double drawn = static_cast<double>(image.pixelWidth) / image.pixelHeight;
                EXPECT_NEAR(shown / drawn, 1.0, 0.03) << "picture not whole " << where(page, image.box) << " of "
                                                      << image.pixelWidth << " x " << image.pixelHeight << " pixels";
            }
        }
    }
}

// Each page starts with the whole header, the date line once, above every picture.
void expectHeaders(const std::vector<PdfPage>& pages, const Expected& report)
{
    for (std::size_t p = 0; p < pages.size(); ++p) {
        SCOPED_TRACE("page " + std::to_string(p + 1));
        const PdfPage& page = pages[p];
        const auto header = report.headerOf(static_cast<int>(p));
        std::string rows;
        for (std::size_t r = 0; r < page.rows.size() && r < header.size(); ++r)
            rows += withoutTime(page.rows[r].text()) + "\n";
        std::string wanted;
        for (const auto& line : header) wanted += withoutTime(line) + "\n";
        EXPECT_EQ(rows, wanted) << "the header is not whole at the top";
        int dateLines = 0;
        for (const auto& row : page.rows) dateLines += row.text().find(report.date) != std::string::npos;
        EXPECT_EQ(dateLines, 1) << "date lines";
        if (page.rows.size() < header.size()) continue;
        const double headerEnd = page.rows[header.size() - 1].box.bottom;
        for (const auto& image : page.images)
            EXPECT_GE(image.box.top, headerEnd - 0.5) << "picture " << where(page, image.box) << " beside the header";
    }
}

// Where a line of the body stands: its page and its row, from 0.
struct Place {
    std::size_t page = 0, row = 0;
};

// The first row from the place on that holds the line, on a later page below its header of
// headerRows rows; nothing when none does.
std::optional<Place> findLine(const std::vector<PdfPage>& pages, const std::string& line, Place from,
                              std::size_t headerRows)
{
    for (std::size_t p = from.page, r = from.row; p < pages.size(); ++p, r = headerRows) {
        while (r < pages[p].rows.size() && pages[p].rows[r].text().find(line) == std::string::npos) ++r;
        if (r < pages[p].rows.size()) return Place{p, r};
    }
    return std::nullopt;
}

// Every line of every block is found below the header of a page, in the order of the report, and
// a block stands on one page with those kept with it.
void expectBlocksWhole(const std::vector<PdfPage>& pages, const Expected& report)
{
    const std::size_t headerRows = report.headerOf(0).size();
    std::size_t page = 0, row = headerRows;
    std::optional<std::size_t> keptOn;  // the page of the first line of the blocks kept together
    std::string keptFrom;
    for (const Block& block : report.blocks) {
        for (const auto& text : block.lines) {
            const std::string line = collapsed(text);
            if (line.empty()) continue;
            const auto found = findLine(pages, line, {page, row}, headerRows);
            if (!found) {
                ADD_FAILURE() << "not found from page " << page + 1 << " on: \"" << line << "\"";
                continue;
            }
            const std::size_t p = found->page;
            page = p;
            row = found->row;
            if (!keptOn) keptOn = p, keptFrom = line;
            EXPECT_EQ(p, *keptOn) << "\"" << line << "\" on page " << p + 1 << ", its block from \"" << keptFrom
                                  << "\" on page " << *keptOn + 1;
        }
        if (!block.withNext) keptOn.reset();
    }
}

// A picture has words beside it on one side only; they are the lines of one block, the first of
// them its first line, level with the picture's top.
void expectBlocksBesideTheirPictures(const std::vector<PdfPage>& pages, const Expected& report)
{
    int block = -1;
    std::size_t next = 0;
    for (std::size_t p = 0; p < pages.size(); ++p) {
        SCOPED_TRACE("page " + std::to_string(p + 1));
        const PdfPage& page = pages[p];
        std::vector<int> blockOf;
        std::vector<bool> starts;
        for (const auto& row : page.rows) {
            const bool start =
                next < report.blocks.size() && startsWithLine(row.text(), report.blocks[next].lines.front());
            if (start) ++block, ++next;
            blockOf.push_back(block);
            starts.push_back(start);
        }
        for (const auto& image : page.images) {
            std::vector<std::size_t> beside;
            for (std::size_t r = 0; r < page.rows.size(); ++r) {
                const Row& row = page.rows[r];
                if (test::verticalOverlap(row.box, image.box) <= 1.0) continue;
                beside.push_back(r);
                bool left = false, right = false;
                for (const auto& word : row.words) {
                    left |= word.box.right <= image.box.left + 0.5;
                    right |= word.box.left >= image.box.right - 0.5;
                }
                EXPECT_FALSE(left && right) << "line split around the picture " << where(page, image.box) << ": \""
                                            << row.text() << "\"";
            }
            if (beside.empty()) continue;
            const std::size_t first = beside.front();
            EXPECT_TRUE(starts[first] && blockOf[first] >= 0)
                << "the picture " << where(page, image.box) << " is beside \"" << page.rows[first].text()
                << "\", not beside the first line of a block";
            EXPECT_NEAR(page.rows[first].box.top, image.box.top, 6.0)
                << "the picture " << where(page, image.box) << " is not level with \"" << page.rows[first].text()
                << "\"";
            for (std::size_t r : beside)
                EXPECT_EQ(blockOf[r], blockOf[first]) << "\"" << page.rows[r].text() << "\" of another block beside "
                                                      << where(page, image.box);
        }
    }
    EXPECT_EQ(next, report.blocks.size())
        << "block not found: " << report.blocks.at(std::min(next, report.blocks.size() - 1)).lines.front();
}

// How far the picture is from the bitmap: the mean difference of their colour channels, 0 to 255,
// the picture scaled to the bitmap's size; 255 when either cannot be read.
double pictureDistance(const fs::path& picture, const fs::path& bitmap)
{
    const QImage drawn = QImage(QString::fromStdString(bitmap.string())).convertToFormat(QImage::Format_RGB32);
    QImage shown(QString::fromStdString(picture.string()));
    if (drawn.isNull() || shown.isNull()) return 255;
    shown = shown.scaled(drawn.size()).convertToFormat(QImage::Format_RGB32);
    double sum = 0;
    for (int y = 0; y < drawn.height(); ++y)
        for (int x = 0; x < drawn.width(); ++x) {
            const QRgb a = drawn.pixel(x, y), b = shown.pixel(x, y);
            sum += std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b));
        }
    return sum / (3.0 * drawn.width() * drawn.height());
}

// Each block with a sketch has a picture at its right, level with its first line, its title, and
// the picture is the block's own sketch: of all the report's sketches the one it is nearest to.
void expectEachSketchBesideItsBlock(const std::vector<PdfPage>& pages, const Expected& report)
{
    std::vector<fs::path> sketches;
    for (const Block& block : report.blocks)
        if (!block.sketch.empty()) sketches.push_back(block.sketch);
    const std::size_t headerRows = report.headerOf(0).size();
    Place from{0, headerRows};
    for (const Block& block : report.blocks) {
        const auto title = findLine(pages, collapsed(block.lines.front()), from, headerRows);
        ASSERT_TRUE(title) << "not found: " << block.lines.front();
        from = *title;
        if (block.sketch.empty()) continue;
        SCOPED_TRACE(block.lines.front() + " on page " + std::to_string(title->page + 1));
        const PdfPage& page = pages[title->page];
        const Row& titleRow = page.rows[title->row];
        const auto beside = std::find_if(page.images.begin(), page.images.end(), [&](const test::PdfImage& image) {
            return std::fabs(image.box.top - titleRow.box.top) <= 6.0 && image.box.left >= titleRow.box.right;
        });
        if (beside == page.images.end()) {
            ADD_FAILURE() << "no picture beside the title";
            continue;
        }
        std::vector<double> distances;
        for (const auto& sketch : sketches) distances.push_back(pictureDistance(beside->file, sketch));
        const auto nearest = std::min_element(distances.begin(), distances.end()) - distances.begin();
        EXPECT_EQ(sketches[static_cast<std::size_t>(nearest)].filename(), block.sketch.filename())
            << "the picture beside the block " << where(page, beside->box) << " is another's sketch";
    }
}

// The load table: the headings' row and the rows of the cases, each cell a number and its unit.
void expectHeadingsOverTheirColumns(const std::vector<PdfPage>& pages, const Expected& report)
{
    const std::string label = collapsed(report.rowLabel);
    for (const PdfPage& page : pages) {
        const Row* headings = nullptr;
        std::vector<std::vector<Box>> columns(report.headings.size());
        for (const auto& row : page.rows) {
            std::vector<std::string> words;
            for (const auto& word : row.words) words.push_back(word.text);
            if (words == report.headings) headings = &row;
            if (!row.text().starts_with(label + " ") || row.words.size() < 4) continue;
            const std::size_t labelWords = std::count(label.begin(), label.end(), ' ') + 2;
            std::size_t column = 0;
            std::optional<Box> cell;
            for (std::size_t w = labelWords; w < row.words.size(); ++w) {
                const Box& b = row.words[w].box;
                cell = cell ? Box{cell->left, std::min(cell->top, b.top), b.right, std::max(cell->bottom, b.bottom)} : b;
                if (row.words[w].text == "kN" || row.words[w].text == "kNm") {
                    if (column < columns.size()) columns[column].push_back(*cell);
                    ++column;
                    cell.reset();
                }
            }
            EXPECT_EQ(column, report.headings.size()) << "cells of \"" << row.text() << "\"";
        }
        if (!headings) continue;
        for (std::size_t c = 0; c < columns.size(); ++c) {
            SCOPED_TRACE("column " + report.headings[c]);
            ASSERT_FALSE(columns[c].empty());
            double left = columns[c][0].left, right = columns[c][0].right;
            for (const auto& cell : columns[c]) {
                left = std::min(left, cell.left);
                right = std::max(right, cell.right);
                EXPECT_NEAR(cell.right, columns[c][0].right, kHeadingTolerance) << "values not aligned";
            }
            const Box& heading = headings->words[c].box;
            EXPECT_TRUE(heading.left >= left - kHeadingTolerance && heading.right <= right + kHeadingTolerance)
                << "heading at " << heading.left << ".." << heading.right << " pt, its values at " << left << ".."
                << right << " pt";
        }
        return;
    }
    ADD_FAILURE() << "no load table headings";
}

// Each underlined line has one rule under its words, clear of the words of every other line;
// no other rule stands outside the pictures.
void expectUnderlines(const std::vector<PdfPage>& pages, const fs::path& pdf, const Expected& report)
{
    constexpr double kLongestGlyph = 20.0;  // points: a longer dark run is a rule
    std::vector<std::string> underlined;
    for (std::size_t p = 0; p < pages.size(); ++p) {
        SCOPED_TRACE("page " + std::to_string(p + 1));
        const PdfPage& page = pages[p];
        for (const Box& rule : test::horizontalRules(pdf, static_cast<int>(p + 1), kLongestGlyph)) {
            if (std::any_of(page.images.begin(), page.images.end(),
                            [&](const auto& image) { return test::overlaps(rule, image.box, -1.0); }))
                continue;
            const auto over = std::find_if(page.rows.begin(), page.rows.end(), [&](const Row& row) {
                return rule.top >= row.box.top + row.box.height() / 2 && rule.top <= row.box.bottom + 2.0;
            });
            if (over == page.rows.end()) {
                ADD_FAILURE() << "a rule under no line " << where(page, rule);
                continue;
            }
            underlined.push_back(over->text());
            EXPECT_TRUE(rule.left >= over->box.left - 1.0 && rule.right <= over->box.right + 1.0)
                << "a rule " << where(page, rule) << " beyond \"" << over->text() << "\"";
            for (const auto& row : page.rows) {
                if (&row == &*over) continue;
                for (const auto& word : row.words)
                    EXPECT_FALSE(test::overlaps(word.box, rule, 0.25))
                        << "a rule " << where(page, rule) << " through \"" << row.text() << "\"";
            }
        }
    }
    std::vector<std::string> wanted;
    for (const auto& line : report.underlined) wanted.push_back(collapsed(line));
    EXPECT_EQ(underlined, wanted) << "the underlined lines";
}

// ---- the documents, made and converted once ----

class ExportLayout : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        saved_ = new test::TempDir;
        main_ = new MainDesign(saved_->path(), kExample);
        long_ = new MainDesign(saved_->path(), kLong);
        ring_ = new RingDesign(saved_->path(), "pierscien", {{"500", "300", "20"}, {"800", "10", "0"}});
        longRing_ = new RingDesign(saved_->path(), "pierscien_dlugi",
                                   {{"1000", "50", "10"}, {"200", "350", "60"}, {"300", "250", "120"},
                                    {"400", "320", "50"}, {"250", "280", "20"}, {"600", "200", "10"}});
    }

    // MORVO_KEEP_EXPORTS names a folder that keeps the documents and their PDFs to look at.
    static void TearDownTestSuite()
    {
        if (const char* keep = std::getenv("MORVO_KEEP_EXPORTS"))
            fs::copy(saved_->path(), keep, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
        delete longRing_;
        delete ring_;
        delete long_;
        delete main_;
        delete saved_;
    }

    // The documents are converted together, once, when the first is read.
    static std::vector<PdfPage> layout(const fs::path& rtf)
    {
        if (!converted_) {
            std::vector<fs::path> documents;
            for (const Expected* report : {&main_->expected, &long_->expected, &ring_->expected, &longRing_->expected})
                documents.insert(documents.end(), report->rtf.begin(), report->rtf.end());
            documents.push_back(main_->document);
            converted_ = test::convertToPdf(documents, saved_->path() / "profile");
        }
        EXPECT_TRUE(converted_);
        auto pdf = rtf;
        pdf.replace_extension(".pdf");
        return test::readPdfLayout(pdf);
    }

    static void expectLaidOutRight(const Expected& report)
    {
        for (const auto& rtf : report.rtf) {
            SCOPED_TRACE(rtf.filename().string());
            const auto pages = layout(rtf);
            ASSERT_FALSE(pages.empty());
            expectPagesHoldEverything(pages);
            EXPECT_GE(pages.size(), report.leastPages);
            expectHeaders(pages, report);
            expectBlocksWhole(pages, report);
            expectBlocksBesideTheirPictures(pages, report);
            expectHeadingsOverTheirColumns(pages, report);
            auto pdf = rtf;
            expectUnderlines(pages, pdf.replace_extension(".pdf"), report);
        }
    }

    // The RTF documents as AbiWord lays them out, converted once, when the first is read, into a
    // folder of their own.
    static std::vector<PdfPage> abiWordLayout(const fs::path& pdf)
    {
        if (!abiWordConverted_) {
            std::vector<fs::path> documents;
            for (const Expected* report : {&main_->expected, &long_->expected, &ring_->expected, &longRing_->expected})
                documents.insert(documents.end(), report->rtf.begin(), report->rtf.end());
            abiWordConverted_ = test::convertWithAbiWord(documents, pdf.parent_path());
        }
        EXPECT_TRUE(abiWordConverted_) << "abiword --to=pdf failed";
        return test::readPdfLayout(pdf);
    }

    static void expectAbiWordLaysOutRight(const Expected& report)
    {
        for (const auto& rtf : report.rtf) {
            SCOPED_TRACE(rtf.filename().string() + " in AbiWord");
            const fs::path pdf = saved_->path() / "abiword" / (rtf.stem().string() + ".pdf");
            const auto pages = abiWordLayout(pdf);
            ASSERT_FALSE(pages.empty());
            expectPagesHoldEverything(pages);
            expectBlocksWhole(pages, report);
            expectBlocksBesideTheirPictures(pages, report);
            expectUnderlines(pages, pdf, report);
        }
    }

    static inline test::TempDir* saved_ = nullptr;
    static inline MainDesign* main_ = nullptr;
    static inline MainDesign* long_ = nullptr;
    static inline RingDesign* longRing_ = nullptr;
    static inline RingDesign* ring_ = nullptr;
    static inline bool converted_ = false;
    static inline bool abiWordConverted_ = false;
};

TEST_F(ExportLayout, TheMainReportReadsRightInBothStyles) { expectLaidOutRight(main_->expected); }

TEST_F(ExportLayout, ALongMainReportReadsRightOnEveryPageInBothStyles) { expectLaidOutRight(long_->expected); }

// Style B puts each case's own sketch beside the case's lines, from its title down: the six cases
// of the long report, whose lines take less than half the text's width, each leave it room.
TEST_F(ExportLayout, ALongMainReportOfStyleBHasEachCaseSketchBesideItsOwnBlock)
{
    const Expected& report = long_->expected;
    ASSERT_EQ(std::count_if(report.blocks.begin(), report.blocks.end(),
                            [](const Block& block) { return !block.sketch.empty(); }),
              6);
    const auto pages = layout(report.rtf[1]);
    ASSERT_FALSE(pages.empty());
    expectEachSketchBesideItsBlock(pages, report);
}

TEST_F(ExportLayout, TheRingReportReadsRightInBothStyles)
{
    expectLaidOutRight(ring_->expected);
    expectLaidOutRight(longRing_->expected);
}

// AbiWord: no picture over a text or another, each block whole beside its picture, one underline
// under each underlined line and clear of the rest.
TEST_F(ExportLayout, AbiWordLaysTheReportsOutInBothStyles)
{
    if (QStandardPaths::findExecutable("abiword").isEmpty()) MORVO_SKIP_WITHOUT_TOOL("abiword is not installed");
    for (const Expected* report : {&main_->expected, &long_->expected, &ring_->expected, &longRing_->expected})
        expectAbiWordLaysOutRight(*report);
}

// The hidden entry's document: A4, every picture whole on its page, none over a text or another.
TEST_F(ExportLayout, TheWordProcessorDocumentKeepsItsPicturesClear)
{
    const auto pages = layout(main_->document);
    ASSERT_FALSE(pages.empty());
    std::size_t pictures = 0;
    for (const auto& page : pages) pictures += page.images.size();
    EXPECT_EQ(pictures, 7u);  // the two of page 1, four cases, the general drawing again
    expectPagesHoldEverything(pages);
}

// Each heading of the text export's load table stands over the characters of its column, and
// the values of a column end in one character column.
void expectTextColumns(const Expected& report)
{
    SCOPED_TRACE(report.txt.filename().string());
    const auto lines = readTextLines(report.txt);
    ASSERT_TRUE(lines.has_value());
    const std::regex cell(R"((-?\d{1,3}(?: \d{3})*\.\d\d) (kNm|kN))");
    std::vector<std::pair<std::size_t, std::size_t>> headingSpans;
    std::vector<std::vector<std::pair<std::size_t, std::size_t>>> columns(report.headings.size());
    for (const auto& line : *lines) {
        if (collapsed(line) == [&] {
                std::string all;
                for (const auto& h : report.headings) all += (all.empty() ? "" : " ") + h;
                return all;
            }()) {
            std::size_t at = 0;
            for (const auto& h : report.headings) {
                at = line.find(h, at);
                headingSpans.push_back({at, at + h.size()});
                at += h.size();
            }
        }
        if (!line.starts_with(report.rowLabel)) continue;
        std::size_t c = 0;
        for (auto it = std::sregex_iterator(line.begin(), line.end(), cell); it != std::sregex_iterator(); ++it, ++c) {
            const auto begin = characters(line.substr(0, static_cast<std::size_t>(it->position())));
            if (c < columns.size()) columns[c].push_back({begin, begin + characters(it->str())});
        }
        EXPECT_EQ(c, report.headings.size()) << line;
    }
    ASSERT_EQ(headingSpans.size(), report.headings.size()) << "no heading line";
    for (std::size_t c = 0; c < columns.size(); ++c) {
        SCOPED_TRACE("column " + report.headings[c]);
        ASSERT_FALSE(columns[c].empty());
        std::size_t left = columns[c][0].first, right = columns[c][0].second;
        for (const auto& [begin, end] : columns[c]) {
            EXPECT_EQ(end, columns[c][0].second) << "values not aligned";
            left = std::min(left, begin);
            right = std::max(right, end);
        }
        EXPECT_TRUE(headingSpans[c].first >= left && headingSpans[c].second <= right)
            << "heading at columns " << headingSpans[c].first << ".." << headingSpans[c].second << ", its values at "
            << left << ".." << right;
    }
}

TEST_F(ExportLayout, TheTextExportsKeepTheLoadTableInColumns)
{
    expectTextColumns(main_->expected);
    expectTextColumns(long_->expected);
    expectTextColumns(ring_->expected);
}

}  // namespace
}  // namespace morvo
