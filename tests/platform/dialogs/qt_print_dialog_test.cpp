// Qt's print dialog as the print utility shows it, over a print system started by the test.
#include "device/printer/printer_output.h"
#include "dialogs/qt_output_dialogs.h"
#include "support/private_cups.h"
#include "support/temp_dir.h"
#include "support/tools/missing_tool.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTimer>

#include <gtest/gtest.h>

#include <regex>

namespace morvo {
namespace {

// A printer of A4 sheets that prints on both sides and takes the documents as they come.
constexpr const char* kTwoSidedPrinter = R"ppd(*PPD-Adobe: "4.3"
*FormatVersion: "4.3"
*FileVersion: "1.0"
*LanguageVersion: English
*LanguageEncoding: ISOLatin1
*PCFileName: "DUPLEX.PPD"
*Manufacturer: "Test"
*Product: "(Duplex)"
*ModelName: "Test Duplex"
*ShortNickName: "Test Duplex"
*NickName: "Test Duplex"
*PSVersion: "(3010.000) 0"
*LanguageLevel: "3"
*ColorDevice: True
*DefaultColorSpace: RGB
*cupsFilter: "application/pdf 0 -"
*OpenUI *PageSize: PickOne
*DefaultPageSize: A4
*PageSize A4/A4: ""
*CloseUI: *PageSize
*OpenUI *PageRegion: PickOne
*DefaultPageRegion: A4
*PageRegion A4/A4: ""
*CloseUI: *PageRegion
*DefaultImageableArea: A4
*ImageableArea A4/A4: "18 18 577 824"
*DefaultPaperDimension: A4
*PaperDimension A4/A4: "595 842"
*OpenUI *Duplex/Two-Sided: PickOne
*DefaultDuplex: None
*Duplex None/Off: ""
*Duplex DuplexNoTumble/Long Edge: ""
*Duplex DuplexTumble/Short Edge: ""
*CloseUI: *Duplex
)ppd";

// The width and height of the first sheet of the PDF document, in points.
std::pair<double, double> sheetSize(const std::string& pdf)
{
    std::smatch box;
    if (!std::regex_search(pdf, box, std::regex(R"(/MediaBox\s*\[\s*(\S+)\s+(\S+)\s+(\S+)\s+(\S+)\s*\])")))
        return {0, 0};
    return {std::stod(box[3]) - std::stod(box[1]), std::stod(box[4]) - std::stod(box[2])};
}

class PrintDialogWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!cups.unavailable().empty()) MORVO_SKIP_WITHOUT_TOOL(cups.unavailable());
        test::writeBytes(out / "duplex.ppd", kTwoSidedPrinter);
        ASSERT_TRUE(cups.addQueue("biuro", out / "biuro.pdf", true, out / "duplex.ppd")) << cups.log();
    }

    // The dialog's button of the role: Print (accept) or Options (reset).
    static QPushButton* button(QtPrintDialogWindow& dialog, QDialogButtonBox::ButtonRole role)
    {
        auto* box = dialog.findChild<QDialogButtonBox*>();
        for (QAbstractButton* b : box->buttons())
            if (box->buttonRole(b) == role) return qobject_cast<QPushButton*>(b);
        return nullptr;
    }

    test::TempDir out;
    test::PrivateCups cups;
    QPrinter printer{QPrinter::HighResolution};
};

// The lower part the Options button shows: no page range, no set of pages and no reversed order,
// which the print does not honour; copies and collation stay.
TEST_F(PrintDialogWindow, OffersNoPageRangeNorPageSetNorReversedOrder)
{
    QtPrintDialogWindow dialog(printer);
    dialog.show();
    button(dialog, QDialogButtonBox::ResetRole)->click();
    for (const char* name : {"printRange", "from", "to", "pagesRadioButton", "pagesLineEdit", "pageSetCombo",
                             "reverse"}) {
        const auto* choice = dialog.findChild<QWidget*>(name);
        ASSERT_NE(choice, nullptr) << name << ": Qt names the choice otherwise now";
        EXPECT_FALSE(choice->isVisible()) << name << " is offered";
    }
    for (const char* name : {"copies", "collate"}) {
        const auto* choice = dialog.findChild<QWidget*>(name);
        ASSERT_NE(choice, nullptr) << name;
        EXPECT_TRUE(choice->isVisible() && choice->isEnabled()) << name << " is not offered";
    }
}

// Two copies, long-edge binding and, in the printer's properties, landscape, chosen in the
// dialog: the job the queue takes carries them.
TEST_F(PrintDialogWindow, ItsCopiesTwoSidedPrintingAndOrientationReachTheJob)
{
    QtPrintDialogWindow dialog(printer);
    dialog.findChild<QSpinBox*>("copies")->setValue(2);
    auto* longEdge = dialog.findChild<QRadioButton*>("duplexLong");
    ASSERT_TRUE(longEdge && longEdge->isEnabled()) << "two-sided printing is not offered";
    longEdge->click();
    QTimer::singleShot(0, [] {
        auto* properties = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(properties, nullptr);
        properties->findChild<QRadioButton*>("landscape")->click();
        properties->accept();
    });
    dialog.findChild<QPushButton*>("properties")->click();
    button(dialog, QDialogButtonBox::AcceptRole)->click();
    ASSERT_EQ(dialog.result(), QDialog::Accepted);

    device::PrinterOutput output(chosenPrinter(printer), out.path());
    ASSERT_GT(output.startDocument("Morvodes.wyd"), 0) << output.refusal();
    output.context().textOut("Strona 1");
    ASSERT_TRUE(output.endDocument()) << output.refusal();
    auto job = cups.lastJob();
    EXPECT_EQ(job["copies"], "2");
    EXPECT_EQ(job["sides"], "two-sided-long-edge");
    const auto documents = cups.documents();
    ASSERT_EQ(documents.size(), 1u);
    const auto [width, height] = sheetSize(documents[0]);
    EXPECT_GT(width, height) << "the sheet is not landscape";
}

}  // namespace
}  // namespace morvo
