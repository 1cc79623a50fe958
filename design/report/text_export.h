#pragma once

#include "common/morvok.h"
#include "report/report_text.h"

#include <string>
#include <vector>

namespace morvo {

// The report as plain text lines, in the block order of the printed report, without pictures.
std::vector<std::string> textReport(const ReportText& report, const MorvoK& k);

}  // namespace morvo
