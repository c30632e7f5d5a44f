#pragma once

#include <algorithm>
#include <cstddef>
#include <list>

namespace merrowin::sdl {

/// A small cache that forgets the entries used longest ago once their sizes add up to more than its budget.
template <class Entry>
class Recent {
 public:
  explicit Recent(std::size_t budget) : budget_(budget) {}

  /// The matching entry used last, which counts as used again; or null. Good until the next `add`.
  template <class Predicate>
  Entry* find(Predicate matches) {
    const auto found = std::ranges::find_if(entries_, matches, &Sized::entry);
    if (found == entries_.end()) return nullptr;
    entries_.splice(entries_.begin(), entries_, found);
    return &found->entry;
  }

  Entry& add(Entry entry, std::size_t size) {
    // Every entry is charged something, so that many tiny ones cannot make the search long.
    size = std::max(size, budget_ / kMostEntries);
    for (total_ += size; total_ > budget_ && !entries_.empty(); entries_.pop_back()) total_ -= entries_.back().size;
    return entries_.emplace_front(Sized{std::move(entry), size}).entry;
  }

  void clear() {
    entries_.clear();
    total_ = 0;
  }
  void setBudget(std::size_t budget) { budget_ = budget; }

 private:
  static constexpr std::size_t kMostEntries = 1500;

  struct Sized {
    Entry entry;
    std::size_t size;
  };

  std::size_t budget_;
  std::size_t total_ = 0;
  std::list<Sized> entries_;
};

}  // namespace merrowin::sdl
