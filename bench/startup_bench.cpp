// Start-up time and peak memory of the program against the floor, side by
// side: each run starts one process, takes the time from just before the
// fork to the moments the process reports (its first picture on the screen,
// first_paint_ns=..., and its whole window's, whole_window_ns=...; see
// first_paint_probe.h) and its peak resident memory from wait4(). Program and
// floor take turns, and the first of each is a warm-up that is not counted.
//
//   startup_bench RUNS PROGRAM FLOOR
//
// Prints medians and ratios as key=value figures.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

namespace {

struct Run {
  double start_ms = 0.0;
  double whole_ms = 0.0;
  double peak_mib = 0.0;
};

long long MonotonicNs() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<long long>(now.tv_sec) * 1'000'000'000LL + now.tv_nsec;
}

// The number after `key` in `text`; false when it is not there.
bool Figure(const std::string& text, const char* key, long long& value) {
  const auto at = text.find(key);
  if (at == std::string::npos) return false;
  value = std::atoll(text.c_str() + at + std::char_traits<char>::length(key));
  return true;
}

// One start of `path`; false when it did not report a paint or failed.
bool Start(const char* path, Run& run) {
  int out[2];
  if (pipe(out) != 0) return false;
  const long long started = MonotonicNs();
  const pid_t pid = fork();
  if (pid < 0) return false;
  if (pid == 0) {
    dup2(out[1], STDOUT_FILENO);
    close(out[0]);
    close(out[1]);
    execl(path, path, static_cast<char*>(nullptr));
    _exit(127);
  }
  close(out[1]);
  std::string text;
  char buffer[256];
  for (ssize_t n; (n = read(out[0], buffer, sizeof buffer)) > 0;) text.append(buffer, static_cast<std::size_t>(n));
  close(out[0]);
  int status = 0;
  rusage usage{};
  if (wait4(pid, &status, 0, &usage) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return false;
  long long painted = 0;
  long long whole = 0;
  if (!Figure(text, "first_paint_ns=", painted) || !Figure(text, "whole_window_ns=", whole)) return false;
  run.start_ms = static_cast<double>(painted - started) / 1e6;
  run.whole_ms = static_cast<double>(whole - started) / 1e6;
  run.peak_mib = static_cast<double>(usage.ru_maxrss) / 1024.0;
  return true;
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const std::size_t n = values.size();
  return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2.0;
}

}  // namespace

int main(int argc, char** argv) {
  const int runs = argc == 4 ? std::atoi(argv[1]) : 0;
  if (runs <= 0) {
    std::fprintf(stderr, "usage: startup_bench RUNS PROGRAM FLOOR\n");
    return 2;
  }
  const char* paths[2] = {argv[2], argv[3]};
  std::vector<double> start[2];
  std::vector<double> whole[2];
  std::vector<double> peak[2];
  for (int round = 0; round <= runs; ++round) {
    // Alternate which goes first, so neither always finds the caches warmer.
    for (int k = 0; k < 2; ++k) {
      const int which = (round + k) % 2;
      Run run;
      if (!Start(paths[which], run)) {
        std::fprintf(stderr, "startup_bench: %s did not start, paint and end cleanly\n", paths[which]);
        return 1;
      }
      if (round == 0) continue;  // warm-up
      start[which].push_back(run.start_ms);
      whole[which].push_back(run.whole_ms);
      peak[which].push_back(run.peak_mib);
    }
  }
  const double program_ms = Median(start[0]);
  const double floor_ms = Median(start[1]);
  const double program_whole_ms = Median(whole[0]);
  const double floor_whole_ms = Median(whole[1]);
  const double program_mib = Median(peak[0]);
  const double floor_mib = Median(peak[1]);
  std::printf(
      "runs=%d program_start_ms=%.1f floor_start_ms=%.1f start_ratio=%.2f program_whole_ms=%.1f "
      "floor_whole_ms=%.1f whole_ratio=%.2f program_peak_mib=%.1f floor_peak_mib=%.1f peak_ratio=%.2f\n",
      runs, program_ms, floor_ms, program_ms / floor_ms, program_whole_ms, floor_whole_ms,
      program_whole_ms / floor_whole_ms, program_mib, floor_mib, program_mib / floor_mib);
  return 0;
}
