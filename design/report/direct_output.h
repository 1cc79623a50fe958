#pragma once

#include "canvas/canvas.h"
#include "common/morvok.h"
#include "device/text_printer.h"
#include "report/report_text.h"

#include <ctime>
#include <string>

namespace morvo {

// Procedures that write report text straight onto the printer or onto the preview picture
// Picture2: a page end with a fresh page header, text in the Latin or the Greek (Symbol) font,
// font and spacing presets and number printers. Nothing of the results window calls them: the
// report reaches its outputs through the page-description writer and the exports. Printer
// positions are in millimetres. Pages are counted here, from the report's first page number;
// the shared page number and header stay as they are.
class DirectOutput {
public:
    DirectOutput(const MorvoK& k, const ReportText& report, device::TextPrinter& printer, Canvas& picture2,
                 const std::tm& now);

    // From Biez_Y = 255 on: a new page whose header lines start at dcx2.
    void Koniec_strony(Integer& Biez_Y, Integer& dcx2);
    // As Koniec_strony; then Biez_Y takes the printer's vertical position.
    void Koniec_strony_gb(Integer& Biez_Y, Integer& dcx2);
    void Przesun_P2();
    // The text in the Symbol font, without ending the line; the font is set back after it.
    void Czcionka_Symbol(const std::string& text);
    void Znak_Symbol_P2(const std::string& text);
    // Kind "L" prints the text, "G" in the Symbol font, a little lower; other kinds print nothing.
    void Tekst_LG_druk(const std::string& kind, const std::string& text);
    void Tekst_LG_P2(const std::string& kind, const std::string& text);
    // Presets: the horizontal position, size 9 (8 on Picture2) in regular weight.
    void Czcionka_druk(Single x);
    void Odstep_P2(Single x);
    // The label and the value formatted "#0.00" at the position, the value in red above 1.
    void Liczba_kolor(Integer position, const std::string& label, Single value);
    void Liczba_kolor_P2(Integer position, const std::string& label, Single value);
    // The label, the value formatted "#0.00" and three blanks, added to a line of the text file.
    static void OstT(std::string& line, const std::string& A, Single w);

    Integer page() const { return page_; }

private:
    const MorvoK& k_;
    const ReportText& report_;
    device::TextPrinter& printer_;
    Canvas& picture2_;
    std::tm now_;
    Integer page_;
};

}  // namespace morvo
