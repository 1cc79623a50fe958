#pragma once

#include "device/clipboard/clipboard_store.h"
#include "device/metafile_pictures.h"
#include "dialogs/scripted_help_viewer.h"
#include "dialogs/scripted_output_dialogs.h"
#include "process/program_runner.h"
#include "report/print_job.h"
#include "report/print_runs.h"
#include "support/temp_dir.h"
#include "text/text_file.h"
#include "wordproc/rtf_word_processor.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace morvo::test {

// Stands in for the print utility: records each job, answers with a result file and, for a
// preview, a metafile where the job's mode puts it. The work folder is its temporary folder.
class FakeUtility : public ProgramRunner {
public:
    FakeUtility(const std::filesystem::path& dir, CommandFiles files) : dir_(dir), files_(std::move(files))
    {
    }

    // The job stands in the work folder, a preview's in its folder of its own there; the result
    // and the preview's metafile go beside the job, as the utility puts them.
    Outcome run(const std::filesystem::path& program, const std::vector<std::string>& arguments,
                const std::filesystem::path& temporaryFolder) override
    {
        EXPECT_EQ(program, dir_ / "Q17_drk");
        EXPECT_EQ(temporaryFolder, dir_);
        EXPECT_EQ(arguments.size(), 1u);
        const std::filesystem::path jobFile = arguments.at(0);
        const std::filesystem::path jobDir = jobFile.parent_path();
        EXPECT_EQ(jobFile.filename(), "W_KK.txt");
        if (whileRunning) whileRunning();
        if (outcome != Outcome::Ended) return outcome;
        const auto job = readTextLines(jobFile).value();
        const bool preview = job[0].starts_with("3,") || job[0].starts_with("-2,");
        EXPECT_EQ(jobDir, preview ? dir_ / "podglad" : dir_) << job[0];
        EXPECT_EQ(job.at(1), (dir_ / files_.document).string());
        EXPECT_EQ(job.at(2), (dir_ / files_.pageHeader).string());
        jobs.push_back(job.at(0));
        const auto jobTime = std::filesystem::last_write_time(jobFile);
        const auto documentTime = std::filesystem::last_write_time(dir_ / files_.document);
        jobAgainstDocument.push_back(jobTime < documentTime ? -1 : jobTime > documentTime ? 1 : 0);
        headers.push_back(readTextLines(dir_ / files_.pageHeader).value());
        writeBytes(jobDir / "W_X.txt", preview ? previewResult : result);
        if (job[0].starts_with("3,") && picture) device::ClipboardStore(jobDir).putEnhancedMetafile("EMF preview");
        if (job[0].starts_with("-2,") && picture) writeBytes(jobDir / "$a1.emf", "EMF preview");
        return Outcome::Ended;
    }

    Outcome outcome = Outcome::Ended;
    std::function<void()> whileRunning;
    std::string result = "           1           3\r\n";
    std::string previewResult = "           1           9\r\n";
    bool picture = true;
    std::vector<std::string> jobs;
    // -1 where the job was written before the document, 1 after it, 0 within one tick of the
    // file clock (a few milliseconds), which orders neither.
    std::vector<int> jobAgainstDocument;
    std::vector<std::vector<std::string>> headers;

private:
    std::filesystem::path dir_;
    CommandFiles files_;
};

// A picture three thousand pixels high for the metafile the fake utility leaves.
class FakeMetafiles : public device::MetafilePictures {
public:
    std::optional<RgbImage> render(const std::string& metafile) const override
    {
        if (metafile != "EMF preview") return std::nullopt;
        RgbImage picture(700, 3000);
        picture.at(10, 10) = {0, 0, 0};
        return picture;
    }
};

// A results window's services with the fake utility in dir, its help and save dialogs scripted.
struct FakePrintServices {
    FakePrintServices(const FormServices& forms, const std::filesystem::path& dir, CommandFiles files)
        : utility(dir, std::move(files)), results{forms, utility, metafiles, help, system, saveFile, words}
    {
    }

    FakeUtility utility;
    FakeMetafiles metafiles;
    ScriptedHelpViewer help;
    SystemVersion system;
    ScriptedSaveFileDialog saveFile{std::nullopt};
    RtfWordProcessor words{"Arial", 8};
    ResultsServices results;
};

}  // namespace morvo::test
