// The compute command of the ring program's input form: checks every input before anything is
// computed, sets the section and the materials, analyses every load case and opens the
// results when each was solved.
#include "radial/morvo3ok.h"

#include "calc/design_values.h"
#include "common/file_messages.h"
#include "common/input_handlers.h"
#include "common/messages.h"
#include "format/number_format.h"
#include "radial/ring_case_analysis.h"
#include "radial/ring_materials.h"
#include "runtime/conversions.h"
#include "runtime/runtime_error.h"

#include <cmath>
#include <limits>

namespace morvo {

namespace {

constexpr const char* kTitle = kRingProgramTitle;

// A critical message box titled with the ring program's title, or with a case title when one is
// passed.
Message stop(const std::string& text, const std::string& title = kTitle)
{
    return Message(text, MsgIcon::Critical, title);
}

// Every bolt lies whole on the ring: Rw + d/2 <= R <= Rz - d/2.
std::optional<std::string> boltCircleRefusal(Single Rz, Single Rw, Single R, Integer diameter)
{
    const Single half = static_cast<Single>(diameter) / 2;
    // With M20 bolts, Rw = 100 and Rz = 200: half = 10, so R must lie within 110..190, and R = 105
    // is refused with that range. A ring only 15 mm wide cannot take M20 bolts at all.
    const Single lowest = Rw + half, highest = Rz - half;
    const std::string bolts = "Śruby M" + std::to_string(diameter);
    if (lowest > highest)
        return bolts + " nie mieszczą się na pierścieniu: jego szerokość Rz - Rw = " + numberText(Rz - Rw) +
               " mm jest mniejsza od ich średnicy!";
    if (R < lowest || R > highest)
        return bolts + " muszą leżeć całe na pierścieniu: promień rozmieszczenia śrub musi wynosić od " +
               numberText(lowest) + " do " + numberText(highest) + " mm!";
    return std::nullopt;
}

}  // namespace

// The input of one computation, checked.
struct Morvo3OK::RingInput {
    // N, M and V are filled at the case numbers 1..Liczba_przyp only.
    Single Rz = 0, Rw = 0, R = 0;
    Integer Nr_fi = 0, Fi = 0;
    Double As = 0;
    Integer bolts = 0;
    Single spacing = 0;
    Integer Nrstali = 0;
    AnchorSteelStrength steel;
    Integer page = 0;
    Double n_Eb = 0;
    MorvoKOK::Slots<Single, MorvoKOK::kMaxCases> N{}, M{}, V{};
};

void Morvo3OK::cmdOblicz_Click()
{
    // Nothing from the form reaches k until checkInput has accepted every field. A refused field
    // therefore leaves the previous computation's state as it was.
    try {
        const auto input = checkInput();
        if (!input) return;
        setInput(*input);
        // The section must be built after setInput, because it reads the centimetre radii, bolt
        // count, area and n_Eb that setInput has just stored.
        const RingSection ring(k.Rz_cm, k.Rw_cm, k.R_srub_cm, k.Liczba_srub, k.As_sruby, k.n_Eb);
        RingCaseAnalysis analysis(k, ring);
        for (int c = 1; c <= k.Liczba_przyp; ++c) {
            // Oblicz_przypadek reads the case number from k, so Nr_przyp must be set before each
            // call.
            k.Nr_przyp = static_cast<Integer>(c);
            if (!analysis.Oblicz_przypadek()) {
                // The first case without a solution stops the loop: later cases are not analysed
                // and the results are not opened.
                s_.messageBox.show(stop("BRAK ROZWIĄZANIA\r\nZmodyfikuj nieco dane", caseTitle(c)));
                return;
            }
        }
        if (workFolderReady(work_, s_.messageBox, kTitle)) openResults_();
    } catch (const RuntimeError& error) {
        s_.messageBox.show(Message(formatNumber(static_cast<double>(error.number()), "#####") + "K3(oblicz)!!",
                                   MsgIcon::Exclamation));
    }
}

// Values that do not parse, are not finite or exceed the Single range are refused, since every
// accepted value is later narrowed to Single. An empty title falls back to the program title.
std::optional<double> Morvo3OK::fieldNumber(const TextBox& field, const std::string& title)
{
    const auto value = parseNumber(field.Text);
    if (!value || !std::isfinite(*value) || std::fabs(*value) > std::numeric_limits<Single>::max()) {
        s_.messageBox.show(Message(kNotANumber, MsgIcon::Exclamation, title.empty() ? kTitle : title));
        return std::nullopt;
    }
    return value;
}

// The number a field holds, if it lies in the field's range; nothing after telling the user.
std::optional<double> Morvo3OK::fieldNumber(const TextBox& field, const FieldRange& range, const std::string& title)
{
    // The range is checked only after the number itself is accepted, so each failure shows exactly
    // one message.
    const auto value = fieldNumber(field, title);
    if (value && !range.contains(*value)) {
        s_.messageBox.show(stop(range.message(), title.empty() ? kTitle : title));
        return std::nullopt;
    }
    return value;
}

// The ratio Es/Eb the form shows, checked as the main program checks its own: n_Eb as it is
// while the field shows it (a computed n is not rounded), else the number typed.
std::optional<Double> Morvo3OK::modularRatio()
{
    const auto typed = acceptedNumber(Text2.Text, kModularRatioRange, s_.messageBox, kTitle);
    // When the field still shows n_Eb formatted, the stored value is kept unrounded: n_Eb = 7.8431
    // shown as "7.84" stays 7.8431, while a newly typed 7.84 is taken as typed.
    if (typed && Text2.Text == formatNumber(k.n_Eb, "###.##")) return k.n_Eb;
    return typed;
}

std::optional<Morvo3OK::RingInput> Morvo3OK::checkInput()
{
    RingInput in;
    const auto Rz = fieldNumber(Text3, kRingRadiusRange);
    // Rw is read only if Rz was accepted. Each refusal has already shown its message, so the
    // function just returns.
    const auto Rw = Rz ? fieldNumber(Text4) : std::nullopt;
    if (!Rw) return std::nullopt;
    in.Rz = static_cast<Single>(*Rz);
    in.Rw = static_cast<Single>(*Rw);
    if (in.Rz <= in.Rw) {
        s_.messageBox.show(stop("Promień zewnętrzny pierścienia musi być większy od wewnętrznego!"));
        return std::nullopt;
    }
    // This is reached only when Rz > Rw, so Rz = 100 with Rw = -5 passes the first check and is
    // refused here.
    if (in.Rw < 0) {
        s_.messageBox.show(stop("Promień wewnętrzny pierścienia nie może być ujemny!"));
        return std::nullopt;
    }
    if (cmbFi.ListIndex() < 0) {
        s_.messageBox.show(stop("Wybierz średnicę śrub!"));
        return std::nullopt;
    }
    // ListIndex is -1 when nothing is chosen. Nr_fi is 1-based, while kBoltSizes is indexed from
    // 0.
    in.Nr_fi = static_cast<Integer>(cmbFi.ListIndex() + 1);
    in.Fi = kBoltSizes[cmbFi.ListIndex()].diameter;
    in.As = kBoltSizes[cmbFi.ListIndex()].coreArea;
    const auto R = fieldNumber(Text11);
    if (!R) return std::nullopt;
    in.R = static_cast<Single>(*R);
    // The bolt circle can be checked only once the diameter is known from the chosen size.
    if (const auto refusal = boltCircleRefusal(in.Rz, in.Rw, in.R, in.Fi)) {
        s_.messageBox.show(stop(*refusal));
        return std::nullopt;
    }
    const auto bolts = fieldNumber(Text12);
    if (!bolts) return std::nullopt;
    if (!kRingBoltCountRange.contains(std::nearbyint(*bolts))) {  // rounded as toInteger rounds
        s_.messageBox.show(stop(kRingBoltCountRange.message()));
        return std::nullopt;
    }
    in.bolts = toInteger(*bolts);
    // The spacing is the circumference divided by the bolt count: R = 150 with 12 bolts gives
    // about 78.5, enough for M20, which needs at least 40.
    in.spacing = static_cast<Single>(in.R * 6.28318530717958 / in.bolts);
    if (in.spacing < static_cast<Single>(2 * in.Fi)) {
        s_.messageBox.show(stop("Za mały rozstaw śrub!", "UWAGA:"));
        return std::nullopt;
    }
    // With no steel chosen, the steel number already stored in k is kept.
    in.Nrstali = cmbStal.ListIndex() >= 0 ? static_cast<Integer>(cmbStal.ListIndex() + 1) : k.Nrstali;
    const auto steel = anchorSteelStrength(in.Nrstali, in.Fi);
    // No strength is given for this combination of steel and diameter.
    if (!steel) {
        s_.messageBox.show(stop("Norma nie przewiduje takich śrub"));
        return std::nullopt;
    }
    in.steel = *steel;
    const auto page = fieldNumber(txtNr_strony);
    if (!page) return std::nullopt;
    // The page is rounded before its range is checked: 0.6 becomes 1 and is accepted, while 0.4
    // becomes 0 and is refused.
    if (std::round(*page) < 1 || std::round(*page) > 9999) {
        s_.messageBox.show(stop("Numer pierwszej strony musi wynosić od 1 do 9999!"));
        return std::nullopt;
    }
    in.page = toInteger(*page);
    const auto n = modularRatio();
    if (!n) return std::nullopt;
    in.n_Eb = *n;
    // The number of cases comes from k, not from a field checked here.
    if (k.Liczba_przyp < 1) {
        s_.messageBox.show(stop("Podaj liczbę przypadków obciążenia (od 1 do 6)!"));
        return std::nullopt;
    }
    for (int c = 1; c <= k.Liczba_przyp; ++c) {
        const std::string title = caseTitle(c);
        const auto N = fieldNumber(Text6[c - 1], title);
        if (!N) return std::nullopt;
        // A negative force gets its own message before the range check.
        if (*N < 0) {
            s_.messageBox.show(stop("Program nie wykonuje obliczeń dla zakotwień rozciąganych", title));
            return std::nullopt;
        }
        // A force that narrows to zero as a Single, such as 1e-50, is refused as well.
        if (!kRingAxialForceRange.contains(*N) || static_cast<Single>(*N) == 0) {
            s_.messageBox.show(stop(kRingAxialForceRange.message(), title));
            return std::nullopt;
        }
        const auto M = fieldNumber(Text7[c - 1], kRingMomentRange, title);
        // V is read only when M was accepted, so at most one message is shown per case.
        const auto V = M ? fieldNumber(Text5[c - 1], kRingShearRange, title) : std::nullopt;
        if (!V) return std::nullopt;
        in.N[c] = static_cast<Single>(*N);
        in.M[c] = static_cast<Single>(*M);
        in.V[c] = static_cast<Single>(*V);
    }
    return in;
}

void Morvo3OK::setInput(const RingInput& in)
{
    k.Naz_proj = txtNaz_proj.Text;
    // The maxima and flags are reset because case analysis only ever raises the maxima and clears
    // Sruby_ok.
    k.Max_sigb = k.Max_sigs = k.Max_S = 0;
    k.Sruby_ok = k.Wynik_jest = true;
    // An anchor chosen for an earlier computation is no part of this one.
    k.Ile_dobor = k.Typ_kotwy = 0;
    k.Linie_dobor.fill("");
    k.Strona = in.page;
    k.n_Eb = in.n_Eb;
    // A concrete number outside the combo's list leaves the class name as it was.
    if (k.Nrbetonu >= 1 && k.Nrbetonu <= cmbBeton.ListCount()) k.Klasa_bet = cmbBeton.List()[k.Nrbetonu - 1];

    k.R_zewn = in.Rz;
    k.R_wewn = in.Rw;
    k.R_srub = in.R;
    // The centimetre radii must exist before R_rdzenia is computed from a section built on them,
    // together with the bolt count, core area and n_Eb set just before it.
    k.setRadiiInCm();
    k.Nr_fi = in.Nr_fi;
    k.Fi_sruby = in.Fi;
    k.As_sruby = in.As;
    k.Liczba_srub = in.bolts;
    k.Rozstaw = in.spacing;
    k.R_rdzenia = RingSection(k.Rz_cm, k.Rw_cm, k.R_srub_cm, k.Liczba_srub, k.As_sruby, k.n_Eb).R_rdzenia();

    k.Nrstali = in.Nrstali;
    k.Stal_fd = in.steel.fd;
    k.Stal_ft = in.steel.ft;
    k.Stal_fv = in.steel.fv;
    k.Klasa_stali = in.steel.classSuffix;

    k.Typ_stopy = Option1[0].Value ? 0 : 1;
    // An unknown concrete number leaves Rb, Eb and both coefficients as they were. Otherwise
    // Typ_stopy 0 takes RbPlain and 1 takes RbReinforced.
    if (const auto concrete = ringConcreteClass(k.Nrbetonu)) {
        k.Rb = k.Typ_stopy == 0 ? concrete->RbPlain : concrete->RbReinforced;
        k.Eb = concrete->Eb;
        k.Wsp_zak1 = concrete->Wsp_zak1;
        k.Wsp_zak2 = concrete->Wsp_zak2;
    }
    // Tryb_sru 0 makes the shear check use every bolt and the tension–shear interaction.
    k.Tryb_sru = optHsruby[0].Value ? 0 : 1;
    // Only cases 1..Liczba_przyp get loads; the slots of any other cases are left untouched.
    for (int c = 1; c <= k.Liczba_przyp; ++c) k.setLoad(c, in.N[c], in.M[c], in.V[c]);
}

}  // namespace morvo
