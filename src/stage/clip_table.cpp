/*
 * Turns a symbol into a compact string of bytes and back. One set of fields() overloads names the
 * members of each structure, and Writer and Reader both walk these lists recursively, picking
 * put() or get() by type, so the two directions stay in step. The result is the signature, the
 * encoded symbol and a checksum over both. Decoding tests the signature and checksum first, then
 * parses with checks that throw Damaged, and last asks whether the clips can be built.
 */
#include "stage/clip_table.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <tuple>

namespace merrowin::art {
namespace {

/// Change the number whenever a field below comes or goes.
constexpr std::string_view kSignature = "MRWclip1";
constexpr std::size_t kChecksumSize = 8;
constexpr int kLongestMaskSide = 8192;

// Matches a type with or without const, so one fields() overload gives Writer const references and
// Reader references it can fill.
template <class T, class Plain>
concept Is = std::same_as<std::remove_const_t<T>, Plain>;

// The fields of each structure in the order of the file, for reading and writing alike.
auto fields(Is<Rect> auto& r) { return std::tie(r.x, r.y, r.width, r.height); }
auto fields(Is<Matrix> auto& m) { return std::tie(m.a, m.b, m.c, m.d, m.x, m.y); }
auto fields(Is<TextStyle> auto& s) {
  return std::tie(s.font, s.size, s.color, s.bold, s.letterSpacing, s.leading, s.padding, s.align, s.valign, s.grow,
                  s.outline, s.background, s.border);
}
auto fields(Is<FrameSet> auto& f) { return std::tie(f.ranges); }
auto fields(Is<Drawing> auto& d) { return std::tie(d.box, d.shapeBox, d.mask, d.file, d.opaque, d.fill); }
auto fields(Is<Field> auto& f) { return std::tie(f.box, f.style, f.text, f.input); }
auto fields(Is<InlineClip> auto& c) { return std::tie(c.timeline); }
auto fields(Is<Instance> auto& i) { return std::tie(i.symbol); }
auto fields(Is<Tween::Key> auto& k) { return std::tie(k.frame, k.value, k.ease); }
auto fields(Is<Tween> auto& t) { return std::tie(t.tracks); }
auto fields(Is<Property> auto& p) { return std::tie(p.key, p.value, p.frames); }
// Changing the order here changes the format as much as adding a field does, and the compiler does
// not notice.
auto fields(Is<Child> auto& c) {
  return std::tie(c.content, c.name, c.frames, c.transform, c.alpha, c.visible, c.mouse, c.startFrame, c.plays, c.clip,
                  c.tween, c.properties, c.className);
}
auto fields(Is<Timeline> auto& t) {
  return std::tie(t.frameCount, t.children, t.labels, t.stops, t.plays, t.mouse, t.clip, t.className, t.properties);
}
auto fields(Is<Symbol> auto& s) { return std::tie(s.viewBox, s.timelines); }

// The overloads sit in an unnamed namespace, which argument-dependent lookup does not search, so a
// new one must be declared above this concept.
template <class T>
concept Structure = requires(T value) {
  fields(value);
};
// Holds for std::pair too, so a list of pairs needs no overload of its own.
template <class T>
concept Tuple = requires {
  std::tuple_size<T>::value;
};
template <class T>
concept Whole = std::integral<T> || std::is_enum_v<T>;

std::string checksumOf(std::string_view bytes) {
  std::uint64_t hash = 0xcbf29ce484222325;
  // The cast to unsigned makes the result the same whether char is signed or not.
  for (const char byte : bytes) hash = (hash ^ static_cast<std::uint8_t>(byte)) * 0x100000001b3;
  std::string checksum;
  for (std::size_t i = 0; i < kChecksumSize; ++i) checksum += static_cast<char>(hash >> (8 * i));
  return checksum;
}

/// With its bytes reversed a round number has few significant bits, and so a short code.
std::uint64_t reversed(std::uint64_t bits) {
  // 1.0 has the bits 0x3ff0000000000000, nine bytes in put(); reversed they are 0xf03f, which
  // takes three. Reversing twice restores the value, so Reader calls this as well.
  std::uint64_t result = 0;
  for (int i = 0; i < 8; ++i, bits >>= 8) result = result << 8 | (bits & 0xff);
  return result;
}

struct Writer {
  std::string bytes{kSignature};

  /// Seven bits to the byte; the top bit says that more follow.
  void put(Whole auto value) {
    // 300 becomes the bytes ac 02. A negative value wraps to a huge unsigned one and takes ten
    // bytes; the cast in get() brings it back.
    auto rest = static_cast<std::uint64_t>(value);
    for (; rest > 0x7f; rest >>= 7) bytes += static_cast<char>(rest | 0x80);
    bytes += static_cast<char>(rest);
  }
  void put(double value) { put(reversed(std::bit_cast<std::uint64_t>(value))); }
  void put(const std::string& text) {
    put(text.size());
    bytes += text;
  }
  void put(const Structure auto& value) { put(fields(value)); }
  void put(const Tuple auto& tuple) {
    std::apply([this](const auto&... entries) { (put(entries), ...); }, tuple);
  }
  template <class T>
  void put(const std::vector<T>& list) {
    put(list.size());
    for (const T& entry : list) put(entry);
  }
  template <class T>
  void put(const std::optional<T>& value) {
    put(value.has_value());
    if (value) put(*value);
  }
  template <class... T>
  void put(const std::variant<T...>& value) {
    // The index is stored, so the order of the variant's alternatives is part of the format.
    put(value.index());
    std::visit([this](const auto& content) { put(content); }, value);
  }
  /// As runs of equal bytes.
  void put(const HitMask& mask) {
    put(std::tie(mask.columns, mask.rows));
    // The bytes 00 00 00 ff become 03 00 01 ff. The total is not written, because Reader works it
    // out from columns and rows.
    for (auto run = mask.bits.begin(); run != mask.bits.end();) {
      const auto end = std::find_if(run, mask.bits.end(), [run](std::uint8_t byte) { return byte != *run; });
      put(end - run);
      bytes += static_cast<char>(*run);
      run = end;
    }
  }
};

// Thrown from any depth of the parse and caught in decodeTable, so the get() functions need no
// result to pass on.
struct Damaged {};

void require(bool condition) {
  if (!condition) throw Damaged{};
}

struct Reader {
  std::string_view rest;

  std::uint8_t byte() {
    require(!rest.empty());
    const auto first = static_cast<std::uint8_t>(rest.front());
    rest.remove_prefix(1);
    return first;
  }
  std::uint64_t number() {
    std::uint64_t value = 0;
    for (int shift = 0;; shift += 7) {
      // Ten bytes use the shifts 0 to 63; an eleventh would shift by 70, which is undefined for 64
      // bits.
      require(shift < 64);
      const std::uint64_t next = byte();
      value |= (next & 0x7f) << shift;
      if (next <= 0x7f) return value;
    }
  }
  /// Every entry takes at least a byte, which bounds what a length can ask for.
  std::size_t length() {
    const std::uint64_t value = number();
    require(value <= rest.size());
    return value;
  }

  template <Whole T>
  void get(T& value) {
    value = static_cast<T>(number());
  }
  void get(double& value) {
    value = std::bit_cast<double>(reversed(number()));
    // Infinity and NaN are valid bit patterns, so only this test keeps them out of a symbol.
    require(std::isfinite(value));
  }
  void get(std::string& text) {
    const std::size_t size = length();
    text = rest.substr(0, size);
    rest.remove_prefix(size);
  }
  void get(Structure auto& value) {
    // Needs a name because get() takes an lvalue; the tuple holds references, so filling it fills
    // `value`.
    auto all = fields(value);
    get(all);
  }
  void get(Tuple auto& tuple) {
    std::apply([this](auto&... entries) { (get(entries), ...); }, tuple);
  }
  template <class T>
  void get(std::vector<T>& list) {
    list.resize(length());
    for (T& entry : list) get(entry);
  }
  template <class T>
  void get(std::optional<T>& value) {
    // Zero leaves `value` as it was, so the target has to start out empty.
    if (number() != 0) get(value.emplace());
  }
  template <class... T>
  void get(std::variant<T...>& value) {
    const std::uint64_t wanted = number();
    require(wanted < sizeof...(T));
    // The fold runs from left to right and counts the alternatives, reading only the one whose
    // position is `wanted`. The alternatives must be distinct types for emplace<T>() to compile.
    std::uint64_t index = 0;
    ((index++ == wanted ? get(value.template emplace<T>()) : void()), ...);
  }
  void get(HitMask& mask) {
    get(mask.columns);
    get(mask.rows);
    // A few bytes can describe a very long run, so length() cannot bound a mask; this limit does,
    // at 8 MiB. It comes before the product below is formed.
    require(std::min(mask.columns, mask.rows) > 0 && std::max(mask.columns, mask.rows) <= kLongestMaskSide);
    // Rounded up to whole bytes: 10 columns by 3 rows are 30 bits, so 4 bytes.
    const auto size = static_cast<std::size_t>((mask.columns * mask.rows + 7) / 8);
    while (mask.bits.size() < size) {
      const std::uint64_t run = number();
      // A run may not go past the end of the mask. An empty run adds nothing but still uses up
      // input, so the loop ends.
      require(run <= size - mask.bits.size());
      mask.bits.insert(mask.bits.end(), run, byte());
    }
  }
};

/// A clip holds only clips that come after it, so building one comes to an end.
bool canBeBuilt(const Symbol& symbol) {
  const int count = static_cast<int>(symbol.timelines.size());
  int index = 0;
  for (const Timeline& timeline : symbol.timelines) {
    if (timeline.frameCount < 1) return false;
    for (const Child& child : timeline.children) {
      const auto* clip = std::get_if<InlineClip>(&child.content);
      // Of three timelines, a child in number 1 may name only number 2, and no child can name
      // number 0. Instances of other symbols are not examined here.
      if (clip && (clip->timeline <= index || clip->timeline >= count)) return false;
    }
    ++index;
  }
  return count > 0;
}

}  // namespace

// A slash in the name becomes a subfolder: "a/b" gives "symbols/a/b.clip".
std::string tableFile(std::string_view symbolName) {
  return std::string(kTableFolder).append("/").append(symbolName).append(kTableExtension);
}

std::string encodeTable(const Symbol& symbol) {
  Writer writer;
  writer.put(symbol);
  return writer.bytes + checksumOf(writer.bytes);
}

std::optional<Symbol> decodeTable(std::string_view bytes) {
  // The size test must come first, or the subtraction below could wrap around.
  if (bytes.size() < kSignature.size() + kChecksumSize || !bytes.starts_with(kSignature)) return std::nullopt;
  const std::string_view body = bytes.substr(0, bytes.size() - kChecksumSize);
  if (!bytes.ends_with(checksumOf(body))) return std::nullopt;
  try {
    Reader reader{body.substr(kSignature.size())};
    Symbol symbol;
    reader.get(symbol);
    // Bytes left over mean that the data does not match the field lists, even if each value could
    // be read.
    require(reader.rest.empty() && canBeBuilt(symbol));
    return symbol;
  } catch (const Damaged&) {
    return std::nullopt;
  }
}

}  // namespace merrowin::art
