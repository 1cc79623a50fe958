// The compute command of the main input form: checks the input, sets the materials, analyses
// every load case and opens the results when each was solved.
#include "input/morvo3.h"

#include "calc/design_values.h"
#include "calc/load_case_analysis.h"
#include "canvas/picture_renderer.h"
#include "common/file_messages.h"
#include "common/input_handlers.h"
#include "common/input_ranges.h"
#include "common/messages.h"
#include "common/report_files.h"
#include "input/settings_file.h"
#include "runtime/conversions.h"
#include "text/text_file.h"

#include <algorithm>

namespace morvo {

namespace {

constexpr const char* kTitle = kProgramTitle;

Message stop(const std::string& text, const std::string& title = kTitle)
{
    return Message(text, MsgIcon::Critical, title);
}

}  // namespace

// All checks run before any state in k changes. After that the order is: general data, anchor
// steel, concrete, work folder, sketch, loads, and then each case.
void Morvo3::cmdOblicz_Click()
{
    if (k.Liczba_srub == 0) {
        s_.messageBox.show(stop("Musisz okreslić położenie i średnicę śrub kotwiących"));
        return;
    }
    if (!checkInput()) return;
    readGeneralData();
    if (!setAnchorSteel()) return;
    setConcrete();
    // Short-circuiting means the sketch is saved only once the folder is ready, and loads are read
    // only once the sketch is saved.
    if (!workFolderReady(work_, s_.messageBox, kTitle) || !savePlateSketch() || !readLoads()) return;
    for (int i = 1; i <= k.Liczba_srub; ++i)
        if (const auto area = coreArea(k.Sr_fi[i])) k.Sr_As[i] = *area;
    k.Tryb_sru = optHsruby[1].Value ? 1 : 0;

    LoadCaseAnalysis analysis(k, s_.messageBox);
    for (int n = 1; n <= k.Liczba_przyp; ++n) {
        // Cases are numbered from 1; Oblicz_przypadek reads which one to solve from Nr_przyp.
        k.Nr_przyp = static_cast<Integer>(n);
        analysis.Oblicz_przypadek();
    }
    // The results open only when the analysis reports no case without a solution.
    if (!analysis.Brak_rozwiazania()) openResults_();
}

std::optional<double> Morvo3::fieldNumber(const TextBox& field, const FieldRange& range, const std::string& title)
{
    return acceptedNumber(field.Text, range, s_.messageBox, title);
}

// Every check of the input, before anything of the previous results changes.
bool Morvo3::checkInput()
{
    // The count typed is taken also when the field has not lost the focus.
    if (!Ustaw_liczbe_przyp()) return false;
    if (!kCaseCountRange.contains(k.Liczba_przyp)) {
        s_.messageBox.show(stop(kCaseCountRange.message()));
        return false;
    }
    const auto length = fieldNumber(Text3, kPlateLengthRange);
    // The width is checked only when the length passed, so at most one message is shown.
    const auto width = length ? fieldNumber(Text4, kPlateWidthRange) : std::nullopt;
    if (!length || !width) return false;
    // A width equal to the length is accepted.
    if (*width > *length) {
        s_.messageBox.show(stop("Długość płyty musi być większa od szerokości"));
        return false;
    }
    // The plate size is known here, so the edges of every bolt are checked as well as overlap.
    if (const auto refusal = refusalOfLayout(k, {*length, *width})) {
        s_.messageBox.show(stop(*refusal));
        return false;
    }
    if (!fieldNumber(txtNr_strony, kFirstPageRange) || !fieldNumber(Text2, kModularRatioRange)) return false;
    for (int row = 0; row < k.Liczba_przyp; ++row) {
        const std::string title = caseTitle(row + 1);
        // A negative N is answered when its case is read.
        const auto N = parseNumber(Text6[row].Text);
        // Text that is not a number still fails here. Only a parsed negative N skips the range
        // check.
        if (!(N && *N < 0) && !fieldNumber(Text6[row], kAxialForceRange, title)) return false;
        for (const auto& [field, range] : loadFields(row))
            if (!fieldNumber(*field, *range, title)) return false;
    }
    return true;
}

// Project name, the result state of a new computation, the first page and n.
void Morvo3::readGeneralData()
{
    k.Naz_proj = txtNaz_proj.Text;
    // The results of any previous run are cleared before the new computation.
    k.Max_sigb = k.Max_sigs = k.Max_S = 0;
    k.Nr_max_S = 0;
    k.Ile_wyn = 0;
    k.Sruby_ok = k.Wynik_jest = true;
    k.Ile_dobor = k.Ile_blachy = 0;
    for (int n = 1; n <= MorvoK::kMaxCases; ++n) k.Calk_sc[n] = false;
    // checkInput has already accepted this field, so it parses.
    k.Strona = toInteger(*parseNumber(txtNr_strony.Text));
    const auto& classes = cmbBeton.List();
    // Nrbetonu is a 1-based index into the list; a value outside the list leaves Klasa_bet as it
    // was.
    if (k.Nrbetonu >= 1 && k.Nrbetonu <= static_cast<int>(classes.size())) k.Klasa_bet = classes[k.Nrbetonu - 1];
    k.n_Eb = static_cast<Single>(*parseNumber(Text2.Text));
}

bool Morvo3::setAnchorSteel()
{
    k.Fi_max = 0;
    // The largest diameter selects the steel strengths from the table.
    for (int i = 1; i <= k.Liczba_srub; ++i) k.Fi_max = std::max(k.Fi_max, k.Sr_fi[i]);
    cmbStal_LostFocus();
    // For steel number 7 the strengths come from the kgm8 dialog instead of the table, and
    // cancelling that dialog stops the computation.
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
    // An unknown class leaves Rb, Eb and both coefficients at their previous values.
    if (!concrete) return;
    k.Rb = k.Typ_stopy == 0 ? concrete->RbPlain : concrete->RbReinforced;
    k.Eb = concrete->Eb;
    k.Wsp_zak1 = concrete->Wsp_zak1;
    k.Wsp_zak2 = concrete->Wsp_zak2;
}

// The preview, drawn anew, is the plate sketch of the report.
bool Morvo3::savePlateSketch()
{
    // The preview is redrawn first, so the saved picture shows the present bolts.
    Rysuj_P3();
    try {
        SavePicture(Picture3.canvas(), work_, kPlateSketchFileName, s_.renderer);
        return true;
    } catch (const FileWriteError& error) {
        s_.messageBox.show(stop(cannotWrite(error, "szkicu płyty")));
        return false;
    }
}

// The load fields after N of a row, each with its range.
std::array<std::pair<const TextBox*, const FieldRange*>, 4> Morvo3::loadFields(int row) const
{
    return {{{&Text7[row], &kMoment1Range},
             {&Text8[row], &kMoment2Range},
             {&Text5[row], &kShearXRange},
             {&Text10[row], &kShearYRange}}};
}

// The load rows, checked as numbers in their ranges already.
bool Morvo3::readLoads()
{
    k.Omega_wyn.fill(0);
    k.Nr_omega = 0;
    for (auto& tail : k.Omega_txt) tail.clear();
    for (int n = 1; n <= k.Liczba_przyp; ++n) {
        const int row = n - 1;
        const double N = *parseNumber(Text6[row].Text);
        if (N < 0) {
            s_.messageBox.show(stop("Program nie wykonuje obliczeń dla zakotwień rozciąganych", caseTitle(n)));
            return false;
        }
        if (N == 0) {
            s_.messageBox.show(stop("Program nie wykonuje obliczeń dla siły N = 0", caseTitle(n)));
            return false;
        }
        // loads holds N, M1, M2, Vx and Vy in the order loadFields gives after N.
        std::array<double, 5> loads{N};
        int column = 1;
        for (const auto& field : loadFields(row)) loads[column++] = *parseNumber(field.first->Text);
        k.Obc_N[n] = static_cast<Single>(loads[0]);
        k.Obc_NkG[n] = static_cast<Single>(loads[0] * kG_per_kN);
        k.Obc_M1[n] = loads[1];
        k.Obc_M2[n] = loads[2];
        k.Obc_Vx[n] = static_cast<Single>(loads[3]);
        k.Obc_Vy[n] = static_cast<Single>(loads[4]);
        // Tab_obc columns are 1-based, so column 1 holds N.
        for (column = 1; column <= 5; ++column) k.Tab_obc[n][column] = loadInTenths(loads[column - 1]);
        // The orientation counts from 1, adding 1 when M2 is negative and 2 when M1 is negative.
        // For example, M1 = -5 and M2 = 3 gives 3.
        k.Typ_orient[n] = static_cast<Integer>(1 + (loads[2] < 0 ? 1 : 0) + (loads[1] < 0 ? 2 : 0));
    }
    return true;
}

}  // namespace morvo
