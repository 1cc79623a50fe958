#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace morvo::device {

// Why the print queue of the named printer cannot take a job now (it is stopped or refuses
// jobs), in words for the user that name the printer; empty when it can, or when the print
// system does not know the queue (the job then fails when it starts).
std::string printQueueRefusal(const std::string& printerName);

// Print options by their CUPS names and values.
using PrintOptions = std::vector<std::pair<std::string, std::string>>;

// Hands the PDF document to the queue of the named printer (a printer instance "queue/name"
// goes to its queue) as one job under the title; empty when the queue took it whole, else why
// not in words for the user. A job the queue took in part is cancelled.
std::string sendToPrintQueue(const std::string& printerName, const std::string& title, std::string_view pdf,
                             const PrintOptions& options);

}  // namespace morvo::device
