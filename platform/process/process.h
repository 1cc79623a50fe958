#pragma once

#include "runtime/basic_types.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace morvo {

// Starts the program with the arguments as they stand (no shell), in this program's environment
// or, with a temporary folder given, with that folder as its $TMPDIR; its process id, or nothing
// when it cannot be started.
std::optional<Long> startProgram(const std::filesystem::path& program, const std::vector<std::string>& arguments,
                                 const std::filesystem::path& temporaryFolder = {});

enum class ProcessWait { Ended, TimedOut, Failed };

// Waits until the process has ended or the time-out has passed (milliseconds; -1 waits without a
// time-out). Failed for an id that no process has. A child of this program that has ended is
// reaped. Where the system has no pidfd_open, only this program's children can be waited for:
// another's process fails.
ProcessWait waitForProcess(Long processId, Long timeoutMs);

// Whether a process with the id runs (or has ended without being reaped), this user's or another's.
bool processRunning(Long processId);

// The same wait; false only when it fails.
bool Czekaj_na_proces(Long processId, Long timeoutMs);

}  // namespace morvo
