// The recorded-trace scenarios, run in WebAssembly: writes every scenario's
// trace to standard output in the recorded file's form, for
// replay_traces.mjs to hold against tests/sim/trace/recorded_traces.txt
// under Node.js. Its only imports are the page's own (web/page/wasi.js).
#include <iostream>
#include <string>

#include "tests/sim/trace/scenarios.h"
#include "tests/sim/trace/trace_file.h"

int main() {
  using namespace halvora::testing;
  for (const Scenario& scenario : Scenarios())
    WriteTrace(std::cout, {std::string(scenario.name), RunScenario(scenario)});
  std::cout.flush();
  return std::cout ? 0 : 1;
}
