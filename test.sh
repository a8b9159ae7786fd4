#!/usr/bin/env bash
# Builds what is missing and runs every test. With CI=true (as .ci/run sets it)
# warnings are errors and the suite also runs under AddressSanitizer +
# UndefinedBehaviorSanitizer, and the analytics tests under ThreadSanitizer.
source "$(dirname "$0")/scripts/common.sh"
ensure_packages "${BUILD_PACKAGES[@]}" "${TEST_PACKAGES[@]}"
werror=OFF
[ "${CI:-}" = "true" ] && werror=ON

# run_suite DIR LABEL [cmake options...]; TARGET and CTEST_ARGS narrow it down.
run_suite() {
  local dir="$1" label="$2"; shift 2
  echo "== $label"
  build "$dir" "${TARGET:-all}" -DPOLYANKA_WERROR=$werror -DPOLYANKA_TESTS=ON -DPOLYANKA_BENCH=ON "$@"
  (cd "$dir" && ctest --output-on-failure -j "$(jobs)" --timeout 600 ${CTEST_ARGS:-})
}

# Every C++ file as the committed .clang-format lays it out.
echo "== formatting"
(cd "$ROOT" && git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format --dry-run -Werror)

run_suite "$ROOT/build" "tests"
if [ "${CI:-}" = "true" ]; then
  run_suite "$ROOT/build-asan" "tests under AddressSanitizer + UndefinedBehaviorSanitizer" \
    -DPOLYANKA_SANITIZE=address,undefined -DPOLYANKA_BENCH=OFF
  TARGET=analytics_tests CTEST_ARGS="-L analytics_tests" run_suite "$ROOT/build-tsan" \
    "analytics tests under ThreadSanitizer" -DPOLYANKA_SANITIZE=thread -DPOLYANKA_BENCH=OFF
fi
