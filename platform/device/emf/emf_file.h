#pragma once

#include "device/emf/emf_writer.h"
#include "text/text_file.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace morvo::device {

// A metafile drawn into a file, written as FileReplacement writes it. The temporary is made
// with the metafile, so a folder that cannot take it is known before anything is drawn; the
// records go to it as they are drawn, finishing completes it with its header, and only then can
// it be put in the file's place.
class EmfFile {
public:
    // Throws FileWriteError when the file cannot be made.
    EmfFile(const std::filesystem::path& file, NamedBy namedBy, const TextMeasurer& measurer);
    EmfFile(const EmfFile&) = delete;
    EmfFile& operator=(const EmfFile&) = delete;

    EmfWriter& context() { return writer_; }
    // Completes the metafile; throws FileWriteError when it was not written whole. What is drawn
    // after it is dropped.
    void finish();
    // Puts the finished metafile in the file's place; throws FileWriteError.
    void putInPlace() { file_.putInPlace(); }

private:
    void write(std::string_view bytes);
    void flush();

    FileReplacement file_;
    std::string pending_;            // records not yet written
    std::uint64_t written_ = 0;      // bytes in the file
    std::optional<FileWriteError> failure_;
    bool finished_ = false;
    EmfWriter writer_;
};

}  // namespace morvo::device
