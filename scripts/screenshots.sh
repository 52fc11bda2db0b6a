#!/usr/bin/env bash
# Renders the real window, each panel and the open holiday menu, into docs/screenshots/ and, in
# English, into docs/screenshots/en/.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/deps.sh
orvalen_install_packages "${ORVALEN_PACKAGES[@]}"

cmake --preset dev >/dev/null
cmake --build --preset dev --target orvalen_screenshots
mkdir -p docs/screenshots/en
QT_QPA_PLATFORM=offscreen build/dev/tests/orvalen_screenshots docs/screenshots zh 2>/dev/null
QT_QPA_PLATFORM=offscreen build/dev/tests/orvalen_screenshots docs/screenshots/en en 2>/dev/null
ls docs/screenshots docs/screenshots/en
