// One picture the compositor can show: a wl_buffer in shared memory, opaque
// 32-bit pixels (XRGB8888), seen by the program as a QImage over the same
// memory.
//
// The buffer is busy from the commit that hands it to the compositor until
// the compositor releases it; the program paints only into a buffer that is
// not busy. Destroying a busy buffer is allowed: the compositor keeps its own
// mapping of the memory for as long as it needs it.
#pragma once

#include <cstddef>
#include <memory>

#include <QImage>
#include <QRect>

struct wl_buffer;
struct wl_shm;

namespace halvora {

class ShmBuffer {
 public:
  // Nothing when the memory cannot be had; `ratio` is the device pixels per
  // logical pixel the picture is painted at.
  static std::unique_ptr<ShmBuffer> Make(wl_shm* shm, int width_px, int height_px, int ratio);
  ~ShmBuffer();
  ShmBuffer(const ShmBuffer&) = delete;
  ShmBuffer& operator=(const ShmBuffer&) = delete;

  QImage& Image() { return image_; }
  const QImage& Image() const { return image_; }
  wl_buffer* Buffer() const { return buffer_; }
  bool Busy() const { return busy_; }
  // Called on the commit that hands the buffer over.
  void MarkBusy() { busy_ = true; }
  // From the compositor's release event.
  void Released() { busy_ = false; }

 private:
  ShmBuffer() = default;

  wl_buffer* buffer_ = nullptr;
  void* memory_ = nullptr;
  std::size_t size_ = 0;
  QImage image_;
  bool busy_ = false;
};

// Copies `logical_area` from one picture to another of the same size, format
// and device pixel ratio, row by row and without detaching either image
// from the memory it shows.
void CopyArea(const QImage& from, QImage& to, const QRect& logical_area);

}  // namespace halvora
