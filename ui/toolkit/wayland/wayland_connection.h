// The connection to a Wayland compositor, for the wallpaper: the globals it
// needs (wl_compositor, wl_shm, zwlr_layer_shell_v1), the two it uses when
// offered for outputs at a fractional scale (wp_viewporter and
// wp_fractional_scale_manager_v1, both or neither), and every wl_output,
// followed as outputs come and go.
//
// Connect() reaches the compositor that WAYLAND_DISPLAY (or WAYLAND_SOCKET)
// names and waits for the first announcement of globals and of each output's
// description; a compositor without one of the needed globals is refused
// with a line that names the missing protocol. Every wait, from reaching
// the socket on (display_socket.h, display_wait.h), also watches the
// descriptor the end signals arrive on, so a compositor that does not
// accept or says nothing cannot hold the program. Outputs announced later,
// and outputs withdrawn, reach the OutputWatcher while events are
// dispatched. An output is handed over once its first description (scale
// and name) is complete; a later change of scale is reported the same way.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "ui/toolkit/wayland/display_wait.h"

struct wl_compositor;
struct wl_display;
struct wl_output;
struct wl_registry;
struct wl_shm;
struct wp_fractional_scale_manager_v1;
struct wp_viewporter;
struct zwlr_layer_shell_v1;

namespace halvora {

class WaylandConnection;

struct WaylandOutput {
  WaylandConnection* owner = nullptr;
  std::uint32_t global = 0;  // the registry's name for it
  wl_output* output = nullptr;
  std::uint32_t version = 0;
  int scale = 1;
  std::string name;  // empty before version 4
  bool described = false;
  // The scale of the description on its way, in force once it is complete.
  int pending_scale = 1;
};

class OutputWatcher {
 public:
  virtual void OutputReady(WaylandOutput& output) = 0;
  virtual void OutputScaleChanged(WaylandOutput& output) = 0;
  // The output is about to be destroyed.
  virtual void OutputGone(WaylandOutput& output) = 0;

 protected:
  ~OutputWatcher() = default;
};

class WaylandConnection {
 public:
  // Nothing, with `error` set to a line without the program's name, when no
  // compositor can be reached or it lacks a needed global; nothing, with
  // `error` empty, when an end signal came first.
  static std::unique_ptr<WaylandConnection> Connect(int end_signal_fd, std::string& error);
  ~WaylandConnection();
  WaylandConnection(const WaylandConnection&) = delete;
  WaylandConnection& operator=(const WaylandConnection&) = delete;

  // Reports every described output now, then follows changes.
  void Watch(OutputWatcher& watcher);
  // Sends what is queued and dispatches what comes until the deadline, an
  // end signal or a failed connection (display_wait.h).
  Wake WaitUntil(std::int64_t deadline_ns);
  // The line for a connection that failed; `when` goes after its subject
  // (" while it was being set up").
  std::string WhyLost(std::string_view when = {}) const;

  wl_display* Display() const { return display_; }
  wl_compositor* Compositor() const { return compositor_; }
  wl_shm* Shm() const { return shm_; }
  zwlr_layer_shell_v1* LayerShell() const { return layer_shell_; }
  // Both, or nothing when the compositor lacks either.
  wp_viewporter* Viewporter() const { return FractionalScales() ? viewporter_ : nullptr; }
  wp_fractional_scale_manager_v1* FractionalScaleManager() const {
    return FractionalScales() ? fractional_scale_manager_ : nullptr;
  }
  bool FractionalScales() const { return viewporter_ != nullptr && fractional_scale_manager_ != nullptr; }

  // Called from the registry's and outputs' listeners.
  void GlobalAdded(std::uint32_t name, const char* interface, std::uint32_t version);
  void GlobalRemoved(std::uint32_t name);
  void OutputDescribed(WaylandOutput& output);

 private:
  WaylandConnection(wl_display* display, int end_signal_fd);
  // Until the compositor has answered everything sent before it.
  Wake RoundTrip();
  // "wl_surface error 2", from the display.
  std::string ProtocolErrorName() const;
  std::string MissingGlobal() const;
  void DestroyOutput(WaylandOutput& output);

  wl_display* display_ = nullptr;
  int end_signal_fd_ = -1;
  wl_registry* registry_ = nullptr;
  wl_compositor* compositor_ = nullptr;
  wl_shm* shm_ = nullptr;
  zwlr_layer_shell_v1* layer_shell_ = nullptr;
  wp_viewporter* viewporter_ = nullptr;
  wp_fractional_scale_manager_v1* fractional_scale_manager_ = nullptr;
  std::vector<std::unique_ptr<WaylandOutput>> outputs_;
  OutputWatcher* watcher_ = nullptr;
};

}  // namespace halvora
