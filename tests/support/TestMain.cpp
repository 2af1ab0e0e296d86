// Test entry: one QApplication per process, created before anything else,
// under a locale that writes numbers with a decimal comma so that any
// locale-dependent formatting shows up as a failure.
#include <QApplication>
#include <gtest/gtest.h>

#include <cstdlib>

int main(int argc, char** argv) {
    ::setenv("LC_ALL", "de_DE.UTF-8", 0);
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
