// SPDX-License-Identifier: MIT
// phrase_ranking.cpp - the top-K collector and the threads that feed it.
#include "phrases/phrase_ranking.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <exception>
#include <mutex>
#include <thread>
#include <utility>

namespace vx {

namespace {

// Numbers a thread takes at a time from a range.
constexpr uint64_t kChunk = 4096;

bool Cancelled(const RankCancel* cancel) {
  return cancel != nullptr && cancel->load(std::memory_order_relaxed);
}

uint64_t ToValue(std::string_view digits) {
  uint64_t value = 0;
  for (char c : digits) value = value * 10 + static_cast<uint64_t>(c - '0');
  return value;
}

// The numbers of a range or a pattern: number i (0 <= i < count) is base
// with first + i written into its free places, the last place the lowest.
struct NumberSequence {
  std::string base;
  std::vector<size_t> free;
  uint64_t first = 0;
  uint64_t count = 0;

  void Write(uint64_t i, std::string& out) const {
    out = base;
    uint64_t value = first + i;
    for (size_t k = free.size(); k-- > 0 && value != 0;) {
      out[free[k]] = static_cast<char>('0' + value % 10);
      value /= 10;
    }
  }
  // From a number to the one after it.
  void Next(std::string& digits) const {
    for (size_t k = free.size(); k-- > 0;) {
      char& c = digits[free[k]];
      if (c != '9') {
        ++c;
        return;
      }
      c = '0';
    }
  }
};

// Runs work(thread) on `jobs` threads (the calling thread only waits, and
// reports progress while it does). What a worker raises is raised here once
// every thread has ended; the first such raise stops the others early
// through stop, which work is to watch as it watches a cancel.
template <typename Work>
void RunThreads(size_t jobs, Work work, const std::function<double()>& done, const RankProgress& progress,
                std::atomic<bool>& stop) {
  std::atomic<size_t> finished{0};
  std::exception_ptr failure;
  std::mutex failureMutex;
  std::vector<std::thread> threads;
  threads.reserve(jobs);
  for (size_t t = 0; t < jobs; ++t) {
    threads.emplace_back([&, t] {
      try {
        work(t);
      } catch (...) {
        const std::lock_guard lock(failureMutex);
        if (!failure) failure = std::current_exception();
        stop.store(true, std::memory_order_relaxed);
      }
      finished.fetch_add(1);
    });
  }
  if (progress) {
    while (finished.load() < jobs) {
      progress(done());
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
  }
  for (std::thread& thread : threads) thread.join();
  if (failure) std::rethrow_exception(failure);
  // All done, or as far as a cancel let it come.
  if (progress) progress(done());
}

}  // namespace

size_t RankThreads(size_t jobs) {
  const size_t cores = std::max(1u, std::thread::hardware_concurrency());
  return std::clamp<size_t>(jobs, 1, cores);
}

bool RanksBefore(const RankedNumber& a, const RankedNumber& b) {
  if (a.score != b.score) return a.score > b.score;
  if (a.spelling != b.spelling) return a.spelling < b.spelling;
  return a.number < b.number;
}

void TopNumbers::Add(RankedNumber ranked) {
  if (top_ == 0) return;
  if (heap_.size() == top_ && !RanksBefore(ranked, heap_.front())) return;
  // A number offered again (a list may give it in several forms) has the
  // same rank as before: it is kept once. One that was dropped stays
  // dropped, as the kept ones only get better.
  if (!kept_.insert(ranked.number).second) return;
  if (heap_.size() == top_) {
    std::pop_heap(heap_.begin(), heap_.end(), RanksBefore);
    kept_.erase(heap_.back().number);
    heap_.pop_back();
  }
  heap_.push_back(std::move(ranked));
  std::push_heap(heap_.begin(), heap_.end(), RanksBefore);
}

int TopNumbers::Floor() const {
  const int shared = sharedFloor_ != nullptr ? sharedFloor_->load(std::memory_order_relaxed) : kNoFloor;
  return heap_.size() == top_ ? std::max(shared, heap_.front().score) : shared;
}

void TopNumbers::RaiseSharedFloor() {
  if (sharedFloor_ == nullptr || heap_.size() != top_) return;
  const int floor = heap_.front().score;
  int seen = sharedFloor_->load(std::memory_order_relaxed);
  while (seen < floor && !sharedFloor_->compare_exchange_weak(seen, floor, std::memory_order_relaxed)) {
  }
}

void ScoreByDigits(std::string_view digits, RankedNumber& ranked) {
  ranked.number.assign(digits);
  ranked.byDigits = true;
  ranked.score = DigitScore(digits, &ranked.patterns);
  const size_t start = ScoredDigitsStart(digits);
  ranked.spelling.assign(digits);
  if (start != 0 && start < digits.size()) ranked.spelling.insert(start, 1, '-');
}

RankedNumber RankedByDigits(std::string_view digits) {
  RankedNumber ranked;
  ScoreByDigits(digits, ranked);
  return ranked;
}

void TopNumbers::Offer(std::string_view digits, PhraseSpeller& speller) {
  if (top_ == 0) return;
  const int floor = Floor();
  const bool byWords = scoring_ != RankScore::kDigits;
  const bool byDigits = scoring_ != RankScore::kWords;
  const int digitScore = byDigits ? DigitScore(digits) : PhraseSpeller::kNoSpelling;
  // The best spelling's score, or a bound it never exceeds; needed for the
  // words, and to leave out a number without a required word.
  int wordBound = PhraseSpeller::kNoSpelling;
  if (byWords ? floor != kNoFloor : speller.RequiresWords()) {
    wordBound = speller.BestScore(digits);
    if (wordBound == PhraseSpeller::kNoSpelling) return;
  }
  if (floor != kNoFloor && std::max(byWords ? wordBound : digitScore, digitScore) < floor) return;
  // The digits win only when better than the true word score, so a tie goes
  // to the spelling; above the words' bound no spelling is needed. Many
  // numbers tie by digits: each is tried in a record kept for it, and
  // copied only when it makes the list.
  if (byDigits && (!byWords || (floor != kNoFloor && digitScore > wordBound))) {
    ScoreByDigits(digits, scratch_);
    if (heap_.size() == top_ && !RanksBefore(scratch_, heap_.front())) return;
    Add(scratch_);
    RaiseSharedFloor();
    return;
  }
  RankedNumber ranked;
  speller.Spell(digits, 1, PhraseSpeller::kNoWordLimit, spellings_);
  if (spellings_.empty()) return;
  if (byDigits && digitScore > spellings_.front().score) {
    ScoreByDigits(digits, ranked);
  } else {
    ranked.number = digits;
    ranked.spelling = std::move(spellings_.front().text);
    ranked.score = spellings_.front().score;
  }
  if (heap_.size() == top_ && !RanksBefore(ranked, heap_.front())) return;
  Add(std::move(ranked));
  RaiseSharedFloor();
}

void TopNumbers::Merge(TopNumbers&& other) {
  for (RankedNumber& ranked : other.heap_) Add(std::move(ranked));
  other.heap_.clear();
  other.kept_.clear();
}

std::vector<RankedNumber> TopNumbers::TakeSorted() {
  std::vector<RankedNumber> sorted = std::move(heap_);
  heap_.clear();
  kept_.clear();
  std::sort(sorted.begin(), sorted.end(), RanksBefore);
  return sorted;
}

bool NumberRange::Parse(std::string_view text, NumberRange& range, Fault& fault, uint64_t maxCount) {
  const size_t dash = text.find('-');
  const auto allDigits = [](std::string_view s) {
    return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
  };
  const std::string_view first = dash == std::string_view::npos ? text : text.substr(0, dash);
  const std::string_view last = dash == std::string_view::npos ? std::string_view() : text.substr(dash + 1);
  if (!allDigits(first) || !allDigits(last)) {
    fault = Fault{FaultKind::kRangeNotTwoNumbers};
    return false;
  }
  if (first.size() != last.size()) {
    fault = Fault{FaultKind::kRangeLengthsDiffer};
    return false;
  }
  if (first.size() > kMaxPhraseDigits) {
    fault = Fault{FaultKind::kTooManyDigits, kNoPosition, kMaxPhraseDigits};
    return false;
  }
  if (first > last) {
    fault = Fault{FaultKind::kRangeFirstAfterLast};
    return false;
  }
  range.first = first;
  range.last = last;
  if (range.Count() > maxCount) {
    fault = Fault{FaultKind::kTooManyNumbers, kNoPosition, maxCount};
    return false;
  }
  return true;
}

uint64_t NumberRange::Count() const { return ToValue(last) - ToValue(first) + 1; }

namespace {

std::vector<RankedNumber> RankSequence(const PhraseIndex& index, const NumberSequence& sequence, size_t top,
                                       size_t jobs, const RankProgress& progress,
                                       const std::vector<std::string>& required, const RankCancel* cancel,
                                       RankScore scoring) {
  jobs = RankThreads(jobs);
  const uint64_t count = sequence.count;
  const uint64_t chunks = (count + kChunk - 1) / kChunk;
  jobs = static_cast<size_t>(std::min<uint64_t>(jobs, chunks));
  std::atomic<uint64_t> nextChunk{0};
  std::atomic<uint64_t> chunksDone{0};
  std::atomic<bool> stop{false};
  // The worst score a thread's full list keeps, the highest of them: no
  // number below it can be among the best, whichever thread meets it.
  std::atomic<int> floor{TopNumbers::kNoFloor};
  // Each thread fills a collector of its own (apart in memory from the
  // others') and hands it over at its end.
  std::vector<TopNumbers> collectors(jobs, TopNumbers(top, scoring));

  RunThreads(
      jobs,
      [&](size_t t) {
        PhraseSpeller speller(index);
        speller.SetRequiredWords(required);
        TopNumbers collector(top, scoring, &floor);
        std::string digits;
        for (uint64_t chunk; !Cancelled(cancel) && !stop.load(std::memory_order_relaxed) &&
                             (chunk = nextChunk.fetch_add(1)) < chunks;) {
          const uint64_t begin = chunk * kChunk;
          const uint64_t end = std::min(count, begin + kChunk);
          sequence.Write(begin, digits);
          for (uint64_t i = begin; i < end; ++i) {
            collector.Offer(digits, speller);
            sequence.Next(digits);
          }
          chunksDone.fetch_add(1);
        }
        collectors[t] = std::move(collector);
      },
      [&] { return static_cast<double>(chunksDone.load()) / static_cast<double>(chunks); }, progress, stop);

  TopNumbers all(top, scoring);
  for (TopNumbers& collector : collectors) all.Merge(std::move(collector));
  return all.TakeSorted();
}

}  // namespace

std::vector<RankedNumber> RankRange(const PhraseIndex& index, const NumberRange& range, size_t top,
                                    size_t jobs, const RankProgress& progress,
                                    const std::vector<std::string>& required, const RankCancel* cancel,
                                    RankScore scoring) {
  NumberSequence sequence;
  sequence.base.assign(range.first.size(), '0');
  for (size_t place = 0; place < range.first.size(); ++place) sequence.free.push_back(place);
  sequence.first = ToValue(range.first);
  sequence.count = range.Count();
  return RankSequence(index, sequence, top, jobs, progress, required, cancel, scoring);
}

bool NumberPattern::Parse(std::string_view written, NumberPattern& pattern, WrittenNumberError& error,
                          uint64_t maxCount, const KeypadLayout& layout, uint64_t* found) {
  DialedNumber dialed;
  if (!DialNumberPattern(written, dialed, error, layout)) return false;
  if (dialed.digits.size() > kMaxPhraseDigits) {
    error = Fault{FaultKind::kTooManyPlaces, kNoPosition, kMaxPhraseDigits};
    if (found != nullptr) *found = dialed.digits.size();
    return false;
  }
  NumberPattern parsed{std::move(dialed.digits)};
  if (const uint64_t count = parsed.Count(); count > maxCount) {
    error = Fault{FaultKind::kTooManyNumbers, kNoPosition, maxCount};
    if (found != nullptr) *found = count;
    return false;
  }
  pattern = std::move(parsed);
  return true;
}

uint64_t NumberPattern::Count() const {
  uint64_t count = 1;
  for (char c : digits)
    if (c == kAnyDigit) count *= 10;
  return count;
}

std::vector<RankedNumber> RankPattern(const PhraseIndex& index, const NumberPattern& pattern, size_t top,
                                      size_t jobs, const RankProgress& progress,
                                      const std::vector<std::string>& required, const RankCancel* cancel,
                                      RankScore scoring) {
  NumberSequence sequence;
  sequence.base = pattern.digits;
  for (size_t place = 0; place < sequence.base.size(); ++place) {
    if (sequence.base[place] != kAnyDigit) continue;
    sequence.base[place] = '0';
    sequence.free.push_back(place);
  }
  sequence.count = pattern.Count();
  return RankSequence(index, sequence, top, jobs, progress, required, cancel, scoring);
}

void RankNumbers(const PhraseIndex& index, const std::vector<std::string>& numbers, size_t jobs,
                 TopNumbers& collector, const std::vector<std::string>& required, const RankCancel* cancel) {
  jobs = std::max<size_t>(1, std::min(RankThreads(jobs), numbers.size()));
  if (numbers.empty()) return;
  std::vector<TopNumbers> collectors;
  std::atomic<size_t> next{0};
  std::atomic<bool> stop{false};
  for (size_t t = 0; t < jobs; ++t) collectors.push_back(collector.Empty());
  RunThreads(
      jobs,
      [&](size_t t) {
        PhraseSpeller speller(index);
        speller.SetRequiredWords(required);
        TopNumbers part = collector.Empty();
        for (size_t begin; !Cancelled(cancel) && !stop.load(std::memory_order_relaxed) &&
                           (begin = next.fetch_add(kChunk)) < numbers.size();) {
          const size_t end = std::min(numbers.size(), begin + static_cast<size_t>(kChunk));
          for (size_t i = begin; i < end; ++i) part.Offer(numbers[i], speller);
        }
        collectors[t] = std::move(part);
      },
      [] { return 0.0; }, nullptr, stop);
  for (TopNumbers& part : collectors) collector.Merge(std::move(part));
}

}  // namespace vx
