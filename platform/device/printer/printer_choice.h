#pragma once

#include <optional>
#include <string>

namespace morvo::device {

enum class Orientation { Portrait, Landscape };
enum class Duplex { None, LongSide, ShortSide };

// The printer a job goes to, as the print dialog or the default printer leave it. An output
// file makes the job a PDF file instead (what "print to file" chooses).
struct PrinterChoice {
    std::string printerName;
    std::string outputFile;
    std::optional<Orientation> orientation;
    int copies = 1;
    bool collate = false;
    std::optional<Duplex> duplex{};  // nothing: as the printer is set up
};

}  // namespace morvo::device
