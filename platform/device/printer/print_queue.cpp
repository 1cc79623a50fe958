/*
 * Talks to CUPS for the printer output. sendToPrintQueue creates a job on the queue part of the
 * printer name, sends the PDF into it as one document, and cancels the job if any step fails.
 * printQueueRefusal reads the named destination's options to tell whether the queue is stopped or
 * refusing jobs. Both return empty text on success; otherwise they return text naming the printer.
 */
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

std::string notPrinted(const std::string& printerName)
{
    return "Drukarka „" + printerName + "” nie przyjęła wydruku – nic nie zostało wydrukowane.\n" + cupsLastErrorString();
}

bool wholeDocumentSent(const char* queue, int job, const std::string& title, std::string_view pdf)
{
    // The write is tried only after the document start returned CONTINUE.
    const bool sent = cupsStartDocument(CUPS_HTTP_DEFAULT, queue, job, title.c_str(), CUPS_FORMAT_PDF, 1) ==
                          HTTP_STATUS_CONTINUE &&
                      cupsWriteRequestData(CUPS_HTTP_DEFAULT, pdf.data(), pdf.size()) == HTTP_STATUS_CONTINUE;
    // cupsFinishDocument runs even when the start or write failed, so the request is always
    // closed; the job counts as sent only if that finish also succeeds.
    return cupsFinishDocument(CUPS_HTTP_DEFAULT, queue) <= IPP_STATUS_OK_EVENTS_COMPLETE && sent;
}

}  // namespace

std::string sendToPrintQueue(const std::string& printerName, const std::string& title, std::string_view pdf,
                             const PrintOptions& options)
{
    cups_option_t* cupsOptions = nullptr;
    int count = 0;
    for (const auto& [name, value] : options) count = cupsAddOption(name.c_str(), value.c_str(), count, &cupsOptions);
    // "office/duplex" goes to queue "office"; with no slash, find gives npos and substr keeps the
    // whole name.
    const std::string queue = printerName.substr(0, printerName.find('/'));
    const int job = cupsCreateJob(CUPS_HTTP_DEFAULT, queue.c_str(), title.c_str(), count, cupsOptions);
    cupsFreeOptions(count, cupsOptions);
    if (job <= 0) return notPrinted(printerName);
    if (wholeDocumentSent(queue.c_str(), job, title, pdf)) return {};
    // The message is built before cancelling, so cupsLastErrorString still tells of the failed
    // send and not of the cancel.
    std::string why = notPrinted(printerName);
    cupsCancelJob2(CUPS_HTTP_DEFAULT, queue.c_str(), job, 0);
    return why;
}

std::string printQueueRefusal(const std::string& printerName)
{
    cups_dest_t* queue = cupsGetNamedDest(CUPS_HTTP_DEFAULT, printerName.c_str(), nullptr);
    if (!queue) return {};
    std::string state;
    // A stopped queue is reported even if it also refuses jobs; only one state is named.
    if (option(*queue, "printer-state") == kStopped) state = "jest zatrzymana";
    else if (option(*queue, "printer-is-accepting-jobs") == "false") state = "nie przyjmuje zadań";
    const std::string reasons = option(*queue, "printer-state-reasons");
    const std::string message = option(*queue, "printer-state-message");
    // The needed values were already copied into std::string, so the destination can be freed
    // before they are used.
    cupsFreeDests(1, queue);
    if (state.empty()) return {};
    std::string text = "Drukarka „" + printerName + "” " + state + " – nic nie zostało wydrukowane.";
    // "none" means the queue gives no reasons, so it is left out.
    if (!reasons.empty() && reasons != "none") text += "\nStan kolejki: " + reasons;
    if (!message.empty()) text += "\n" + message;
    return text;
}

}  // namespace morvo::device
