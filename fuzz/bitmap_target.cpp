// The bitmap reader, and a picture it accepts drawn on both paths: into a metafile (read back and
// replayed onto a painter, as the preview does) and straight onto a painter, as the printer does.
#include "device/emf/emf_reader.h"
#include "device/emf/emf_writer.h"
#include "device/qt/painter_device.h"
#include "fuzz/fuzz_support.h"
#include "fuzz/targets.h"
#include "print/bitmap_file.h"

#include <QImage>
#include <QPainter>

namespace morvo::fuzz {

int bitmap(const std::uint8_t* data, std::size_t size)
{
    auto read = print::readBitmap(std::string(reinterpret_cast<const char*>(data), size));
    const auto* dib = std::get_if<device::Dib>(&read);
    if (!dib) return 0;
    ensureGuiApplication();
    const device::Rect box{3, 5, 40, 29};

    device::EmfWriter metafile(kMeasurer);
    metafile.stretchDib(box, *dib);
    const std::string bytes = metafile.bytes();
    const auto document = device::readEmf(bytes);
    require(document.has_value(), "metafile with the bitmap reads back");

    QImage page(48, 32, QImage::Format_RGB32);
    page.fill(Qt::white);
    QPainter painter(&page);
    device::PainterDevice printer(painter, device::referenceScreen(), kMeasurer);
    printer.stretchDib(box, *dib);
    device::replayEmf(*document, printer);
    return 0;
}

}  // namespace morvo::fuzz
