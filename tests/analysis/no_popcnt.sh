#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Fails when a program holds a POPCNT instruction outside the copies of functions built for it
# (named "<function>.popcnt", or "<function>.arch_x86_64_v3" for the processors with BMI2 and
# AVX2, which all have POPCNT), which run only where the processor has the instruction; a
# program without any POPCNT copy would count pegs the slow way everywhere, so that fails too.
objdump=$1
shift
status=0
for program in "$@"; do
  "$objdump" -d --no-show-raw-insn "$program" | awk -v program="$program" '
    /^[0-9a-f]+ <.*>:$/ { fn = $2; if (fn ~ /\.popcnt>:$/) clones++; next }
    /\tpopcnt/ && fn !~ /\.(popcnt|arch_x86_64_v3)(\.cold)?>:$/ { print program ": POPCNT in " fn; bad++ }
    END {
      if (clones == 0) { print program ": no function has a POPCNT copy"; bad++ }
      exit bad > 0
    }' || status=1
done
exit $status
