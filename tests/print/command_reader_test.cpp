/*
 * Checks readCommand, which reads one command from a LineSource into a Command: its number, its
 * first line, its line count and a body variant of the parsed kind. A command also takes the text
 * or data lines it owns. One document written in the comma form and in the fixed-column form must
 * give the same commands. Several tests pin down how many lines a command consumes when its fields
 * or data are unreadable.
 */
#include "print/command_reader.h"

#include "print/command_line.h"
#include "support/temp_dir.h"
#include "text/text_file.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace morvo::print {
namespace {

// Builds a fixed-form line only as long as its last field, with blanks filling the gaps; columns
// are 1-based.
std::string fixedLine(std::initializer_list<std::pair<int, const char*>> fields)
{
    std::string line;
    for (const auto& [column, text] : fields) {
        const auto at = static_cast<std::size_t>(column - 1);
        if (line.size() < at) line.resize(at, ' ');
        line.replace(at, std::string(text).size(), text);
    }
    return line;
}

std::vector<Command> readAll(LineSource source)
{
    // readCommand gives an empty optional once the source is used up.
    std::vector<Command> commands;
    while (auto command = readCommand(source)) commands.push_back(*command);
    return commands;
}

std::vector<Command> readAll(const std::vector<std::string>& utf8Lines)
{
    test::TempDir dir;
    // The lines go through a real file, so the Polish letters make the round trip through
    // writeTextLines and LineSource::load.
    writeTextLines(dir / "doc.wyd", utf8Lines);
    auto source = LineSource::load(dir / "doc.wyd");
    EXPECT_TRUE(source);
    return readAll(std::move(*source));
}

// One document in the comma form and in the fixed-column form.
const std::vector<std::string> kCommaForm = {
    "; pens and faces",
    "11,3", "000000FF", "0000FF00", "00FF0000",
    "12,2", "Arial CE", "Times New Roman CE",
    "1,10,20,0,2",
    "1,50,20,1",
    "3,12.5,40,1,3.5,4,1,0,,,,700,5", "Zażółć gęślą jaźń",
    "3,,,2,,,,,1,,,,", "",
    "3,@5,@-2.5", "relative",
    "4,30,60,3,10,,1",
    "6,30,60,,20,,0",
    "2,3,4", "10 20", "30,40", "1,5 2",
    "5,10,100,40,30", "/data/Szkic1.bmp",
    "7,2", "8,1", "9,-15.5", "15,20", "16", "17",
    "14,$-20,$-5,1,2",
    "13,$-30,$-10", "Strona 1",
    "10,5,6",
};

// The number takes columns 1 and 2 and a count follows at column 3, so "113" is command 11 with 3
// pens and " 72" is command 7 with value 2. Data lines such as colours and points are the same raw
// lines in both forms.
const std::vector<std::string> kFixedForm = {
    "; pens and faces",
    "113", "000000FF", "0000FF00", "00FF0000",
    "122", "Arial CE", "Times New Roman CE",
    fixedLine({{1, " 1"}, {3, "10"}, {13, "20"}, {23, "0"}, {24, "2"}}),
    fixedLine({{1, " 1"}, {3, "50"}, {13, "20"}, {23, "1"}}),
    fixedLine({{1, " 3"}, {3, "12.5"}, {12, "40"}, {21, "1"}, {23, "3.5"}, {28, "4"}, {33, "1"}, {39, "0"},
               {48, "700"}, {51, "5"}}),
    "Zażółć gęślą jaźń",
    fixedLine({{1, " 3"}, {21, "2"}, {45, "1"}}), "",
    fixedLine({{1, " 3"}, {3, "@5"}, {12, "@-2.5"}}), "relative",
    fixedLine({{1, " 4"}, {3, "30"}, {12, "60"}, {21, "3"}, {23, "10"}, {37, "1"}}),
    fixedLine({{1, " 6"}, {3, "30"}, {12, "60"}, {23, "20"}, {37, "0"}}),
    fixedLine({{1, " 2"}, {3, "3"}, {7, "4"}}), "10 20", "30,40", "1,5 2",
    fixedLine({{1, " 5"}, {3, "10"}, {12, "100"}, {21, "40"}, {28, "30"}}), "/data/Szkic1.bmp",
    " 72", " 81", fixedLine({{1, " 9"}, {3, "-15.5"}}), fixedLine({{1, "15"}, {3, "20"}}), "16", "17",
    fixedLine({{1, "14"}, {3, "$-20"}, {13, "$-5"}, {23, "1"}, {24, "2"}}),
    fixedLine({{1, "13"}, {3, "$-30"}, {12, "$-10"}}), "Strona 1",
    "10",
};

TEST(CommandReader, FixedAndCommaFormsGiveTheSameCommands)
{
    const auto comma = readAll(kCommaForm);
    const auto fixed = readAll(kFixedForm);
    ASSERT_EQ(comma.size(), fixed.size());
    for (std::size_t i = 0; i < comma.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(comma[i].number, fixed[i].number);
        EXPECT_EQ(comma[i].line, fixed[i].line);
        EXPECT_EQ(comma[i].lineCount, fixed[i].lineCount);
        EXPECT_TRUE(comma[i].body == fixed[i].body);
    }
}

TEST(CommandReader, ReadsEveryFieldByTheColumnTable)
{
    const auto c = readAll(kCommaForm);
    ASSERT_EQ(c.size(), 21u);
    EXPECT_TRUE(std::holds_alternative<Skipped>(c[0].body));

    // Each colour line is read as a hex number, "000000FF" giving 0xFF. The command counts its own
    // line plus the three colour lines.
    EXPECT_EQ(std::get<PenColours>(c[1].body), (PenColours{3, {0xFF, 0xFF00, 0xFF0000}, true}));
    EXPECT_EQ(c[1].lineCount, 4u);
    EXPECT_EQ(std::get<FontTable>(c[2].body), (FontTable{2, {"Arial CE", "Times New Roman CE"}, true}));

    EXPECT_EQ(std::get<MoveDraw>(c[3].body),
              (MoveDraw{false, {Coordinate::Base::Margin, 10}, {Coordinate::Base::Margin, 20}, 0, 2}));
    // Column 24 is blank in this line, so the pen stays unset rather than zero.
    EXPECT_EQ(std::get<MoveDraw>(c[4].body).pen, std::nullopt);

    const auto& text = std::get<Text>(c[5].body);
    EXPECT_EQ(text.x, (Coordinate{Coordinate::Base::Margin, 12.5}));
    EXPECT_EQ(text.y, (Coordinate{Coordinate::Base::Margin, 40}));
    EXPECT_EQ(text.pen, 1);
    EXPECT_EQ(text.font.hx, 3.5);
    EXPECT_EQ(text.font.hy, 4.0);
    EXPECT_EQ(text.font.cosa, 1.0);
    EXPECT_EQ(text.font.sina, 0.0);
    EXPECT_EQ(text.font.weight, 700);
    EXPECT_EQ(text.font.face, (FaceChoice{FaceChoice::Kind::TableEntry, 5, ""}));
    EXPECT_FALSE(text.font.blank23to51);
    EXPECT_EQ(text.text, "Zażółć gęślą jaźń");

    // "3,,,2,,,,,1,,,," leaves x and y blank, so the text goes at the previous point with a
    // Current base; the 1 at column 45 sets italic.
    const auto& atCurrent = std::get<Text>(c[6].body);
    EXPECT_TRUE(atCurrent.atPreviousPoint);
    EXPECT_EQ(atCurrent.x.base, Coordinate::Base::Current);
    EXPECT_TRUE(atCurrent.font.italic);
    EXPECT_EQ(atCurrent.text, " ");  // an empty text line draws one blank

    const auto& relative = std::get<Text>(c[7].body);
    EXPECT_EQ(relative.x, (Coordinate{Coordinate::Base::Relative, 5}));
    EXPECT_EQ(relative.y, (Coordinate{Coordinate::Base::Relative, -2.5}));
    // Only x and y are given, so columns 23 to 51 are all blank and blank23to51 is set.
    EXPECT_TRUE(relative.font.blank23to51);

    // Commands 4 and 6 both give a Shape, told apart by its first member; blank fields come back
    // as nullopt.
    EXPECT_EQ(std::get<Shape>(c[8].body), (Shape{true, 30, 60, 3, 10, std::nullopt, 1}));
    EXPECT_EQ(std::get<Shape>(c[9].body), (Shape{false, 30, 60, std::nullopt, 20, std::nullopt, 0}));

    // Point lines may split their numbers by a blank or a comma: "1,5 2" gives the point (1, 5),
    // and its third number is left over.
    EXPECT_EQ(std::get<Polyline>(c[10].body), (Polyline{3, 4, {{10, 20}, {30, 40}, {1, 5}}, true}));
    EXPECT_EQ(c[10].lineCount, 4u);

    EXPECT_EQ(std::get<Bitmap>(c[11].body), (Bitmap{10, 100, 40, 30, "/data/Szkic1.bmp"}));
    EXPECT_EQ(std::get<TextAlignment>(c[12].body).value, 2);
    // In " 7 2", column 3 is blank and the 2 stands in column 4, so the value read is 0.
    EXPECT_EQ(std::get<TextAlignment>(readAll(LineSource({" 7 2"}))[0].body).value, 0);  // only column 3
    EXPECT_EQ(std::get<Charset>(c[13].body).value, 1);
    EXPECT_EQ(std::get<BottomReserve>(c[14].body).mm, 15.5);
    EXPECT_EQ(std::get<NeedSpace>(c[15].body).mm, 20);
    EXPECT_TRUE(std::holds_alternative<KeepBegin>(c[16].body));
    EXPECT_TRUE(std::holds_alternative<KeepEnd>(c[17].body));
    // A $ prefix gives the FarEdge base, as @ gives Relative and a plain number gives Margin.
    EXPECT_EQ(std::get<MoveDraw>(c[18].body),
              (MoveDraw{true, {Coordinate::Base::FarEdge, -20}, {Coordinate::Base::FarEdge, -5}, 1, 2}));
    const auto& pageNumber = std::get<Text>(c[19].body);
    EXPECT_TRUE(pageNumber.pageNumber);
    EXPECT_EQ(pageNumber.x, (Coordinate{Coordinate::Base::FarEdge, -30}));
    EXPECT_EQ(pageNumber.text, "Strona 1");
    EXPECT_TRUE(std::holds_alternative<NewPage>(c[20].body));
}

// Commands of the lines, as (number, line count, kind index) for compact checks.
struct Seen {
    int number;
    std::size_t lines;
    std::size_t kind;
    friend bool operator==(const Seen&, const Seen&) = default;
};

std::vector<Seen> seen(const std::vector<std::string>& lines)
{
    std::vector<Seen> out;
    for (const auto& c : readAll(LineSource(lines))) out.push_back({c.number, c.lineCount, c.body.index()});
    return out;
}

// These are indexes of the body variant's alternatives and must follow their order in Command.
constexpr std::size_t kSkipped = 0, kMoveDraw = 1, kPolyline = 2, kText = 3, kNewPage = 9, kPenColours = 10,
                      kFontTable = 11;

TEST(CommandReader, TheTextLineIsAlwaysConsumed)
{
    // The unreadable x makes command 3 skipped, yet it still takes the next "10" as its text, so
    // only the second "10" becomes a new page.
    EXPECT_EQ(seen({"3,abc,10", "10", "10"}), (std::vector<Seen>{{3, 2, kSkipped}, {10, 1, kNewPage}}));
    EXPECT_EQ(seen({"3,1,1,x9", "10"}), (std::vector<Seen>{{3, 2, kSkipped}}));       // unreadable pen
    // A text line that starts with a semicolon is taken as text, not as a comment.
    EXPECT_EQ(seen({"13,1,1", "; not a comment"}), (std::vector<Seen>{{13, 2, kText}}));
    EXPECT_EQ(seen({"3,1,1"}), (std::vector<Seen>{{3, 1, kSkipped}}));               // input ends first
}

TEST(CommandReader, DataLinesAreConsumedInFullWhateverTheCount)
{
    std::vector<std::string> lines{"2,150"};
    for (int i = 0; i < 150; ++i) lines.push_back(std::to_string(i) + " 1");
    lines.push_back("10");
    const auto polyline = readAll(LineSource(lines));
    ASSERT_EQ(polyline.size(), 2u);
    EXPECT_EQ(polyline[0].lineCount, 151u);
    EXPECT_EQ(std::get<Polyline>(polyline[0].body).points.size(), 150u);
    EXPECT_TRUE(std::get<Polyline>(polyline[0].body).drawable);
    EXPECT_EQ(polyline[1].number, WYD_NEW_PAGE);

    // The count is 3, so all three lines after the header are consumed. The unreadable "10" only
    // marks the polyline as not drawable, and the last "10" is read as a new page.
    const auto broken = readAll(LineSource({"2,3", "1 1", "10", "2 2", "10"}));  // "10" is an unreadable point
    ASSERT_EQ(broken.size(), 2u);
    EXPECT_FALSE(std::get<Polyline>(broken[0].body).drawable);
    EXPECT_EQ(broken[0].lineCount, 4u);

    // An unreadable header field skips the command but still consumes its two point lines; a count
    // of zero consumes none.
    EXPECT_EQ(seen({"2,2,x", "1 1", "10", "10"}), (std::vector<Seen>{{2, 3, kSkipped}, {10, 1, kNewPage}}));
    EXPECT_EQ(seen({"2,0", "10"}), (std::vector<Seen>{{2, 1, kPolyline}, {10, 1, kNewPage}}));

    std::vector<std::string> pens{"11,10"};
    for (int i = 0; i < 10; ++i) pens.push_back("000000FF");
    pens.push_back("10");
    const auto pen = readAll(LineSource(pens));
    ASSERT_EQ(pen.size(), 2u);
    // All ten colour lines are consumed though the colours kept stop at kMaxPens, so the next
    // command is still the new page.
    EXPECT_EQ(std::get<PenColours>(pen[0].body).colours.size(), kMaxPens);
    EXPECT_EQ(pen[1].number, WYD_NEW_PAGE);
    const auto badColour = readAll(LineSource({"11,2", "XYZ", "000000FF", "10"}));
    EXPECT_FALSE(std::get<PenColours>(badColour[0].body).complete);
    EXPECT_EQ(badColour[1].number, WYD_NEW_PAGE);

    std::vector<std::string> faces{"12,12"};
    for (int i = 0; i < 12; ++i) faces.push_back("Arial CE");
    faces.push_back("10");
    EXPECT_EQ(seen(faces), (std::vector<Seen>{{12, 13, kFontTable}, {10, 1, kNewPage}}));

    EXPECT_EQ(seen({"11,3", "000000FF"}), (std::vector<Seen>{{11, 2, kPenColours}}));  // input ends first
}

TEST(CommandReader, LinesWithoutACommandDoNotConsumeDataLines)
{
    // "20,1" (a number outside 1 to 17), a bare "18", a comment and plain text each give a skipped
    // command numbered 0. Each takes only its own line, so the "10" is still a new page.
    EXPECT_EQ(seen({"20,1", "10", "18", "; 1,1,1", "x"}),
              (std::vector<Seen>{{0, 1, kSkipped}, {10, 1, kNewPage}, {0, 1, kSkipped}, {0, 1, kSkipped},
                                 {0, 1, kSkipped}}));
    // "1,abc,5" keeps its number 1 but is skipped; command 1 owns no data lines, so the next line
    // is read as a new command.
    EXPECT_EQ(seen({"1,abc,5", "1,1,1"}), (std::vector<Seen>{{1, 1, kSkipped}, {1, 1, kMoveDraw}}));
}

TEST(CommandReader, PathsAndTextsAreKeptWholeUpToTheirLimits)
{
    const std::string path = "/" + std::string(300, 'p') + "/Szkic1.bmp";
    // Trailing blanks are dropped, while a path of over 300 characters is kept whole.
    const auto bitmap = readAll(LineSource({"5,1,1", path + "   "}));
    EXPECT_EQ(std::get<Bitmap>(bitmap[0].body).path, path);

    const auto text = readAll(LineSource({"3,1,1", std::string(600, 't')}));
    EXPECT_EQ(std::get<Text>(text[0].body).text, std::string(kMaxTextBytes, 't'));
}

TEST(CommandReader, ClampsDirectionAndWeight)
{
    // The direction -2, 5 is replaced by the unrotated 1, 0 rather than scaled to unit length, and
    // weight 100 becomes 400.
    const auto c = readAll(LineSource({"3,1,1,,,,-2,5,,,,100,Courier New", "x"}));
    const auto& font = std::get<Text>(c[0].body).font;
    EXPECT_EQ(font.cosa, 1.0);
    EXPECT_EQ(font.sina, 0.0);
    EXPECT_EQ(font.weight, 400);
    EXPECT_EQ(font.face, (FaceChoice{FaceChoice::Kind::Name, 0, "CourierNew"}));  // comma form drops blanks
}

TEST(LineSource, StepsBackAndRewinds)
{
    LineSource source({"a", "b", "c"});
    // After two reads the position is 2, so stepping back one gives "b" again. Stepping back past
    // the start stops at 0, and loading a missing file gives nothing.
    source.next();
    source.next();
    source.stepBack(1);
    EXPECT_EQ(source.next(), "b");
    source.stepBack(5);
    EXPECT_EQ(source.position(), 0u);
    source.rewind();
    EXPECT_EQ(source.next(), "a");
    EXPECT_FALSE(LineSource::load("/nonexistent/doc.wyd"));
}

}  // namespace
}  // namespace morvo::print
