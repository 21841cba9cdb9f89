// compare_png ACTUAL EXPECTED MAX_CHANNEL_DIFFERENCE: exit 0 when both images have the same size
// and no channel of any pixel differs by more than the tolerance; otherwise says where they differ.
#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// Converting to four bytes per pixel lets the caller compare plain bytes whatever the file's own
// format. The caller frees the result, which is null when loading or conversion fails.
SDL_Surface* LoadRgba(const char* path) {
  SDL_Surface* raw = IMG_Load(path);
  if (!raw) {
    std::fprintf(stderr, "cannot read %s: %s\n", path, IMG_GetError());
    return nullptr;
  }
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(raw);
  return rgba;
}

}  // namespace

// Exit status 2 means bad usage or an unreadable image, and 1 means the images differ.
int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: compare_png ACTUAL EXPECTED MAX_CHANNEL_DIFFERENCE\n");
    return 2;
  }
  const int tolerance = std::atoi(argv[3]);
  SDL_Surface* a = LoadRgba(argv[1]);
  SDL_Surface* b = LoadRgba(argv[2]);
  int rc = 0;
  if (!a || !b) {
    rc = 2;
  } else if (a->w != b->w || a->h != b->h) {
    std::fprintf(stderr, "size %dx%d, expected %dx%d\n", a->w, a->h, b->w, b->h);
    rc = 1;
  } else {
    long differing = 0;
    int worst = 0, wx = 0, wy = 0;
    for (int y = 0; y < a->h; ++y) {
      // Rows may carry padding, so each image steps by its own pitch rather than by width * 4.
      const auto* ra = static_cast<const Uint8*>(a->pixels) + y * a->pitch;
      const auto* rb = static_cast<const Uint8*>(b->pixels) + y * b->pitch;
      // Counts channel bytes, not pixels: x = 10 belongs to pixel 2.
      for (int x = 0; x < a->w * 4; ++x) {
        int d = std::abs(ra[x] - rb[x]);
        if (d > tolerance) ++differing;
        if (d > worst) {
          worst = d;
          wx = x / 4;
          wy = y;
        }
      }
    }
    if (differing > 0) {
      std::fprintf(stderr, "%ld channel values differ by more than %d; worst %d at (%d, %d)\n", differing, tolerance,
                   worst, wx, wy);
      rc = 1;
    }
  }
  // Reached even when only one image loaded, hence the separate checks.
  if (a) SDL_FreeSurface(a);
  if (b) SDL_FreeSurface(b);
  return rc;
}
