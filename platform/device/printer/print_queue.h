#pragma once

#include <string>

namespace morvo::device {

// Why the print queue of the named printer cannot take a job now (it is stopped or refuses
// jobs), in words for the user that name the printer; empty when it can, or when the print
// system does not know the queue (the job then fails when it starts).
std::string printQueueRefusal(const std::string& printerName);

}  // namespace morvo::device
