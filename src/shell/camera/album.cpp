/*
 * Shows the photos in Album::p six to a page and lets the player turn pages, delete a photo or
 * enlarge one. The photos, the addPic flag and the page number are static, so they outlive each
 * opening of the panel; TakePic appends to them between openings. A change of page or a deletion
 * ends in showPage, which rebuilds the thumbnails from the list. Enlarging moves Main::zt to
 * PhotoEnlarged, and shrink hands the state it interrupted back through Main::resuming.
 */
#include "shell/camera/album.h"

#include <utility>

#include "shell/sounds.h"

namespace merrowin {
namespace {

// Pages count from 0: 24 photos at 6 a page give 24 / 6 - 1 = 3.
constexpr int kLastPage = Album::totalPic / Album::pagePic - 1;
constexpr Rect kFullSize{0, 0, 600, 400};
constexpr Rect kThumbnail{0, 0, kFullSize.width / 8, kFullSize.height / 8};

int photoCount() { return static_cast<int>(Album::p.size()); }

}  // namespace

Album::Album() : clip_(keep(Main::MC.add("ui/panels/album", "album"))) {
  // Reading the flag also clears it, so only the first opening after a shot jumps to the newest
  // photo.
  const bool photoAdded = std::exchange(addPic, false);
  if (p.empty()) {
    page_ = 0;
  } else if (photoAdded) {
    // The page of the last photo: with 13 photos, (13 - 1) / 6 = 2, the third page.
    page_ = (photoCount() - 1) / pagePic;
  }
  showPage();
  Sounds::f_sound("on");
  keep(clip_.onRelease([this](const MouseEvent& event) { onRelease(event.at); }));
  // PhotoEnlarged is exempt because enlarge sets it itself; without that the album would close
  // under its own photo.
  keep(clip_.onFrame([this] {
    if (!Main::inRoom() && Main::zt != Main::PhotoEnlarged) dismiss();
  }));
}

void Album::reset() {
  p.clear();
  addPic = false;
  page_ = 0;
}

void Album::onRelease(Point at) {
  // While a photo is enlarged, a release anywhere only shrinks it and never reaches the buttons
  // beneath.
  if (enlarged_) return shrink();
  if (Main::inRoom() && clip_["back"].hit(at)) {
    Sounds::f_sound("off");
    return dismiss();
  }
  browse(at);
}

void Album::browse(Point at) {
  if (page_ > 0 && clip_["up"].hit(at)) return turnTo(page_ - 1);
  if (page_ < kLastPage && clip_["down"].hit(at)) return turnTo(page_ + 1);
  for (int slot = 0; slot < pagePic; ++slot) {
    const int index = page_ * pagePic + slot;
    if (clip_.part("mc.delete", slot).hit(at)) {
      // Erasing moves the later photos one slot forward, so the whole page is redrawn. The check
      // keeps an empty slot from erasing past the end.
      if (index < photoCount()) p.erase(p.begin() + index);
      showPage();
      Sounds::f_sound("on");
      return;
    }
    if (index < photoCount() && clip_.part("mc.frame", slot).hit(at)) return enlarge(p[index]);
  }
}

void Album::turnTo(int page) {
  page_ = page;
  showPage();
  Sounds::f_sound("select");
}

void Album::showPage() {
  for (const Clip& thumbnail : std::exchange(thumbnails_, {})) thumbnail.remove();
  for (int slot = 0; slot < pagePic; ++slot) {
    const int index = page_ * pagePic + slot;
    const bool filled = index < photoCount();
    if (filled) thumbnails_.push_back(clip_.part("mc.frame", slot).addPhoto(p[index], kThumbnail));
    clip_.part("mc.delete", slot).setAlpha(filled ? 1 : 0);
  }
  clip_["up"].setAlpha(page_ > 0 ? 1 : 0);
  clip_["down"].setAlpha(page_ < kLastPage ? 1 : 0);
}

void Album::enlarge(const Bytes& photo) {
  enlarged_ = clip_["black.photo"].addPhoto(photo, kFullSize);
  clip_["black"].show();
  interrupted_ = std::exchange(Main::zt, Main::PhotoEnlarged);
}

void Album::shrink() {
  Main::zt = Main::resuming(interrupted_);
  clip_["black"].hide();
  std::exchange(enlarged_, {}).remove();
}

}  // namespace merrowin
