/*
 * Turns a record into JSON text and back. Writing goes through the entries in order and down into
 * their lists, and takes Base64 texts from the caller's earlier ones where it can. Reading is a
 * single pass: `JsonReader` checks the syntax and reports each value, key and bracket to
 * `RecordBuilder`, which decides whether a record may have it at that place and within the limits.
 * Both give up by throwing through `refuse`, so `fromJson` returns a record only once the whole
 * text has been accepted.
 */
#include "platform/sdl/record_json.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "core/base64.h"

namespace merrowin::sdl {
namespace {

using Json = nlohmann::json;

/// The bytes that stand for themselves in a string: not its end, an escape, a control or part of a wider character.
constexpr auto kPlainInString = [] {
  std::array<bool, 256> plain{};
  // 0x7F counts as plain too, since JSON forbids only the controls below 0x20.
  for (int byte = 0x20; byte < 0x80; ++byte) plain[byte] = byte != '"' && byte != '\\';
  return plain;
}();

[[noreturn]] void refuse(const std::string& why) { throw std::runtime_error(why); }

constexpr std::string_view kBytesKey = "base64";
// Sixteen lists may be open at once, and the seventeenth is refused. This also bounds the
// recursion of `JsonReader`, which reports a bracket before it goes inside.
constexpr std::size_t kDeepestNesting = 16;
constexpr std::size_t kMostKeys = 1000;
constexpr int kMostValues = 1'000'000;

void appendText(std::string& out, const std::string& text) {
  // Wider characters stay as UTF-8 rather than escapes, and bytes that are not UTF-8 become
  // U+FFFD, where the library would otherwise throw.
  out += Json(text).dump(-1, ' ', false, Json::error_handler_t::replace);
}

class JsonWriter {
 public:
  explicit JsonWriter(CodedBytes* coded) : coded_(coded) {}

  void value(std::string& out, const Value& value) {
    if (value.isList()) {
      out += '[';
      for (const Value& entry : value.list()) {
        // The address tells the first entry from the others, even from an equal one.
        if (&entry != &value.list().front()) out += ',';
        this->value(out, entry);
      }
      out += ']';
    } else if (value.isText()) {
      appendText(out, value.text());
    } else if (value.isBytes() && value.bytes()) {
      out.append("{\"").append(kBytesKey).append("\":\"").append(textOf(value.bytes())).append("\"}");
    } else if (value.isBool()) {
      out += value.truthy() ? "true" : "false";
    } else if (value.isNumber() && std::isfinite(value.number())) {
      char digits[32];
      // Gives the shortest digits that read back as the same number, whatever the locale. For a
      // double these take at most 24 characters, so the buffer cannot run out.
      out.append(digits, std::to_chars(std::begin(digits), std::end(digits), value.number()).ptr);
    } else {
      // Takes in what JSON has no form for, such as NaN and the infinities, and also a byte string
      // whose pointer is null.
      out += "null";
    }
  }

  /// Leaves with the caller the byte strings written this time.
  ~JsonWriter() {
    if (coded_) *coded_ = std::move(now_);
  }

 private:
  // Byte strings are matched by address, not by content. The answer points into `now_` and holds
  // until the next one is added, so it has to be used at once.
  const std::string& textOf(const Bytes& bytes) {
    const auto byBytes = &CodedBytes::value_type::first;
    if (const auto again = std::ranges::find(now_, bytes, byBytes); again != now_.end()) return again->second;
    if (coded_) {
      const auto known = std::ranges::find(*coded_, bytes, byBytes);
      // Moving the text out spends the old entry, which does no harm because the destructor
      // replaces the whole list.
      if (known != coded_->end()) return now_.emplace_back(bytes, std::move(known->second)).second;
    }
    return now_.emplace_back(bytes, base64::encode(*bytes)).second;
  }

  CodedBytes* coded_;
  CodedBytes now_;
};

/// Builds the record while the text is read, so that a hostile file is given up on before it costs anything.
class RecordBuilder {
 public:
  Record record;

  void null() { add({}); }
  void boolean(bool truth) { add(truth); }
  void number(double number) { add(number); }

  void string(std::string& text) {
    if (place_ != Place::BytesText) return add(std::move(text));
    // Only photos are bytes, and one that is spoilt should not cost the game that it was taken in.
    auto bytes = base64::decode(text).value_or(std::vector<std::uint8_t>{});
    // `add` accepts values only in `Record`, so the place is set to that for the one call.
    // Afterwards nothing but the closing brace is accepted.
    place_ = Place::Record;
    add(Bytes(std::make_shared<const std::vector<std::uint8_t>>(std::move(bytes))));
    place_ = Place::BytesEnd;
  }

  void start_array() {
    expect(Place::Record);
    if (lists_.size() == kDeepestNesting) refuse("its lists are nested too deeply");
    lists_.emplace_back();
  }

  void end_array() {
    // Taken off the stack first, so that `add` puts it into the list around it, or into the record
    // when it was the outermost. In `[[1],2]` the inner list joins the outer one before the 2
    // does.
    Value list(std::move(lists_.back()));
    lists_.pop_back();
    add(std::move(list));
  }

  void start_object() {
    // The first brace opens the record, and a later one can only begin a byte string.
    if (place_ != Place::Outside) expect(Place::Record);
    place_ = place_ == Place::Outside ? Place::Record : Place::BytesKey;
  }

  void key(std::string& name) {
    // Special only inside a byte string's object; the record itself may have a key of this name.
    if (place_ == Place::BytesKey && name == kBytesKey) {
      place_ = Place::BytesText;
      return;
    }
    expect(Place::Record);
    if (++keys_ > kMostKeys) refuse("it has too many keys");
    key_ = std::move(name);
  }

  void end_object() {
    if (place_ != Place::BytesEnd) expect(Place::Record);
    place_ = place_ == Place::BytesEnd ? Place::Record : Place::Outside;
  }

 private:
  // A record goes from `Outside` to `Record` and back. A byte string in it goes through
  // `BytesKey`, `BytesText` and `BytesEnd` and returns to `Record`, so an empty object, a second
  // key or a value other than a string is refused there.
  enum class Place { Outside, Record, BytesKey, BytesText, BytesEnd };

  void expect(Place place) const {
    if (place_ != place) refuse("it is not a record");
  }

  void add(Value value) {
    expect(Place::Record);
    // A list counts as one value when it closes, besides the values in it.
    if (++values_ > kMostValues) refuse("it has too many values");
    if (lists_.empty()) {
      record.set(key_, std::move(value));
    } else {
      lists_.back().push_back(std::move(value));
    }
  }

  Place place_ = Place::Outside;
  std::string key_;
  std::vector<Value::List> lists_;
  std::size_t keys_ = 0;
  int values_ = 0;
};

/// Reads strict JSON (RFC 8259, UTF-8) and hands each part to the builder as soon as it is read. Most of a record's
/// bytes are in the long strings of its photos, so a string is taken in runs rather than a byte at a time.
class JsonReader {
 public:
  JsonReader(std::string_view text, RecordBuilder& builder) : text_(text), builder_(builder) {}

  void read() {
    if (text_.starts_with("\xEF\xBB\xBF")) at_ = 3;
    value();
    skipSpace();
    if (at_ != text_.size()) fail();
  }

 private:
  // Counts from one, so `at_` has to stand on the offending byte when this is called.
  [[noreturn]] void fail() const { refuse("it stops being JSON at byte " + std::to_string(at_ + 1)); }

  [[nodiscard]] int peek() const { return at_ < text_.size() ? static_cast<unsigned char>(text_[at_]) : -1; }

  void skipSpace() {
    while (at_ < text_.size() && (text_[at_] == ' ' || text_[at_] == '\t' || text_[at_] == '\n' || text_[at_] == '\r'))
      ++at_;
  }

  void expect(char mark) {
    skipSpace();
    if (peek() != mark) fail();
    ++at_;
  }

  /// After the space, either the closing mark (true) or a comma (false).
  bool endsWith(char close) {
    skipSpace();
    if (peek() == close) {
      ++at_;
      return true;
    }
    expect(',');
    return false;
  }

  void value() {
    skipSpace();
    switch (peek()) {
      case '{': return object();
      case '[': return list();
      case '"': {
        std::string read = string();
        return builder_.string(read);
      }
      case 't': return word("true", [this] { builder_.boolean(true); });
      case 'f': return word("false", [this] { builder_.boolean(false); });
      case 'n': return word("null", [this] { builder_.null(); });
      // Whatever starts no other value lands here, the end of the text included, and `number`
      // refuses it unless it is a digit or a minus.
      default: return number();
    }
  }

  void object() {
    builder_.start_object();
    if (closesAtOnce('}')) return builder_.end_object();
    do {
      skipSpace();
      if (peek() != '"') fail();
      std::string name = string();
      builder_.key(name);
      expect(':');
      value();
    } while (!endsWith('}'));
    builder_.end_object();
  }

  void list() {
    builder_.start_array();
    if (closesAtOnce(']')) return builder_.end_array();
    // A comma always leads to another value, so `[1,]` fails at its bracket.
    do value();
    while (!endsWith(']'));
    builder_.end_array();
  }

  /// Steps over an opening bracket, and over its closing one where nothing stands between them.
  bool closesAtOnce(char closing) {
    ++at_;
    skipSpace();
    if (peek() != closing) return false;
    ++at_;
    return true;
  }

  void word(std::string_view spelling, auto make) {
    if (text_.substr(at_, spelling.size()) != spelling) fail();
    at_ += spelling.size();
    make();
  }

  [[nodiscard]] bool digitAt(std::size_t at) const { return at < text_.size() && text_[at] >= '0' && text_[at] <= '9'; }

  void number() {
    const std::size_t start = at_;
    bool whole = true;
    if (peek() == '-') ++at_;
    // A leading zero stands alone: in `01` the number ends after the 0, and the caller then fails
    // on the 1.
    if (peek() == '0') {
      ++at_;
    } else if (digitAt(at_)) {
      while (digitAt(at_)) ++at_;
    } else {
      fail();
    }
    if (peek() == '.') {
      whole = false;
      if (!digitAt(++at_)) fail();
      while (digitAt(at_)) ++at_;
    }
    if (peek() == 'e' || peek() == 'E') {
      whole = false;
      ++at_;
      if (peek() == '+' || peek() == '-') ++at_;
      if (!digitAt(at_)) fail();
      while (digitAt(at_)) ++at_;
    }
    const char* first = text_.data() + start;
    const char* last = text_.data() + at_;
    if (whole) {
      // A whole number is read exactly while it fits, then rounded once, as it would be as a fraction.
      std::int64_t negative = 0;
      std::uint64_t positive = 0;
      // 18446744073709551615 still fits the unsigned type, while one more does not and is read
      // below as a fraction would be.
      const auto result =
          *first == '-' ? std::from_chars(first, last, negative) : std::from_chars(first, last, positive);
      if (result.ec == std::errc{}) {
        return builder_.number(*first == '-' ? static_cast<double>(negative) : static_cast<double>(positive));
      }
    }
    double number = 0;
    const auto result = std::from_chars(first, last, number);
    // Out of range is either too small, which comes out as nearly or exactly zero, or too large for any number.
    if (result.ec == std::errc::result_out_of_range) number = std::strtod(std::string(first, last).c_str(), nullptr);
    // 1e-400 passes as zero, but 1e400 comes out infinite and is refused, with the message
    // pointing to its first byte.
    if ((result.ec != std::errc{} && result.ec != std::errc::result_out_of_range) || !std::isfinite(number)) {
      at_ = start;
      fail();
    }
    builder_.number(number);
  }

  [[nodiscard]] unsigned byteAt(std::size_t at) const {
    // 0x100 is no byte, so the end of the text fails every comparison and range test of the
    // callers.
    return at < text_.size() ? static_cast<unsigned char>(text_[at]) : 0x100;
  }

  /// The four hex digits of a `\u` escape.
  unsigned hexUnit() {
    unsigned unit = 0;
    for (int digit = 0; digit < 4; ++digit, ++at_) {
      const unsigned byte = byteAt(at_);
      unit <<= 4;
      if (byte >= '0' && byte <= '9') {
        unit |= byte - '0';
      } else if (byte >= 'a' && byte <= 'f') {
        unit |= byte - 'a' + 10;
      } else if (byte >= 'A' && byte <= 'F') {
        unit |= byte - 'A' + 10;
      } else {
        fail();
      }
    }
    return unit;
  }

  // U+20AC, for example, takes the third branch and becomes E2 82 AC: its top 4 bits, then 6 and
  // 6.
  static void appendUtf8(std::string& out, unsigned point) {
    if (point < 0x80) {
      out += static_cast<char>(point);
    } else if (point < 0x800) {
      out += static_cast<char>(0xC0 | point >> 6);
      out += static_cast<char>(0x80 | (point & 0x3F));
    } else if (point < 0x10000) {
      out += static_cast<char>(0xE0 | point >> 12);
      out += static_cast<char>(0x80 | (point >> 6 & 0x3F));
      out += static_cast<char>(0x80 | (point & 0x3F));
    } else {
      out += static_cast<char>(0xF0 | point >> 18);
      out += static_cast<char>(0x80 | (point >> 12 & 0x3F));
      out += static_cast<char>(0x80 | (point >> 6 & 0x3F));
      out += static_cast<char>(0x80 | (point & 0x3F));
    }
  }

  void escape(std::string& out) {
    const unsigned mark = byteAt(at_++);
    switch (mark) {
      case '"': out += '"'; return;
      case '\\': out += '\\'; return;
      case '/': out += '/'; return;
      case 'b': out += '\b'; return;
      case 'f': out += '\f'; return;
      case 'n': out += '\n'; return;
      case 'r': out += '\r'; return;
      case 't': out += '\t'; return;
      case 'u': break;
      // Steps back so that the message names the unknown mark and not the byte after it.
      default: --at_; fail();
    }
    unsigned point = hexUnit();
    if (point >= 0xDC00 && point <= 0xDFFF) fail();
    if (point >= 0xD800 && point <= 0xDBFF) {
      if (byteAt(at_) != '\\' || byteAt(at_ + 1) != 'u') fail();
      at_ += 2;
      const unsigned low = hexUnit();
      if (low < 0xDC00 || low > 0xDFFF) fail();
      // Each half carries ten bits: D83D and DE00 give 0x10000 + 0xF400 + 0x200, which is U+1F600.
      point = 0x10000 + ((point - 0xD800) << 10) + (low - 0xDC00);
    }
    appendUtf8(out, point);
  }

  /// One character of two to four bytes, as UTF-8 allows it: no overlong forms, no surrogates, nothing past U+10FFFF.
  void wideCharacter(std::string& out) {
    const unsigned lead = byteAt(at_);
    unsigned low = 0x80;
    unsigned high = 0xBF;
    int followers = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
      followers = 1;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
      followers = 2;
      // Only the first follower has a narrower range. E0 80 would be an overlong form and ED A0 a
      // surrogate, so both fail at their second byte.
      if (lead == 0xE0) low = 0xA0;
      if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
      followers = 3;
      if (lead == 0xF0) low = 0x90;
      if (lead == 0xF4) high = 0x8F;
    } else {
      fail();
    }
    for (int follower = 1; follower <= followers; ++follower) {
      const unsigned byte = byteAt(at_ + follower);
      if (byte < low || byte > high) {
        at_ += follower;
        fail();
      }
      // The followers after the first may be anything from 80 to BF.
      low = 0x80;
      high = 0xBF;
    }
    out.append(text_.substr(at_, followers + 1));
    at_ += followers + 1;
  }

  std::string string() {
    ++at_;
    std::string out;
    while (true) {
      const std::size_t run = at_;
      // Local, since the bytes read might otherwise be taken to change `at_`.
      const char* const end = text_.data() + text_.size();
      const char* next = text_.data() + at_;
      while (next != end && kPlainInString[static_cast<unsigned char>(*next)]) ++next;
      at_ = static_cast<std::size_t>(next - text_.data());
      out.append(text_.substr(run, at_ - run));
      // The run ended at a byte that is not plain: the closing quote, an escape, a wider
      // character, or else a bare control or the end of the text, which both fail.
      const unsigned byte = byteAt(at_);
      if (byte == '"') {
        ++at_;
        return out;
      }
      if (byte == '\\') {
        ++at_;
        escape(out);
      } else if (byte >= 0x80 && byte < 0x100) {
        wideCharacter(out);
      } else {
        fail();
      }
    }
  }

  std::string_view text_;
  RecordBuilder& builder_;
  std::size_t at_ = 0;
};

}  // namespace

std::string toJson(const Record& record, CodedBytes* coded) {
  JsonWriter writer(coded);
  std::string out = "{";
  for (const auto& [key, value] : record.entries()) {
    // The text is longer than its opening brace once an entry is in it, so the comma is left out
    // before the first. An empty record becomes a brace on each of two lines.
    out += out.size() > 1 ? ",\n" : "\n";
    appendText(out, key);
    out += ": ";
    writer.value(out, value);
  }
  // The writer goes out of scope on return, and that is when `coded` receives its new list.
  return std::move(out) + "\n}\n";
}

Record fromJson(std::string_view text) {
  RecordBuilder builder;
  JsonReader(text, builder).read();
  return std::move(builder.record);
}

}  // namespace merrowin::sdl
