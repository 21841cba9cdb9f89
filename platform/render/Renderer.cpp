/*
 * Draws shapes, text and images through SDL into a canvas texture of fixed logical size, which
 * EndFrame scales into the window between bars. Open leaves the canvas as SDL's render target, and
 * the draw calls and Screenshot depend on that, so EndFrame restores it after presenting. Input
 * runs the other way: PollEvents turns SDL events into InputState, and injected events pass
 * through the same queue. Shared state sits in Impl, which Teardown releases both on Close and
 * when Open fails.
 */
#include "platform/render/Renderer.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cmath>
#include <unordered_map>
#include <vector>

#include "platform/render/Letterbox.h"
#include "platform/render/RenderLog.h"
#include "platform/render/Tessellator.h"
#include "platform/render/TextRenderer.h"

namespace engine {

namespace {

// Coordinates beyond this only come from broken content; clamping keeps the int casts defined.
constexpr float kCoordLimit = 1e6f;
// Checked before the default window size is worked out, which also keeps lw * 3 far from int
// overflow.
constexpr int kMaxCanvasSide = 16384;

bool Finite(float v) { return std::isfinite(v); }
bool Finite(Vec2 p) { return Finite(p.x) && Finite(p.y); }
bool Finite(Rect r) { return Finite(r.x) && Finite(r.y) && Finite(r.width) && Finite(r.height); }
bool Finite(std::span<const Vec2> points) {
  for (Vec2 p : points) {
    if (!Finite(p)) return false;
  }
  return true;
}

// Pixel edge of a logical coordinate: a pixel is covered when its centre is inside the shape,
// which is also how the triangle rasteriser decides, so rects and geometry line up.
int Edge(float v) { return static_cast<int>(std::floor(std::clamp(v, -kCoordLimit, kCoordLimit) + 0.5f)); }

// Rounds the two edges, not the size, so rects that share a logical edge share a pixel edge too.
// From x = 2.6 with width 0.8 both edges round to 3 and the result is empty; a negative size gives
// a negative result, which callers have to reject.
SDL_Rect PixelRect(Rect r) {
  int x0 = Edge(r.x), y0 = Edge(r.y), x1 = Edge(r.x + r.width), y1 = Edge(r.y + r.height);
  return {x0, y0, x1 - x0, y1 - y0};
}

// The negated test sends NaN to 0 as well as negatives. Half intensity, 127.5, rounds to 128.
Uint8 Byte(float c) {
  if (!(c > 0)) return 0;
  if (c >= 1) return 255;
  return static_cast<Uint8>(std::lround(c * 255));
}

SDL_Color ToSdl(Color c) { return {Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a)}; }

// Translate matches on the scancode alone; the keycode is there to fill in injected events. Row
// order matters, because InjectKey uses the first row that carries its key.
struct KeyBinding {
  SDL_Scancode scancode;
  SDL_Keycode keycode;
  Key key;
};

// Back has two sources: Escape on the desktop and the phone's back button.
constexpr KeyBinding kKeyBindings[] = {
    {SDL_SCANCODE_W, SDLK_w, Key::W},          {SDL_SCANCODE_A, SDLK_a, Key::A},
    {SDL_SCANCODE_S, SDLK_s, Key::S},          {SDL_SCANCODE_D, SDLK_d, Key::D},
    {SDL_SCANCODE_UP, SDLK_UP, Key::Up},       {SDL_SCANCODE_DOWN, SDLK_DOWN, Key::Down},
    {SDL_SCANCODE_LEFT, SDLK_LEFT, Key::Left}, {SDL_SCANCODE_RIGHT, SDLK_RIGHT, Key::Right},
    {SDL_SCANCODE_ESCAPE, SDLK_ESCAPE, Key::Escape},
    {SDL_SCANCODE_AC_BACK, SDLK_AC_BACK, Key::Back},
    {SDL_SCANCODE_ESCAPE, SDLK_ESCAPE, Key::Back},
    {SDL_SCANCODE_SPACE, SDLK_SPACE, Key::Space},
    {SDL_SCANCODE_RETURN, SDLK_RETURN, Key::Enter},
    {SDL_SCANCODE_KP_ENTER, SDLK_KP_ENTER, Key::Enter},
};

// The texture belongs to the renderer that created it and is destroyed in Teardown.
struct ImageEntry {
  SDL_Texture* texture = nullptr;
  int width = 0;
  int height = 0;
};

}  // namespace

// Holds raw SDL handles that it owns. A handle is null until Open has created it and again after
// Teardown.
struct Renderer::Impl {
  RenderConfig config;
  // Survives Teardown so that the reason for a failed Open can still be read; the next Open clears
  // it.
  std::string error;
  bool open = false;
  bool headless = false;
  // The flags that were really started. Zero means there is nothing to quit, which lets Teardown
  // run repeatedly.
  Uint32 subsystems = 0;
  SDL_Window* window = nullptr;
  // Pixel memory behind the headless renderer, so it has to outlive that renderer.
  SDL_Surface* offscreen = nullptr;
  SDL_Renderer* renderer = nullptr;
  SDL_Texture* canvas = nullptr;
  Vec2 logicalSize;
  // In window coordinates, the units mouse events use; EndFrame asks for the output size in pixels
  // separately.
  Vec2 windowSize;
  TextRenderer text;
  // An image id is its index here plus one, so entries must not be removed or reordered while ids
  // are in use.
  std::vector<ImageEntry> images;
  std::unordered_map<std::string, int> imageByPath;  // 0 remembers a failed load
  std::vector<SDL_Rect> clips;                       // each already intersected with the one below
  // Set when the innermost clip has no area; CanDraw then blocks drawing in SDL's place.
  bool clipEmpty = false;
  bool warnedUnbalancedClip = false;
  bool warnedPopEmpty = false;
  // Scratch buffers reused by every shape.
  std::vector<SDL_Vertex> vertices;
  // Callers may pass points and indices straight to Geometry, since it writes to vertices alone.
  std::vector<int> indices;
  std::vector<Vec2> points;

  // The message, SDL_GetError text included, is complete before Teardown makes SDL calls that
  // could replace that text. Returning false lets Open hand the result straight back.
  bool Fail(const std::string& message) {
    Teardown();
    error = message;
    RenderLog::Error(error);
    return false;
  }

  // Works on a half-built or already closed state, since handles are tested and then nulled. The
  // order matters: textures go before the renderer that owns them, and the renderer before the
  // window or surface it draws to.
  void Teardown() {
    text.Close();
    for (ImageEntry& image : images) {
      if (image.texture) SDL_DestroyTexture(image.texture);
    }
    images.clear();
    imageByPath.clear();
    clips.clear();
    clipEmpty = false;
    if (canvas) SDL_DestroyTexture(canvas);
    if (renderer) SDL_DestroyRenderer(renderer);
    if (window) SDL_DestroyWindow(window);
    if (offscreen) SDL_FreeSurface(offscreen);
    canvas = nullptr;
    renderer = nullptr;
    window = nullptr;
    offscreen = nullptr;
    if (subsystems) {
      SDL_QuitSubSystem(subsystems);
      // SDL's process-wide state (the D-Bus link among others) only goes with SDL_Quit; do that
      // once nobody else (audio, another renderer) still uses SDL.
      if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) SDL_Quit();
    }
    subsystems = 0;
    open = false;
  }

  bool CanDraw() const { return renderer && !clipEmpty; }

  // Computed afresh from the current sizes, so a resize affects the very next conversion.
  Letterbox Box() const { return Letterbox::Fit(logicalSize, windowSize); }

  // Has to follow each change to the clip stack, or SDL and clipEmpty go on describing the old
  // top.
  void ApplyClip() {
    clipEmpty = false;
    if (clips.empty()) {
      SDL_RenderSetClipRect(renderer, nullptr);
    } else if (clips.back().w <= 0 || clips.back().h <= 0) {
      // SDL treats an empty clip rect as "no clip"; nothing may be drawn instead.
      clipEmpty = true;
    } else {
      SDL_RenderSetClipRect(renderer, &clips.back());
    }
  }

  // Draws untextured triangles in one colour; idx holds triples of indices into pts.
  void Geometry(std::span<const Vec2> pts, std::span<const int> idx, Color color) {
    if (pts.empty() || idx.empty()) return;
    SDL_Color c = ToSdl(color);
    vertices.resize(pts.size());
    for (size_t i = 0; i < pts.size(); ++i) {
      vertices[i] = {{std::clamp(pts[i].x, -kCoordLimit, kCoordLimit), std::clamp(pts[i].y, -kCoordLimit, kCoordLimit)},
                     c,
                     {0, 0}};
    }
    SDL_RenderGeometry(renderer, nullptr, vertices.data(), static_cast<int>(vertices.size()), idx.data(),
                       static_cast<int>(idx.size()));
  }

  // pts[0] is the hub, pts[1..] the rim in order.
  void Fan(std::span<const Vec2> pts, Color color) {
    indices.clear();
    // A hub with four rim points gives 0,1,2, then 0,2,3, then 0,3,4. The fan does not close
    // itself: a full outline has to repeat its first rim point at the end.
    for (int i = 1; i + 1 < static_cast<int>(pts.size()); ++i) indices.insert(indices.end(), {0, i, i + 1});
    Geometry(pts, indices, color);
  }

  // Id 3 maps to images[2]. The pointer refers into the vector, so it must not be kept across a
  // LoadImage, which may move the entries.
  const ImageEntry* FindImage(ImageId id) const {
    if (!id.IsValid() || static_cast<size_t>(id.value) > images.size()) return nullptr;
    return &images[id.value - 1];
  }

  Vec2 ToLogical(int x, int y) const { return Box().WindowToLogical({static_cast<float>(x), static_cast<float>(y)}); }

  // The arguments are a fallback for headless mode; with a window, SDL is asked for its present
  // size.
  void UpdateWindowSize(int w, int h) {
    if (window) SDL_GetWindowSize(window, &w, &h);
    windowSize = {static_cast<float>(w), static_cast<float>(h)};
  }

  // Events are applied in queue order, so a pointer event that follows a resize is already
  // converted with the new window size.
  void Translate(const SDL_Event& e, InputState& input) {
    switch (e.type) {
      case SDL_QUIT:
        input.quitRequested = true;
        break;
      case SDL_MOUSEBUTTONDOWN:
        if (e.button.button == SDL_BUTTON_LEFT) input.PressPointer(ToLogical(e.button.x, e.button.y), 0);
        break;
      case SDL_MOUSEBUTTONUP:
        if (e.button.button == SDL_BUTTON_LEFT) input.ReleasePointer(ToLogical(e.button.x, e.button.y));
        break;
      case SDL_MOUSEMOTION:
        input.MovePointer(ToLogical(e.motion.x, e.motion.y));
        break;
      case SDL_KEYDOWN:
      case SDL_KEYUP:
        if (e.key.repeat) break;
        // The loop runs on after a match because Escape has two rows and must drive both
        // Key::Escape and Key::Back.
        for (const KeyBinding& b : kKeyBindings) {
          if (b.scancode != e.key.keysym.scancode) continue;
          if (e.type == SDL_KEYDOWN) {
            input.PressKey(b.key);
          } else {
            input.ReleaseKey(b.key);
          }
        }
        break;
      case SDL_WINDOWEVENT:
        switch (e.window.event) {
          // SDL can send both events for one resize. Handling both is harmless, as the second
          // stores the current size again and sets the same flag.
          case SDL_WINDOWEVENT_SIZE_CHANGED:
          case SDL_WINDOWEVENT_RESIZED:
            UpdateWindowSize(e.window.data1, e.window.data2);
            input.windowResized = true;
            break;
          case SDL_WINDOWEVENT_FOCUS_GAINED:
            input.GainFocus();
            break;
          case SDL_WINDOWEVENT_FOCUS_LOST:
            input.LoseFocus();
            break;
          case SDL_WINDOWEVENT_MINIMIZED:
            input.Minimize();
            break;
          case SDL_WINDOWEVENT_RESTORED:
            input.Restore();
            break;
          default:
            break;
        }
        break;
      // Mobile systems report background and foreground this way. If a window event tells of the
      // same change, InputState still raises a single edge.
      case SDL_APP_WILLENTERBACKGROUND:
        input.Minimize();
        break;
      case SDL_APP_DIDENTERFOREGROUND:
        input.Restore();
        break;
      default:
        break;
    }
  }

  void PushEvent(SDL_Event& e) {
    // A negative result is an error; zero means an event filter dropped the event, which is not
    // reported.
    if (SDL_PushEvent(&e) < 0) RenderLog::Warning(std::string("Renderer: cannot queue an input event: ") + SDL_GetError());
  }
};

Renderer::Renderer() : impl_(std::make_unique<Impl>()) {}

Renderer::~Renderer() { Close(); }

// Closes first, so reopening discards the loaded images and their old ids no longer apply.
// Failures return through Fail, which leaves the renderer closed with nothing half open.
bool Renderer::Open(const RenderConfig& config) {
  Close();
  Impl& m = *impl_;
  m.config = config;
  m.error.clear();
  int lw = config.logicalWidth, lh = config.logicalHeight;
  if (lw <= 0 || lh <= 0 || lw > kMaxCanvasSide || lh > kMaxCanvasSide) {
    return m.Fail("Renderer: bad logical size " + std::to_string(lw) + "x" + std::to_string(lh));
  }
  int ww = config.windowWidth, wh = config.windowHeight;
  // One missing side replaces both. With a 720x1280 canvas, a request for 400x0 becomes 540x960 in
  // a window and 720x1280 when headless.
  if (ww <= 0 || wh <= 0) {
    ww = config.headless ? lw : lw * 3 / 4;
    wh = config.headless ? lh : lh * 3 / 4;
  }
  if (ww > kMaxCanvasSide || wh > kMaxCanvasSide) {
    return m.Fail("Renderer: bad window size " + std::to_string(ww) + "x" + std::to_string(wh));
  }
  m.headless = config.headless;

  if (m.headless) {
    // No video subsystem at all: the same software renderer draws into a plain surface.
    if (SDL_InitSubSystem(SDL_INIT_EVENTS) != 0) {
      return m.Fail(std::string("Renderer: cannot start SDL events: ") + SDL_GetError());
    }
    // Recorded once the start has succeeded, so Teardown does not quit a subsystem that this
    // object never started.
    m.subsystems = SDL_INIT_EVENTS;
    m.offscreen = SDL_CreateRGBSurfaceWithFormat(0, ww, wh, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!m.offscreen) return m.Fail(std::string("Renderer: cannot create the offscreen surface: ") + SDL_GetError());
    m.renderer = SDL_CreateSoftwareRenderer(m.offscreen);
  } else {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
      return m.Fail(std::string("Renderer: no display to open a window on (") + SDL_GetError() +
                    "); open headless or set SDL_VIDEODRIVER=dummy");
    }
    m.subsystems = SDL_INIT_VIDEO | SDL_INIT_EVENTS;
    Uint32 flags = SDL_WINDOW_SHOWN | (config.resizable ? SDL_WINDOW_RESIZABLE : 0);
    m.window = SDL_CreateWindow(config.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, ww, wh, flags);
    if (!m.window) return m.Fail(std::string("Renderer: cannot create the window: ") + SDL_GetError());
    if (!config.forceSoftware) {
      // If this fails the renderer stays null and the software attempt below takes over, so a
      // machine without acceleration still gets a window.
      m.renderer = SDL_CreateRenderer(m.window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
    }
    if (!m.renderer) m.renderer = SDL_CreateRenderer(m.window, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
    // The system may grant another size than requested, and pointer conversion needs the real one.
    SDL_GetWindowSize(m.window, &ww, &wh);
  }
  if (!m.renderer) return m.Fail(std::string("Renderer: cannot create a renderer: ") + SDL_GetError());

  // One canvas pixel is one logical pixel, so drawing needs no scaling until EndFrame.
  m.canvas = SDL_CreateTexture(m.renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, lw, lh);
  if (!m.canvas) return m.Fail(std::string("Renderer: cannot create the canvas: ") + SDL_GetError());
  // The canvas replaces the window's pixels; its alpha must not blend with the bars.
  SDL_SetTextureBlendMode(m.canvas, SDL_BLENDMODE_NONE);
  SDL_SetTextureScaleMode(m.canvas, SDL_ScaleModeLinear);
  if (SDL_SetRenderTarget(m.renderer, m.canvas) != 0) {
    return m.Fail(std::string("Renderer: cannot draw into the canvas: ") + SDL_GetError());
  }
  // Applies to filled rects and untextured geometry; textures carry their own blend mode.
  SDL_SetRenderDrawBlendMode(m.renderer, SDL_BLENDMODE_BLEND);
  // The result is not checked: missing PNG support does not stop Open but shows up later as failed
  // image loads.
  IMG_Init(IMG_INIT_PNG);
  m.text.Open(m.renderer, config.fontPath, config.boldFontPath, config.textCacheEntries);
  m.logicalSize = {static_cast<float>(lw), static_cast<float>(lh)};
  m.windowSize = {static_cast<float>(ww), static_cast<float>(wh)};
  m.open = true;
  // Gives the new canvas defined pixels, so drawing or a screenshot before the first real frame
  // does not meet leftovers.
  BeginFrame(Color::Black());
  return true;
}

void Renderer::Close() { impl_->Teardown(); }

bool Renderer::IsOpen() const { return impl_->open; }

// The headless flag outlives Teardown, hence the test for open as well.
bool Renderer::IsHeadless() const { return impl_->open && impl_->headless; }

const std::string& Renderer::LastError() const { return impl_->error; }

std::string Renderer::DriverName() const {
  SDL_RendererInfo info;
  if (!impl_->renderer || SDL_GetRendererInfo(impl_->renderer, &info) != 0) return {};
  // A std::string must not be built from a null pointer, so a missing name becomes empty text.
  return info.name ? info.name : "";
}

Vec2 Renderer::LogicalSize() const { return impl_->logicalSize; }

Vec2 Renderer::WindowSize() const { return impl_->windowSize; }

// Both conversions still answer after Close, using the last known sizes, because Teardown leaves
// those in place.
Vec2 Renderer::WindowToLogical(Vec2 window) const { return impl_->Box().WindowToLogical(window); }

Vec2 Renderer::LogicalToWindow(Vec2 logical) const { return impl_->Box().LogicalToWindow(logical); }

// Clips are dropped before anything is drawn, so an unbalanced push cannot carry over and hide the
// new frame.
void Renderer::BeginFrame(Color clearColor) {
  Impl& m = *impl_;
  if (!m.renderer) return;
  m.clips.clear();
  m.ApplyClip();
  SDL_Color c = ToSdl(clearColor);
  SDL_SetRenderDrawColor(m.renderer, c.r, c.g, c.b, c.a);
  SDL_RenderClear(m.renderer);
}

void Renderer::EndFrame() {
  Impl& m = *impl_;
  if (!m.renderer) return;
  if (!m.clips.empty()) {
    // Logged once per Renderer, even across Close and Open, because an unbalanced draw routine
    // would otherwise fill the log every frame.
    if (!m.warnedUnbalancedClip) RenderLog::Warning("Renderer: frame ended with " + std::to_string(m.clips.size()) + " clip(s) still pushed");
    m.warnedUnbalancedClip = true;
    m.clips.clear();
    m.ApplyClip();
  }
  if (m.headless) return;  // nothing shows the offscreen surface; screenshots read the canvas
  // A null target is the window itself. Clearing it to black paints the bars, and the canvas is
  // then copied over the middle.
  SDL_SetRenderTarget(m.renderer, nullptr);
  SDL_SetRenderDrawColor(m.renderer, 0, 0, 0, 255);
  SDL_RenderClear(m.renderer);
  int ow = 0, oh = 0;
  // On high-density displays the output can have more pixels than the window size says, so this
  // fit is separate from Box. A 720x1280 canvas in a 1000x1280 output keeps scale 1 and starts at
  // x = 140.
  SDL_GetRendererOutputSize(m.renderer, &ow, &oh);
  Letterbox box = Letterbox::Fit(m.logicalSize, {static_cast<float>(ow), static_cast<float>(oh)});
  SDL_Rect dst = PixelRect(box.CanvasRect());
  SDL_RenderCopy(m.renderer, m.canvas, nullptr, &dst);
  SDL_RenderPresent(m.renderer);
  // Without this, the next frame's shapes would go straight to the window, unscaled.
  SDL_SetRenderTarget(m.renderer, m.canvas);
}

// Saves the canvas at logical size, without the bars, whatever the window size. It can be called
// before or after EndFrame, since the canvas is the render target at both points.
bool Renderer::Screenshot(const std::string& path) {
  Impl& m = *impl_;
  if (!m.renderer) {
    RenderLog::Error("Renderer: screenshot '" + path + "' asked while closed");
    return false;
  }
  int w = static_cast<int>(m.logicalSize.x), h = static_cast<int>(m.logicalSize.y);
  SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
  if (!shot) {
    RenderLog::Error(std::string("Renderer: cannot allocate a screenshot: ") + SDL_GetError());
    return false;
  }
  bool ok = SDL_RenderReadPixels(m.renderer, nullptr, SDL_PIXELFORMAT_RGBA32, shot->pixels, shot->pitch) == 0;
  if (ok) {
    // The window ignores the canvas alpha; so does the picture of it.
    auto* bytes = static_cast<Uint8*>(shot->pixels);
    for (int y = 0; y < h; ++y) {
      // Rows are stepped by pitch, which may be larger than w * 4. RGBA32 stores alpha as the
      // fourth byte on any byte order.
      Uint8* row = bytes + static_cast<size_t>(y) * shot->pitch;
      for (int x = 0; x < w; ++x) row[x * 4 + 3] = 255;
    }
    ok = IMG_SavePNG(shot, path.c_str()) == 0;
  }
  if (!ok) RenderLog::Error("Renderer: cannot save screenshot '" + path + "': " + SDL_GetError());
  SDL_FreeSurface(shot);
  return ok;
}

void Renderer::FillRect(Rect rect, Color color) {
  Impl& m = *impl_;
  // Written as a negated comparison so that a NaN alpha is rejected too; the other shapes do the
  // same.
  if (!m.CanDraw() || !Finite(rect) || !(color.a > 0)) return;
  SDL_Rect r = PixelRect(rect);
  if (r.w <= 0 || r.h <= 0) return;
  SDL_Color c = ToSdl(color);
  SDL_SetRenderDrawColor(m.renderer, c.r, c.g, c.b, c.a);
  SDL_RenderFillRect(m.renderer, &r);
}

void Renderer::FillRoundedRect(Rect rect, float radius, Color color) {
  Impl& m = *impl_;
  if (!m.CanDraw() || !Finite(rect) || !(color.a > 0) || rect.width <= 0 || rect.height <= 0) return;
  // Capped at half the shorter side, where the corners meet: radius 50 on a 100x40 rect becomes
  // 20. A non-finite radius counts as 0.
  float r = std::min(Finite(radius) ? radius : 0.0f, std::min(rect.width, rect.height) * 0.5f);
  // Corners under half a pixel would not show, and negative radii end up here as well.
  if (!(r >= 0.5f)) {
    FillRect(rect, color);
    return;
  }
  std::vector<Vec2> outline = Tessellator::RoundedRect(rect, r);
  // The hub is the centre. A rounded rect is convex, so the fan covers it without overlap.
  m.points.assign(1, Vec2{rect.x + rect.width * 0.5f, rect.y + rect.height * 0.5f});
  m.points.insert(m.points.end(), outline.begin(), outline.end());
  // Repeating the first rim point adds the closing wedge, which would otherwise stay empty.
  m.points.push_back(outline.front());
  m.Fan(m.points, color);
}

void Renderer::DrawRectOutline(Rect rect, float thickness, Color color) {
  Impl& m = *impl_;
  if (!m.CanDraw() || !Finite(rect) || !Finite(thickness) || !(color.a > 0) || thickness <= 0) return;
  // Edges are rounded once and shared, so the four bands neither overlap nor leave gaps.
  int x0 = Edge(rect.x), x1 = Edge(rect.x + rect.width), y0 = Edge(rect.y), y1 = Edge(rect.y + rect.height);
  // The border grows inwards: from x = 0 with width 10 and thickness 2, the hole runs from 2 to 8.
  int ix0 = Edge(rect.x + thickness), ix1 = Edge(rect.x + rect.width - thickness);
  int iy0 = Edge(rect.y + thickness), iy1 = Edge(rect.y + rect.height - thickness);
  if (x1 <= x0 || y1 <= y0) return;
  SDL_Color c = ToSdl(color);
  SDL_SetRenderDrawColor(m.renderer, c.r, c.g, c.b, c.a);
  // The bands meet or cross, as with thickness 5 on a width of 10. A single fill keeps a
  // translucent colour from being blended twice.
  if (ix0 >= ix1 || iy0 >= iy1) {
    SDL_Rect all{x0, y0, x1 - x0, y1 - y0};
    SDL_RenderFillRect(m.renderer, &all);
    return;
  }
  // Top and bottom take the full width and the sides fit between them, so a corner pixel is
  // painted once.
  const SDL_Rect bands[4] = {{x0, y0, x1 - x0, iy0 - y0},
                             {x0, iy1, x1 - x0, y1 - iy1},
                             {x0, iy0, ix0 - x0, iy1 - iy0},
                             {ix1, iy0, x1 - ix1, iy1 - iy0}};
  for (const SDL_Rect& band : bands) {
    if (band.w > 0 && band.h > 0) SDL_RenderFillRect(m.renderer, &band);
  }
}

// The default fill is a full turn, and inner radius 0 makes FillArc take its fan path.
void Renderer::FillCircle(Vec2 center, float radius, Color color) {
  FillArc(center, 0, radius, RadialFill{}, color);
}

// Thickness is measured inwards from the radius: 20 with thickness 5 covers 15 to 20, and a
// thickness of at least the radius gives a full disc.
void Renderer::DrawCircleOutline(Vec2 center, float radius, float thickness, Color color) {
  if (!Finite(thickness) || thickness <= 0) return;
  FillArc(center, std::max(0.0f, radius - thickness), radius, RadialFill{}, color);
}

// Builds a pie as a fan around the centre and a ring as a strip between two arcs.
void Renderer::FillArc(Vec2 center, float innerRadius, float outerRadius, RadialFill fill, Color color) {
  Impl& m = *impl_;
  if (!m.CanDraw() || !Finite(center) || !Finite(innerRadius) || !Finite(outerRadius) || !Finite(fill.startDegrees) ||
      !Finite(fill.amount) || !(color.a > 0)) {
    return;
  }
  if (!(outerRadius > 0) || !(fill.amount > 0)) return;
  float inner = std::clamp(innerRadius, 0.0f, outerRadius);
  // An amount of 0.25 sweeps 90 degrees; anything above 1 is held at a full turn.
  float sweep = Mathf::Clamp01(fill.amount) * 360.0f;
  // Chosen for the outer arc and reused for the inner one, so points with the same index lie at
  // the same angle and can be joined.
  int segments = Tessellator::ArcSegments(outerRadius, sweep);
  std::vector<Vec2> outer = Tessellator::Arc(center, outerRadius, fill, segments);
  if (inner <= 0) {
    m.points.assign(1, center);
    m.points.insert(m.points.end(), outer.begin(), outer.end());
    m.Fan(m.points, color);
    return;
  }
  std::vector<Vec2> in = Tessellator::Arc(center, inner, fill, segments);
  m.points.clear();
  m.indices.clear();
  for (size_t i = 0; i < outer.size(); ++i) {
    m.points.push_back(outer[i]);
    m.points.push_back(in[i]);
  }
  for (int i = 0; i + 1 < static_cast<int>(outer.size()); ++i) {
    // Outer points have even indices and inner points odd ones. For i = 0 the quad becomes the
    // triangles 0,2,1 and 1,2,3.
    int o = 2 * i, n = 2 * i + 1;
    m.indices.insert(m.indices.end(), {o, o + 2, n, n, o + 2, n + 2});
  }
  m.Geometry(m.points, m.indices, color);
}

void Renderer::DrawLine(Vec2 a, Vec2 b, float thickness, Color color) {
  Impl& m = *impl_;
  if (!m.CanDraw() || !Finite(a) || !Finite(b) || !Finite(thickness) || !(color.a > 0)) return;
  Vec2 d = b - a;
  float length = d.Magnitude();
  // Such a short line has no usable direction, and dividing by its length below would blow up at
  // zero.
  if (length < 1e-4f) return;
  // Thinner than a pixel would leave gaps along the line; a hairline is one pixel.
  float half = std::max(thickness, 1.0f) * 0.5f;
  // A vector across the line, half its thickness long. From (0, 0) to (10, 0) with thickness 4 it
  // is (0, 2), which gives corners at y = 2 and y = -2.
  Vec2 n{-d.y / length * half, d.x / length * half};
  m.points.assign({a + n, b + n, b - n, a - n});
  m.indices.assign({0, 1, 2, 0, 2, 3});
  m.Geometry(m.points, m.indices, color);
}

void Renderer::FillPolygon(std::span<const Vec2> points, Color color) {
  Impl& m = *impl_;
  if (!m.CanDraw() || points.size() < 3 || !Finite(points) || !(color.a > 0)) return;
  m.points.clear();
  for (Vec2 p : points) {
    // Drops a point equal to the one before it. Together with the closing-point check below, this
    // leaves a ring without zero-length edges.
    if (m.points.empty() || !(m.points.back() == p)) m.points.push_back(p);
  }
  if (m.points.size() > 1 && m.points.front() == m.points.back()) m.points.pop_back();
  if (m.points.size() < 3) return;
  m.indices.clear();
  if (Tessellator::IsConvex(m.points)) {
    // A convex ring of n points needs n - 2 triangles from its first corner. On a concave one such
    // a fan could cover area outside the shape, hence the other branch.
    for (int i = 1; i + 1 < static_cast<int>(m.points.size()); ++i) m.indices.insert(m.indices.end(), {0, i, i + 1});
  } else {
    m.indices = Tessellator::Triangulate(m.points);
  }
  m.Geometry(m.points, m.indices, color);
}

void Renderer::PushClip(Rect rect) {
  Impl& m = *impl_;
  if (!m.renderer) return;
  // A bad rect becomes an empty clip and is still pushed, so the caller's PopClip keeps its match.
  SDL_Rect r = Finite(rect) ? PixelRect(rect) : SDL_Rect{0, 0, 0, 0};
  if (r.w < 0 || r.h < 0) r = {0, 0, 0, 0};
  if (!m.clips.empty()) {
    SDL_Rect out;
    // Nested clips can only shrink the area: 0 to 100 with 50 to 150 inside it leaves 50 to 100,
    // and no overlap leaves an empty clip.
    if (!SDL_IntersectRect(&m.clips.back(), &r, &out)) out = {0, 0, 0, 0};
    r = out;
  }
  m.clips.push_back(r);
  m.ApplyClip();
}

void Renderer::PopClip() {
  Impl& m = *impl_;
  if (!m.renderer) return;
  if (m.clips.empty()) {
    if (!m.warnedPopEmpty) RenderLog::Warning("Renderer: PopClip without a matching PushClip");
    m.warnedPopEmpty = true;
    return;
  }
  // The entry below already holds its own intersection, so nothing has to be recomputed.
  m.clips.pop_back();
  m.ApplyClip();
}

// Lays the text out, decides how many lines to show, places that block in the box and then draws
// it piece by piece.
void Renderer::DrawText(std::string_view text, Rect rect, const TextStyle& style) {
  Impl& m = *impl_;
  if (!m.CanDraw() || text.empty() || !Finite(rect)) return;
  auto layout = m.text.Layout(text, style, style.wrap ? rect.width : 0);
  size_t count = layout->lines.size();
  float height = layout->height;
  bool truncate = style.overflow == TextOverflow::Truncate;
  if (truncate) {
    height = 0;
    count = 0;
    for (const TextLayout::Line& line : layout->lines) {
      // The small tolerance keeps rounding from dropping the last line of a box sized to its text.
      // Three lines of 40 in a height of 100 leave two lines and a block height of 80.
      if (height + line.height > rect.height + 0.01f) break;
      height += line.height;
      ++count;
    }
  }
  if (count == 0) return;
  float y = rect.y;
  // Uses the height of the lines that are kept. Overflowing text gets a negative shift: 160 in a
  // box of 100 starts 30 above it and ends 30 below.
  if (style.vertical == VerticalAlign::Middle) y += (rect.height - height) * 0.5f;
  if (style.vertical == VerticalAlign::Bottom) y += rect.height - height;
  // Pushed after the early return above, so push and pop stay paired.
  if (truncate) PushClip(rect);
  // CanDraw is tested again because the clip just pushed may be empty; PopClip below still runs in
  // that case.
  for (size_t i = 0; i < count && m.CanDraw(); ++i) {
    const TextLayout::Line& line = layout->lines[i];
    float x = rect.x;
    if (style.horizontal == HorizontalAlign::Center) x += (rect.width - line.width) * 0.5f;
    if (style.horizontal == HorizontalAlign::Right) x += rect.width - line.width;
    for (const TextLayout::Piece& piece : line.pieces) {
      if (!(piece.color.a > 0)) continue;
      TextRenderer::Texture t = m.text.Render(piece.text, piece.size, piece.bold);
      if (!t.texture) continue;
      SDL_Color c = ToSdl(piece.color);
      // Render is not given a colour, so the tint is set on the texture before each copy.
      SDL_SetTextureColorMod(t.texture, c.r, c.g, c.b);
      SDL_SetTextureAlphaMod(t.texture, c.a);
      // The position is rounded but the texture keeps its own size, so glyphs are not resampled.
      SDL_Rect dst{Edge(x + piece.x), Edge(y + piece.y), t.width, t.height};
      SDL_RenderCopy(m.renderer, t.texture, nullptr, &dst);
    }
    y += line.height;
  }
  if (truncate) PopClip();
}

// Uses the same layout as DrawText, so the two agree on line breaks. A non-finite width means no
// wrapping, and the height includes lines that Truncate would drop.
Vec2 Renderer::MeasureText(std::string_view text, const TextStyle& style, float maxWidth) {
  Impl& m = *impl_;
  if (!m.renderer || text.empty()) return {};
  auto layout = m.text.Layout(text, style, style.wrap && Finite(maxWidth) ? maxWidth : 0);
  return {layout->width, layout->height};
}

ImageId Renderer::LoadImage(const std::string& path) {
  Impl& m = *impl_;
  if (!m.renderer) {
    RenderLog::Error("Renderer: image '" + path + "' loaded while closed");
    return {};
  }
  // A remembered failure returns 0 here, so a missing file is neither read nor reported again
  // until the renderer is closed.
  if (auto it = m.imageByPath.find(path); it != m.imageByPath.end()) return {it->second};
  SDL_Surface* surface = IMG_Load(path.c_str());
  SDL_Texture* texture = surface ? SDL_CreateTextureFromSurface(m.renderer, surface) : nullptr;
  if (!texture) {
    // SDL_image shares SDL's error text, so this also covers a texture that could not be created
    // from a decoded file.
    RenderLog::Warning("Renderer: cannot load image '" + path + "': " + IMG_GetError());
    if (surface) SDL_FreeSurface(surface);
    m.imageByPath[path] = 0;
    return {};
  }
  ImageEntry entry{texture, surface->w, surface->h};
  SDL_FreeSurface(surface);
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
  m.images.push_back(entry);
  // Taken after the push, so the first image gets id 1 and 0 stays invalid.
  int id = static_cast<int>(m.images.size());
  m.imageByPath[path] = id;
  return {id};
}

Vec2 Renderer::ImageSize(ImageId id) const {
  const ImageEntry* image = impl_->FindImage(id);
  if (!image) return {};
  return {static_cast<float>(image->width), static_cast<float>(image->height)};
}

void Renderer::DrawImage(ImageId id, Rect dst, Color tint, std::optional<Rect> source) {
  Impl& m = *impl_;
  const ImageEntry* image = m.FindImage(id);
  if (!image || !m.CanDraw() || !Finite(dst) || !(tint.a > 0)) return;
  SDL_Rect d = PixelRect(dst);
  if (d.w <= 0 || d.h <= 0) return;
  SDL_Rect s{0, 0, image->width, image->height};
  // The source is given in image pixels and rounded like any other rect; an empty one draws
  // nothing.
  if (source) {
    if (!Finite(*source)) return;
    s = PixelRect(*source);
    if (s.w <= 0 || s.h <= 0) return;
  }
  SDL_Color c = ToSdl(tint);
  // Tint is stored in the texture, so it is set before each draw or the previous caller's colour
  // would remain.
  SDL_SetTextureColorMod(image->texture, c.r, c.g, c.b);
  SDL_SetTextureAlphaMod(image->texture, c.a);
  SDL_RenderCopy(m.renderer, image->texture, &s, &d);
}

void Renderer::DrawImageRadial(ImageId id, Rect dst, RadialFill fill, Color tint, std::optional<Rect> source) {
  Impl& m = *impl_;
  const ImageEntry* image = m.FindImage(id);
  if (!image || !m.CanDraw() || !Finite(dst) || !Finite(fill.amount) || !Finite(fill.startDegrees)) return;
  // A full turn is the plain image, so the simpler copy path is used.
  if (fill.amount >= 1) {
    DrawImage(id, dst, tint, source);
    return;
  }
  // The size check also protects the divisions by dst.width and dst.height below.
  if (!(tint.a > 0) || dst.width <= 0 || dst.height <= 0) return;
  std::vector<Vec2> fan = Tessellator::RadialRect(dst, fill);
  if (fan.size() < 3) return;
  Rect src = source.value_or(Rect{0, 0, static_cast<float>(image->width), static_cast<float>(image->height)});
  if (!Finite(src)) return;
  SDL_Color c = ToSdl(tint);
  // Geometry takes its tint from the vertices; a leftover texture tint from DrawImage must not
  // multiply in as well.
  SDL_SetTextureColorMod(image->texture, 255, 255, 255);
  SDL_SetTextureAlphaMod(image->texture, 255);
  m.vertices.resize(fan.size());
  for (size_t i = 0; i < fan.size(); ++i) {
    // Maps the point's place in dst to the same place in the source, as a fraction of the image.
    // At x = 200 in a dst from 100 to 300, with source 0 to 64 of a 128-pixel image, u is 0.25.
    float u = (src.x + (fan[i].x - dst.x) / dst.width * src.width) / image->width;
    float v = (src.y + (fan[i].y - dst.y) / dst.height * src.height) / image->height;
    m.vertices[i] = {{fan[i].x, fan[i].y}, c, {u, v}};
  }
  m.indices.clear();
  for (int i = 1; i + 1 < static_cast<int>(fan.size()); ++i) m.indices.insert(m.indices.end(), {0, i, i + 1});
  SDL_RenderGeometry(m.renderer, image->texture, m.vertices.data(), static_cast<int>(m.vertices.size()),
                     m.indices.data(), static_cast<int>(m.indices.size()));
}

void Renderer::PollEvents(InputState& input) {
  Impl& m = *impl_;
  // Runs even while closed, so old edges do not repeat on later polls.
  input.BeginFrame();
  if (!m.renderer) return;
  SDL_Event e;
  while (SDL_PollEvent(&e)) m.Translate(e, input);
  // Copied after the loop so that it includes a resize from this poll.
  input.windowSize = m.windowSize;
}

// Queues a mouse event as SDL would, so it takes effect at the next PollEvents. Rounding to window
// pixels can shift the point: at scale 0.75 without bars, logical x 101 becomes 76 and reads back
// as about 101.3.
void Renderer::InjectPointer(PointerPhase phase, Vec2 logical) {
  Impl& m = *impl_;
  if (!m.renderer || !Finite(logical)) return;
  Vec2 w = m.Box().LogicalToWindow(logical);
  int x = Edge(w.x), y = Edge(w.y);  // nearest window pixel
  SDL_Event e{};
  Uint32 windowId = m.window ? SDL_GetWindowID(m.window) : 0;
  if (phase == PointerPhase::Move) {
    e.type = SDL_MOUSEMOTION;
    e.motion.timestamp = SDL_GetTicks();
    e.motion.windowID = windowId;
    e.motion.x = x;
    e.motion.y = y;
  } else {
    e.type = phase == PointerPhase::Down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    e.button.timestamp = SDL_GetTicks();
    e.button.windowID = windowId;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.state = phase == PointerPhase::Down ? SDL_PRESSED : SDL_RELEASED;
    e.button.clicks = 1;
    e.button.x = x;
    e.button.y = y;
  }
  m.PushEvent(e);
}

// Sends one event, from the first row for the key. Back therefore travels as the phone's back
// button and does not press Escape as well.
void Renderer::InjectKey(Key key, bool down) {
  Impl& m = *impl_;
  if (!m.renderer) return;
  for (const KeyBinding& b : kKeyBindings) {
    if (b.key != key) continue;
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.timestamp = SDL_GetTicks();
    e.key.windowID = m.window ? SDL_GetWindowID(m.window) : 0;
    e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.key.keysym.scancode = b.scancode;
    e.key.keysym.sym = b.keycode;
    m.PushEvent(e);
    return;
  }
}

void Renderer::InjectQuit() {
  if (!impl_->renderer) return;
  SDL_Event e{};
  e.type = SDL_QUIT;
  e.quit.timestamp = SDL_GetTicks();
  impl_->PushEvent(e);
}

size_t Renderer::CachedTextTextures() const { return impl_->text.CachedTextures(); }

}  // namespace engine
