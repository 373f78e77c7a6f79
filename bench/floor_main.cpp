// floor-window: the floor widget as a program of its own, for the whole-process start-up.
#include "floor.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    dorvane::bench::Floor floor;
    floor.show();
    return app.exec();
}
