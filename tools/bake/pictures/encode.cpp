/*
 * Converts between pixels whose colours are multiplied by alpha and JPEG or PNG files, whose
 * colours are not. Both encoders first divide the alpha out; the one for PNG then spreads colour
 * into the clear pixels around the drawing. The decoder multiplies the alpha back in.
 */
#include "encode.h"

#include <cstdio>  // jpeglib.h needs FILE

#include <jpeglib.h>
#include <png.h>

#include <cstdlib>
#include <stdexcept>

namespace bake {
namespace {

// Neither this nor the number below is part of the recipe in addPicture, so a change to one of
// them needs a new kMethod, or the cache goes on handing out files made the old way.
constexpr int kJpegQuality = 87;
constexpr int kBleedPixels = 3;

std::vector<Rgba> straightened(const Pixels& pixels) {
  std::vector<Rgba> colours(pixels.argb.size());
  // Qualified, because this function's own name hides the one for a single pixel here.
  std::ranges::transform(pixels.argb, colours.begin(), [](std::uint32_t argb) { return bake::straightened(argb); });
  return colours;
}

/// Gives each pixel without a colour the mean of its coloured neighbours, which widens the coloured area by one.
void bleedOnce(std::vector<Rgba>& colours, std::vector<char>& coloured, int width, int height) {
  // Neighbours are judged by their state before the pass. Otherwise a colour would run on along
  // the whole row in one go.
  const std::vector<char> before = coloured;
  const auto index = [width](int x, int y) { return static_cast<size_t>(y * width + x); };
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      if (before[index(x, y)]) continue;
      const Window around = Window{x, y, x + 1, y + 1}.grown(1).within({0, 0, width, height});
      std::array<int, 3> sum{};
      int count = 0;
      for (int v = around.top; v < around.bottom; ++v) {
        for (int u = around.left; u < around.right; ++u) {
          if (!before[index(u, v)]) continue;
          for (size_t c = 0; c < sum.size(); ++c) sum[c] += colours[index(u, v)][c];
          ++count;
        }
      }
      if (count == 0) continue;
      // Alpha is left at 0, so the pixel stays invisible and only its hidden colour changes.
      for (size_t c = 0; c < sum.size(); ++c) colours[index(x, y)][c] = static_cast<std::uint8_t>(sum[c] / count);
      coloured[index(x, y)] = true;
    }
  }
}

}  // namespace

Rgba straightened(std::uint32_t argb) {
  const unsigned alpha = Pixels::alphaOf(argb);
  if (alpha == 0) return {};
  const auto channel = [&](int shift) {
    // Rounds to the nearest: 64 under alpha 128 gives (64 * 255 + 64) / 128 = 128. A channel
    // larger than its alpha would pass 255 and is held there.
    return static_cast<std::uint8_t>(std::min(255U, ((argb >> shift & 255U) * 255 + alpha / 2) / alpha));
  };
  return {channel(16), channel(8), channel(0), static_cast<std::uint8_t>(alpha)};
}

std::string encodeJpeg(const Pixels& pixels) {
  std::vector<Rgba> colours = straightened(pixels);
  jpeg_compress_struct jpeg{};
  jpeg_error_mgr errors{};
  jpeg.err = jpeg_std_error(&errors);
  jpeg_create_compress(&jpeg);
  unsigned char* bytes = nullptr;
  unsigned long size = 0;
  jpeg_mem_dest(&jpeg, &bytes, &size);
  jpeg.image_width = static_cast<JDIMENSION>(pixels.window.width());
  jpeg.image_height = static_cast<JDIMENSION>(pixels.window.height());
  jpeg.input_components = 4;
  // The fourth byte of each pixel is skipped, so alpha can stay in the rows.
  jpeg.in_color_space = JCS_EXT_RGBX;
  jpeg_set_defaults(&jpeg);
  jpeg_set_quality(&jpeg, kJpegQuality, TRUE);
  // Has to follow jpeg_set_defaults, which would put the coarser sampling of colour back.
  jpeg.comp_info[0].h_samp_factor = jpeg.comp_info[0].v_samp_factor = 1;
  jpeg.optimize_coding = TRUE;
  jpeg_start_compress(&jpeg, TRUE);
  while (jpeg.next_scanline < jpeg.image_height) {
    JSAMPROW row = colours[size_t{jpeg.next_scanline} * jpeg.image_width].data();
    jpeg_write_scanlines(&jpeg, &row, 1);
  }
  jpeg_finish_compress(&jpeg);
  jpeg_destroy_compress(&jpeg);
  // The size is known only after jpeg_finish_compress. The library allocated the buffer, and
  // freeing it is left to the caller, hence the copy.
  std::string file(reinterpret_cast<const char*>(bytes), size);
  std::free(bytes);
  return file;
}

std::string encodePng(const Pixels& pixels) {
  std::vector<Rgba> colours = straightened(pixels);
  std::vector<char> coloured(colours.size());
  std::ranges::transform(colours, coloured.begin(), [](const Rgba& colour) { return colour[3] > 0; });
  for (int i = 0; i < kBleedPixels; ++i) bleedOnce(colours, coloured, pixels.window.width(), pixels.window.height());

  png_image png{};
  png.version = PNG_IMAGE_VERSION;
  png.width = static_cast<png_uint_32>(pixels.window.width());
  png.height = static_cast<png_uint_32>(pixels.window.height());
  png.format = PNG_FORMAT_RGBA;
  // An upper bound to allocate by; the call below replaces it with the true length.
  png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(png);
  std::string file(size, '\0');
  if (!png_image_write_to_memory(&png, file.data(), &size, 0, colours.data(), 0, nullptr)) {
    throw std::runtime_error(std::string("cannot encode a picture: ") + png.message);
  }
  file.resize(size);
  return file;
}

Pixels decodePng(std::string_view file) {
  png_image png{};
  png.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_memory(&png, file.data(), file.size())) {
    throw std::runtime_error(std::string("cannot read a picture: ") + png.message);
  }
  // Set after the header is read, since that fills in the file's own format. The library then
  // converts to four bytes a pixel.
  png.format = PNG_FORMAT_RGBA;
  std::vector<Rgba> colours(size_t{png.width} * png.height);
  if (!png_image_finish_read(&png, nullptr, colours.data(), 0, nullptr)) {
    throw std::runtime_error(std::string("cannot read a picture: ") + png.message);
  }
  Pixels pixels{{0, 0, static_cast<int>(png.width), static_cast<int>(png.height)}, {}};
  pixels.argb.reserve(colours.size());
  for (const auto& [red, green, blue, alpha] : colours) {
    // The reverse of straightened, rounded as well: 128 under alpha 128 gives 64.
    const auto premultiplied = [alpha](unsigned channel) { return (channel * alpha + 127) / 255; };
    pixels.argb.push_back(unsigned{alpha} << 24 | premultiplied(red) << 16 | premultiplied(green) << 8 |
                          premultiplied(blue));
  }
  return pixels;
}

}  // namespace bake
