/*
 * Builds the message for a file that cannot be written, either from the given words or from a
 * FileWriteError's file and cause.
 */
#include "device/page_output.h"

namespace morvo::device {

std::string cannotWriteFile(const std::string& file, const std::string& why)
{
    return "Nie można zapisać pliku „" + file + "”: " + why + ".";
}

std::string cannotWriteFile(const FileWriteError& error)
{
    return cannotWriteFile(error.file().string(), failureReason(error.cause()));
}

}  // namespace morvo::device
