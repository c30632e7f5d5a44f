/*
 * Holds fromJson against a general JSON library: both must refuse a text, or both accept it with
 * equal values. readByLibrary adds the rules for records on top of plain JSON, readOurselves turns
 * a refusal into an empty optional, and expectReadAlike compares the two. One test goes through
 * chosen values and whole texts, the other through thousands of randomly damaged ones.
 */
#include "platform/sdl/record_json.h"

#include <gmock/gmock.h>

#include <nlohmann/json.hpp>
#include <random>

#include "core/base64.h"

namespace merrowin::sdl {
namespace {

using Json = nlohmann::json;

/// What a record reads as, by way of a general JSON library: nothing for a text that is not a record.
std::optional<Record> readByLibrary(const std::string& text) {
  // With exceptions turned off, a text that is not JSON gives a discarded value. That is not an
  // object either, so the next line covers both cases.
  const Json json = Json::parse(text, nullptr, false);
  if (!json.is_object()) return std::nullopt;
  // A std::function, since the lambda has to call itself by name. The depth counts the lists
  // around a part, starting from 0 for a value directly in the record.
  const std::function<std::optional<Value>(const Json&, int)> convert = [&](const Json& part,
                                                                            int depth) -> std::optional<Value> {
    if (part.is_null()) return Value();
    if (part.is_boolean()) return Value(part.get<bool>());
    // Every number is read as a double, so integers too long for 64 bits are accepted with
    // rounding.
    if (part.is_number()) return Value(part.get<double>());
    if (part.is_string()) return Value(part.get<std::string>());
    if (part.is_object()) {
      // The one object allowed inside a record has a single key, "base64", with a string. Any
      // other object makes the whole text no record.
      if (part.size() != 1 || !part.contains("base64") || !part["base64"].is_string()) return std::nullopt;
      // Base64 that cannot be decoded gives empty bytes and does not refuse the record.
      auto bytes = base64::decode(part["base64"].get<std::string>()).value_or(std::vector<std::uint8_t>{});
      return Value(Bytes(std::make_shared<const std::vector<std::uint8_t>>(std::move(bytes))));
    }
    // Lists at depths 0 to 15 pass, so sixteen may lie inside one another and a seventeenth
    // refuses the text.
    if (depth == 16) return std::nullopt;
    Value::List list;
    // Every other kind has returned by now, so the part is an array.
    for (const Json& entry : part) {
      auto value = convert(entry, depth + 1);
      // One entry that cannot be converted refuses the list, and through it the whole record.
      if (!value) return std::nullopt;
      list.push_back(std::move(*value));
    }
    return Value(std::move(list));
  };
  Record record;
  for (const auto& [key, part] : json.items()) {
    auto value = convert(part, 0);
    if (!value) return std::nullopt;
    record.set(key, std::move(*value));
  }
  return record;
}

std::optional<Record> readOurselves(const std::string& text) {
  try {
    return fromJson(text);
  } catch (const std::runtime_error&) {
    return std::nullopt;
  }
}

void expectReadAlike(const std::string& text) {
  const std::optional<Record> ours = readOurselves(text);
  const std::optional<Record> theirs = readByLibrary(text);
  // Has to stop here on a difference, as the lines below read both records once ours has a value.
  ASSERT_EQ(ours.has_value(), theirs.has_value()) << text;
  if (!ours) return;
  // Keys keep the order of the text in ours, and are sorted in theirs.
  EXPECT_EQ(ours->entries().size(), theirs->entries().size()) << text;
  // Looks values up by key, so order does not matter. With equal sizes, finding each of the
  // library's entries in ours also rules out extra ones.
  for (const auto& [key, value] : theirs->entries()) EXPECT_EQ((*ours)[key], value) << text << " at " << key;
}

TEST(RecordJson, ReadsEveryValueAsJsonDoesAndRefusesWhatIsNotJson) {
  for (const std::string value : {"0",
                                  "-0",
                                  "7",
                                  "-12",
                                  "1.5",
                                  "-0.25e-3",
                                  "1E+2",
                                  "18446744073709551615",
                                  "18446744073709551616",
                                  "-9223372036854775809",
                                  "123456789012345678901234567890",
                                  "1e-400",
                                  "1e400",
                                  "-1e400",
                                  "01",
                                  "1.",
                                  ".5",
                                  "+1",
                                  "1e",
                                  "-",
                                  "0x10",
                                  "true",
                                  "false",
                                  "null",
                                  "tru",
                                  "nul",
                                  "True",
                                  "\"\"",
                                  "\"a\\\"b\\\\c\\/d\\b\\f\\n\\r\\t\"",
                                  "\"\\u0041\\u00e9\\u4e2d\\ud83d\\ude00\"",
                                  "\"\\ud83d\"",
                                  "\"\\ude00\"",
                                  "\"\\ud83d\\u0041\"",
                                  "\"\\u12\"",
                                  "\"\\x\"",
                                  "\"tab\there\"",
                                  "\"名\"",
                                  "\"\xC3\xA9\xE4\xB8\xAD\xF0\x9F\x98\x80\"",
                                  "\"\xC0\xAF\"",
                                  "\"\xE0\x80\xAF\"",
                                  "\"\xED\xA0\x80\"",
                                  "\"\xF4\x90\x80\x80\"",
                                  "\"\xF5\x80\x80\x80\"",
                                  "\"\x80\"",
                                  "\"\xC3\"",
                                  "\"unended",
                                  "[]",
                                  "[1,[2,[3]],\"x\"]",
                                  "[1,]",
                                  "[,1]",
                                  "[1 2]",
                                  "[[[[[[[[[[[[[[[[1]]]]]]]]]]]]]]]]",
                                  "[[[[[[[[[[[[[[[[[1]]]]]]]]]]]]]]]]]",
                                  "{\"base64\":\"AAEC\"}",
                                  "{\"base64\":\"spoilt\"}",
                                  "{ \"base64\" : \"AAEC\" }",
                                  "{\"base64\":1}",
                                  "{\"b\":\"AAEC\"}",
                                  "{}",
                                  "[{\"base64\":\"\"}]",
                                  ""}) {
    // Each value stands in a record of its own, so one refusal cannot hide another.
    expectReadAlike("{\"a\":" + value + "}");
  }
  // These are whole texts, for the rules outside a value: space around the record, a byte order
  // mark, something after the end, commas and a key given twice.
  for (const std::string text : {"", " ", "{}", " \t\r\n{ } \n", "\xEF\xBB\xBF{}", "\xEF\xBB{}", "{}{}", "{},", "[]",
                                 "\"a\"", "{\"a\":1,}", "{\"a\" 1}", "{a:1}", "{\"a\":1,\"a\":2}", "{\"a\":1"}) {
    expectReadAlike(text);
  }
}

TEST(RecordJson, ReadsDamagedTextsAsJsonDoes) {
  Record record;
  // Together the two entries hold every kind of value: numbers, a string with an escape, a
  // boolean, null, nested and empty lists, and bytes. Damage can therefore strike any of them.
  record.set("名", {1, -2.5, "x\ny", {true, Value()}, Value::emptyList()});
  record.set("photo", Bytes(std::make_shared<const std::vector<std::uint8_t>>(std::vector<std::uint8_t>{9, 8, 7, 6})));
  const std::string sound = toJson(record);
  // Characters that mean something in JSON, and two bytes that break UTF-8 when they stand alone.
  // An inserted one is far likelier to change the outcome than a random letter.
  constexpr std::string_view kTelling = "0123456789-+.eE,[]{}\":\\u \xFF\xC3";
  // The fixed seed gives the same texts in every run, so a failure can be repeated.
  std::mt19937 chance(7);
  for (int round = 0; round < 3000; ++round) {
    std::string text = sound;
    // The limit is drawn again on each pass. The first change is certain, a second follows in two
    // cases of three, and a fourth cannot happen because the limit is at most 2.
    for (int change = 0; change <= static_cast<int>(chance() % 3); ++change) {
      const std::size_t at = chance() % text.size();
      if (chance() % 2 == 0) {
        // Removes one to three bytes, or fewer at the end of the text, where erase stops. It can
        // split a character of several bytes, which makes the text invalid UTF-8.
        text.erase(at, 1 + chance() % 3);
      } else {
        text.insert(at, 1, kTelling[chance() % kTelling.size()]);
      }
    }
    expectReadAlike(text);
  }
}

}  // namespace
}  // namespace merrowin::sdl
