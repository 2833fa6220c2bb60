#include <QGuiApplication>

#include <gtest/gtest.h>

// Test binaries run with a GUI application object, offscreen, so that tests
// can build items and load the scene.
int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);
    QGuiApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
