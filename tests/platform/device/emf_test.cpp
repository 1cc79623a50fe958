/*
 * Checks the metafile writer and reader against each other and against the record layout itself.
 * drawSample issues one call of each drawing kind, and sampleMetafile turns that into bytes. Raw
 * reads fields at fixed byte offsets without the reader, so the reader's results can be compared
 * field by field. Other tests overwrite single fields to see the reader refuse them. The reader
 * keeps recordTypes for every record including the header, while records leaves the header out,
 * which is why they are paired with a shift of one.
 */
#include "device/emf/emf_file.h"
#include "device/emf/emf_reader.h"
#include "device/emf/emf_records.h"
#include "device/emf/emf_writer.h"
#include "device/recording/recording_device.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <optional>

namespace morvo::device {
namespace {

// A 2 x 2 bitmap, 24 bits per pixel, bottom-up rows padded to 4 bytes.
Dib smallDib()
{
    Dib dib;
    // The 40-byte info block holds its width at offset 4, height at 8, planes at 12 and bits per
    // pixel at 14. Each row of two 3-byte pixels is padded from 6 to 8 bytes, so the two rows take
    // 16 bytes.
    dib.info = std::string(40, '\0');
    const auto put32 = [&](std::size_t at, std::uint32_t v) { std::memcpy(dib.info.data() + at, &v, 4); };
    put32(0, 40);
    put32(4, 2);
    put32(8, 2);
    dib.info[12] = 1;
    dib.info[14] = 24;
    dib.bits = std::string("\x00\x00\xff\xff\xff\xff\x00\x00", 8) + std::string("\xff\x00\x00\x00\xff\x00\x00\x00", 8);
    dib.width = 2;
    dib.height = 2;
    return dib;
}

// One measurer at namespace scope serves drawSample's callers, so every sample is measured the
// same way and byte comparisons between samples hold.
FixedPitchMeasurer measurer;

// Draws one of everything the print utility draws.
void drawSample(EmfWriter& emf)
{
    emf.selectPen({0, 0x000000});
    emf.setTextColour(0x0000FF);
    emf.setTextAlign(TextAlign::Left);
    emf.selectFont({-20, 0, 0, 0, 700, true, false, false, kCharsetCentralEuropean, "Arial CE"});
    emf.moveTo({100, 100});
    emf.setTransparentBackground();
    emf.textOut("Zażółć gęślą jaźń");
    emf.selectPen({3, 0xFF0000});
    std::vector<Point> line{{10, 10}, {200, 10}, {200, 300}};
    emf.polyline(line);
    emf.selectBrush(Brush::Hollow);
    emf.rectangle({50, 50, 150, 120});
    emf.selectBrush(Brush::White);
    emf.ellipse({300, 300, 400, 350});
    emf.setTextAlign(TextAlign::Right);
    // This font's escapement and orientation of 900 make the Symbol text run up the page.
    // Replacing the pen and the font here makes the writer delete the earlier objects, which are
    // the two DeleteObject records counted below.
    emf.selectFont({-15, 0, 900, 900, 400, false, false, false, kCharsetCentralEuropean, "Symbol"});
    emf.moveTo({500, 500});
    emf.textOut("wW");
    emf.stretchDib({600, 50, 700, 150}, smallDib());
}

std::string sampleMetafile()
{
    EmfWriter emf(measurer);
    drawSample(emf);
    return emf.bytes();
}

// An independent reading of the bytes, by the offsets of the public record layouts.
struct Raw {
    std::string_view bytes;
    // memcpy copies four bytes in host order, so these reads match the little-endian metafile on a
    // little-endian host, and it avoids unaligned access.
    std::uint32_t u32(std::size_t at) const
    {
        std::uint32_t v;
        std::memcpy(&v, bytes.data() + at, 4);
        return v;
    }
    // The same bits read as signed, for coordinates that may be negative.
    std::int32_t i32(std::size_t at) const { return static_cast<std::int32_t>(u32(at)); }
};

std::u16string rawUtf16(const Raw& r, std::size_t at, std::size_t chars)
{
    std::u16string s(chars, u'\0');
    std::memcpy(s.data(), r.bytes.data() + at, chars * 2);
    return s;
}

// Every field sits after the 4-byte type and 4-byte size, so the first field is at offset 8. A
// record type the sample does not draw fails the test.
void expectRecordsAgree(std::uint32_t type, const Raw& r, const emf::Record& ours)
{
    using namespace emf;
    switch (type) {
    case kMoveToEx: {
        const auto& m = std::get<MoveTo>(ours);
        EXPECT_EQ(m.point, (Point{r.i32(8), r.i32(12)}));
        break;
    }
    case kPolyline: {
        const auto& p = std::get<Polyline>(ours);
        // A polyline holds its bounds at 8 to 24, the point count at 24 and the points from 28, 8
        // bytes each, so the sample's three points give a size of 28 + 24 = 52.
        ASSERT_EQ(p.points.size(), r.u32(24));
        for (std::size_t i = 0; i < p.points.size(); ++i)
            EXPECT_EQ(p.points[i], (Point{r.i32(28 + 8 * i), r.i32(32 + 8 * i)}));
        EXPECT_EQ(r.u32(4), 28 + 8 * r.u32(24));
        break;
    }
    case kRectangle: EXPECT_EQ(std::get<Rectangle>(ours).box, (Rect{r.i32(8), r.i32(12), r.i32(16), r.i32(20)})); break;
    case kEllipse: EXPECT_EQ(std::get<Ellipse>(ours).box, (Rect{r.i32(8), r.i32(12), r.i32(16), r.i32(20)})); break;
    case kCreatePen: {
        const auto& p = std::get<CreatePen>(ours);
        EXPECT_EQ(p.handle, r.u32(8));
        EXPECT_EQ(r.u32(12), 0u);  // solid
        EXPECT_EQ(p.pen, (PenSpec{r.i32(16), r.u32(24)}));
        break;
    }
    case kExtCreateFontIndirectW: {
        const auto& f = std::get<CreateFont>(ours);
        EXPECT_EQ(f.handle, r.u32(8));
        EXPECT_EQ(f.font.height, r.i32(12));
        EXPECT_EQ(f.font.escapement, r.i32(20));
        EXPECT_EQ(f.font.weight, r.i32(28));
        // Italic and charset are single bytes at 32 and 35. The face name is 32 UTF-16 units from
        // 40, cut at its first NUL, and the fixed size of 104 is 40 plus those 64 bytes.
        EXPECT_EQ(f.font.italic, r.bytes[32] != 0);
        EXPECT_EQ(f.font.charset, static_cast<unsigned char>(r.bytes[35]));
        const std::u16string face = rawUtf16(r, 40, 32);
        EXPECT_EQ(face.substr(0, face.find(u'\0')), f.font.face == "Arial CE" ? u"Arial CE" : u"Symbol");
        EXPECT_EQ(r.u32(4), 104u);
        break;
    }
    case kSelectObject: EXPECT_EQ(std::get<SelectObject>(ours).handle, r.u32(8)); break;
    case kDeleteObject: EXPECT_EQ(std::get<DeleteObject>(ours).handle, r.u32(8)); break;
    case kSetTextColor: EXPECT_EQ(std::get<SetTextColour>(ours).colour, r.u32(8)); break;
    case kSetTextAlign: EXPECT_EQ(std::get<SetTextAlign>(ours).mode, r.u32(8)); break;
    case kSetBkMode: EXPECT_EQ(std::get<SetBkMode>(ours).mode, r.u32(8)); break;
    case kExtTextOutW: {
        const auto& t = std::get<TextOut>(ours);
        // The text record holds the reference point at 36 and 40 and the character count at 44.
        // The text and the per-character advances are found through offsets stored at 48 and 72,
        // counted from the record's start.
        EXPECT_EQ(t.reference, (Point{r.i32(36), r.i32(40)}));
        const std::uint32_t chars = r.u32(44);
        EXPECT_EQ(t.text, rawUtf16(r, r.u32(48), chars));
        ASSERT_EQ(t.advances.size(), chars);
        for (std::uint32_t i = 0; i < chars; ++i) EXPECT_EQ(t.advances[i], r.i32(r.u32(72) + 4 * i));
        break;
    }
    case kStretchDibits: {
        const auto& d = std::get<StretchDib>(ours);
        // The destination is stored as origin (24, 28) and size (72, 76), so right and bottom are
        // origin plus size. The bitmap header and pixels are found through the offset and length
        // pairs at 48/52 and 56/60.
        EXPECT_EQ(d.destination, (Rect{r.i32(24), r.i32(28), r.i32(24) + r.i32(72), r.i32(28) + r.i32(76)}));
        EXPECT_EQ(d.dib.info, std::string(r.bytes.substr(r.u32(48), r.u32(52))));
        EXPECT_EQ(d.dib.bits, std::string(r.bytes.substr(r.u32(56), r.u32(60))));
        EXPECT_EQ(r.u32(68), 0x00CC0020u);
        break;
    }
    case kEof: EXPECT_TRUE(std::holds_alternative<EndOfFile>(ours)); break;
    default: ADD_FAILURE() << "record type " << type << " not expected";
    }
}

TEST(Emf, OurReaderAndAnIndependentParserAgreeOnEveryRecord)
{
    const std::string bytes = sampleMetafile();
    std::string error;
    const auto document = readEmf(bytes, &error);
    ASSERT_TRUE(document) << error;

    // Walks the bytes using only the size fields, checking that each size is a multiple of four
    // and stays inside the file before the record is read.
    std::size_t at = 0;
    std::size_t index = 0;
    std::map<std::uint32_t, int> counts;
    while (at < bytes.size()) {
        const Raw head{std::string_view(bytes).substr(at)};
        const std::uint32_t type = head.u32(0), size = head.u32(4);
        ASSERT_EQ(size % 4, 0u);
        ASSERT_LE(at + size, bytes.size());
        const Raw record{std::string_view(bytes).substr(at, size)};
        ASSERT_LT(index, document->recordTypes.size());
        EXPECT_EQ(document->recordTypes[index], type);
        // Record 0 is the header, which has no entry in records, so raw record n pairs with
        // records[n - 1].
        if (index > 0) {
            SCOPED_TRACE("record " + std::to_string(index) + " type " + std::to_string(type));
            expectRecordsAgree(type, record, document->records[index - 1]);
        }
        ++counts[type];
        at += size;
        ++index;
    }
    // The raw walk must find exactly as many records as the reader did.
    EXPECT_EQ(index, document->recordTypes.size());
    EXPECT_EQ(counts[emf::kHeader], 1);
    EXPECT_EQ(counts[emf::kEof], 1);
    EXPECT_EQ(counts[emf::kExtTextOutW], 2);
    EXPECT_EQ(counts[emf::kCreatePen], 2);
    EXPECT_EQ(counts[emf::kDeleteObject], 2);  // the replaced pen and font
}

TEST(Emf, AFileGetsTheRecordsAsTheyAreDrawnAndItsHeaderAtTheEnd)
{
    test::TempDir dir;
    EmfFile file(dir / "a.emf", NamedBy::Program, measurer);
    drawSample(file.context());
    file.finish();
    EXPECT_FALSE(std::filesystem::exists(dir / "a.emf"));  // only put in place whole
    file.putInPlace();
    // The bytes put in place equal those of the in-memory writer for the same drawing, so going
    // through a file changes nothing in the content.
    EXPECT_EQ(test::readBytes(dir / "a.emf"), sampleMetafile());
}

TEST(Emf, HeaderCountsAndBoundsAreRight)
{
    const std::string bytes = sampleMetafile();
    const Raw r{bytes};
    // Offset 0 holds the header's type, 1, and offset 4 its size, 108. Offsets 48 and 52 give the
    // total byte count and the record count, which must agree with the reader's count.
    EXPECT_EQ(r.u32(0), 1u);
    EXPECT_EQ(r.u32(4), 108u);
    EXPECT_EQ(r.u32(40), 0x464D4520u);
    EXPECT_EQ(r.u32(44), 0x10000u);
    EXPECT_EQ(r.u32(48), bytes.size());
    const auto document = readEmf(bytes);
    ASSERT_TRUE(document);
    EXPECT_EQ(r.u32(52), document->recordTypes.size());
    EXPECT_EQ(r.u32(56) & 0xFFFF, 4u);  // slot 0 and three slots, the replaced objects' slots reused
    // The reference device is 1920 x 1080 pixels and 508 x 286 mm, and the fields at 100 and 104
    // are those millimetres times 1000.
    EXPECT_EQ((Size{r.i32(72), r.i32(76)}), (Size{1920, 1080}));
    EXPECT_EQ((Size{r.i32(80), r.i32(84)}), (Size{508, 286}));
    EXPECT_EQ((Size{r.i32(100), r.i32(104)}), (Size{508000, 286000}));

    const Rect bounds{r.i32(8), r.i32(12), r.i32(16), r.i32(20)};
    EXPECT_EQ(bounds.left, 10);
    EXPECT_EQ(bounds.top, 10);
    EXPECT_EQ(bounds.right, 699);   // the bitmap's last column
    EXPECT_EQ(bounds.bottom, 518);  // the right-aligned upward text starts 18 pixels below 500
    // The frame is in hundredths of a millimetre: 10 × 508 / 1920 = 2.6458 mm gives 264.58,
    // rounded to 265, and 700 pixels give 185.208 mm, rounded to 18521.
    const Rect frame{r.i32(24), r.i32(28), r.i32(32), r.i32(36)};
    EXPECT_EQ(frame.left, 265);     // 10 pixels of 508/1920 mm, in hundredths
    EXPECT_EQ(frame.right, 18521);  // 700 pixels
}

TEST(Emf, AnEmptyMetafileIsStillWhole)
{
    FixedPitchMeasurer measurer;
    const std::string bytes = EmfWriter(measurer).bytes();
    // With nothing drawn the writer still emits the 108-byte header and a 20-byte end record, 128
    // bytes in all, and the header counts both records.
    EXPECT_EQ(bytes.size(), 108u + 20u);
    const auto document = readEmf(bytes);
    ASSERT_TRUE(document);
    EXPECT_EQ(document->header.records, 2u);
}

TEST(Emf, DamagedMetafilesAreRefusedWithAReason)
{
    const std::string bytes = sampleMetafile();
    // Five inputs, each to be refused with a non-empty reason. They are the file without its final
    // 20-byte end record, one cut inside the header, one whose header record count is changed, and
    // one whose first record after the header has a size whose low byte is 3, so not a multiple of
    // four. The fifth is text that is no metafile.
    std::string wrongCount = bytes;
    wrongCount[52] = static_cast<char>(wrongCount[52] + 1);
    std::string badSize = bytes;
    badSize[108 + 4] = 3;
    for (const std::string& damaged : {bytes.substr(0, bytes.size() - 20), bytes.substr(0, 50), wrongCount, badSize,
                                       std::string("not a metafile at all, nothing like one.")}) {
        std::string error;
        EXPECT_FALSE(readEmf(damaged, &error));
        EXPECT_FALSE(error.empty());
    }
}

// The offset of the first record of the type in the metafile; nothing when the metafile ends,
// or a record's size would not move on, before one.
std::optional<std::size_t> firstRecord(const std::string& bytes, std::uint32_t type)
{
    const Raw raw{bytes};
    // A record needs 8 bytes for type and size. A size under 8 would leave the position unchanged
    // or inside the current record, so the walk stops instead of looping.
    for (std::size_t at = 0; at + 8 <= bytes.size();) {
        if (raw.u32(at) == type) return at;
        const std::uint32_t size = raw.u32(at + 4);
        if (size < 8) return std::nullopt;
        at += size;
    }
    return std::nullopt;
}

// A position, size or font far beyond any page would overflow the sums of the drawing paths
// (position plus size, text widths, font sizes in hundredths) or ask the toolkit for gigabytes.
TEST(Emf, CoordinatesSizesFontsAndTextsBeyondAnyPageAreRefused)
{
    struct Field {
        std::uint32_t record;
        std::size_t offset;
        std::int32_t value;
    };
    const Field fields[] = {
        {emf::kHeader, 16, INT32_MAX},             // bounds: right
        {emf::kMoveToEx, 8, INT32_MIN},
        {emf::kPolyline, 28, 1 << 30},             // first point
        {emf::kRectangle, 16, 1 << 30},
        {emf::kEllipse, 8, -(1 << 30)},
        {emf::kCreatePen, 16, INT32_MAX},          // width
        {emf::kExtCreateFontIndirectW, 12, -(1 << 20)},  // height
        {emf::kExtCreateFontIndirectW, 16, 1 << 20},     // width
        {emf::kExtCreateFontIndirectW, 20, INT32_MIN},   // escapement, negated when drawn
        {emf::kExtCreateFontIndirectW, 24, 3601},        // orientation
        {emf::kExtTextOutW, 36, INT32_MAX - 5},    // reference point
        {emf::kExtTextOutW, 44, 1 << 20},          // characters
        {emf::kStretchDibits, 24, INT32_MAX - 10}, // destination x, to which its width is added
        {emf::kStretchDibits, 72, 1 << 30},        // destination width
    };
    const std::string sample = sampleMetafile();
    ASSERT_TRUE(readEmf(sample));
    // Each field is overwritten on its own in a fresh copy, in the first record of its type. The
    // reader must refuse the copy with a message containing "out of range". The ASSERT first
    // checks that such a record exists and is long enough for the offset.
    for (const auto& field : fields) {
        std::string damaged = sample;
        const auto at = firstRecord(damaged, field.record);
        ASSERT_TRUE(at && *at + field.offset + 4 <= damaged.size()) << "no record " << field.record;
        std::memcpy(damaged.data() + *at + field.offset, &field.value, 4);
        std::string error;
        EXPECT_FALSE(readEmf(damaged, &error)) << field.record << " at " << field.offset;
        EXPECT_NE(error.find("out of range"), std::string::npos) << error;
    }
}

// The farthest positions, largest fonts and longest texts the print utility draws read back.
TEST(Emf, TheLargestDrawingOfThePrintUtilityReadsBack)
{
    // 1 << 22 is 4,194,304 pixels. The drawing puts text there in a font 16,384 pixels high and
    // wide, 512 characters long, next to a bitmap box 8,388,608 pixels across, and all of it must
    // pass the reader's range checks.
    constexpr int far = 1 << 22;
    EmfWriter emf(measurer);
    emf.selectFont({-(1 << 14), 1 << 14, 0, 0, 400, false, false, false, kCharsetCentralEuropean, "Arial CE"});
    emf.moveTo({far, -far});
    emf.textOut(std::string(512, 'W'));
    emf.stretchDib({-far, -far, far, far}, smallDib());
    std::string error;
    EXPECT_TRUE(readEmf(emf.bytes(), &error)) << error;
}

TEST(Emf, ReplayDrawsWhatWasWritten)
{
    const auto document = readEmf(sampleMetafile());
    ASSERT_TRUE(document);
    FixedPitchMeasurer measurer;
    // The device records each drawing together with the pen, brush, font, colour and alignment in
    // force, so selections appear only as fields of later drawings.
    RecordingDevice device(referenceScreen(), measurer);
    replayEmf(*document, device);
    const auto& drawn = device.drawings();
    // The six drawings are the two texts, the polyline, the rectangle, the ellipse and the bitmap,
    // in drawing order. Moves, selections and colour changes add none.
    ASSERT_EQ(drawn.size(), 6u);
    EXPECT_EQ(drawn[0].text, "Zażółć gęślą jaźń");
    EXPECT_EQ(drawn[0].points[0], (Point{100, 100}));
    EXPECT_EQ(drawn[0].font.face, "Arial CE");
    EXPECT_EQ(drawn[0].textColour, 0x0000FFu);
    EXPECT_EQ(drawn[1].pen, (PenSpec{3, 0xFF0000}));
    EXPECT_EQ(drawn[1].points.size(), 3u);
    EXPECT_EQ(drawn[2].brush, Brush::Hollow);
    EXPECT_EQ(drawn[3].brush, Brush::White);
    EXPECT_EQ(drawn[4].align, TextAlign::Right);
    EXPECT_EQ(drawn[4].font.escapement, 900);
    EXPECT_EQ(drawn[5].box, (Rect{600, 50, 700, 150}));
}

TEST(EmfWriter, TextMovesTheCurrentPositionByTheAlignment)
{
    FixedPitchMeasurer measurer;  // 12 pixels per character at height 20
    EmfWriter emf(measurer);
    emf.selectFont({-20, 0, 0, 0, 400, false, false, false, kCharsetCentralEuropean, "Arial CE"});
    emf.moveTo({100, 50});
    emf.textOut("abc");
    // 100 + 3 × 12 = 136.
    EXPECT_EQ(emf.currentPosition(), (Point{136, 50}));
    emf.setTextAlign(TextAlign::Right);
    emf.textOut("ab");
    // Right-aligned "ab" at 136 moves the position back by 24, to 112.
    EXPECT_EQ(emf.currentPosition(), (Point{112, 50}));
    emf.setTextAlign(TextAlign::Centre);
    emf.textOut("abcd");
    // Centred text leaves the position where it was.
    EXPECT_EQ(emf.currentPosition(), (Point{112, 50}));
    // The extent is two advances wide, 24, and one height tall, 20. fitCount counts the characters
    // whose advances fit in 40 pixels: three take 36, four would take 48.
    EXPECT_EQ(emf.textExtent("Ay"), (Size{24, 20}));
    EXPECT_EQ(emf.fitCount("abcdef", 40), 3);
}

}  // namespace
}  // namespace morvo::device
