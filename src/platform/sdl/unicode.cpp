#include "platform/sdl/unicode.h"

#include <unicode/brkiter.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

#include <memory>
#include <stdexcept>
#include <string>

namespace merrowin::sdl {
namespace {

/// The text in UTF-16, as ICU takes it, and the code point that each of its units belongs to.
struct Utf16 {
  explicit Utf16(std::u32string_view text) {
    for (std::size_t i = 0; i < text.size(); ++i) {
      units.append(static_cast<UChar32>(text[i]));
      codePointAt.resize(static_cast<std::size_t>(units.length()), i);
    }
    codePointAt.push_back(text.size());
  }

  icu::UnicodeString units;
  std::vector<std::size_t> codePointAt;
};

/// Made once for each thread that asks, since making one reads the rules afresh.
template <auto kMake>
icu::BreakIterator& breaker() {
  thread_local const std::unique_ptr<icu::BreakIterator> made = [] {
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::BreakIterator> iterator(kMake(icu::Locale("zh"), status));
    if (U_FAILURE(status) || !iterator)
      throw std::runtime_error(std::string("cannot split text: ") + u_errorName(status));
    return iterator;
  }();
  return *made;
}

/// Every boundary after the start, in code points.
template <typename Each>
void eachBoundary(icu::BreakIterator& iterator, const Utf16& text, Each each) {
  iterator.setText(text.units);
  for (std::int32_t at = iterator.next(); at != icu::BreakIterator::DONE; at = iterator.next())
    each(text.codePointAt[static_cast<std::size_t>(at)]);
}

/// Chinese writing takes quotation marks for opening and closing punctuation, where Unicode leaves their side open and
/// would keep them to the words on both sides.
char32_t asChineseWriting(char32_t character) {
  switch (character) {
    case U'“': return U'「';
    case U'‘': return U'『';
    case U'”': return U'」';
    case U'’': return U'』';
    default: return character;
  }
}

/// Punctuation that ends a sentence or a clause, after which Chinese writing lets an ellipsis begin the next line.
bool endsAClause(char32_t character) {
  switch (u_getIntPropertyValue(static_cast<UChar32>(character), UCHAR_LINE_BREAK)) {
    case U_LB_CLOSE_PUNCTUATION:
    case U_LB_CLOSE_PARENTHESIS:
    case U_LB_NONSTARTER:
    case U_LB_EXCLAMATION:
    case U_LB_INFIX_NUMERIC: return true;
    default: return false;
  }
}

}  // namespace

std::vector<std::size_t> characterSizes(std::u32string_view text) {
  std::vector<std::size_t> sizes;
  if (text.empty()) return sizes;
  std::size_t last = 0;
  eachBoundary(breaker<&icu::BreakIterator::createCharacterInstance>(), Utf16(text), [&](std::size_t at) {
    sizes.push_back(at - last);
    last = at;
  });
  return sizes;
}

std::vector<bool> lineEnds(std::u32string_view text) {
  std::u32string tailored(text);
  for (char32_t& character : tailored) character = asChineseWriting(character);
  std::vector<bool> ends(text.size(), false);
  eachBoundary(breaker<&icu::BreakIterator::createLineInstance>(), Utf16(tailored), [&](std::size_t at) {
    if (at > 0) ends[at - 1] = true;
  });
  // Unicode keeps an ellipsis to whatever stands before it, which would carry a full stop down to the next line.
  for (std::size_t i = 0; i + 1 < tailored.size(); ++i) {
    if (tailored[i + 1] == U'…' && endsAClause(tailored[i])) ends[i] = true;
  }
  return ends;
}

}  // namespace merrowin::sdl
