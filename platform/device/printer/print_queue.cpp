#include "device/printer/print_queue.h"

#include <cups/cups.h>

namespace morvo::device {

namespace {

constexpr const char* kStopped = "5";  // IPP printer-state: 3 idle, 4 processing, 5 stopped

std::string option(const cups_dest_t& queue, const char* name)
{
    const char* value = cupsGetOption(name, queue.num_options, queue.options);
    return value ? value : "";
}

}  // namespace

std::string printQueueRefusal(const std::string& printerName)
{
    cups_dest_t* queue = cupsGetNamedDest(CUPS_HTTP_DEFAULT, printerName.c_str(), nullptr);
    if (!queue) return {};
    std::string state;
    if (option(*queue, "printer-state") == kStopped) state = "jest zatrzymana";
    else if (option(*queue, "printer-is-accepting-jobs") == "false") state = "nie przyjmuje zadań";
    const std::string reasons = option(*queue, "printer-state-reasons");
    const std::string message = option(*queue, "printer-state-message");
    cupsFreeDests(1, queue);
    if (state.empty()) return {};
    std::string text = "Drukarka „" + printerName + "” " + state + " – nic nie zostało wydrukowane.";
    if (!reasons.empty() && reasons != "none") text += "\nStan kolejki: " + reasons;
    if (!message.empty()) text += "\n" + message;
    return text;
}

}  // namespace morvo::device
