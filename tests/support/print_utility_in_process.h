#pragma once

#include "device/qt/qt_metafile_pictures.h"
#include "dialogs/scripted_dialogs.h"
#include "dialogs/scripted_help_viewer.h"
#include "dialogs/scripted_output_dialogs.h"
#include "print/draw_command_file.h"
#include "print/print_job.h"
#include "print/system_outputs.h"
#include "process/program_runner.h"
#include "qt/qt_program_runner.h"
#include "report/print_runs.h"
#include "support/temp_dir.h"
#include "wordproc/rtf_word_processor.h"

#include <QColor>
#include <QImage>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace morvo::test {

// What a results window uses with the real print utility and scripted dialogs.
struct RealPrintServices {
    explicit RealPrintServices(const FormServices& forms)
        : results{forms, programs, metafiles, help, system, saveFile, words}
    {
    }

    QtProgramRunner programs{std::chrono::minutes(2)};
    device::QtMetafilePictures metafiles;
    ScriptedHelpViewer help;
    SystemVersion system;
    ScriptedSaveFileDialog saveFile{std::nullopt};
    RtfWordProcessor words{"Arial", 8};
    ResultsServices results;
};

// The print utility's own job run in this process, so that its save dialog can be scripted.
class UtilityWithScriptedDialogs : public ProgramRunner {
public:
    explicit UtilityWithScriptedDialogs(std::string saveAs) : save_(std::move(saveAs)) {}

    Outcome run(const std::filesystem::path&, const std::vector<std::string>& arguments,
                const std::filesystem::path&) override
    {
        print::runPrintJob(arguments.at(0), save_, [this](print::RenderRequest& request, print::DebugLog& log) {
            return print::DrawCommandFile(outputs_, printDialog_, notices_, log)(request);
        });
        return Outcome::Ended;
    }

private:
    ScriptedSaveFileDialog save_;
    ScriptedPrintDialog printDialog_{{PrintDialogAnswer::Outcome::Cancelled, {}}};
    ScriptedMessageBox notices_;
    print::SystemOutputs outputs_;
};

// Rows with any pixel that is not white.
inline int inkedRows(const QImage& image)
{
    int rows = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixelColor(x, y) != QColor(Qt::white)) {
                ++rows;
                break;
            }
        }
    }
    return rows;
}

// Pixels of the colour or of a tint of it on white: pictures drawn smaller are averaged down.
inline int pixelsOf(const QImage& image, QColor colour)
{
    const auto tintOf = [&colour](QColor pixel) {
        const double share = (255.0 - pixel.red()) / (255 - colour.red());
        const auto near = [share](int channel, int full) { return std::abs(channel - (255 - share * (255 - full))) < 16; };
        return share > 0.25 && near(pixel.green(), colour.green()) && near(pixel.blue(), colour.blue());
    };
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) count += tintOf(image.pixelColor(x, y));
    return count;
}

}  // namespace morvo::test
