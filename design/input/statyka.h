#pragma once

#include "common/morvok.h"
#include "dialogs/form_services.h"
#include "forms/form.h"
#include "forms/form_instance.h"
#include "input/column_statics.h"

#include <array>
#include <filesystem>
#include <optional>

namespace morvo {

class Morvo3;
class StatykaS;

// How the totals of the statics tool go into the load table: as a new case, added to an
// existing case or in place of it.
struct SchemeChoice {
    enum Mode { NewCase = 0, AddToCase = 1, ReplaceCase = 2 };
    Mode mode = NewCase;
    Integer caseNumber = 1;
};

// Where the totals go. It starts with the table's case count; Zapisz leaves the choice in
// `choice`, Anuluj leaves it empty.
class Statyka_sch : public Form {
public:
    Statyka_sch(MorvoK& k, const FormServices& services, std::optional<SchemeChoice>& choice);

    Frame frmNumer_sch, frmZapis;
    std::array<OptionButton, MorvoK::kMaxCases> optNumer;
    std::array<OptionButton, 3> optZapis;
    CommandButton cmdZapisz, cmdAnuluj;

    void optZapis_Click(int index);
    void cmdZapisz_Click();
    void cmdAnuluj_Click();

protected:
    void Form_Load() override;
    void Form_Activate() override { SetFocus(cmdZapisz); }

private:
    void offerCases(int first, int last, int chosen);

    MorvoK& k;
    const FormServices& s_;
    std::optional<SchemeChoice>& choice_;
};

// The details of one load: its values by the direction and kind chosen in the statics tool.
// "Dodaj" puts the load on the tool's list and adds it to the totals.
class Obciazenie : public Form {
public:
    Obciazenie(MorvoK& k, const FormServices& services, StatykaS& tool, const std::filesystem::path& programDir);

    Label Label1;
    std::array<Label, 2> Label2, Label3;
    std::array<TextBox, 2> Text1, Text2;
    PictureBox Picture1;
    CommandButton cmdExit, cmdAnuluj;
    ImageList ilsObciaz;

    void cmdExit_Click();
    void cmdAnuluj_Click();

protected:
    void Form_Load() override;
    void Form_Activate() override { SetFocus(Text1[0]); }

private:
    std::array<TextBox*, 4> fields() { return {&Text1[0], &Text1[1], &Text2[0], &Text2[1]}; }
    std::array<Label*, 4> captions() { return {&Label2[0], &Label2[1], &Label3[0], &Label3[1]}; }

    MorvoK& k;
    const FormServices& s_;
    StatykaS& tool_;
    LoadDirection direction_ = LoadDirection::Vertical;
    LoadKind kind_ = LoadKind::Force;
};

// The column statics tool: a list of up to 15 loads along the column and their five totals at
// the base, which become a load case of the input form.
class StatykaS : public Form {
public:
    static constexpr int kMaxLoads = 15;

    StatykaS(MorvoK& k, const FormServices& services, Morvo3& inputForm, std::filesystem::path programDir);

    Frame Frame1, Frame2;
    std::array<OptionButton, 3> optTypObciaz, optTypsily;
    CommandButton cmdDodaj, cmdUsun, cmdZapisz;
    Label Label3, Label2;
    ListBox lstObciazen;
    std::array<TextBox, 5> Text1;     // totals N, M1, M2, Vx, Vy
    PictureBox Picture1;

    void optTypObciaz_Click(int index);
    void cmdDodaj_Click();
    void cmdUsun_Click();
    void cmdZapisz_Click();

    // The totals as numbers; nothing after telling the user that one is not a number.
    std::optional<BaseForces> totals();
    void showTotals(const BaseForces& forces);

protected:
    void Form_Load() override;
    void Form_Activate() override { SetFocus(Text1[0]); }

private:
    bool writeToLoadTable(const SchemeChoice& choice, const BaseForces& forces);

    MorvoK& k;
    const FormServices& s_;
    Morvo3& inputForm_;
    std::optional<SchemeChoice> choice_;
    FormInstance<Obciazenie> obciazenie_;
    FormInstance<Statyka_sch> statykaSch_;
};

// The number a field of the statics tool shows; the blank that the pattern "### ##0.0" puts
// between thousands is read over. Nothing when the text is not a number of Single range.
std::optional<Single> shownNumber(const std::string& text);

}  // namespace morvo
