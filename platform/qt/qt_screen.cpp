/*
 * Reports the primary screen's pixel size converted to twips with kTwipsPerPixel; when there is no
 * primary screen it reports a size of zero.
 */
#include "qt/qt_screen.h"

#include "canvas/picture_renderer.h"

#include <QGuiApplication>
#include <QScreen>

namespace morvo {

ScreenSize QtScreen::size() const
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) return {};
    const QSize pixels = screen->size();
    return {static_cast<Single>(pixels.width() * kTwipsPerPixel),
            static_cast<Single>(pixels.height() * kTwipsPerPixel)};
}

}  // namespace morvo
