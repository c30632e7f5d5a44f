#include "platform/sdl/jpeg.h"

#include <csetjmp>
#include <cstdio>

#include <jpeglib.h>

namespace merrowin::sdl {
namespace {

struct Refusal {
  jpeg_error_mgr manager;
  std::jmp_buf back;
};

[[noreturn]] void giveUp(j_common_ptr decoder) { std::longjmp(reinterpret_cast<Refusal*>(decoder->err)->back, 1); }

void quiet(j_common_ptr) {}

}  // namespace

Image decodeJpeg(std::span<const std::uint8_t> bytes) {
  jpeg_decompress_struct decoder{};
  Refusal refusal{};
  decoder.err = jpeg_std_error(&refusal.manager);
  refusal.manager.error_exit = giveUp;
  refusal.manager.output_message = quiet;
  // Only plain data lives across the jump back, which skips every destructor.
  SDL_Surface* volatile pixels = nullptr;
  if (setjmp(refusal.back) != 0) {
    jpeg_destroy_decompress(&decoder);
    SDL_FreeSurface(pixels);
    return {};
  }
  jpeg_create_decompress(&decoder);
  jpeg_mem_src(&decoder, bytes.data(), static_cast<unsigned long>(bytes.size()));
  jpeg_read_header(&decoder, TRUE);
  // In memory, 0xAARRGGBB on a little-endian machine is the bytes B, G, R, A; on a big-endian one, A, R, G, B.
  decoder.out_color_space = SDL_BYTEORDER == SDL_LIL_ENDIAN ? JCS_EXT_BGRA : JCS_EXT_ARGB;
  jpeg_start_decompress(&decoder);
  pixels = SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(decoder.output_width),
                                          static_cast<int>(decoder.output_height), 32, SDL_PIXELFORMAT_ARGB8888);
  if (!pixels) std::longjmp(refusal.back, 1);
  while (decoder.output_scanline < decoder.output_height) {
    JSAMPROW row =
        static_cast<JSAMPROW>(pixels->pixels) + static_cast<std::ptrdiff_t>(decoder.output_scanline) * pixels->pitch;
    jpeg_read_scanlines(&decoder, &row, 1);
  }
  jpeg_finish_decompress(&decoder);
  const bool whole = refusal.manager.num_warnings == 0;
  jpeg_destroy_decompress(&decoder);
  if (!whole) {
    SDL_FreeSurface(pixels);
    return {};
  }
  return Image::of(pixels);
}

}  // namespace merrowin::sdl
