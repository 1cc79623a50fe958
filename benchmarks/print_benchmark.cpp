// Pages per second of the print utility's renderer for a report of a page frame and 150 body
// lines, to metafile files and to the clipboard store, with Qt's font measures as the program
// uses them. Run: build/benchmarks/print_benchmark
#include "bitmap_files.h"
#include "device/clipboard/clipboard_store.h"
#include "device/emf/emf_outputs.h"
#include "device/qt/qt_fonts.h"
#include "dialogs/scripted_output_dialogs.h"
#include "print/draw_command_file.h"
#include "report_like_document.h"
#include "support/temp_dir.h"
#include "text/text_file.h"

#include <QGuiApplication>

#include <benchmark/benchmark.h>

#include <cstdlib>

namespace morvo::print {
namespace {

// Offers no printer. Metafile pages go to EMF files, and clipboard output goes to a store in the
// given directory, all measured with Qt's font metrics.
class BenchmarkOutputs : public OutputProvider {
public:
    explicit BenchmarkOutputs(const std::filesystem::path& clipboardDirectory) : store_(clipboardDirectory) {}
    std::optional<device::PrinterChoice> defaultPrinter() override { return std::nullopt; }
    std::unique_ptr<device::PageOutput> printer(const device::PrinterChoice&, const std::filesystem::path&) override { return nullptr; }
    std::unique_ptr<device::PageOutput> metafileFiles(const std::string& first,
                                                      std::function<std::string(int k)> pageFile,
                                                      NamedBy namedBy) override
    {
        // The page namer returns strings, so it is wrapped to give the paths EmfFilesOutput takes.
        return device::EmfFilesOutput::create(
            first, [pageFile = std::move(pageFile)](int k) { return std::filesystem::path(pageFile(k)); }, namedBy,
            measurer_);
    }
    std::unique_ptr<device::PageOutput> clipboard(const std::filesystem::path&) override
    {
        return std::make_unique<device::ClipboardOutput>(store_, measurer_);
    }

private:
    device::QtTextMeasurer measurer_;
    device::ClipboardStore store_;
};

// Answers OK to every notice without showing anything, so no timed render waits on a dialog.
class NoNotices : public MessageBox {
public:
    MsgAnswer show(const Message&) override { return MsgAnswer::OK; }
};

// The document and its header in files, as the design program leaves them.
class Report {
public:
    // The clipboard path is passed in the initializer, and the directory itself is created in the
    // body, before any render can use it.
    Report() : outputs_(dir_ / "clipboard")
    {
        std::filesystem::create_directory(dir_ / "clipboard");
        // The bitmap is written before the document, because the document's lines name its path.
        morvo::test::writeBytes(dir_ / "Morvoogo2.bmp", test::bitmapBytes(40, 200, 130));
        writeTextLines(dir_ / "Morvodes1.wyd", test::reportPageHeader());
        writeTextLines(dir_ / "Morvodes.wyd", test::reportLikeDocument((dir_ / "Morvoogo2.bmp").string()));
    }

    // Renders once; the number of pages (each carries a page number), 0 when it failed.
    long render(OutputKind output)
    {
        RenderRequest request;
        request.output = output;
        request.metafile = (dir_ / "$a1.emf").string();
        request.margins = {0, 0, 0};
        request.nr_s = 1;
        // The main document is required, while the header is passed as the optional that load
        // returns.
        request.main = *LineSource::load(dir_ / "Morvodes.wyd");
        request.header = LineSource::load(dir_ / "Morvodes1.wyd");
        const RenderResult result = DrawCommandFile(outputs_, printDialog_, notices_, log_)(request);
        // nextPage is one past the last page drawn, so for example nextPage 4 gives 3 pages. A
        // result of 0 or less counts as a failed render and gives 0.
        return result.result > 0 ? result.nextPage - 1 : 0;
    }

private:
    // Declared first so the temporary directory exists before outputs_ and log_ are built from its
    // path.
    morvo::test::TempDir dir_;
    BenchmarkOutputs outputs_;
    ScriptedPrintDialog printDialog_{PrintDialogAnswer{}};
    NoNotices notices_;
    DebugLog log_{dir_.path()};
};

void renderReport(benchmark::State& state, OutputKind output)
{
    Report report;
    // The page count comes from one untimed metafile render and serves both benchmarks, so both
    // report the same page total.
    const long pages = report.render(OutputKind::MetafileFile);  // the pages of the paged document
    // A skipped state runs no timed iterations, so a failed render reports an error instead of a
    // time.
    if (pages == 0) state.SkipWithError("the report did not render");
    for (auto _ : state) benchmark::DoNotOptimize(report.render(output));
    state.counters["pages"] = static_cast<double>(pages);
    // kIsIterationInvariantRate multiplies the page count by the iterations and divides by the
    // elapsed time. For example, 3 pages over 100 iterations in 2 s gives 150 pages/s.
    state.counters["pages/s"] = benchmark::Counter(static_cast<double>(pages), benchmark::Counter::kIsIterationInvariantRate);
}

void ReportToMetafiles(benchmark::State& state) { renderReport(state, OutputKind::MetafileFile); }
void ReportToClipboard(benchmark::State& state) { renderReport(state, OutputKind::Clipboard); }

BENCHMARK(ReportToMetafiles)->Unit(benchmark::kMillisecond);
BENCHMARK(ReportToClipboard)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace morvo::print

int main(int argc, char** argv)
{
    // Switches to offscreen only when there is no X display and no platform is named, so Qt's font
    // measures work without a screen.
    if (!std::getenv("DISPLAY") && !std::getenv("QT_QPA_PLATFORM")) ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QGuiApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
