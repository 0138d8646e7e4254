#!/usr/bin/env bash
# Installs the browser tests' driver (puppeteer-core, at the version in
# package-lock.json) into web/tests/node_modules with npm, when it is missing
# or the lock file changed. puppeteer-core never downloads a browser: the
# tests drive Debian's chromium.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
command -v node > /dev/null && command -v npm > /dev/null ||
  { echo "install-driver.sh: node and npm are needed (scripts/setup --web installs them)" >&2; exit 1; }
stamp="$here/node_modules/.package-lock.json"
if [ -f "$stamp" ] && [ -d "$here/node_modules/puppeteer-core" ] && [ "$here/package-lock.json" -ot "$stamp" ]; then
  exit 0
fi
echo "Installing the browser tests' driver (npm ci in web/tests)"
PUPPETEER_SKIP_DOWNLOAD=1 npm ci --prefix "$here" --no-audit --no-fund --loglevel=error
