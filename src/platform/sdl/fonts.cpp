#include "platform/sdl/fonts.h"

#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <cmath>
#include <filesystem>
#include <mutex>

#include "core/text.h"

namespace merrowin::sdl {
namespace {

using Font = TextStyle::Font;

/// Sizes are set in quarter pixels: points at 18 dots to the inch.
constexpr int kStepsPerPixel = 4;
constexpr int kDpi = 72 / kStepsPerPixel;
constexpr int kMeasuringPixels = 256;
constexpr std::size_t kGlyphBudget = 2 << 20;

struct Location {
  std::string path;
  int index = 0;
  /// The one size that a colour font of pictures holds, in pixels to the em; 0 for a font of outlines.
  double fixedPixels = 0;

  auto operator<=>(const Location&) const = default;
};

using Pattern = std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)>;
using FontSet = std::unique_ptr<FcFontSet, decltype(&FcFontSetDestroy)>;

const char* familyOf(Font font) { return font == Font::Sans ? "Noto Sans CJK SC" : "LXGW WenKai"; }

std::optional<Location> askFontconfig(const std::string& family, bool bold) {
  const std::string name = family + (bold ? ":style=Bold" : ":style=Regular");
  const Pattern wanted(FcNameParse(reinterpret_cast<const FcChar8*>(name.c_str())), FcPatternDestroy);
  const FontSet found(FcFontList(nullptr, wanted.get(), nullptr), FcFontSetDestroy);
  FcChar8* path = nullptr;
  int index = 0;
  if (!found || found->nfont == 0 || FcPatternGetString(found->fonts[0], FC_FILE, 0, &path) != FcResultMatch) return {};
  FcPatternGetInteger(found->fonts[0], FC_INDEX, 0, &index);
  return Location{reinterpret_cast<const char*>(path), index};
}

/// Debian's place is tried first, since waking fontconfig would take a good part of the start-up.
Location locate(Fonts::Face face) {
  constexpr int kSimplifiedChinese = 2;
  const std::string weight = face.bold ? "Bold" : "Regular";
  const bool sans = face.font == Font::Sans;
  const Location usual =
      sans ? Location{"/usr/share/fonts/opentype/noto/NotoSansCJK-" + weight + ".ttc", kSimplifiedChinese}
           : Location{"/usr/share/fonts/truetype/lxgw-wenkai/LXGWWenKai-" + weight + ".ttf"};
  if (std::error_code error; std::filesystem::exists(usual.path, error)) return usual;

  const std::string family = familyOf(face.font);
  if (const auto found = askFontconfig(family, face.bold)) return *found;
  if (face.bold) return locate({face.font, false});
  throw std::runtime_error("游戏要用的字体 " + family + " 没有装在这台电脑上。");
}

/// Outlines take a text's colour at every size; colour pictures, as emoji fonts hold them, come in one size and keep
/// their own colours.
enum class Kind { Outlines, Pictures, Other };

Kind kindOf(FcPattern* font) {
  FcBool scalable = FcFalse;
  FcBool color = FcFalse;
  double pixels = 0;
  FcPatternGetBool(font, FC_SCALABLE, 0, &scalable);
  FcPatternGetBool(font, FC_COLOR, 0, &color);
  if (color != FcTrue) return scalable == FcTrue ? Kind::Outlines : Kind::Other;
  return FcPatternGetDouble(font, FC_PIXEL_SIZE, 0, &pixels) == FcResultMatch && pixels > 0 ? Kind::Pictures
                                                                                            : Kind::Other;
}

/// The pictographs that a keyboard offers as emoji, shown in colour where a font has them so: all of them then look
/// alike, as they did where they were typed. A text keeps its colour in every other character that outlines can draw.
bool isEmoji(char32_t character) { return character >= U'\U0001F000' && character <= U'\U0001FAFF'; }

/// A character that asks for the picture of an emoji where its first code point alone would be a letter: a heart with
/// its variation selector, a digit on a keycap.
bool asksForPicture(std::u32string_view character) {
  return character.find_first_of(U"\uFE0F\u20E3") != std::u32string_view::npos;
}

/// Fonts are opened and closed one at a time, as FreeType asks, while others draw on every thread.
std::mutex& openingFonts() {
  static std::mutex opening;
  return opening;
}

void closeFont(TTF_Font* font) {
  const std::scoped_lock lock(openingFonts());
  TTF_CloseFont(font);
}

}  // namespace

/// One font file, opened when it is first needed.
class Fonts::File {
 public:
  explicit File(Location location) : location_(std::move(location)) {}

  bool has(char32_t character) { return TTF_GlyphIsProvided32(sized(steps_), character) != 0; }

  /// A character of more than one code point is shaped: the font joins them into the one glyph that it holds for them.
  double advance(std::u32string_view character) {
    TTF_Font* font = sized(kMeasuringPixels * kStepsPerPixel);
    int pixels = 0;
    if (character.size() == 1) {
      TTF_GlyphMetrics32(font, character.front(), nullptr, nullptr, nullptr, nullptr, &pixels);
    } else {
      TTF_SizeUTF8(font, text::encode(character).c_str(), &pixels, nullptr);
    }
    return pixels / (pictures() ? cell() : kMeasuringPixels);
  }

  Glyph glyph(std::u32string_view character, int steps) {
    TTF_Font* font = sized(steps);
    int leftmost = 0;
    int highest = 0;
    TTF_GlyphMetrics32(font, character.front(), &leftmost, nullptr, nullptr, &highest, nullptr);
    constexpr SDL_Color kWhite{255, 255, 255, 255};
    Glyph glyph{
        Image::of(character.size() == 1 ? TTF_RenderGlyph32_Blended(font, character.front(), kWhite)
                                        : TTF_RenderUTF8_Blended(font, text::encode(character).c_str(), kWhite)),
        std::min(leftmost, 0), -std::max(TTF_FontAscent(font), highest)};
    if (!pictures() || !glyph.image) return glyph;
    // A picture comes in its one size and is scaled to the text's.
    const double scale = steps / (kStepsPerPixel * cell());
    const auto scaled = [scale](int pixels) { return static_cast<int>(std::lround(pixels * scale)); };
    return {glyph.image.resized(std::max(scaled(glyph.image.width()), 1), std::max(scaled(glyph.image.height()), 1)),
            scaled(glyph.left), scaled(glyph.top), true};
  }

  TTF_Font* sized(int steps) {
    if (!font_) {
      const std::scoped_lock lock(openingFonts());
      font_.reset(TTF_OpenFontIndexDPI(location_.path.c_str(), steps_, location_.index, kDpi, kDpi));
      if (!font_) throw std::runtime_error("读不了字体 " + location_.path + "：" + SDL_GetError());
      TTF_SetFontHinting(font_.get(), TTF_HINTING_NONE);
    }
    if (std::exchange(steps_, steps) != steps) TTF_SetFontSizeDPI(font_.get(), steps, kDpi, kDpi);
    return font_.get();
  }

 private:
  bool pictures() const { return location_.fixedPixels > 0; }

  /// The pictures of emoji stand wider than their font's em; each takes the room of one Chinese character, so that a
  /// name of emoji is no wider than one of characters.
  double cell() {
    if (cell_ == 0) {
      int pixels = 0;
      TTF_Font* font = sized(steps_);
      cell_ = TTF_GlyphMetrics32(font, U'😀', nullptr, nullptr, nullptr, nullptr, &pixels) == 0 && pixels > 0
                  ? pixels
                  : location_.fixedPixels;
    }
    return cell_;
  }

  Location location_;
  std::unique_ptr<TTF_Font, decltype(&closeFont)> font_{nullptr, closeFont};
  int steps_ = kMeasuringPixels * kStepsPerPixel;
  double cell_ = 0;
};

/// The installed fonts in fontconfig's order of preference for a face, asked for once a text holds a character that
/// neither of the game's own fonts has.
class Fonts::Others {
 public:
  /// Sorts the fonts for every face and opens those that the scripts of players' names most often need: what takes
  /// fontconfig and the disk a good part of a frame.
  void prepare() {
    constexpr char32_t kUsual[] = {U'😀', U'ש', U'م', U'न', U'ก'};
    for (const Font font : {Font::WenKai, Font::Sans}) {
      for (const bool bold : {false, true}) {
        for (const char32_t character : kUsual) fileFor({font, bold}, character, isEmoji(character));
      }
    }
  }

  /// Null when no installed font has it.
  File* fileFor(Face face, char32_t character, bool picture) {
    const auto [entry, isNew] = chosen_.try_emplace({face, character, picture}, nullptr);
    if (!isNew) return entry->second;
    const Kind first = picture ? Kind::Pictures : Kind::Outlines;
    auto found = locate(face, character, first);
    if (!found) found = locate(face, character, first == Kind::Pictures ? Kind::Outlines : Kind::Pictures);
    if (!found) return nullptr;
    auto& file = files_[*found];
    if (!file) file = std::make_unique<File>(*found);
    try {
      if (file->has(character)) entry->second = file.get();
    } catch (const std::runtime_error&) {
      // A font that cannot be read draws nothing; the box stands in as it would with no such font.
    }
    return entry->second;
  }

 private:
  std::optional<Location> locate(Face face, char32_t character, Kind kind) {
    FcFontSet* fonts = sortedFor(face);
    for (int i = 0; fonts && i < fonts->nfont; ++i) {
      FcCharSet* characters = nullptr;
      FcChar8* path = nullptr;
      int index = 0;
      double fixedPixels = 0;
      FcPattern* font = fonts->fonts[i];
      if (FcPatternGetCharSet(font, FC_CHARSET, 0, &characters) != FcResultMatch ||
          FcCharSetHasChar(characters, character) != FcTrue || kindOf(font) != kind ||
          FcPatternGetString(font, FC_FILE, 0, &path) != FcResultMatch) {
        continue;
      }
      FcPatternGetInteger(font, FC_INDEX, 0, &index);
      FcPatternGetDouble(font, FC_PIXEL_SIZE, 0, &fixedPixels);
      return Location{reinterpret_cast<const char*>(path), index, kind == Kind::Pictures ? fixedPixels : 0};
    }
    return std::nullopt;
  }

  FcFontSet* sortedFor(Face face) {
    auto [entry, isNew] = sorted_.try_emplace(face, nullptr, FcFontSetDestroy);
    if (!isNew) return entry->second.get();
    const std::string name = std::string(familyOf(face.font)) + (face.bold ? ":weight=bold" : "");
    const Pattern wanted(FcNameParse(reinterpret_cast<const FcChar8*>(name.c_str())), FcPatternDestroy);
    if (!wanted) return nullptr;
    FcConfigSubstitute(nullptr, wanted.get(), FcMatchPattern);
    FcDefaultSubstitute(wanted.get());
    FcResult result = FcResultMatch;
    // Untrimmed, since a font of pictures early in the list may cover what a later one of outlines is wanted for.
    entry->second.reset(FcFontSort(nullptr, wanted.get(), FcFalse, nullptr, &result));
    return entry->second.get();
  }

  std::map<Face, FontSet> sorted_;
  std::map<Location, std::unique_ptr<File>> files_;
  std::map<std::tuple<Face, char32_t, bool>, File*> chosen_;
};

Fonts::Fonts() {
  for (const Font font : {Font::WenKai, Font::Sans}) {
    for (const bool bold : {false, true}) files_[{font, bold}] = std::make_unique<File>(locate({font, bold}));
  }
  if (TTF_Init() != 0) throw std::runtime_error(std::string("cannot draw text: ") + SDL_GetError());
}

Fonts::~Fonts() {
  files_.clear();
  if (preparing_.valid()) preparing_.wait();
  preparing_ = {};
  others_.reset();
  TTF_Quit();
}

void Fonts::prepareOthers() {
  if (others_ || preparing_.valid()) return;
  // The game's own, which the screens soon need, here between two frames; the others while the frames go on.
  for (const auto& [face, file] : files_) file->has(U'一');
  preparing_ = std::async(std::launch::async, [] {
    auto others = std::make_unique<Others>();
    others->prepare();
    return others;
  });
}

Fonts::Others& Fonts::others() {
  if (!others_) others_ = preparing_.valid() ? preparing_.get() : std::make_unique<Others>();
  return *others_;
}

Fonts::File& Fonts::fileFor(Face face, std::u32string_view character) {
  const char32_t first = character.front();
  File& own = *files_.at(face);
  if (asksForPicture(character)) {
    if (File* picture = others().fileFor(face, first, true)) return *picture;
  }
  if (own.has(first)) return own;
  File& other = *files_.at({face.font == Font::Sans ? Font::WenKai : Font::Sans, face.bold});
  if (other.has(first)) return other;

  File* another = others().fileFor(face, first, isEmoji(first));
  return another ? *another : own;
}

double Fonts::advance(Face face, std::u32string_view character) {
  const auto [entry, isNew] = advances_.try_emplace({face, std::u32string(character)});
  if (isNew) {
    entry->second = fileFor(face, character).advance(character);
  }
  return entry->second;
}

const Fonts::Glyph& Fonts::glyph(Face face, std::u32string_view character, double pixelSize) {
  if (glyphBytes_ > kGlyphBudget) {
    glyphs_.clear();
    glyphBytes_ = 0;
  }
  const int steps = std::max(static_cast<int>(std::lround(pixelSize * kStepsPerPixel)), kStepsPerPixel);
  const auto [entry, isNew] = glyphs_.try_emplace({face, std::u32string(character), steps});
  if (isNew) {
    entry->second = fileFor(face, character).glyph(character, steps);
    glyphBytes_ += entry->second.image.byteSize();
  }
  return entry->second;
}

}  // namespace merrowin::sdl
