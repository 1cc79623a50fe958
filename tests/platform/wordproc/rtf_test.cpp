#include "canvas/bitmap.h"
#include "support/temp_dir.h"
#include "text/text_file.h"
#include "wordproc/rtf.h"
#include "wordproc/rtf_word_processor.h"

#include <gtest/gtest.h>
#include <zlib.h>

namespace morvo {
namespace {

using test::TempDir;

TEST(RtfText, EscapesWhatWouldBreakTheDocument)
{
    const std::pair<const char*, const char*> cases[] = {
        {"Hala {A} \\ B", "Hala \\{A\\} \\\\ B"},
        {"Łódź żółć", "\\u321\\'a3\\u243\\'f3d\\u378\\'9f \\u380\\'bf\\u243\\'f3\\u322\\'b3\\u263\\'e6"},
        {"ω = 0,5 € ≤ 1", "\\u969? = 0,5 \\u8364\\'80 \\u8804? 1"},
        {"a\tb\x01", "a\\tab b\\'01"},
        {"x\r\ny", "x\r\ny"},
        {"\xF0\x9D\x9C\x94", "\\u-10187?\\u-8428?"},  // beyond 16 bits: its UTF-16 pair
    };
    for (const auto& [text, rtf] : cases) EXPECT_EQ(rtfText(text), rtf) << text;
}

TEST(RtfText, SmallGreekLettersKeepASymbolFontFallback)
{
    EXPECT_EQ(rtfText("ωu α", 1), "{\\f1 \\u969w}u {\\f1 \\u945a}");
    EXPECT_EQ(rtfText("Ω", 1), "\\u937?");
}

class RtfPictureFile : public ::testing::Test {
protected:
    std::filesystem::path bitmap(int width, int height)
    {
        RgbImage image(width, height, {255, 0, 0});
        const auto file = dir / ("p" + std::to_string(width) + ".bmp");
        writeBmp(file, image);
        return file;
    }
    TempDir dir;
};

// The hex digits of the picture group as bytes.
std::string pictureBytes(const std::string& group)
{
    std::string hex;
    for (char c : group.substr(group.find("\r\n") + 2))
        if (std::isxdigit(static_cast<unsigned char>(c))) hex += c;
    std::string bytes;
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2) bytes += static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16));
    return bytes;
}

// The rows of the PNG picture, width by height pixels of 8-bit true colour, each after its filter
// byte, from its one data chunk; empty when they do not unpack.
std::string pngRows(const std::string& png, int width, int height)
{
    const auto idat = static_cast<std::size_t>(static_cast<unsigned char>(png[35]) * 256 + static_cast<unsigned char>(png[36]));
    std::string rows(static_cast<std::size_t>(height) * (1 + static_cast<std::size_t>(width) * 3), 'x');
    uLongf size = static_cast<uLongf>(rows.size());
    if (uncompress(reinterpret_cast<Bytef*>(rows.data()), &size, reinterpret_cast<const Bytef*>(png.data() + 41),
                   static_cast<uLong>(idat)) != Z_OK)
        return {};
    rows.resize(size);
    return rows;
}

TEST_F(RtfPictureFile, HoldsThePictureAsPngAtItsNaturalOrBoxedSize)
{
    const auto file = bitmap(96, 48);  // an inch by half an inch at 96 pixels per inch
    const auto natural = rtfBitmapPicture(file).value();
    EXPECT_EQ(natural.width, 1440);
    EXPECT_EQ(natural.height, 720);
    EXPECT_TRUE(natural.group.starts_with("{\\pict\\pngblip\\picw96\\pich48\\picwgoal1440\\pichgoal720\r\n89504e47"));
    // Signature, the header chunk (96 x 48, 8-bit true colour), the data chunk whose rows,
    // each after its filter byte, are red.
    const std::string png = pictureBytes(natural.group);
    ASSERT_GT(png.size(), 41u);
    EXPECT_EQ(png.substr(0, 8), std::string("\x89PNG\r\n\x1a\n", 8));
    EXPECT_EQ(png.substr(12, 4), "IHDR");
    EXPECT_EQ(png.substr(16, 13), std::string("\0\0\0\x60\0\0\0\x30\x08\x02\0\0\0", 13));
    EXPECT_EQ(png.substr(37, 4), "IDAT");
    std::string red;
    for (int y = 0; y < 48; ++y) {
        red += '\0';
        for (int x = 0; x < 96; ++x) red.append("\xff\0\0", 3);
    }
    EXPECT_TRUE(pngRows(png, 96, 48) == red);
    EXPECT_TRUE(png.ends_with(std::string("\0\0\0\0IEND\xae\x42\x60\x82", 12)));
    EXPECT_LT(natural.group.size(), 500u);  // one colour compresses to almost nothing

    const auto boxed = rtfBitmapPicture(file, 2000, 1360).value();
    EXPECT_EQ(boxed.width, 2000);
    EXPECT_EQ(boxed.height, 1000);
}

// A picture beside a higher one is made as high by rows above it that are white, as the paper
// around a sketch: a red half-inch picture made an inch high.
TEST_F(RtfPictureFile, IsMadeAsHighAsItsNeighbourByWhiteRowsAbove)
{
    const auto padded = rtfBitmapPicture(bitmap(96, 48), 0, 0, 1440).value();
    EXPECT_EQ(padded.width, 1440);
    EXPECT_EQ(padded.height, 1440);
    EXPECT_TRUE(padded.group.starts_with("{\\pict\\pngblip\\picw96\\pich96\\picwgoal1440\\pichgoal1440\r\n"));
    std::string whiteOverRed;
    for (int y = 0; y < 96; ++y) {
        whiteOverRed += '\0';
        for (int x = 0; x < 96; ++x) whiteOverRed.append(y < 48 ? "\xff\xff\xff" : "\xff\0\0", 3);
    }
    EXPECT_TRUE(pngRows(pictureBytes(padded.group), 96, 96) == whiteOverRed);
}

TEST_F(RtfPictureFile, GivesNothingForWhatIsNoBitmap)
{
    const auto whole = test::readBytes(bitmap(4, 4));
    test::writeBytes(dir / "truncated.bmp", whole.substr(0, whole.size() - 3));
    test::writeBytes(dir / "text.bmp", "not a picture");
    std::string compressed = whole;
    compressed[30] = 1;
    test::writeBytes(dir / "compressed.bmp", compressed);
    for (const char* name : {"missing.bmp", "truncated.bmp", "text.bmp", "compressed.bmp"})
        EXPECT_FALSE(rtfBitmapPicture(dir / name)) << name;
    EXPECT_FALSE(rtfBitmapPicture(dir.path()));
}

// A picture moved down stands at the top of the paragraph whose line it reaches (lines of
// 8-point Arial are 9.225 points high), clear of the text; a large picture is shown smaller.
TEST(RtfWordProcessor, NamesMovesAndSavesItsPictures)
{
    TempDir dir;
    writeBmp(dir / "a.bmp", RgbImage(40, 20));
    writeBmp(dir / "large.bmp", RgbImage(400, 200));
    RtfWordProcessor words("Arial", 8);
    auto document = words.addDocument();
    document->insertAfter("Nagłówek\r\nStrona {1}\r\f");
    for (int i = 2; i < 20; ++i) document->insertAfter("L" + std::to_string(i) + "\r\n");
    document->addPicture(dir / "a.bmp");
    document->addPicture(dir / "large.bmp");
    document->incrementTop("Picture 3", 100);
    document->incrementTop("Picture 3", 20);
    document->incrementLeft("Picture 3", 50);
    EXPECT_THROW(document->incrementTop("Picture 4", 1), WordProcessorError);
    EXPECT_THROW(document->addPicture(dir / "none.bmp"), WordProcessorError);
    document->saveAs(dir / "d.doc");
    document->close();

    const std::string rtf = test::readBytes(dir / "d.doc");
    EXPECT_TRUE(rtf.starts_with("{\\rtf1\\ansi\\ansicpg1250")) << rtf.substr(0, 80);
    EXPECT_NE(rtf.find("{\\f0\\fswiss\\fcharset238 Arial;}"), std::string::npos);
    EXPECT_NE(rtf.find("\\paperw11906\\paperh16838"), std::string::npos);
    const std::string paragraph = "\\pard\\plain\\f0\\fs16 ";
    EXPECT_NE(rtf.find(paragraph + "{\\shp{\\*\\shpinst\\shpleft0\\shptop80\\shpright600\\shpbottom380"),
              std::string::npos);
    // 120 points are line 13, the paragraph "L13"; the picture fits 125 x 78 points.
    EXPECT_NE(rtf.find(paragraph + "{\\shp{\\*\\shpinst\\shpleft1000\\shptop80\\shpright3500\\shpbottom1330"),
              std::string::npos);
    EXPECT_NE(rtf.find("}}}}L13\\par\r\n"), std::string::npos);
    EXPECT_NE(rtf.find("\\shpwr1"), std::string::npos);
    EXPECT_NE(rtf.find("Nag\\u322\\'b3\\u243\\'f3wek\\par\r\n" + paragraph + "Strona \\{1\\}\\par\r\n" + paragraph + "\\page L2\\par"),
              std::string::npos);
    EXPECT_TRUE(rtf.ends_with("\\par\r\n}\r\n"));
}

TEST(RtfWordProcessor, ASaveThatFailsLeavesNoFile)
{
    TempDir dir;
    RtfWordProcessor words("Arial", 8);
    auto document = words.addDocument();
    document->insertAfter("x");
    EXPECT_THROW(document->saveAs(dir / "none" / "d.doc"), FileWriteError);
    EXPECT_TRUE(std::filesystem::is_empty(dir.path()));
}

}  // namespace
}  // namespace morvo
