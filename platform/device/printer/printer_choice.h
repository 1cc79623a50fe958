#pragma once

#include <optional>
#include <string>

namespace morvo::device {

enum class Orientation { Portrait, Landscape };

// The printer a job goes to, as the print dialog or the default printer leave it. An output
// file makes the job a PDF file instead (what "print to file" chooses).
struct PrinterChoice {
    std::string printerName;
    std::string outputFile;
    std::optional<Orientation> orientation;
    int copies = 1;
    bool collate = false;
};

}  // namespace morvo::device
