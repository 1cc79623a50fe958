// The compute command of the main input form: checks the input, sets the materials, analyses
// every load case and opens the results when each was solved.
#include "input/morvo3.h"

#include "calc/design_values.h"
#include "calc/load_case_analysis.h"
#include "canvas/picture_renderer.h"
#include "common/messages.h"
#include "common/report_files.h"
#include "format/number_format.h"
#include "input/settings_file.h"
#include "runtime/conversions.h"
#include "runtime/runtime_error.h"
#include "text/text_file.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace morvo {

namespace {

constexpr const char* kTitle = "Morvo 2005 Pr";
constexpr double kG_per_kN = 1000 / 9.80665;

Message stop(const std::string& text, const std::string& title = kTitle)
{
    return Message(text, MsgIcon::Critical, title);
}

}  // namespace

void Morvo3::cmdOblicz_Click()
{
    if (k.Liczba_srub == 0) {
        s_.messageBox.show(stop("Musisz okreslić położenie i średnicę śrub kotwiących"));
        return;
    }
    if (!readPlate() || !readGeneralData() || !setAnchorSteel()) return;
    setConcrete();
    if (!savePlateSketch() || !readLoads()) return;
    for (int i = 1; i <= k.Liczba_srub; ++i)
        if (const auto area = coreArea(k.Sr_fi[i])) k.Sr_As[i] = *area;
    k.Tryb_sru = optHsruby[1].Value ? 1 : 0;

    LoadCaseAnalysis analysis(k, s_.messageBox);
    for (int n = 1; n <= k.Liczba_przyp; ++n) {
        k.Nr_przyp = static_cast<Integer>(n);
        analysis.Oblicz_przypadek();
    }
    if (!analysis.Brak_rozwiazania()) openResults_();
}

// The number a field holds; nothing after telling the user it holds none.
std::optional<double> Morvo3::fieldNumber(const TextBox& field, const std::string& title)
{
    const auto value = parseNumber(field.Text);
    if (!value || !std::isfinite(*value) || std::fabs(*value) > std::numeric_limits<Single>::max()) {
        s_.messageBox.show(stop(kNotANumber, title.empty() ? kTitle : title));
        return std::nullopt;
    }
    return value;
}

bool Morvo3::readPlate()
{
    const auto length = fieldNumber(Text3);
    const auto width = length ? fieldNumber(Text4) : std::nullopt;
    if (!length || !width) return false;
    if (*length <= 0 || *width <= 0) {
        s_.messageBox.show(stop("Wymiary płyty muszą być większe od zera"));
        return false;
    }
    if (*width > *length) {
        s_.messageBox.show(stop("Długość płyty musi być większa od szerokości"));
        return false;
    }
    return true;
}

// Project name, the result state of a new computation, the first page and n.
bool Morvo3::readGeneralData()
{
    const auto page = fieldNumber(txtNr_strony);
    const auto ratio = page ? fieldNumber(Text2) : std::nullopt;
    if (!page || !ratio) return false;
    // A first page from 1 to 9999 and a positive n; anything else is no usable number.
    if (std::round(*page) < 1 || std::round(*page) > 9999 || *ratio <= 0) {
        s_.messageBox.show(stop(kNotANumber));
        return false;
    }
    k.Naz_proj = txtNaz_proj.Text;
    k.Max_sigb = k.Max_sigs = k.Max_S = 0;
    k.Nr_max_S = 0;
    k.Ile_wyn = 0;
    k.Sruby_ok = k.Wynik_jest = true;
    k.Ile_dobor = k.Ile_blachy = 0;
    for (int n = 1; n <= MorvoK::kMaxCases; ++n) k.Calk_sc[n] = false;
    k.Strona = toInteger(*page);
    const auto& classes = cmbBeton.List();
    if (k.Nrbetonu >= 1 && k.Nrbetonu <= static_cast<int>(classes.size())) k.Klasa_bet = classes[k.Nrbetonu - 1];
    k.n_Eb = static_cast<Single>(*ratio);
    return true;
}

bool Morvo3::setAnchorSteel()
{
    k.Fi_max = 0;
    for (int i = 1; i <= k.Liczba_srub; ++i) k.Fi_max = std::max(k.Fi_max, k.Sr_fi[i]);
    if (cmbStal.ListIndex() >= 0) k.Nrstali = static_cast<Integer>(cmbStal.ListIndex() + 1);
    if (k.Nrstali == 7) {
        s_.display.showModal(kgm8_.get());
        if (k.Stal_anul) {
            s_.messageBox.show(stop("Musisz określić stal dla śrub kotwiących"));
            return false;
        }
        return true;
    }
    const auto steel = anchorSteelStrength(k.Nrstali, k.Fi_max);
    if (!steel) {
        s_.messageBox.show(stop("Norma nie przewiduje takich śrub"));
        return false;
    }
    k.Stal_fd = steel->fd;
    k.Stal_ft = steel->ft;
    k.Stal_fv = steel->fv;
    k.Klasa_stali = steel->classSuffix;
    k.Su_jest = false;
    return true;
}

void Morvo3::setConcrete()
{
    k.Typ_stopy = Option1[0].Value ? 0 : 1;
    const auto concrete = concreteClass(k.Nrbetonu, k.Norma);
    if (!concrete) return;
    k.Rb = k.Typ_stopy == 0 ? concrete->RbPlain : concrete->RbReinforced;
    k.Eb = concrete->Eb;
    k.Wsp_zak1 = concrete->Wsp_zak1;
    k.Wsp_zak2 = concrete->Wsp_zak2;
}

// The preview, drawn anew, is the plate sketch of the report.
bool Morvo3::savePlateSketch()
{
    Rysuj_P3();
    try {
        SavePicture(Picture3.canvas(), programDir_ / kPlateSketchFileName, s_.renderer);
        return true;
    } catch (const FileWriteError& error) {
        s_.messageBox.show(stop(std::string("Nie można zapisać szkicu płyty: ") + error.what()));
        return false;
    }
}

bool Morvo3::readLoads()
{
    k.Omega_wyn.fill(0);
    k.Nr_omega = 0;
    for (auto& tail : k.Omega_txt) tail.clear();
    for (int n = 1; n <= k.Liczba_przyp; ++n) {
        const int row = n - 1;
        const std::string title = "Schemat nr " + formatNumber(static_cast<double>(n), "###");
        const auto N = fieldNumber(Text6[row], title);
        if (!N) return false;
        if (*N < 0) {
            s_.messageBox.show(stop("Program nie wykonuje obliczeń dla zakotwień rozciąganych", title));
            return false;
        }
        if (*N == 0) {
            s_.messageBox.show(stop("Program nie wykonuje obliczeń dla siły N = 0", title));
            return false;
        }
        std::array<double, 5> loads{*N};
        const std::array<const TextBox*, 4> others = {&Text7[row], &Text8[row], &Text5[row], &Text10[row]};
        for (int column = 1; column < 5; ++column) {
            const auto value = fieldNumber(*others[column - 1], title);
            if (!value) return false;
            loads[column] = *value;
        }
        k.Obc_N[n] = static_cast<Single>(loads[0]);
        k.Obc_NkG[n] = static_cast<Single>(loads[0] * kG_per_kN);
        k.Obc_M1[n] = loads[1];
        k.Obc_M2[n] = loads[2];
        k.Obc_Vx[n] = static_cast<Single>(loads[3]);
        k.Obc_Vy[n] = static_cast<Single>(loads[4]);
        for (int column = 1; column <= 5; ++column) k.Tab_obc[n][column] = loadInTenths(loads[column - 1]);
        k.Typ_orient[n] = static_cast<Integer>(1 + (loads[2] < 0 ? 1 : 0) + (loads[1] < 0 ? 2 : 0));
    }
    return true;
}

}  // namespace morvo
