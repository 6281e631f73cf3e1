// SPDX-License-Identifier: MIT
// word_counts_box.cpp - the box for a language's unusable word counts.
#include "gui/phrases/word_counts_box.h"

#include <QCoreApplication>
#include <set>
#include <string>

#include "gui/platform/qt_message_box.h"
#include "gui/platform/qt_text.h"
#include "lexicon/lexicon.h"

namespace vx {

void TellWordCountsProblem(QWidget* owner, const Lexicon& dictionary) {
  const std::string problem = dictionary.CountsProblem();
  static std::set<std::string> told;
  if (problem.empty() || !told.insert(problem).second) return;
  // The fault as a sentence of its own.
  QString fault = ToQString(problem);
  fault[0] = fault[0].toUpper();
  if (!fault.endsWith('.')) fault += '.';
  WindowMessageBox(owner,
                   QCoreApplication::translate("vx::WordCounts",
                                               "%1\n\nSpellings in this language weigh no word by how "
                                               "often it is said.")
                       .arg(fault),
                   QStringLiteral("Vorlandix"));
}

}  // namespace vx
