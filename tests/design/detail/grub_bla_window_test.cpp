#include "detail/grub_bla.h"
#include "dialogs/scripted_dialogs.h"
#include "qt/qt_form_display.h"
#include "support/blank_renderer.h"
#include "support/format_locale_guard.h"
#include "support/temp_dir.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

#include <gtest/gtest.h>

namespace morvo {
namespace {

constexpr int kSt3 = 1, kHeb400 = 20;

// A case of the dialog: its slot and what is typed into its fields.
struct CaseInput {
    int slot;
    std::vector<std::pair<TextBox*, const char*>> fields;
};

// The plate-thickness dialog in a real window, the plate steel and the column profile chosen and
// case 1 computed.
class PlateDialogWindow : public ::testing::Test {
protected:
    PlateDialogWindow()
    {
        for (int i = 1; i <= Grub_bla::kSketches; ++i) {
            test::writeBytes(dir / ("Grbla" + std::to_string(i) + ".bmp"), "drawing");
            drawings.add(dir / ("Grbla" + std::to_string(i) + ".bmp"));
        }
        k.Nr_max_S = 1;
        k.Sr_fi[1] = 24;
        k.Max_S = -123.45f;
        k.Max_sigb = 4;
        display.show(d);
        QApplication::processEvents();
        d.choose(d.cmbStalb, kSt3);
        d.selectTab(d.SSTab1, static_cast<Integer>(d.cmbProfil.Page));
        d.choose(d.cmbProfil, kHeb400);
        d.selectTab(d.SSTab1, static_cast<Integer>(d.cmdOblicz1.Page));
        d.click(d.cmdOblicz1);
    }

    ~PlateDialogWindow() override { display.refreshAll(); }

    // Inputs every case computes with, case 1 last.
    std::vector<CaseInput> caseInputs()
    {
        return {
            {2, {{&d.Text2[1], "144"}, {&d.Text3[1], "4"}, {&d.Text3[8], "4"}}},
            {3, {{&d.Text1[1], "400"}, {&d.Text2[2], "300"}, {&d.Text3[3], "4"}}},
            {4, {{&d.Text3[2], "6"}}},
            {5, {{&d.Text1[2], "300"}, {&d.Text2[3], "300"}, {&d.Text3[4], "4"}}},
            {6, {{&d.Text1[3], "400"}, {&d.Text2[4], "300"}, {&d.Text3[5], "4"}}},
            {7, {{&d.Text1[4], "290"}, {&d.Text2[5], "200"}, {&d.Text2[6], "100"}, {&d.Text3[6], "40"}}},
            {8, {{&d.Text1[5], "290"}, {&d.Text2[8], "200"}, {&d.Text2[7], "100"}, {&d.Text3[7], "40"}}},
            {1, {{&d.Text1[0], "120"}, {&d.Text2[0], "60"}, {&d.Text3[0], "50"}}},
        };
    }

    // Return pressed in the control, which has the focus in the window.
    void pressReturnIn(Control& control)
    {
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        d.SetFocus(control);
        display.refreshAll();
        QApplication::processEvents();
        ASSERT_NE(QApplication::focusWidget(), nullptr);
        ASSERT_EQ(QApplication::focusWidget()->objectName(), QString::fromStdString(control.Name));
        QApplication::sendEvent(QApplication::focusWidget(), &enter);
        QApplication::processEvents();
    }

    test::TempDir dir;
    test::FormatLocaleGuard locale{test::pointLocale()};
    ImageList drawings;
    std::array<PictureBox, Grub_bla::kSketches> scratch;
    ScriptedMessageBox messages;
    ScriptedInputBox inputs;
    QtFormDisplay display;
    FixedScreen screen{{1920 * 15, 1080 * 15}};
    test::BlankRenderer renderer;
    const FormServices services{messages, inputs, display, screen, renderer};
    MorvoK k;
    Grub_bla d{k, services, drawings, scratch, dir.path()};
};

// Return in any field of a case's page computes that case and leaves the dialog open; only
// Return on OK writes the block and ends it.
TEST_F(PlateDialogWindow, ReturnInACaseFieldComputesTheCaseAndOnlyOkEndsTheDialog)
{
    for (const CaseInput& c : caseInputs()) {
        const auto result = static_cast<std::size_t>(c.slot - 1);
        d.selectTab(d.SSTab1, static_cast<Integer>(d.Label8[result].Page));
        for (const auto& [box, text] : c.fields) d.edit(*box, text);
        std::vector<Control*> fields;
        for (const auto& field : c.fields) fields.push_back(field.first);
        if (c.slot == 4) fields.push_back(&d.cmbProfil);
        for (Control* input : fields) {
            SCOPED_TRACE(input->Name);
            pressReturnIn(*input);
            ASSERT_TRUE(d.visible());
            EXPECT_GT(k.Blacha_t[c.slot], 0);
            EXPECT_TRUE(d.Label8[result].Visible);
            EXPECT_EQ(k.Ile_blachy, 0);
            d.click(d.cmdAnulujto[result]);  // discarded, so the next Return must compute it again
        }
    }
    d.selectTab(d.SSTab1, static_cast<Integer>(d.Text1[5].Page));
    pressReturnIn(d.Text1[5]);
    ASSERT_TRUE(d.visible());
    pressReturnIn(d.cmdOK);
    EXPECT_TRUE(d.unloaded());
    EXPECT_GT(k.Ile_blachy, 0);
    EXPECT_TRUE(messages.shown().empty());
}

// Return in the plate steel's list or the accepted thickness, below the pages, computes no case
// whichever page is shown (each case would compute with its fields as they stand: case 1, computed
// already, to another thickness) and writes no block.
TEST_F(PlateDialogWindow, ReturnOutsideTheCasePagesComputesNoCase)
{
    const auto cases = caseInputs();
    for (const CaseInput& c : cases)
        for (const auto& [box, text] : c.fields) d.edit(*box, text);
    ASSERT_TRUE(d.Text4.Visible);
    const auto results = k.Blacha_t;
    for (const CaseInput& c : cases) {
        d.selectTab(d.SSTab1, static_cast<Integer>(d.Label8[static_cast<std::size_t>(c.slot - 1)].Page));
        for (Control* outside : std::initializer_list<Control*>{&d.cmbStalb, &d.Text4}) {
            SCOPED_TRACE("case page " + std::to_string(c.slot) + ", " + outside->Name);
            pressReturnIn(*outside);
            ASSERT_TRUE(d.visible());
            EXPECT_EQ(k.Blacha_t, results);
            EXPECT_EQ(k.Ile_blachy, 0);
        }
    }
    EXPECT_TRUE(messages.shown().empty());
}

}  // namespace
}  // namespace morvo
