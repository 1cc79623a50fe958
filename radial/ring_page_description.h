#pragma once

#include "radial/morvokok.h"
#include "radial/ring_report.h"
#include "report/print_job.h"

#include <filesystem>
#include <string>
#include <vector>

namespace morvo {

inline constexpr const char* kRingDocumentFileName = "MORVORAD.wyd";
inline constexpr const char* kRingPageHeaderFileName = "MORVORAD1.wyd";
inline const CommandFiles kRingCommandFiles{kRingDocumentFileName, kRingPageHeaderFileName};

// The page header the print utility draws on every page of the ring report.
std::vector<std::string> ringPageFrame(const RingReport& report, const MorvoKOK& k);

// The whole ring report as page-description commands; pictures are named in reportDir.
std::vector<std::string> ringDocument(const RingReport& report, const MorvoKOK& k,
                                      const std::filesystem::path& reportDir);

// Writes the page-header file and the document file into reportDir. Throws FileWriteError.
void writeRingCommandFiles(const RingReport& report, const MorvoKOK& k, const std::filesystem::path& reportDir);

}  // namespace morvo
