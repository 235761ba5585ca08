// X errors of the requests that draw the star frame, said in one line on
// standard error the first time one comes. Qt takes every error of its
// connection and says nothing of it outside its debug log; an error while
// drawing the frame would otherwise leave black bars or wrong colours and no
// word of why. The frame's requests are every RENDER request (no one else
// in the program composites) and the uploads it names by their sequence
// numbers. Errors still reach Qt afterwards.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include <QAbstractNativeEventFilter>

struct xcb_connection_t;

namespace halvora {

class DrawingErrors final : public QAbstractNativeEventFilter {
 public:
  // Watches the application's X connection `connection` from now on.
  explicit DrawingErrors(xcb_connection_t* connection);
  ~DrawingErrors() override;
  DrawingErrors(const DrawingErrors&) = delete;
  DrawingErrors& operator=(const DrawingErrors&) = delete;

  // The requests numbered `first` to `last` drew for the frame.
  void Sent(unsigned first, unsigned last);

  bool nativeEventFilter(const QByteArray& type, void* message, qintptr* result) override;

 private:
  bool Ours(unsigned sequence, std::uint8_t major_code) const;

  std::uint8_t render_opcode_ = 0;
  // The last few uploads: an error arrives a little after its request.
  std::array<std::array<unsigned, 2>, 8> sent_{};
  std::size_t next_ = 0;
  bool said_ = false;
};

}  // namespace halvora
