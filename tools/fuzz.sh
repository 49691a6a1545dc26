#!/usr/bin/env bash
# tools/fuzz.sh [TARGET[,TARGET...]|all] [SECONDS]
# Builds the fuzz targets with clang and libFuzzer (AddressSanitizer and UBSan) in
# build-fuzz/ and runs a campaign of SECONDS (default 300) on each chosen target, one
# after the other, starting from tests/fuzz/corpus/<target>/ and crashes/<target>/.
# New inputs gather in build-fuzz/campaign/<target>/, findings in
# build-fuzz/findings/<target>/; copy a finding to tests/fuzz/crashes/<target>/ once
# its fault is mended, so that ./test.sh replays it from then on.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
target=${1:-all}
seconds=${2:-300}
build="$root/build-fuzz"

launcher=()
if command -v ccache >/dev/null; then
  launcher=(-DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DVP_SANITIZE=ON -DVP_FUZZ=ON -DVP_BENCH=OFF \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_C_FLAGS=-fsanitize=fuzzer-no-link -DCMAKE_CXX_FLAGS=-fsanitize=fuzzer-no-link \
  "${launcher[@]}" >/dev/null
if [[ "$target" == all ]]; then
  targets=$(cd "$root/tests/fuzz/targets" && ls ./*_fuzz.cpp | sed 's|^\./||; s|_fuzz\.cpp$||')
  cmake --build "$build" -j "${FUZZ_BUILD_JOBS:-4}" --target fuzz_targets
else
  targets=${target//,/ }
  cmake --build "$build" -j "${FUZZ_BUILD_JOBS:-4}" --target $(printf 'fuzz_%s ' $targets)
fi

export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:strict_string_checks=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export LSAN_OPTIONS="suppressions=$root/tests/lsan.supp:print_suppressions=0"
status=0
for t in $targets; do
  campaign="$build/campaign/$t"
  findings="$build/findings/$t"
  mkdir -p "$campaign" "$findings"
  # The targets' temporary drives folders; a crashed run leaves its folder here.
  export TMPDIR="$build/tmp/$t"
  rm -rf "$TMPDIR"
  mkdir -p "$TMPDIR"
  seeds=("$root/tests/fuzz/corpus/$t")
  [[ -d "$root/tests/fuzz/crashes/$t" ]] && seeds+=("$root/tests/fuzz/crashes/$t")
  echo "== $t: $seconds s"
  if ! "$build/tests/fuzz_$t" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 -print_final_stats=1 \
      -artifact_prefix="$findings/" "$campaign" "${seeds[@]}" 2>"$build/findings/$t.log"; then
    status=1
    echo "   found something: $findings/ (log: $build/findings/$t.log)"
  fi
  grep -E '^stat::number_of_executed_units|^stat::new_units_added' "$build/findings/$t.log" | sed 's/^/   /' || true
done
exit $status
