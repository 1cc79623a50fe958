/*
 * Turns command input into commands. readCommand takes one line, treats a leading semicolon as a
 * comment, brings the line to the fixed-column form, reads the number from columns 1-2 and hands
 * the line to a CommandParser. The parser reads fields by their columns and pulls any data lines
 * from the same LineSource, counting each one in the command's lineCount. A field that must stop
 * the command throws Unreadable, which readCommand turns into a Skipped body, so lines already
 * consumed still belong to that command.
 */
#include "print/command_reader.h"

#include "print/command_line.h"
#include "print/field_readers.h"
#include "text/cp1250.h"
#include "text/text_file.h"

#include <cmath>

namespace morvo::print {

namespace {

// A field that is read only when its columns are not blank; nothing when blank or unreadable.
template <typename Reader>
auto ifGiven(const std::string& text, Reader read) -> decltype(read(text))
{
    // A blank field gives nothing without calling the reader. Otherwise the reader's own result is
    // passed on, so an unreadable field also gives nothing.
    if (isBlank(text)) return std::nullopt;
    return read(text);
}

// Thrown while a command line is read, when a field stops the command.
struct Unreadable {
    std::string what;
};

// The pen field: read only when not blank; unreadable stops the command.
std::optional<long> penField(const std::string& text)
{
    if (isBlank(text)) return std::nullopt;
    const auto pen = readWhole(text);
    if (!pen) throw Unreadable{"unreadable pen"};
    return pen;
}

double decimalOrStop(const std::string& text, const char* what)
{
    const auto value = readDecimal(text);
    if (!value) throw Unreadable{what};
    return *value;
}

long wholeOrStop(const std::string& text, const char* what)
{
    const auto value = readWhole(text);
    if (!value) throw Unreadable{what};
    return *value;
}

// A coordinate of WYD_MOVE_DRAW and WYD_EDGE_MOVE_DRAW.
Coordinate lineCoordinate(const std::string& text, bool edge, const char* what)
{
    // The "$" prefix counts from the far edge only for WYD_EDGE_MOVE_DRAW. In WYD_MOVE_DRAW the
    // whole text, "$" included, goes to readDecimal.
    if (edge && text[0] == '$') return {Coordinate::Base::FarEdge, decimalOrStop(text.substr(1), what)};
    return {Coordinate::Base::Margin, decimalOrStop(text, what)};
}

// A coordinate of a text: blank, "@", "$" or from the margin.
Coordinate textCoordinate(const std::string& text, const char* what)
{
    if (isBlank(text)) return {Coordinate::Base::Current, 0};
    if (text[0] == '@') return {Coordinate::Base::Relative, decimalOrStop(text.substr(1), what)};
    if (text[0] == '$') return {Coordinate::Base::FarEdge, decimalOrStop(text.substr(1), what)};
    return {Coordinate::Base::Margin, decimalOrStop(text, what)};
}

MoveDraw moveDraw(const std::string& line, bool edge)
{
    MoveDraw command;
    command.edge = edge;
    command.x = lineCoordinate(columns(line, 3, 12), edge, "unreadable X");
    command.y = lineCoordinate(columns(line, 13, 22), edge, "unreadable Y");
    // The draw flag is read only when column 23 holds something; an unreadable flag then stops the
    // command, while a blank one leaves it nothing.
    if (!isBlank(columns(line, 23, 23))) command.drawFlag = wholeOrStop(columns(line, 23, 23), "unreadable draw flag");
    command.pen = penField(columns(line, 24, 25));
    return command;
}

// A flag column is off when blank or '0', and on for any other character.
bool flagSet(char c) { return c != ' ' && c != '0'; }

TextFont textFont(const std::string& line)
{
    TextFont font;
    font.columns23to50 = columns(line, 23, 50);
    font.blank23to51 = isBlank(columns(line, 23, 51));
    font.hx = ifGiven(columns(line, 23, 27), readFreeNumber);
    font.hy = ifGiven(columns(line, 28, 32), readFreeNumber);
    font.cosa = ifGiven(columns(line, 33, 38), readFreeNumber);
    font.sina = ifGiven(columns(line, 39, 44), readFreeNumber);
    // A cosine or sine beyond ±1 is replaced by 1 or 0 respectively, the values of angle zero.
    if (font.cosa && std::fabs(*font.cosa) > 1) font.cosa = 1.0;
    if (font.sina && std::fabs(*font.sina) > 1) font.sina = 0.0;
    font.italic = flagSet(line[44]);
    font.underline = flagSet(line[45]);
    font.strikeOut = flagSet(line[46]);
    font.weight = ifGiven(columns(line, 48, 50), readFreeWhole);
    // Example: a weight of 900 or 100 becomes 400, while a blank or unreadable weight stays
    // nothing.
    if (font.weight && (*font.weight < 200 || *font.weight > 700)) font.weight = 400;
    // Column 51 chooses the face. A digit 1-9 picks a font-table entry. Any other non-blank
    // character except '0' takes the name in columns 51-80, which include that character. Blank or
    // '0' keeps the face.
    const char choice = line[50];
    if (choice >= '1' && choice <= '9') font.face = {FaceChoice::Kind::TableEntry, choice - '0', {}};
    else if (flagSet(choice)) font.face = {FaceChoice::Kind::Name, 0, cp1250ToUtf8(withoutTrailingBlanks(columns(line, 51, 80)))};
    return font;
}

Shape shape(const std::string& line, bool ellipse)
{
    Shape command;
    command.ellipse = ellipse;
    // Unreadable centre and size fields give nothing instead of stopping the shape; only an
    // unreadable pen stops it.
    command.x = readDecimal(columns(line, 3, 11));
    command.y = readDecimal(columns(line, 12, 20));
    command.pen = penField(columns(line, 21, 22));
    command.a = ifGiven(columns(line, 23, 29), readDecimal);
    command.b = ifGiven(columns(line, 30, 36), readDecimal);
    command.fill = ifGiven(columns(line, 37, 37), readWhole);
    return command;
}

// Reads one command line's command from its fields and data lines.
class CommandParser {
public:
    CommandParser(LineSource& source, Command& command) : source_(source), command_(command) {}

    CommandBody parse()
    {
        const std::string& line = command_.line;
        switch (command_.number) {
        case WYD_MOVE_DRAW: return moveDraw(line, false);
        case WYD_EDGE_MOVE_DRAW: return moveDraw(line, true);
        case WYD_POLYLINE: return polyline();
        case WYD_TEXT: return text(false);
        case WYD_PAGE_NUMBER_TEXT: return text(true);
        case WYD_ELLIPSE: return shape(line, true);
        case WYD_RECTANGLE: return shape(line, false);
        case WYD_BITMAP: return bitmap();
        case WYD_TEXT_ALIGN: return TextAlignment{readWhole(columns(line, 3, 3)).value_or(0)};
        case WYD_CHARSET: return Charset{readWhole(columns(line, 3, 3)).value_or(0)};
        case WYD_BOTTOM_RESERVE: return BottomReserve{std::fabs(decimalOrStop(columns(line, 3, 12), "unreadable height"))};
        case WYD_NEW_PAGE: return NewPage{};
        case WYD_PEN_COLOURS: return penColours();
        case WYD_FONT_TABLE: return fontTable();
        case WYD_NEED_SPACE: return NeedSpace{std::fabs(decimalOrStop(columns(line, 3, 12), "unreadable height"))};
        case WYD_KEEP_BEGIN: return KeepBegin{};
        case WYD_KEEP_END: return KeepEnd{};
        }
        return Skipped{"no command"};
    }

private:
    std::optional<std::string> dataLine()
    {
        auto line = source_.next();
        if (line) ++command_.lineCount;
        return line;
    }

    // Reads count data lines whatever they hold; the callback takes each line and its index.
    template <typename Take>
    bool dataLines(long count, Take take)
    {
        bool complete = true;
        for (long i = 0; i < count; ++i) {
            const auto line = dataLine();
            if (!line) return false;
            // take is called before && so that every line still reaches it after a failure. Lines
            // are consumed either way, and only the end of input returns early.
            complete = take(*line, static_cast<std::size_t>(i)) && complete;
        }
        return complete;
    }

    CommandBody polyline()
    {
        Polyline command;
        // An unreadable count throws before any point line is read, so those lines are then read
        // as commands of their own.
        command.count = wholeOrStop(columns(command_.line, 3, 6), "unreadable point count");
        try {
            command.pen = penField(columns(command_.line, 7, 8));
        } catch (const Unreadable& unreadable) {
            // With a known count but a bad pen, the point lines are still consumed so that they
            // are not taken as commands.
            dataLines(command.count, [](const std::string&, std::size_t) { return true; });
            return Skipped{unreadable.what};
        }
        // A count of zero or less reads no lines and is not drawable. Any missing or unreadable
        // point makes the whole polyline not drawable, though the readable points are kept.
        command.drawable = command.count > 0 && dataLines(command.count, [&](std::string line, std::size_t) {
            for (char& c : line)
                if (c == ',') c = ' ';
            // Commas count as blanks: "12.5, 30" becomes "12.5  30". x is read from the whole line
            // and y from the first blank after the first number; a line with one number has no gap
            // and fails.
            const auto x = readFreeNumber(line);
            const std::size_t start = line.find_first_not_of(' ');
            const std::size_t gap = line.find(' ', start);
            const auto y = gap == std::string::npos ? std::nullopt : readFreeNumber(line.substr(gap));
            if (!x || !y) return false;
            command.points.push_back({*x, *y});
            return true;
        });
        return command;
    }

    CommandBody text(bool pageNumber)
    {
        // The text line belongs to the command whatever its fields hold.
        const auto textLine = dataLine();
        if (!textLine) return Skipped{"end of input before the text line"};
        Text command;
        command.pageNumber = pageNumber;
        const std::string& line = command_.line;
        // Set from columns 3-20, which the coordinate fields then read as blank, giving Current
        // bases.
        command.atPreviousPoint = isBlank(columns(line, 3, 20));
        command.x = textCoordinate(columns(line, 3, 11), "unreadable X");
        command.y = textCoordinate(columns(line, 12, 20), "unreadable Y");
        command.pen = penField(columns(line, 21, 22));
        command.font = textFont(line);
        // At most 512 bytes of the text line are kept, cut before conversion to UTF-8; an empty
        // line becomes one blank.
        const std::string bytes = textLine->substr(0, kMaxTextBytes);
        command.text = bytes.empty() ? " " : cp1250ToUtf8(bytes);
        return command;
    }

    CommandBody bitmap()
    {
        const std::string& line = command_.line;
        Bitmap command;
        // None of these fields can stop the command, so only the end of input before the path line
        // skips it.
        command.x = readDecimal(columns(line, 3, 11));
        command.y = readDecimal(columns(line, 12, 20));
        command.width = ifGiven(columns(line, 21, 27), readDecimal);
        command.height = ifGiven(columns(line, 28, 34), readDecimal);
        const auto path = dataLine();
        if (!path) return Skipped{"end of input before the bitmap path"};
        command.path = cp1250ToUtf8(withoutTrailingBlanks(*path));
        return command;
    }

    CommandBody penColours()
    {
        PenColours command;
        command.count = wholeOrStop(columns(command_.line, 3, 4), "unreadable pen count");
        command.complete = command.count > 0 && dataLines(command.count, [&](const std::string& line, std::size_t i) {
            const auto colour = readHex(columns(line, 1, 8));
            if (!colour) return false;
            // Lines past kMaxPens are still read and checked, so an unreadable ninth colour still
            // makes the list incomplete, but only the first eight are stored.
            if (i < kMaxPens) command.colours.push_back(*colour);
            return true;
        });
        return command;
    }

    CommandBody fontTable()
    {
        FontTable command;
        command.count = wholeOrStop(columns(command_.line, 3, 4), "unreadable font count");
        command.complete = command.count > 0 && dataLines(command.count, [&](const std::string& line, std::size_t i) {
            // Every font line counts as readable. Lines past kMaxFontTableEntries are consumed but
            // not stored, and each name comes from columns 1-32.
            if (i < kMaxFontTableEntries) command.faces.push_back(cp1250ToUtf8(withoutTrailingBlanks(columns(line, 1, 32))));
            return true;
        });
        return command;
    }

    LineSource& source_;
    Command& command_;
};

}  // namespace

LineSource::LineSource(const std::vector<std::string>& lines)
{
    for (const auto& line : lines) add(line);
}

void LineSource::add(std::string_view line)
{
    starts_.push_back(static_cast<std::uint32_t>(text_.size()));
    text_.append(line).push_back('\n');
}

std::optional<LineSource> LineSource::load(const std::filesystem::path& file)
{
    static_assert(kMaxCommandFileBytes < UINT32_MAX);
    auto bytes = readFileBytes(file, kMaxCommandFileBytes);
    const auto* read = std::get_if<std::string>(&bytes);
    if (!read) return std::nullopt;
    LineSource source;
    source.text_.reserve(read->size() + 1);
    forEachLine(*read, [&source](std::string_view line) { source.add(line); });
    return source;
}

std::string LineSource::line(std::size_t index) const
{
    // at() throws for an index past the last line. Each line ends with the '\n' that add appended,
    // so find stops at this line's end.
    const std::size_t start = starts_.at(index);
    return text_.substr(start, text_.find('\n', start) - start);
}

std::optional<std::string> LineSource::next()
{
    if (atEnd()) return std::nullopt;
    return line(position_++);
}

void LineSource::stepBack(std::size_t lines) { position_ = lines > position_ ? 0 : position_ - lines; }

std::optional<Command> readCommand(LineSource& source)
{
    auto line = source.next();
    if (!line) return std::nullopt;
    Command command;
    command.line = *line;
    // A semicolon in the first column marks a comment. This is checked before normalising, so a
    // comma inside a comment is never converted.
    if (!command.line.empty() && command.line[0] == ';') {
        command.body = Skipped{"comment"};
        return command;
    }
    if (!normaliseCommandLine(command.line)) {
        command.body = Skipped{"no command number before the first comma"};
        return command;
    }
    const auto number = readWhole(columns(command.line, 1, 2));
    if (!number || *number < kFirstCommand || *number > kLastCommand) {
        command.body = Skipped{"no command number"};
        return command;
    }
    command.number = static_cast<int>(*number);
    try {
        // The command is passed by reference so that data lines read before an Unreadable stay
        // counted in lineCount.
        command.body = CommandParser(source, command).parse();
    } catch (const Unreadable& unreadable) {
        command.body = Skipped{unreadable.what};
    }
    return command;
}

}  // namespace morvo::print
