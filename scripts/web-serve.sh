#!/usr/bin/env bash
# Sets up, builds and serves the browser game on this machine only, and prints its address.
# Stop it with Ctrl+C. MORLUNE_WEB_PORT picks the port; by default a free one is found.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/lib/web-build.sh" morlune_web_site >/dev/null
site="$root/build/web/site"

port="${MORLUNE_WEB_PORT:-}"
if [ -z "$port" ]; then
  port="$(python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')"
fi
echo "Morlune is served at http://127.0.0.1:$port/  (Ctrl+C stops it)"
cd "$site"
# http.server names .wasm files application/wasm, as browsers want.
exec python3 -m http.server --bind 127.0.0.1 "$port"
