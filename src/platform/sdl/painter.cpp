#include "platform/sdl/painter.h"

#include <SDL_image.h>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <atomic>
#include <cmath>
#include <thread>

#include "platform/picture_levels.h"
#include "platform/sdl/text_layout.h"

namespace merrowin::sdl {
namespace {

using Picture = DrawCommand::Picture;
using Fill = DrawCommand::Fill;
using Text = DrawCommand::Text;

constexpr std::size_t kDecodedBudget = 6 << 20;
constexpr std::size_t kLeastSpriteBudget = 20 << 20;
/// The sprite cache holds this many windows full of pixels.
constexpr std::size_t kScreensCached = 5;
/// Glyphs and their outline may reach this far out of their field, in its units.
constexpr double kTextMargin = 6;
constexpr int kLargestSide = 8192;
/// Pictures are prepared ahead on at most so many threads.
constexpr std::size_t kMostThreads = 4;

Rect toRect(const SDL_Rect& pixels) { return {1.0 * pixels.x, 1.0 * pixels.y, 1.0 * pixels.w, 1.0 * pixels.h}; }

SDL_Rect around(const Rect& rect) { return snapped({rect.x - 1, rect.y - 1, rect.width + 2, rect.height + 2}); }

Matrix moving(double x, double y) { return {1, 0, 0, 1, x, y}; }

Matrix stretching(const Rect& from, const Rect& onto) {
  return Matrix::placing({onto.x, onto.y}, 0, onto.width / from.width, onto.height / from.height) *
         moving(-from.x, -from.y);
}

Uint8 channel(double fraction) { return static_cast<Uint8>(std::lround(std::clamp(fraction, 0.0, 1.0) * 255)); }

/// The command's tint and alpha as the channels of one pixel.
std::uint32_t tintOf(const DrawCommand& command) {
  return std::uint32_t{channel(command.alpha)} << 24 | std::uint32_t{channel(command.tint.red)} << 16 |
         std::uint32_t{channel(command.tint.green)} << 8 | channel(command.tint.blue);
}

/// Whether nothing behind the command's box shows through.
bool covers(const DrawCommand& command) {
  const auto* picture = std::get_if<Picture>(&command.content);
  const bool opaque = std::holds_alternative<Fill>(command.content) || (picture && picture->opaque);
  const Matrix& m = command.transform;
  return opaque && command.alpha == 1 && m.b == 0 && m.c == 0 && m.a > 0 && m.d > 0;
}

/// Whether the command paints every pixel of the area, so that nothing before it shows there.
bool hidesAll(const DrawCommand& command, const Matrix& toPixels, const SDL_Rect& area) {
  if (!covers(command)) return false;
  const SDL_Rect place = snapped(toPixels(command.transform(command.box).intersection(command.clip)));
  return toRect(place).intersection(toRect(area)) == toRect(area);
}

Rect pixelsOf(const Image& image) { return {0, 0, 1.0 * image.width(), 1.0 * image.height()}; }

#ifdef __GLIBC__
// The pictures that the threads decode are freed on this one. In an arena of each thread's own, the memory they took
// would stay with the thread, and the game would grow by a few views' pictures for each thread. The limit holds only
// for threads that first allocate after it, and an arena once made is handed on to later threads, so it is set before
// the program's first line, before any thread at all. A picture as large as a view's, decoded whole, is mapped on its
// own and so goes back to the system when it is freed, rather than leaving a hole that the pool keeps.
[[maybe_unused]] const bool kOneArena = mallopt(M_ARENA_MAX, 1) == 1 && mallopt(M_MMAP_THRESHOLD, 4 << 20) == 1;
#endif

}  // namespace

SDL_Rect snapped(const Rect& rect) {
  const auto snap = [](double value) { return static_cast<int>(std::floor(std::clamp(value, -1e6, 1e6) + 0.5)); };
  return {snap(rect.x), snap(rect.y), snap(rect.right()) - snap(rect.x), snap(rect.bottom()) - snap(rect.y)};
}

Painter::Painter(SDL_Renderer* renderer, std::string dataFolder, Fonts& fonts)
    : renderer_(renderer),
      dataFolder_(std::move(dataFolder)),
      fonts_(fonts),
      sprites_(kLeastSpriteBudget),
      decoded_(kDecodedBudget) {
  // Loaded now, the decoders are not loaded by several threads at once.
  IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
}

void Painter::expectPixels(int count) {
  sprites_.setBudget(std::max(kLeastSpriteBudget, static_cast<std::size_t>(count) * 4 * kScreensCached));
}

SDL_Rect Painter::paint(const DisplayList& frame, const Matrix& toPixels, std::span<const SDL_Rect> areas) {
  prepareAhead(frame, toPixels, areas);
  roughly_ = {};
  for (const SDL_Rect& area : areas) paintArea(frame, toPixels, area);
  shownLast_ = std::exchange(shownNow_, {});
  ahead_.clear();
  return roughly_;
}

DisplayList::const_iterator Painter::firstShown(const DisplayList& frame, const Matrix& toPixels,
                                                const SDL_Rect& area) {
  const auto hidesAllBehind = [&](const DrawCommand& command) { return hidesAll(command, toPixels, area); };
  auto command = std::find_if(frame.rbegin(), frame.rend(), hidesAllBehind).base();
  if (command != frame.begin()) --command;
  return command;
}

void Painter::prepareAhead(const DisplayList& frame, const Matrix& toPixels, std::span<const SDL_Rect> areas) {
  struct Job {
    const DrawCommand* command;
    Form form;
    int halvings;
    /// Already decoded, or null.
    const Image* source;
    Image decoded{};
    Image made{};
  };
  std::vector<Job> jobs;
  for (const SDL_Rect& area : areas) {
    for (auto command = firstShown(frame, toPixels, area); command != frame.end(); ++command) {
      const bool picture = std::holds_alternative<Picture>(command->content) ||
                           std::holds_alternative<DrawCommand::Photo>(command->content);
      const SDL_Rect own = snapped(toPixels(command->clip));
      SDL_Rect clip;
      if (!picture || !SDL_IntersectRect(&own, &area, &clip)) continue;
      const auto placed = placementOf(*command, toPixels, clip);
      if (!placed || std::max(placed->form.width, placed->form.height) > kLargestSide) continue;
      const Form& form = placed->form;
      if (spriteFor(command->content, form) || stretchable(*command, form, placed->place, clip)) continue;
      const bool planned = std::ranges::any_of(
          jobs, [&](const Job& job) { return job.form == form && job.command->content == command->content; });
      if (planned) continue;
      const int halvings = halvingsFor(*command, form);
      const Image* known = knownDecoded(command->content, halvings);
      if (!known) vouchFor(command->content, halvings);
      jobs.push_back({&*command, form, halvings, known});
    }
  }
  if (jobs.size() < 2) return;

  // Decoding and scaling touch nothing but their own pictures; what is left to do in order waits for the frame.
  std::atomic<std::size_t> next = 0;
  const auto work = [&] {
    for (std::size_t i = next++; i < jobs.size(); i = next++) {
      Job& job = jobs[i];
      if (!job.source) {
        job.decoded = read(job.command->content, job.halvings);
        job.source = &job.decoded;
      }
      if (*job.source) job.made = shaped(*job.command, job.form, *job.source);
    }
  };
  {
    const std::size_t helpers = std::min<std::size_t>(std::max(std::thread::hardware_concurrency(), 1U), kMostThreads);
    std::vector<std::jthread> threads;
    for (std::size_t i = 1; i < std::min(helpers, jobs.size()); ++i) threads.emplace_back(work);
    work();
  }
  for (Job& job : jobs) {
    // What could not be read is read again when it is drawn, which tells the player.
    if (!job.made) continue;
    if (job.decoded && !knownDecoded(job.command->content, job.halvings)) {
      const std::size_t size = job.decoded.byteSize();
      decoded_.add({job.command->content, job.halvings, std::move(job.decoded)}, size);
    }
    ahead_.push_back({job.command->content, job.form, std::move(job.made)});
  }
}

void Painter::paintArea(const DisplayList& frame, const Matrix& toPixels, const SDL_Rect& area) {
  auto command = firstShown(frame, toPixels, area);
  if (command == frame.end() || !hidesAll(*command, toPixels, area)) {
    SDL_RenderSetClipRect(renderer_, &area);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderFillRect(renderer_, &area);
  }

  for (; command != frame.end(); ++command) {
    const SDL_Rect own = snapped(toPixels(command->clip));
    if (SDL_Rect clip; SDL_IntersectRect(&own, &area, &clip)) draw(*command, toPixels, clip);
  }
}

std::optional<Painter::Placement> Painter::placementOf(const DrawCommand& command, const Matrix& toPixels,
                                                       const SDL_Rect& clip) const {
  const bool isText = std::holds_alternative<Text>(command.content);
  Form form{toPixels * command.transform};
  const Rect exact = form.mapping(command.box);
  SDL_Rect place = form.upright() ? snapped(exact) : around(exact);
  if (form.upright() && !covers(command) && !std::holds_alternative<Fill>(command.content)) {
    // A size that does not depend on the position lets a moving part keep its texture.
    place.w = std::max(snapped({0, 0, exact.width, 0}).w, 1);
    place.h = std::max(snapped({0, 0, 0, exact.height}).h, 1);
  }
  if (!isText && !SDL_HasIntersection(&place, &clip)) return std::nullopt;
  // An upright fill is drawn as it is, without a sprite.
  if (std::holds_alternative<Fill>(command.content) && form.upright()) return Placement{place, form};

  form.width = place.w;
  form.height = place.h;
  form.flat = command.tint.flat;
  if (form.upright()) {
    form.mapping = stretching(command.box, {0, 0, 1.0 * place.w, 1.0 * place.h});
  } else {
    form.mapping = moving(-place.x, -place.y) * form.mapping;
  }
  return Placement{place, form};
}

Painter::Sprite* Painter::spriteFor(const Content& content, const Form& form) {
  return sprites_.find([&](const Sprite& made) { return made.form == form && made.content == content; });
}

void Painter::draw(const DrawCommand& command, const Matrix& toPixels, const SDL_Rect& clip) {
  const auto placed = placementOf(command, toPixels, clip);
  if (!placed) return;
  const auto& [place, form] = *placed;
  SDL_RenderSetClipRect(renderer_, &clip);

  if (const auto* plain = std::get_if<Fill>(&command.content); plain && form.upright()) {
    fill(command, command.tint.flat.value_or(plain->color), place);
    return;
  }

  const bool isText = std::holds_alternative<Text>(command.content);
  if (!isText) shownNow_.push_back({command.content, form});
  Sprite* sprite = spriteFor(command.content, form);
  if (!sprite && !isText && stretchIfResizing(command, form, place, clip)) return;
  if (!sprite && std::max(form.width, form.height) > kLargestSide) return;
  if (!sprite) sprite = &prepare(command, form);
  if (!sprite->texture) return;

  tint(*sprite, command);
  const SDL_Rect target{place.x + sprite->extent.x, place.y + sprite->extent.y, sprite->extent.w, sprite->extent.h};
  SDL_RenderCopy(renderer_, sprite->texture.get(), nullptr, &target);
}

void Painter::fill(const DrawCommand& command, Color color, const SDL_Rect& place) {
  const auto tinted = [color](int shift, double factor) { return channel((color >> shift & 0xFF) / 255.0 * factor); };
  SDL_SetRenderDrawBlendMode(renderer_, command.alpha < 1 ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, tinted(16, command.tint.red), tinted(8, command.tint.green),
                         tinted(0, command.tint.blue), channel(command.alpha));
  SDL_RenderFillRect(renderer_, &place);
}

Painter::Sprite* Painter::stretchable(const DrawCommand& command, const Form& form, const SDL_Rect& place,
                                      const SDL_Rect& clip) {
  const auto shownBefore = [&](bool sameForm) {
    return std::ranges::any_of(shownLast_, [&](const Shown& shown) {
      return (shown.form == form) == sameForm && shown.content == command.content;
    });
  };
  // Blown up far beyond the window, a picture is not worth a texture of its own even when it stands still.
  const bool huge = 1.0 * place.w * place.h > 4.0 * clip.w * clip.h && std::max(place.w, place.h) > kLargestSide / 2;
  if (!form.upright() || (!huge && (shownBefore(true) || !shownBefore(false)))) return nullptr;
  return sprites_.find([&](const Sprite& made) {
    return made.texture && made.form.upright() && made.form.flat == form.flat && made.form.width <= 2 * form.width &&
           made.content == command.content;
  });
}

bool Painter::stretchIfResizing(const DrawCommand& command, const Form& form, const SDL_Rect& place,
                                const SDL_Rect& clip) {
  Sprite* near = stretchable(command, form, place, clip);
  if (!near) return false;

  // Only what shows is stretched: without a GPU, the rest would cost as much.
  const Rect whole = toRect(near->extent);
  const Rect shown = stretching(toRect(place), whole)(toRect(clip));
  const SDL_Rect source = snapped(toRect(around(shown)).intersection(whole));
  const SDL_Rect target = snapped(stretching(whole, toRect(place))(toRect(source)));
  tint(*near, command);
  SDL_RenderCopy(renderer_, near->texture.get(), &source, &target);
  if (SDL_Rect drawn; SDL_IntersectRect(&target, &clip, &drawn)) SDL_UnionRect(&roughly_, &drawn, &roughly_);
  return true;
}

Painter::Sprite& Painter::prepare(const DrawCommand& command, const Form& form) {
  Sprite sprite{command.content, form, nullptr, {0, 0, form.width, form.height}};
  Image image;
  if (std::holds_alternative<Text>(command.content)) {
    image = prepareText(command, form, sprite.extent);
  } else if (const auto* plain = std::get_if<Fill>(&command.content)) {
    const Rect pixels = form.mapping(command.box);
    const int side = static_cast<int>(std::ceil(std::max(pixels.width, pixels.height)));
    const Image square(side, side);
    SDL_FillRect(square.surface(), nullptr, 0xFF000000 | plain->color);
    image = square.warped(form.mapping * stretching(pixelsOf(square), command.box), form.width, form.height);
  } else if (const auto ready = std::ranges::find_if(
                 ahead_, [&](const Shaped& made) { return made.form == form && made.content == command.content; });
             ready != ahead_.end()) {
    image = std::move(ready->image);
    ahead_.erase(ready);
  } else if (const Image& source = decoded(command.content, halvingsFor(command, form))) {
    image = shaped(command, form, source);
  }
  std::size_t size = image.byteSize();
  if (image) {
    if (form.flat) image.flatten(*form.flat);
    if (const std::uint32_t tinted = tintOf(command); tinted != kUntinted) {
      sprite.tinted = tinted;
      sprite.plain = std::exchange(image, image.modulated(tinted));
      size *= 2;
    }
    sprite.texture.reset(SDL_CreateTextureFromSurface(renderer_, image.surface()));
    SDL_SetTextureScaleMode(sprite.texture.get(), SDL_ScaleModeLinear);
  }
  return sprites_.add(std::move(sprite), size);
}

void Painter::tint(Sprite& sprite, const DrawCommand& command) {
  SDL_Texture* texture = sprite.texture.get();
  const std::uint32_t wanted = tintOf(command);
  if (sprite.plain && sprite.tinted != wanted) {
    // Without a GPU, a texture whose copies are tinted on the way is slower to draw than one tinted beforehand.
    const Image tinted = sprite.plain.modulated(wanted);
    SDL_UpdateTexture(texture, nullptr, tinted.surface()->pixels, tinted.surface()->pitch);
    sprite.tinted = wanted;
  }
  const std::uint32_t left = sprite.plain ? kUntinted : wanted;
  SDL_SetTextureColorMod(texture, left >> 16 & 0xFF, left >> 8 & 0xFF, left & 0xFF);
  SDL_SetTextureAlphaMod(texture, left >> 24);
  SDL_SetTextureBlendMode(texture, covers(command) ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
}

Image Painter::prepareText(const DrawCommand& command, const Form& form, SDL_Rect& extent) {
  const auto& text = std::get<Text>(command.content);
  const TextLayout layout = layOut(text, command.box, fonts_);
  const Rect box{layout.box.x - kTextMargin, layout.box.y - kTextMargin, layout.box.width + 2 * kTextMargin,
                 layout.box.height + 2 * kTextMargin};
  extent = snapped(form.mapping(box));
  const Matrix toTexture = moving(-extent.x, -extent.y) * form.mapping;

  const double across = std::hypot(form.mapping.a, form.mapping.b);
  const double down = std::hypot(form.mapping.c, form.mapping.d);
  if (form.upright() && std::abs(across / down - 1) < 0.06) {
    Image image(extent.w, extent.h);
    drawText(text, layout, toTexture, fonts_, image);
    return image;
  }
  // Turned or squeezed text is drawn straight and somewhat larger first.
  const double scale = 1.5 * std::max(across, down);
  Image straight(static_cast<int>(box.width * scale), static_cast<int>(box.height * scale));
  drawText(text, layout, stretching(box, pixelsOf(straight)), fonts_, straight);
  return straight.warped(toTexture * stretching(pixelsOf(straight), box), extent.w, extent.h);
}

int Painter::halvingsFor(const DrawCommand& command, const Form& form) {
  const auto* picture = std::get_if<Picture>(&command.content);
  if (!picture || !picture_levels::hasCopies(picture->file)) return 0;
  auto known = wholeSizes_.find(picture->file);
  if (known == wholeSizes_.end()) {
    const auto size = Image::sizeOfPng(dataFolder_ + "/" + std::string(picture->file));
    if (!size) return 0;
    known = wholeSizes_.emplace(std::string(picture->file), *size).first;
  }
  const auto [width, height] = known->second;
  // The picture's pixels for each pixel shown, along its width and its height.
  double shrinking = std::min(width / (command.box.width * std::hypot(form.mapping.a, form.mapping.b)),
                              height / (command.box.height * std::hypot(form.mapping.c, form.mapping.d)));
  int halvings = 0;
  for (; halvings < picture_levels::countFor(width, height) && shrinking >= 2; shrinking /= 2) ++halvings;
  return halvings;
}

Image Painter::shaped(const DrawCommand& command, const Form& form, const Image& source) {
  return form.upright()
             ? source.resized(form.width, form.height)
             : source.warped(form.mapping * stretching(pixelsOf(source), command.box), form.width, form.height);
}

const Image* Painter::knownDecoded(const Content& content, int halvings) {
  const Decoded* known =
      decoded_.find([&](const Decoded& entry) { return entry.content == content && entry.halvings == halvings; });
  return known ? &known->image : nullptr;
}

void Painter::vouchFor(const Content& content, int halvings) {
  const auto* picture = std::get_if<Picture>(&content);
  if (!picture) return;
  if (!manifest_) manifest_ = art::Manifest::read(dataFolder_).value_or(art::Manifest());
  for (const std::string& file : {std::string(picture->file), picture_levels::fileOf(picture->file, halvings)}) {
    if (halvings == 0 && file != picture->file) continue;
    if (vouched_.contains(file)) continue;
    if (auto damage = manifest_->damageOf(file)) throw std::runtime_error(*damage);
    vouched_.insert(file);
  }
}

Image Painter::read(const Content& content, int halvings) const {
  if (const auto* picture = std::get_if<Picture>(&content)) {
    // A picture that was not baked here may come without its copies.
    Image image;
    if (halvings > 0) image = Image::load(dataFolder_ + "/" + picture_levels::fileOf(picture->file, halvings));
    return image ? std::move(image) : Image::load(dataFolder_ + "/" + std::string(picture->file));
  }
  return Image::fromJpeg(std::get<DrawCommand::Photo>(content).jpeg);
}

const Image& Painter::decoded(const Content& content, int halvings) {
  if (const Image* known = knownDecoded(content, halvings)) return *known;
  vouchFor(content, halvings);
  Image image = read(content, halvings);
  // A scene or a clue drawn as nothing would hide what the player needs, and the next picture may be as damaged.
  if (const auto* picture = std::get_if<Picture>(&content); picture && !image)
    throw std::runtime_error(art::undecodable(dataFolder_ + "/" + std::string(picture->file)));
  const std::size_t size = image.byteSize();
  return decoded_.add({content, halvings, std::move(image)}, size).image;
}

}  // namespace merrowin::sdl
