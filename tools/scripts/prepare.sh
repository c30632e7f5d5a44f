# What play.sh and test.sh share. Sourced from the root of the project.

packages() { grep -vE '^(#|$)' packages.txt; }

is_debian_12() { grep -qsE '^VERSION_CODENAME=bookworm$' /etc/os-release; }

missing_packages() {
  local package
  for package in $(packages); do
    [[ $(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || echo "$package"
  done
}

explain_libraries() {
  cat >&2 <<'TEXT'
Packages are installed for you only on Debian 12. On this system, install these with their development files:
  a C++20 compiler, CMake 3.25, Ninja, pkg-config
  SDL2 (2.26), SDL2_image, SDL2_ttf, SDL2_mixer, ICU, libmd, fontconfig, FriBidi, Xlib, nlohmann-json
  the fonts LXGW WenKai and Noto Sans CJK, and for names in other scripts Noto, Noto Color Emoji and DejaVu
  pugixml, librsvg, libjpeg, libpng, abcmidi, libfluidsynth, the MuseScore General sound font, sox, libebur128,
  libsamplerate
  GoogleTest, Google Benchmark, xclip
packages.txt has their Debian names.
TEXT
}

install_packages() {
  is_debian_12 || { explain_libraries; return; }
  local missing as_root=()
  mapfile -t missing < <(missing_packages)
  ((${#missing[@]} > 0)) || return 0
  ((EUID == 0)) || as_root=(sudo)
  echo "Installing ${missing[*]}"
  "${as_root[@]}" apt-get update
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
}

# build PRESET [TARGET...]
build() {
  local preset=$1
  shift
  [[ -f build/$preset/build.ninja ]] || cmake --preset "$preset"
  cmake --build --preset "$preset" --parallel "$(nproc)" ${1:+--target "$@"}
}
