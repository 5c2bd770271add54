#!/usr/bin/env bash
# Asks two builds of tavrolen-calc the same questions and fails unless their
# standard output, standard error and exit status are byte for byte the
# same: the start report, the JSON report, the version, a float error, a
# refused field, openings that take up the walls, and a batch whose standard
# input holds the byte 0x1A (which must not end it on Windows). No answer of
# the second tool may hold a carriage return.
#   compare_answers.sh <reference tool> <tool> [emulator...]
# The emulator, if given, runs the second tool (wine, qemu-aarch64-static -L ...).
set -euo pipefail
reference=$1 tool=$2
shift 2
emulator=("$@")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Runs one tool with the options given; writes <side>.out, <side>.err and
# the exit status into <side>.status.
run_side() {
  local side=$1
  shift
  local status=0
  if [[ $side == reference ]]; then
    "$reference" "$@" <"$work/in" >"$work/$side.out" 2>"$work/$side.err" || status=$?
  else
    "${emulator[@]}" "$tool" "$@" <"$work/in" >"$work/$side.out" 2>"$work/$side.err" || status=$?
  fi
  echo "$status" >"$work/$side.status"
}
# Compares both tools' answers to one question.
#   compare <what> [option...]
compare() {
  local what=$1
  shift
  run_side reference "$@"
  run_side tool "$@"
  local part
  for part in out err status; do
    if ! cmp -s "$work/reference.$part" "$work/tool.$part"; then
      echo "$what: the standard $part differs: $(cmp "$work/reference.$part" "$work/tool.$part" 2>&1 | head -1)" >&2
      diff <(head -c 2000 "$work/reference.$part") <(head -c 2000 "$work/tool.$part") | head -20 >&2
      exit 1
    fi
  done
  if grep -q $'\r' "$work/tool.out" "$work/tool.err"; then
    echo "$what: a carriage return in the tool's answer" >&2
    exit 1
  fi
  echo "$what: identical ($(stat -c %s "$work/reference.out") bytes, exit $(cat "$work/reference.status"))"
}

: >"$work/in"
compare "start report without options"
compare "--json" --json
compare "--version" --version
compare "a float error" --unchecked --block-length 0 --block-height 0
compare "a refused field" --building-length "1 200"
compare "a refused text with an invisible character" --building-length $'5\u200b'
compare "windows that take up the walls" --json --window-count 2 --window-width 10 --window-height 10
printf '{}\n\032\n{"WallHeight":"2"}\n' >"$work/in"
compare "--batch past a 0x1A byte" --batch
if [[ $(wc -l <"$work/tool.out") -ne 3 ]]; then
  echo "--batch stopped at the 0x1A byte" >&2
  exit 1
fi
