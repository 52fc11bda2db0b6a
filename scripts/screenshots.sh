#!/usr/bin/env bash
# Renders the real window, each panel and the open holiday menu, into docs/screenshots/.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/deps.sh
orvalen_install_packages "${ORVALEN_PACKAGES[@]}"

cmake --preset dev >/dev/null
cmake --build --preset dev --target orvalen_screenshots
mkdir -p docs/screenshots
QT_QPA_PLATFORM=offscreen build/dev/tests/orvalen_screenshots docs/screenshots 2>/dev/null
ls docs/screenshots
