#pragma once

#include "dialogs/save_file_dialog.h"
#include "print/draw_command_file.h"
#include "print/job_files.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace morvo::print {

inline constexpr const char* kJobFileNameUpper = "W_KK.TXT";
inline constexpr const char* kDefaultMetafileName = "$a1.emf";

// The renderer as the job calls it, given the debug log of the run.
using Renderer = std::function<RenderResult(RenderRequest&, DebugLog&)>;

// One run of the print utility: reads the job file named by the argument (or "W_KK.txt" in
// the current directory), has the document rendered, and writes the result file "W_X.txt" beside
// the job file. Every outcome is reported only through the result file.
void runPrintJob(const std::optional<std::string>& argument, SaveFileDialog& saveDialog, const Renderer& render);

// The save dialog that names the metafile of a job.
SaveFileRequest metafileSaveRequest();

}  // namespace morvo::print
