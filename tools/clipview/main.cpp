// Lists the named parts of one frame of a symbol, and draws that frame into a window or a file.

#include <algorithm>
#include <cmath>
#include <iostream>
#include <span>

#include "core/text.h"
#include "platform/sdl/host_system.h"
#include "platform/sdl/snapshot.h"
#include "platform/sdl/window.h"
#include "stage/library.h"
#include "stage/stage.h"

namespace merrowin {
namespace {

constexpr std::string_view kUsage = "usage: clipview SYMBOL [FRAME] [--png FILE] [--show PART[=FRAME]]...";
constexpr double kPixelsPerUnit = 2;

struct Request {
  std::string symbol;
  // Kept as text because goToFrame takes either a number or a label.
  std::string frame = "1";
  std::string png;
  /// Parts to make visible, and to send to a frame: a close-up, a state of an item.
  std::vector<std::string> shown;
};

// An option that takes a value counts as one only if another word follows. A trailing `--png`
// therefore lands among the plain words, where its dashes bring up the usage text, just as an
// unknown option does.
Request parse(std::span<char*> arguments) {
  Request request;
  std::vector<std::string> plain;
  for (std::size_t i = 1; i < arguments.size(); ++i) {
    const std::string argument = arguments[i];
    const bool hasValue = i + 1 < arguments.size();
    if (argument == "--png" && hasValue) {
      request.png = arguments[++i];
    } else if (argument == "--show" && hasValue) {
      request.shown.emplace_back(arguments[++i]);
    } else {
      plain.push_back(argument);
    }
  }
  const auto isOption = [](const std::string& argument) { return argument.starts_with("--"); };
  if (plain.empty() || plain.size() > 2 || std::ranges::any_of(plain, isOption))
    throw std::runtime_error(std::string(kUsage));
  request.symbol = plain.front();
  if (plain.size() == 2) request.frame = plain.back();
  return request;
}

/// Looking at art needs no sound, keeps no record and takes no photo.
class Nowhere final : public Renderer, public Audio, public Store {
 public:
  void present(const DisplayList&) override {}
  Bytes capture(const DisplayList&, const Rect&, int) override { return nullptr; }
  Channel play(const Audio::Request&) override { return kNoChannel; }
  void stop(Channel) override {}
  int positionMs(Channel) const override { return 0; }
  // The store must hand out references that outlive the call, so every name shares the one member.
  // An edit made under one name would show under all of them.
  const Record& read(const std::string&) override { return record_; }
  const Record& stored(const std::string&) override { return record_; }
  Record& edit(const std::string&) override { return record_; }
  bool flush(const std::string&) override { return false; }
  bool replace(const std::string&, Record) override { return false; }
  void flushChanged() override {}
  bool damaged(const std::string&) override { return false; }
  void markDamaged(const std::string&) override {}
  bool copyKept(const std::string&) override { return false; }

 private:
  Record record_;
};

// Numbers win over labels, but only if the text is exactly how that number is written and the
// frame exists. With four frames, "3" goes to frame 3, while "03" and "9" are looked up as labels
// and throw if there is none.
void goToFrame(const Clip& clip, const std::string& frame, const std::string& name) {
  const int number = Value(frame).integer();
  if (std::to_string(number) == frame && number >= 1 && number <= clip.frameCount()) return clip.gotoAndStop(number);
  if (!clip.hasLabel(frame)) throw std::runtime_error(name + " has no frame " + frame);
  clip.gotoAndStop(frame);
}

void printLine(const Clip& clip, const std::string& path) {
  const Rect box = clip.stageBounds();
  std::cout << path;
  for (const double value : {box.x, box.y, box.width, box.height})
    std::cout << '\t' << text::number(std::round(value * 10) / 10);
  std::cout << '\t' << clip.frameCount() << '\n';
}

// Walks depth first. A nameless clip gets no line, yet its children are still listed under the
// nearest named ancestor: a "knob" inside a nameless clip inside "door" is printed as "door.knob".
void printParts(const Clip& clip, const std::string& prefix) {
  for (const Clip& child : clip.children()) {
    const std::string path = prefix + child.name();
    if (!child.name().empty()) printLine(child, path);
    printParts(child, child.name().empty() ? prefix : path + ".");
  }
}

void view(const Request& request) {
  const Library library(sdl::dataFolder());
  const art::Symbol* symbol = library.find(request.symbol);
  if (!symbol) throw std::runtime_error("there is no symbol " + request.symbol);

  // One object stands in for renderer, audio and store. It and the system are declared before the
  // stage so that they outlive it.
  Nowhere nowhere;
  sdl::HostSystem system;
  Stage stage({nowhere, nowhere, nowhere, system}, library);
  stage.define<Behaviour>("*");
  const Clip clip = stage.open(request.symbol);
  // The frame is chosen first, so the parts below are looked up in the clip as it stands there.
  // They are then handled in the order given.
  goToFrame(clip, request.frame, request.symbol);
  for (const std::string& shown : request.shown) {
    const auto words = text::split(shown, '=');
    const Clip part = clip.find(words.front());
    if (!part) throw std::runtime_error("there is no part " + std::string(words.front()));
    part.show();
    if (words.size() > 1) goToFrame(part, std::string(words.back()), shown);
  }
  // Printed before the clip is scaled and moved below, so the listed boxes do not depend on the
  // fitting.
  printLine(clip, ".");
  printParts(clip, "");
  std::cout.flush();

  // The symbol's view box goes to the top left of the stage, shrunk if it is larger.
  const Rect box = symbol->viewBox.empty() ? clip.stageBounds() : symbol->viewBox;
  // The smaller ratio makes both sides fit, and the 1.0 keeps small symbols from being enlarged. A
  // box twice as wide as the stage but no taller gives 0.5.
  const double fit = std::min({1.0, kStageArea.width / box.width, kStageArea.height / box.height});
  clip.setScale(fit);
  // Scaling also scales the box's offset, so the move has to use the scaled one: with x at -40 and
  // a fit of 0.5, the left edge lies at -20 and moves by 20.
  clip.moveTo({-box.x * fit, -box.y * fit});
  if (!request.png.empty()) {
    // Dividing by the fit undoes the shrinking, so a large symbol loses no detail in the file: a
    // box 1000 wide at 0.5 covers 500 units at 4 pixels each, which is 2000 pixels.
    sdl::saveSnapshot(stage.displayList(), {0, 0, box.width * fit, box.height * fit}, kPixelsPerUnit / fit,
                      library.dataFolder(), request.png);
  } else if (SDL_getenv("DISPLAY") || SDL_getenv("WAYLAND_DISPLAY")) {
    // With neither a file nor a display, the listing is the whole result and the program still
    // succeeds.
    sdl::Window(request.symbol, library.dataFolder()).run(stage);
  }
}

}  // namespace
}  // namespace merrowin

int main(int argc, char** argv) {
  try {
    merrowin::view(merrowin::parse({argv, static_cast<std::size_t>(argc)}));
    return 0;
  } catch (const std::exception& error) {
    std::cerr << "clipview: " << error.what() << '\n';
    return 1;
  }
}
