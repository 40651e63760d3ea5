#pragma once
// Pixels on the graphics device, made by the renderer backend. Game code sees them only through sprites.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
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
// yet costs neither the time to rasterise it nor the memory to hold it. Making it takes two steps: the
// pixels, which touch no device and may be made on any thread, then the texture, on the backend's thread.
class DeferredTexture final : public Texture {
 public:
  using Pixels = std::function<std::optional<Image>()>;
  using Upload = std::function<TexturePtr(const Image&)>;
  DeferredTexture(int w, int h, Pixels pixels, Upload upload)
      : w_(w), h_(h), pixels_(std::move(pixels)), upload_(std::move(upload)) {}
  int Width() const override { return w_; }
  int Height() const override { return h_; }
  Texture* Ready() override {
    if (!tried_) {
      tried_ = true;
      if (std::optional<Image> image = pixels_()) made_ = upload_(*image);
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
  Pixels pixels_;
  Upload upload_;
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
