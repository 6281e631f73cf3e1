// SPDX-License-Identifier: MIT
// qt_text.cpp - Windows-1250 text at the Qt edge.
#include "gui/platform/qt_text.h"

#include <QFont>
#include <QLineEdit>
#include <QValidator>
#include <cstddef>

#include "platform/codepage.h"

namespace vx {

QString ToQString(std::string_view cp1250) {
  const std::u16string wide = Cp1250ToUtf16(cp1250);
  // The explicit length keeps embedded zero bytes, which a zero-terminated conversion would cut
  // off.
  return QString::fromUtf16(wide.data(), static_cast<qsizetype>(wide.size()));
}

AnsiString FromQString(const QString& text) {
  // QString holds UTF-16 code units, so its buffer is read as size() char16_t units and passed as
  // a view without a copy.
  return Utf16ToCp1250(
      std::u16string_view(reinterpret_cast<const char16_t*>(text.utf16()), static_cast<size_t>(text.size())));
}

AnsiString EditText(const QLineEdit& edit) { return FromQString(edit.text()); }

void SetEditText(QLineEdit& edit, const QString& text) {
  if (edit.text() != text) edit.setText(text);
}

void SetEditText(QLineEdit& edit, std::string_view cp1250) { SetEditText(edit, ToQString(cp1250)); }

QString VisibleText(const QString& text) {
  QString shown;
  // toUcs4 joins surrogate pairs, so a character outside the Basic Multilingual Plane is tested
  // and written as one code point.
  for (const char32_t c : text.toUcs4()) {
    switch (c) {
      case '\n':
        shown += "\\n";
        continue;
      case '\r':
        shown += "\\r";
        continue;
      case '\t':
        shown += "\\t";
        continue;
      default:
        break;
    }
    const QChar::Category category = QChar::category(c);
    if (category == QChar::Other_Control || category == QChar::Other_Format ||
        category == QChar::Separator_Line || category == QChar::Separator_Paragraph ||
        category == QChar::Other_NotAssigned || category == QChar::Other_Surrogate) {
      shown +=
          "\\u" + QString::number(static_cast<uint>(c), 16).toUpper().rightJustified(c > 0xFFFF ? 6 : 4, '0');
      continue;
    }
    shown += QString::fromUcs4(&c, 1);
  }
  return shown;
}

QString UpperCaseCp1250(const QString& text) {
  QString result = text;
  for (QChar& ch : result) {
    const unsigned char byte = UnicodeToCp1250(ch.unicode());
    // '?' also stands for "not in the code page"; such characters stay as typed.
    if (byte == '?' && ch != u'?') continue;
    // The character goes to its byte, is capitalised there and comes back as one QChar, so the
    // text keeps its length.
    ch = QChar(Cp1250ToUnicode(AnsiUpperChar(byte)));
  }
  return result;
}

namespace {

// Typed and pasted text passes the validator, which lets the field keep its
// cursor and undo history while it turns the text into capitals.
class UpperCaseValidator : public QValidator {
 public:
  using QValidator::QValidator;
  State validate(QString& input, int&) const override {
    // The text is rewritten in place and always accepted; the cursor position is left untouched,
    // since the mapping never changes the length.
    input = UpperCaseCp1250(input);
    return Acceptable;
  }
};

}  // namespace

void SetUpperCaseOnly(QLineEdit& edit) {
  edit.setValidator(new UpperCaseValidator(&edit));
  // Text set by code bypasses the validator.
  QObject::connect(&edit, &QLineEdit::textChanged, &edit, [field = &edit](const QString& text) {
    const QString upper = UpperCaseCp1250(text);
    // The setText below raises textChanged again; that text is already in capitals, so this check
    // ends the recursion.
    if (upper == text) return;
    // setText moves the cursor to the end, so its position is saved first and restored afterwards.
    const int cursor = field->cursorPosition();
    field->setText(upper);
    field->setCursorPosition(cursor);
  });
}

QFont PixelFont(const QString& family, int pixelSize, bool bold) {
  QFont font(family);
  // A pixel size replaces any point size, so the height does not follow the screen's logical dpi.
  font.setPixelSize(pixelSize);
  font.setBold(bold);
  return font;
}

void InstallFontSubstitutes() {
  const QStringList narrowSans = {"Microsoft Sans Serif", "Liberation Sans", "Arial"};
  // Qt tries the substitutes in the order listed: Microsoft Sans Serif where installed, then
  // Liberation Sans, then Arial.
  QFont::insertSubstitutions("MS Sans Serif", narrowSans);
  QFont::insertSubstitutions("Tahoma", narrowSans);
}

}  // namespace vx
