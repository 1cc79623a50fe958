#include "support/temp_dir.h"
#include "support/unprivileged_user.h"
#include "text/text_file.h"

#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace morvo {
namespace {

using test::readBytes;
using test::TempDir;
using test::writeBytes;

TEST(TextFile, WritesCodePage1250WithCrLf)
{
    TempDir dir;
    writeTextLines(dir / "a.txt", {"Śruba", "", "x"});
    EXPECT_EQ(readBytes(dir / "a.txt"), "\x8Cruba\r\n\r\nx\r\n");
}

TEST(TextFile, ReadsAnyLineEndAndDecodes)
{
    TempDir dir;
    writeBytes(dir / "a.txt", "\xA3\xF3\x64\x9F\r\nb\nc\rd");
    const auto lines = readTextLines(dir / "a.txt");
    ASSERT_TRUE(lines);
    EXPECT_EQ(*lines, (std::vector<std::string>{"Łódź", "b", "c", "d"}));
    EXPECT_FALSE(readTextLines(dir / "missing.txt"));
}

// Only regular files are read, whole and within the limit; nothing waits for a pipe or a device.
TEST(TextFile, ReadsOnlyRegularFilesWithinTheLimit)
{
    TempDir dir;
    writeBytes(dir / "a.txt", "12345");
    std::filesystem::create_directory(dir / "folder");
    ASSERT_EQ(::mkfifo((dir / "fifo").c_str(), 0600), 0);
    struct Case {
        std::filesystem::path file;
        std::uintmax_t limit;
        std::variant<std::string, FileReadFailure> read;
    };
    const Case table[] = {
        {dir / "a.txt", 5, std::string("12345")},
        {dir / "a.txt", 4, FileReadFailure::TooLarge},
        {dir / "missing", 5, FileReadFailure::CannotOpen},
        {dir / "folder", 5, FileReadFailure::NotARegularFile},
        {dir / "fifo", 5, FileReadFailure::NotARegularFile},
        {"/dev/zero", 5, FileReadFailure::NotARegularFile},
    };
    for (const auto& c : table) {
        SCOPED_TRACE(c.file.string());
        EXPECT_EQ(readFileBytes(c.file, c.limit), c.read);
    }
    EXPECT_FALSE(readTextLines(dir / "folder"));
}

TEST(TextFile, ADirectoryOrADeviceIsNoTextFile)
{
    TempDir dir;
    EXPECT_FALSE(readTextLines(dir.path()));
    EXPECT_FALSE(readTextLines("/dev/zero"));
}

TEST(TextFile, FailedWriteKeepsThePreviousFileAndReportsIt)
{
    TempDir dir;
    writeTextLines(dir / "a.txt", {"old"});
    // A file size limit makes the write fail part-way, as a full disk does.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit previous{};
    ::getrlimit(RLIMIT_FSIZE, &previous);
    rlimit limited = previous;
    limited.rlim_cur = 4;
    ::setrlimit(RLIMIT_FSIZE, &limited);
    EXPECT_THROW(writeTextLines(dir / "a.txt", {"a much longer new content"}), FileWriteError);
    ::setrlimit(RLIMIT_FSIZE, &previous);
    EXPECT_EQ(readBytes(dir / "a.txt"), "old\r\n");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1);
}

// A temporary named after a process that no longer runs is left over from a killed write.
// Links standing at the file's name and at its temporary's (put there by a script, or left in a
// folder shared with others) are replaced, never written through.
TEST(TextFile, AWriteFollowsNoLinkAtTheFileOrItsTemporary)
{
    TempDir dir;
    writeBytes(dir / "cel.txt", "nie ruszac");
    ASSERT_EQ(::chmod((dir / "cel.txt").c_str(), 0600), 0);
    const std::string temporary = "W_KK.txt.tmp" + std::to_string(::getpid());
    for (const std::string name : {"W_KK.txt", temporary.c_str()})
        std::filesystem::create_symlink(dir / "cel.txt", dir / name);
    writeTextLines(dir / "W_KK.txt", {"zadanie"});
    EXPECT_EQ(readBytes(dir / "cel.txt"), "nie ruszac");
    EXPECT_FALSE(std::filesystem::is_symlink(dir / "W_KK.txt"));
    EXPECT_EQ(readBytes(dir / "W_KK.txt"), "zadanie\r\n");
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(dir / temporary)));
}

std::filesystem::perms permissionsOf(const std::filesystem::path& file)
{
    return std::filesystem::status(file).permissions();
}

constexpr auto kOwnerWritesGroupReads =
    std::filesystem::perms::owner_read | std::filesystem::perms::owner_write | std::filesystem::perms::group_read;

// A file the user chose is replaced where it stands, keeping its permissions; a name that is a
// link (or a chain of links, relative to their folders) stands for the file at its end, which
// is made when missing, and the link stays. The temporaries of a killed save are found there.
TEST(TextFile, AChosenFileIsWrittenWhereItsLinksLeadKeepingItsPermissions)
{
    TempDir dir;
    namespace fs = std::filesystem;
    fs::create_directories(dir / "projekt" / "wyniki");
    writeBytes(dir / "projekt" / "wyniki" / "raport.txt", "old");
    ASSERT_EQ(::chmod((dir / "projekt" / "wyniki" / "raport.txt").c_str(), 0640), 0);
    fs::create_symlink("wyniki/raport.txt", dir / "projekt" / "ostatni.txt");
    fs::create_symlink("projekt/ostatni.txt", dir / "Wyniki.txt");
    fs::create_symlink("projekt/nowy.txt", dir / "Nowy.txt");
    struct Case {
        const char* chosen;
        const char* written;
    };
    for (const Case c : {Case{"projekt/wyniki/raport.txt", "projekt/wyniki/raport.txt"},
                         Case{"Wyniki.txt", "projekt/wyniki/raport.txt"}, Case{"Nowy.txt", "projekt/nowy.txt"}}) {
        SCOPED_TRACE(c.chosen);
        writeChosenTextLines(dir / c.chosen, {c.chosen});
        EXPECT_EQ(readBytes(dir / c.written), c.chosen + std::string("\r\n"));
    }
    for (const char* link : {"Wyniki.txt", "Nowy.txt", "projekt/ostatni.txt"}) EXPECT_TRUE(fs::is_symlink(dir / link));
    EXPECT_EQ(permissionsOf(dir / "projekt" / "wyniki" / "raport.txt"), kOwnerWritesGroupReads);
    EXPECT_EQ(std::distance(fs::directory_iterator(dir / "projekt" / "wyniki"), {}), 1);

    writeBytes(dir / "projekt" / "wyniki" / "raport.txt.tmp99999999", "killed");
    removeStaleTemporaries(dir / "Wyniki.txt");
    EXPECT_EQ(std::distance(fs::directory_iterator(dir / "projekt" / "wyniki"), {}), 1);
}

// A chosen name where a folder, a pipe or a device stands is refused, and what stands there stays.
TEST(TextFile, AChosenNameThatIsNoRegularFileIsRefusedAndLeftAsItIs)
{
    TempDir dir;
    std::filesystem::create_directory(dir / "folder.txt");
    ASSERT_EQ(::mkfifo((dir / "pipe.txt").c_str(), 0600), 0);
    for (const auto& [name, cause] : {std::pair{"folder.txt", std::errc::is_a_directory},
                                      std::pair{"pipe.txt", std::errc::invalid_argument}}) {
        SCOPED_TRACE(name);
        try {
            writeChosenFile(dir / name, "x");
            ADD_FAILURE() << "no error";
        } catch (const FileWriteError& error) {
            EXPECT_EQ(error.file(), dir / name);
            EXPECT_EQ(error.cause(), cause);
        }
    }
    EXPECT_TRUE(std::filesystem::is_directory(dir / "folder.txt"));
    EXPECT_TRUE(std::filesystem::is_fifo(dir / "pipe.txt"));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 2);
}

TEST(TextFile, OnlyTheFilesTemporariesOfEndedProgramsAreRemoved)
{
    TempDir dir;
    const std::string running = "a.cfg.tmp" + std::to_string(::getppid());
    const std::string ended = "a.cfg.tmp99999999";  // beyond the largest process id
    for (const std::string name : {"a.cfg", running.c_str(), ended.c_str(), "a.cfg.tmp", "a.cfg.tmpx1", "b.cfg.tmp99999999"})
        writeBytes(dir / name, "x");
    std::filesystem::create_directory(dir / "a.cfg.tmp99999998");
    removeStaleTemporaries(dir / "a.cfg");
    EXPECT_FALSE(std::filesystem::exists(dir / ended));
    for (const std::string name : {"a.cfg", running.c_str(), "a.cfg.tmp", "a.cfg.tmpx1", "b.cfg.tmp99999999", "a.cfg.tmp99999998"})
        EXPECT_TRUE(std::filesystem::exists(dir / name)) << name;
}

TEST(TextFile, WriteIntoAMissingDirectoryIsReportedWithTheFileAndTheReason)
{
    TempDir dir;
    try {
        writeTextLines(dir / "no/such/a.txt", {"x"});
        ADD_FAILURE() << "no error";
    } catch (const FileWriteError& error) {
        EXPECT_EQ(error.file(), dir / "no/such/a.txt");
        EXPECT_EQ(error.cause(), std::errc::no_such_file_or_directory);
    }
}

// A folder that can be written in but not read (mode 0333) takes the file; only the sync of
// its directory cannot be made, and the write is not reported as failed for it.
TEST(TextFile, AWriteIntoAFolderThatCannotBeReadSucceeds)
{
    TempDir dir;
    const auto folder = dir / "ustawienia";
    std::filesystem::create_directory(folder);
    ASSERT_EQ(::chmod(dir.path().c_str(), 0711), 0);
    ASSERT_EQ(::chown(folder.c_str(), test::unprivilegedUser(), static_cast<gid_t>(-1)), 0);
    ASSERT_EQ(::chmod(folder.c_str(), 0333), 0);
    const bool written = test::runAsUnprivilegedUser([&] {
        try {
            writeTextLines(folder / "Morvo.cfg", {"zapisane"});
            return true;
        } catch (const FileWriteError&) {
            return false;
        }
    });
    EXPECT_TRUE(written);
    EXPECT_EQ(readBytes(folder / "Morvo.cfg"), "zapisane\r\n");
}

}  // namespace
}  // namespace morvo
