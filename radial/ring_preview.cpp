// The preview of the ring and its bolts on the bolts page of the ring program's input form.
#include "radial/morvo3ok.h"

#include "common/input_ranges.h"
#include "common/messages.h"
#include "format/number_format.h"
#include "runtime/conversions.h"
#include "runtime/runtime_error.h"

#include <cmath>

namespace morvo {

namespace {

constexpr double kPi = 3.14159265358979;
constexpr double kBoltRadius = 25;

double fieldValue(const TextBox& field)
{
    const auto value = parseNumber(field.Text);
    if (!value) throw RuntimeError(ErrorCode::TypeMismatch);
    return *value;
}

// One or two bolts: fewer than the ring takes, but also the first digit of 10 to 29 bolts being
// typed, which the preview passes over and the field tells when it is left.
bool fewBolts(double count) { return count >= 1 && count < kRingBoltCountRange.low; }

double divide(double dividend, double divisor)
{
    if (divisor == 0) throw RuntimeError(ErrorCode::DivisionByZero);
    return dividend / divisor;
}

}  // namespace

void Morvo3OK::Rysuj_P1()
{
    Picture1.canvas().Cls();
    // A field being typed, still empty, leaves the picture empty without a message.
    for (const TextBox* field : {&Text3, &Text4, &Text11, &Text12})
        if (field->Text.find_first_not_of(' ') == std::string::npos) return;
    try {
        drawRing();
    } catch (const RuntimeError& error) {
        const std::string text = error.code() == ErrorCode::TypeMismatch
                                     ? std::string(kNotANumber)
                                     : formatNumber(static_cast<double>(error.number()), "#####") + "K3!!";
        s_.messageBox.show(Message(text, MsgIcon::Exclamation));
    }
}

void Morvo3OK::Text12_LostFocus()
{
    const auto count = parseNumber(Text12.Text);
    if (count && fewBolts(std::nearbyint(*count)))
        s_.messageBox.show(Message(kRingBoltCountRange.message(), MsgIcon::Exclamation));
}

// Draws from the fields alone: an outer radius or a bolt count the ring cannot have is told with
// the field's range, and nothing shown here replaces the last usable ring of the settings.
void Morvo3OK::drawRing()
{
    const double Rz = toSingle(fieldValue(Text3));
    const double Rw = toSingle(fieldValue(Text4));
    const double R = toSingle(fieldValue(Text11));
    const double boltCount = std::nearbyint(fieldValue(Text12));  // rounded as toInteger rounds
    const auto refused = [this](const FieldRange& range, double value) {
        if (range.contains(value)) return false;
        s_.messageBox.show(Message(range.message(), MsgIcon::Exclamation));
        return true;
    };
    if (refused(kRingRadiusRange, Rz) || fewBolts(boltCount) || refused(kRingBoltCountRange, boltCount)) return;
    const int bolts = toInteger(boltCount);

    Canvas& c = Picture1.canvas();
    const double xc = Picture1.Width / 2, yc = Picture1.Height / 2;
    const double r0 = Int(0.8 * xc);
    c.FillStyle = Canvas::Fill::Transparent;
    c.ForeColor = QBColor(0);
    c.DrawStyle = LineStyle::Solid;
    c.Circle(xc, yc, r0);
    c.Circle(xc, yc, Int(r0 * divide(Rw, Rz)));

    c.ForeColor = QBColor(3);
    c.DrawStyle = LineStyle::DashDot;
    const double r = Int(r0 * R / Rz);
    c.Circle(xc, yc, r);

    const double step = divide(2 * kPi, bolts);
    c.DrawStyle = LineStyle::Solid;
    c.ForeColor = QBColor(12);
    c.FillColor = QBColor(12);
    c.FillStyle = Canvas::Fill::Solid;
    for (int i = 1; i <= bolts; ++i)
        c.Circle(xc + r * std::cos((i - 1) * step), yc + r * std::sin((i - 1) * step), kBoltRadius);
    c.FillStyle = Canvas::Fill::Transparent;
}

}  // namespace morvo
