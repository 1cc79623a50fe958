#include "device/emf/emf_file.h"

#include "device/emf/emf_records.h"

#include <unistd.h>

namespace morvo::device {

std::unique_ptr<EmfFile> EmfFile::create(const std::filesystem::path& file, const TextMeasurer& measurer)
{
    std::FILE* out = std::fopen(file.c_str(), "wb");
    if (!out) return nullptr;
    return std::unique_ptr<EmfFile>(new EmfFile(file, out, measurer));
}

// The header's place is kept at the start; the records follow as they are made.
EmfFile::EmfFile(std::filesystem::path file, std::FILE* out, const TextMeasurer& measurer)
    : file_(std::move(file)), out_(out),
      writer_(measurer, [this](std::string_view bytes) { write(bytes); })
{
    write(std::string(emf::kHeaderSize, '\0'));
}

EmfFile::~EmfFile()
{
    if (out_) std::fclose(out_);
}

void EmfFile::write(std::string_view bytes)
{
    if (written_ && std::fwrite(bytes.data(), 1, bytes.size(), out_) != bytes.size()) written_ = false;
}

bool EmfFile::close()
{
    if (!out_) return false;
    write(EmfWriter::endRecord());
    const std::string header = writer_.header();
    if (written_ && std::fseek(out_, 0, SEEK_SET) != 0) written_ = false;
    write(header);
    const bool whole = written_ && writer_.complete() && std::fflush(out_) == 0 && ::fsync(::fileno(out_)) == 0;
    const bool closed = std::fclose(out_) == 0;
    out_ = nullptr;
    if (whole && closed) return true;
    std::error_code ignored;
    if (std::filesystem::is_regular_file(file_, ignored)) std::filesystem::remove(file_, ignored);
    return false;
}

}  // namespace morvo::device
