// SPDX-License-Identifier: MIT
// list_field.cpp - the bounded list of numbers.
#include "gui/find/list_field.h"

#include <QMimeData>
#include <QTextCursor>
#include <algorithm>
#include <climits>

namespace vx {

QString FirstLines(const QString& text, int maxLines, int maxCharacters, int& leftOut) {
  leftOut = 0;
  // Fast path: text with fewer than maxLines line ends has at most maxLines lines, so it is kept
  // whole with nothing left out.
  if (text.size() <= maxCharacters && text.count('\n') < maxLines) return text;
  // Whole lines only: the cut comes after the last line end that fits.
  qsizetype end = 0;
  int kept = 0;
  // Scans line ends from the start and keeps each whole line while its end stays within
  // maxCharacters; for "a\nb\nc" with maxLines 2 this returns "a\nb\n" and leftOut 1.
  while (kept < maxLines) {
    const qsizetype next = text.indexOf('\n', end);
    const qsizetype lineEnd = next < 0 ? text.size() : next + 1;
    // A first line longer than maxCharacters leaves the result empty and every line left out.
    if (lineEnd > maxCharacters) break;
    end = lineEnd;
    ++kept;
    if (next < 0) break;
  }
  const QStringView rest = QStringView(text).mid(end);
  leftOut = static_cast<int>(std::min<qsizetype>(rest.count('\n') + (rest.endsWith('\n') ? 0 : 1), INT_MAX));
  // Text that ended with its last kept line end leaves nothing, which the count above would take
  // as one line.
  if (rest.isEmpty()) leftOut = 0;
  return text.left(end);
}

TListField::TListField(QWidget* parent) : QPlainTextEdit(parent) {}

int TListField::SetList(const QString& text) {
  int leftOut = 0;
  setPlainText(FirstLines(text, kMostLines, kMostCharacters, leftOut));
  if (leftOut > 0) emit linesLeftOut(leftOut);
  return leftOut;
}

void TListField::insertFromMimeData(const QMimeData* source) {
  if (source == nullptr || !source->hasText()) return QPlainTextEdit::insertFromMimeData(source);
  // Room for what the field holds already, less what the paste replaces.
  const QTextCursor cursor = textCursor();
  const QString replaced = cursor.selectedText();
  // selectedText marks line breaks with U+2029, so each one subtracted is a line the paste takes
  // away.
  const int lines = document()->blockCount() - static_cast<int>(replaced.count(QChar::ParagraphSeparator));
  const int characters = document()->characterCount() - static_cast<int>(replaced.size());
  int leftOut = 0;
  // The paste's first line joins the cursor's line, so one line more than the free count fits.
  const QString taken = FirstLines(source->text(), std::max(0, kMostLines - lines + 1),
                                   std::max(0, kMostCharacters - characters), leftOut);
  insertPlainText(taken);
  ensureCursorVisible();
  if (leftOut > 0) emit linesLeftOut(leftOut);
}

}  // namespace vx
