# Sourced by the CPU benchmarks: how much CPU a process has used, and the
# median of a column of figures.
#
#   cpu_us PID        CPU time of every thread so far, in microseconds
#   ... | median      the median of one number per line, to three decimals

cpu_sample_ticks_per_second=$(getconf CLK_TCK)

# The scheduler's run time, to the microsecond; where the kernel has no such
# file, /proc/PID/stat's user plus system time, in clock ticks.
cpu_us() {
  local pid=$1
  if [ -r "/proc/$pid/sched" ]; then
    # se.sum_exec_runtime is in milliseconds with six decimals.
    cat "/proc/$pid"/task/*/sched 2>/dev/null |
      awk '$1 == "se.sum_exec_runtime" { total += $3 } END { printf "%.0f\n", total * 1000 }'
  else
    # Fields 14 and 15 (the name in field 2 has no blanks for these programs).
    awk -v hz="$cpu_sample_ticks_per_second" '{ printf "%.0f\n", ($14 + $15) * 1e6 / hz }' "/proc/$pid/stat"
  fi
}

median() {
  sort -g | awk '{ v[NR] = $1 } END { printf "%.3f\n", (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}
