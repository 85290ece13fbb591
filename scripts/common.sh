# Shared by the scripts: goes to the project's root, installs packages, builds.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

jobs=${JOBS:-$(nproc)}
packages=(g++ make cmake libgtest-dev libgmock-dev liblapack-dev libsqlite3-dev pkgconf)

# install_packages PACKAGE...: installs those of the Debian packages that are missing.
install_packages() {
  if ! command -v apt-get >/dev/null; then
    echo "Not a Debian system. The build needs the equivalents of: $*" >&2
    return
  fi
  local missing=() as_root=() package
  for package; do
    [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed* ]] ||
      missing+=("$package")
  done
  ((${#missing[@]} > 0)) || return 0
  ((EUID == 0)) || as_root=(sudo)
  echo "Installing ${missing[*]}" >&2
  "${as_root[@]}" apt-get update -qq
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2
}

# build PRESET TARGET [CMAKE_ARGUMENT...]: only warnings and errors are shown.
build() {
  local preset=$1 target=$2
  shift 2
  install_packages "${packages[@]}"
  echo "Building $target ($preset)" >&2
  cmake --preset "$preset" ${CI:+-DORVALIS_WERROR=ON} "$@" >/dev/null
  cmake --build --preset "$preset" --target "$target" --parallel "$jobs" >/dev/null
}
