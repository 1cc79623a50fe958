/*
 * Runs one print job from start to end. runPrintJob notes the starting directory and opens the
 * debug log there, then runs runJob inside a catch-all, so that any exception becomes kJobFailed.
 * runJob finds and reads the job file, loads the main command file, and passes them to render,
 * which picks the output from the mode and calls the renderer. The job directory that runJob fills
 * in is shared with runPrintJob, which then puts the working directory back and writes the result
 * file there.
 */
#include "print/print_job.h"

#include "print/fixed_columns.h"
#include "print/job_file.h"
#include "print/result_file.h"
#include "text/text_file.h"

#include <cstdlib>

namespace morvo::print {

namespace {

namespace fs = std::filesystem;

std::string quoted(const std::string& text) { return "\"" + text + "\""; }

// What openJobFile found: the job file's lines and the folder that the result and the default
// metafile are placed in.
struct OpenedJob {
    std::vector<std::string> lines;
    std::string directory;   // up to and including the last "/"; empty: the current directory
};

// The argument is tried first. If it is absent or cannot be read, "W_KK.txt" and then "W_KK.TXT"
// are looked for in the current directory, whose directory is then empty, so later relative names
// resolve in the current directory.
std::optional<OpenedJob> openJobFile(const std::optional<std::string>& argument, DebugLog& log)
{
    if (argument) {
        if (auto lines = readTextLines(*argument, kMaxJobFileBytes)) {
            const std::size_t slash = argument->rfind('/');
            // The directory keeps its slash so that a file name can be appended directly, e.g.
            // "jobs/a/W_KK.txt" gives "jobs/a/".
            return OpenedJob{std::move(*lines), slash == std::string::npos ? "" : argument->substr(0, slash + 1)};
        }
    }
    for (const char* name : {kPrintJobFileName, kJobFileNameUpper}) {
        if (auto lines = readTextLines(name, kMaxJobFileBytes)) {
            log.line(" W_KK.TXT otwarto w biezacym katalogu");
            return OpenedJob{std::move(*lines), ""};
        }
    }
    log.line(" blad otwarcia " + quoted(kJobFileNameUpper));
    return std::nullopt;
}

void logOptions(DebugLog& log, const Job& job)
{
    const JobOptions& o = job.options;
    log.line(" kod mar_h  mar_hr  mar_v  nr_s  j_c j_p=" + rightAligned(o.kod, 8) + rightAligned(o.mar_h, 8, 2) +
             rightAligned(o.mar_hr, 8, 2) + rightAligned(o.mar_v, 8, 2) + rightAligned(o.nr_s, 8) +
             rightAligned(o.j_c, 8) + rightAligned(o.j_p, 8));
    log.line("File=" + padded(job.mainFile, 80) + "\"");
}

// Chooses the output by the mode and renders; the result and the next page number.
RenderResult render(const Job& job, const OpenedJob& opened, LineSource main,
                    SaveFileDialog& saveDialog, const Renderer& renderer, DebugLog& log, const fs::path& start)
{
    const JobOptions& o = job.options;
    RenderRequest request;
    request.margins = {o.mar_h, o.mar_hr, o.mar_v};
    request.nr_s = o.nr_s;
    request.j_c = o.j_c;
    request.orientation = o.j_p >= 1 ? device::Orientation::Landscape : device::Orientation::Portrait;
    // Only the file name of the main file names the document, e.g. "jobs/a/plan.txt" gives
    // "plan.txt".
    request.documentName = fs::path(job.mainFile).filename().string();
    request.jobFolder = opened.directory;
    request.main = std::move(main);
    // A header file that cannot be loaded leaves the request with no header, the same as a blank
    // header line.
    if (job.headerFile) request.header = LineSource::load(*job.headerFile);

    // The sign of kod only decides whether a dialog appears. For example, 2 asks for the metafile
    // name, while -2 writes "$a1.emf" in the job directory without asking; 3 and -3 both go to the
    // clipboard.
    switch (std::labs(o.kod)) {
    case 2:
        request.output = OutputKind::MetafileFile;
        request.metafile = opened.directory + kDefaultMetafileName;
        if (o.kod >= 1) {
            const auto chosen = saveDialog.ask(metafileSaveRequest());
            // Puts back the working directory the run started in, whatever the dialog left behind,
            // before the renderer resolves any relative path.
            fs::current_path(start);
            // A cancelled dialog renders nothing and reports result 0 with next page 0.
            if (!chosen) return {0, 0};
            request.metafile = *chosen;
            request.metafileNamedBy = NamedBy::User;
        }
        request.margins = {0, 0, 0};
        break;
    case 3:
        request.output = OutputKind::Clipboard;
        request.margins = {0, 0, 0};
        break;
    default:
        request.output = OutputKind::Printer;
        // Any kod below 1 that is not -2 or -3 prints on the default printer with no printer
        // dialog.
        request.defaultPrinter = o.kod < 1;
        break;
    }
    const RenderResult result = renderer(request, log);
    log.line(" isok po Print unit=" + rightAligned(result.result, 12));
    return result;
}

// Reads the job and has it rendered; the result, and in directory the job directory.
RenderResult runJob(const std::optional<std::string>& argument, SaveFileDialog& saveDialog, const Renderer& renderer,
                    DebugLog& log, const fs::path& start, std::string& directory)
{
    const auto opened = openJobFile(argument, log);
    // With no job file, the directory stays empty, so the result file goes to the current
    // directory.
    if (!opened) return {kNoJobFile, 0};
    // Set before the job is parsed, so that every later failure still writes its result beside the
    // job file.
    directory = opened->directory;
    const auto job = readJob(opened->lines);
    // The first line is logged even when it could not be parsed.
    if (!opened->lines.empty()) log.line("Bufd=" + padded(opened->lines[0], 80) + "\"");
    // A job that cannot be read stops here with its result code and next page 0.
    if (const long* failure = std::get_if<long>(&job)) {
        if (*failure == kJobUnreadable) log.line(" blad odczytu " + quoted(kJobFileNameUpper));
        return {*failure, 0};
    }
    const Job& ready = std::get<Job>(job);
    logOptions(log, ready);
    auto main = LineSource::load(ready.mainFile);
    if (!main) {
        log.line(" blad otwarcia pliku danych:" + padded(ready.mainFile, 80) + "\"");
        return {kNoMainFile, 0};
    }
    return render(ready, *opened, std::move(*main), saveDialog, renderer, log, start);
}

}  // namespace

SaveFileRequest metafileSaveRequest()
{
    return {"DRUKUJ", "", "emf", {{"Emf Files (*.emf)", "*.emf"}, {"All  Files (*.*)", "*.*"}}, true};
}

void runPrintJob(const std::optional<std::string>& argument, SaveFileDialog& saveDialog, const Renderer& renderer)
{
    std::error_code noDirectory;
    const fs::path start = fs::current_path(noDirectory);
    DebugLog log(start);
    if (argument) {
        log.line(" Parametr n2=" + rightAligned(static_cast<long>(argument->size()), 8));
        log.line(*argument);
    }

    RenderResult result;
    std::string directory;
    try {
        result = runJob(argument, saveDialog, renderer, log, start, directory);
    } catch (const std::exception& failure) {
        log.line(std::string(" przerwano: ") + failure.what());
        result = {kJobFailed, 0};
    } catch (...) {
        log.line(" przerwano");
        result = {kJobFailed, 0};
    }

    // The non-throwing overload is used so that a failure here cannot stop the result file from
    // being written.
    fs::current_path(start, noDirectory);
    const std::string resultFile = directory + kPrintResultFileName;
    log.line(" ip ik isok" + rightAligned(static_cast<long>(directory.size() + 1), 8) +
             rightAligned(static_cast<long>(directory.size() + 7), 8) + rightAligned(result.result, 8));
    log.line(" bufc=" + padded(resultFile, 80) + "\"");
    // Written on every path, including after exceptions; on failure the next page is 0.
    writeResultFile(resultFile, result.result, result.nextPage);
}

}  // namespace morvo::print
