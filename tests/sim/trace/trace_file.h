// The text form of recorded traces: for each scenario, lines of
//   <scenario> <first tick> <hash> <hash> ...
// with up to ten hashes of 16 hexadecimal digits, one per tick, in tick
// order. Ticks count from 1. Lines that start with '#' are comments.
#pragma once

#include <cstdint>
#include <istream>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace halvora::testing {

struct Trace {
  std::string scenario;
  std::vector<std::uint64_t> hashes;  // element k: after tick k + 1
};

void WriteTrace(std::ostream& out, const Trace& trace);

// The traces in file order, or nothing with `error` set when a line does
// not read as a trace line or its first tick does not follow on.
std::optional<std::vector<Trace>> ReadTraces(std::istream& in, std::string& error);

}  // namespace halvora::testing
