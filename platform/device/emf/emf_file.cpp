#include "device/emf/emf_file.h"

#include "device/emf/emf_records.h"

namespace morvo::device {

namespace {

constexpr std::size_t kWrittenInPiecesOf = 1 << 16;

}  // namespace

// The header's place is kept at the start; the records follow as they are made.
EmfFile::EmfFile(const std::filesystem::path& file, NamedBy namedBy, const TextMeasurer& measurer)
    : file_(file, namedBy), writer_(measurer, [this](std::string_view bytes) { write(bytes); })
{
    write(std::string(emf::kHeaderSize, '\0'));
}

void EmfFile::write(std::string_view bytes)
{
    if (finished_) return;
    pending_ += bytes;
    if (pending_.size() >= kWrittenInPiecesOf) flush();
}

void EmfFile::flush()
{
    if (!failure_) {
        try {
            file_.writeAt(written_, pending_);
            written_ += pending_.size();
        } catch (const FileWriteError& error) {
            failure_ = error;
        }
    }
    pending_.clear();
}

void EmfFile::finish()
{
    write(EmfWriter::endRecord());
    flush();
    finished_ = true;
    if (failure_) throw *failure_;
    if (!writer_.complete())  // a record was dropped at the format's 4 GiB
        throw FileWriteError("Cannot write", file_.file(), std::make_error_code(std::errc::file_too_large));
    file_.writeAt(0, writer_.header());
    file_.finish();
}

}  // namespace morvo::device
