/*
 * Holds pictures as 32-bit SDL surfaces and does the pixel work on them: loading, scaling,
 * warping, tinting and saving. Decoded surfaces pass through a conversion to ARGB8888, because the
 * pixel loops read rows as 32-bit words in that layout. Both ways of scaling first halve by
 * averaging while the picture is much too large, and only then interpolate between neighbours. The
 * loops that walk rows need an image that is not missing.
 */
#include "platform/sdl/image.h"

#include "platform/sdl/jpeg.h"

#include <SDL_image.h>

#include <algorithm>
#include <array>
#include <cmath>

namespace merrowin::sdl {
namespace {

constexpr std::uint32_t kColorBits = 0x00FFFFFF;
constexpr std::uint32_t kEvenChannels = 0x00FF00FF;
constexpr int kLargestPhotoSide = 2048;

/// `weight` runs from 0, all of `a`, to 256, all of `b`. Two channels are mixed in each multiplication.
std::uint32_t mix(std::uint32_t a, std::uint32_t b, std::uint32_t weight) {
  // Each channel has a 16-bit lane to itself. The weights add up to 256, so a lane reaches at most
  // 255 * 256 + 128 = 65408 and never carries into its neighbour. The added 0x80 rounds: 0 and 255
  // at weight 128 give 32768 >> 8 = 128.
  const auto pair = [weight](std::uint32_t from, std::uint32_t to) {
    return ((from & kEvenChannels) * (256 - weight) + (to & kEvenChannels) * weight + 0x00800080) >> 8 & kEvenChannels;
  };
  return pair(a, b) | pair(a >> 8, b >> 8) << 8;
}

/// A photo comes from a record that anyone may have edited: only a JPEG of a sane size goes to the decoder.
bool isModestJpeg(std::span<const std::uint8_t> bytes) {
  const auto word = [&](std::size_t at) { return bytes[at] << 8 | bytes[at + 1]; };
  if (bytes.size() < 2 || word(0) != 0xFFD8) return false;
  // A segment's length counts its own two bytes but not the two of the marker, hence the extra 2:
  // a segment at 2 with length 16 puts the next marker at 20. The bound of 9 bytes keeps the
  // furthest read, at + 8, inside the data.
  for (std::size_t at = 2; at + 9 <= bytes.size() && bytes[at] == 0xFF;
       at += 2 + static_cast<std::size_t>(word(at + 2))) {
    const int marker = bytes[at + 1];
    if (marker == 0xC0) return word(at + 5) <= kLargestPhotoSide && word(at + 7) <= kLargestPhotoSide;
    // Tables, comments and application segments may stand before the frame header and are stepped
    // over. Any other marker refuses the data, a progressive frame (0xC2) among them.
    const bool tableOrNote = marker == 0xDB || marker == 0xC4 || marker == 0xFE || (marker & 0xF0) == 0xE0;
    if (!tableOrNote) return false;
  }
  return false;
}

}  // namespace

// A side below 1 is raised to 1, so an image made here has at least one pixel, and its size may
// differ from the one asked for.
Image::Image(int width, int height)
    : surface_(
          own(SDL_CreateRGBSurfaceWithFormat(0, std::max(width, 1), std::max(height, 1), 32, SDL_PIXELFORMAT_ARGB8888),
              "an image")) {}

// Takes ownership of the surface; null gives a missing image, and so does a failed conversion. The
// converted copy exists before reset frees the surface it was made from.
Image Image::of(SDL_Surface* made) {
  Image image;
  image.surface_.reset(made);
  if (made && made->format->format != SDL_PIXELFORMAT_ARGB8888) {
    image.surface_.reset(SDL_ConvertSurfaceFormat(made, SDL_PIXELFORMAT_ARGB8888, 0));
  }
  return image;
}

Image Image::load(const std::string& path) {
  if (!path.ends_with(".jpg")) return of(IMG_Load(path.c_str()));
  SDL_RWops* file = SDL_RWFromFile(path.c_str(), "rb");
  // A size of -1 also stands for a file that did not open; the buffer is then empty and the result
  // is a missing image, as it is after a short read.
  const Sint64 size = file ? SDL_RWsize(file) : -1;
  std::vector<std::uint8_t> bytes(static_cast<std::size_t>(std::max<Sint64>(size, 0)));
  const bool read = size >= 0 && SDL_RWread(file, bytes.data(), 1, bytes.size()) == bytes.size();
  if (file) SDL_RWclose(file);
  return read ? decodeJpeg(bytes) : Image();
}

std::optional<std::pair<int, int>> Image::sizeOfPng(const std::string& path) {
  constexpr std::size_t kHeaderSize = 24;
  std::array<std::uint8_t, kHeaderSize> header{};
  SDL_RWops* file = SDL_RWFromFile(path.c_str(), "rb");
  if (!file) return std::nullopt;
  const bool whole = SDL_RWread(file, header.data(), 1, header.size()) == header.size();
  SDL_RWclose(file);
  constexpr std::array<std::uint8_t, 16> kSignatureAndHeader{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n',
                                                             0,    0,   0,   13,  'I',  'H',  'D',  'R'};
  if (!whole || !std::equal(kSignatureAndHeader.begin(), kSignatureAndHeader.end(), header.begin()))
    return std::nullopt;
  // PNG stores numbers with the highest byte first: 0, 0, 1, 64 is 320. The width follows the 16
  // bytes compared above, and the height follows the width.
  const auto word = [&](std::size_t at) {
    return header[at] << 24 | header[at + 1] << 16 | header[at + 2] << 8 | header[at + 3];
  };
  return std::pair{word(16), word(20)};
}

Image Image::fromJpeg(const Bytes& jpeg) {
  if (!jpeg || !isModestJpeg(*jpeg)) return {};
  return of(IMG_LoadTyped_RW(SDL_RWFromConstMem(jpeg->data(), static_cast<int>(jpeg->size())), 1, "JPG"));
}

// The pitch is in bytes and may exceed the width, so a row must be reached through it and not by
// counting pixels. The span points into the surface and is good only as long as that lives.
std::span<std::uint32_t> Image::row(int y) const {
  return {static_cast<std::uint32_t*>(surface_->pixels) + static_cast<std::ptrdiff_t>(y) * (surface_->pitch / 4),
          static_cast<std::size_t>(width())};
}

// Odd sizes round up, and the last pixel is then paired with itself: a width of 5 gives 3, the
// third made from column 4 twice. On an axis that is not halved, a pixel mixed with itself stays
// as it was.
Image Image::halved(bool across, bool down) const {
  Image half(across ? (width() + 1) / 2 : width(), down ? (height() + 1) / 2 : height());
  for (int y = 0; y < half.height(); ++y) {
    const auto upper = row(down ? 2 * y : y);
    const auto lower = row(down ? std::min(2 * y + 1, height() - 1) : y);
    const auto out = half.row(y);
    for (std::size_t x = 0; x < out.size(); ++x) {
      const std::size_t left = across ? 2 * x : x;
      const std::size_t right = across ? std::min(left + 1, upper.size() - 1) : x;
      out[x] = mix(mix(upper[left], upper[right], 128), mix(lower[left], lower[right], 128), 128);
    }
  }
  return half;
}

Image Image::resized(int width, int height) const {
  Image target(width, height);
  // Measured against the target's real size, which is at least 1; against a requested 0 the
  // halving would never end. Going from 1000 to 100 passes 500, 250 and 125, and the stretch does
  // the rest.
  const bool across = this->width() > 2 * target.width();
  const bool down = this->height() > 2 * target.height();
  if (across || down) return halved(across, down).resized(width, height);
  SDL_SoftStretchLinear(surface(), nullptr, target.surface(), nullptr);
  return target;
}

Image Image::warped(const Matrix& toTarget, int width, int height) const {
  // The length of one source pixel's step in the target. Below a half, interpolation would skip
  // source pixels. The test for more than one pixel ends the recursion when the scale is zero.
  const bool across = std::hypot(toTarget.a, toTarget.b) < 0.5 && this->width() > 1;
  const bool down = std::hypot(toTarget.c, toTarget.d) < 0.5 && this->height() > 1;
  if (across || down) {
    // One pixel of the halved image covers two of this one, so the matrix grows by 2 on that axis:
    // a scale of 0.2 becomes 0.4, then 0.8, and the halving stops.
    return halved(across, down).warped(toTarget * Matrix::placing({}, 0, across ? 2 : 1, down ? 2 : 1), width, height);
  }

  Image target(width, height);
  const auto toSource = toTarget.inverse();
  if (!toSource) return target;
  const int lastColumn = this->width() - 1;
  const int lastRow = this->height() - 1;
  // Beyond the edge lies the edge's colour with no alpha, so that a turned picture has smooth sides.
  const auto pixel = [&](int x, int y) {
    const std::uint32_t nearest =
        row(std::clamp(y, 0, lastRow))[static_cast<std::size_t>(std::clamp(x, 0, lastColumn))];
    return x < 0 || y < 0 || x > lastColumn || y > lastRow ? nearest & kColorBits : nearest;
  };
  for (int y = 0; y < target.height(); ++y) {
    // Shifted by a whole pixel, so that cutting off the fraction rounds down at the left and top edges too.
    Point at = (*toSource)(Point{0.5, y + 0.5}) + Point{0.5, 0.5};
    for (std::uint32_t& out : target.row(y)) {
      // Lets through the picture and a rim of about half a pixel, where it fades out; elsewhere
      // the target stays transparent. With the shift, a source x of 0.75 is 1.25 here: column 0
      // weighs three quarters and column 1 a quarter.
      if (at.x > 0 && at.y > 0 && at.x < lastColumn + 2 && at.y < lastRow + 2) {
        const int right = static_cast<int>(at.x);
        const int lower = static_cast<int>(at.y);
        const auto towardsRight = static_cast<std::uint32_t>((at.x - right) * 256);
        out = mix(mix(pixel(right - 1, lower - 1), pixel(right, lower - 1), towardsRight),
                  mix(pixel(right - 1, lower), pixel(right, lower), towardsRight),
                  static_cast<std::uint32_t>((at.y - lower) * 256));
      }
      at = at + Point{toSource->a, toSource->b};
    }
  }
  return target;
}

void Image::flatten(Color color) {
  for (int y = 0; y < height(); ++y) {
    // The colour is or-ed in whole, so bits in its top byte would end up in the alpha.
    for (std::uint32_t& pixel : row(y)) pixel = (pixel & ~kColorBits) | color;
  }
}

Image Image::modulated(std::uint32_t factors) const {
  Image out(width(), height());
  const auto factor = [factors](int shift) { return factors >> shift & 0xFF; };
  const std::uint32_t alpha = factor(24), red = factor(16), green = factor(8), blue = factor(0);
  for (int y = 0; y < height(); ++y) {
    const std::span<const std::uint32_t> from = row(y);
    const std::span<std::uint32_t> to = out.row(y);
    for (std::size_t x = 0; x < from.size(); ++x) {
      const std::uint32_t pixel = from[x];
      // Division by 255 makes a factor of 255 leave a channel exactly as it is; other results are
      // cut off, so 200 by 128 gives 100.
      to[x] = (pixel >> 24) * alpha / 255 << 24 | (pixel >> 16 & 0xFF) * red / 255 << 16 |
              (pixel >> 8 & 0xFF) * green / 255 << 8 | (pixel & 0xFF) * blue / 255;
    }
  }
  return out;
}

void Image::blend(int x, int y, Color color, unsigned alpha) {
  // Leaving at zero alpha also keeps the division by the total below from dividing by zero.
  if (alpha == 0 || x < 0 || y < 0 || x >= width() || y >= height()) return;
  std::uint32_t& pixel = row(y)[static_cast<std::size_t>(x)];
  // The new colour's share is its alpha's part of the total. Over a clear pixel the weight is 256,
  // all new colour; alpha 128 over an opaque one gives a total of 255 and a weight of 128.
  const unsigned total = alpha + (pixel >> 24) * (255 - alpha) / 255;
  pixel = total << 24 | (mix(pixel, color, alpha * 256 / total) & kColorBits);
}

Bytes Image::toJpeg(int quality) const {
  std::vector<std::uint8_t> jpeg(byteSize() + 4096);
  SDL_RWops* out = SDL_RWFromMem(jpeg.data(), static_cast<int>(jpeg.size()));
  // The 0 keeps the stream open, since its position afterwards tells how many bytes were written.
  // A failure answers an empty vector, not a null pointer.
  const bool written = IMG_SaveJPG_RW(surface(), out, 0, quality) == 0;
  const Sint64 size = written ? SDL_RWtell(out) : 0;
  SDL_RWclose(out);
  return std::make_shared<std::vector<std::uint8_t>>(jpeg.begin(), jpeg.begin() + size);
}

void Image::savePng(const std::string& path) const {
  if (IMG_SavePNG(surface(), path.c_str()) != 0)
    throw std::runtime_error("cannot write " + path + ": " + SDL_GetError());
}

}  // namespace merrowin::sdl
