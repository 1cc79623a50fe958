#pragma once

#include "device/device_context.h"
#include "device/text_run.h"

#include <QFont>
#include <QString>

namespace morvo::device {

// A logical font as Qt draws it: the resolved face at its pixel size, and the horizontal scale
// that gives the asked average character width.
struct QtFont {
    QFont font;
    double stretch = 1.0;
};

QtFont resolveFont(const FontSpec& wanted);

// The characters Qt draws for a text in the font (Greek letters for the Symbol face).
QString drawnText(const FontSpec& wanted, std::u16string_view text);

// Measures with Qt's font engine through fontconfig, device independent: sizes are pixels.
class QtTextMeasurer : public TextMeasurer {
public:
    FontMetrics metrics(const FontSpec& wanted) const override;
    std::vector<int> advances(const FontSpec& wanted, std::u16string_view text) const override;
};

}  // namespace morvo::device
