/*
 * Reads BMP files into device::Dib values, checking each header field against the file's size.
 * readBitmapFile reads the bytes and readBitmap hands them to picture, which gives either a Dib or
 * the reason the file is unusable. The Dib keeps a 40-byte info header, any colour masks, a
 * palette filled up to its full size, and the pixel rows as stored. BitmapFiles::read keeps
 * results by path from least to most recently used, and drops the oldest once their bytes pass
 * kBitmapCacheBytes.
 */
#include "print/bitmap_file.h"

#include "text/text_file.h"

#include <algorithm>
#include <cstdint>

namespace morvo::print {

namespace {

constexpr std::size_t kFileHeaderBytes = 14;
constexpr std::uint32_t kInfoHeaderBytes = 40;
constexpr std::uint32_t kBiRgb = 0;
constexpr std::uint32_t kBiBitfields = 3;

class Bytes {
public:
    explicit Bytes(const std::string& data) : data_(data) {}
    // Little-endian values built from single bytes, so the host's byte order and alignment play no
    // part.
    std::uint32_t u16(std::size_t at) const { return byte(at) | byte(at + 1) << 8; }
    std::uint32_t u32(std::size_t at) const { return u16(at) | u16(at + 2) << 16; }
    std::int32_t i32(std::size_t at) const { return static_cast<std::int32_t>(u32(at)); }

private:
    std::uint32_t byte(std::size_t at) const { return static_cast<unsigned char>(data_[at]); }
    // A reference, so the string must outlive the Bytes.
    const std::string& data_;
};

// Every index of a palette picture finds its colour: a short table is filled up with black to
// all 2^bits entries, and the header then counts the full table.
void completeColourTable(std::string& info, std::uint32_t bits)
{
    const std::size_t full = kInfoHeaderBytes + (std::size_t{1} << bits) * 4;
    info.resize(full, '\0');
    // biClrUsed lies at offset 32 of the info header.
    std::fill_n(info.begin() + 32, 4, '\0');  // biClrUsed 0: the whole table
}

bool knownDepth(std::uint32_t bits) { return bits == 1 || bits == 4 || bits == 8 || bits == 16 || bits == 24 || bits == 32; }

// The picture of a file whose every part has been checked; the reason when one is wrong.
std::variant<device::Dib, std::string> picture(std::string data)
{
    if (data.size() < kFileHeaderBytes + kInfoHeaderBytes) return "file too short";
    if (data[0] != 'B' || data[1] != 'M') return "no bitmap signature";
    const Bytes b(data);
    const std::uint32_t headerSize = b.u32(14);
    // Only the 40-, 108- and 124-byte info headers are taken.
    if (headerSize != 40 && headerSize != 108 && headerSize != 124) return "information header of " + std::to_string(headerSize) + " bytes";
    if (kFileHeaderBytes + headerSize > data.size()) return "information header past the end of the file";
    const std::int32_t width = b.i32(18);
    const std::int32_t height = b.i32(22);
    // A negative height marks rows stored top first; both signs are bound by kMaxBitmapSide.
    if (width < 1 || width > kMaxBitmapSide || height == 0 || height < -kMaxBitmapSide || height > kMaxBitmapSide)
        return "dimensions outside 1.." + std::to_string(kMaxBitmapSide);
    if (b.u16(26) != 1) return "planes not 1";
    const std::uint32_t bits = b.u16(28);
    if (!knownDepth(bits)) return "bit depth " + std::to_string(bits);
    const std::uint32_t compression = b.u32(30);
    // Bitfield masks are taken only at 16 and 32 bits.
    if (compression != kBiRgb && !(compression == kBiBitfields && (bits == 16 || bits == 32)))
        return "compression " + std::to_string(compression);

    const std::uint32_t used = b.u32(46);
    const std::uint32_t paletteLimit = bits <= 8 ? 1u << bits : 256u;
    if (used > paletteLimit) return "colour table of " + std::to_string(used) + " entries";
    // A used count of zero means the full 2^bits table at palette depths, and no table above 8
    // bits.
    const std::uint32_t colours = used != 0 ? used : bits <= 8 ? 1u << bits : 0u;
    // With a 40-byte header the three colour masks follow it; the longer headers hold them.
    const std::size_t masks = compression == kBiBitfields ? 12 : 0;
    // A longer header holds the masks inside it, so the table starts right after the header.
    const std::size_t tableStart = kFileHeaderBytes + headerSize + (headerSize == kInfoHeaderBytes ? masks : 0);
    const std::size_t tableEnd = tableStart + std::size_t{colours} * 4;
    const std::size_t pixels = b.u32(10);
    if (tableEnd > pixels) return "colour table overlaps the pixels";
    // Rows are padded to four bytes: width 5 at 4 bits takes 20 bits, stored as (20 + 31) / 32 * 4
    // = 4 bytes.
    const std::size_t stride = (std::size_t{static_cast<std::uint32_t>(width)} * bits + 31) / 32 * 4;
    const std::size_t rows = static_cast<std::size_t>(height < 0 ? -std::int64_t{height} : height);
    // The subtraction keeps the sum of offset and pixel bytes from wrapping around.
    if (pixels > data.size() || stride * rows > data.size() - pixels) return "pixels past the end of the file";

    device::Dib dib;
    // The masks stand right after the first 40 header bytes in every form.
    dib.info = data.substr(kFileHeaderBytes, kInfoHeaderBytes + masks) + data.substr(tableStart, tableEnd - tableStart);
    // The size field becomes 40, as only the first 40 header bytes and the masks are kept.
    dib.info[0] = static_cast<char>(kInfoHeaderBytes);
    dib.info[1] = dib.info[2] = dib.info[3] = '\0';
    if (bits <= 8) completeColourTable(dib.info, bits);
    dib.width = width;
    dib.height = height;
    // The file's own string becomes the pixels: everything before the offset is cut and anything
    // after the last row is dropped.
    data.erase(0, pixels);
    data.resize(stride * rows);
    dib.bits = std::move(data);
    return dib;
}

}  // namespace

std::variant<device::Dib, UnusableBitmap> readBitmapFile(const std::filesystem::path& file)
{
    auto data = readFileBytes(file, kMaxBitmapFileBytes);
    if (const auto* failure = std::get_if<FileReadFailure>(&data)) {
        // A file too large and a file picture rejects carry true in UnusableBitmap; other read
        // failures carry false.
        if (*failure == FileReadFailure::TooLarge) return UnusableBitmap{true, "file too large"};
        return UnusableBitmap{false, "cannot be read"};
    }
    return readBitmap(std::get<std::string>(std::move(data)));
}

std::variant<device::Dib, UnusableBitmap> readBitmap(std::string bytes)
{
    auto read = picture(std::move(bytes));
    if (auto* reason = std::get_if<std::string>(&read)) return UnusableBitmap{true, *reason};
    return std::get<device::Dib>(std::move(read));
}

BitmapFiles::Read BitmapFiles::read(const std::string& path)
{
    const auto known = std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.path == path; });
    if (known != entries_.end()) {
        // A hit moves its entry to the end, so the list runs from least to most recently used.
        std::rotate(known, known + 1, entries_.end());
        return entries_.back().read;
    }
    // Failures are kept too, counted as zero bytes, so the same path is not read again.
    Entry entry{path, UnusableBitmap{}, 0};
    auto read = readBitmapFile(path);
    if (auto* dib = std::get_if<device::Dib>(&read)) {
        entry.bytes = dib->info.size() + dib->bits.size();
        entry.read = std::make_shared<const device::Dib>(std::move(*dib));
    } else {
        entry.read = std::get<UnusableBitmap>(read);
    }
    bytes_ += entry.bytes;
    entries_.push_back(std::move(entry));
    // The newest entry always stays, even when it alone passes the limit.
    while (bytes_ > kBitmapCacheBytes && entries_.size() > 1) {
        bytes_ -= entries_.front().bytes;
        entries_.erase(entries_.begin());
    }
    return entries_.back().read;
}

}  // namespace morvo::print
