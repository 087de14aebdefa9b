#!/usr/bin/env bash
# Installs what is missing on a Debian 12 machine, builds in Release and then
# either starts the program or runs every test.
#   bash scripts/varimbo.sh executar   build only the program (build-programa)
#       and start it; it needs a display (a desktop session)
#   bash scripts/varimbo.sh testar     build everything (build) and run every test (offscreen,
#       no display needed): the Release build under the C locale and again under
#       pt_BR.UTF-8, then a second build with AddressSanitizer and
#       UndefinedBehaviorSanitizer (build-asan) under pt_BR.UTF-8; any failure or
#       sanitizer report fails.
set -euo pipefail
cd "$(dirname "$0")/.."

acao=${1:-executar}
case "$acao" in
  executar|testar) ;;
  *)
    echo "uso: $0 executar|testar" >&2
    exit 2
    ;;
esac

# Building: the compiler, CMake with Ninja, Qt 6 (Widgets, PrintSupport, Svg;
# its moc and rcc; Qt Gui's CMake package needs the GL headers and looks up
# xkbcommon through pkg-config). Every name is a real package, not one that
# another provides: the check below asks dpkg for each by its name.
pacotes=(cmake ninja-build g++ pkg-config
         qt6-base-dev qt6-base-dev-tools qt6-svg-dev libgl-dev)
# Running: Liberation stands in for the Arial the windows ask for, DejaVu is
# the fallback font, both found through fontconfig; xdg-open opens the
# tutorial and the links; Qt's own texts in Portuguese.
pacotes+=(fonts-liberation fonts-dejavu-core fontconfig xdg-utils qt6-translations-l10n)
# Testing: GoogleTest; the MILP solver of the table generator, whose tests use
# it; localedef with the locale sources, for the run under pt_BR.UTF-8.
[ "$acao" = testar ] && pacotes+=(libgtest-dev coinor-cbc locales)

faltam=()
for p in "${pacotes[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || faltam+=("$p")
done
if ((${#faltam[@]})); then
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  $sudo apt-get update
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends "${faltam[@]}"
fi

case "$acao" in
  executar)
    # The program alone: no tests, no benchmark, no table generator.
    cmake -S . -B build-programa -G Ninja -DCMAKE_BUILD_TYPE=Release \
          -DVARIMBO_TESTS=OFF -DVARIMBO_BENCH=OFF
    cmake --build build-programa --parallel --target varimbo
    exec build-programa/bin/varimbo
    ;;
  testar)
    cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DVARIMBO_TESTS=ON -DVARIMBO_BENCH=ON
    cmake --build build --parallel

    export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
    # The program's users run pt_BR.UTF-8. Where the machine lacks it, it is
    # generated into the build tree (no root needed) and found through LOCPATH.
    # The tests that switch locale inside the process fail, not skip, when it
    # cannot be loaded.
    export VARIMBO_EXIGE_PT_BR=1
    locais=$(locale -a 2>/dev/null || true)
    if ! grep -qix 'pt_BR\.utf-\?8' <<<"$locais"; then
      export LOCPATH="$PWD/build/locale"
      if [ ! -f "$LOCPATH/pt_BR.UTF-8/LC_NUMERIC" ]; then
        mkdir -p "$LOCPATH"
        # localedef ends with 1 on mere warnings; the check below decides.
        localedef -i pt_BR -f UTF-8 "$LOCPATH/pt_BR.UTF-8" || true
      fi
    fi
    if [ "$(LC_ALL=pt_BR.UTF-8 locale decimal_point 2>/dev/null)" != "," ]; then
      echo "o locale pt_BR.UTF-8 não pôde ser gerado nem carregado" >&2
      exit 1
    fi

    ctest_opcoes=(--output-on-failure --parallel "$(nproc)" --timeout 600)
    echo "== testes sob LC_ALL=C"
    LC_ALL=C ctest --test-dir build "${ctest_opcoes[@]}"
    echo "== testes sob LC_ALL=pt_BR.UTF-8"
    LC_ALL=pt_BR.UTF-8 ctest --test-dir build "${ctest_opcoes[@]}"

    # The sanitizers: tests only, no benchmark. The first report (a memory
    # error, undefined behaviour or a leak at exit) ends the test program
    # with an error.
    cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
          -DVARIMBO_SANITIZERS=ON -DVARIMBO_BENCH=OFF
    cmake --build build-asan --parallel
    export ASAN_OPTIONS=halt_on_error=1:abort_on_error=0:detect_leaks=1:strict_string_checks=1:detect_stack_use_after_return=1:check_initialization_order=1
    export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
    # Leaks inside system libraries that this program cannot free are listed,
    # by the library function that makes them, in scripts/lsan.supp.
    export LSAN_OPTIONS="suppressions=$PWD/scripts/lsan.supp:print_suppressions=0"
    echo "== testes com AddressSanitizer e UndefinedBehaviorSanitizer sob LC_ALL=pt_BR.UTF-8"
    LC_ALL=pt_BR.UTF-8 ctest --test-dir build-asan "${ctest_opcoes[@]}"
    ;;
esac
