#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace bake {

/// A node of an art file: an element, or a run of text (no tag). A plain value, so threads can share it.
struct Element {
  std::string tag{};
  std::vector<std::pair<std::string, std::string>> attributes{};
  std::vector<Element> children{};
  std::string text{};
  int line = 0;

  bool isText() const { return tag.empty(); }
  const std::string* find(std::string_view name) const;
  bool has(std::string_view name) const { return find(name) != nullptr; }
  std::string get(std::string_view name, std::string_view fallback = {}) const;
  void set(std::string_view name, std::string value);
  void erase(std::string_view name);

  /// A copy without the children.
  Element shell() const { return {.tag = tag, .attributes = attributes, .line = line}; }
};

/// A mistake in an art file. `what()` reads "file:line: message".
class SourceError : public std::runtime_error {
 public:
  SourceError(const std::filesystem::path& file, int line, const std::string& message)
      : std::runtime_error(file.string() + ":" + std::to_string(line) + ": " + message) {}
};

/// A value that cannot be read. Whoever knows the file and line turns it into a `SourceError`.
using BadValue = std::invalid_argument;

/// The mistakes found so far, so that one run reports them all.
class Problems {
 public:
  /// Repeats and shared kit entries meet one mistake many times; it is kept once.
  void add(const std::string& message);

  /// Runs `step` and notes, instead of passing on, a mistake that it finds at this place.
  template <class Step>
  void guard(const std::filesystem::path& file, int line, Step&& step) {
    try {
      step();
    } catch (const BadValue& error) {
      add(SourceError(file, line, error.what()).what());
    } catch (const SourceError& error) {
      add(error.what());
    }
  }

  bool empty() const { return messages_.empty(); }
  const std::vector<std::string>& messages() const { return messages_; }

 private:
  std::vector<std::string> messages_;
};

}  // namespace bake
