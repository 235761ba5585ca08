/*
 * Owns the wl_display and the globals bound from it. Connect checks the environment, opens the
 * socket and runs two round trips through WaitForDisplay, so an end signal is answered during
 * set-up; it then refuses a compositor that lacks a needed global. Registry events reach
 * GlobalAdded and GlobalRemoved. Each output gathers its name and scale until a done event, and
 * OutputDescribed then publishes them. The watcher set by Watch hears only of described outputs,
 * including those described before it was set.
 */
#include "ui/toolkit/wayland/wayland_connection.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>

#include <wayland-client.h>

#include "ui/toolkit/wayland/connection_lines.h"
#include "ui/toolkit/wayland/display_socket.h"
#include "ui/toolkit/wayland/fractional_scale_client.h"
#include "ui/toolkit/wayland/layer_shell_client.h"
#include "ui/toolkit/wayland/library_log.h"
#include "ui/toolkit/wayland/viewporter_client.h"

namespace halvora {
namespace {

// damage_buffer came with version 4 of wl_compositor's surfaces.
constexpr std::uint32_t kCompositorVersion = 4;
// Version 4 adds the output's name, version 2 its scale and the end of a description.
constexpr std::uint32_t kOutputVersion = 4;
constexpr std::uint32_t kLayerShellVersion = 1;

template <typename T>
T* Bind(wl_registry* registry, std::uint32_t name, const wl_interface& interface, std::uint32_t version) {
  // Bind only casts. Each caller keeps the version at or below what the compositor advertised.
  return static_cast<T*>(wl_registry_bind(registry, name, &interface, version));
}

void OnGlobal(void* data, wl_registry* /*registry*/, std::uint32_t name, const char* interface, std::uint32_t version) {
  static_cast<WaylandConnection*>(data)->GlobalAdded(name, interface, version);
}

void OnGlobalRemove(void* data, wl_registry* /*registry*/, std::uint32_t name) {
  static_cast<WaylandConnection*>(data)->GlobalRemoved(name);
}

const wl_registry_listener kRegistryListener = {OnGlobal, OnGlobalRemove};

WaylandOutput& OutputOf(void* data) { return *static_cast<WaylandOutput*>(data); }

void OnGeometry(void*, wl_output*, std::int32_t, std::int32_t, std::int32_t, std::int32_t, std::int32_t, const char*,
                const char*, std::int32_t) {}
void OnMode(void*, wl_output*, std::uint32_t, std::int32_t, std::int32_t, std::int32_t) {}
// The done event closes a description: what was gathered since is applied at once.
void OnDone(void* data, wl_output* /*output*/) { OutputOf(data).owner->OutputDescribed(OutputOf(data)); }
void OnScale(void* data, wl_output* /*output*/, std::int32_t factor) {
  // A factor below 1 is taken as 1. It waits in pending_scale until done, so a scale lands
  // together with the rest of its description.
  OutputOf(data).pending_scale = std::max(1, factor);
}
void OnName(void* data, wl_output* /*output*/, const char* name) { OutputOf(data).name = name; }
void OnDescription(void*, wl_output*, const char*) {}

const wl_output_listener kOutputListener = {OnGeometry, OnMode, OnDone, OnScale, OnName, OnDescription};

// data points at RoundTrip's local bool. The callback is destroyed before RoundTrip returns, so
// the pointer is not used after that.
void OnSyncDone(void* data, wl_callback* /*callback*/, std::uint32_t /*serial*/) { *static_cast<bool*>(data) = true; }

const wl_callback_listener kSyncListener = {OnSyncDone};

}  // namespace

std::unique_ptr<WaylandConnection> WaylandConnection::Connect(int end_signal_fd, std::string& error) {
  const char* name = std::getenv("WAYLAND_DISPLAY");
  const char* socket = std::getenv("WAYLAND_SOCKET");
  // WAYLAND_SOCKET counts even when empty, while WAYLAND_DISPLAY must be nonempty.
  if ((name == nullptr || *name == '\0') && socket == nullptr) {
    error = "--wallpaper draws on a Wayland desktop, and WAYLAND_DISPLAY is not set";
    return nullptr;
  }
  // libwayland takes WAYLAND_SOCKET before WAYLAND_DISPLAY, and trusts it.
  if (socket != nullptr) {
    if (std::string problem = SocketVariableProblem(socket, end_signal_fd); !problem.empty()) {
      error = std::move(problem);
      return nullptr;
    }
  }
  RouteLibraryLog();
  wl_display* display = nullptr;
  if (socket != nullptr) {
    // With nullptr, libwayland reads the environment itself, where WAYLAND_SOCKET wins.
    display = wl_display_connect(nullptr);
  } else {
    // Reached by the program itself, so that an end signal is answered
    // while the compositor keeps the connection waiting (display_socket.h).
    DisplaySocket reached = ConnectDisplaySocket(name, end_signal_fd);
    if (reached.ended) {
      // An empty error with nullptr tells the caller that an end signal stopped the connection,
      // not a failure.
      error.clear();
      return nullptr;
    }
    if (reached.fd < 0) {
      error = UnreachedDisplayLine(name, reached.cause);
      return nullptr;
    }
    // Takes the descriptor, and closes it if it fails.
    display = wl_display_connect_to_fd(reached.fd);
  }
  if (display == nullptr) {
    error = UnreachedLine(socket, name, errno);
    return nullptr;
  }
  std::unique_ptr<WaylandConnection> connection(new WaylandConnection(display, end_signal_fd));
  // One round trip for the globals, one for the outputs' descriptions.
  for (int trip = 0; trip < 2; ++trip) {
    switch (connection->RoundTrip()) {
      case Wake::kEndSignal:
        error.clear();
        return nullptr;
      case Wake::kLost:
        error = connection->WhyLost(" while it was being set up");
        return nullptr;
      // Otherwise RoundTrip returns only kEvents, meaning the reply came.
      default:
        break;
    }
  }
  if (std::string missing = connection->MissingGlobal(); !missing.empty()) {
    error = std::move(missing);
    return nullptr;
  }
  return connection;
}

Wake WaylandConnection::RoundTrip() {
  bool done = false;
  wl_callback* callback = wl_display_sync(display_);
  wl_callback_add_listener(callback, &kSyncListener, &done);
  Wake wake = Wake::kEvents;
  while (!done && (wake == Wake::kEvents || wake == Wake::kDeadline)) wake = WaitUntil(kNoDeadline);
  wl_callback_destroy(callback);
  // done is checked first, so a reply dispatched together with an end signal still counts as a
  // finished trip.
  return done ? Wake::kEvents : wake;
}

Wake WaylandConnection::WaitUntil(std::int64_t deadline_ns) {
  return WaitForDisplay(display_, end_signal_fd_, deadline_ns);
}

std::string WaylandConnection::WhyLost(std::string_view when) const {
  const std::string at(when);
  // libwayland's own words, when it logged any: the compositor's message of
  // a protocol error, or what it could not read.
  const std::string said = TakeLibraryLine();
  switch (const int error = wl_display_get_error(display_)) {
    case EPROTO:
      return "the Wayland compositor ended the connection" + at + " over a protocol error (" +
             (said.empty() ? ProtocolErrorName() : said) + ")";
    case EAGAIN:
      return "the Wayland compositor stopped reading the program's requests" + at +
             ", and they outgrew the connection's buffer";
    case 0:
    case EPIPE:
    case ECONNRESET:
      // No error of the display's own: the wait failed, and said so.
      if (error == 0 && !said.empty()) return "the Wayland connection failed" + at + ": " + said;
      return "the Wayland compositor went away" + at;
    default:
      if (said.empty()) return "the Wayland connection failed" + at + ": " + std::strerror(error);
      return "the Wayland compositor sent" + at + " a message the program cannot read (" + said + ")";
  }
}

std::string WaylandConnection::ProtocolErrorName() const {
  const wl_interface* interface = nullptr;
  std::uint32_t id = 0;
  const std::uint32_t code = wl_display_get_protocol_error(display_, &interface, &id);
  // For example, code 1 on a wl_shm object reads "wl_shm error 1", and a null interface reads
  // "unknown".
  return std::string(interface != nullptr ? interface->name : "unknown") + " error " + std::to_string(code);
}

WaylandConnection::WaylandConnection(wl_display* display, int end_signal_fd)
    : display_(display), end_signal_fd_(end_signal_fd) {
  // The registry is asked for before Connect's first sync, so that sync's reply comes after every
  // global event.
  registry_ = wl_display_get_registry(display_);
  wl_registry_add_listener(registry_, &kRegistryListener, this);
}

WaylandConnection::~WaylandConnection() {
  // Every proxy goes before the display disconnects, and the display goes last.
  for (auto& output : outputs_) DestroyOutput(*output);
  if (layer_shell_ != nullptr) zwlr_layer_shell_v1_destroy(layer_shell_);
  if (viewporter_ != nullptr) wp_viewporter_destroy(viewporter_);
  if (fractional_scale_manager_ != nullptr) wp_fractional_scale_manager_v1_destroy(fractional_scale_manager_);
  if (shm_ != nullptr) wl_shm_destroy(shm_);
  if (compositor_ != nullptr) wl_compositor_destroy(compositor_);
  wl_registry_destroy(registry_);
  wl_display_disconnect(display_);
}

std::string WaylandConnection::MissingGlobal() const {
  // The layer shell is checked first, since its message also points to the mode that works without
  // it.
  if (layer_shell_ == nullptr) {
    return "the Wayland compositor does not offer the layer-shell protocol (zwlr_layer_shell_v1) that --wallpaper "
           "needs; run halvora without --wallpaper for the full-screen window";
  }
  // An older wl_compositor is never bound, so it reads as missing.
  if (compositor_ == nullptr) return "the Wayland compositor does not offer wl_compositor version 4";
  if (shm_ == nullptr) return "the Wayland compositor does not offer shared-memory buffers (wl_shm)";
  return {};
}

void WaylandConnection::Watch(OutputWatcher& watcher) {
  watcher_ = &watcher;
  for (auto& output : outputs_) {
    // Outputs described before the watcher existed are announced now. Undescribed ones are
    // announced later by OutputDescribed.
    if (output->described) watcher_->OutputReady(*output);
  }
}

void WaylandConnection::GlobalAdded(std::uint32_t name, const char* interface, std::uint32_t version) {
  if (std::strcmp(interface, wl_compositor_interface.name) == 0 && version >= kCompositorVersion) {
    compositor_ = Bind<wl_compositor>(registry_, name, wl_compositor_interface, kCompositorVersion);
  } else if (std::strcmp(interface, wl_shm_interface.name) == 0) {
    shm_ = Bind<wl_shm>(registry_, name, wl_shm_interface, 1);
  } else if (std::strcmp(interface, zwlr_layer_shell_v1_interface.name) == 0) {
    layer_shell_ = Bind<zwlr_layer_shell_v1>(registry_, name, zwlr_layer_shell_v1_interface, kLayerShellVersion);
  } else if (std::strcmp(interface, wp_viewporter_interface.name) == 0 && viewporter_ == nullptr) {
    viewporter_ = Bind<wp_viewporter>(registry_, name, wp_viewporter_interface, 1);
  } else if (std::strcmp(interface, wp_fractional_scale_manager_v1_interface.name) == 0 &&
             fractional_scale_manager_ == nullptr) {
    fractional_scale_manager_ =
        Bind<wp_fractional_scale_manager_v1>(registry_, name, wp_fractional_scale_manager_v1_interface, 1);
  } else if (std::strcmp(interface, wl_output_interface.name) == 0) {
    auto output = std::make_unique<WaylandOutput>();
    output->owner = this;
    output->global = name;
    // The output is bound at the lower of the advertised version and 4. At version 3 it sends no
    // name, and at version 1 it sends no done event.
    output->version = std::min(version, kOutputVersion);
    output->output = Bind<wl_output>(registry_, name, wl_output_interface, output->version);
    wl_output_add_listener(output->output, &kOutputListener, output.get());
    // The reference is taken before the move. The unique_ptr keeps the object's address, so the
    // listener data stays valid inside the vector.
    WaylandOutput& added = *output;
    outputs_.push_back(std::move(output));
    // Before version 2 no description ends: what there is, is all there is.
    if (added.version < WL_OUTPUT_DONE_SINCE_VERSION) OutputDescribed(added);
  }
}

void WaylandConnection::OutputDescribed(WaylandOutput& output) {
  const bool first = !output.described;
  // The comparison comes before the assignment. A first description counts as rescaled too, but it
  // is reported only as ready.
  const bool rescaled = output.pending_scale != output.scale;
  output.described = true;
  output.scale = output.pending_scale;
  // Without a watcher the state is still recorded, and Watch replays it later.
  if (watcher_ == nullptr) return;
  if (first) {
    watcher_->OutputReady(output);
  } else if (rescaled) {
    watcher_->OutputScaleChanged(output);
  }
}

void WaylandConnection::GlobalRemoved(std::uint32_t name) {
  const auto found =
      std::find_if(outputs_.begin(), outputs_.end(), [name](const auto& o) { return o->global == name; });
  if (found == outputs_.end()) return;
  // Only described outputs were announced, so only they are reported gone.
  if (watcher_ != nullptr && (*found)->described) watcher_->OutputGone(**found);
  // The output is destroyed before erase, which frees the WaylandOutput the listener points at.
  DestroyOutput(**found);
  outputs_.erase(found);
}

void WaylandConnection::DestroyOutput(WaylandOutput& output) {
  // From that version on, release tells the compositor as well; before it, only the client's proxy
  // is freed.
  if (output.version >= WL_OUTPUT_RELEASE_SINCE_VERSION) {
    wl_output_release(output.output);
  } else {
    wl_output_destroy(output.output);
  }
}

}  // namespace halvora
