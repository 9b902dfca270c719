#!/usr/bin/env bash
# The web build's browser test: installs Chromium (Debian's) and the test's one npm package, then plays
# the site scripts/web.sh built in headless Chromium, by touch and by mouse (tests/web/browser_test.mjs).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh browser
[ -f build/web/site/index.html ] || { echo "no site in build/web/site: run scripts/web.sh first" >&2; exit 1; }
(cd tests/web && npm ci --no-audit --no-fund --loglevel=error)
node tests/web/browser_test.mjs build/web/site
