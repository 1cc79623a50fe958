#pragma once

#include "dialogs/message_box.h"
#include "process/work_folder.h"
#include "text/text_file.h"

#include <string>
#include <system_error>

namespace morvo {

// What the design programs tell about the files and folders they write.

// "Nie można zapisać <what> "<file>": <reason>.", what "pliku" unless the file is named for
// what it holds ("szkicu płyty").
std::string cannotWrite(const std::filesystem::path& file, std::error_code cause, const std::string& what = "pliku");
std::string cannotWrite(const FileWriteError& error, const std::string& what = "pliku");

// After a failed save of the settings file: tells why and asks whether the program ends without
// saving them. True when it does.
bool endWithoutSavingSettings(MessageBox& messageBox, const FileWriteError& error, const std::string& title);

// Told once at start: where the work files go when the temporary folder cannot take them, or
// that no folder can. Nothing when the folder stands in the temporary folder.
void tellWhereWorkFilesGo(MessageBox& messageBox, const WorkFolder& work, const std::string& title);

// The work folder whole, made again where it is not (WorkFolder::ready); false after telling the
// user why it cannot be.
bool workFolderReady(const WorkFiles& work, MessageBox& messageBox, const std::string& title);

}  // namespace morvo
