/*
 * PrintRuns drives the external print utility for a results window. writeJob first checks the work
 * folder and then writes the job file, and run starts the utility and sorts its outcome;
 * renderPreview and print are both built on these two. A preview's job and result go to the
 * "podglad" subfolder of the work folder, while prints and metafile saves use the work folder
 * itself. Each failure is shown in a message box under the window's title and comes back as false
 * or an empty optional.
 */
#include "report/print_runs.h"

#include "canvas/picture_renderer.h"
#include "common/file_messages.h"
#include "common/messages.h"
#include "common/print_result.h"
#include "device/clipboard/clipboard_store.h"
#include "format/number_format.h"
#include "report/program_files.h"
#include "runtime/conversions.h"
#include "text/text_file.h"

#include <cmath>
#include <fstream>
#include <iterator>
#include <sys/stat.h>

namespace morvo {

namespace {

constexpr const char* kPreviewMetafile = "$a1.emf";
constexpr const char* kPreviewFolder = "podglad";

bool isPreview(PrintMode mode) { return mode == PrintMode::PreviewToClipboard || mode == PrintMode::PreviewToMetafile; }

// Nothing when the file cannot be opened; an empty file gives an empty string.
std::optional<std::string> readBytes(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

}  // namespace

PrintRuns::PrintRuns(const ResultsServices& services, std::filesystem::path programDir, WorkFiles work,
                     std::string title, CommandFiles files, std::string previewPicture)
    : s_(services),
      programDir_(std::move(programDir)),
      work_(std::move(work)),
      title_(std::move(title)),
      files_(std::move(files)),
      previewPicture_(std::move(previewPicture))
{
}

void PrintRuns::tell(const std::string& text, MsgIcon icon) const
{
    s_.forms.messageBox.show(Message(text, icon, title_));
}

// Only FileWriteError is caught and told; any other exception passes to the caller.
bool PrintRuns::writeFile(const std::function<void()>& write, MsgIcon icon) const
{
    try {
        write();
        return true;
    } catch (const FileWriteError& error) {
        tell(cannotWrite(error), icon);
        return false;
    }
}

std::filesystem::path PrintRuns::jobDir(PrintMode mode) const
{
    // With a work folder /w, a preview's job lives in /w/podglad and any other mode's in /w.
    return isPreview(mode) ? work_.dir() / kPreviewFolder : work_.dir();
}

bool PrintRuns::workFolderReady() const { return morvo::workFolderReady(work_, s_.forms.messageBox, title_); }

bool PrintRuns::writeJob(PrintMode mode, Integer firstPage) const
{
    // The folder check comes first. The job folder is created before the write because the preview
    // subfolder may not exist yet.
    return workFolderReady() && writeFile([&] {
        ::mkdir(jobDir(mode).c_str(), 0700);  // a failure shows in the write
        writePrintJob(jobDir(mode), work_.dir(), mode, firstPage, files_);
    });
}

bool PrintRuns::run(PrintMode mode) const
{
    const BusyPointer busy(s_.forms.display);
    // The utility gets the job file's path as its only argument, with the work folder as its
    // temporary folder, and the busy pointer stays shown until it returns.
    const auto outcome =
        s_.programs.run(programDir_ / kPrintUtilityName, {(jobDir(mode) / kPrintJobFileName).string()}, work_.dir());
    if (outcome == ProgramRunner::Outcome::Ended) return true;
    if (outcome == ProgramRunner::Outcome::Stopped) return false;  // this program ends
    // Any outcome other than Ended, Stopped or NotStarted gets the message that the utility was
    // stopped.
    tell(outcome == ProgramRunner::Outcome::NotStarted
             ? "Nie można uruchomić programu drukującego Q17_drk."
             : "Program drukujący Q17_drk nie zakończył pracy i został zatrzymany.",
         MsgIcon::Critical);
    return false;
}

bool PrintRuns::renderPreview(PictureBox& Picture2, bool fromFile, Integer firstPage) const
{
    const PrintMode mode = fromFile ? PrintMode::PreviewToMetafile : PrintMode::PreviewToClipboard;
    if (!writeJob(mode, firstPage)) return false;
    // The store sits beside the preview's job in both modes but is read only without fromFile. It
    // is cleared first, so what is read afterwards comes from this run.
    const device::ClipboardStore clipboard(jobDir(PrintMode::PreviewToClipboard));
    if (!fromFile) clipboard.clear();
    if (!run(mode)) return false;
    const auto metafile = fromFile ? previewMetafile() : clipboard.enhancedMetafile();
    const auto picture = metafile ? s_.metafiles.render(*metafile) : std::nullopt;
    if (!picture) {
        // The result file is read only to decide whether to speak. The message is skipped only
        // when a result exists and the utility already told the user.
        const auto result = readPrintResult(jobDir(mode));
        if (!result || !utilityToldTheUser(result->wynik))
            tell("Program drukujący nie dostarczył obrazu podglądu.", MsgIcon::Exclamation);
        return false;
    }
    const std::filesystem::path shown = work_.dir() / previewPicture_;
    if (!writeFile([&] { writeBmp(shown, *picture); }, MsgIcon::Exclamation)) return false;
    Picture2.Picture = shown;
    // The picture's pixel height is converted to twips by kTwipsPerPixel, so the box grows to the
    // whole rendered report.
    Picture2.Height = static_cast<Single>(picture->height) * kTwipsPerPixel;
    return true;
}

std::optional<std::string> PrintRuns::previewMetafile() const
{
    const auto file = jobDir(PrintMode::PreviewToMetafile) / kPreviewMetafile;
    auto bytes = readBytes(file);
    std::error_code ignored;
    // The metafile is deleted once read, so a later preview cannot show it again; a failed delete
    // is ignored.
    std::filesystem::remove(file, ignored);
    return bytes;
}

void PrintRuns::print(PrintMode mode, Integer firstPage, const std::function<bool()>& writeCommands,
                      const std::string& printDialogTitle) const
{
    // Job, command files and run happen in this order, and the first step that fails ends the call
    // here.
    if (!writeJob(mode, firstPage) || !writeCommands() || !run(mode)) return;
    const auto result = readPrintResult(jobDir(mode));
    if (result && (result->wynik >= 0 || utilityToldTheUser(result->wynik))) return;
    std::string text = "Program drukujący nie zapisał wyniku pracy.";
    // No result gives the "no result saved" text, kNoPrinterConfigured gives the printer text, and
    // any other negative value is quoted, for example "(wynik -5)".
    if (result && result->wynik == kNoPrinterConfigured) text = "Nie skonfigurowano drukarki – nic nie zostało wydrukowane.";
    else if (result)
        text = "Program drukujący zakończył pracę z błędem (wynik " +
               formatNumber(static_cast<double>(result->wynik), "0") + ").";
    s_.forms.messageBox.show(
        Message(text, MsgIcon::Critical, mode == PrintMode::PrintWithDialog ? printDialogTitle : title_));
}

std::optional<Integer> PrintRuns::askPageNumber(Integer current) const
{
    const auto answer = s_.forms.inputBox.ask(InputRequest("Podaj nr strony", title_, std::to_string(current)));
    if (!answer) return std::nullopt;
    const auto page = parseNumber(*answer);
    // "2.5" fails the whole-number test, "0" the lower bound, "10000" the upper one, and text that
    // does not parse fails the first test.
    if (!page || *page != std::floor(*page) || *page < 1 || *page > 9999) {
        tell(kNotANumber, MsgIcon::Critical);
        return std::nullopt;
    }
    return static_cast<Integer>(*page);
}

std::optional<std::string> PrintRuns::askProjectName(const std::string& current) const
{
    return s_.forms.inputBox.ask(InputRequest("Podaj nazwe projektu", title_, current));
}

std::optional<std::string> PrintRuns::askExportFile(const std::string& title, const std::string& extension) const
{
    SaveFileRequest request;
    request.title = title;
    request.fileName = "Wyniki";
    request.defaultExtension = extension;
    request.filters = {{"plik wyników (*." + extension + ")", "*." + extension}, {"wszystkie pliki (*.*)", "*.*"}};
    request.overwritePrompt = true;
    const auto file = s_.saveFile.ask(request);
    // A cancelled dialog returns nothing, and a file outside the program folder or not one of its
    // own is returned as chosen.
    if (!file || !isProgramFile(*file, programDir_)) return file;
    tell("Plik \"" + std::filesystem::path(*file).filename().string() +
             "\" należy do programu i nie może zostać zastąpiony. Podaj inną nazwę pliku.",
         MsgIcon::Exclamation);
    return std::nullopt;
}

}  // namespace morvo
