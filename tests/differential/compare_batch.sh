#!/usr/bin/env bash
# Feeds the same generated records to two builds of tavrolen-calc --batch,
# unchecked and checked, and fails unless their outputs and exit statuses are
# byte for byte the same.
#   compare_batch.sh <records tool> <kind> <count> <seed> <reference tool> <tool> [emulator...]
# The records tool is tavrolen_batch_records (tests/records); <kind> is one of
# its --kind values.
# The emulator, if given, runs the second tool (e.g. qemu-aarch64-static -L ...).
set -euo pipefail
records_tool=$1 kind=$2 count=$3 seed=$4 reference=$5 tool=$6
shift 6
emulator=("$@")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

"$records_tool" --kind "$kind" --count "$count" --seed "$seed" >"$work/records"

# Runs both tools in one mode and compares their outputs and exit statuses.
#   compare <mode> [option...]
compare() {
  local mode=$1
  shift
  local status_a=0 status_b=0
  "$reference" --batch "$@" <"$work/records" >"$work/reference.out" || status_a=$?
  "${emulator[@]}" "$tool" --batch "$@" <"$work/records" >"$work/tool.out" || status_b=$?

  local lines failed
  lines=$(wc -l <"$work/reference.out")
  failed=$(grep -c '"error":"' "$work/reference.out" || true)
  echo "$mode: $count records, $lines result lines, $failed with an error; exit statuses $status_a and $status_b"
  if [[ $lines -ne $count ]]; then
    echo "$mode: the reference gave $lines lines for $count records" >&2
    exit 1
  fi
  if ! cmp "$work/reference.out" "$work/tool.out"; then
    diff <(nl "$work/reference.out") <(nl "$work/tool.out") | head -20 >&2
    exit 1
  fi
  if [[ $status_a -ne $status_b ]]; then
    echo "$mode: exit statuses differ" >&2
    exit 1
  fi
}

# Every text read as typed, so that every edge value reaches the arithmetic;
# then checked, where the refusals quote the texts and the net-area message
# rounds the areas.
compare unchecked --unchecked
compare checked
echo "identical"
