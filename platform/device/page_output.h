#pragma once

#include "device/device_context.h"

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
    // Why the document could not start or be delivered, in words for the user; empty when there
    // is nothing to add.
    virtual std::string refusal() const { return {}; }
    // The device context of the current page; valid once the document has started.
    virtual DeviceContext& context() = 0;
    // Ends the page and starts the next; false when the next page cannot be had.
    virtual bool nextPage() = 0;
    // Ends the document and delivers it; false when any part of it could not be delivered.
    virtual bool endDocument() = 0;
    // Drops the document: nothing of it is printed, kept or handed on.
    virtual void abandon() = 0;
};

}  // namespace morvo::device
