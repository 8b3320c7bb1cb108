# Sourced by the other scripts: enters the project's folder and installs what is missing.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
scripts/setup

# build PRESET [TARGET...]
build() {
    local preset=$1
    shift
    [[ -f build/$preset/build.ninja ]] || cmake --preset "$preset" --log-level=WARNING >/dev/null
    cmake --build "build/$preset" --target "${@:-all}" -- --quiet
}

# The project's C++ files, committed or not.
cpp_files() {
    find src host tests bench \( -name '*.cpp' -o -name '*.h' \) 2>/dev/null | sort
}
