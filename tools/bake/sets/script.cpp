/*
 * Turns the text of a set into a tree of statements, and the words of one statement into arguments
 * that can be taken by kind. parseScript cuts each line into words and nests it by its
 * indentation, leaving the words unevaluated. Arguments evaluates them later, with the variables
 * of that moment, and sorts them into plain values and options. Whoever reads the arguments
 * removes them, so finish() can report what nobody asked for.
 */
#include "script.h"

#include <cctype>
#include <sstream>
#include <utility>

namespace sets {
namespace {

/// Spaces part the words, except inside quotes and brackets.
std::vector<std::string> splitWords(std::string_view line, const std::string& where) {
  // The last entry is the word being built; it is empty between words.
  std::vector<std::string> words(1);
  bool quoted = false;
  int depth = 0;
  for (std::size_t at = 0; at < line.size(); ++at) {
    const char c = line[at];
    if (!quoted && line.substr(at, 2) == "//") break;
    if (c == '"') quoted = !quoted;
    if (!quoted) depth += (c == '(') - (c == ')');
    if (quoted || !std::isspace(static_cast<unsigned char>(c))) {
      // Quotes stay in the word, and spaces within brackets are dropped: `box (w + 2) 40` gives
      // `box`, `(w+2)` and `40`.
      words.back() += c;
    } else if (depth == 0 && !words.back().empty()) {
      words.emplace_back();
    }
  }
  if (quoted || depth != 0) throw Error(where + ": a quote or a bracket is not closed");
  if (words.back().empty()) words.pop_back();
  return words;
}

/// These words alone mean `word=1`.
bool isFlag(std::string_view word) {
  constexpr std::string_view kFlags[] = {"flat", "crisp", "mid", "cut", "noshadow", "arch", "round", "level"};
  return std::ranges::count(kFlags, word) > 0;
}

}  // namespace

std::vector<Statement> parseScript(const std::string& text, const std::string& file) {
  std::vector<Statement> script;
  // The lists still open, with their indentation. A pointer leads into the last statement of the
  // list before it, and stays valid because a list grows only after the deeper ones are popped.
  std::vector<std::pair<std::size_t, std::vector<Statement>*>> open{{0, &script}};
  std::istringstream lines(text);
  std::string line;
  for (int number = 1; std::getline(lines, line); ++number) {
    const std::string where = file + ":" + std::to_string(number);
    auto words = splitWords(line, where);
    // Blank lines and comments may have any indentation.
    if (words.empty()) continue;
    const std::size_t indent = line.find_first_not_of(" \t");
    // An indented first line has nothing to belong to, so it opens no list and fails the check
    // below.
    if (indent > open.back().first && !open.back().second->empty())
      open.emplace_back(indent, &open.back().second->back().body);
    while (indent < open.back().first) open.pop_back();
    // After lines at 0 and 4, a line at 2 closes the 4 and then matches nothing. A tab counts as
    // one character.
    if (indent != open.back().first) throw Error(where + ": the indentation matches no line above");
    open.back().second->push_back({where, words.front(), {words.begin() + 1, words.end()}, {}});
  }
  return script;
}

std::pair<std::string_view, std::string_view> splitOption(std::string_view word) {
  if (word.starts_with('@')) return {"@", word.substr(1)};
  std::size_t end = 0;
  while (end < word.size() && (std::isalnum(static_cast<unsigned char>(word[end])) || word[end] == '_')) ++end;
  // `w=2` splits, while `w==2` is a comparison and stays whole.
  if (end == 0 || word.substr(end, 1) != "=" || word.substr(end, 2) == "==") return {{}, word};
  return {word.substr(0, end), word.substr(end + 1)};
}

Arguments::Arguments(const Statement& statement, const Variables& variables, Digest& chance) {
  for (const std::string& word : statement.words) {
    const auto [key, text] = splitOption(word);
    Value value = evaluate(text, variables, chance);
    // The whole word has to match, so `round=5` is an ordinary option.
    if (isFlag(word)) {
      options_[word] = {1.f};
    } else if (key.empty()) {
      plain_.push_back(std::move(value));
    } else if (!options_.emplace(key, std::move(value)).second) {
      throw Error("'" + std::string(key) + "' is given twice");
    }
  }
}

// The first single value of this type is removed, so from `10 red 20` two numbers and a word can
// be taken in either order.
template <class T>
std::optional<T> Arguments::take() {
  const auto found =
      std::ranges::find_if(plain_, [](const Value& v) { return v.size() == 1 && std::holds_alternative<T>(v[0]); });
  if (found == plain_.end()) return std::nullopt;
  T taken = std::get<T>(found->front());
  plain_.erase(found);
  return taken;
}

float Arguments::number(const char* what) {
  if (const auto taken = take<float>()) return *taken;
  throw Error(std::string("the ") + what + " is missing");
}

float Arguments::number(float fallback) { return take<float>().value_or(fallback); }

std::string Arguments::word(const char* what) {
  if (const auto taken = word()) return *taken;
  throw Error(std::string("the ") + what + " is missing");
}

std::optional<std::string> Arguments::word() { return take<std::string>(); }

// Takes every plain value with more than one item, in the order written, and leaves single numbers
// and words.
std::vector<Value> Arguments::lists() {
  std::vector<Value> found;
  const auto isList = [](const Value& value) { return value.size() > 1; };
  std::ranges::copy_if(plain_, std::back_inserter(found), isList);
  std::erase_if(plain_, isList);
  return found;
}

std::vector<Value> Arguments::rest() { return std::exchange(plain_, {}); }

bool Arguments::flag(std::string_view name) { return option(name, 0) != 0; }

// The option is gone afterwards, so asking a second time gives nothing or the fallback.
std::optional<Value> Arguments::option(std::string_view key) {
  const auto found = options_.find(key);
  if (found == options_.end()) return std::nullopt;
  return std::move(options_.extract(found).mapped());
}

float Arguments::option(std::string_view key, float fallback) {
  const auto value = option(key);
  return value ? toNumber(value->front()) : fallback;
}

Vec3 Arguments::color(std::string_view key, Vec3 fallback) {
  const auto value = option(key);
  return value ? toColor(value->front()) : fallback;
}

void Arguments::finish() const {
  if (!options_.empty()) throw Error("unknown option '" + options_.begin()->first + "'");
  if (!plain_.empty()) throw Error("unexpected '" + toText(plain_.front().front()) + "'");
}

}  // namespace sets
