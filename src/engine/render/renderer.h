#pragma once
// The narrow drawing backend: textures in, draw lists out. Text metrics come from the same backend so that
// the layout the UI computes is the one the renderer draws.
#include <memory>
#include <string_view>

#include "engine/core/lifetime.h"
#include "engine/render/draw_list.h"
#include "engine/render/texture.h"

namespace engine {

struct FontMetrics {
  float ascent = 0;   // above the baseline, for a size of 1
  float descent = 0;  // below the baseline (positive), for a size of 1
  float lineHeight = 0;
};

class Renderer {
 public:
  virtual ~Renderer() { EndLife(); }
  virtual TexturePtr CreateTexture(const Image& image) = 0;
  // Draws the list into the back buffer over `clear` and shows it.
  virtual void Draw(const DrawList& list, Color clear) = 0;
  // The last drawn frame, at output resolution.
  virtual Image ReadPixels() = 0;
  // Output pixels per canvas unit: art and text are rasterised at this scale to stay sharp.
  virtual float PixelsPerUnit() const = 0;
  // The output's size in pixels; the canvas is letterboxed into it, centred.
  virtual Vec2 OutputSizePixels() const = 0;

  // Text metrics, in canvas units for the given size.
  virtual float MeasureText(std::string_view utf8, FontFace face, float size) = 0;
  virtual FontMetrics Metrics(FontFace face) = 0;

  // Ends with the renderer: work left for it to do later (art rasterised on first draw, a texture let go)
  // holds it first, since such art can outlive the renderer that loaded it.
  LifeWatch Life() const { return lifetime_.Watch(); }

 protected:
  // A backend with state of its own ends this first thing in its destructor, before that state goes.
  void EndLife() { lifetime_.End(); }

 private:
  Lifetime lifetime_;
};

}  // namespace engine
