# Sourced by ./run and ./check: installs the Debian packages of packages.txt that are missing.
# On a system without apt it names what it would need and stops.

pf_root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)

pf_wanted_packages() {
  grep -v '^[[:space:]]*\(#\|$\)' "$pf_root/packages.txt"
}

pf_install_packages() {
  local missing=()
  if ! command -v dpkg-query >/dev/null 2>&1 || ! command -v apt-get >/dev/null 2>&1; then
    echo "This system has no apt. Pitchfall needs these Debian 12 packages or their equivalents:" >&2
    pf_wanted_packages | tr '\n' ' ' >&2
    echo >&2
    if ! command -v clang++-16 >/dev/null 2>&1; then
      echo "clang++-16 is not on PATH; install it and the libraries above, then run again." >&2
      exit 1
    fi
    return 0
  fi
  local pkg
  while read -r pkg; do
    if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed'; then
      missing+=("$pkg")
    fi
  done < <(pf_wanted_packages)
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing ${#missing[@]} missing packages: ${missing[*]}"
  local sudo=()
  if [ "$(id -u)" -ne 0 ]; then
    if ! command -v sudo >/dev/null 2>&1; then
      echo "Not root and no sudo: install these packages and run again: ${missing[*]}" >&2
      exit 1
    fi
    sudo=(sudo)
  fi
  export DEBIAN_FRONTEND=noninteractive
  "${sudo[@]}" apt-get update -q || true
  if ! "${sudo[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"; then
    echo "Could not install: ${missing[*]}" >&2
    exit 1
  fi
}

pf_jobs() {
  local n
  n=$(nproc 2>/dev/null || echo 4)
  if [ -n "${PF_JOBS:-}" ]; then n=$PF_JOBS; fi
  echo "$n"
}

pf_configure_build() {
  local preset=$1
  shift
  # One compiler cache for every checkout of this machine, so a fresh clone builds warm after the first.
  export CCACHE_DIR=${CCACHE_DIR:-${XDG_CACHE_HOME:-$HOME/.cache}/pitchfall-ccache}
  # Paths below the checkout hash as relative ones, so two clones in different folders share their entries.
  export CCACHE_BASEDIR=${CCACHE_BASEDIR:-$pf_root}
  # Debug builds would otherwise hash the build folder too, which differs from clone to clone.
  export CCACHE_NOHASHDIR=${CCACHE_NOHASHDIR:-1}
  (cd "$pf_root" && cmake --preset "$preset" >/dev/null) || { echo "configure failed ($preset)" >&2; exit 1; }
  (cd "$pf_root" && cmake --build --preset "$preset" -j "$(pf_jobs)" "$@") || { echo "build failed ($preset)" >&2; exit 1; }
}
