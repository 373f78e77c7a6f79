// How the program tells the user why it stops, and its message boxes, which show plain text.
#pragma once

#include <QMessageBox>
#include <QString>

#include <string>

namespace dorvane {

constexpr const char* ProgramTitle = "Dorvane";

// A modal box titled ProgramTitle that shows `text` as plain text: a catalogue's text in
// it is never taken for markup, so it can neither restyle the box nor load a picture.
void execMessageBox(QMessageBox::Icon icon, const QString& text, QWidget* parent = nullptr);

// Tells the user why the program stops: on standard error, and in a message box when
// there is a real display.
void reportFatal(const std::string& message);

// Reports the exception being handled; call it only inside a catch block. A fault gives
// its own message, which names the catalogue when the catalogue is the cause; any other
// exception says that the game stopped on it.
void reportCurrentFault();

}  // namespace dorvane
