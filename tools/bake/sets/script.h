#pragma once

#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "scene.h"

namespace sets {

/// One line of a set, with the lines indented under it.
struct Statement {
  std::string where;  ///< "file:line"
  std::string command;
  std::vector<std::string> words;
  std::vector<Statement> body;
};

std::vector<Statement> parseScript(const std::string& text, const std::string& file);

using Atom = std::variant<float, std::string>;
using Value = std::vector<Atom>;

struct Variables {
  const Variables* outer = nullptr;
  std::map<std::string, Value, std::less<>> values;
  const Value* find(std::string_view name) const;
};

/// Works out one word: expressions separated by commas. A name that is no variable stands for itself.
Value evaluate(std::string_view word, const Variables& variables, Digest& chance);

float toNumber(const Atom& atom);
std::string toText(const Atom& atom);
Vec3 toColor(const Atom& atom);
/// Two or three numbers; z is 0 unless it is given.
Vec3 toPoint(const Value& value);

/// Splits `key=value`. The key is empty for any other word.
std::pair<std::string_view, std::string_view> splitOption(std::string_view word);

/// The worked-out words of a statement. Each is taken once, and `finish` objects to what is left.
class Arguments {
 public:
  Arguments(const Statement& statement, const Variables& variables, Digest& chance);

  /// The next plain number, word or list, whatever stands between.
  float number(const char* what);
  float number(float fallback);
  std::string word(const char* what);
  std::optional<std::string> word();
  std::vector<Value> lists();
  std::vector<Value> rest();

  bool flag(std::string_view name);
  std::optional<Value> option(std::string_view key);
  float option(std::string_view key, float fallback);
  Vec3 color(std::string_view key, Vec3 fallback);

  void finish() const;

 private:
  template <class T>
  std::optional<T> take();

  std::vector<Value> plain_;
  std::map<std::string, Value, std::less<>> options_;
};

}  // namespace sets
