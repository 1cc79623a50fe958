// The plate preview on the bolts page of the main input form.
#include "input/morvo3.h"

#include "common/input_ranges.h"
#include "common/messages.h"
#include "format/number_format.h"
#include "runtime/conversions.h"

#include <algorithm>
#include <cmath>

namespace morvo {

namespace {

constexpr double kMargin = 1.3;  // the larger extent fills 1/1.3 of the picture

// The number stands right of its bolt, top level with the centre; where the drawing ends there,
// left of it, and never below or above the drawing.
void placeBoltNumber(Canvas& c, double x, double y, double radius, const std::string& number, double halfW,
                     double halfH)
{
    const double width = c.TextWidth(number), height = c.TextHeight();
    const double beside = x + radius + width <= halfW ? x + radius : x - radius - width;
    c.CurrentX = std::max(-halfW, std::min(beside, halfW - width));
    c.CurrentY = std::min(halfH, std::max(y, -halfH + height));
}

}  // namespace

void Morvo3::Rysuj_P3()
{
    Picture3.canvas().Cls();
    const auto length = parseNumber(Text3.Text);
    const auto width = parseNumber(Text4.Text);
    if (!length || !width) {
        s_.messageBox.show(Message(kNotANumber, MsgIcon::Exclamation));
        return;
    }
    for (const auto& [value, range] : {std::pair{*length, kPlateLengthRange}, {*width, kPlateWidthRange}}) {
        if (!range.contains(value)) {
            s_.messageBox.show(Message(range.message(), MsgIcon::Exclamation));
            return;
        }
    }
    drawPlate(*length, *width);
}

void Morvo3::drawPlate(double lengthMm, double widthMm)
{
    const Single lengthCm = toSingle(lengthMm / 10);
    const Single widthCm = toSingle(widthMm / 10);
    const Integer lengthWholeMm = toInteger(Int(lengthCm * 10.0f));
    const Integer widthWholeMm = toInteger(Int(widthCm * 10.0f));
    k.Lx_cm = lengthCm;
    k.Ly_cm = widthCm;
    k.Lx_mm = lengthWholeMm;
    k.Ly_mm = widthWholeMm;

    // Extent to fit, cm: bolts on the positive side widen it.
    double extentX = k.Lx_cm, extentY = k.Ly_cm;
    for (int i = 1; i <= k.Liczba_srub; ++i) {
        extentX = std::max<double>(extentX, 2 * k.Sr_x[i]);
        extentY = std::max<double>(extentY, 2 * k.Sr_y[i]);
    }
    const double pictureWidth = std::round(Picture3.Width);
    const double pictureHeight = std::round(Picture3.Height);
    // The size's range keeps both extents and the scale above zero.
    const double scale = std::min(pictureWidth / (extentX * kMargin * 10), pictureHeight / (extentY * kMargin * 10));
    const double halfW = pictureWidth * 0.5 / scale;
    const double halfH = pictureHeight * 0.5 / scale;

    Canvas& c = Picture3.canvas();
    c.Scale(-halfW, halfH, halfW, -halfH);

    const double step = halfW > 1000 ? 1000 : halfW > 100 ? 100 : 50;
    c.DrawWidth = 1;
    c.ForeColor = QBColor(0);
    const double barX = -0.94 * halfW, barY = -0.92 * halfH;
    c.FillStyle = Canvas::Fill::Solid;
    c.FillColor = QBColor(0);
    c.Circle(barX, barY, 0.02 * halfW);
    c.Circle(barX + step, barY, 0.02 * halfW);
    c.FillStyle = Canvas::Fill::Transparent;
    c.Line(barX, barY, barX + step, barY);
    // The label stands clear above the bar and its dots.
    c.CurrentX = barX;
    c.CurrentY = barY + 0.03 * halfW + c.TextHeight();
    c.Print(formatNumber(step, "0") + " mm");

    c.DrawStyle = LineStyle::DashDot;
    c.ForeColor = QBColor(3);
    c.Line(0, 0, Int(0.9 * halfW), 0);
    c.Line(0, 0, Int(-0.9 * halfW), 0);
    c.Line(0, 0, 0, Int(0.9 * halfH));
    c.Line(0, 0, 0, Int(-0.9 * halfH));
    c.DrawStyle = LineStyle::Solid;

    const auto letter = [&c](double x, double y, const char* text) {
        c.CurrentX = x;
        c.CurrentY = y;
        c.Print(text);
    };
    letter(-Int(0.92 * halfW), 0.2 * halfH, "x");
    letter(Int(0.92 * halfW), 0.2 * halfH, "x");
    letter(0.02 * halfW, -Int(0.75 * halfH), "y");
    letter(0.02 * halfW, Int(0.98 * halfH), "y");

    c.ForeColor = QBColor(0);
    c.DrawWidth = 2;
    const double lx = 10.0 * k.Lx_cm, ly = 10.0 * k.Ly_cm;
    c.Box(lx / 2, ly / 2, -lx / 2, -ly / 2);

    c.DrawWidth = 1;
    c.font.bold = true;
    for (int i = 1; i <= k.Liczba_srub; ++i) {
        const double x = 10.0 * k.Sr_x[i], y = 10.0 * k.Sr_y[i], radius = k.Sr_fi[i] / 2.0;
        c.Circle(x, y, radius);
        const std::string number = " " + std::to_string(i);
        placeBoltNumber(c, x, y, radius, number, halfW, halfH);
        c.ForeColor = QBColor(12);
        c.Print(number);
        c.ForeColor = QBColor(0);
    }
    c.font.bold = false;
}

}  // namespace morvo
