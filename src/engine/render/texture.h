#pragma once
// Pixels on the graphics device, made by the renderer backend. Game code sees them only through sprites.
#include <cstdint>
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

using TexturePtr = std::shared_ptr<Texture>;

}  // namespace engine
