#include "calccommand.h"

#include <QCoreApplication>

#include <iostream>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    return trelicas::runCalcCommand(QCoreApplication::arguments(), std::cout, std::cerr);
}
