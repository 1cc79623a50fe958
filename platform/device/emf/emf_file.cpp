#include "device/emf/emf_file.h"

#include <unistd.h>

namespace morvo::device {

std::unique_ptr<EmfFile> EmfFile::create(const std::filesystem::path& file, const TextMeasurer& measurer)
{
    std::FILE* out = std::fopen(file.c_str(), "wb");
    if (!out) return nullptr;
    return std::unique_ptr<EmfFile>(new EmfFile(file, out, measurer));
}

EmfFile::EmfFile(std::filesystem::path file, std::FILE* out, const TextMeasurer& measurer)
    : file_(std::move(file)), out_(out), writer_(measurer)
{
}

EmfFile::~EmfFile()
{
    if (out_) std::fclose(out_);
}

bool EmfFile::close()
{
    if (!out_) return false;
    const std::string bytes = writer_.bytes();
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), out_) == bytes.size() &&
                         std::fflush(out_) == 0 && ::fsync(::fileno(out_)) == 0;
    const bool closed = std::fclose(out_) == 0;
    out_ = nullptr;
    if (written && closed) return true;
    std::error_code ignored;
    if (std::filesystem::is_regular_file(file_, ignored)) std::filesystem::remove(file_, ignored);
    return false;
}

}  // namespace morvo::device
