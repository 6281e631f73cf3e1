// SPDX-License-Identifier: MIT
// list_field.h - the Find a Number window's list of numbers, one a line,
// bounded in what it takes.
//
// A list is pasted, dropped or opened from a file. The field is for the
// lists a person reads through; a paste of millions of lines would hold the
// window for seconds and take hundreds of megabytes to lay out. It takes
// the first lines up to its bounds and says how many were left out.
#pragma once

#include <QPlainTextEdit>
#include <QString>

namespace vx {

class TListField : public QPlainTextEdit {
  Q_OBJECT
 public:
  // The most lines and characters the field holds.
  static constexpr int kMostLines = 100000;
  static constexpr int kMostCharacters = 2 * 1024 * 1024;

  explicit TListField(QWidget* parent = nullptr);

  // Replaces the text by text's first lines, as many as the bounds allow;
  // the number of lines left out, 0 when text fits.
  int SetList(const QString& text);

 signals:
  // A paste, a drop or SetList left out this many lines of what it gave.
  void linesLeftOut(int lines);

 protected:
  void insertFromMimeData(const QMimeData* source) override;
};

// The first lines of text (lines end at LF; a CR before it stays with its
// line) that fit in at most maxLines lines and maxCharacters characters,
// and in leftOut the number of lines of text that did not.
QString FirstLines(const QString& text, int maxLines, int maxCharacters, int& leftOut);

}  // namespace vx
