#!/bin/sh
# Builds the libFuzzer targets with clang (optimised, AddressSanitizer and
# UndefinedBehaviorSanitizer) in build/fuzz, then runs each for SECONDS (60 when not given).
# Corpora grow in build/fuzz/corpus/TARGET from one run to the next; a finding is written to
# build/fuzz/findings/ and makes the script end with status 1.
set -u
cd "$(dirname "$0")" || exit 1
. ./tools/setup.sh
seconds=${1:-60}
case "$seconds" in
    '' | *[!0-9]*) fail "usage: ./fuzz.sh [SECONDS]" ;;
esac
PRAVONE_PACKAGES="$PRAVONE_PACKAGES $PRAVONE_CLANG_PACKAGES"
pravone_install

targets="fuzz_order_line fuzz_codec fuzz_numbers fuzz_checks fuzz_substitution fuzz_settings \
fuzz_run fuzz_job_store"
build="$(pwd)/build/fuzz"
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_COMPILER=clang++ \
    -DPRAVONE_FUZZ=ON -DPRAVONE_TESTS=OFF -DPRAVONE_BENCH=OFF >/dev/null ||
    fail "cmake configuration failed (see the messages above)"
# shellcheck disable=SC2086
cmake --build "$build" --target $targets || fail "build failed (see the compiler messages above)"

# Seeds: the sample jobs for the targets that read whole jobs, their lines for the others, and
# for the substitution a long line, since short inputs never reach its costly cases.
seeds="$build/seeds"
rm -rf "$seeds" && mkdir -p "$seeds/jobs" "$seeds/lines" "$seeds/long"
cp samples/*.TRV "$seeds/jobs/"
i=0
for job in samples/*.TRV; do
    while IFS= read -r line; do
        i=$((i + 1))
        printf '%s' "$line" | tr -d '\r' >"$seeds/lines/$i"
    done <"$job"
done
for _ in $(seq 300); do cat "$seeds/lines/"*; done | head -c 30000 >"$seeds/long/1"

mkdir -p "$build/findings"
found=""
for target in $targets; do
    corpus="$build/corpus/$target"
    mkdir -p "$corpus"
    case "$target" in
        fuzz_run | fuzz_job_store) seed="$seeds/jobs" options="-max_len=4096" ;;
        fuzz_substitution) seed="$seeds/long" options="-max_len=65536 -len_control=0" ;;
        *) seed="$seeds/lines" options="-max_len=4096" ;;
    esac
    echo "== $target: $seconds s"
    # A unit slower than 10 s or heavier than 2 GB counts as a finding.
    # shellcheck disable=SC2086
    if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
        -print_final_stats=1 -artifact_prefix="$build/findings/$target-" $options \
        "$corpus" "$seed" >"$build/$target.log" 2>&1; then
        found="$found $target"
        tail -40 "$build/$target.log"
    fi
    grep -E "^stat::(number_of_executed_units|peak_rss_mb|new_units_added)|^#[0-9]+ *DONE" \
        "$build/$target.log" | tr '\n' ' '
    echo
done
[ -z "$found" ] || fail "findings in:$found (see $build/findings/ and $build/TARGET.log)"
echo "no finding in $seconds s per target"
