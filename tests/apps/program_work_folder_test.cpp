// The programs' work folders in the user's own environment, with the real print utility and a
// program directory whose path has letters code page 1250 lacks: a temporary folder whose path
// the job files cannot carry or that is missing or removed, a work folder that a cleaner removed
// or emptied while the program ran, one made again where its files cannot be written, another
// user's folder put in its place, and the lock that keeps cleaners away.
#include "common/file_messages.h"
#include "common/messages.h"
#include "forms/form_instance.h"
#include "input/bolt_layout.h"
#include "input/morvo3.h"
#include "program_work_folder.h"
#include "qt/qt_renderer.h"
#include "radial/morvo3ok.h"
#include "radial/morvokok.h"
#include "radial/morvowynok.h"
#include "radial/ring_report.h"
#include "report/artwork.h"
#include "report/morvowyn.h"
#include "report/report_blocks.h"
#include "ring_form_input.h"
#include "support/environment_guard.h"
#include "support/format_locale_guard.h"
#include "support/plate_form_input.h"
#include "support/detail_dialog_answers.h"
#include "support/print_utility_in_process.h"
#include "support/private_cups.h"
#include "support/recording_utility.h"
#include "support/scripted_services.h"
#include "support/temp_dir.h"
#include "support/tools/missing_tool.h"
#include "support/tools/run_tool.h"
#include "support/unprivileged_user.h"
#include "support/without_pidfd_open.h"
#include "text/text_file.h"

#include <QImage>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cerrno>
#include <climits>
#include <optional>
#include <set>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace morvo {
namespace {

namespace fs = std::filesystem;

const fs::path kShipped = MORVO_PROGRAM_DIR;
constexpr const char* kLabelPrompt = "Podaj oznaczenie stopy (max 32 znaki)";

std::set<std::string> namesIn(const fs::path& folder)
{
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.insert(entry.path().filename().string());
    return names;
}

// What an age-based cleaner of the temporary folder leaves of a folder in use whose files grew old:
// the folder and its subfolders, every file and link in them deleted.
void deleteFilesIn(const fs::path& folder)
{
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        if (!fs::is_directory(entry.symlink_status())) files.push_back(entry.path());
    ASSERT_FALSE(files.empty());
    for (const auto& file : files) fs::remove(file);
}

// How another process's try to lock the folder for itself, without waiting, ends: 0 when it has
// the lock, else its errno (EWOULDBLOCK while a lock is held on the folder).
int anotherProcessLocks(const fs::path& folder)
{
    const pid_t child = ::fork();
    if (child == 0) {
        const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        ::_exit(fd < 0 ? 255 : ::flock(fd, LOCK_EX | LOCK_NB) == 0 ? 0 : errno);
    }
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status)) return -1;
    return WEXITSTATUS(status);
}

// A place in the folder whose path is so long that the program's work folder just fits in it,
// and no file in that folder does (ENAMETOOLONG): a place where the folder is made but its files
// cannot be written.
fs::path crampedPlace(const fs::path& folder, const std::string& program)
{
    const std::size_t workFolderName =
        (program + "-" + hostNameInFolderNames() + "-" + std::to_string(::getpid()) + "-").size() + 6;
    const std::size_t length = PATH_MAX - 2 - 1 - workFolderName;  // the work folder's path: PATH_MAX - 2
    std::string place = folder.string();
    while (length - place.size() > 201) place += "/" + std::string(100, 'k');
    place += "/" + std::string(length - place.size() - 1, 'k');
    return place;
}

// A folder planted where this user's files once went, as another local user leaves it: theirs
// (where the tests may give it away), open to all. One that stands there already stays as it is.
class ForeignFolder {
public:
    explicit ForeignFolder(fs::path folder) : folder_(std::move(folder))
    {
        std::error_code error;
        planted_ = fs::create_directory(folder_, error);
        if (!planted_) return;
        fs::permissions(folder_, fs::perms::all, error);
        if (::geteuid() == 0) {
            EXPECT_EQ(::chown(folder_.c_str(), test::unprivilegedUser(), static_cast<gid_t>(-1)), 0);
        }
    }
    ~ForeignFolder()
    {
        std::error_code ignored;
        if (planted_) fs::remove_all(folder_, ignored);
    }
    ForeignFolder(const ForeignFolder&) = delete;
    ForeignFolder& operator=(const ForeignFolder&) = delete;

private:
    fs::path folder_;
    bool planted_ = false;
};

// The program directory of a copy of the programs, its path with letters code page 1250 lacks,
// and the temporary folder it is started with.
class ProgramsInTheirEnvironment : public ::testing::Test, protected test::ScriptedServices<QtRenderer> {
protected:
    ProgramsInTheirEnvironment()
    {
        fs::create_directory(programDir);
        for (const char* file : {"Q17_drk", "Morvoogo2.BMP", "gkrys0.bmp", "Sily.bmp", "gkrysOK.bmp", "Kotwa1.bmp", "Kotwa2.bmp",
                                 "Kotwa3.bmp", "Morvopl.txt", "Morvoplok.txt"})
            fs::create_symlink(kShipped / file, programDir / file);
        for (int image = 1; image <= kPlateCaseDrawings; ++image)
            fs::create_symlink(kShipped / plateCaseDrawingFile(image), programDir / plateCaseDrawingFile(image));
    }

    // The pictures on the pages of the report printed or saved as metafiles, by the menu entry
    // of a window of the same computation, with the work folder as it stands.
    template <typename Window>
    std::size_t picturesPut(const std::function<std::unique_ptr<Window>(const ResultsServices&)>& outputWindow,
                            Menu Window::*entry, const char* label)
    {
        test::RecordingUtility utility((dir / "raport.emf").string());
        const ResultsServices output{forms,       utility,       real.metafiles, real.help,
                                     real.system, real.saveFile, real.words};
        const auto putting = outputWindow(output);
        inputs.expect(kLabelPrompt, label);
        putting->menuClick((*putting).*entry);
        EXPECT_TRUE(messages.allShown());
        std::size_t pictures = 0;
        for (const auto& page : utility.pages()) pictures += test::RecordedPage(*page).pictures.size();
        return pictures;
    }

    void startWithTemporaryFolder(const fs::path& temporary)
    {
        environment.set("TMPDIR", temporary.string());
        work.emplace(program(), programDir, reportPictures());
    }

    virtual std::string program() const = 0;
    virtual std::vector<std::string> reportPictures() const = 0;

    test::TempDir dir, runtime;
    const fs::path programDir = dir / "программа Morvo";
    test::FormatLocaleGuard locale{test::pointLocale()};
    test::RealPrintServices real{forms};
    test::EnvironmentGuard environment;
    std::optional<ProgramWorkFolder> work;
};

class MainProgram : public ProgramsInTheirEnvironment {
protected:
    std::string program() const override { return "Morvodes"; }
    std::vector<std::string> reportPictures() const override { return {kGeneralDrawingFile, kNoSketchPicture}; }

    // Two load cases on a 1200 x 1000 mm plate with eight M24 bolts, through the input form.
    void compute()
    {
        if (!input) {
            input = std::make_unique<Morvo3>(k, forms, programDir, [this] { display.show(window.get()); }, &*work);
            display.show(*input);
            addBolts(k, BoltPattern::Four, 500, 400, 24);
            addBolts(k, BoltPattern::Four, 500, 150, 24);
            input->Text9.Text = Lista_srub(k);
        }
        input->Text3.Text = "1200";
        input->Text4.Text = "1000";
        input->txtNr_strony.Text = "5";
        test::enterLoads(*input, {{"200", "150", "30", "10", "5"}, {"1500", "20", "10", "0", "0"}});
        inputs.expect(kLabelPrompt, "Stopa S-1");
        input->click(input->cmdOblicz);
    }

    // The preview came from the print utility: a picture of the report, not the words saying
    // that it is missing.
    void expectThePreview()
    {
        ASSERT_TRUE(messages.allShown());
        MorvoWyn& w = window.get();
        ASSERT_FALSE(w.Picture2.Picture.empty());
        EXPECT_EQ(w.Picture2.Picture.parent_path(), work->path());
        EXPECT_GT(test::inkedRows(QImage(QString::fromStdString(w.Picture2.Picture.string()))), 300);
    }

    std::string toldWhereTheFilesGo(const fs::path& temporary, const std::string& reason) const
    {
        return "Folder tymczasowy \"" + temporary.string() + "\" nie nadaje się na pliki robocze programu: " + reason +
               ".\r\nPliki robocze są zapisywane w folderze \"" + work->path().string() +
               "\" i usuwane po zakończeniu programu.";
    }

    std::size_t picturesPut(Menu MorvoWyn::*entry = &MorvoWyn::mnuZapiszEMF)
    {
        return ProgramsInTheirEnvironment::picturesPut<MorvoWyn>(
            [this](const ResultsServices& output) {
                auto putting = std::make_unique<MorvoWyn>(k, output, *input, input->cmbStal, programDir, *work);
                putting->report = window.get().report;
                return putting;
            },
            entry, "Stopa S-1");
    }

    // The plate cases 1 and 5.1 and the hooked anchor taken into the report of the computation:
    // its pictures are then the general drawing, the plate sketch, the sketch of case 1 (case 2
    // is wholly compressed and has none), the sketches of the two plate cases and the anchor.
    static constexpr std::size_t kEveryPicture = 6;
    void addPlateCasesAndAnchor()
    {
        MorvoWyn& w = window.get();
        test::expectPlateCases(display, true);
        w.menuClick(w.mnuDalsze_obl);
        w.menuClick(w.mnuGrub_blachy);
        test::expectHookedAnchor(display, inputs, "60");
        w.menuClick(w.mnuDalsze_obl);
        w.menuClick(w.mnuDobor_kotwy);
        ASSERT_TRUE(display.allShown());
        ASSERT_TRUE(messages.allShown());
    }

    MorvoK k;
    std::unique_ptr<Morvo3> input;
    FormInstance<MorvoWyn> window{
        [this] { return std::make_unique<MorvoWyn>(k, real.results, *input, input->cmbStal, programDir, *work); }};
};

// The job files are code page 1250 text: the work folder goes where their paths read back
// exactly, and the user is told where.
TEST_F(MainProgram, ATemporaryFolderWithLettersTheJobFilesCannotCarryGivesWayAndTheReportIsPreviewed)
{
    const fs::path temporary = dir / "Пример";
    fs::create_directory(temporary);
    environment.set("XDG_RUNTIME_DIR", runtime.path().string());
    startWithTemporaryFolder(temporary);
    EXPECT_EQ(work->path().parent_path(), runtime.path());
    messages.expect(toldWhereTheFilesGo(
        temporary, "ścieżka zawiera znaki, których pliki zadań drukowania nie mogą zapisać"));
    tellWhereWorkFilesGo(messages, *work, kProgramTitle);
    compute();
    expectThePreview();
    EXPECT_TRUE(namesIn(temporary).empty());
}

// Nothing is written into the program directory, and a result file left there by an old run
// does not set the first page.
TEST_F(MainProgram, AMissingTemporaryFolderGivesWayAndTheProgramDirectoryStaysAsItWas)
{
    writeTextLines(programDir / "W_X.txt", {"1 2"});
    const auto before = namesIn(programDir);
    startWithTemporaryFolder(dir / "brak");
    messages.expect(toldWhereTheFilesGo(dir / "brak", "folder nie istnieje (No such file or directory)"));
    tellWhereWorkFilesGo(messages, *work, kProgramTitle);
    compute();
    expectThePreview();
    const fs::path workPath = work->path();
    MorvoWyn& w = window.get();
    w.menuClick(w.mnuKoniec);
    EXPECT_TRUE(display.ended());
    work.reset();
    EXPECT_FALSE(fs::exists(workPath));
    auto after = before;
    after.insert("Morvo.cfg");
    EXPECT_EQ(namesIn(programDir), after);
    EXPECT_EQ(readTextLines(programDir / "Morvo.cfg").value().at(1).substr(0, 2), " 5");
}

// The print utility works in the work folder, not in the temporary folder it was not given.
TEST_F(MainProgram, AMissingTemporaryFolderLeavesPrintingToTheDefaultQueueAsItIs)
{
    test::PrivateCups cups;
    if (!cups.unavailable().empty()) MORVO_SKIP_WITHOUT_TOOL(cups.unavailable());
    ASSERT_TRUE(cups.addQueue("biuro", dir / "biuro.pdf", true)) << cups.log();
    startWithTemporaryFolder(dir / "brak");
    messages.expect(toldWhereTheFilesGo(dir / "brak", "folder nie istnieje (No such file or directory)"));
    tellWhereWorkFilesGo(messages, *work, kProgramTitle);
    compute();
    expectThePreview();
    MorvoWyn& w = window.get();
    inputs.expect(kLabelPrompt, std::nullopt);
    w.menuClick(w.mnuDrukuj);
    EXPECT_TRUE(messages.allShown());

    const auto documents = cups.documents();
    ASSERT_EQ(documents.size(), 1u);
    test::writeBytes(dir / "wydruk.pdf", documents[0]);
    EXPECT_NE(test::pdfText(dir / "wydruk.pdf").find("Stopa S-1"), std::string::npos);
}

// The preview's picture passes through the work folder: neither a runtime folder that cannot
// serve nor what another user put under a shared name keeps it away.
TEST_F(MainProgram, ThePreviewComesWithARuntimeFolderThatIsAFile)
{
    test::writeBytes(dir / "runtime", "");
    environment.set("XDG_RUNTIME_DIR", (dir / "runtime").string());
    startWithTemporaryFolder(dir.path());
    compute();
    expectThePreview();
}

TEST_F(MainProgram, ThePreviewComesWithAnotherUsersFolderUnderTheOldSharedName)
{
    environment.set("XDG_RUNTIME_DIR", std::nullopt);
    const ForeignFolder planted("/tmp/morvo-clipboard-" + std::to_string(::getuid()));
    startWithTemporaryFolder(dir.path());
    compute();
    expectThePreview();
}

TEST_F(MainProgram, AWorkFolderRemovedWhileTheProgramRunsIsMadeAgainAtTheNextComputation)
{
    startWithTemporaryFolder(dir.path());
    compute();
    expectThePreview();
    window.get().menuClick(window.get().mnuPowrot);
    fs::remove_all(work->path());
    compute();
    expectThePreview();
}

// The report with every kind of picture (the general drawing, the plate sketch, a load case's
// sketch, the plate-case sketches and the anchor) keeps them all when its work folder is removed under
// the results window: the folder is made again with them before the metafiles are saved.
TEST_F(MainProgram, AWorkFolderRemovedUnderTheResultsWindowIsMadeAgainWithEveryPicture)
{
    startWithTemporaryFolder(dir.path());
    compute();
    expectThePreview();
    addPlateCasesAndAnchor();
    ASSERT_EQ(picturesPut(), kEveryPicture);

    const fs::path removed = work->path();
    fs::remove_all(removed);
    EXPECT_EQ(picturesPut(), kEveryPicture);
    EXPECT_NE(work->path(), removed);
    EXPECT_FALSE(fs::exists(removed));
}

// Another user who puts a folder open to all at the removed work folder's path, with links to a
// file of the user at every name the program writes there, gets nothing: the program makes a
// folder of its own elsewhere, the report keeps its pictures, the user's file stays as it was.
TEST_F(MainProgram, AnotherUsersFolderAtTheWorkFoldersPathGetsNothing)
{
    startWithTemporaryFolder(dir.path());
    compute();
    expectThePreview();
    const std::size_t pictures = picturesPut();
    const fs::path planted = work->path();
    std::set<std::string> names;
    for (const auto& name : namesIn(planted)) {
        names.insert(name);
        names.insert(name + ".tmp" + std::to_string(::getpid()));
    }
    const fs::path victim = dir / "dane.txt";
    test::writeBytes(victim, "dane");
    ASSERT_EQ(::chmod(victim.c_str(), 0600), 0);

    fs::remove_all(planted);
    fs::create_directory(planted);
    const uid_t other = test::unprivilegedUser();
    ASSERT_EQ(::chmod(planted.c_str(), 0777), 0);
    ASSERT_EQ(::chown(planted.c_str(), other, static_cast<gid_t>(-1)), 0);
    for (const auto& name : names) {
        fs::create_symlink(victim, planted / name);
        ASSERT_EQ(::lchown((planted / name).c_str(), other, static_cast<gid_t>(-1)), 0);
    }

    EXPECT_EQ(picturesPut(), pictures);
    EXPECT_NE(work->path(), planted);
    EXPECT_EQ(test::readBytes(victim), "dane");
    EXPECT_EQ(namesIn(planted), names);
    for (const auto& name : names) EXPECT_EQ(fs::read_symlink(planted / name), victim) << name;
}

// The temporary folder itself removed while the program runs: the next computation makes the
// work folder in the next place that serves, without a word, and the report is previewed.
TEST_F(MainProgram, ATemporaryFolderRemovedWhileTheProgramRunsGivesWayAtTheNextComputation)
{
    fs::create_directory(dir / "tmp");
    environment.set("XDG_RUNTIME_DIR", runtime.path().string());
    startWithTemporaryFolder(dir / "tmp");
    compute();
    expectThePreview();
    window.get().menuClick(window.get().mnuPowrot);
    fs::remove_all(dir / "tmp");
    compute();
    expectThePreview();
    EXPECT_EQ(work->path().parent_path(), runtime.path());
}

// Where pidfd_open is missing (Linux before 5.3, WSL1, a container that blocks it) the program
// waits for the print utility to end before it takes its picture, and leaves no utility behind.
TEST_F(MainProgram, WithoutPidfdOpenThePreviewComesAndNoUtilityIsLeft)
{
    if (!test::runsWithoutPidfdOpen()) return;
    startWithTemporaryFolder(dir.path());
    compute();
    expectThePreview();
    EXPECT_THAT(test::childProcesses(), ::testing::IsEmpty());
}

// An age-based cleaner of the temporary folder deletes the files of the work folder that grew
// old and leaves the folder, which stays whole: before each print and metafile save every
// picture is written into it again.
TEST_F(MainProgram, PicturesDeletedInsideTheWorkFolderAreWrittenAgainBeforeEachOutput)
{
    startWithTemporaryFolder(dir.path());
    compute();
    expectThePreview();
    addPlateCasesAndAnchor();
    const fs::path folder = work->path();
    for (const auto entry : {&MorvoWyn::mnuDrukuj, &MorvoWyn::mnuZapiszEMF}) {
        deleteFilesIn(folder);
        EXPECT_EQ(picturesPut(entry), kEveryPicture);
    }
    EXPECT_EQ(work->path(), folder);
}

// Age-based cleaners leave a folder on which a lock is held: the program holds one on its work
// folder, so that another process cannot lock it for itself, and on a folder made again in turn.
TEST_F(MainProgram, HoldsALockOnItsWorkFolderThatAgeBasedCleanersRespect)
{
    startWithTemporaryFolder(dir.path());
    ASSERT_EQ(anotherProcessLocks(dir.path()), 0);
    EXPECT_EQ(anotherProcessLocks(work->path()), EWOULDBLOCK);
    const fs::path removed = work->path();
    fs::remove_all(removed);
    compute();
    expectThePreview();
    ASSERT_NE(work->path(), removed);
    EXPECT_EQ(anotherProcessLocks(work->path()), EWOULDBLOCK);
}

// A work folder made again in a place where its files cannot be written gives way to the next
// place that serves, as at start, with every picture; nothing stays in the first place.
TEST_F(MainProgram, AFolderMadeAgainWhereItsFilesCannotBeWrittenGoesToTheNextPlace)
{
    const fs::path cramped = crampedPlace(dir.path(), program());
    environment.set("XDG_RUNTIME_DIR", runtime.path().string());
    startWithTemporaryFolder(cramped);  // missing at start: the folder goes to the runtime folder
    compute();
    expectThePreview();
    addPlateCasesAndAnchor();
    fs::create_directories(cramped);
    fs::remove_all(work->path());
    EXPECT_EQ(picturesPut(), kEveryPicture);
    EXPECT_EQ(work->path().parent_path(), runtime.path());
    EXPECT_TRUE(fs::is_empty(cramped));
}

// Each picture of a folder made again is the last one written under its name: the plate sketch
// of the computation after the bolts changed, not that of the one before.
TEST_F(MainProgram, AFolderMadeAgainHoldsTheLatestPictureOfEachName)
{
    startWithTemporaryFolder(dir.path());
    compute();
    const std::string before = test::readBytes(work->path() / kPlateSketchFileName);
    window.get().menuClick(window.get().mnuPowrot);
    addBolts(k, BoltPattern::Four, 300, 300, 24);
    input->Text9.Text = Lista_srub(k);
    compute();
    const std::string latest = test::readBytes(work->path() / kPlateSketchFileName);
    ASSERT_NE(latest, before);
    const fs::path removed = work->path();
    fs::remove_all(removed);
    picturesPut(&MorvoWyn::mnuDrukuj);
    ASSERT_NE(work->path(), removed);
    EXPECT_EQ(test::readBytes(work->path() / kPlateSketchFileName), latest);
}

class RingProgram : public ProgramsInTheirEnvironment {
protected:
    std::string program() const override { return "Morvorad"; }
    std::vector<std::string> reportPictures() const override { return {kRingForcesFile, kWholeRingPicture}; }

    // The ring of the test's form input under the loads, through the input form.
    void compute(const test::RingLoads& loads)
    {
        if (!input) {
            input = std::make_unique<Morvo3OK>(k, forms, programDir, [this] { display.show(window.get()); }, &*work);
            display.show(*input);
        }
        test::enterRing(*input, loads, 3);
        inputs.expect(kLabelPrompt, "Stopa P-1");
        input->click(input->cmdOblicz);
        ASSERT_TRUE(messages.allShown());
    }

    std::size_t picturesPut(Menu MorvoWynOK::*entry = &MorvoWynOK::mnuZapiszEMF)
    {
        return ProgramsInTheirEnvironment::picturesPut<MorvoWynOK>(
            [this](const ResultsServices& output) {
                auto putting = std::make_unique<MorvoWynOK>(k, output, *input, programDir, *work);
                putting->report = window.get().report;
                return putting;
            },
            entry, "Stopa P-1");
    }

    // The hooked anchor taken into the report of the computation: its pictures are then the ring
    // sketch, the forces drawing, the sketch of the case and the anchor.
    static constexpr std::size_t kEveryPicture = 4;
    void addAnchor()
    {
        MorvoWynOK& w = window.get();
        test::expectHookedAnchor(display, inputs, "50");
        w.menuClick(w.mnuDobor_kotwy);
        ASSERT_TRUE(display.allShown());
        ASSERT_TRUE(messages.allShown());
    }

    MorvoKOK k;
    std::unique_ptr<Morvo3OK> input;
    FormInstance<MorvoWynOK> window{
        [this] { return std::make_unique<MorvoWynOK>(k, real.results, *input, programDir, *work); }};
};

TEST_F(RingProgram, AWorkFolderRemovedWhileTheProgramRunsIsMadeAgainAtTheNextComputation)
{
    startWithTemporaryFolder(dir.path());
    input = std::make_unique<Morvo3OK>(k, forms, programDir, [this] { display.show(window.get()); }, &*work);
    display.show(*input);
    for (int run = 0; run < 2; ++run) {
        fs::remove_all(work->path());
        test::enterRing(*input, {{"500", "300", "20"}}, 3);
        inputs.expect(kLabelPrompt, "Stopa P-1");
        input->click(input->cmdOblicz);
        ASSERT_TRUE(messages.allShown());
        MorvoWynOK& w = window.get();
        EXPECT_EQ(w.Picture2.Picture.parent_path(), work->path());
        EXPECT_TRUE(fs::exists(work->path() / kRingSketchFileName));
        w.menuClick(w.mnuPowrot);
    }
}

// The ring report keeps the ring sketch, a case's sketch, the forces drawing and the anchor when
// its work folder is removed under the results window.
TEST_F(RingProgram, AWorkFolderRemovedUnderTheResultsWindowIsMadeAgainWithEveryPicture)
{
    startWithTemporaryFolder(dir.path());
    compute({{"500", "300", "20"}});
    addAnchor();
    ASSERT_EQ(picturesPut(), kEveryPicture);

    const fs::path removed = work->path();
    fs::remove_all(removed);
    EXPECT_EQ(picturesPut(), kEveryPicture);
    EXPECT_NE(work->path(), removed);
}

TEST_F(RingProgram, PicturesDeletedInsideTheWorkFolderAreWrittenAgainBeforeEachOutput)
{
    startWithTemporaryFolder(dir.path());
    compute({{"500", "300", "20"}});
    addAnchor();
    const fs::path folder = work->path();
    for (const auto entry : {&MorvoWynOK::mnuDrukuj, &MorvoWynOK::mnuZapiszEMF}) {
        deleteFilesIn(folder);
        EXPECT_EQ(picturesPut(entry), kEveryPicture);
    }
    EXPECT_EQ(work->path(), folder);
}

}  // namespace
}  // namespace morvo
