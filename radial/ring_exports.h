#pragma once

#include "radial/morvokok.h"
#include "radial/ring_report.h"
#include "report/rtf_export.h"

#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

namespace morvo {

// The ring report as the lines of an RTF file, in ASCII, in the style Tryb_RTF chooses.
// Pages are counted from Strona, which stays as it is. Report texts are escaped; the pictures
// the import fields name are embedded, from reportDir, in the fields' results. The shear
// lines and the anchor block are left out.
std::vector<std::string> ringRtfReport(const RingReport& report, const MorvoKOK& k, RtfStyle style,
                                       const std::tm& now, const std::filesystem::path& reportDir);

// The ring report as plain text lines, without pictures, shear lines and anchor block.
std::vector<std::string> ringTextReport(const RingReport& report, const MorvoKOK& k);

}  // namespace morvo
