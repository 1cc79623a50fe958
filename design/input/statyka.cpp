/*
 * Three forms that build a load case from loads along a column. StatykaS keeps the list, each list
 * item matching the same-numbered row of k.Obc_T and k.Obc_A, and keeps the five base totals as
 * text in its Text1 fields, which totals() parses again whenever they are needed. Obciazenie,
 * opened from cmdDodaj, reads the direction and kind chosen in StatykaS, appends one load row and
 * adds its base forces to those totals; cmdUsun subtracts them again. cmdZapisz opens Statyka_sch,
 * which leaves its choice in the tool's choice_, and writeToLoadTable then puts the totals into
 * the load columns of Morvo3.
 */
#include "input/statyka.h"

#include "common/messages.h"
#include "common/shared_procedures.h"
#include "format/number_format.h"
#include "input/load_sketches.h"
#include "input/morvo3.h"
#include "runtime/conversions.h"

#include <cctype>
#include <cmath>
#include <limits>

namespace morvo {

namespace {

constexpr const char* kTotalsPattern = "### ##0.0";
constexpr const char* kNoSelection = "Musisz zazanczyć na liście usuwane obciążenie";
constexpr const char* kListFull = "Lista może zawierać najwyżej 15 obciążeń.";

bool digit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

// A blank of the pattern "### ##0.0": between digits, before a group of three.
bool groupBlank(const std::string& text, std::size_t i)
{
    // Needs a digit before the blank and exactly three digits after it: in "12 345.6" the blank at
    // index 2 qualifies, in "12 34" it does not.
    if (text[i] != ' ' || i == 0 || !digit(text[i - 1]) || i + 3 >= text.size()) return false;
    for (std::size_t j = i + 1; j <= i + 3; ++j)
        if (!digit(text[j])) return false;
    return i + 4 == text.size() || !digit(text[i + 4]);
}

// The number as the pattern "### ##0.0" shows it, without the blanks the pattern puts between
// the sign and the digits and between the groups of digits, and without outer blanks.
std::string plainNumberText(const std::string& text)
{
    std::string plain;
    for (std::size_t i = 0; i < text.size(); ++i)
        if (!groupBlank(text, i)) plain += text[i];
    // Outer blanks are trimmed after the group blanks are gone, and an all-blank text gives an
    // empty string.
    const auto first = plain.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    plain = plain.substr(first, plain.find_last_not_of(' ') - first + 1);
    // The pattern may leave blanks between a sign and its digits: "-  1 234.5" becomes "-1234.5".
    if (plain[0] == '-' || plain[0] == '+') {
        const auto digits = plain.find_first_not_of(' ', 1);
        if (digits != std::string::npos) plain.erase(1, digits - 1);
    }
    return plain;
}

// Index of the first set option, or 0 when none is set.
template <std::size_t N>
int chosen(const std::array<OptionButton, N>& options)
{
    for (std::size_t i = 0; i < N; ++i)
        if (options[i].Value) return static_cast<int>(i);
    return 0;
}

void tellNotANumber(const FormServices& s) { s.messageBox.show(Message(kNotANumber, MsgIcon::Critical)); }

}  // namespace

std::optional<Single> shownNumber(const std::string& text)
{
    const auto value = parseNumber(plainNumberText(text));
    // Non-finite values and magnitudes beyond Single's range are refused so the cast cannot
    // overflow.
    if (!value || !std::isfinite(*value) || std::fabs(*value) > std::numeric_limits<Single>::max()) return std::nullopt;
    return static_cast<Single>(*value);
}

// ---- Statyka_sch ----------------------------------------------------------------------------

Statyka_sch::Statyka_sch(MorvoK& state, const FormServices& services, std::optional<SchemeChoice>& choice)
    : Form("Statyka_sch"), k(state), s_(services), choice_(choice)
{
    Caption = "Określenie schematu";
    Geometry.Width = pixels(0, 0, 430, 0).width;
    Geometry.Height = pixels(0, 0, 0, 216).height;
    add(frmNumer_sch, "frmNumer_sch", pixels(8, 8, 170, 198)).Caption = "Numer schematu";
    for (int i = 0; i < MorvoK::kMaxCases; ++i)
        add(optNumer[i], indexed("optNumer", i), pixels(12, 24 + 28 * i, 146, 22), &frmNumer_sch).Caption =
            "Schemat " + std::to_string(i + 1);
    add(frmZapis, "frmZapis", pixels(186, 8, 236, 114)).Caption = "Tryb zapisu";
    // The order of these modes must match SchemeChoice::Mode, because cmdZapisz_Click casts the
    // index of the set option to it.
    const std::array<const char*, 3> modes = {"Zapisz jako nowy schemat", "Dodaj do istniejącego schematu",
                                              "Zastąp istniejący schemat"};
    for (int i = 0; i < 3; ++i) {
        add(optZapis[i], indexed("optZapis", i), pixels(12, 24 + 28 * i, 220, 22), &frmZapis).Caption = modes[i];
        optZapis[i].Click = [this, i] { optZapis_Click(i); };
    }
    add(cmdZapisz, "cmdZapisz", pixels(216, 176, 100, 30)).Caption = "Zapisz";
    cmdZapisz.ToolTipText = "Akceptacja";
    cmdZapisz.Default = true;
    add(cmdAnuluj, "cmdAnuluj", pixels(322, 176, 100, 30)).Caption = "Anuluj";
    cmdAnuluj.ToolTipText = "Powrót do poprzedniego okna";
    cmdAnuluj.Cancel = true;
    cmdZapisz.Click = [this] { cmdZapisz_Click(); };
    cmdAnuluj.Click = [this] { cmdAnuluj_Click(); };
}

// With six cases there is no row for a new one: the totals can only go into an existing case.
void Statyka_sch::Form_Load()
{
    Centruj_forme(Geometry, s_.screen);
    // c is the number of cases the load table already holds.
    const int c = k.Liczba_przyp;
    for (auto& option : optNumer) option.Enabled = false;
    // A new case needs a free row, and adding or replacing needs an existing case.
    optZapis[0].Enabled = c < MorvoK::kMaxCases;
    optZapis[1].Enabled = optZapis[2].Enabled = c > 0;
    if (c >= MorvoK::kMaxCases) {
        select(optZapis[SchemeChoice::AddToCase]);
        cmdZapisz.Caption = "Dodaj";
        // With a full table, adding is chosen and cases 1 to c are offered, with case 1 selected.
        offerCases(1, c, 1);
    } else {
        select(optZapis[SchemeChoice::NewCase]);
        cmdZapisz.Caption = "Zapisz";
        // Cases 1 to c+1 are enabled and the new row is chosen: with c = 2 that is options 1 to 3,
        // with Schemat 3 selected.
        offerCases(1, c + 1, c + 1);
    }
}

void Statyka_sch::optZapis_Click(int index)
{
    const int c = k.Liczba_przyp;
    // Every case option is cleared before the mode decides which ones to offer.
    for (auto& option : optNumer) option.Enabled = option.Value = false;
    if (index == SchemeChoice::NewCase) {
        cmdZapisz.Caption = "Zapisz";
        // A new case can only be the row after the last one.
        offerCases(c + 1, c + 1, c + 1);
    } else {
        cmdZapisz.Caption = index == SchemeChoice::AddToCase ? "Dodaj" : "Zastąp";
        offerCases(1, c, 1);
    }
}

void Statyka_sch::offerCases(int first, int last, int chosenCase)
{
    // Case numbers are 1-based, while optNumer is 0-based.
    for (int i = first; i <= last; ++i) optNumer[i - 1].Enabled = true;
    select(optNumer[chosenCase - 1]);
}

void Statyka_sch::cmdZapisz_Click()
{
    // The case number is the option's index plus one. Only Zapisz fills the choice; Anuluj leaves
    // it as the caller left it.
    choice_ = SchemeChoice{static_cast<SchemeChoice::Mode>(chosen(optZapis)), static_cast<Integer>(chosen(optNumer) + 1)};
    Hide();
    Unload();
}

void Statyka_sch::cmdAnuluj_Click()
{
    Hide();
    Unload();
}

// ---- Obciazenie -----------------------------------------------------------------------------

Obciazenie::Obciazenie(MorvoK& state, const FormServices& services, StatykaS& tool,
                       const std::filesystem::path& programDir)
    : Form("Obciazenie"), k(state), s_(services), tool_(tool)
{
    Caption = "Szczegóły obciążenia";
    Geometry.Width = pixels(0, 0, 430, 0).width;
    Geometry.Height = pixels(0, 0, 0, 282).height;
    add(Label1, "Label1", pixels(12, 10, 270, 22));
    const std::array<const char*, 4> texts = {"1", "0", "0", "0"};
    // Four caption/field pairs: i 0 and 1 are Label2/Text1, i 2 and 3 are Label3/Text2, in the
    // order fields() and captions() return them. The first field starts at 1 and the rest at 0.
    for (int i = 0; i < 4; ++i) {
        const bool first = i < 2;
        const int row = i % 2;
        add(*captions()[i], indexed(first ? "Label2" : "Label3", row), pixels(12, 40 + 46 * i, 276, 20));
        add(*fields()[i], indexed(first ? "Text1" : "Text2", row), pixels(12, 60 + 46 * i, 100, 24)).Text = texts[i];
    }
    add(Picture1, "Picture1", pixels(300, 10, 112, 196));
    add(cmdExit, "cmdExit", pixels(12, 242, 190, 30)).Caption = "&Dodaj to obciążenie";
    cmdExit.ToolTipText = "Akceptacja";
    cmdExit.Default = true;
    add(cmdAnuluj, "cmdAnuluj", pixels(210, 242, 100, 30)).Caption = "&Anuluj";
    cmdAnuluj.ToolTipText = "Powrót do poprzedniego okna";
    cmdAnuluj.Cancel = true;
    cmdExit.Click = [this] { cmdExit_Click(); };
    cmdAnuluj.Click = [this] { cmdAnuluj_Click(); };
    // One image per sketch number, so Form_Load can pick the sketch by its number.
    for (int sketch = 1; sketch <= kLoadSketches; ++sketch) ilsObciaz.add(programDir / loadSketchFile(sketch));
}

void Obciazenie::Form_Load()
{
    Centruj_forme(Geometry, s_.screen);
    // Read from the tool on each load, so the dialog follows the options chosen there at that
    // moment.
    direction_ = static_cast<LoadDirection>(chosen(tool_.optTypObciaz));
    kind_ = static_cast<LoadKind>(chosen(tool_.optTypsily));
    const LoadForm form = loadForm(direction_, kind_);
    Label1.Caption = form.heading;
    for (int i = 0; i < 4; ++i) {
        // An empty caption means the value is not used for this load: its label is hidden and its
        // field disabled, and cmdExit_Click skips it.
        const bool offered = *form.captions[i] != '\0';
        captions()[i]->Caption = form.captions[i];
        captions()[i]->Visible = offered;
        fields()[i]->Enabled = offered;
    }
    Picture1.Picture = ilsObciaz.ListImages(static_cast<Integer>(form.sketch));
}

// Every offered value and every total must be a number before anything changes.
void Obciazenie::cmdExit_Click()
{
    // Values of fields that are not offered stay zero.
    ColumnLoad load{direction_, kind_, {}};
    for (int i = 0; i < 4; ++i) {
        if (!fields()[i]->Enabled) continue;
        const auto value = shownNumber(fields()[i]->Text);
        if (!value) {
            tellNotANumber(s_);
            SetFocus(*fields()[i]);
            return;
        }
        load.values[i] = *value;
    }
    // The totals are checked before anything changes, so a bad total leaves k, the list and the
    // totals as they were.
    auto totals = tool_.totals();
    if (!totals) return;

    // Rows are 1-based, so the first load goes to row 1; cmdDodaj_Click opens no dialog once 15
    // loads are listed.
    const int n = ++k.Liczba_obc;
    k.Obc_T[n][2] = static_cast<Integer>(kind_);
    for (int i = 0; i < 4; ++i) k.Obc_A[n][i + 1] = load.values[i];
    // The direction is stored one higher than its enum value, and cmdUsun_Click subtracts the 1
    // again.
    k.Obc_T[n][1] = static_cast<Integer>(static_cast<Integer>(direction_) + 1);
    const BaseForces added = baseForces(load);
    // The load's five base forces are added to the shown totals, which are then written back as
    // text.
    for (int i = 0; i < 5; ++i) totals->value[i] += added.value[i];
    tool_.showTotals(*totals);
    tool_.lstObciazen.AddItem(loadListItem(load));
    tool_.cmdUsun.Enabled = true;
    Hide();
    Unload();
}

void Obciazenie::cmdAnuluj_Click()
{
    Hide();
    Unload();
}

// ---- StatykaS -------------------------------------------------------------------------------

StatykaS::StatykaS(MorvoK& state, const FormServices& services, Morvo3& inputForm, std::filesystem::path programDir)
    : Form("StatykaS"),
      k(state),
      s_(services),
      inputForm_(inputForm),
      obciazenie_([this, programDir] { return std::make_unique<Obciazenie>(k, s_, *this, programDir); }),
      statykaSch_([this] { return std::make_unique<Statyka_sch>(k, s_, choice_); })
{
    // programDir is copied into the Obciazenie factory because that factory can run after this
    // constructor has returned.
    Caption = "Statyka słupa";
    Geometry.Width = pixels(0, 0, 840, 0).width;
    Geometry.Height = pixels(0, 0, 0, 410).height;
    add(Frame1, "Frame1", pixels(8, 8, 200, 104)).Caption = "Kierunek obciążenia";
    add(Frame2, "Frame2", pixels(8, 118, 200, 104)).Caption = "Rodzaj obciążenia";
    const std::array<const char*, 3> directions = {"Pionowe", "W płaszczyżnie ZX", "W płaszczyżnie ZY"};
    const std::array<const char*, 3> kinds = {"Siła skupiona", "Obciążenie ciągłe", "Moment"};
    for (int i = 0; i < 3; ++i) {
        add(optTypObciaz[i], indexed("optTypObciaz", i), pixels(12, 24 + 26 * i, 180, 22), &Frame1).Caption =
            directions[i];
        optTypObciaz[i].Click = [this, i] { optTypObciaz_Click(i); };
    }
    for (int i = 0; i < 3; ++i)
        add(optTypsily[i], indexed("optTypsily", i), pixels(12, 24 + 26 * i, 180, 22), &Frame2).Caption = kinds[i];
    add(cmdDodaj, "cmdDodaj", pixels(8, 230, 200, 30)).Caption = "Szczegóły obciążenia";
    cmdDodaj.ToolTipText = "Wielkość obciążenia i jego położenie";
    add(cmdUsun, "cmdUsun", pixels(8, 266, 200, 30)).Caption = "Usuń obciążenie z listy";
    cmdUsun.ToolTipText = "Usuwanie jednego z obciążen z powyższej listy";
    cmdUsun.Enabled = false;
    add(Label3, "Label3", pixels(218, 8, 200, 20)).Caption = "Lista obciążeń:";
    add(lstObciazen, "lstObciazen", pixels(218, 30, 464, 266)).ToolTipText = "Lista zadeklarowanych obciążeń";
    add(Picture1, "Picture1", pixels(692, 8, kColumnSketchWidth + 2, kColumnSketchHeight + 2)).ToolTipText = "Szkic";
    Picture1.Picture = programDir / kColumnSketchFile;
    add(Label2, "Label2", pixels(8, 308, 560, 20)).Caption =
        "N [kN]           M1 [kNm]        M2 [kNm]       Vx [kN]        Vy [kN]";
    // The five totals follow Label2's headings (N, M1, M2, Vx, Vy) and start at 0.
    for (int i = 0; i < 5; ++i) {
        add(Text1[i], indexed("Text1", i), pixels(8 + 86 * i, 330, 80, 24)).Text = "0";
        Text1[i].ToolTipText = "Siły w zakotwieniu wywołane obciązeniami wyszczególnionymi na liście";
    }
    add(cmdZapisz, "cmdZapisz", pixels(548, 370, 284, 30)).Caption = "Koniec deklarowania listy obciążeń";
    cmdZapisz.Default = true;
    cmdDodaj.Click = [this] { cmdDodaj_Click(); };
    cmdUsun.Click = [this] { cmdUsun_Click(); };
    cmdZapisz.Click = [this] { cmdZapisz_Click(); };
    // Vertical force is the starting choice, and the click handler disables the kinds a vertical
    // load cannot have.
    select(optTypObciaz[0]);
    select(optTypsily[0]);
    optTypObciaz_Click(0);
}

void StatykaS::Form_Load()
{
    Centruj_forme(Geometry, s_.screen);
    // Each showing starts a fresh list in k: the count, and the value and direction columns of
    // every row, are cleared.
    k.Liczba_obc = 0;
    for (int i = 1; i <= kMaxLoads; ++i) {
        for (int column = 1; column <= 4; ++column) k.Obc_A[i][column] = 0;
        k.Obc_T[i][1] = 0;
    }
}

// A vertical load is a concentrated force.
void StatykaS::optTypObciaz_Click(int index)
{
    // Choosing vertical also forces the concentrated-force option.
    if (index == 0) select(optTypsily[0]);
    optTypsily[1].Enabled = optTypsily[2].Enabled = index != 0;
}

void StatykaS::cmdDodaj_Click()
{
    // At 15 loads no further details dialog opens.
    if (k.Liczba_obc >= kMaxLoads) {
        s_.messageBox.show(Message(kListFull, MsgIcon::Exclamation));
        return;
    }
    s_.display.showModal(obciazenie_.get());
}

void StatykaS::cmdUsun_Click()
{
    if (lstObciazen.ListIndex() < 0) {
        s_.messageBox.show(Message(kNoSelection));
        return;
    }
    // The totals are checked first, so a bad total stops the removal before the list changes.
    auto forces = totals();
    if (!forces) return;
    // Item index plus one is the load's row in k.
    const int n = lstObciazen.ListIndex() + 1;
    lstObciazen.RemoveItem(static_cast<Integer>(n - 1));
    if (lstObciazen.ListCount() == 0) cmdUsun.Enabled = false;
    // The load is rebuilt from its stored row, undoing the +1 on the direction, so the same base
    // forces come off the totals as went on.
    ColumnLoad load{static_cast<LoadDirection>(k.Obc_T[n][1] - 1), static_cast<LoadKind>(k.Obc_T[n][2]), {}};
    for (int i = 0; i < 4; ++i) load.values[i] = k.Obc_A[n][i + 1];
    const BaseForces removed = baseForces(load);
    for (int i = 0; i < 5; ++i) forces->value[i] -= removed.value[i];
    showTotals(*forces);
    --k.Liczba_obc;
    // Later rows move up one: removing row 2 of 4 leaves the count at 3, with the old rows 3 and 4
    // in rows 2 and 3, matching the list.
    for (int i = n; i <= k.Liczba_obc; ++i) {
        k.Obc_A[i] = k.Obc_A[i + 1];
        k.Obc_T[i] = k.Obc_T[i + 1];
    }
}

// "Anuluj" in the scheme dialog goes back to the list with every load kept.
void StatykaS::cmdZapisz_Click()
{
    const auto forces = totals();
    if (!forces) return;
    // Cleared before the dialog is shown, so an empty choice afterwards means Anuluj.
    choice_.reset();
    s_.display.showModal(statykaSch_.get());
    // The tool stays open when no choice was made or writing failed.
    if (!choice_ || !writeToLoadTable(*choice_, *forces)) return;
    Hide();
    Unload();
}

std::optional<BaseForces> StatykaS::totals()
{
    BaseForces forces;
    // Stops at the first field that is not a number and puts the focus on it.
    for (int i = 0; i < 5; ++i) {
        const auto value = shownNumber(Text1[i].Text);
        if (!value) {
            tellNotANumber(s_);
            SetFocus(Text1[i]);
            return std::nullopt;
        }
        forces.value[i] = *value;
    }
    return forces;
}

void StatykaS::showTotals(const BaseForces& forces)
{
    // Written in the pattern whose group blanks shownNumber reads over.
    for (int i = 0; i < 5; ++i) Text1[i].Text = formatNumber(forces.value[i], kTotalsPattern);
}

// A new case takes the totals as shown, as does a replaced one; added to a case, they are
// summed with the numbers of its row.
bool StatykaS::writeToLoadTable(const SchemeChoice& choice, const BaseForces& forces)
{
    Morvo3& f = inputForm_;
    // The five columns of the input form's load table, indexed by 0-based row.
    const auto columns = f.loadColumns();
    if (choice.mode == SchemeChoice::AddToCase) {
        const int row = choice.caseNumber - 1;
        // All five sums are built before any field changes, so one non-number leaves the row as it
        // was.
        std::array<std::string, 5> sums;
        for (int i = 0; i < 5; ++i) {
            const auto present = shownNumber((*columns[i])[row].Text);
            if (!present) {
                tellNotANumber(s_);
                return false;
            }
            // For example, 12.5 in the row plus a total of 100 gives 112.5, as numberText writes
            // it.
            sums[i] = numberText(static_cast<Single>(*present + forces.value[i]));
        }
        for (int i = 0; i < 5; ++i) (*columns[i])[row].Text = sums[i];
        return true;
    }
    int row = choice.caseNumber - 1;
    if (choice.mode == SchemeChoice::NewCase) {
        // A new case takes the next free row: with 2 cases it fills row index 2, which is case 3.
        // The count becomes 3 and is shown in the input form's Text1.
        row = k.Liczba_przyp++;
        f.Text1.Text = formatNumber(static_cast<double>(k.Liczba_przyp), "#0");
    }
    for (int i = 0; i < 5; ++i) {
        TextBox& field = (*columns[i])[row];
        // The totals go in without group blanks, so a total shown as "1 234.5" is written as
        // "1234.5", and the field is enabled.
        field.Text = plainNumberText(Text1[i].Text);
        field.Enabled = true;
    }
    return true;
}

}  // namespace morvo
