#pragma once

#include "device/emf/emf_writer.h"

#include <cstdio>
#include <filesystem>
#include <memory>

namespace morvo::device {

// A metafile drawn into a file. The file is made with the metafile, so a folder that cannot
// take it is known before anything is drawn; closing writes the drawing.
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

    std::filesystem::path file_;
    std::FILE* out_;
    EmfWriter writer_;
};

}  // namespace morvo::device
