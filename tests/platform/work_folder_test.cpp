#include "process/work_folder.h"
#include "support/environment_guard.h"
#include "support/temp_dir.h"
#include "support/tools/missing_tool.h"
#include "support/unprivileged_user.h"

#include <gtest/gtest.h>

#include <functional>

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
            EXPECT_TRUE(made.filename().string().starts_with("Morvodes-" + hostNameInFolderNames() + "-" +
                                                             std::to_string(::getpid()) + "-"));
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
    EXPECT_EQ(work.ready(), std::errc::no_such_file_or_directory);
    fs::create_directory(dir / "brak");
    EXPECT_EQ(work.ready(), std::error_code());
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
    EXPECT_EQ(work.ready(), std::error_code());
    EXPECT_EQ(modeOf(work.path()), 0700u);
    EXPECT_EQ(test::readBytes(work.path() / "rysunek.bmp"), "BM");
    EXPECT_FALSE(fs::exists(work.path() / "brak.bmp"));
    EXPECT_EQ(work.ready(), std::error_code());  // one that stands is left as it is
}

// What can stand at the work folder's path while the program runs: nothing (a cleaner removed
// it, or the whole temporary folder), a folder another user put there, open to all, a link to a
// folder of the user's own, or the folder opened to others. Each time a new folder closed to
// others takes its place, in the first place that serves, with the shipped files and the files
// kept; nothing is written into what stands at the old path.
TEST(WorkFolder, WhatIsNoLongerTheFolderMadeGivesWayToANewOneWithEveryFile)
{
    struct Case {
        const char* name;
        std::function<void(const fs::path& folder)> replace;
        bool moves;  // to the second place
        bool stays;  // what stands at the old path, not being the folder made
    };
    const Case table[] = {
        {"removed", [](const fs::path& folder) { fs::remove_all(folder); }, false, false},
        {"place removed", [](const fs::path& folder) { fs::remove_all(folder.parent_path()); }, true, false},
        {"another user's folder",
         [](const fs::path& folder) {
             fs::remove_all(folder);
             fs::create_directory(folder);
             ::chmod(folder.c_str(), 0777);
             ::chown(folder.c_str(), test::unprivilegedUser(), static_cast<gid_t>(-1));
         },
         false, true},
        {"link to a folder of the user's own",
         [](const fs::path& folder) {
             fs::remove_all(folder);
             fs::create_directory(folder.parent_path() / "inny");
             fs::create_directory_symlink(folder.parent_path() / "inny", folder);
         },
         false, true},
        {"opened to others", [](const fs::path& folder) { ::chmod(folder.c_str(), 0755); }, false, false},
    };
    for (const auto& c : table) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        fs::create_directory(dir / "tmp");
        test::writeBytes(dir / "rysunek.bmp", "BM");
        WorkFolder work(kProgram, {dir / "tmp", dir.path()}, dir.path(), {"rysunek.bmp"});
        work.keep("szkic.bmp", "szkic");
        const fs::path old = work.path();
        c.replace(old);
        const auto standing = fs::symlink_status(old).type();

        EXPECT_EQ(work.ready(), std::error_code());
        EXPECT_NE(work.path(), old);
        EXPECT_EQ(work.path().parent_path(), c.moves ? dir.path() : dir / "tmp");
        EXPECT_EQ(modeOf(work.path()), 0700u);
        EXPECT_EQ(test::readBytes(work.path() / "rysunek.bmp"), "BM");
        EXPECT_EQ(test::readBytes(work.path() / "szkic.bmp"), "szkic");
        if (c.stays) {
            EXPECT_EQ(fs::symlink_status(old).type(), standing);
            EXPECT_TRUE(fs::is_empty(old));
        } else {
            EXPECT_FALSE(fs::exists(fs::symlink_status(old)));
        }
        EXPECT_EQ(work.ready(), std::error_code());  // one that stands whole is left as it is
        if (!c.moves) {
            EXPECT_EQ(work.path().parent_path(), dir / "tmp");
        }
    }
}

// At start the folders of the program's runs on this host that ended (killed, or ended by a
// logout) are removed from every place. A process number tells nothing of a run on another host
// sharing the place (a home folder on the network): its folders stay, as do those whose name
// does not say the host, those of running copies, of the other program and others.
TEST(WorkFolder, TheFoldersOfEndedRunsOnThisHostAreRemovedAtStart)
{
    TempDir first, second;
    const std::string host = hostNameInFolderNames();
    ASSERT_NE(host, "stacja-2");
    const std::string ended = "Morvodes-" + host + "-99999999-aB3dE6";  // beyond the largest process id
    const std::vector<std::string> kept = {"Morvodes-" + host + "-" + std::to_string(::getppid()) + "-aB3dE6",
                                           "Morvodes-stacja-2-99999999-aB3dE6",
                                           "Morvodes-99999999-aB3dE6",
                                           "Morvorad-" + host + "-99999999-aB3dE6",
                                           "Morvodes-" + host + "-99999999-notes",
                                           "Morvodes-notes"};
    for (const auto* place : {&first, &second}) {
        for (const std::string& name : kept) fs::create_directory(place->path() / name);
        fs::create_directory(place->path() / ended);
        test::writeBytes(place->path() / ended / "W_KK.txt", "x");
    }
    const WorkFolder work(kProgram, {first.path(), second.path()}, first.path(), {});
    EXPECT_EQ(work.path().parent_path(), first.path());
    for (const auto* place : {&first, &second}) {
        EXPECT_FALSE(fs::exists(place->path() / ended));
        for (const std::string& name : kept) EXPECT_TRUE(fs::exists(place->path() / name)) << name;
    }
}

// A host name with dashes in it ("stacja-robocza-2") leaves the process number the last but one
// part of the name; an ended run's folder of another user stays, as it is not the user's to remove.
TEST(WorkFolder, TheSweepReadsTheRunOfAHostWithDashesAndLeavesAnotherUsersFolder)
{
    if (::geteuid() != 0) MORVO_SKIP_WITHOUT_TOOL("giving a folder to another user needs root");
    TempDir place;
    const std::string host = "stacja-robocza-2";
    const fs::path own = place / ("Morvodes-" + host + "-99999999-aB3dE6");  // beyond the largest process id
    const fs::path foreign = place / ("Morvodes-" + host + "-99999999-xY7zQ1");
    const fs::path running = place / ("Morvodes-" + host + "-" + std::to_string(::getppid()) + "-aB3dE6");
    for (const auto& folder : {own, foreign, running}) fs::create_directory(folder);
    ASSERT_EQ(::chown(foreign.c_str(), test::unprivilegedUser(), static_cast<gid_t>(-1)), 0);
    removeEndedRuns(place.path(), kProgram, host);
    EXPECT_FALSE(fs::exists(own));
    EXPECT_TRUE(fs::exists(foreign));
    EXPECT_TRUE(fs::exists(running));
}

}  // namespace
}  // namespace morvo
