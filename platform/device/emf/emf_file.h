#pragma once

#include "device/emf/emf_writer.h"

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string_view>

namespace morvo::device {

// A metafile drawn into a file. The file is made with the metafile, so a folder that cannot
// take it is known before anything is drawn; the records go to the file as they are drawn and
// closing completes it with its header.
class EmfFile {
public:
    // Nothing when the file cannot be created.
    static std::unique_ptr<EmfFile> create(const std::filesystem::path& file, const TextMeasurer& measurer);
    ~EmfFile();
    EmfFile(const EmfFile&) = delete;
    EmfFile& operator=(const EmfFile&) = delete;

    EmfWriter& context() { return writer_; }
    // Writes the metafile; false, with no partial file left, when it cannot be written whole.
    bool close();

private:
    EmfFile(std::filesystem::path file, std::FILE* out, const TextMeasurer& measurer);
    void write(std::string_view bytes);

    std::filesystem::path file_;
    std::FILE* out_;
    bool written_ = true;   // every byte so far reached the file
    EmfWriter writer_;
};

}  // namespace morvo::device
