#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# brix-analyze moves given a table file it cannot use answers as the solver does, with exit status 0.
# Usage: huge_table.sh BRIX_ANALYZE GOOD_TABLE
set -u
tool=$1
good=$2
work=$(mktemp -d "${PWD}/huge-table.XXXXXX") || exit 9
trap 'rm -rf "$work"' EXIT
position='oo.o.oo..o.oo..oo.o...o...oo..o..'

# The solver alone: a table file that is not there.
"$tool" moves "$position" --table "$work/missing.table" >"$work/solver.txt" 2>/dev/null || exit 8

# 64 GiB with nothing in it, and a real table's head with a hole after it up to 64 GiB: holes cost no disk.
: >"$work/empty.table"
truncate -s 64G "$work/empty.table" || exit 7
head -c 1120 "$good" >"$work/head.table"
truncate -s 64G "$work/head.table" || exit 7

for table in empty head; do
  # The reason is the fault in the head, not a lack of memory for the rest.
  case $table in
    empty) reason='not a table of solved positions' ;;
    head) reason='cut short or too long' ;;
  esac
  "$tool" moves "$position" --table "$work/$table.table" >"$work/$table.txt" 2>"$work/$table.err"
  status=$?
  if [ "$status" -ne 0 ]; then
    echo "$table: exit status $status"; cat "$work/$table.err"; exit 1
  fi
  if ! cmp -s "$work/solver.txt" "$work/$table.txt"; then
    echo "$table: not the solver's answer"; diff "$work/solver.txt" "$work/$table.txt"; exit 1
  fi
  if ! grep -q "the solver answers alone: .*$reason" "$work/$table.err"; then
    echo "$table: no word that the solver answers alone, and why"; cat "$work/$table.err"; exit 1
  fi
done
exit 0
