#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# brix-analyze moves checks a table file whole once, remembers it in the per-user cache, and checks a changed file again.
# Usage: verified_table.sh BRIX_ANALYZE GOOD_TABLE
set -u
tool=$1
good=$2
work=$(mktemp -d "${PWD}/verified-table.XXXXXX") || exit 9
trap 'rm -rf "$work"' EXIT
XDG_CACHE_HOME="$work/cache"
export XDG_CACHE_HOME
list="$work/cache/brix/verified-tables"
position='oo.o.oo..o.oo..oo.o...o...oo..o..'
cp "$good" "$work/t.table" || exit 9

# The solver alone, for the answers to compare with.
"$tool" moves "$position" --table "$work/missing.table" >"$work/solver.txt" 2>/dev/null || exit 8

# First use: checked whole and remembered; second use: found in the list, which stays one line.
for use in first second; do
  "$tool" moves "$position" --table "$work/t.table" >"$work/$use.txt" 2>"$work/$use.err" || { echo "$use: failed"; exit 1; }
  if [ -s "$work/$use.err" ]; then echo "$use: the table was not used:"; cat "$work/$use.err"; exit 1; fi
  cmp -s "$work/$use.txt" "$work/solver.txt" || { echo "$use: answers differ from the solver's"; exit 1; }
  [ -f "$list" ] || { echo "$use: no list of verified tables in the cache"; exit 1; }
  [ "$(wc -l <"$list")" -eq 1 ] || { echo "$use: the list has $(wc -l <"$list") lines"; cat "$list"; exit 1; }
done

# One bit flipped in the middle of the file, written in place (same name, same inode): the
# changed file is checked again, refused, and the solver answers; it is not added to the list.
size=$(wc -c <"$good")
middle=$((size / 16 * 8))
byte=$(dd if="$work/t.table" bs=1 skip="$middle" count=1 2>/dev/null | od -An -tu1 | tr -d ' ')
printf "$(printf '\\%03o' $(((byte + 16) % 256)))" | dd of="$work/t.table" bs=1 seek="$middle" count=1 conv=notrunc 2>/dev/null || exit 7
"$tool" moves "$position" --table "$work/t.table" >"$work/damaged.txt" 2>"$work/damaged.err" || { echo "damaged: failed"; exit 1; }
grep -q 'checksum' "$work/damaged.err" || { echo "damaged: not refused:"; cat "$work/damaged.err"; exit 1; }
cmp -s "$work/damaged.txt" "$work/solver.txt" || { echo "damaged: answers differ from the solver's"; exit 1; }
[ "$(wc -l <"$list")" -eq 1 ] || { echo "damaged: added to the list"; exit 1; }
exit 0
