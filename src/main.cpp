#include "frame/modvemiro.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    vemiro::inizializza();
    return 0;
}
