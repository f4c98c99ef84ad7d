#include <QCoreApplication>
#include <QLocale>
#include <gtest/gtest.h>

// Core tests run with a C locale ("." as decimal separator) unless a test sets another one.
int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QLocale::setDefault(QLocale::c());
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
