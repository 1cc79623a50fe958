// Print queues of a print system started by the test itself.
#include "device/printer/print_queue.h"
#include "device/printer/printer_output.h"
#include "support/environment_guard.h"
#include "support/private_cups.h"
#include "support/tools/missing_tool.h"
#include "support/tools/run_tool.h"

#include <gtest/gtest.h>

namespace morvo::device {
namespace {

class PrintQueue : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Without a private print system the test is skipped, naming what is missing, instead of
        // failing.
        if (!cups.unavailable().empty()) MORVO_SKIP_WITHOUT_TOOL(cups.unavailable());
    }

    // cups is declared after out, so it is destroyed first, before the folder its queues print
    // into is removed.
    test::TempDir out;
    test::PrivateCups cups;
};

TEST_F(PrintQueue, AStoppedOrRefusingQueueIsToldWithItsNameAndStartsNoDocument)
{
    struct Case {
        const char* queue;
        const char* command;  // what the administrator did to the queue; none leaves it ready
        const char* refusal;
    };
    // The ready queue gets no command and expects an empty refusal. The other two are stopped or
    // set to refuse jobs with the CUPS commands before the checks.
    const Case cases[] = {
        {"gotowa", nullptr, ""},
        {"zatrzymana", "cupsdisable", "Drukarka „zatrzymana” jest zatrzymana – nic nie zostało wydrukowane."},
        {"odmawia", "cupsreject", "Drukarka „odmawia” nie przyjmuje zadań – nic nie zostało wydrukowane."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.queue);
        ASSERT_TRUE(cups.addQueue(c.queue, out / (std::string(c.queue) + ".pdf"))) << cups.log();
        if (c.command) {
            ASSERT_TRUE(cups.run({c.command, c.queue}));
        }
        // Only a prefix of the refusal is compared, so text after the fixed message may vary. For
        // the ready queue the empty prefix always matches, and the next check ties the printer's
        // refusal to printQueueRefusal.
        EXPECT_EQ(printQueueRefusal(c.queue).substr(0, std::string(c.refusal).size()), c.refusal);

        PrinterOutput printer({c.queue, "", Orientation::Portrait, 1, false}, out.path());
        const long job = printer.startDocument("Morvodes.wyd");
        EXPECT_EQ(printer.refusal(), printQueueRefusal(c.queue));
        // A refused queue starts no job and returns -1. A ready one returns a positive job, which
        // is abandoned so nothing stays queued.
        if (*c.refusal) {
            EXPECT_EQ(job, -1);
        } else {
            EXPECT_GT(job, 0);
            printer.abandon();
        }
    }
}

TEST_F(PrintQueue, AQueueThePrintSystemDoesNotKnowIsNotRefusedBeforehand)
{
    // An unknown queue gets no refusal beforehand; its failure shows only when a document is sent.
    EXPECT_EQ(printQueueRefusal("nieznana"), "");
}

// The document is spooled in the folder given, so the temporary folder plays no part: missing
// here. The queue gets it whole and nothing stays behind in the folder.
TEST_F(PrintQueue, AWholeDocumentReachesTheQueueThroughTheSpoolFolder)
{
    test::TempDir spool;
    test::EnvironmentGuard environment;
    environment.set("TMPDIR", (out / "brak").string());
    ASSERT_TRUE(cups.addQueue("biuro", out / "biuro.pdf")) << cups.log();
    PrinterOutput printer({"biuro", "", Orientation::Portrait, 1, false}, spool.path());
    ASSERT_GT(printer.startDocument("Morvodes.wyd"), 0) << printer.refusal();
    printer.context().moveTo({600, 600});
    printer.context().textOut("Naprężenia w kotwie");
    EXPECT_TRUE(printer.endDocument()) << printer.refusal();
    // The spool folder must be empty after endDocument, and the queue must hold exactly one PDF,
    // whole and containing the drawn text.
    EXPECT_TRUE(std::filesystem::is_empty(spool.path()));

    const auto documents = cups.documents();
    ASSERT_EQ(documents.size(), 1u);
    EXPECT_TRUE(wholePdf(documents[0]));
    test::writeBytes(out / "wydruk.pdf", documents[0]);
    EXPECT_NE(test::pdfText(out / "wydruk.pdf").find("Naprężenia w kotwie"), std::string::npos);
}

TEST_F(PrintQueue, ADocumentTheQueueDoesNotTakeIsToldWithThePrinter)
{
    const std::string why = sendToPrintQueue("nieznana", "Morvodes.wyd", "%PDF-1.4", {});
    // The message starts with the printer's name and a fixed line, then a line break, after which
    // further detail may follow.
    EXPECT_TRUE(why.starts_with("Drukarka „nieznana” nie przyjęła wydruku – nic nie zostało wydrukowane.\n")) << why;
}

}  // namespace
}  // namespace morvo::device
