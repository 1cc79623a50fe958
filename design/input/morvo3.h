#pragma once

#include "common/design_input_form.h"
#include "common/input_ranges.h"
#include "common/messages.h"
#include "common/morvok.h"
#include "common/morvopon.h"
#include "input/bolt_dialogs.h"
#include "input/bolt_layout.h"
#include "input/statyka.h"
#include "input/user_steel_dialogs.h"
#include "dialogs/form_services.h"
#include "forms/form.h"
#include "forms/form_instance.h"
#include "process/work_folder.h"

#include <array>
#include <filesystem>
#include <functional>
#include <optional>

namespace morvo {

// The main input form: configuration, general data, loads and bolts on four pages.
class Morvo3 : public DesignInputForm {
public:
    static constexpr int kLoadRows = 6;

    // Settings and language files are read from and written to the program directory, the
    // plate sketch and the print results are kept in the work folder (without one, the program
    // directory), which each computation makes again when it has gone; openResults shows the
    // results of a computation whose every load case was solved.
    Morvo3(MorvoK& k, const FormServices& services, std::filesystem::path programDir,
           std::function<void()> openResults, WorkFolder* work = nullptr);

    // Page 0, "Konfiguracja", beside the shared controls.
    Frame Frame3;
    std::array<OptionButton, 2> Norma;

    // Page 1, "Dane ogólne".
    Label Label2, Label4, Label5, Label8, Label9, Label3;
    TextBox Text1, Text3, Text4, Text2;
    ComboBox cmbBeton, cmbStal;
    Frame frmTyp_stopy;
    std::array<OptionButton, 2> Option1;
    PictureBox Picture1;

    // Page 2, "Obciążenia": row i is load case i + 1.
    std::array<Label, kLoadRows> Label7;
    std::array<Label, 5> lblKolumna;
    std::array<TextBox, kLoadRows> Text6, Text7, Text8, Text5, Text10;
    using LoadColumn = std::array<TextBox, kLoadRows>;
    // The columns of the load table in the order of its values: N, M1, M2, Vx, Vy.
    std::array<LoadColumn*, 5> loadColumns() { return {&Text6, &Text7, &Text8, &Text5, &Text10}; }
    CommandButton cmdStatyka;

    // Page 3, "Śruby (kotwy)".
    PictureBox Picture3;
    TextBox Text9;
    CommandButton cmdDodaj1s, cmdDodaj2x, cmdDodaj2y, cmdDodaj4, cmdUsun1s, cmdUsunws,
        cmdZmien1fi, cmdZmienwfi;

    void SSTab1_Click() override;
    void SSTab1_DblClick() override;
    void SSTab1_LostFocus() override;
    void Text1_LostFocus();
    void Jezyk_Click(int index) override;
    void Norma_Click(int index);
    void optRTF_Click(int index) override;
    void cmdKoniec_Click() override;
    void endWithoutAsking() override;
    void cmbBeton_LostFocus();
    void cmbStal_LostFocus();
    void Wsp_n_Click(int index) override;
    void cmdOblicz_Click() override;
    void cmdDodaj1s_Click();
    void cmdDodaj2x_Click();
    void cmdDodaj2y_Click();
    void cmdDodaj4_Click();
    void cmdUsun1s_Click();
    void cmdUsunws_Click();
    void cmdZmien1fi_Click();
    void cmdZmienwfi_Click();
    void cmdStatyka_Click();

    // Draws the plate and its bolts in Picture3 and takes the plate size from Text3 and Text4.
    void Rysuj_P3();

    Integer Jezyk_wczytany = -1;      // the language whose file is loaded

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Paint() override;
    void Form_QueryUnload(bool& Cancel) override;
    void Form_Unload() override;

private:
    void layOutStandard();
    void layOutGeneralPage();
    void layOutLoadsPage();
    void layOutBoltsPage();
    void connectHandlers();

    Control& focusTarget(int page);
    void Czytaj_jezyk_z_komunikatem();
    void Wypelnij_liste_betonow(Integer norma);
    void Pokaz_klase_betonu();
    void Ustaw_Eb();
    void Ustaw_n_obliczone();
    void Okno_wsp_n();
    bool Ustaw_liczbe_przyp();
    // Saves the settings; when they cannot be written, tells why and asks whether the program
    // ends without them. False when it does not end.
    bool Zapisz_ustawienia();

    void drawPlate(double lengthMm, double widthMm);

    // Bolt commands.
    void addBolts(BoltPattern pattern, const std::string& caption);
    std::optional<int> askBoltNumber(const std::string& prompt, const std::string& title);
    void changeDiameters(const std::string& caption);
    void showBoltList();
    // The plate size typed, when both are numbers of their ranges.
    std::optional<PlateSize> typedPlate() const;

    // Compute command: each step false after its message.
    bool checkInput();
    void readGeneralData();
    bool setAnchorSteel();
    void setConcrete();
    bool savePlateSketch();
    bool readLoads();
    std::optional<double> fieldNumber(const TextBox& field, const FieldRange& range,
                                      const std::string& title = kProgramTitle);
    std::array<std::pair<const TextBox*, const FieldRange*>, 4> loadFields(int row) const;

    MorvoK& k;
    const FormServices& s_;
    std::filesystem::path programDir_;
    WorkFiles work_;
    std::function<void()> openResults_;
    FormInstance<MorvoPon> morvoPon_;
    FormInstance<Nowa_Sruba> nowaSruba_;
    FormInstance<Morvofi> morvofi_;
    FormInstance<KGM8> kgm8_;
    FormInstance<StatykaS> statykaS_;
};

}  // namespace morvo
