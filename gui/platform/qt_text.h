// SPDX-License-Identifier: MIT
// qt_text.h - Windows-1250 text at the Qt edge, and the text of edit fields.
//
// The core keeps 8-bit Windows-1250 text; widgets hold QString. Every
// crossing goes through here so that a character the code page cannot hold
// becomes "?" in one place.
#pragma once

#include <QString>
#include <string_view>

#include "platform/ansi_string.h"

class QLineEdit;
class QFont;

namespace vx {

QString ToQString(std::string_view cp1250);
AnsiString FromQString(const QString& text);

AnsiString EditText(const QLineEdit& edit);
// Writing a text equal to the current one does nothing; another text raises
// the field's change signal inside this call.
void SetEditText(QLineEdit& edit, const QString& text);
void SetEditText(QLineEdit& edit, std::string_view cp1250);

// Text for a message: line ends and tabs written as \n, \r and \t, and any
// other control or invisible character (a byte-order mark, a zero-width
// space, a direction mark) as \uXXXX, so that a box never shows one raw.
QString VisibleText(const QString& text);

// Capitals through the Windows-1250 case mapping, one character for one, so
// that lengths and cursor positions stay.
QString UpperCaseCp1250(const QString& text);

// Makes the field show and store capitals, whether the text is typed, pasted
// or set by code.
void SetUpperCaseOnly(QLineEdit& edit);

// A font given by family and pixel height at 96 dpi; a family the system does
// not have falls back the way fontconfig matches it.
QFont PixelFont(const QString& family, int pixelSize, bool bold = false);

// Where the Windows UI fonts are missing, their places go to fonts of about
// their width (Liberation Sans), not to fontconfig's wider default, so that
// the texts fit the boxes the windows were laid out for. Arial and Courier
// New find their metric twins through fontconfig already.
void InstallFontSubstitutes();

}  // namespace vx
