// Fonts, measuring and the rendered-text cache behind the renderer's text calls: each font size
// is opened once, and each distinct piece of text is laid out and rendered once, then reused until
// it falls out of an LRU bound, so per-frame UI text costs a lookup and a copy.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/render/RenderTypes.h"
#include "platform/render/TextLayout.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

class TextRenderer {
 public:
  struct Texture {
    SDL_Texture* texture = nullptr;  // white glyphs; tinted when drawn
    int width = 0;
    int height = 0;
  };

  TextRenderer();
  ~TextRenderer();
  TextRenderer(const TextRenderer&) = delete;
  TextRenderer& operator=(const TextRenderer&) = delete;

  // A missing font is logged once and its text is then neither measured nor drawn.
  void Open(SDL_Renderer* renderer, const std::string& regularPath, const std::string& boldPath,
            int cacheEntries);
  void Close();

  // maxWidth <= 0: no wrapping. The result stays valid while the caller holds it.
  std::shared_ptr<const TextLayout::Result> Layout(std::string_view text, const TextStyle& style,
                                                   float maxWidth);
  // One line of text in one style; an empty texture when nothing can be drawn.
  Texture Render(const std::string& text, float size, bool bold);

  size_t CachedTextures() const;
  size_t CachedLayouts() const;

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace engine
