#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it.
set -euo pipefail
cd "$(dirname "$0")"
source tools/scripts/prepare.sh

install_packages
build release merrowin data
exec build/release/merrowin
