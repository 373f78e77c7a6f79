// Starts Dorvane: the window loads a new game and shows it, or the program stops.
#include "fault_report.h"
#include "form1.h"

#include <QApplication>
#include <QCoreApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    // Whatever escapes, out of memory included, ends with a message and status 1.
    try {
        dorvane::SeededSource generator;  // the game's one generator; Load seeds it from the clock
        dorvane::Form1 form(generator);
        QObject::connect(&form, &dorvane::Form1::programEnded, &QCoreApplication::exit);
        form.Load(QCoreApplication::applicationDirPath());
        form.show();
        return app.exec();
    } catch (...) {
        dorvane::reportCurrentFault();
        return 1;
    }
}
