#include "platform/sdl/desktop.h"

#include "core/text.h"
#include "platform/sdl/disk_store.h"
#include "platform/sdl/host_system.h"
#include "platform/sdl/mixer.h"
#include "platform/sdl/record_folder.h"
#include "platform/sdl/refusal.h"
#include "platform/sdl/unicode.h"
#include "platform/sdl/window.h"
#include "stage/library.h"
#include "stage/manifest.h"

namespace merrowin::sdl {
namespace {

Library openLibrary() {
  Library library(dataFolder());
  if (!library.find("ui/document"))
    throw std::runtime_error("游戏的数据不在 " + library.dataFolder() + " 里。请重新安装游戏。");
  // A missing title or save screen would otherwise show as a black window or a menu that never answers. The pictures
  // are most of the data, and each is checked when it is first read.
  if (const auto damage = art::damageOf(library.dataFolder())) throw std::runtime_error(*damage);
  return library;
}

}  // namespace

struct Desktop::Parts {
  explicit Parts(const std::string& title) : window(title, library.dataFolder()) {}

  // First of all, so that a second copy of the game leaves before it opens a window or touches a file.
  DiskStore store{recordFolderPath()};
  Library library = openLibrary();
  Window window;
  Mixer mixer{library.dataFolder()};
  HostSystem system;
};

Desktop::Desktop(const std::string& title) : parts_(std::make_unique<Parts>(title)) {
  text::setCharacterRule(characterSizes);
}

Desktop::~Desktop() { parts_->store.flushChanged(); }

Platform Desktop::platform() { return {parts_->window.renderer(), parts_->mixer, parts_->store, parts_->system}; }

const Library& Desktop::library() const { return parts_->library; }

void Desktop::run(Stage& stage) { parts_->window.run(stage); }

int Desktop::refuse(const std::string& line) {
  // Saved first, since the player may well close the box by ending the program.
  parts_->store.flushChanged();
  return sdl::refuse(line, parts_->window.sdlWindow());
}

}  // namespace merrowin::sdl
