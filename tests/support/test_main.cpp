// GoogleTest entry of every test program. Built with MORVO_TEST_QT, it gives the program one
// QApplication for the whole run, without a display.
#include "support/test_run.h"

#include <gtest/gtest.h>

#ifdef MORVO_TEST_QT
#include <QApplication>

#include <cstdlib>
#endif

int main(int argc, char** argv)
{
#ifdef MORVO_TEST_QT
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication application(argc, argv);
#endif
    ::testing::InitGoogleTest(&argc, argv);
    return morvo::test::runTests();
}
