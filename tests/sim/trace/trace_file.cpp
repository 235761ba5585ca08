#include "tests/sim/trace/trace_file.h"

#include <cstddef>
#include <iomanip>
#include <sstream>

namespace halvora::testing {
namespace {

constexpr std::size_t kTicksPerLine = 10;

}  // namespace

void WriteTrace(std::ostream& out, const Trace& trace) {
  for (std::size_t first = 0; first < trace.hashes.size(); first += kTicksPerLine) {
    out << trace.scenario << ' ' << first + 1;
    for (std::size_t k = first; k < trace.hashes.size() && k < first + kTicksPerLine; ++k) {
      out << ' ' << std::hex << std::setw(16) << std::setfill('0') << trace.hashes[k] << std::dec;
    }
    out << '\n';
  }
}

std::optional<std::vector<Trace>> ReadTraces(std::istream& in, std::string& error) {
  std::vector<Trace> traces;
  std::string line;
  for (int number = 1; std::getline(in, line); ++number) {
    if (line.empty() || line.front() == '#') continue;
    std::istringstream words(line);
    std::string scenario;
    std::size_t first = 0;
    if (!(words >> scenario >> first)) {
      error = "line " + std::to_string(number) + " is not a trace line: " + line;
      return std::nullopt;
    }
    if (traces.empty() || traces.back().scenario != scenario) traces.push_back({scenario, {}});
    Trace& trace = traces.back();
    if (first != trace.hashes.size() + 1) {
      error = "line " + std::to_string(number) + ": " + scenario + " goes on at tick " + std::to_string(first) +
              " after tick " + std::to_string(trace.hashes.size());
      return std::nullopt;
    }
    std::uint64_t hash = 0;
    while (words >> std::hex >> hash) trace.hashes.push_back(hash);
    if (!words.eof()) {
      error = "line " + std::to_string(number) + " holds something other than hashes: " + line;
      return std::nullopt;
    }
  }
  return traces;
}

}  // namespace halvora::testing
