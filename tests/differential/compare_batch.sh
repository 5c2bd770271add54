#!/usr/bin/env bash
# Feeds the same generated records to two builds of tavrolen-calc --batch and
# fails unless their outputs and exit statuses are byte for byte the same.
#   compare_batch.sh <records tool> <kind> <count> <seed> <reference tool> <tool> [emulator...]
# The records tool is tavrolen_batch_records (tests/records); <kind> is one of
# its --kind values.
# The emulator, if given, runs the second tool (e.g. qemu-aarch64-static -L ...).
set -euo pipefail
records_tool=$1 kind=$2 count=$3 seed=$4 reference=$5 tool=$6
shift 6
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

"$records_tool" --kind "$kind" --count "$count" --seed "$seed" >"$work/records"
status_a=0 status_b=0
"$reference" --batch <"$work/records" >"$work/reference.out" || status_a=$?
"$@" "$tool" --batch <"$work/records" >"$work/tool.out" || status_b=$?

lines=$(wc -l <"$work/reference.out")
failed=$(grep -c '"error":"' "$work/reference.out" || true)
echo "$count records, $lines result lines, $failed with an error; exit statuses $status_a and $status_b"
if [[ $lines -ne $count ]]; then
  echo "the reference gave $lines lines for $count records" >&2
  exit 1
fi
if ! cmp "$work/reference.out" "$work/tool.out"; then
  diff <(nl "$work/reference.out") <(nl "$work/tool.out") | head -20 >&2
  exit 1
fi
[[ $status_a -eq $status_b ]]
echo "identical"
