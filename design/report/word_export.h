#pragma once

#include "common/morvok.h"
#include "report/report_text.h"
#include "wordproc/word_processor.h"

#include <filesystem>

namespace morvo {

// Builds the report in a new word-processor document: the texts appended in the block order of
// the printed report, the pictures from reportDir placed by their offsets in points. Throws
// WordProcessorError when a picture cannot be placed.
void buildWordReport(WordDocument& document, const ReportText& report, const MorvoK& k,
                     const std::filesystem::path& reportDir);

}  // namespace morvo
