/*
 * Makes shared-memory pictures. An anonymous file, four bytes a pixel, is sized, mapped here and
 * shared with the compositor as a pool, from which one XRGB8888 wl_buffer is cut. The QImage wraps
 * the mapping without copying it. The descriptor closes when Make returns and the pool is
 * destroyed once the buffer is cut, while the mapping and the wl_buffer live as long as the
 * ShmBuffer.
 */
#include "ui/toolkit/wayland/shm_buffer.h"

#include <cstring>
#include <limits>

#include <sys/mman.h>
#include <unistd.h>
#include <wayland-client.h>

namespace halvora {
namespace {

constexpr int kBytesPerPixel = 4;

void OnRelease(void* data, wl_buffer* /*buffer*/) { static_cast<ShmBuffer*>(data)->Released(); }

const wl_buffer_listener kBufferListener = {OnRelease};

// An anonymous file the compositor can map, closed again once shared.
class MemoryFile {
 public:
  explicit MemoryFile(std::size_t size) : fd_(memfd_create("halvora-wallpaper", MFD_CLOEXEC | MFD_ALLOW_SEALING)) {
    // A file that cannot be sized is closed and reported as fd -1, the same as one that could not
    // be made.
    if (fd_ >= 0 && ftruncate(fd_, static_cast<off_t>(size)) != 0) {
      close(fd_);
      fd_ = -1;
    }
  }
  ~MemoryFile() {
    if (fd_ >= 0) close(fd_);
  }
  MemoryFile(const MemoryFile&) = delete;
  MemoryFile& operator=(const MemoryFile&) = delete;
  int Fd() const { return fd_; }

 private:
  int fd_;
};

}  // namespace

std::unique_ptr<ShmBuffer> ShmBuffer::Make(wl_shm* shm, int width_px, int height_px, int ratio) {
  if (width_px <= 0 || height_px <= 0) return nullptr;
  // The size is worked out in long long. For example, 20000 by 30000 pixels is 80000 bytes a row
  // and 2400000000 bytes in all, which is past 2147483647, so Make refuses instead of overflowing
  // an int.
  const long long stride = static_cast<long long>(width_px) * kBytesPerPixel;
  const long long size = stride * height_px;
  // The protocol carries the stride and the pool's size as 32-bit integers.
  if (size > std::numeric_limits<std::int32_t>::max()) return nullptr;
  MemoryFile file(static_cast<std::size_t>(size));
  if (file.Fd() < 0) return nullptr;
  void* memory = mmap(nullptr, static_cast<std::size_t>(size), PROT_READ | PROT_WRITE, MAP_SHARED, file.Fd(), 0);
  if (memory == MAP_FAILED) return nullptr;

  // new is used because the constructor is private to the class.
  std::unique_ptr<ShmBuffer> result(new ShmBuffer);
  result->memory_ = memory;
  result->size_ = static_cast<std::size_t>(size);
  wl_shm_pool* pool = wl_shm_create_pool(shm, file.Fd(), static_cast<std::int32_t>(size));
  result->buffer_ = wl_shm_pool_create_buffer(pool, 0, width_px, height_px, static_cast<std::int32_t>(stride),
                                              WL_SHM_FORMAT_XRGB8888);
  // The buffer keeps the pool's memory; the pool itself is no longer needed.
  wl_shm_pool_destroy(pool);
  wl_buffer_add_listener(result->buffer_, &kBufferListener, result.get());
  // XRGB8888 is 0xXXRRGGBB in the machine's byte order, as QImage's RGB32.
  result->image_ =
      QImage(static_cast<uchar*>(memory), width_px, height_px, static_cast<qsizetype>(stride), QImage::Format_RGB32);
  result->image_.setDevicePixelRatio(ratio);
  return result;
}

void CopyArea(const QImage& from, QImage& to, const QRect& logical_area) {
  // LayerSurface's buffers have ratio 1, so its boxes pass through unchanged.
  const int ratio = static_cast<int>(from.devicePixelRatio());
  const QRect area = QRect(logical_area.x() * ratio, logical_area.y() * ratio, logical_area.width() * ratio,
                           logical_area.height() * ratio) &
                     from.rect() & to.rect();
  if (area.isEmpty()) return;
  const int depth = from.depth() / 8;
  const auto bytes = static_cast<std::size_t>(area.width() * depth);
  // QRect's bottom() is inclusive, hence <=.
  for (int y = area.top(); y <= area.bottom(); ++y) {
    std::memcpy(to.scanLine(y) + area.left() * depth, from.constScanLine(y) + area.left() * depth, bytes);
  }
}

ShmBuffer::~ShmBuffer() {
  // The image lets go of the memory before munmap, so it never points into an unmapped area.
  image_ = QImage();
  if (buffer_ != nullptr) wl_buffer_destroy(buffer_);
  if (memory_ != nullptr) munmap(memory_, size_);
}

}  // namespace halvora
