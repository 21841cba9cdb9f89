#!/usr/bin/env bash
# Kills the headless game at random moments and damages its preference file in several ways
# between launches. Every launch must start and run; a damaged file must give up the rows that
# still read; a countdown that was running must never start over at its full length.
#   crash_and_damage.sh GAME PROBE    (CRASH_SEED=N repeats a run)
set -euo pipefail
game=$1
probe=$2
seed=${CRASH_SEED:-$(( $$ % 32768 ))}
RANDOM=$seed
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
data=$work/data
store=$data/prefs.sqlite
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
# The two countdowns that start on the first launch, with their full lengths in seconds.
timers=(TimerNewbiePack:259200 TimerDailyReward:86400)
declare -A last

fail() {
  echo "FAILED (seed $seed): $*" >&2
  [ -f "$work/out" ] && tail -20 "$work/out" >&2
  exit 1
}

# Runs N frames and quits; the launch must succeed.
launch() {
  "$game" --headless --frames "$1" --data-dir "$data" >"$work/out" 2>&1 || fail "launch $2 exited with $?"
  grep -q "ERROR: AddressSanitizer\|runtime error:" "$work/out" && fail "launch $2: sanitizer report"
  return 0
}

# Runs until killed, between 0.2 and 1.7 s after the start.
crash() {
  "$game" --headless --data-dir "$data" >"$work/out" 2>&1 &
  local pid=$!
  local ms=$(( 200 + RANDOM % 1500 ))
  sleep "$(( ms / 1000 )).$(printf %03d $(( ms % 1000 )))"
  kill -9 "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
}

# Each running countdown is below its full length and never above what it was last time.
check_countdowns() {
  local entry name full started value
  for entry in "${timers[@]}"; do
    name=${entry%%:*}
    full=${entry##*:}
    read -r _ started < <("$probe" "$store" "${name}IsStarted")
    read -r _ value < <("$probe" "$store" "$name")
    [ "$started" = 1 ] || fail "$1: $name is no longer started"
    [ "$value" != - ] || fail "$1: $name has no seconds stored"
    [ "$value" -lt "$full" ] || fail "$1: $name starts over at its full length ($value)"
    [ -z "${last[$name]:-}" ] || [ "$value" -le "${last[$name]}" ] || fail "$1: $name went back up, ${last[$name]} -> $value"
    last[$name]=$value
  done
}

# The countdowns whose flag and seconds both still read in the (damaged) store.
readable_countdowns() {
  local entry name started value
  for entry in "${timers[@]}"; do
    name=${entry%%:*}
    read -r _ started < <("$probe" "$store" "${name}IsStarted" 2>/dev/null || echo "x -")
    read -r _ value < <("$probe" "$store" "$name" 2>/dev/null || echo "x -")
    [ "$started" = 1 ] && [ "$value" != - ] && echo "$entry"
  done
  return 0
}

rows() { "$probe" "$1" 2>/dev/null | awk '{print $2}'; }

# Damages the store (closed cleanly or killed, with its write-ahead log) in one way.
damage() {
  local size
  size=$(stat -c %s "$store")
  case $1 in
    truncated) truncate -s $(( size / 2 )) "$store"; rm -f "$store-wal" "$store-shm" ;;
    page) dd if=/dev/urandom of="$store" bs=4096 seek=2 count=1 conv=notrunc status=none ;;
    header) dd if=/dev/urandom of="$store" bs=100 count=1 conv=notrunc status=none ;;
    log) if [ -f "$store-wal" ]; then dd if=/dev/urandom of="$store-wal" bs=512 seek=8 count=8 conv=notrunc status=none; fi ;;
    empty) : >"$store"; rm -f "$store-wal" "$store-shm" ;;
  esac
}

echo "seed $seed"
# A first launch long enough for the countdowns to tick.
launch 90 first
check_countdowns first

for round in 1 2 3 4; do
  crash
  launch 5 "after crash $round"
  check_countdowns "after crash $round"
done

# Damage that leaves part of the file readable: the readable rows are carried over.
for kind in truncated page; do
  launch 5 "before $kind"
  before=$(rows "$store")
  damage $kind
  readable=$(readable_countdowns)
  launch 5 "after $kind"
  for entry in $readable; do
    read -r _ value < <("$probe" "$store" "${entry%%:*}")
    [ "$value" != - ] && [ "$value" -lt "${entry##*:}" ] || fail "$kind: ${entry%%:*} starts over although it was readable"
  done
  carried=$(sed -n 's/.*carried over \([0-9]*\) readable row.*/\1/p' "$work/out" | head -1)
  [ -n "$carried" ] || fail "$kind: no damage was reported"
  [ "$carried" -gt 0 ] || fail "$kind: no row of $before was carried over"
  [ "$(rows "$store")" -ge "$carried" ] || fail "$kind: the carried rows are not in the new file"
  ls "$store".damaged-* >/dev/null 2>&1 || fail "$kind: the damaged file was not kept"
  echo "$kind: carried over $carried of $before rows"
done

# Damage that leaves nothing, or a killed game's log: the launch still starts.
for kind in header empty log; do
  [ $kind = log ] && crash
  damage $kind
  launch 5 "after $kind"
done

echo "every launch started; $(ls "$store".damaged-* 2>/dev/null | wc -l) damaged file(s) kept"
