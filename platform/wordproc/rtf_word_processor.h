#pragma once

#include "wordproc/word_processor.h"

#include <string>

namespace morvo {

// Our word processor: its documents are saved as RTF on an A4 page, the pictures embedded,
// so that LibreOffice Writer and the common word processors open them (also under ".doc").
class RtfWordProcessor : public WordProcessor {
public:
    // The font and size in points of the documents' text.
    RtfWordProcessor(std::string fontName, int fontPoints);
    std::unique_ptr<WordDocument> addDocument() override;

private:
    std::string fontName_;
    int fontPoints_;
};

}  // namespace morvo
