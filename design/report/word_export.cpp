/*
 * Builds the word-processor report by appending each text line with CR LF and placing each picture
 * by moving a named shape down and right from where it is inserted. build fixes top and base_ from
 * the bolt and case counts before any picture is placed. loadCase moves base_ down once for the
 * second row of sketches, and plateBlock then measures from base_, so the order in which build
 * calls them matters.
 */
#include "report/word_export.h"

#include "common/report_files.h"
#include "report/artwork.h"
#include "report/page_description.h"
#include "report/report_blocks.h"
#include "runtime/conversions.h"
#include "text/utf8.h"

#include <array>

namespace morvo {

namespace {

constexpr double kLineStep = 9.225;
constexpr std::size_t kLongestHeaderLine = 150;
// Indexed by case number 1 to 6: cases 1-3 and 4-6 share the same three columns, with the second
// row lower by kSecondRowDrop; a seventh case makes at() throw std::out_of_range.
constexpr std::array<int, 7> kCaseColumns = {0, 60, 190, 320, 60, 190, 320};
constexpr int kSecondRowDrop = 80;
constexpr int kPageBreakOffset = 600, kNextPageDrop = 250;
constexpr const char* kLineEnd = "\r\n";
constexpr const char* kPageBreak = "\r\f";

class WordReport {
public:
    WordReport(WordDocument& document, const ReportText& report, const MorvoK& k, const std::filesystem::path& reportDir)
        : doc_(document), report_(report), k_(k), reportDir_(reportDir)
    {
    }

    void build()
    {
        for (const auto& line : headerLines(report_, k_)) append(utf8Prefix(line, kLongestHeaderLine));
        const int top = toInteger((k_.Liczba_srub + 13) * kLineStep);
        // Example: 3 bolts and 2 cases give top = 16 × 9.225 = 147.6 before toInteger, and base_ =
        // 6 × 9.225 + top + 120.
        base_ = toInteger((k_.Liczba_przyp + 4) * kLineStep + top + 120);
        place(kGeneralDrawingFile, "Picture 2", top, 50);
        place(kPlateSketchFileName, "Picture 3", top, 250);
        for (int i = 1; i <= 4; ++i) append(report_.Dane_lin[i]);
        for (int i = 0; i <= k_.Liczba_srub; ++i) append(k_.Linie_srub[i]);
        for (int i = 0; i <= k_.Liczba_przyp + 2; ++i) append(k_.Linie_obc[i]);
        append(report_.Tytuly[0]);
        for (int n = 1; n <= k_.Liczba_przyp; ++n) loadCase(n);
        const bool maxima = k_.Liczba_przyp > 1;
        if (maxima)
            for (const auto& line : maximaLines(report_, k_)) append(line);
        if (k_.Ile_blachy > 0) plateBlock(maxima);
        if (k_.Ile_dobor > 0) anchorBlock();
    }

private:
    void loadCase(int n)
    {
        // Case shapes are numbered from Picture 4, after the two pictures placed by build.
        const std::string shape = "Picture " + std::to_string(n + 3);
        append(caseCaption(k_, n));
        if (n == 4) base_ += kSecondRowDrop;
        // A case with Calk_sc set shows kNoSketchPicture and skips its description and Tytuly[1].
        place(k_.Calk_sc[n] ? kNoSketchPicture : caseSketchFileName(n), shape, base_, kCaseColumns.at(n));
        if (!k_.Calk_sc[n]) {
            append(report_.Opis_AB[n - 1]);
            append(report_.Tytuly[1]);
        }
        append(report_.Tytuly[2]);
        forEachResultLine(
            k_, n, nrOmega_, [this](const std::string& line) { append(line); },
            [this](const std::string& line, const std::string& tail) {
                append(line + "\u03c9" + omegaSubscript(k_) + tail);
            });
        append(report_.Tytuly[2]);
    }

    // The general drawing once more beside the plate block.
    void plateBlock(bool maxima)
    {
        const int lines = 2 * k_.Koniec_wyn[k_.Liczba_przyp] + (maxima ? 4 : 0);
        int offset = toInteger(lines * kLineStep + base_ + 80);
        // Past kPageBreakOffset the picture goes after a form feed, lowered by kNextPageDrop; for
        // example, 44 lines give 405.9 plus base_ plus 80.
        if (offset > kPageBreakOffset) {
            doc_.insertAfter(kPageBreak);
            offset += kNextPageDrop;
        }
        place(kGeneralDrawingFile, "Picture " + std::to_string(k_.Liczba_przyp + 4), offset, 60);
        for (int i = 0; i <= k_.Ile_blachy; ++i) append(k_.Linie_blachy[i]);
    }

    void anchorBlock()
    {
        append("");
        for (int i = 1; i <= k_.Ile_dobor; ++i) append(k_.Linie_dobor[i]);
        append("");
        // Inserted without kLineEnd, so this call and the next form one line.
        doc_.insertAfter("Szkice kotew są w plikach: rys3f.bmp (kotwy fajkowe), rys2pm.bmp ");
        append("(małe kotwy płytkowe) i rys2pd.bmp (duże kotwy płytkowe).");
    }

    void append(const std::string& text) { doc_.insertAfter(text + kLineEnd); }

    void place(const std::string& file, const std::string& shape, int down, int right)
    {
        doc_.addPicture(reportDir_ / file);
        doc_.incrementTop(shape, down);
        doc_.incrementLeft(shape, right);
    }

    WordDocument& doc_;
    const ReportText& report_;
    const MorvoK& k_;
    const std::filesystem::path& reportDir_;
    int base_ = 0;
    int nrOmega_ = 1;
};

}  // namespace

void buildWordReport(WordDocument& document, const ReportText& report, const MorvoK& k,
                     const std::filesystem::path& reportDir)
{
    WordReport(document, report, k, reportDir).build();
}

}  // namespace morvo
