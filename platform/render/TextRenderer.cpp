/*
 * Opens SDL_ttf fonts on demand, measures text with them, and caches finished layouts and rendered
 * textures under string keys. State is itself the Measurer given to TextLayout, so lines are
 * broken with the same fonts that Render draws with. Open has to come before text can appear:
 * until then, or if SDL_ttf fails to start, Font returns null, widths and heights are zero, and
 * Render returns an empty texture. Close releases everything and leaves the object ready for
 * another Open.
 */
#include "platform/render/TextRenderer.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <cmath>
#include <map>
#include <set>

#include "platform/render/LruCache.h"
#include "platform/render/RenderLog.h"

namespace engine {

namespace {
constexpr int kMinFontSize = 1;
// Larger sizes only come from bad content, and would render huge textures.
constexpr int kMaxFontSize = 512;
// 64 MiB, counted at four bytes per pixel. It limits the texture cache in addition to the entry
// count, since a few large texts can outweigh hundreds of small ones.
constexpr size_t kTextureByteBudget = 64u << 20;

// Three decimals, so values that differ only beyond that share a cache key.
std::string NumberKey(float v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.3f", v);
  return buf;
}
}  // namespace

struct TextRenderer::State : TextLayout::Measurer {
  SDL_Renderer* renderer = nullptr;
  std::string paths[2];
  bool ttfReady = false;
  // Fonts open lazily, also from the const measuring calls.
  mutable std::map<std::pair<int, bool>, TTF_Font*> fonts;
  mutable std::set<std::string> failedPaths;
  mutable std::set<float> loggedSizes;
  size_t textureBytes = 0;
  // Must subtract exactly what Render adds for an entry, or textureBytes drifts away from what the
  // cache holds. The callback captures this, so a State must stay at one address.
  LruCache<Texture> textures{512, [this](Texture& t) {
                               textureBytes -= static_cast<size_t>(t.width) * t.height * 4;
                               if (t.texture) SDL_DestroyTexture(t.texture);
                             }};
  LruCache<std::shared_ptr<const TextLayout::Result>> layouts{512};

  // Rounds to the whole pixel size the font is opened at and clamps it: 14.5 gives 15, 0.3 gives
  // 1, 600 gives 512, and NaN or infinity gives 1.
  int PixelSize(float size) const {
    float rounded = std::isfinite(size) ? std::round(size) : 0;
    if (rounded >= kMinFontSize && rounded <= kMaxFontSize) return static_cast<int>(rounded);
    // Warns once per distinct bad size until Close. NaN has no order and would break the set, so
    // non-finite sizes are all filed under -1.
    if (loggedSizes.insert(std::isfinite(size) ? size : -1.0f).second) {
      RenderLog::Warning("TextRenderer: font size " + NumberKey(size) + " out of range, clamped to [" +
                         std::to_string(kMinFontSize) + ", " + std::to_string(kMaxFontSize) + "]");
    }
    return rounded > kMaxFontSize ? kMaxFontSize : kMinFontSize;
  }

  TTF_Font* Font(float size, bool bold) const {
    if (!ttfReady) return nullptr;
    int px = PixelSize(size);
    auto key = std::make_pair(px, bold);
    if (auto it = fonts.find(key); it != fonts.end()) return it->second;
    const std::string& path = paths[bold ? 1 : 0];
    TTF_Font* font = nullptr;
    // Failures are remembered by path, so a font file that failed at one size is not tried again
    // at another.
    if (!failedPaths.count(path)) {
      font = TTF_OpenFont(path.c_str(), px);
      if (!font) {
        failedPaths.insert(path);
        RenderLog::Error("TextRenderer: cannot open font '" + path + "': " + TTF_GetError());
      }
    }
    // A failed open is remembered too, so it is neither retried nor logged again.
    fonts[key] = font;
    return font;
  }

  float Width(std::string_view text, float size, bool bold) const override {
    TTF_Font* font = Font(size, bold);
    if (!font || text.empty()) return 0;
    int w = 0, h = 0;
    // SDL_ttf needs a null-terminated string, which a string_view does not promise, hence the
    // copy.
    if (TTF_SizeUTF8(font, std::string(text).c_str(), &w, &h) != 0) return 0;
    return static_cast<float>(w);
  }

  TextLayout::FontMetrics Metrics(float size, bool bold) const override {
    TTF_Font* font = Font(size, bold);
    // Without a font the metrics are zero, so lines still exist but have no height.
    if (!font) return {};
    return {static_cast<float>(TTF_FontAscent(font)), static_cast<float>(TTF_FontLineSkip(font))};
  }
};

TextRenderer::TextRenderer() : state_(std::make_unique<State>()) {}

TextRenderer::~TextRenderer() { Close(); }

void TextRenderer::Open(SDL_Renderer* renderer, const std::string& regularPath, const std::string& boldPath,
                        int cacheEntries) {
  // Drops fonts, textures and layouts from an earlier Open, as they belong to the old paths and
  // renderer.
  Close();
  state_->renderer = renderer;
  state_->paths[0] = regularPath;
  state_->paths[1] = boldPath;
  // Zero or negative requests become 1. The same limit applies to each of the two caches
  // separately.
  size_t entries = cacheEntries > 0 ? static_cast<size_t>(cacheEntries) : 1;
  state_->textures.SetCapacity(entries);
  state_->layouts.SetCapacity(entries);
  if (TTF_Init() != 0) {
    RenderLog::Error(std::string("TextRenderer: SDL_ttf failed to start, text is disabled: ") + TTF_GetError());
    return;
  }
  // Set only after TTF_Init succeeds, so Close calls TTF_Quit once for each successful start.
  state_->ttfReady = true;
}

// Has to run while the SDL renderer still exists, because textures belong to it. Fonts are closed
// before TTF_Quit, which SDL_ttf requires. On a second call the containers are empty and TTF_Quit
// is skipped.
void TextRenderer::Close() {
  State& s = *state_;
  s.textures.Clear();
  s.layouts.Clear();
  for (auto& [key, font] : s.fonts) {
    if (font) TTF_CloseFont(font);
  }
  s.fonts.clear();
  s.failedPaths.clear();
  s.loggedSizes.clear();
  s.textureBytes = 0;
  if (s.ttfReady) TTF_Quit();
  s.ttfReady = false;
  s.renderer = nullptr;
}

std::shared_ptr<const TextLayout::Result> TextRenderer::Layout(std::string_view text, const TextStyle& style,
                                                               float maxWidth) {
  State& s = *state_;
  // The style comes first: it has a fixed shape, so no text can make two keys collide.
  std::string key = NumberKey(style.size);
  key += style.bold ? 'b' : 'r';
  key += style.richText ? 'x' : 'p';
  // Colour is part of the key because each laid-out piece carries its own colour.
  key += NumberKey(style.color.r) + NumberKey(style.color.g) + NumberKey(style.color.b) + NumberKey(style.color.a);
  // Widths of zero or less all mean no wrapping, so they share one key. Size 32, regular, plain,
  // opaque white and width 200 give "32.000rp1.0001.0001.0001.000200.000" before the separator.
  key += NumberKey(maxWidth > 0 ? maxWidth : 0);
  key += '\x1f';
  key += text;
  if (auto* hit = s.layouts.Find(key)) return *hit;

  TextRun base;
  base.size = style.size;
  base.color = style.color;
  base.bold = style.bold;
  std::vector<TextRun> runs;
  if (style.richText) {
    runs = RichText::Parse(text, base);
  } else if (!text.empty()) {
    base.text = std::string(text);
    runs.push_back(std::move(base));
  }
  auto result = std::make_shared<const TextLayout::Result>(TextLayout::Build(runs, maxWidth, s));
  s.layouts.Insert(std::move(key), result);
  return result;
}

TextRenderer::Texture TextRenderer::Render(const std::string& text, float size, bool bold) {
  State& s = *state_;
  // Text made only of spaces has nothing to show, so it takes no cache entry.
  if (!s.renderer || text.empty() || text.find_first_not_of(' ') == std::string::npos) return {};
  // Keyed by pixel size, so 31.8 and 32.2 share one texture. Colour is left out because the glyphs
  // are rendered white and tinted later.
  std::string key = std::to_string(s.PixelSize(size));
  key += bold ? 'b' : 'r';
  key += '\x1f';
  key += text;
  if (auto* hit = s.textures.Find(key)) return *hit;

  TTF_Font* font = s.Font(size, bold);
  if (!font) return {};
  Texture entry;
  SDL_Surface* surface = TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255});
  if (surface) {
    entry.texture = SDL_CreateTextureFromSurface(s.renderer, surface);
    entry.width = surface->w;
    entry.height = surface->h;
    SDL_FreeSurface(surface);
  }
  // Covers both a failed surface and a failed texture, since entry.texture stays null in either
  // case.
  if (!entry.texture) {
    // Cached empty, so a text that cannot be drawn (too wide for a texture) is not retried each frame.
    RenderLog::Warning("TextRenderer: cannot render text '" + text.substr(0, 40) + "': " + SDL_GetError());
    entry = {};
  } else {
    SDL_SetTextureBlendMode(entry.texture, SDL_BLENDMODE_BLEND);
  }
  // A 200 by 40 texture adds 32,000 bytes; an empty entry adds none.
  s.textureBytes += static_cast<size_t>(entry.width) * entry.height * 4;
  Texture stored = s.textures.Insert(std::move(key), entry);
  s.textures.EvictWhile([&s] { return s.textureBytes > kTextureByteBudget; });
  // The cache keeps ownership of the SDL texture. A later Render may evict it and Close destroys
  // it, so callers should draw with it promptly and not store it.
  return stored;
}

size_t TextRenderer::CachedTextures() const { return state_->textures.Size(); }

size_t TextRenderer::CachedLayouts() const { return state_->layouts.Size(); }

}  // namespace engine
