/*
 * Runs the anchor selection dialog. It asks for the plate-plus-grout thickness, computes both
 * catalogue anchors for the chosen bolt and shows them on two tabs. On OK it writes the tab shown
 * as the report's anchor block and saves its sketch. The AnchorChoice holds references into a
 * program's state, so the block is written straight there. Form_Load stores the diameter,
 * thickness and sizes that cmdOK_Click later reads, so it must run first.
 */
#include "detail/dobor_morvo.h"

#include "common/file_messages.h"
#include "common/input_ranges.h"
#include "common/messages.h"
#include "common/report_files.h"
#include "common/shared_procedures.h"
#include "format/number_format.h"
#include "runtime/conversions.h"
#include "text/text_file.h"

#include <string>

namespace morvo {

namespace {

constexpr const char* kThicknessPrompt = "Podaj łączną grubość blachy czołowej i podlewki w mm";
constexpr const char* kNotRecommended = " (nie zalecane)";
// A steel list number above this shows the plate tab first and marks the hooked tab as not
// recommended; any other number marks the plate tab instead.
constexpr Integer kLastRecommendedForPlate = 3;   // St0S, St3.., St4.. take hooked anchors

std::string mm(Long value) { return std::to_string(value) + " mm"; }

std::string capacityText(Single capacity) { return formatNumber(capacity, "### ##0.0") + " kN"; }

}  // namespace

AnchorChoice mainAnchorChoice(MorvoK& k)
{
    // Reads Nr_max_S and the bolt tables each time it is called, so the bolt is the one current
    // when the dialog loads. tpg stays 0 for the dialog to fill, and k must outlive the returned
    // choice.
    return {[&k] {
                return AnchorBolt{k.Sr_fi[k.Nr_max_S], k.Sr_As[k.Nr_max_S], k.Stal_fd, k.Wsp_zak1, k.Wsp_zak2, 0};
            },
            [&k] { return k.Nrstali; },
            k.Teksty,
            k.Linie_dobor,
            k.Ile_dobor,
            k.Typ_kotwy,
            kProgramTitle};
}

// Both tabs are built by layOutTab with the same left-hand rows. OK answers Enter and Anuluj
// answers Esc, and both end the dialog.
Dobor_morvo::Dobor_morvo(AnchorChoice choice, const FormServices& services, const ImageList& anchorDrawings,
                         WorkFiles work)
    : Form("Dobor_morvo"),
      c_(std::move(choice)),
      s_(services),
      imlKotwy_(anchorDrawings),
      work_(std::move(work))
{
    Caption = "Dobór kotwy";
    Geometry.Width = pixels(0, 0, 480, 0).width;
    Geometry.Height = pixels(0, 0, 0, 382).height;
    add(SSTab1, "SSTab1", pixels(8, 8, 464, 320)).TabCaption = {"Morvo fajkowa", "Morvo płytkowa"};
    layOutTab(kHooked);
    layOutTab(kPlate);
    add(cmdOK, "cmdOK", pixels(156, 338, 200, 30)).Caption = "O&K - dopisz do wyników";
    cmdOK.ToolTipText = "Kotwa widoczna w oknie zostanie dopisana do wyników wraz z rysunkiem";
    add(cmdAnuluj, "cmdAnuluj", pixels(364, 338, 108, 30)).Caption = "Anuluj";
    cmdAnuluj.ToolTipText = "Powrót do poprzedniego okna";
    cmdOK.Default = true;
    cmdAnuluj.Cancel = true;
    cmdOK.Click = [this] { cmdOK_Click(); };
    cmdAnuluj.Click = [this] { cmdAnuluj_Click(); };
}

void Dobor_morvo::layOutTab(int tab)
{
    Control* page = &SSTab1;
    // Left rows start at y 12 and right rows at y 38, both 26 px apart. Right row 0 therefore
    // lines up with left row 1, and right row 3 (Lcałk.) with left row 4 (Lo).
    const auto left = [&](Label& label, const char* name, int row, const char* caption, const char* tip) {
        add(label, indexed(name, tab), pixels(16, 12 + 26 * row, 230, 22), page, tab).Caption = caption;
        label.ToolTipText = tip;
    };
    const auto right = [&](Label& label, const std::string& name, int row, const char* caption, const char* tip) {
        add(label, name, pixels(256, 38 + 26 * row, 190, 22), page, tab).Caption = caption;
        label.ToolTipText = tip;
    };
    const bool hooked = tab == kHooked;
    left(lblNazwa[tab], "lblNazwa", 0, "", "Oznaczenie kotwy");
    left(lblNosnosc[tab], "lblNosnosc", 1, "Nośność:  ", "Nośność kotwy przy danej stali i średnicy");
    left(lbldia[tab], "lbldia", 2, "d = ", hooked ? "Średnica nominalna" : "Średnica kotwy");
    left(lblLd[tab], "lblLd", 3, "Ld = ", "Długość części gwintowanej");
    left(lblLo[tab], "lblLo", 4, "Lo =", hooked ? "Długość odcinka prostego" : "Długość odcinka Lo (wg rysunku)");
    if (hooked) {
        right(lblLh, "lblLh", 0, "Lh = ", "Długość haka");
        right(lblD, "lblD", 1, "D = ", "");
    } else {
        right(lbla, "lbla", 0, "a =", "Wymiar płytki (długość=szerokość)");
        right(lblt, "lblt", 1, "t = ", "Grubość płytki");
        right(lblL1, "lblL1", 2, "L1 = ", "Długośc żeberka");
    }
    right(lblLcalk[tab], indexed("lblLcalk", tab), 3, "Lcałk. =  ", "Długość całkowita kotwy (wg rysunku)");
    PictureBox& sketch = hooked ? Picture2 : Picture1;
    add(sketch, hooked ? "Picture2" : "Picture1", pixels(16, 148, 430, 136), page, tab).ToolTipText = "Szkic kotwy";
    sketch.Stretch = true;
    // The hooked tab shows image 1 of the list and the plate tab image 2.
    sketch.Picture = imlKotwy_.ListImages(hooked ? 1 : 2);
}

void Dobor_morvo::Form_Load()
{
    Centruj_forme(Geometry, s_.screen);
    const auto thickness = askThickness();
    // A closed box unloads before the block is emptied, so an earlier anchor block stays as it
    // was.
    if (!thickness) return Unload();
    // From here the block stays empty until OK, so Anuluj leaves no anchor in the report.
    c_.Ile_dobor = 0;
    AnchorBolt bolt = c_.bolt();
    d_ = bolt.d;
    // The thickness goes into the sizes, where it lengthens both Lo values, and is kept for the
    // last line that OK writes.
    bolt.tpg = tpg_ = *thickness;
    sizes_ = anchorSizes(bolt);
    // The rib row is only shown for plate anchors from 48 mm.
    lblL1.Visible = AnchorSizes::largePlate(d_);
    fillCaptions(d_, sizes_);
    // Above 42 mm the plate tab shows the third drawing of the list instead of the second.
    if (d_ > 42) Picture1.Picture = imlKotwy_.ListImages(3);
    chooseTab(d_);
}

// The typed thickness as a whole number of millimetres; a number outside its range is told and
// asked again; a text that is no number is told and taken as 0; nothing when the box was closed.
std::optional<Integer> Dobor_morvo::askThickness()
{
    for (;;) {
        const auto answer = s_.inputBox.ask(InputRequest(kThicknessPrompt, c_.title));
        if (!answer) return std::nullopt;
        const auto typed = parseNumber(*answer);
        if (!typed) {
            s_.messageBox.show(Message(std::string(kNotANumber) + "\r\nPrzyjęto wartość ZERO."));
            // A non-number is not asked again: the dialog goes on with 0 mm.
            return 0;
        }
        if (kAnchorThicknessRange.contains(*typed)) return toInteger(*typed);
        s_.messageBox.show(Message(kAnchorThicknessRange.message()));
    }
}

void Dobor_morvo::fillCaptions(Integer d, const AnchorSizes& sizes)
{
    for (int tab : {kHooked, kPlate}) {
        // The captions already hold their prefixes from layOutTab, so the values are appended; a
        // second call would append them twice.
        lblNosnosc[tab].Caption += capacityText(sizes.capacity);
        lbldia[tab].Caption += mm(d);
        lblLd[tab].Caption += mm(sizes.Ld);
    }
    lblLh.Caption += mm(sizes.Lh);
    lbla.Caption += mm(sizes.a);
    lblD.Caption += mm(sizes.D);
    lblt.Caption += mm(sizes.t);
    if (AnchorSizes::largePlate(d)) lblL1.Caption += mm(sizes.L1);
    lblLo[kHooked].Caption += mm(sizes.hookedLo);
    lblLo[kPlate].Caption += mm(sizes.plateLo);
    lblLcalk[kHooked].Caption += mm(sizes.hookedTotal);
    lblLcalk[kPlate].Caption += mm(sizes.plateTotal);
    lblNazwa[kHooked].Caption = hookedDesignation(d, sizes);
    lblNazwa[kPlate].Caption = plateDesignation(d, sizes);
}

// The steel decides which family is advised against; below 20 mm only the hooked anchor exists.
void Dobor_morvo::chooseTab(Integer d)
{
    // Tab 0 stays shown unless the steel number moves the choice to the plate tab.
    if (c_.Nrstali() > kLastRecommendedForPlate) {
        SSTab1.TabCaption[kHooked] += kNotRecommended;
        SSTab1.Tab = kPlate;
    } else {
        SSTab1.TabCaption[kPlate] += kNotRecommended;
    }
    // Below 20 mm the plate tab is disabled, and the hooked tab is shown even when the steel would
    // put the plate tab first.
    SSTab1.TabEnabled = {true, AnchorSizes::plateOffered(d)};
    if (!AnchorSizes::plateOffered(d)) SSTab1.Tab = kHooked;
}

void Dobor_morvo::Form_Activate() { SetFocus(cmdOK); }

void Dobor_morvo::cmdOK_Click()
{
    const int tab = SSTab1.Tab;
    auto& lines = c_.Linie_dobor;
    const auto& t = c_.Teksty;
    lines[1] = t[21] + lblNazwa[tab].Caption;
    lines[2] = t[22] + capacityText(sizes_.capacity);
    lines[3] = t[23] + lbldia[tab].Caption;
    lines[4] = t[27] + lblLd[tab].Caption;
    lines[5] = t[26] + lblLo[tab].Caption;
    int n = 0;
    if (tab == kPlate) {
        // The plate is written as a x a x t, e.g. for d 24 "110 x 110 x 20 mm".
        lines[6] = t[31] + std::to_string(sizes_.a) + " x " + std::to_string(sizes_.a) + " x " + mm(sizes_.t);
        n = 7;
        // The rib line is written only for plate anchors from 48 mm, which moves the total one
        // line down.
        if (AnchorSizes::largePlate(d_)) lines[n++] = t[32] + lblL1.Caption;
    } else {
        lines[6] = t[24] + lblLh.Caption;
        lines[7] = t[25] + lblD.Caption;
        n = 8;
    }
    // Worked indices: for a hooked anchor the total is at 8 and the thickness at 9. For a small
    // plate anchor the total is at 7 and the thickness at 8. For a ribbed plate anchor L1 is at 7,
    // the total at 8 and the thickness at 9. Ile_dobor is the index of the thickness line.
    lines[n] = t[29] + lblLcalk[tab].Caption + t[30];
    c_.Ile_dobor = static_cast<Integer>(n + 1);
    lines[n + 1] = t[28] + mm(tpg_);
    // 1 is hooked, 2 plate and 3 plate from 48 mm; the same number picks the drawing copied into
    // the work files.
    c_.Typ_kotwy = tab == kHooked ? 1 : AnchorSizes::largePlate(d_) ? 3 : 2;
    try {
        // The block is already written, so a work folder that is not ready, or a write error, only
        // costs the sketch.
        if (workFolderReady(work_, s_.messageBox, c_.title))
            work_.keepCopy(imlKotwy_.ListImages(c_.Typ_kotwy), kAnchorSketchFileName, kLargestShippedPicture);
    } catch (const FileWriteError& error) {
        s_.messageBox.show(Message(cannotWrite(error, "rysunku kotwy"), MsgIcon::Exclamation, c_.title));
    }
    Hide();
    Unload();
}

void Dobor_morvo::cmdAnuluj_Click()
{
    Hide();
    Unload();
}

}  // namespace morvo
