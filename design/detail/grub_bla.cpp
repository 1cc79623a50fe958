/*
 * Runs the plate thickness dialog. Eight design cases, each on its own tab page, turn typed inputs
 * and the chosen plate steel into a required thickness, and the largest result is offered as the
 * accepted thickness in Text4. Results are held in k.Blacha_t by slot 1 to 8, and each case keeps
 * its inputs in a member once its computation succeeds. Every compute button goes through
 * computeCase, which empties the slot, fetches the steel, runs the case and hands the thickness to
 * Wynik_grubosci. OK writes the held results from those kept inputs as the report's plate block
 * and then saves their sketches; case 4 and cases 3.1 to 3.3 disable each other's buttons.
 */
#include "detail/grub_bla.h"

#include "common/file_messages.h"
#include "common/messages.h"
#include "common/report_files.h"
#include "common/shared_procedures.h"
#include "format/number_format.h"
#include "runtime/conversions.h"
#include "runtime/runtime_error.h"
#include "text/text_file.h"

#include <algorithm>
#include <cmath>

namespace morvo {

namespace {

constexpr const char* kTitle = kProgramTitle;
constexpr const char* kWanted = "Wymagana ...";
constexpr const char* kUserSteelMissing = "Musisz okreslić stal dla blachy";
constexpr const char* kCompareSketch = "Porównaj szkic";
constexpr const char* kSupportedMethod = "wg PN-B-03215:1998 - Załącznik B wz. B.6 i tabl. B.2";

// What the page of each slot shows, in slot order.
struct SlotPage {
    const char* caseName;             // in the compute button's caption
    int page;                         // page of SSTab1
    int picture;                      // index of Picture1, showing image picture + 1; -1 none
    const char* method;               // the method's reference, or nullptr
};
// Entry 0 is unused. Slot order is not page order: slot 2, the cantilever in compression, sits on
// page 4, and slot 8, case 5.2, on page 1. Slot 4 has no drawing of its own, and the three
// supported cases share one method text.
constexpr std::array<SlotPage, Grub_bla::kSlots + 1> kSlotPages = {{
    {"", -1, -1, nullptr},
    {"1", 0, 0, nullptr},
    {"2", 4, 1, nullptr},
    {"3.1", 7, 2, kSupportedMethod},
    {"4", 3, -1, "wg PN-B-03215:1998 - Załącznik B p.B 2  (stopa bez żeber usztywniających) - model sprężysty"},
    {"3.2", 6, 3, kSupportedMethod},
    {"3.3", 5, 4, kSupportedMethod},
    {"5.1", 2, 5, "wg PN-B-03215:1998 - Załącznik B wz.( B.2) i rys. B.2"},
    {"5.2", 1, 6, "wg PN-B-03215:1998 - Załącznik B wz.( B.2) i rys. B.3"},
}};

// Cases 3.1, 3.2 and 3.3 by slot: their place among the supported cases.
std::size_t supportedIndex(int slot) { return slot == 3 ? 0 : slot == 5 ? 1 : 2; }

// A field whose text is not a number; the case stops after the message.
struct NotANumber {};


// A typed number; blanks between digit groups, as the opening values are written, are allowed.
std::optional<double> typedNumber(std::string text)
{
    // For example "1 250.0", as a force is written at load, becomes "1250.0" before parsing.
    std::erase(text, ' ');
    return parseNumber(text);
}

}  // namespace

Grub_bla::Grub_bla(MorvoK& state, const FormServices& services, const ImageList& imlGrbla,
                   std::array<PictureBox, kSketches>& Picture9, WorkFiles work)
    : Form("Grub_bla"),
      k(state),
      s_(services),
      imlGrbla_(imlGrbla),
      Picture9_(Picture9),
      work_(std::move(work)),
      kgm8b_([this] { return std::make_unique<KGM8b>(k, s_); })
{
    Caption = "Grubość blachy";
    Geometry.Width = pixels(0, 0, 1040, 0).width;
    Geometry.Height = pixels(0, 0, 0, 626).height;
    layOut();
    connectHandlers();
}

void Grub_bla::layOut()
{
    add(SSTab1, "SSTab1", pixels(8, 8, 1024, 530)).TabCaption = {
        "Wspornikowy fragment bl. - strefa rozciągana", "Fragment zamoc. na 2 krawędziach (rozciąg)",
        "Fragment zamoc. na 3 krawędziach (rozciąg.)",  "Przypadek słupa IPE lub HEB (docisk)",
        "Wspornikowy fragment bl. - strefa dociskana",  "Fragment oparty na 2 krawędziach (docisk)",
        "Fragment oparty na 3 krawędziach (docisk)",    "Fragment oparty na 4 krawędziach (docisk)"};
    constexpr const char* mm = "mm";
    constexpr const char* kN = "kN";
    constexpr const char* MPa = "MPa";
    // The order of these calls fixes the indices of lblOpis, lblJednostka and lblMetoda, which
    // layOutCase hands out from running counters.
    layOutCase(1, cmdOblicz1, "cmdOblicz1",
               {{Text1[0], "Text1(0)", "Szerokość współpracująca pasa blachy (bs)", mm},
                {Text2[0], "Text2(0)", "Długość wspornika (odległość osi kotwy od krawędzi spoiny) (ca)", mm},
                {Text3[0], "Text3(0)", "Siła w kotwie (S)", kN}});
    layOutCase(8, cmdOblicz52, "cmdOblicz52",
               {{Text1[5], "Text1(5)", "Szerokość fragmentu blachy (b)", mm},
                {Text2[8], "Text2(8)", "Położenie kotwy: wymiar a", mm},
                {Text2[7], "Text2(7)", "Położenie kotwy: wymiar c", mm},
                {Text3[7], "Text3(7)", "Siła w kotwie (S)", kN}});
    layOutCase(7, cmdOblicz51, "cmdOblicz51",
               {{Text1[4], "Text1(4)", "Szerokość fragmentu blachy (b)", mm},
                {Text2[5], "Text2(5)", "Położenie kotwy: wymiar a", mm},
                {Text2[6], "Text2(6)", "Położenie kotwy: wymiar c", mm},
                {Text3[6], "Text3(6)", "Siła w kotwie (S)", kN}});
    // The profile list takes the top row of the case 4 page.
    add(cmbProfil, "cmbProfil", pixels(12, 20, 250, 24), &SSTab1, kSlotPages[4].page).style =
        ComboBox::Style::DropdownList;
    cmbProfil.setText("Wybierz profil słupa");
    // firstRow 1 leaves that top row to the profile list.
    layOutCase(4, cmdOblicz4, "cmdOblicz4", {{Text3[2], "Text3(2)", "Max. naprężenia pod blachą", MPa}}, 1);
    layOutCase(2, cmdOblicz2, "cmdOblicz2",
               {{Text2[1], "Text2(1)", "Długość wspornika (odległość krawędzi blachy od krawędzi spoiny)", mm},
                {Text3[1], "Text3(1)", "Naprężenia pod końcem wspornika (na krawędzi blachy)", MPa},
                {Text3[8], "Text3(8)", "Naprężenia pod początkiem wspornika (przy słupie lub żebrze)", MPa}});
    const std::array<std::pair<int, CommandButton*>, 3> supported = {
        {{6, &cmdOblicz33}, {5, &cmdOblicz32}, {3, &cmdOblicz31}}};
    for (const auto& [slot, button] : supported) {
        // Slot 3 gives i 0 and so Text1[1], Text2[2] and Text3[3], the same boxes
        // cmdOblicz31_Click passes; slot 5 gives i 1 and slot 6 gives i 2.
        const int i = static_cast<int>(supportedIndex(slot));
        layOutCase(slot, *button, "cmdOblicz" + std::string(slot == 3 ? "31" : slot == 5 ? "32" : "33"),
                   {{Text1[i + 1], indexed("Text1", i + 1), "Długość fragmentu blachy [l]", mm},
                    {Text2[i + 2], indexed("Text2", i + 2), "Szerokość fragmentu blachy [b]", mm},
                    {Text3[i + 3], indexed("Text3", i + 3), "Naprężenia pod blachą", MPa}});
    }

    add(lblStalb, "lblStalb", pixels(16, 550, 150, 20)).Caption = "Gatunek stali blachy :";
    add(cmbStalb, "cmbStalb", pixels(170, 546, 300, 24)).style = ComboBox::Style::DropdownList;
    cmbStalb.setText("Wybierz gatunek  stali");
    add(Label10[0], "Label10(0)", pixels(500, 550, 170, 20)).Caption = "Przyjęto grubość blachy = ";
    add(Text4, "Text4", pixels(672, 546, 60, 24)).ToolTipText =
        "Grubość blachy po uwzględnieniu wszystkich obliczonych warunków";
    add(Label10[1], "Label10(1)", pixels(736, 550, 40, 20)).Caption = "mm ";
    add(cmdOK, "cmdOK", pixels(624, 586, 200, 30)).Caption = "O&K - dopisz do wyników";
    cmdOK.ToolTipText = "Dopisanie wszystkich oszacowań i powrót do okna wyników";
    add(cmdAnuluj, "cmdAnuluj", pixels(832, 586, 200, 30)).Caption = "Anuluj wszystko";
    cmdAnuluj.ToolTipText = "Anulowanie wszystkich obliczeń - powrót do okna wyników";
    cmdAnuluj.Cancel = true;
}

// The inputs in rows, the method, the compute button, the result and its discard button on the
// left of the case's page; the case drawing on the right.
void Grub_bla::layOutCase(int slot, CommandButton& compute, const std::string& computeName,
                          std::initializer_list<Field> fields, int firstRow)
{
    Control* tabs = &SSTab1;
    const SlotPage& p = kSlotPages[static_cast<std::size_t>(slot)];
    // Rows are 40 px apart from y 20, so with firstRow 1 the first field sits at y 60.
    int top = 20 + 40 * firstRow;
    for (const Field& field : fields) {
        // fields_ counts across all calls, so each field gets the next description label and the
        // next unit label.
        const int n = static_cast<int>(fields_++);
        add(lblOpis[n], indexed("lblOpis", n), pixels(12, top + 4, 450, 20), tabs, p.page).Caption = field.caption;
        add(field.box, field.name, pixels(466, top, 80, 24), tabs, p.page);
        // Every millimetre field points the user to the case's drawing.
        if (std::string_view(field.unit) == "mm") field.box.ToolTipText = kCompareSketch;
        add(lblJednostka[n], indexed("lblJednostka", n), pixels(552, top + 4, 40, 20), tabs, p.page).Caption =
            field.unit;
        top += 40;
    }
    if (p.method) {
        const int m = static_cast<int>(methods_++);
        add(lblMetoda[m], indexed("lblMetoda", m), pixels(12, 200, 580, 20), tabs, p.page).Caption = p.method;
    }
    add(compute, computeName, pixels(12, 250, 150, 30), tabs, p.page).Caption =
        "Oblicz (" + std::string(p.caseName) + ")";
    compute.ToolTipText = "Obliczenie grubości blachy dla tego warunku";
    compute.Default = true;  // Enter in the case's fields computes it; only OK ends the dialog
    // The result label and the discard button are indexed slot - 1, while k.Blacha_t is indexed by
    // slot.
    const int i = slot - 1;
    add(Label8[i], indexed("Label8", i), pixels(12, 296, 400, 20), tabs, p.page).Caption = kWanted;
    Label8[i].ToolTipText = "Grubość blachy wynikająca z tego warunku";
    add(cmdAnulujto[i], indexed("cmdAnulujto", i), pixels(12, 330, 200, 30), tabs, p.page).Caption =
        "Anuluj to sprawdzenie";
    cmdAnulujto[i].ToolTipText = "Anulowanie obliczeń z tej zakładki";
    // Slot 4 adds no drawing.
    if (p.picture >= 0)
        add(Picture1[p.picture], indexed("Picture1", p.picture), pixels(600, 8, 410, 440), tabs, p.page);
}

void Grub_bla::connectHandlers()
{
    // A double click on a tab also moves the focus.
    SSTab1.Click = SSTab1.DblClick = [this] { SSTab1_Click(); };
    cmbStalb.LostFocus = [this] { cmbStalb_LostFocus(); };
    cmdOblicz1.Click = [this] { cmdOblicz1_Click(); };
    cmdOblicz2.Click = [this] { cmdOblicz2_Click(); };
    cmdOblicz31.Click = [this] { cmdOblicz31_Click(); };
    cmdOblicz32.Click = [this] { cmdOblicz32_Click(); };
    cmdOblicz33.Click = [this] { cmdOblicz33_Click(); };
    cmdOblicz4.Click = [this] { cmdOblicz4_Click(); };
    cmdOblicz51.Click = [this] { cmdOblicz51_Click(); };
    cmdOblicz52.Click = [this] { cmdOblicz52_Click(); };
    // i is captured by value, so each discard button clears its own slot.
    for (int i = 0; i < kSlots; ++i) cmdAnulujto[i].Click = [this, i] { cmdAnulujto_Click(i); };
    cmdOK.Click = [this] { cmdOK_Click(); };
    cmdAnuluj.Click = [this] { cmdAnuluj_Click(); };
}

void Grub_bla::Form_Load()
{
    Centruj_forme(Geometry, s_.screen);
    // Opening empties the plate block and forgets any confirmed user grade, so choosing that grade
    // asks for it again.
    k.Ile_blachy = 0;
    k.Sb_jest = false;
    for (const PlateSteel& steel : kPlateSteels) cmbStalb.AddItem(steel.name);
    // The user entry is added after every catalogue grade; list numbers below kUserPlateSteel are
    // treated as catalogue grades.
    cmbStalb.AddItem(kUserPlateSteelEntry);
    // This sets every slot to 0, hides the result labels, and sets Text4 to 0 and hides it with
    // its labels.
    clearResults();

    // The bolt index is clamped into the table before use.
    const int d = k.Sr_fi[static_cast<std::size_t>(std::clamp<int>(k.Nr_max_S, 0, MorvoK::kMaxBolts))];
    const std::string force = formatNumber(std::fabs(k.Max_S), "### ##0.0");
    const std::string stress = formatNumber(k.Max_sigb, "##0.0");
    // The starting inputs come from the most loaded bolt's diameter. For d 24 the plate width and
    // the compressed cantilever get 144 mm, and the tension cantilever gets 72 mm.
    Text1[0].Text = Text2[1].Text = std::to_string(6 * d);
    Text2[0].Text = std::to_string(3 * d);
    // The force is shown without its sign.
    Text3[0].Text = Text3[6].Text = Text3[7].Text = force;
    // The largest stress goes into case 2's edge and column fields (1 and 8), case 4 (2) and the
    // three supported cases (3 to 5).
    for (int i : {1, 2, 3, 4, 5, 8}) Text3[i].Text = stress;

    for (const ColumnProfile& profile : kColumnProfiles) cmbProfil.AddItem(profile.name);
    // Picture1[i] gets image i + 1, which saveSketches relies on when it uses picture + 1.
    for (int i = 0; i < kSketches; ++i) Picture1[i].Picture = imlGrbla_.ListImages(static_cast<Integer>(i + 1));
}

void Grub_bla::Form_Activate() { SetFocus(cmbStalb); }

// The first input of the page shown takes the focus.
void Grub_bla::SSTab1_Click()
{
    // Indexed by page: cases 1, 5.2, 5.1, 4, 2, 3.3, 3.2 and 3.1.
    const std::array<Control*, kSlots> first = {&Text1[0], &Text1[5], &Text1[4], &cmbProfil,
                                                &Text2[1], &Text1[3], &Text1[2], &Text1[1]};
    // A page index outside 0 to 7 leaves the focus where it is.
    if (SSTab1.Tab >= 0 && SSTab1.Tab < kSlots) SetFocus(*first[static_cast<std::size_t>(SSTab1.Tab)]);
}

void Grub_bla::clearSlot(int slot)
{
    k.Blacha_t[slot] = 0;
    Label8[static_cast<std::size_t>(slot - 1)].Visible = false;
}

void Grub_bla::clearResults()
{
    for (int slot = 1; slot <= kSlots; ++slot) clearSlot(slot);
    acceptLargestResult();
}

void Grub_bla::acceptLargestResult()
{
    // Entry 0 is skipped. With every slot at 0, Text4 shows 0 and the accepted row is hidden.
    const Integer largest = *std::max_element(k.Blacha_t.begin() + 1, k.Blacha_t.end());
    Text4.Text = std::to_string(largest);
    showAccepted(largest != 0);
}

// Text4 and its two labels are shown or hidden together.
void Grub_bla::showAccepted(bool shown) { Text4.Visible = Label10[0].Visible = Label10[1].Visible = shown; }

void Grub_bla::refuse(const std::string& text) const
{
    // Every refusal is a critical message under the program title.
    s_.messageBox.show(Message(text, MsgIcon::Critical, kTitle));
}

// ---- Plate steel ---------------------------------------------------------------------------

// Shows the user-grade dialog; false, after telling the user, when no grade was confirmed.
bool Grub_bla::askUserSteel()
{
    s_.display.showModal(kgm8b_.get());
    // k.Sb_jest is read after the modal dialog closes, and the grade counts as confirmed only when
    // it is then true.
    if (k.Sb_jest) return true;
    refuse(kUserSteelMissing);
    return false;
}

void Grub_bla::cmbStalb_LostFocus()
{
    const int chosen = cmbStalb.ListIndex() + 1;
    // A list index below 0 gives a number below 1, and nothing happens.
    if (chosen < 1) return;
    if (chosen < kUserPlateSteel) {
        // Results depend on fd, so picking another catalogue grade discards them all, while
        // picking the same grade keeps them.
        if (chosen == Nr_stali_blachy) return;
        Nr_stali_blachy = chosen;
        clearResults();
    } else if (!k.Sb_jest) {
        // Choosing the user grade asks for it only while none is confirmed.
        askUserSteel();
    }
}

bool Grub_bla::Pobierz_stal_blachy(Single& fd, Integer& limit)
{
    // Set from the list on every computation, so Wynik_grubosci and steelText see the grade
    // actually used.
    Nr_stali_blachy = cmbStalb.ListIndex() + 1;
    if (Nr_stali_blachy < kUserPlateSteel) {
        // Catalogue grades are numbered from 1, hence the - 1.
        const PlateSteel& steel = kPlateSteels[static_cast<std::size_t>(Nr_stali_blachy - 1)];
        fd = steel.fd;
        limit = steel.limit;
        return true;
    }
    // Without a confirmed user grade, the user grade dialog is shown and its outcome decides
    // whether the case goes on.
    if (!k.Sb_jest) return askUserSteel();
    fd = k.Sb_fd;
    limit = k.Sb_tmax;
    return true;
}

// ---- Case computations ---------------------------------------------------------------------

Single Grub_bla::single(const TextBox& box) const
{
    // Blanks are removed as in typedNumber; a non-number throws NotANumber.
    const auto value = typedNumber(box.Text);
    if (!value) throw NotANumber{};
    return toSingle(*value);
}

Integer Grub_bla::wholeMillimetres(const TextBox& box) const
{
    const auto value = typedNumber(box.Text);
    if (!value) throw NotANumber{};
    return toInteger(*value);
}

void Grub_bla::computeCase(int slot, const std::function<Thickness()>& compute)
{
    // Taken before the slot is emptied, because only a slot that held a result forces Text4 to be
    // recomputed.
    const bool held = k.Blacha_t[slot] > 0;
    // The slot is emptied first, so a refused, failed or non-numeric computation leaves no stale
    // result.
    clearSlot(slot);
    if (held) acceptLargestResult();
    if (cmbStalb.ListIndex() < 0)
        return refuse(slot == 2 ? "Musisz wybrać gatunek stali" : "Musisz określić gatunek stali");
    try {
        // Fills k.Blacha_fd and k.Blacha_tmax, which the case and thicknessRule read. A false
        // return stops the case with no message here, since askUserSteel has already told the
        // user.
        if (!Pobierz_stal_blachy(k.Blacha_fd, k.Blacha_tmax)) return;
        const Thickness t = compute();
        // A Thickness holds either a refusal text or the computed thickness.
        if (const auto* refusal = std::get_if<std::string>(&t)) return refuse(*refusal);
        Wynik_grubosci(std::get<Single>(t), slot);
    } catch (const NotANumber&) {
        s_.messageBox.show(Message(kNotANumber));
    } catch (const RuntimeError& error) {
        // Any RuntimeError is shown only as its number after four exclamation marks.
        s_.messageBox.show(Message("!!!!" + formatNumber(static_cast<double>(error.number()), "#####")));
    }
}

void Grub_bla::Wynik_grubosci(Single t, int slot)
{
    // thicknessRule turns the computed value into the stored thickness for the grade, its fd and
    // its limit, or gives a refusal text.
    const RoundedThickness rounded = thicknessRule(t, Nr_stali_blachy, k.Blacha_fd, k.Blacha_tmax, k.Sb_nazwa);
    Label& result = Label8[static_cast<std::size_t>(slot - 1)];
    k.Blacha_t[slot] = rounded.t;
    if (!rounded.refusal.empty()) {
        refuse(rounded.refusal);
        // A refused user grade is forgotten, so the next computation asks for a grade again.
        if (Nr_stali_blachy == kUserPlateSteel) k.Sb_jest = false;
        result.Visible = false;
        return;
    }
    result.Caption = "Wymagana grubość blachy (" + std::to_string(slot) + ") = " + std::to_string(rounded.t) + " mm";
    result.Visible = true;
    // A zero result is shown but never raises the accepted thickness.
    if (rounded.t <= 0) return;
    Label10[0].Visible = Label10[1].Visible = true;
    // Text4 only grows. It may have been edited by hand, and if it is not a number, NotANumber is
    // thrown and computeCase shows the message with the slot already stored.
    if (rounded.t > wholeMillimetres(Text4)) Text4.Text = std::to_string(rounded.t);
    Text4.Visible = true;
}

void Grub_bla::cmdOblicz1_Click()
{
    computeCase(1, [this]() -> Thickness {
        const Single bs = single(Text1[0]), ca = single(Text2[0]), S = single(Text3[0]);
        Thickness t = cantileverInTension(bs, ca, S, k.Blacha_fd);
        // The inputs are kept only for a successful computation, for writeBlock to report.
        if (std::holds_alternative<Single>(t)) case1_ = {ca, bs, S};
        return t;
    });
}

void Grub_bla::cmdOblicz2_Click()
{
    computeCase(2, [this]() -> Thickness {
        const Single L = single(Text2[1]), edge = single(Text3[1]), column = single(Text3[8]);
        Thickness t = cantileverInCompression(L, edge, column, k.Blacha_fd);
        if (std::holds_alternative<Single>(t)) case2_ = {L, edge, column};
        return t;
    });
}

// Cases 3.1 to 3.3 exclude case 4 once their inputs pass the checks. A length below the width
// exchanges the two fields, so that the next press takes the longer side as the length.
void Grub_bla::supportedCase(int slot, SupportedEdges edges, TextBox& length, TextBox& width, TextBox& stress)
{
    // The text boxes are captured by reference; computeCase runs the lambda before it returns.
    computeCase(slot, [&, this, slot, edges]() -> Thickness {
        const Single sigma = single(stress);
        const SupportedPart part{wholeMillimetres(length), wholeMillimetres(width), sigma};
        Thickness t = supportedPart(edges, part, k.Blacha_fd);
        // Only the length-below-width refusal swaps the fields, and that refusal is still shown.
        if (const auto* refusal = std::get_if<std::string>(&t); refusal && *refusal == kLengthBelowWidth)
            std::swap(length.Text, width.Text);
        if (std::holds_alternative<Single>(t)) {
            supported_[supportedIndex(slot)] = part;
            // A held 3.x result disables case 4, and cmdAnulujto_Click re-enables it once none of
            // 3.1 to 3.3 holds one.
            cmdOblicz4.Enabled = false;
        }
        return t;
    });
}

void Grub_bla::cmdOblicz31_Click() { supportedCase(3, SupportedEdges::Four, Text1[1], Text2[2], Text3[3]); }

void Grub_bla::cmdOblicz32_Click() { supportedCase(5, SupportedEdges::Three, Text1[2], Text2[3], Text3[4]); }

void Grub_bla::cmdOblicz33_Click() { supportedCase(6, SupportedEdges::Two, Text1[3], Text2[4], Text3[5]); }

void Grub_bla::cmdOblicz4_Click()
{
    computeCase(4, [this]() -> Thickness {
        const int profile = cmbProfil.ListIndex() + 1;
        // Without a chosen profile, the stress field is not read and 0 goes to plateUnderColumn.
        const Single sigma = profile > 0 ? single(Text3[2]) : 0;
        Thickness t = plateUnderColumn(profile, sigma, k.Blacha_fd);
        if (std::holds_alternative<Single>(t)) {
            case4_ = {profile, sigma};
            // A case 4 result disables all three supported cases until case 4 is discarded.
            cmdOblicz31.Enabled = cmdOblicz32.Enabled = cmdOblicz33.Enabled = false;
        }
        return t;
    });
}

void Grub_bla::anchoredCase(int slot, FixedEdges edges, TextBox& width, TextBox& a, TextBox& c, TextBox& force)
{
    computeCase(slot, [&, this, slot, edges]() -> Thickness {
        const AnchoredPart part{wholeMillimetres(width), wholeMillimetres(a), wholeMillimetres(c), single(force)};
        Thickness t = anchoredPart(edges, part, k.Blacha_fd);
        // Slot 7 stores into anchored_[0] and slot 8 into anchored_[1].
        if (std::holds_alternative<Single>(t)) anchored_[static_cast<std::size_t>(slot - 7)] = part;
        return t;
    });
}

void Grub_bla::cmdOblicz51_Click() { anchoredCase(7, FixedEdges::Three, Text1[4], Text2[5], Text2[6], Text3[6]); }

// Case 5.2 takes a from Text2[8] and c from Text2[7], the reverse of their index order.
void Grub_bla::cmdOblicz52_Click() { anchoredCase(8, FixedEdges::Two, Text1[5], Text2[8], Text2[7], Text3[7]); }

// ---- Discarding, accepting, cancelling -----------------------------------------------------

void Grub_bla::cmdAnulujto_Click(int index)
{
    const int slot = index + 1;
    clearSlot(slot);
    acceptLargestResult();
    // True when neither of the two other supported slots holds a result.
    const auto none = [this](int a, int b) { return k.Blacha_t[a] == 0 && k.Blacha_t[b] == 0; };
    switch (slot) {
    case 3: if (none(5, 6)) cmdOblicz4.Enabled = true; break;
    // Discarding case 4 re-enables the supported cases even when it held no result.
    case 4: cmdOblicz31.Enabled = cmdOblicz32.Enabled = cmdOblicz33.Enabled = true; break;
    case 5: if (none(3, 6)) cmdOblicz4.Enabled = true; break;
    case 6: if (none(3, 5)) cmdOblicz4.Enabled = true; break;
    default: break;
    }
}

void Grub_bla::cmdOK_Click()
{
    const auto accepted = typedNumber(Text4.Text);
    // The bound keeps the value inside the Single range before the cast in writeBlock.
    if (!accepted || std::fabs(*accepted) > 3.0e38) {
        s_.messageBox.show(Message(kNotANumber));
        return;
    }
    // A zero or negative accepted thickness is refused, and nothing is written.
    if (*accepted <= 0)
        return refuse("Musisz sprawdzić chociaż jeden warunek\r\ni podać przyjętą grubość blachy");
    // The block is written before the sketches, so a sketch that cannot be saved does not lose it.
    writeBlock(static_cast<Single>(*accepted));
    saveSketches();
    Hide();
    Unload();
}

// The grade the results were computed with: the user's grade with its fd, or the catalogue entry.
std::string Grub_bla::steelText() const
{
    // The user grade is named with the fd the results were computed with.
    if (Nr_stali_blachy == kUserPlateSteel)
        return k.Sb_nazwa + " (fd = " + formatNumber(k.Blacha_fd, "####.0") + " MPa" + ")";
    // With no grade chosen yet, the steel text is empty.
    if (Nr_stali_blachy < 1) return {};
    return cmbStalb.List()[static_cast<std::size_t>(Nr_stali_blachy - 1)];
}

// The head lines, then each case that holds a result, in slot order, from its stored inputs.
void Grub_bla::writeBlock(Single accepted)
{
    const auto& T = k.Teksty;
    int n = 0;
    // Each call writes the next line and advances n.
    const auto line = [this, &n](std::string text) { k.Linie_blachy[static_cast<std::size_t>(n++)] = std::move(text); };
    line("\r\n");
    line(T[35] + numberText(accepted) + " mm" + T[36] + steelText());
    line("\r\n");
    const auto required = [&](int slot) { line(T[41] + std::to_string(k.Blacha_t[slot]) + " mm"); };
    // A supported case reports its edge count, the stress, and the part as l x b.
    const auto supported = [&](int slot, const char* edges) {
        const SupportedPart& part = supported_[supportedIndex(slot)];
        line(T[55] + edges + T[56]);
        line(T[58]);
        line(T[43] + numberText(part.sigma) + " MPa");
        line(T[57] + std::to_string(part.l) + " x " + std::to_string(part.b) + " mm");
        required(slot);
    };
    const auto anchored = [&](int slot, const char* chart, const std::string& fixed) {
        const AnchoredPart& part = anchored_[static_cast<std::size_t>(slot - 7)];
        line(T[60] + chart);
        line(fixed + "3" + T[62] + T[59]);
        line(T[38] + numberText(part.S) + " kN" + T[63] + std::to_string(part.c) + T[64]);
        // The part is reported as 2a x b: an a of 60 and a b of 200 give "120 x 200 mm".
        line(T[57] + " (2a x b) " + std::to_string(2 * part.a) + " x " + std::to_string(part.b) + " mm");
        required(slot);
    };
    // Cases are reported in slot order, not page order, and only those with a positive result.
    for (int slot = 1; slot <= kSlots; ++slot) {
        if (k.Blacha_t[slot] <= 0) continue;
        switch (slot) {
        case 1:
            line(T[37] + T[59]);
            line(T[38] + numberText(case1_.S) + " kN" + T[39] + formatNumber(case1_.length, "###0") + " mm");
            line(T[40] + formatNumber(case1_.width, "###0") + " mm");
            required(slot);
            break;
        case 2:
            line(T[42] + T[58]);
            line(T[43] + numberText(case2_.sigmaEdge) + " ..." + numberText(case2_.sigmaColumn) + " MPa");
            line(T[44] + formatNumber(case2_.L, "###0") + " mm");
            required(slot);
            break;
        case 3: supported(slot, "4 "); break;
        case 4:
            line(T[53] + T[58]);
            line(T[54] + cmbProfil.List()[static_cast<std::size_t>(case4_.profile - 1)]);
            line(T[43] + numberText(case4_.sigma) + " MPa");
            required(slot);
            break;
        case 5: supported(slot, "3 "); break;
        case 6: supported(slot, "2 "); break;
        case 7: anchored(slot, "B.2", T[61]); break;
        // Slot 8 adds an empty line after its own lines.
        default:
            anchored(slot, "B.3", T[65]);
            line("");
            break;
        }
    }
    k.Ile_blachy = static_cast<Integer>(n - 1);
}

// Each reported case's drawing passes through the next scratch box and is saved under the
// case's sketch name, replacing an older file.
void Grub_bla::saveSketches()
{
    // Without a ready work folder no sketch is saved, while the block is already written.
    if (!workFolderReady(work_, s_.messageBox, kTitle)) return;
    const auto tellUnsaved = [this](const std::string& text) {
        s_.messageBox.show(Message(text, MsgIcon::Exclamation, kTitle));
    };
    // Scratch boxes are taken in turn, one for each sketch saved, so box counts only reported
    // cases that have a sketch name.
    std::size_t box = 0;
    for (int slot = 1; slot <= kSlots; ++slot) {
        const char* sketch = kPlateSlotReports[static_cast<std::size_t>(slot)].sketch;
        if (k.Blacha_t[slot] <= 0 || !sketch) continue;
        PictureBox& scratch = Picture9_[box++];
        // picture + 1 is the list image that Form_Load put into that slot's Picture1.
        const int image = kSlotPages[static_cast<std::size_t>(slot)].picture + 1;
        scratch.Picture = imlGrbla_.ListImages(static_cast<Integer>(image));
        try {
            // A false return is reported as a missing file at the sketch's path in the work
            // folder.
            if (!work_.keepCopy(scratch.Picture, sketch, kLargestShippedPicture))
                tellUnsaved(cannotWrite(work_.dir() / sketch, std::make_error_code(std::errc::no_such_file_or_directory),
                                        "szkicu"));
        } catch (const FileWriteError& error) {
            tellUnsaved(cannotWrite(error, "szkicu"));
        }
    }
}

// Cancelling leaves the empty block set at load, with Ile_blachy at 0.
void Grub_bla::cmdAnuluj_Click()
{
    Hide();
    Unload();
}

}  // namespace morvo
