#pragma once

#include "common/morvok.h"
#include "detail/plate_cases.h"
#include "dialogs/form_services.h"
#include "forms/form.h"
#include "forms/form_instance.h"
#include "input/user_steel_dialogs.h"
#include "process/work_folder.h"

#include <array>
#include <filesystem>
#include <functional>

namespace morvo {

// The plate-thickness dialog: one tab per plate case. The user chooses the plate steel,
// computes cases, may discard single results and accepts a thickness; OK writes the plate
// block of the report and saves the sketch of every reported case.
//
// Slot s (1..8) holds the result of one case in Blacha_t(s); its result label and discard
// button have index s - 1. imlGrbla holds the case drawings; Picture9 are the scratch boxes
// through which the sketches are saved into the work files of the report.
class Grub_bla : public Form {
public:
    static constexpr int kSlots = 8;
    static constexpr int kSketches = 7;

    Grub_bla(MorvoK& k, const FormServices& services, const ImageList& imlGrbla,
             std::array<PictureBox, kSketches>& Picture9, WorkFiles work);

    TabControl SSTab1;
    std::array<TextBox, 6> Text1;
    std::array<TextBox, 9> Text2, Text3;
    ComboBox cmbProfil;
    CommandButton cmdOblicz1, cmdOblicz2, cmdOblicz31, cmdOblicz32, cmdOblicz33, cmdOblicz4, cmdOblicz51,
        cmdOblicz52;
    std::array<Label, kSlots> Label8;
    std::array<CommandButton, kSlots> cmdAnulujto;
    std::array<PictureBox, kSketches> Picture1;

    Label lblStalb;
    ComboBox cmbStalb;
    std::array<Label, 2> Label10;
    TextBox Text4;
    CommandButton cmdOK, cmdAnuluj;

    // Captions, units and method references beside the inputs.
    std::array<Label, 24> lblOpis, lblJednostka;
    std::array<Label, 6> lblMetoda;

    void SSTab1_Click();
    void cmbStalb_LostFocus();
    void cmdOblicz1_Click();
    void cmdOblicz2_Click();
    void cmdOblicz31_Click();
    void cmdOblicz32_Click();
    void cmdOblicz33_Click();
    void cmdOblicz4_Click();
    void cmdOblicz51_Click();
    void cmdOblicz52_Click();
    void cmdAnulujto_Click(int index);
    void cmdOK_Click();
    void cmdAnuluj_Click();

protected:
    void Form_Load() override;
    void Form_Activate() override;

private:
    // The inputs of a case as its last computation that passed the checks read them.
    struct Cantilever {
        Single length = 0, width = 0, S = 0;
    };
    struct PressedCantilever {
        Single L = 0, sigmaEdge = 0, sigmaColumn = 0;
    };
    struct UnderColumn {
        int profile = 0;
        Single sigma = 0;
    };

    void layOut();
    struct Field {
        TextBox& box;
        std::string name;
        const char* caption;
        const char* unit;
    };
    void layOutCase(int slot, CommandButton& compute, const std::string& computeName,
                    std::initializer_list<Field> fields, int firstRow = 0);
    void connectHandlers();

    bool Pobierz_stal_blachy(Single& fd, Integer& limit);
    bool askUserSteel();
    // Clears the slot, checks the steel, runs the case and shows its result. compute reads the
    // fields and gives the thickness or the refusal.
    void computeCase(int slot, const std::function<Thickness()>& compute);
    void Wynik_grubosci(Single t, int slot);
    void supportedCase(int slot, SupportedEdges edges, TextBox& length, TextBox& width, TextBox& stress);
    void anchoredCase(int slot, FixedEdges edges, TextBox& width, TextBox& a, TextBox& c, TextBox& force);
    // A slot without a result shows no result label.
    void clearSlot(int slot);
    void clearResults();
    // The accepted thickness belongs to the results shown: the largest of them, hidden when none
    // is left. A result cleared takes the accepted thickness with it.
    void acceptLargestResult();
    void showAccepted(bool shown);

    // The number in a field; a text that is not a number stops the case with its message.
    Single single(const TextBox& box) const;
    Integer wholeMillimetres(const TextBox& box) const;

    std::string steelText() const;
    void writeBlock(Single accepted);
    void saveSketches();
    void refuse(const std::string& text) const;

    MorvoK& k;
    const FormServices& s_;
    const ImageList& imlGrbla_;
    std::array<PictureBox, kSketches>& Picture9_;
    WorkFiles work_;
    FormInstance<KGM8b> kgm8b_;
    std::size_t fields_ = 0, methods_ = 0;              // captions and references laid out so far

    int Nr_stali_blachy = 0;
    Cantilever case1_;
    PressedCantilever case2_;
    std::array<SupportedPart, 3> supported_{};          // cases 3.1, 3.2, 3.3
    UnderColumn case4_;
    std::array<AnchoredPart, 2> anchored_{};            // cases 5.1, 5.2
};

}  // namespace morvo
