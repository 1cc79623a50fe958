// Print queues of a print system started by the test itself.
#include "device/printer/print_queue.h"
#include "device/printer/printer_output.h"
#include "support/private_cups.h"
#include "support/tools/missing_tool.h"

#include <gtest/gtest.h>

namespace morvo::device {
namespace {

class PrintQueue : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!cups.unavailable().empty()) MORVO_SKIP_WITHOUT_TOOL(cups.unavailable());
    }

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
        EXPECT_EQ(printQueueRefusal(c.queue).substr(0, std::string(c.refusal).size()), c.refusal);

        PrinterOutput printer({c.queue, "", Orientation::Portrait, 1, false}, out.path());
        const long job = printer.startDocument("Morvodes.wyd");
        EXPECT_EQ(printer.refusal(), printQueueRefusal(c.queue));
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
    EXPECT_EQ(printQueueRefusal("nieznana"), "");
}

}  // namespace
}  // namespace morvo::device
