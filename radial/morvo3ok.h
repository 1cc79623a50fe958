#pragma once

#include "common/design_input_form.h"
#include "common/input_ranges.h"
#include "common/morvopon.h"
#include "dialogs/form_services.h"
#include "forms/form.h"
#include "forms/form_instance.h"
#include "process/work_folder.h"
#include "radial/morvokok.h"
#include "radial/ring_solver.h"
#include "text/text_file.h"

#include <array>
#include <filesystem>
#include <functional>
#include <optional>

namespace morvo {

// The ring program's input form: configuration, general data, loads and the bolt circle on
// four pages, with a preview of the ring and its bolts.
class Morvo3OK : public DesignInputForm {
public:
    static constexpr int kLoadRows = 6;

    // Settings and language files are read from and written to the program directory, the print
    // results are kept in the work folder (without one, the program directory), which each
    // computation makes again when it has gone; openResults shows the results of a computation
    // whose every load case was solved.
    Morvo3OK(MorvoKOK& k, const FormServices& services, std::filesystem::path programDir,
             std::function<void()> openResults, WorkFolder* work = nullptr);

    // Page 0, "Konfiguracja", beside the shared controls.
    Frame Frame1;
    std::array<OptionButton, 2> Mono_col;

    // Page 1, "Dane ogólne".
    Label Label2, Label4, Label5, Label8, Label9, Label3;
    TextBox Text1, Text3, Text4, Text2;
    ComboBox cmbBeton, cmbStal;
    Frame frmTyp_stopy;
    std::array<OptionButton, 2> Option1;
    PictureBox Picture2;

    // Page 2, "Obciążenia": row i is load case i + 1.
    std::array<Label, kLoadRows> Label7;
    std::array<Label, 3> lblKolumna;
    std::array<TextBox, kLoadRows> Text6, Text7, Text5;
    CommandButton cmdStatyka;
    PictureBox Picture3;

    // Page 3, "Śruby (kotwy)".
    Label Label13, Label14, Label15;
    TextBox Text11, Text12;
    ComboBox cmbFi;
    PictureBox Picture1;

    void SSTab1_Click() override;
    void SSTab1_DblClick() override;
    void SSTab1_LostFocus() override;
    void Text1_LostFocus();
    void Text11_Change();
    void Text12_Change();
    // One or two bolts are told when the field is left.
    void Text12_LostFocus();
    void Jezyk_Click(int index) override;
    void optRTF_Click(int index) override;
    void Wsp_n_Click(int index) override;
    void cmbBeton_LostFocus();
    void cmbStal_LostFocus();
    void cmdOblicz_Click() override;
    void cmdKoniec_Click() override;
    void endWithoutAsking() override;
    void cmdStatyka_Click() {}

    // Draws the ring and its bolts in Picture1 from the ring and bolt fields.
    void Rysuj_P1();

    // Takes the ring fields and the next page number of the last print, then writes the
    // settings; when they cannot be written, tells why and asks whether the program ends
    // without them. False when it does not end.
    bool Zapisz_konfiguracje();

    Integer Jezyk_wczytany = -1;      // the language whose files are loaded

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_QueryUnload(bool& Cancel) override;
    void Form_Unload() override;

private:
    void layOutPrinter();
    void layOutGeneralPage();
    void layOutLoadsPage();
    void layOutBoltsPage();
    void connectHandlers();

    Control* focusTarget(int page, Control* onBoltsPage);
    void Czytaj_jezyk();
    void Ustaw_n_obliczone();
    void Okno_wsp_n();
    void Ustaw_liczbe_przyp();
    void drawRing();
    void takeRingFields();
    // What Zapisz_konfiguracje saves; a failed print told when tellFailedPrint.
    std::optional<FileWriteError> writeSettings(bool tellFailedPrint);

    // Compute command: the checked input, then the state it sets.
    struct RingInput;
    std::optional<RingInput> checkInput();
    std::optional<Double> modularRatio();
    std::optional<double> fieldNumber(const TextBox& field, const std::string& title = {});
    std::optional<double> fieldNumber(const TextBox& field, const FieldRange& range, const std::string& title = {});
    void setInput(const RingInput& input);

    MorvoKOK& k;
    const FormServices& s_;
    std::filesystem::path programDir_;
    WorkFiles work_;
    std::function<void()> openResults_;
    FormInstance<MorvoPon> morvoPon_;
};

}  // namespace morvo
