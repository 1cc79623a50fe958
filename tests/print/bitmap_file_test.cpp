#include "print/bitmap_file.h"

#include "bitmap_files.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

namespace morvo::print {
namespace {

void put32(std::string& bytes, std::size_t at, std::uint32_t v)
{
    for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<char>((v >> (8 * i)) & 0xFF);
}

class BitmapFileTest : public ::testing::Test {
protected:
    std::variant<device::Dib, UnusableBitmap> read(const std::string& bytes)
    {
        morvo::test::writeBytes(dir_ / "picture.bmp", bytes);
        return readBitmapFile(dir_ / "picture.bmp");
    }

    morvo::test::TempDir dir_;
};

TEST_F(BitmapFileTest, ReadsTheShortAndTheLongHeaderAsA40ByteHeader)
{
    for (std::uint32_t header : {40u, 108u, 124u}) {
        SCOPED_TRACE(header);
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

TEST_F(BitmapFileTest, AMissingFileIsNotOpened)
{
    const auto read = readBitmapFile(dir_ / "missing.bmp");
    ASSERT_TRUE(std::holds_alternative<UnusableBitmap>(read));
    EXPECT_FALSE(std::get<UnusableBitmap>(read).opened);
}

}  // namespace
}  // namespace morvo::print
