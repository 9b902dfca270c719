#!/usr/bin/env bash
# Fuzzes the save-file loaders, the content records loader and the input-script reader with libFuzzer
# (clang, address and undefined-behaviour sanitizers), each target for SECONDS (default 60), as many at a
# time as there are cores. The committed seeds are under fuzz/corpus/, inputs that once failed under
# fuzz/regressions/ (the suite replays both); what the fuzzers find on the way is kept in build/fuzz/corpus/.
# An input that fails a check is written to build/fuzz/crashes/ and named; the script then exits 1.
#   scripts/fuzz.sh [SECONDS]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-60}"
case "$seconds" in ''|*[!0-9]*) echo "usage: $0 [SECONDS]" >&2; exit 2 ;; esac

scripts/install-deps.sh fuzz
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j "$(nproc)"

targets=(settings_file progress_file content_records input_script)
out=build/fuzz
mkdir -p "$out/crashes" "$out/logs"
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy

run_target() {
  local target="$1"
  mkdir -p "$out/corpus/$target" "fuzz/regressions/$target"
  "$out/fuzz/fuzz_$target" "$out/corpus/$target" "fuzz/corpus/$target" "fuzz/regressions/$target" \
    -max_total_time="$seconds" -max_len=20000 -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
    -artifact_prefix="$out/crashes/$target-" >"$out/logs/$target.log" 2>&1
}

pids=()
for target in "${targets[@]}"; do
  while [ "$(jobs -rp | wc -l)" -ge "$(nproc)" ]; do wait -n || true; done
  run_target "$target" &
  pids+=("$!")
done

failed=0
for i in "${!targets[@]}"; do
  target="${targets[$i]}"
  if wait "${pids[$i]}"; then
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$out/logs/$target.log")
    echo "fuzz $target: ${runs:-?} inputs in ${seconds} s, no failure"
  else
    failed=1
    echo "fuzz $target: FAILED (log: $out/logs/$target.log)"
    grep -E "check failed|ERROR: |SUMMARY: " "$out/logs/$target.log" | head -5 | sed 's/^/  /'
    for crash in "$out/crashes/$target-"*; do
      [ -e "$crash" ] && echo "  input: $crash (copy it into fuzz/regressions/$target/ and mend the fault)"
    done
  fi
done
exit "$failed"
