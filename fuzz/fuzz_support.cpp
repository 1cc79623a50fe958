/*
 * Supports the fuzz targets. require aborts on a broken invariant, while a per-process scratch
 * directory and an offscreen Qt application, made on first need, serve the targets that touch
 * files or paint. MemoryPages draws pages in memory and checks each recorded or metafile page when
 * the next page starts or the document ends. A Recorded or Metafiles page gets a fresh device per
 * page, while Painted keeps one device for every page.
 */
#include "fuzz/fuzz_support.h"

#include "device/emf/emf_reader.h"
#include "device/emf/emf_writer.h"
#include "device/qt/painter_device.h"
#include "device/qt/qt_fonts.h"
#include "print/interpreter.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <unistd.h>

namespace morvo::fuzz {

namespace fs = std::filesystem;

const device::FixedPitchMeasurer kMeasurer;

void require(bool holds, const char* what)
{
    if (holds) return;
    std::fprintf(stderr, "fuzz invariant broken: %s\n", what);
    std::abort();
}

namespace {

// mkdtemp rewrites its template in place, so the path needs a writable buffer; being static, it
// starts zeroed, which ends the copied name, and removeScratch reads the name that mkdtemp filled
// in.
char scratchPath[4096];

void removeScratch()
{
    std::error_code ignored;
    fs::remove_all(scratchPath, ignored);
}

}  // namespace

const fs::path& scratchDirectory()
{
    static const fs::path directory = [] {
        std::error_code error;
        const fs::path base = fs::is_directory("/dev/shm", error) ? fs::path("/dev/shm") : fs::temp_directory_path();
        const std::string name = (base / "morvo-fuzz-XXXXXX").string();
        // Strictly less, so the zero after the name stays inside the buffer.
        require(name.size() < sizeof scratchPath, "scratch path fits");
        name.copy(scratchPath, name.size());
        require(::mkdtemp(scratchPath) != nullptr, "scratch directory made");
        std::atexit(removeScratch);
        return fs::path(scratchPath);
    }();
    return directory;
}

void ensureGuiApplication()
{
    if (QCoreApplication::instance()) return;
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    // Static because QGuiApplication keeps references to argc and argv, which must outlive it.
    static int argc = 1;
    static char name[] = "fuzz";
    static char* argv[] = {name, nullptr};
    static QGuiApplication application(argc, argv);
}

void writeFile(const fs::path& file, const std::string& bytes)
{
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    require(static_cast<bool>(out), "scratch file written");
}

namespace {

// The page image with its painter, made before the device that draws with them.
struct PageImage {
    // Its pixels are never looked at: the page is left unfilled, which costs nothing until drawn on.
    explicit PageImage(device::DeviceCaps caps) : image(caps.pixelsX, caps.pixelsY, QImage::Format_RGB32), painter(&image) {}
    QImage image;
    QPainter painter;
    device::QtTextMeasurer measurer;
};

// Every page of a document painted by Qt onto one image, with the printer's backend and measures.
class PaintedPages : private PageImage, public device::PainterDevice {
public:
    // PageImage is the first base, so the image, painter and measurer exist before PainterDevice
    // is given them.
    explicit PaintedPages(device::DeviceCaps caps) : PageImage(caps), PainterDevice(painter, caps, measurer) {}
};

}  // namespace

// Calling newPage here gives context() a device before the first drawing.
MemoryPages::MemoryPages(device::DeviceCaps caps, Pages pages) : caps_(caps), pages_(pages) { newPage(); }

void MemoryPages::newPage()
{
    switch (pages_) {
    case Pages::Recorded: page_ = std::make_unique<device::RecordingDevice>(caps_, kMeasurer); break;
    case Pages::Metafiles: page_ = std::make_unique<device::EmfWriter>(kMeasurer, caps_); break;
    case Pages::Painted:
        if (!page_) page_ = std::make_unique<PaintedPages>(caps_);
        break;
    }
}

device::DeviceContext& MemoryPages::context() { return *page_; }

// A finished metafile page must read back whole; every recorded drawing stays near the page.
void MemoryPages::finishPage()
{
    // Each coordinate may reach sixteen times kFarthestPixel in absolute value.
    constexpr long kNear = 16L * print::kFarthestPixel;
    const auto near = [](device::Point p) { return std::labs(p.x) <= kNear && std::labs(p.y) <= kNear; };
    if (pages_ == Pages::Painted) return;
    if (pages_ == Pages::Metafiles) {
        // The static_cast holds because newPage made an EmfWriter for this mode.
        const auto& writer = static_cast<const device::EmfWriter&>(*page_);
        const std::string bytes = writer.bytes();
        const auto document = device::readEmf(bytes);
        require(document.has_value(), "metafile page reads back");
        require(document->header.bytes == bytes.size(), "metafile size in its header");
        require(near({document->header.bounds.left, document->header.bounds.top}) &&
                    near({document->header.bounds.right, document->header.bounds.bottom}),
                "metafile bounds near the page");
        return;
    }
    for (const auto& drawing : static_cast<const device::RecordingDevice&>(*page_).drawings()) {
        for (device::Point p : drawing.points) require(near(p), "drawn point near the page");
        require(near({drawing.box.left, drawing.box.top}) && near({drawing.box.right, drawing.box.bottom}),
                "drawn box near the page");
    }
}

bool MemoryPages::nextPage()
{
    finishPage();
    // count_ starts at 1, so starting the millionth page aborts.
    require(++count_ < 1'000'000, "page count bounded");
    newPage();
    return true;
}

bool MemoryPages::endDocument()
{
    finishPage();
    return true;
}

}  // namespace morvo::fuzz
