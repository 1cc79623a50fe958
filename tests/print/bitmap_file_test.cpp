/*
 * Checks readBitmapFile, which gives a device::Dib or an UnusableBitmap whose opened flag tells a
 * file that could not be opened from one whose contents were refused, and BitmapFiles, which reads
 * each path once. The fixture writes each case to the same file in a temporary folder and reads it
 * back, so cases build files with test::bitmapBytes and patch single header fields at their byte
 * offsets.
 */
#include "print/bitmap_file.h"

#include "bitmap_files.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

namespace morvo::print {
namespace {

// Writes v little-endian over the four bytes at at; the string must already reach at + 4.
void put32(std::string& bytes, std::size_t at, std::uint32_t v)
{
    for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<char>((v >> (8 * i)) & 0xFF);
}

class BitmapFileTest : public ::testing::Test {
protected:
    std::variant<device::Dib, UnusableBitmap> read(const std::string& bytes)
    {
        // Each call overwrites picture.bmp, so one test reads its cases one after another.
        morvo::test::writeBytes(dir_ / "picture.bmp", bytes);
        return readBitmapFile(dir_ / "picture.bmp");
    }

    morvo::test::TempDir dir_;
};

TEST_F(BitmapFileTest, ReadsTheShortAndTheLongHeaderAsA40ByteHeader)
{
    for (std::uint32_t header : {40u, 108u, 124u}) {
        SCOPED_TRACE(header);
        // Three 8-bit pixels make a row of 4 bytes once padded to 32 bits, and the negative height
        // gives two top-down rows, so the bits hold 2 x 4 bytes. Whatever the header size, the
        // info comes back as a 40-byte header followed by all 256 palette entries.
        const auto read = this->read(test::bitmapBytes(header, 3, -2, 8));
        ASSERT_TRUE(std::holds_alternative<device::Dib>(read));
        const auto& dib = std::get<device::Dib>(read);
        EXPECT_EQ(dib.info.size(), 40u + 256 * 4);
        EXPECT_EQ(dib.info[0], 40);
        EXPECT_EQ(dib.width, 3);
        EXPECT_EQ(dib.height, -2);
        EXPECT_EQ(dib.bits.size(), 2u * 4);
    }
}

TEST_F(BitmapFileTest, RefusesWhatDoesNotHoldTogether)
{
    struct Case {
        const char* name;
        std::string bytes;
    };
    const std::string good = test::bitmapBytes();
    // with patches a fresh default bitmap unless given other bytes. The offsets are those of the
    // file header and of the information header that starts at byte 14: 10 pixel offset, 14 header
    // size, 18 width, 22 height, 26 planes, 28 bit depth, 30 compression, 46 colours used.
    auto with = [&](std::size_t at, std::uint32_t value, std::string bytes = test::bitmapBytes()) {
        put32(bytes, at, value);
        return bytes;
    };
    auto with16 = [&](std::size_t at, std::uint32_t value) {
        std::string bytes = good;
        bytes[at] = static_cast<char>(value & 0xFF);
        bytes[at + 1] = static_cast<char>(value >> 8);
        return bytes;
    };
    // The 2 x 2 8-bit file has its colour table at bytes 54 to 1077, so a pixel offset of 60 falls
    // inside it. The default 24-bit file is 70 bytes long, so an offset of 1000 lies past its end.
    const Case table[] = {
        {"empty", ""},
        {"shorter than its headers", good.substr(0, 50)},
        {"no signature", "XY" + good.substr(2)},
        {"12-byte core header", with(14, 12)},
        {"header past the end", with(14, 124, good.substr(0, 100))},
        {"zero width", with(18, 0)},
        {"zero height", with(22, 0)},
        {"width over the limit", with(18, kMaxBitmapSide + 1)},
        {"two planes", with16(26, 2)},
        {"bit depth 7", with16(28, 7)},
        {"run-length compression", with(30, 1)},
        {"palette larger than the depth allows", with(46, 300, test::bitmapBytes(40, 2, 2, 8))},
        {"pixel offset inside the colour table", with(10, 60, test::bitmapBytes(40, 2, 2, 8))},
        {"pixel offset past the end", with(10, 1000)},
        {"rows cut short", good.substr(0, good.size() - 1)},
        {"huge height", with(22, 0x7FFFFFFF)},
    };
    for (const auto& c : table) {
        SCOPED_TRACE(c.name);
        const auto read = this->read(c.bytes);
        ASSERT_TRUE(std::holds_alternative<UnusableBitmap>(read));
        EXPECT_TRUE(std::get<UnusableBitmap>(read).opened);
        EXPECT_FALSE(std::get<UnusableBitmap>(read).reason.empty());
    }
}

TEST_F(BitmapFileTest, FilesThatAreNoRegularFilesAreNotOpened)
{
    std::filesystem::create_directory(dir_ / "folder");
    // A missing path, a folder and a character device are each refused before any byte is read, so
    // opened stays false.
    for (const auto& path : {dir_ / "missing.bmp", dir_ / "folder", std::filesystem::path("/dev/zero")}) {
        SCOPED_TRACE(path);
        const auto read = readBitmapFile(path);
        ASSERT_TRUE(std::holds_alternative<UnusableBitmap>(read));
        EXPECT_FALSE(std::get<UnusableBitmap>(read).opened);
    }
}

// Pixel indices past a short colour table find black, as every reader of the picture sees it.
TEST_F(BitmapFileTest, AShortColourTableIsCompletedWithBlack)
{
    std::string bytes = test::bitmapBytes(40, 2, 1, 4);  // a table of 16 grey entries
    put32(bytes, 46, 2);                                  // of which the header counts 2
    const auto read = this->read(bytes);
    ASSERT_TRUE(std::holds_alternative<device::Dib>(read));
    // Within the info, byte 32 is the colours-used field, made zero so that the whole 16-entry
    // table counts. Entry 1 at 44 matches the file's entry 1 at 58, which lies 14 bytes of file
    // header further on.
    const std::string& info = std::get<device::Dib>(read).info;
    ASSERT_EQ(info.size(), 40u + 16 * 4);
    EXPECT_EQ(info.substr(32, 4), std::string(4, '\0'));                 // the whole table counts
    EXPECT_EQ(info.substr(44, 4), bytes.substr(58, 4));                   // entry 1 as in the file
    EXPECT_EQ(info.substr(48), std::string(14 * 4, '\0'));               // entries 2 to 15 black
}

TEST_F(BitmapFileTest, AJobReadsEachFileOnce)
{
    morvo::test::writeBytes(dir_ / "a.bmp", test::bitmapBytes());
    BitmapFiles files;
    // The second read succeeds after the file is gone and gives the same shared Dib, so it is
    // served from the object's own store by path.
    const auto first = files.read((dir_ / "a.bmp").string());
    std::filesystem::remove(dir_ / "a.bmp");
    const auto again = files.read((dir_ / "a.bmp").string());
    ASSERT_TRUE(std::holds_alternative<std::shared_ptr<const device::Dib>>(again));
    EXPECT_EQ(std::get<std::shared_ptr<const device::Dib>>(again), std::get<std::shared_ptr<const device::Dib>>(first));
    EXPECT_TRUE(std::holds_alternative<UnusableBitmap>(files.read((dir_ / "b.bmp").string())));
}

}  // namespace
}  // namespace morvo::print
