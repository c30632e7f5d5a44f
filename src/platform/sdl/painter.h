#pragma once

#include <map>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "platform/display_list.h"
#include "platform/sdl/fonts.h"
#include "platform/sdl/recent.h"
#include "stage/manifest.h"

namespace merrowin::sdl {

/// Draws commands with an SDL renderer.
///
/// A picture of the installed game that is cut short or cannot be decoded is not drawn as nothing: painting throws,
/// with a line for the player that names the file.
///
/// Everything is prepared once at the very size and angle at which it is shown and then copied pixel for pixel, which
/// is sharp on any display and quick without a GPU. Only a picture whose size is changing is stretched on the fly.
class Painter {
 public:
  Painter(SDL_Renderer* renderer, std::string dataFolder, Fonts& fonts);

  /// Draws what the frame shows within each of the areas, over black. Answers the pixels where it made do with a
  /// stretched picture, and so would draw the same frame better a second time; none when it drew all as it should.
  SDL_Rect paint(const DisplayList& frame, const Matrix& toPixels, std::span<const SDL_Rect> areas);
  /// For a renderer that has lost its textures.
  void forget() { sprites_.clear(); }
  /// Fits the cache to a window of so many pixels.
  void expectPixels(int count);

 private:
  using Content = decltype(DrawCommand::content);
  static constexpr std::uint32_t kUntinted = 0xFFFFFFFF;

  /// How the content's box is mapped into a prepared texture.
  struct Form {
    Matrix mapping;
    int width = 0;
    int height = 0;
    std::optional<Color> flat{};

    bool upright() const { return mapping.b == 0 && mapping.c == 0 && mapping.a > 0 && mapping.d > 0; }
    bool operator==(const Form&) const = default;
  };
  struct Sprite {
    Content content;
    Form form;
    Owned<SDL_Texture> texture;
    /// Where the texture lies relative to the place of the box; text may reach beyond it.
    SDL_Rect extent{};
    /// For content drawn tinted or see-through: its pixels as they are, from which the texture takes its tint.
    Image plain{};
    /// The tint and alpha in the texture's pixels, 0xAARRGGBB.
    std::uint32_t tinted = kUntinted;
  };
  struct Decoded {
    Content content;
    /// How often the picture was halved: which of its copies this is.
    int halvings = 0;
    Image image;
  };
  struct Shown {
    Content content;
    Form form;
  };
  /// A picture prepared for its sprite ahead of drawing.
  struct Shaped {
    Content content;
    Form form;
    Image image;
  };
  struct Placement {
    SDL_Rect place;
    Form form;
  };

  /// The first command that shows in the area: the last that covers it, or the first of all.
  static DisplayList::const_iterator firstShown(const DisplayList& frame, const Matrix& toPixels, const SDL_Rect& area);
  /// Decodes and scales at once, on several threads, the pictures that the areas show and that have no sprite yet.
  void prepareAhead(const DisplayList& frame, const Matrix& toPixels, std::span<const SDL_Rect> areas);
  void paintArea(const DisplayList& frame, const Matrix& toPixels, const SDL_Rect& area);
  /// Nothing when the command shows nothing within the clip.
  std::optional<Placement> placementOf(const DrawCommand& command, const Matrix& toPixels, const SDL_Rect& clip) const;
  Sprite* spriteFor(const Content& content, const Form& form);
  void draw(const DrawCommand& command, const Matrix& toPixels, const SDL_Rect& clip);
  void fill(const DrawCommand& command, Color color, const SDL_Rect& place);
  /// The sprite to stretch in place of one of the right size, while the picture is resizing.
  Sprite* stretchable(const DrawCommand& command, const Form& form, const SDL_Rect& place, const SDL_Rect& clip);
  bool stretchIfResizing(const DrawCommand& command, const Form& form, const SDL_Rect& place, const SDL_Rect& clip);
  Sprite& prepare(const DrawCommand& command, const Form& form);
  /// Gives the sprite's texture the command's tint and alpha, and the blending that goes with them.
  void tint(Sprite& sprite, const DrawCommand& command);
  Image prepareText(const DrawCommand& command, const Form& form, SDL_Rect& extent);
  int halvingsFor(const DrawCommand& command, const Form& form);
  static Image shaped(const DrawCommand& command, const Form& form, const Image& source);
  const Image* knownDecoded(const Content& content, int halvings);
  /// Throws when the manifest gives the picture, or the copy of it that would be read, another size than it has.
  void vouchFor(const Content& content, int halvings);
  /// Safe on any thread.
  Image read(const Content& content, int halvings) const;
  const Image& decoded(const Content& content, int halvings);

  SDL_Renderer* renderer_;
  std::string dataFolder_;
  Fonts& fonts_;
  Recent<Sprite> sprites_;
  Recent<Decoded> decoded_;
  /// The pixel size of each picture that has smaller copies, by its file.
  std::map<std::string, std::pair<int, int>, std::less<>> wholeSizes_;
  /// What the build made, read at the first picture; empty for a folder without a manifest.
  std::optional<art::Manifest> manifest_;
  /// The files whose size has been compared with the manifest.
  std::set<std::string, std::less<>> vouched_;
  std::vector<Shown> shownLast_;
  std::vector<Shown> shownNow_;
  std::vector<Shaped> ahead_;
  /// Where the frame being painted made do with stretched pictures.
  SDL_Rect roughly_{};
};

/// The pixels whose middles lie in the rectangle.
SDL_Rect snapped(const Rect& rect);

}  // namespace merrowin::sdl
