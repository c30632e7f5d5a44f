#!/usr/bin/env bash
# Installs what is missing, builds everything and runs the tests. Arguments go to ctest: ./test.sh -R Door
set -euo pipefail
cd "$(dirname "$0")"
source tools/scripts/prepare.sh

install_packages
build release
ctest --preset release --parallel "$(nproc)" --no-tests=error "$@"
