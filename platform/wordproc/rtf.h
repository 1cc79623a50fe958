#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace morvo {

// Pieces of RTF documents written in code page 1250 ("\ansicpg1250").

// The UTF-8 text as RTF text: "\", "{" and "}" escaped, characters of code page 1250 outside
// ASCII as "\uN\'hh" (Unicode, then the code page byte for a reader that skips the one
// character after "\uN", as "\uc1" says), other characters as "\uN?", a tab as "\tab " and
// other control characters as "\'hh"; CR and LF stay, and readers ignore them as RTF does.
// With a symbolFont (the number of a "Symbol" entry of the font table) a small Greek letter is
// written as "{\fN \uN<letter>}", so a reader without Unicode still draws it with the Symbol font.
std::string rtfText(std::string_view utf8, int symbolFont = -1);

// An RTF picture group ("{\pict ...}") and the size it is shown at, in twips.
struct RtfPicture {
    std::string group;
    long width = 0, height = 0;
};

// The BMP file as a PNG picture ("\pngblip", hex digits) that fits into a box of the given size in twips, keeping its
// proportions; a box of 0 x 0 keeps the size the file's resolution gives. A picture lower than
// heightTwips is made that high by white rows above it: readers align the pictures of one line
// differently unless they are equally high. Nothing when the file is missing, unreadable or not
// an uncompressed BMP.
std::optional<RtfPicture> rtfBitmapPicture(const std::filesystem::path& bmpFile, int boxWidthTwips = 0,
                                           int boxHeightTwips = 0, long heightTwips = 0);

}  // namespace morvo
