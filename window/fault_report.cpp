// Fault reports on standard error and in a message box, with one wording for both.
#include "fault_report.h"

#include "errors.h"

#include <QGuiApplication>

#include <cstdio>
#include <exception>
#include <iostream>
#include <string_view>

namespace dorvane {

void execMessageBox(QMessageBox::Icon icon, const QString& text, QWidget* parent)
{
    QMessageBox box(icon, QString::fromLatin1(ProgramTitle), text, QMessageBox::Ok, parent);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

void reportFatal(const std::string& message)
{
    std::cerr << ProgramTitle << ": " << message << std::endl;
    const QString platform = QGuiApplication::platformName();
    if (platform != QLatin1String("offscreen") && platform != QLatin1String("minimal"))
        execMessageBox(QMessageBox::Critical, QString::fromStdString(message));
}

void reportCurrentFault()
{
    const auto unexpected = [](std::string_view what) {
        return "игра остановлена непредвиденной ошибкой " + quoteField(what);
    };
    try {
        try {
            throw;
        } catch (const FatalError& error) {
            reportFatal(error.what());
        } catch (const std::exception& error) {
            reportFatal(unexpected(error.what()));
        } catch (...) {
            reportFatal("игра остановлена непредвиденной ошибкой неизвестного типа");
        }
    } catch (...) {
        // Reporting failed in turn (out of memory again): a fixed line still tells why.
        std::fprintf(stderr, "%s: игра остановлена ошибкой, которую не удалось показать\n", ProgramTitle);
    }
}

}  // namespace dorvane
