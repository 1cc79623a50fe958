#pragma once

#include "device/device_context.h"
#include "text/text_file.h"

#include <string>

namespace morvo::device {

// Where the pages of one document go: a printer, one metafile file per page, or one metafile
// for the clipboard.
class PageOutput {
public:
    virtual ~PageOutput() = default;

    virtual DeviceCaps caps() const = 0;
    // Starts the document and its first page: a positive number (a printer's job number), or 0
    // or less when the output refused to start.
    virtual long startDocument(const std::string& name) = 0;
    // Why the document could not start, go on or be delivered, in words for the user; for a
    // start that failed, empty when there is nothing to add.
    virtual std::string refusal() const { return {}; }
    // The device context of the current page; valid once the document has started.
    virtual DeviceContext& context() = 0;
    // Ends the page and starts the next; false, with refusal() saying why, when the document
    // cannot go on.
    virtual bool nextPage() = 0;
    // Ends the document and delivers it; false, with refusal() saying why, when any part of it
    // could not be delivered.
    virtual bool endDocument() = 0;
    // Drops the document: nothing of it is printed, kept or handed on.
    virtual void abandon() = 0;
};

// "Nie można zapisać pliku „<file>”: <why>.": what an output tells of a file it cannot write,
// why in the given words or for the error's cause.
std::string cannotWriteFile(const std::string& file, const std::string& why);
std::string cannotWriteFile(const FileWriteError& error);

}  // namespace morvo::device
