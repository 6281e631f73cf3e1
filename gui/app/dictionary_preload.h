// SPDX-License-Identifier: MIT
// dictionary_preload.h - the embedded dictionary unpacked on a thread of its
// own while the windows are being made.
//
// Unpacking, sorting and indexing the word list is most of the work of
// start-up, and none of it needs a window. main() starts a preload as soon as
// the application object is made, so the work runs on a second core while the
// windows are built. When the main window is first shown
// it loads the dictionary as it always has, at the same moment; only, for the
// embedded dictionary, Load hands over the finished entries (waiting for them
// if they are not ready yet) instead of making them there and then. What the
// load raised is raised by Load, so a damaged dictionary is reported exactly
// as before. Once the entries are handed over, the same thread loads the
// phrase speller's word counts, so nothing before the first showing waits
// for them or shares a core with them.
#pragma once

#include <future>
#include <memory>
#include <span>

namespace vx {

class Lexicon;

class DictionaryPreload {
 public:
  // Starts unpacking packed, which must outlive the preload.
  explicit DictionaryPreload(std::span<const unsigned char> packed);
  ~DictionaryPreload();
  DictionaryPreload(const DictionaryPreload&) = delete;
  DictionaryPreload& operator=(const DictionaryPreload&) = delete;

  // True when this preload unpacks exactly these bytes and has not yet
  // handed them over.
  bool Holds(std::span<const unsigned char> packed) const;
  // True when Load would hand over at once, without waiting for the work.
  bool Ready() const;

  // Does what dictionary.Load(packed) does, with the work already done: the
  // entries, sorted, header first, and their search index; the load's
  // exception raised, the entries then untouched. Once only.
  void Load(Lexicon& dictionary);

 private:
  struct Loaded;
  std::span<const unsigned char> packed_;
  std::future<std::unique_ptr<Loaded>> work_;
  std::promise<bool> handedOver_;  // true: Load took the entries; false: the preload ends unused
  std::future<void> thread_;       // after the entries, the thread goes on to load the word counts
};

}  // namespace vx
