#include "process/work_folder.h"
#include "support/environment_guard.h"
#include "support/temp_dir.h"
#include "support/unprivileged_user.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

namespace morvo {
namespace {

namespace fs = std::filesystem;
using test::TempDir;

constexpr const char* kProgram = "Morvodes";

mode_t modeOf(const fs::path& folder)
{
    struct stat status {};
    ::stat(folder.c_str(), &status);
    return status.st_mode & 07777;
}

// The user's places by the environment; a new user's cache folder is made, closed to others.
TEST(WorkFolder, TheUsersPlacesComeFromTheEnvironment)
{
    TempDir home;
    test::EnvironmentGuard environment;
    environment.set("HOME", home.path().string());
    for (const char* name : {"TMPDIR", "XDG_RUNTIME_DIR", "XDG_CACHE_HOME"}) environment.set(name, std::nullopt);
    EXPECT_EQ(userWorkPlaces(), (std::vector<fs::path>{"/tmp", home / ".cache"}));
    EXPECT_EQ(modeOf(home / ".cache"), 0700u);
    environment.set("TMPDIR", "/var/tmp");
    environment.set("XDG_RUNTIME_DIR", "/run/user/1000");
    environment.set("XDG_CACHE_HOME", (home / "pamiec").string());
    EXPECT_EQ(userWorkPlaces(), (std::vector<fs::path>{"/var/tmp", "/run/user/1000", home / "pamiec"}));
}

// Places the job files can carry take the folder, Polish letters and blanks included; one with
// letters code page 1250 lacks, or one that is missing, is passed over with its reason.
TEST(WorkFolder, GoesToTheFirstPlaceThatTakesItAndItsPathTheJobFilesCanCarry)
{
    TempDir dir;
    for (const char* place : {"Пример", "Żółta teczka", "zapas"}) fs::create_directory(dir / place);
    struct Case {
        std::vector<fs::path> places;
        fs::path chosen;
        std::vector<std::error_code> refusals;
    };
    const Case table[] = {
        {{dir / "Żółta teczka", dir / "zapas"}, dir / "Żółta teczka", {}},
        {{dir / "Пример", dir / "zapas"}, dir / "zapas", {std::make_error_code(std::errc::illegal_byte_sequence)}},
        {{dir / "brak", dir / "zapas"}, dir / "zapas", {std::make_error_code(std::errc::no_such_file_or_directory)}},
    };
    for (const auto& c : table) {
        SCOPED_TRACE(c.places.front().string());
        fs::path made;
        {
            const WorkFolder work(kProgram, c.places, dir.path(), {});
            made = work.path();
            EXPECT_TRUE(work.made());
            EXPECT_EQ(made.parent_path(), c.chosen);
            EXPECT_TRUE(made.filename().string().starts_with("Morvodes-" + std::to_string(::getpid()) + "-"));
            EXPECT_EQ(modeOf(made), 0700u);
            ASSERT_EQ(work.refusals().size(), c.refusals.size());
            for (std::size_t i = 0; i < c.refusals.size(); ++i) {
                EXPECT_EQ(work.refusals()[i].place, c.places[i]);
                EXPECT_EQ(work.refusals()[i].reason, c.refusals[i]);
            }
        }
        EXPECT_FALSE(fs::exists(made));
    }
}

// Root writes into any folder, so the user is one whom the permission bits hold back.
TEST(WorkFolder, AReadOnlyPlaceIsPassedOver)
{
    TempDir dir;
    ASSERT_EQ(::chmod(dir.path().c_str(), 0755), 0);
    fs::create_directory(dir / "tylko-odczyt");
    ASSERT_EQ(::chmod((dir / "tylko-odczyt").c_str(), 0555), 0);
    fs::create_directory(dir / "zapas");
    ASSERT_EQ(::chown((dir / "zapas").c_str(), test::unprivilegedUser(), static_cast<gid_t>(-1)), 0);
    EXPECT_TRUE(test::runAsUnprivilegedUser([&] {
        const WorkFolder work(kProgram, {dir / "tylko-odczyt", dir / "zapas"}, dir.path(), {});
        return work.path().parent_path() == dir / "zapas" && work.refusals().size() == 1 &&
               work.refusals()[0].reason == std::errc::permission_denied;
    }));
}

TEST(WorkFolder, WithoutAPlaceThatTakesItItIsMadeAgainOnceOneDoes)
{
    TempDir dir;
    WorkFolder work(kProgram, {dir / "brak"}, dir.path(), {});
    EXPECT_FALSE(work.made());
    EXPECT_EQ(work.path().parent_path(), dir / "brak");
    EXPECT_EQ(work.makeAgain(), std::errc::no_such_file_or_directory);
    fs::create_directory(dir / "brak");
    EXPECT_EQ(work.makeAgain(), std::error_code());
    EXPECT_TRUE(fs::is_directory(work.path()));
}

// A cleaner of the temporary folder removed it while the program ran.
TEST(WorkFolder, IsMadeAgainWithItsFilesAfterItWasRemoved)
{
    TempDir dir;
    test::writeBytes(dir / "rysunek.bmp", "BM");
    WorkFolder work(kProgram, {dir.path()}, dir.path(), {"rysunek.bmp", "brak.bmp"});
    EXPECT_EQ(fs::read_symlink(work.path() / "rysunek.bmp"), dir / "rysunek.bmp");
    fs::remove_all(work.path());
    EXPECT_EQ(work.makeAgain(), std::error_code());
    EXPECT_EQ(modeOf(work.path()), 0700u);
    EXPECT_EQ(test::readBytes(work.path() / "rysunek.bmp"), "BM");
    EXPECT_FALSE(fs::exists(work.path() / "brak.bmp"));
    EXPECT_EQ(work.makeAgain(), std::error_code());  // one that stands is left as it is
}

// At start the folders of the program's runs that ended (killed, or ended by a logout) are
// removed from every place; those of running copies, of the other program and others stay.
TEST(WorkFolder, TheFoldersOfEndedRunsAreRemovedAtStart)
{
    TempDir first, second;
    const std::string ended = "Morvodes-99999999-aB3dE6";  // beyond the largest process id
    const std::string running = "Morvodes-" + std::to_string(::getppid()) + "-aB3dE6";
    for (const auto* place : {&first, &second}) {
        for (const std::string& name : {ended, running, std::string("Morvorad-99999999-aB3dE6"),
                                        std::string("Morvodes-99999999-notes"), std::string("Morvodes-notes")}) {
            fs::create_directory(place->path() / name);
            test::writeBytes(place->path() / name / "W_KK.txt", "x");
        }
    }
    const WorkFolder work(kProgram, {first.path(), second.path()}, first.path(), {});
    for (const auto* place : {&first, &second}) {
        EXPECT_FALSE(fs::exists(place->path() / ended));
        for (const char* kept : {"Morvorad-99999999-aB3dE6", "Morvodes-99999999-notes", "Morvodes-notes"})
            EXPECT_TRUE(fs::exists(place->path() / kept)) << kept;
        EXPECT_TRUE(fs::exists(place->path() / running));
    }
}

}  // namespace
}  // namespace morvo
