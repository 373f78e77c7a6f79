// Runs the window tests inside one QApplication; listing them needs no display.
#include <QApplication>

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    if (GTEST_FLAG_GET(list_tests))
        return RUN_ALL_TESTS();
    QApplication app(argc, argv);
    // Tests close their windows; the application must not quit (and end every later
    // nested event loop) when the last one goes.
    QApplication::setQuitOnLastWindowClosed(false);
    return RUN_ALL_TESTS();
}
