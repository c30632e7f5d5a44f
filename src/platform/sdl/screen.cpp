#include "platform/sdl/screen.h"

#include <algorithm>
#include <cmath>

#include "platform/sdl/snapshot.h"

namespace merrowin::sdl {
namespace {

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

Rect changedArea(const DisplayList& before, const DisplayList& after) {
  Rect changed;
  if (before.size() == after.size()) {
    for (std::size_t i = 0; i < after.size(); ++i) {
      if (before[i] != after[i]) changed = changed.united(reach(before[i])).united(reach(after[i]));
    }
    return changed;
  }
  const auto [oldFirst, newFirst] = std::ranges::mismatch(before, after);
  const auto [oldLast, newLast] =
      std::mismatch(before.rbegin(), std::reverse_iterator(oldFirst), after.rbegin(), std::reverse_iterator(newFirst));
  const auto add = [&](const DrawCommand& command) { changed = changed.united(reach(command)); };
  std::for_each(oldFirst, oldLast.base(), add);
  std::for_each(newFirst, newLast.base(), add);
  return changed;
}

}  // namespace

Screen::Screen(SDL_Renderer* renderer, std::string dataFolder)
    : renderer_(renderer), dataFolder_(std::move(dataFolder)), painter_(renderer, dataFolder_, fonts_) {
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(renderer, &info);
  keepsFrame_ = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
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
  Rect changed = stale_.united(changedArea(shown_, frame));
  if (changed.empty() && mapping == shownWith_) return;
  if (!keepsFrame_ || mapping != shownWith_ || stale_ == kStageArea) {
    changed = kStageArea;
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
  }

  const SDL_Rect stagePixels = snapped(mapping(kStageArea));
  painter_.expectPixels(stagePixels.w * stagePixels.h);
  stale_ = painter_.paint(frame, mapping, snapped(mapping(changed))) ? Rect() : changed;
  SDL_RenderPresent(renderer_);
  shown_ = frame;
  shownWith_ = mapping;
}

Bytes Screen::capture(const DisplayList& frame, const Rect& area, int quality) {
  return drawToImage(frame, area, 1, dataFolder_, fonts_).toJpeg(quality);
}

void Screen::reset() {
  painter_.forget();
  invalidate();
}

}  // namespace merrowin::sdl
