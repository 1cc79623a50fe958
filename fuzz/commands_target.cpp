// The command reader and the interpreter, from a command file to finished pages.
//
// Byte 0: bits 0-1 the output (0 and 3 metafile, 1 printer, 2 clipboard); bits 2-3 the device
// (reference screen, 600 dpi page, monochrome page, short page); bit 4 metafile pages instead of
// recording pages; bit 5 the part after the first form feed is the page-header file; bit 6 pages
// painted by Qt as a printer's painter paints them, whatever bit 4 says.
// Byte 1: bits 0-2 the first page number, bits 3-5 j_c, bits 6-7 the margins, from the tables below.
// The rest is the command file.
#include "fuzz/fuzz_support.h"
#include "fuzz/targets.h"
#include "print/drawing_state.h"

#include "dialogs/scripted_output_dialogs.h"
#include "text/text_file.h"

#include <array>
#include <climits>
#include <string_view>

namespace morvo::fuzz {

namespace {

constexpr device::DeviceCaps kPage600{80, 80, 203, 290, 4800, 6850, 600, 600, -1};
constexpr device::DeviceCaps kMonochrome600{80, 80, 203, 290, 4800, 6850, 600, 600, 2};
constexpr device::DeviceCaps kShortPage{0, 0, 203, 25, 4800, 600, 600, 600, -1};
constexpr std::array<device::DeviceCaps, 4> kDevices{device::referenceScreen(), kPage600, kMonochrome600, kShortPage};
constexpr std::array<long, 8> kFirstPages{1, 0, -4, 7, 9999, print::kLargestPageNumber, LONG_MAX, LONG_MIN};
constexpr std::array<long, 8> kCharactersPerLine{-2, 30, 80, 81, 100, 200, LONG_MAX, LONG_MIN};
constexpr std::array<print::Margins, 4> kMargins{{{0.5, 0.5, 0.5}, {1.0, 0.5, 1.0}, {0, 0, 0}, {-1, 1e300, 1e300}}};

std::vector<std::string> linesOf(std::string_view text)
{
    std::vector<std::string> lines;
    forEachLine(text, [&lines](std::string_view line) { lines.emplace_back(line); });
    return lines;
}

}  // namespace

int commands(const std::uint8_t* data, std::size_t size)
{
    if (size < 2) return 0;
    const std::uint8_t options = data[0], numbers = data[1];
    std::string_view text(reinterpret_cast<const char*>(data + 2), size - 2);

    print::RenderRequest request;
    switch (options & 3) {
    case 1: request.output = print::OutputKind::Printer; break;
    case 2: request.output = print::OutputKind::Clipboard; break;
    default: request.output = print::OutputKind::MetafileFile; break;
    }
    request.nr_s = kFirstPages[numbers & 7];
    request.j_c = kCharactersPerLine[(numbers >> 3) & 7];
    request.margins = kMargins[numbers >> 6];
    std::string_view header;
    if (options & 32) {
        const std::size_t feed = text.find('\f');
        if (feed != std::string_view::npos) {
            header = text.substr(feed + 1);
            text = text.substr(0, feed);
            request.header = print::LineSource(linesOf(header));
        }
    }
    request.main = print::LineSource(linesOf(text));

    const Pages pages = (options & 64) ? Pages::Painted : (options & 16) ? Pages::Metafiles : Pages::Recorded;
    if (pages == Pages::Painted) ensureGuiApplication();
    MemoryOutputs outputs(kDevices[(options >> 2) & 3], pages);
    ScriptedPrintDialog printDialog({});
    SilentMessageBox notices;
    print::DebugLog log(scratchDirectory());
    const print::RenderResult result = print::DrawCommandFile(outputs, printDialog, notices, log)(request);
    // Only a picture that cannot be opened fails it, and that is told.
    require(result.result > 0 || (result.result == print::kOutputRefused && notices.shown > 0),
            "rendering into memory succeeds or tells why not");
    require(result.nextPage >= -print::kLargestPageNumber && result.nextPage <= print::kLargestPageNumber,
            "page counter within the result file's range");
    return 0;
}

}  // namespace morvo::fuzz
