#pragma once

#include "device/page_output.h"
#include "device/recording/recording_device.h"
#include "dialogs/scripted_dialogs.h"
#include "dialogs/scripted_output_dialogs.h"
#include "print/draw_command_file.h"
#include "print/print_job.h"
#include "print/system_outputs.h"
#include "process/program_runner.h"
#include "support/paged_output.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace morvo::test {

// A4 at 254 dots per inch, 10 pixels to the millimetre, as a printer has it.
inline constexpr device::DeviceCaps kA4Printer{0, 0, 210, 297, 2100, 2970, 254, 254, -1};

// The print utility's own job run in this process onto recording pages: the printer on A4 pages,
// metafiles on the reference screen's pages as the real metafiles have them, the save dialog
// answering saveAs; the preview goes to the real clipboard store beside its job. It leaves its result file as
// the utility does. Texts are measured by the measurer given, else with fixed font metrics.
class RecordingUtility : public ProgramRunner, private print::OutputProvider {
public:
    explicit RecordingUtility(std::string saveAs = "raport.emf", const device::TextMeasurer* measurer = nullptr)
        : save_(std::move(saveAs)), measurer_(measurer)
    {
    }

    Outcome run(const std::filesystem::path&, const std::vector<std::string>& arguments,
                const std::filesystem::path&) override
    {
        print::runPrintJob(arguments.at(0), save_, [this](print::RenderRequest& request, print::DebugLog& log) {
            return print::DrawCommandFile(*this, printDialog_, notices_, log)(request);
        });
        return Outcome::Ended;
    }

    // The pages of the last print or metafile save.
    const std::vector<std::unique_ptr<device::RecordingDevice>>& pages() const { return pages_->pages; }

private:
    // Hands the renderer the pages kept here.
    class Borrowed : public device::PageOutput {
    public:
        explicit Borrowed(PagedOutput& pages) : pages_(pages) {}
        device::DeviceCaps caps() const override { return pages_.caps(); }
        long startDocument(const std::string& name) override { return pages_.startDocument(name); }
        device::DeviceContext& context() override { return pages_.context(); }
        bool nextPage() override { return pages_.nextPage(); }
        bool endDocument() override { return pages_.endDocument(); }
        void abandon() override {}

    private:
        PagedOutput& pages_;
    };

    std::unique_ptr<device::PageOutput> record(device::DeviceCaps caps)
    {
        pages_ = std::make_unique<PagedOutput>(caps, measurer_);
        return std::make_unique<Borrowed>(*pages_);
    }

    std::optional<device::PrinterChoice> defaultPrinter() override
    {
        return device::PrinterChoice{"PDF", "", std::nullopt, 1, false};
    }
    std::unique_ptr<device::PageOutput> printer(const device::PrinterChoice&, const std::filesystem::path&) override { return record(kA4Printer); }
    std::unique_ptr<device::PageOutput> metafileFiles(const std::string&, std::function<std::string(int)>, NamedBy) override
    {
        return record(device::referenceScreen());
    }
    std::unique_ptr<device::PageOutput> clipboard(const std::filesystem::path& folder) override
    {
        return system_.clipboard(folder);
    }

    ScriptedSaveFileDialog save_;
    const device::TextMeasurer* measurer_;
    ScriptedPrintDialog printDialog_{{PrintDialogAnswer::Outcome::Cancelled, {}}};
    ScriptedMessageBox notices_;
    print::SystemOutputs system_;
    std::unique_ptr<PagedOutput> pages_ = std::make_unique<PagedOutput>(kA4Printer);
};

// What a recorded report page shows: its texts with their tops and baselines, and the tops of
// its pictures, in pixels.
struct RecordedPage {
    explicit RecordedPage(const device::RecordingDevice& page)
    {
        for (const auto& d : page.drawings()) {
            if (d.kind == device::Drawing::Kind::Text)
                texts.push_back({d.text, d.points.at(0).y - std::abs(d.font.height), d.points.at(0).y,
                                 d.points.at(0).x, d.align, d.font});
            if (d.kind == device::Drawing::Kind::Bitmap) pictures.push_back(d.box);
            if (d.kind == device::Drawing::Kind::Polyline)
                for (const auto& p : d.points) frameBottom = std::max(frameBottom, p.y);
        }
    }
    struct Text {
        std::string text;
        int top, baseline;
        int x;  // the reference point: where a left-aligned text starts, a right-aligned one ends
        device::TextAlign align;
        device::FontSpec font;
    };
    bool has(const std::string& text) const
    {
        return std::any_of(texts.begin(), texts.end(), [&](const Text& t) { return t.text == text; });
    }
    std::vector<Text> texts;
    std::vector<device::Rect> pictures;
    int frameBottom = 0;  // the lowest line drawn: the header frame's
};

inline std::vector<RecordedPage> recordedPages(const RecordingUtility& utility)
{
    std::vector<RecordedPage> pages;
    for (const auto& page : utility.pages()) pages.emplace_back(*page);
    return pages;
}

// The page that holds the text; -1 when none does.
inline int pageOf(const std::vector<RecordedPage>& pages, const std::string& text)
{
    for (std::size_t p = 0; p < pages.size(); ++p)
        if (pages[p].has(text)) return static_cast<int>(p);
    return -1;
}

// What reaches into the header frame on the pages after the first: texts whose top, and
// pictures whose top, stand above the frame's bottom line. The header's own texts are its
// lines, its page number and its blank.
inline std::vector<std::string> drawnIntoTheHeader(const std::vector<RecordedPage>& pages,
                                                   const std::array<std::string, 8>& Nagl)
{
    std::vector<std::string> found;
    for (std::size_t p = 1; p < pages.size(); ++p) {
        const RecordedPage& page = pages[p];
        if (page.frameBottom == 0) found.push_back("page " + std::to_string(p + 1) + " without its frame");
        for (const auto& text : page.texts) {
            const bool header = std::find(Nagl.begin(), Nagl.end(), text.text) != Nagl.end() ||
                                text.text.starts_with("Strona") || text.text == " ";
            if (!header && text.top <= page.frameBottom) found.push_back("page " + std::to_string(p + 1) + ": " + text.text);
        }
        for (const auto& picture : page.pictures)
            if (picture.top <= page.frameBottom) found.push_back("page " + std::to_string(p + 1) + ": a picture");
    }
    return found;
}

}  // namespace morvo::test
