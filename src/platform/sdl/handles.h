/*
 * Ties objects that SDL allocates to unique_ptr, with one deleter whose overloads choose the
 * matching SDL release call by pointer type.
 */
#pragma once

#include <SDL.h>

#include <memory>
#include <stdexcept>
#include <string>

namespace merrowin::sdl {

struct Deleter {
  void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
  void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
  void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
  void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
  void operator()(SDL_Cursor* cursor) const { SDL_FreeCursor(cursor); }
  // Text that SDL hands out, such as its base path, comes from SDL's own allocator, so SDL_free
  // must release it, not free or delete.
  void operator()(char* text) const { SDL_free(text); }
};

template <class T>
using Owned = std::unique_ptr<T, Deleter>;

/// Takes what SDL made, or throws its reason for making nothing.
template <class T>
Owned<T> own(T* made, const std::string& what) {
  if (!made) throw std::runtime_error("cannot make " + what + ": " + SDL_GetError());
  return Owned<T>(made);
}

}  // namespace merrowin::sdl
