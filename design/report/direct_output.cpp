/*
 * Writes report text straight to the printer and to the Picture2 preview canvas. Each printer
 * procedure has a _P2 twin that does the same on the picture. Koniec_strony keeps its own page
 * count, starting from k.Strona, and reprints header lines built from the report and from the time
 * given at construction. The text helpers change a font, colour or vertical position only around
 * one print and then reset it, so callers can chain them on one line.
 */
#include "report/direct_output.h"

#include "format/number_format.h"
#include "report/report_blocks.h"

namespace morvo {

namespace {

constexpr Integer kPageEnd = 255;
constexpr double kHeaderTop = 10;
constexpr const char* kSymbolFont = "Symbol";
constexpr int kRed = 12, kBlack = 0;

bool overLimit(Single value) { return value > 1; }

device::Colour printerColour(int entry)
{
    const Rgb colour = QBColor(entry);
    return device::packRgb(colour.blue, colour.green, colour.red);
}

std::string number(Single value) { return formatNumber(value, "#0.00"); }

}  // namespace

DirectOutput::DirectOutput(const MorvoK& k, const ReportText& report, device::TextPrinter& printer,
                           Canvas& picture2, const std::tm& now)
    : k_(k), report_(report), printer_(printer), picture2_(picture2), now_(now), page_(k.Strona)
{
}

void DirectOutput::Koniec_strony(Integer& Biez_Y, Integer& dcx2)
{
    // Below 255 nothing happens. Koniec_strony itself never changes Biez_Y or dcx2, so the caller
    // moves its own position on.
    if (Biez_Y < kPageEnd) return;
    printer_.NewPage();
    ++page_;
    auto header = headerLines(report_, k_);
    // Entry 5 is replaced by the time line carrying the new page number, so headerLines must
    // return at least six lines.
    header[5] = headerTime(now_, 120, page_);
    printer_.CurrentY = kHeaderTop;
    for (const auto& line : header) {
        printer_.CurrentX = dcx2;
        printer_.Print(line);
    }
}

void DirectOutput::Koniec_strony_gb(Integer& Biez_Y, Integer& dcx2)
{
    Koniec_strony(Biez_Y, dcx2);
    // Biez_Y takes this value whether or not a page began, truncated to a whole number.
    Biez_Y = static_cast<Integer>(printer_.CurrentY);
}

void DirectOutput::Przesun_P2() { picture2_.CurrentY += 1; }

void DirectOutput::Czcionka_Symbol(const std::string& text)
{
    const std::string kept = printer_.FontName;
    printer_.FontName = kSymbolFont;
    printer_.Print(text, false);
    // With Jezyk 0 the font becomes Arial CE instead of the kept one.
    printer_.FontName = k_.Jezyk == 0 ? "Arial CE" : kept;
}

void DirectOutput::Znak_Symbol_P2(const std::string& text)
{
    const std::string kept = picture2_.font.name;
    picture2_.font.name = kSymbolFont;
    picture2_.PrintInline(text);
    picture2_.font.name = kept;
}

void DirectOutput::Tekst_LG_druk(const std::string& kind, const std::string& text)
{
    // The position is truncated first, so it comes back whole: from 37.6 the text prints at 39 and
    // CurrentY ends at 37.
    const double y = static_cast<Integer>(printer_.CurrentY);
    printer_.CurrentY = y + 2;
    if (kind == "L") printer_.Print(text, false);
    else if (kind == "G") Czcionka_Symbol(text);
    printer_.CurrentY = y;
}

void DirectOutput::Tekst_LG_P2(const std::string& kind, const std::string& text)
{
    const double y = static_cast<Integer>(picture2_.CurrentY);
    picture2_.CurrentY = y + 4;
    if (kind == "L") picture2_.PrintInline(text);
    else if (kind == "G") Znak_Symbol_P2(text);
    picture2_.CurrentY = y;
}

void DirectOutput::Czcionka_druk(Single x)
{
    printer_.CurrentX = x;
    printer_.FontSize = 9;
    printer_.FontBold = false;
}

void DirectOutput::Odstep_P2(Single x)
{
    picture2_.CurrentX = x;
    picture2_.font.size = 8;
    picture2_.font.bold = false;
}

void DirectOutput::Liczba_kolor(Integer position, const std::string& label, Single value)
{
    printer_.CurrentX = position;
    printer_.Print(label, false);
    // Red is used only above 1: a value of 1.004 prints as 1.00 but in red. The colour is always
    // black afterwards, whatever it was before.
    if (overLimit(value)) printer_.ForeColor = printerColour(kRed);
    printer_.Print(number(value), false);
    printer_.ForeColor = printerColour(kBlack);
}

void DirectOutput::Liczba_kolor_P2(Integer position, const std::string& label, Single value)
{
    picture2_.CurrentX = position;
    picture2_.PrintInline(label);
    if (overLimit(value)) picture2_.ForeColor = QBColor(kRed);
    picture2_.PrintInline(number(value));
    picture2_.ForeColor = QBColor(kBlack);
}

void DirectOutput::OstT(std::string& line, const std::string& A, Single w) { line += A + number(w) + "   "; }

}  // namespace morvo
