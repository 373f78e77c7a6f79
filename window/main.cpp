// Starts Dorvane: the window loads a new game and shows it, or the program stops.
#include "form1.h"

#include <QApplication>
#include <QCoreApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    dorvane::Form1 form;
    QObject::connect(&form, &dorvane::Form1::programEnded, &QCoreApplication::exit);
    try {
        form.Load(QCoreApplication::applicationDirPath());
    } catch (const dorvane::FatalError& error) {
        dorvane::reportFatal(QString::fromStdString(error.what()));
        return 1;
    }
    form.show();
    return app.exec();
}
