// SPDX-License-Identifier: MIT
// word_generator.cpp - the generator as a depth-first walk over the letters.
//
// Both tests are decided by a word's prefix: once a prefix has pushed the
// score beyond the limit, holds a forbidden pair or a first Q followed by
// something other than U, every word that starts with it fails too. So the
// walk keeps the score and the Q state of the prefix it stands on and turns
// back at the first failing letter, instead of building all (up to 4^10)
// combinations. The score is accumulated with the same operations in the same
// order as PronounceScore, so both see bit-identical values; the lines and
// their order are those of trying every combination in turn.
#include "keypad/word_generator.h"

#include <array>
#include <cmath>
#include <cstddef>

#include "keypad/keypad_code.h"
#include "keypad/typed_number.h"
#include "platform/exceptions.h"

namespace vx {

namespace {

constexpr double kDecay = 0.8;
constexpr double kLimit = 2.0;

constexpr std::string_view kForbiddenPairs[] = {
    "IU", "TG", "AE", "BF", "WW", "YY", "XX", "ZZ", "HH", "MM", "II", "JJ",
    "KK", "LL", "RR", "TT", "UU", "VV", "WX", "WZ", "AA", "BB", "GG",
};

// forbidden[a][b]: the pair ab is one of the forbidden pairs.
struct PairTable {
  std::array<std::array<bool, 256>, 256> forbidden{};
  constexpr PairTable() {
    for (std::string_view pair : kForbiddenPairs)
      forbidden[static_cast<unsigned char>(pair[0])][static_cast<unsigned char>(pair[1])] = true;
  }
};
constexpr PairTable kPairs;

bool IsForbiddenPair(char a, char b) {
  return kPairs.forbidden[static_cast<unsigned char>(a)][static_cast<unsigned char>(b)];
}

// The walk over the positions of one number. line holds the prefix (for a
// result line "<number> =  ") followed by one slot per digit, which the walk
// overwrites in place, so a kept candidate costs no allocation of its own.
class Walk {
 public:
  Walk(std::string_view number, bool asLine, const LineSink& sink) : sink_(sink), digits_(number.size()) {
    line_.reserve(number.size() * 2 + 4);
    if (asLine) {
      line_.append(number);
      line_.append(" =  ");
    }
    start_ = line_.size();
    line_.append(number.size(), ' ');
    for (size_t k = 0; k < digits_; ++k) groups_[k] = KeypadGroup(number[k] - '0');
  }

  void Run() { Visit(0, 0.0, QState::None); }

 private:
  // Whether the prefix has a first Q, and if so whether it is already settled.
  enum class QState { None, OpenQ, Settled };

  void Visit(size_t position, double score, QState q) {
    if (position == digits_) {
      sink_(line_);
      return;
    }
    char* slot = &line_[start_ + position];
    const char previous = position > 0 ? slot[-1] : '\0';
    for (char letter : groups_[position]) {
      const double next = score * kDecay + LetterWeight(letter);
      if (std::fabs(next) > kLimit) continue;
      if (position > 0 && IsForbiddenPair(previous, letter)) continue;
      QState nextQ = q;
      if (q == QState::OpenQ) {
        if (letter != 'U') continue;
        nextQ = QState::Settled;
      } else if (q == QState::None && letter == 'Q') {
        nextQ = QState::OpenQ;
      }
      *slot = letter;
      Visit(position + 1, next, nextQ);
    }
  }

  const LineSink& sink_;
  size_t digits_;
  std::array<std::string_view, 10> groups_{};
  AnsiString line_;
  size_t start_ = 0;
};

}  // namespace

double LetterWeight(char ch) {
  switch (ch) {
    case 'A':
    case 'E':
    case 'I':
    case 'O':
    case 'U':
    case 'Y':
      return 0.7;
    case '0':
    case '1':
      return 0.0;
    default:
      return -0.8;
  }
}

bool PronounceScore(std::string_view word) {
  double score = 0;
  for (char ch : word) {
    score = score * kDecay + LetterWeight(ch);
    if (std::fabs(score) > kLimit) return false;
  }
  return true;
}

bool ForbiddenPairs(std::string_view word) {
  const size_t q = word.find('Q');
  if (q != std::string_view::npos && q + 1 < word.size() && word[q + 1] != 'U') return false;
  for (std::string_view pair : kForbiddenPairs) {
    if (word.find(pair) != std::string_view::npos) return false;
  }
  return true;
}

void CheckNumberText(std::string_view number) {
  if (number.size() > kMainWindowDigits) throw Exception("number longer than ten digits");
  for (char c : number) {
    if (c < '0' || c > '9') throw Exception("number holds a character that is not a digit");
  }
}

void GenerateWords(std::string_view number, const LineSink& sink) {
  CheckNumberText(number);
  if (number.empty()) return;
  Walk(number, true, sink).Run();
}

void GenerateCombinations(std::string_view number, const CombinationSink& sink) {
  CheckNumberText(number);
  if (number.empty()) return;
  Walk(number, false, [&sink](const AnsiString& letters) { sink(letters); }).Run();
}

}  // namespace vx
