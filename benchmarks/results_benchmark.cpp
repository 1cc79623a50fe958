// Time from the compute command to the preview shown, for six load cases and twenty bolts, with
// the real print utility. Run: build/benchmarks/results_benchmark
#include "device/qt/qt_metafile_pictures.h"
#include "dialogs/scripted_dialogs.h"
#include "dialogs/scripted_help_viewer.h"
#include "dialogs/scripted_output_dialogs.h"
#include "forms/form_instance.h"
#include "input/bolt_layout.h"
#include "input/morvo3.h"
#include "qt/qt_program_runner.h"
#include "qt/qt_renderer.h"
#include "report/morvowyn.h"
#include "support/temp_dir.h"
#include "wordproc/rtf_word_processor.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <cstdlib>

namespace morvo {
namespace {

namespace fs = std::filesystem;

// The program directory of a design: the utility and the shipped files, linked from the build.
struct ProgramDirectory {
    // Links the print utility, the shipped pictures and the text file from the build's program
    // directory into a fresh temporary directory.
    ProgramDirectory()
    {
        for (const char* file : {"Q17_drk", "Morvoogo2.BMP", "Kotwa1.bmp", "Kotwa2.bmp", "Kotwa3.bmp", "Morvopl.txt"})
            fs::create_symlink(fs::path(MORVO_PROGRAM_DIR) / file, dir / file);
    }
    test::TempDir dir;
};

void BM_ComputeToPreview(benchmark::State& state)
{
    ProgramDirectory program;
    ScriptedMessageBox messages;
    ScriptedInputBox inputs;
    ScriptedFormDisplay display;
    FixedScreen screen{{19200, 10800}};
    QtRenderer renderer;
    const FormServices forms{messages, inputs, display, screen, renderer};
    QtProgramRunner programs;
    device::QtMetafilePictures metafiles;
    ScriptedHelpViewer help;
    const SystemVersion system;
    ScriptedSaveFileDialog saveFile(std::nullopt);
    RtfWordProcessor words("Arial", 8);
    const ResultsServices results{forms, programs, metafiles, help, system, saveFile, words};

    MorvoK k;
    std::unique_ptr<Morvo3> input;
    std::unique_ptr<MorvoWyn> window;
    // Runs when the form asks for results: it builds a new results window over the same k and
    // form, loads it and shows it through the scripted display.
    input = std::make_unique<Morvo3>(k, forms, program.dir.path(), [&] {
        window = std::make_unique<MorvoWyn>(k, results, *input, input->cmbStal, program.dir.path());
        window->Load();
        display.show(*window);
    });
    display.show(*input);
    input->Text3.Text = "1400";
    input->Text4.Text = "1200";
    // Five calls of the Four pattern give the twenty bolts, with the varying argument running 100,
    // 220, 340, 460, 580.
    for (int row = 0; row < 5; ++row) addBolts(k, BoltPattern::Four, 650, 100 + 120 * row, 24);
    // The bolt-list field is rebuilt from k, so the form shows the bolts just added.
    input->Text9.Text = Lista_srub(k);
    // Six load rows, for example row 0 is 300, 60, 0 and row 5 is 800, 210, 50, with the last two
    // fields fixed at 20 and 10.
    for (int row = 0; row < 6; ++row) {
        input->Text6[row].Text = std::to_string(300 + 100 * row);
        input->Text7[row].Text = std::to_string(60 + 30 * row);
        input->Text8[row].Text = std::to_string(10 * row);
        input->Text5[row].Text = "20";
        input->Text10[row].Text = "10";
    }
    input->Text1.Text = "6";

    for (auto _ : state) {
        // The input box is scripted anew in every iteration, because each compute command asks
        // this prompt again and the scripted box expects one answer per question.
        inputs.expect("Podaj oznaczenie stopy (max 32 znaki)", "S-1");
        input->Show();
        input->click(input->cmdOblicz);
        // A missing window or an empty preview picture means the compute did not reach the
        // preview, so the benchmark stops.
        if (!window || window->Picture2.Picture.empty()) {
            state.SkipWithError("no preview");
            break;
        }
        // Drops the window so that each iteration builds it from scratch.
        window.reset();
    }
}
// Uses real time, because the work includes running the print utility as another process, whose
// time the CPU time of this process would not include.
BENCHMARK(BM_ComputeToPreview)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace morvo

int main(int argc, char** argv)
{
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
