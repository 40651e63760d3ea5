#pragma once
// Pixels on the graphics device, made by the renderer backend. Game code sees them only through sprites.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace engine {

// RGBA8 pixels, rows top to bottom.
struct Image {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;
  bool Empty() const { return width <= 0 || height <= 0; }
};

class Texture {
 public:
  virtual ~Texture() = default;
  virtual int Width() const = 0;
  virtual int Height() const = 0;
  // The texture a backend draws with: itself, or the one a deferred texture makes on this first call (null
  // when that failed). Only the backend that made the pixels calls it, on its own thread.
  virtual Texture* Ready() { return this; }
};

using TexturePtr = std::shared_ptr<Texture>;

// A texture of known size whose pixels are made the first time it is drawn, so art that no screen has shown
// yet costs neither the time to rasterise it nor the memory to hold it.
class DeferredTexture final : public Texture {
 public:
  DeferredTexture(int w, int h, std::function<TexturePtr()> make) : w_(w), h_(h), make_(std::move(make)) {}
  int Width() const override { return w_; }
  int Height() const override { return h_; }
  Texture* Ready() override {
    if (!tried_) {
      tried_ = true;
      made_ = make_();
    }
    return made_ ? made_->Ready() : nullptr;
  }
  // Lets the pixels go (art of a screen that closed); the next draw makes them again.
  void Release() {
    made_.reset();
    tried_ = false;
  }
  bool Made() const { return made_ != nullptr; }

 private:
  int w_, h_;
  std::function<TexturePtr()> make_;
  bool tried_ = false;
  TexturePtr made_;
};

// A texture that only knows its size: the headless backend's, and a stand-in before a device exists.
class SizedTexture final : public Texture {
 public:
  SizedTexture(int w, int h) : w_(w), h_(h) {}
  int Width() const override { return w_; }
  int Height() const override { return h_; }

 private:
  int w_, h_;
};

}  // namespace engine
