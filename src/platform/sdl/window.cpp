#include "platform/sdl/window.h"

#include <chrono>
#include <cmath>
#include <filesystem>

#include "platform/sdl/image.h"
#include "platform/sdl/input.h"
#include "stage/stage.h"

namespace merrowin::sdl {
namespace {

constexpr double kUsualScale = 1.5;
/// After a longer stall (a sleeping laptop, a debugger) the game goes on where it was rather than race to catch up.
constexpr double kLongestCatchUpMs = 250;

/// Without a GPU, OpenGL would be emulated, which is slower and far larger than SDL's own software renderer.
bool hasGpu() {
#if defined(__linux__) && !defined(__ANDROID__)
  std::error_code error;
  return std::filesystem::exists("/dev/dri", error) || std::filesystem::exists("/dev/nvidia0", error) ||
         std::string_view(SDL_GetCurrentVideoDriver()) == "wayland";
#else
  return true;
#endif
}

Owned<SDL_Window> openWindow(const std::string& title) {
  if (!hasGpu()) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  double scale = kUsualScale;
  if (SDL_Rect desk; SDL_GetDisplayUsableBounds(0, &desk) == 0) {
    const double fitting = std::min(desk.w / kStageArea.width, desk.h / kStageArea.height);
    // On a large, dense display that does not scale its windows, the usual size would be tiny.
    scale = std::min(std::max(scale, std::floor(fitting * 1.5) / 2), fitting);
  }
  const SDL_Rect size = snapped({0, 0, kStageArea.width * scale, kStageArea.height * scale});
  auto window = own(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.w, size.h,
                                     SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI),
                    "a window");
  SDL_SetWindowMinimumSize(window.get(), static_cast<int>(kStageArea.width / 2),
                           static_cast<int>(kStageArea.height / 2));
  return window;
}

Owned<SDL_Renderer> openRenderer(SDL_Window* window) {
  SDL_Renderer* renderer = hasGpu() ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED) : nullptr;
  return own(renderer ? renderer : SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE), "a renderer");
}

double monotonicMs() {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

}  // namespace

Window::Video::Video() {
  SDL_SetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1");
  SDL_SetHint(SDL_HINT_IME_SHOW_UI, "1");
  SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  // Left to itself, SDL would settle for a driver that shows nothing.
  if (!SDL_getenv("SDL_VIDEODRIVER") && std::string_view(SDL_GetPlatform()) == "Linux") {
    if (SDL_getenv("WAYLAND_DISPLAY") || SDL_getenv("DISPLAY")) {
      SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
    } else {
      throw std::runtime_error("没有可以打开窗口的显示器。");
    }
  }
  if (SDL_Init(SDL_INIT_VIDEO) != 0) throw std::runtime_error(std::string("打不开显示器：") + SDL_GetError());
  SDL_StopTextInput();
}

Window::Window(const std::string& title, const std::string& dataFolder)
    : window_(openWindow(title)),
      renderer_(openRenderer(window_.get())),
      screen_(renderer_.get(), dataFolder, window_.get()) {
  // The game's emblem, for the window's frame and the task bar.
  if (const Image emblem = Image::load(dataFolder + "/emblem.png")) SDL_SetWindowIcon(window_.get(), emblem.surface());
}

void Window::run(Stage& stage) {
  double startedAt = monotonicMs() - stage.now();
  const auto catchUp = [&] {
    startedAt = std::max(startedAt, monotonicMs() - stage.now() - kLongestCatchUpMs);
    stage.advanceTo(monotonicMs() - startedAt);
  };
  while (true) {
    show(stage.displayList());
    SDL_Event event;
    bool pending = SDL_PollEvent(&event) != 0;
    if (!pending) {
      screen_.idle();
      const double idleMs = std::max(std::ceil(startedAt + stage.nextDue() - monotonicMs()), 0.0);
      pending = SDL_WaitEventTimeout(&event, static_cast<int>(idleMs)) != 0;
    }
    catchUp();
    for (; pending; pending = SDL_PollEvent(&event) != 0) {
      if (event.type == SDL_QUIT || event.type == SDL_APP_TERMINATING) return;
      handle(event, stage);
    }
  }
}

void Window::handle(const SDL_Event& event, Stage& stage) {
  switch (event.type) {
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_EXPOSED || event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
        screen_.invalidate();
      break;
    case SDL_RENDER_DEVICE_RESET: screen_.reset(); break;
    case SDL_APP_WILLENTERBACKGROUND: inForeground_ = false; break;
    case SDL_APP_DIDENTERFOREGROUND:
      inForeground_ = true;
      screen_.invalidate();
      break;
    default: break;
  }
  deliver(event, toWindow().inverse().value_or(Matrix()), stage);
}

void Window::show(const DisplayList& frame) {
  // A phone takes the drawing surface away from a program in the background.
  if (inForeground_) screen_.present(frame);
  followTyping(frame);
}

/// Turns the input method on while a field is being typed into, and has it show its candidates beside that field.
void Window::followTyping(const DisplayList& frame) {
  Rect area;
  for (const DrawCommand& command : frame) {
    const auto* text = std::get_if<DrawCommand::Text>(&command.content);
    if (text && text->editing) area = (toWindow() * command.transform)(command.box);
  }
  if (std::exchange(typingArea_, area) == area) return;
  if (area.empty()) return SDL_StopTextInput();
  SDL_Rect pixels = snapped(area);
  SDL_SetTextInputRect(&pixels);
  SDL_StartTextInput();
}

Matrix Window::toWindow() const {
  int width = 1;
  int pixels = 1;
  SDL_GetWindowSize(window_.get(), &width, nullptr);
  SDL_GetRendererOutputSize(renderer_.get(), &pixels, nullptr);
  const double scale = static_cast<double>(width) / std::max(pixels, 1);
  return Matrix::placing({}, 0, scale, scale) * screen_.toPixels();
}

}  // namespace merrowin::sdl
