// SPDX-License-Identifier: MIT
// word_counts_box.h - the box that says a language's word counts cannot be
// used, for the windows that spell.
#pragma once

class QWidget;

namespace vx {

class Lexicon;

// When the dictionary's language has a missing or damaged counts file, a
// box over owner names it (and its bad line) and says that spellings go on
// with the words unweighed: once for each such fault a run meets.
void TellWordCountsProblem(QWidget* owner, const Lexicon& dictionary);

}  // namespace vx
