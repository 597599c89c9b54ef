# The Debian packages the system needs, in one place: run.sh, test.sh and
# .ci/run source this file.
#
#   ensure_packages build   what building the programs needs
#   ensure_packages test    that and what the tests need as well
#
# Missing packages are installed with apt-get when running as root, through
# sudo (which may ask for the password) when it is available; otherwise the
# one command to run is printed and the script stops.

RT_BUILD_PACKAGES="cmake ninja-build g++ libncurses-dev nlohmann-json3-dev libgtest-dev
  libgmock-dev libbenchmark-dev libsqlite3-dev libcairo2-dev fonts-dejavu-core"
RT_TEST_PACKAGES="tmux clang clang-format libclang-rt-14-dev poppler-utils sqlite3 strace"

rt_missing_packages() {
  local pkg missing=""
  for pkg in "$@"; do
    if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "ok installed"; then
      missing="$missing $pkg"
    fi
  done
  echo "$missing"
}

ensure_packages() {
  local wanted="$RT_BUILD_PACKAGES"
  [ "${1:-build}" = test ] && wanted="$wanted $RT_TEST_PACKAGES"
  if ! command -v dpkg-query >/dev/null 2>&1; then
    return 0  # not a Debian system: the packages are the user's to provide
  fi
  # shellcheck disable=SC2086
  local missing
  missing=$(rt_missing_packages $wanted)
  [ -z "${missing// /}" ] && return 0
  local sudo=""
  if [ "$(id -u)" -ne 0 ]; then
    if command -v sudo >/dev/null 2>&1; then
      sudo="sudo"
    else
      echo "These packages are missing:$missing" >&2
      echo "Install them (as root) with:" >&2
      echo "  apt-get update && apt-get install -y$missing" >&2
      exit 1
    fi
  fi
  echo "Installing:$missing" >&2
  export DEBIAN_FRONTEND=noninteractive
  # shellcheck disable=SC2086
  $sudo apt-get install -y $missing >&2 || { $sudo apt-get update >&2 && $sudo apt-get install -y $missing >&2; } || {
    echo "Could not install:$missing" >&2
    echo "Install them (as root) with:" >&2
    echo "  apt-get update && apt-get install -y$missing" >&2
    exit 1
  }
}
