#include "platform/sdl/screen.h"

#include <algorithm>
#include <cmath>

#include "platform/sdl/snapshot.h"

namespace merrowin::sdl {
namespace {

Rect toRect(const SDL_Rect& pixels) { return {1.0 * pixels.x, 1.0 * pixels.y, 1.0 * pixels.w, 1.0 * pixels.h}; }

/// A little more than the rectangle.
Rect around(const Rect& rect) { return {rect.x - 1, rect.y - 1, rect.width + 2, rect.height + 2}; }

/// All that a command may touch, generously.
Rect reach(const DrawCommand& command) {
  const auto* text = std::get_if<DrawCommand::Text>(&command.content);
  const double margin = text ? 8 : 0;
  const double growth = text && text->style.grow != TextStyle::Grow::No ? kStageArea.height : 0;
  const Rect& box = command.box;
  const Rect onStage = command.transform(
      Rect{box.x - margin, box.y - margin - growth, box.width + 2 * margin, box.height + 2 * (margin + growth)});
  return Rect{onStage.x - 2, onStage.y - 2, onStage.width + 4, onStage.height + 4}.intersection(command.clip);
}

/// How far ahead a command that stays is looked for among those that came or went.
constexpr std::ptrdiff_t kFurthestPairing = 16;

/// The areas that the commands which differ may touch.
std::vector<Rect> changedAreas(const DisplayList& before, const DisplayList& after) {
  std::vector<Rect> changed;
  const auto add = [&](const DrawCommand& command) {
    if (const Rect area = reach(command); !area.empty()) changed.push_back(area);
  };
  if (before.size() == after.size()) {
    for (std::size_t i = 0; i < after.size(); ++i) {
      if (before[i] == after[i]) continue;
      add(before[i]);
      add(after[i]);
    }
    return changed;
  }
  const auto [oldFirst, newFirst] = std::ranges::mismatch(before, after);
  const auto [oldLast, newLast] =
      std::mismatch(before.rbegin(), std::reverse_iterator(oldFirst), after.rbegin(), std::reverse_iterator(newFirst));
  // A part that comes or goes between others need not count the others as changed: those that stay are paired in
  // their order, which leaves the pixels that only they touch as they were.
  auto oldAt = oldFirst;
  auto newAt = newFirst;
  const auto oldEnd = oldLast.base();
  const auto newEnd = newLast.base();
  const auto skipTo = [](auto from, auto end, const DrawCommand& wanted) {
    const auto limit = std::distance(from, end) > kFurthestPairing ? from + kFurthestPairing : end;
    const auto found = std::find(from, limit, wanted);
    return found == limit ? end : found;
  };
  while (oldAt != oldEnd && newAt != newEnd) {
    if (*oldAt == *newAt) {
      ++oldAt;
      ++newAt;
      continue;
    }
    const auto added = skipTo(newAt + 1, newEnd, *oldAt);
    const auto removed = skipTo(oldAt + 1, oldEnd, *newAt);
    if (added != newEnd && (removed == oldEnd || added - newAt <= removed - oldAt)) {
      std::for_each(newAt, added, add);
      newAt = added;
    } else if (removed != oldEnd) {
      std::for_each(oldAt, removed, add);
      oldAt = removed;
    } else {
      add(*oldAt++);
      add(*newAt++);
    }
  }
  std::for_each(oldAt, oldEnd, add);
  std::for_each(newAt, newEnd, add);
  return changed;
}

double areaOf(const Rect& rect) { return rect.empty() ? 0 : rect.width * rect.height; }

/// Joins the areas that overlap or lie close together, where painting them apart would gain little. A few small
/// things that move far apart, a glint and a blinking arrow, are then painted without all that lies between them.
std::vector<Rect> joined(std::vector<Rect> areas) {
  // What painting one more area costs, in stage units of area painted.
  constexpr double kCostOfAnArea = 400;
  constexpr std::size_t kMostAreas = 8;
  for (bool joining = true; joining;) {
    joining = false;
    for (std::size_t i = 0; i < areas.size(); ++i) {
      for (std::size_t j = i + 1; j < areas.size(); ++j) {
        const Rect both = areas[i].united(areas[j]);
        if (areaOf(both) > areaOf(areas[i]) + areaOf(areas[j]) + kCostOfAnArea) continue;
        areas[i] = both;
        areas.erase(areas.begin() + static_cast<std::ptrdiff_t>(j));
        joining = true;
        --j;
      }
    }
  }
  if (areas.size() <= kMostAreas) return areas;
  Rect all;
  for (const Rect& area : areas) all = all.united(area);
  return {all};
}

}  // namespace

Screen::Screen(SDL_Renderer* renderer, std::string dataFolder, SDL_Window* window)
    : renderer_(renderer), dataFolder_(std::move(dataFolder)), painter_(renderer, dataFolder_, fonts_) {
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(renderer, &info);
  keepsFrame_ = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
  window_ = keepsFrame_ ? window : nullptr;
}

Matrix Screen::toPixels() const {
  int width = 0;
  int height = 0;
  SDL_GetRendererOutputSize(renderer_, &width, &height);
  const double scale = std::min(width / kStageArea.width, height / kStageArea.height);
  const Point corner{std::floor((width - kStageArea.width * scale) / 2),
                     std::floor((height - kStageArea.height * scale) / 2)};
  return Matrix::placing(corner, 0, scale, scale);
}

void Screen::present(const DisplayList& frame) {
  const Matrix mapping = toPixels();
  std::vector<Rect> changed = changedAreas(shown_, frame);
  if (!stale_.empty()) changed.push_back(stale_);
  if (changed.empty() && mapping == shownWith_) return;
  const SDL_Rect stagePixels = snapped(mapping(kStageArea));
  const bool whole = !keepsFrame_ || mapping != shownWith_ || stale_ == kStageArea;
  if (whole) {
    changed = {kStageArea};
    // The stage paints all of its own pixels; what is left is the black of the letterbox.
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(renderer_, &width, &height);
    if (stagePixels.w < width || stagePixels.h < height) {
      SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
      SDL_RenderClear(renderer_);
    }
  }

  painter_.expectPixels(stagePixels.w * stagePixels.h);
  changed = joined(std::move(changed));
  // What a command may reach can lie beyond the stage, where nothing is drawn and the display takes nothing.
  std::vector<SDL_Rect> areas;
  for (const Rect& area : changed) {
    const SDL_Rect pixels = snapped(mapping(area));
    if (SDL_Rect onStage; SDL_IntersectRect(&pixels, &stagePixels, &onStage)) areas.push_back(onStage);
  }
  // Only the stretched pictures are painted again, even when they lay in a whole repaint.
  const SDL_Rect rough = painter_.paint(frame, mapping, areas);
  const auto toStage = mapping.inverse();
  stale_ = SDL_RectEmpty(&rough) || !toStage ? Rect() : around((*toStage)(toRect(rough)));
  show(areas, whole);
  shown_ = frame;
  shownWith_ = mapping;
}

void Screen::idle() {
  // Once a frame is up and nothing waits, and long before a name in another script can be typed.
  if (!shown_.empty()) fonts_.prepareOthers();
}

void Screen::show(std::span<const SDL_Rect> painted, bool whole) {
  // Sending a whole window of pixels for a glint would cost more than painting it.
  if (!window_ || whole || SDL_RenderFlush(renderer_) != 0 ||
      SDL_UpdateWindowSurfaceRects(window_, painted.data(), static_cast<int>(painted.size())) != 0) {
    SDL_RenderPresent(renderer_);
  }
}

Bytes Screen::capture(const DisplayList& frame, const Rect& area, int quality) {
  return drawToImage(frame, area, 1, dataFolder_, fonts_).toJpeg(quality);
}

void Screen::reset() {
  painter_.forget();
  invalidate();
}

}  // namespace merrowin::sdl
