// Writes the recorded traces of every scenario to the file named on the
// command line (script/record-traces passes the committed one).
#include <cstdio>
#include <fstream>

#include "tests/sim/trace/scenarios.h"
#include "tests/sim/trace/trace_file.h"

int main(int argc, char** argv) {
  using namespace halvora::testing;
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s FILE\n", argv[0]);
    return 2;
  }
  std::ofstream out(argv[1]);
  out << "# The model's state after every tick of each scenario in scenarios.cpp, as\n"
         "# hashes of its exact bits; sim_trace_tests compares against this file.\n"
         "# Written by script/record-traces: regenerate it only when a change to the\n"
         "# model is meant to change its results, and say why in the commit message.\n";
  for (const Scenario& scenario : Scenarios()) WriteTrace(out, {std::string(scenario.name), RunScenario(scenario)});
  out.close();
  if (!out) {
    std::fprintf(stderr, "%s: cannot write %s\n", argv[0], argv[1]);
    return 1;
  }
  return 0;
}
