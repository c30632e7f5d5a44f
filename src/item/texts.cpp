/*
 * Maps states counted from 1 onto a vector counted from 0, and onto a saved list whose blank entry
 * 0 makes index and state agree.
 */
#include "item/texts.h"

namespace merrowin {

const std::string& Texts::operator[](int state) const {
  // Static, since a reference to it is returned.
  static const std::string kNoText;
  return state >= 1 && state <= std::ssize(texts_) ? texts_[static_cast<std::size_t>(state - 1)] : kNoText;
}

// Needs a state of at least 1, as 0 would wrap `count - 1`. Setting state 4 after two texts leaves
// state 3 empty.
void Texts::set(int state, std::string text) {
  const auto count = static_cast<std::size_t>(state);
  if (texts_.size() < count) texts_.resize(count);
  texts_[count - 1] = std::move(text);
}

Value Texts::toValue() const {
  Value list = Value::filled(1, Value());
  for (const std::string& text : texts_) list.push(text.empty() ? Value() : Value(text));
  return list;
}

Texts Texts::fromValue(const Value& list) {
  Texts texts;
  for (int state = 1; state < list.size(); ++state) texts.set(state, list[state].text());
  return texts;
}

}  // namespace merrowin
