#!/usr/bin/env bash
# Builds the optimised program, and nothing else, and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/deps.sh
orvalen_install_packages "${ORVALEN_PACKAGES[@]}"

cmake --preset release >/dev/null
cmake --build --preset release --target orvalen
exec build/release/bin/orvalen "$@"
