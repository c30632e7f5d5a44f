#include "platform/sdl/record_json.h"

#include <charconv>
#include <cmath>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "core/base64.h"

namespace merrowin::sdl {
namespace {

using Json = nlohmann::json;

constexpr std::string_view kBytesKey = "base64";
constexpr std::size_t kDeepestNesting = 16;
constexpr std::size_t kMostKeys = 1000;
constexpr int kMostValues = 1'000'000;

void appendText(std::string& out, const std::string& text) {
  out += Json(text).dump(-1, ' ', false, Json::error_handler_t::replace);
}

void appendValue(std::string& out, const Value& value) {
  if (value.isList()) {
    out += '[';
    for (const Value& entry : value.list()) {
      if (&entry != &value.list().front()) out += ',';
      appendValue(out, entry);
    }
    out += ']';
  } else if (value.isText()) {
    appendText(out, value.text());
  } else if (value.isBytes() && value.bytes()) {
    out.append("{\"").append(kBytesKey).append("\":\"").append(base64::encode(*value.bytes())).append("\"}");
  } else if (value.isBool()) {
    out += value.truthy() ? "true" : "false";
  } else if (value.isNumber() && std::isfinite(value.number())) {
    char digits[32];
    out.append(digits, std::to_chars(std::begin(digits), std::end(digits), value.number()).ptr);
  } else {
    out += "null";
  }
}

/// Builds the record while the text is read, so that a hostile file is given up on before it costs anything.
class RecordBuilder final : public Json::json_sax_t {
 public:
  Record record;

  bool null() override { return add({}); }
  bool boolean(bool truth) override { return add(truth); }
  bool number_integer(number_integer_t number) override { return add(number); }
  bool number_unsigned(number_unsigned_t number) override { return add(number); }
  bool number_float(number_float_t number, const string_t&) override { return add(number); }
  bool binary(binary_t&) override { refuse("it is not JSON"); }

  bool string(string_t& text) override {
    if (place_ != Place::BytesText) return add(std::move(text));
    // Only photos are bytes, and one that is spoilt should not cost the game that it was taken in.
    auto bytes = base64::decode(text).value_or(std::vector<std::uint8_t>{});
    place_ = Place::Record;
    add(Bytes(std::make_shared<const std::vector<std::uint8_t>>(std::move(bytes))));
    place_ = Place::BytesEnd;
    return true;
  }

  bool start_array(std::size_t) override {
    expect(Place::Record);
    if (lists_.size() == kDeepestNesting) refuse("its lists are nested too deeply");
    lists_.emplace_back();
    return true;
  }

  bool end_array() override {
    Value list(std::move(lists_.back()));
    lists_.pop_back();
    return add(std::move(list));
  }

  bool start_object(std::size_t) override {
    if (place_ != Place::Outside) expect(Place::Record);
    place_ = place_ == Place::Outside ? Place::Record : Place::BytesKey;
    return true;
  }

  bool key(string_t& name) override {
    if (place_ == Place::BytesKey && name == kBytesKey) {
      place_ = Place::BytesText;
      return true;
    }
    expect(Place::Record);
    if (++keys_ > kMostKeys) refuse("it has too many keys");
    key_ = std::move(name);
    return true;
  }

  bool end_object() override {
    if (place_ != Place::BytesEnd) expect(Place::Record);
    place_ = place_ == Place::BytesEnd ? Place::Record : Place::Outside;
    return true;
  }

  bool parse_error(std::size_t position, const std::string&, const Json::exception&) override {
    refuse("it stops being JSON at byte " + std::to_string(position));
  }

 private:
  enum class Place { Outside, Record, BytesKey, BytesText, BytesEnd };

  [[noreturn]] static void refuse(const std::string& why) { throw std::runtime_error(why); }

  void expect(Place place) const {
    if (place_ != place) refuse("it is not a record");
  }

  bool add(Value value) {
    expect(Place::Record);
    if (++values_ > kMostValues) refuse("it has too many values");
    if (lists_.empty()) {
      record.set(key_, std::move(value));
    } else {
      lists_.back().push_back(std::move(value));
    }
    return true;
  }

  Place place_ = Place::Outside;
  std::string key_;
  std::vector<Value::List> lists_;
  std::size_t keys_ = 0;
  int values_ = 0;
};

}  // namespace

std::string toJson(const Record& record) {
  std::string out = "{";
  for (const auto& [key, value] : record.entries()) {
    out += out.size() > 1 ? ",\n" : "\n";
    appendText(out, key);
    out += ": ";
    appendValue(out, value);
  }
  return std::move(out) + "\n}\n";
}

Record fromJson(std::string_view text) {
  RecordBuilder builder;
  Json::sax_parse(text, &builder);
  return std::move(builder.record);
}

}  // namespace merrowin::sdl
