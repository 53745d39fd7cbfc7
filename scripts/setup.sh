#!/usr/bin/env bash
# Installs every Debian package the project needs that is not installed yet.
# Uses apt-get directly as root, through sudo otherwise, and says plainly what
# to do when neither is possible. The list is scripts/packages.txt, or the list
# named as the argument (make lint adds lint-packages.txt).
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
list="$here/${1:-packages.txt}"
missing=()
while read -r pkg; do
    [[ -z "$pkg" || "$pkg" == \#* ]] && continue
    if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$pkg")
    fi
done < "$list"

if [[ ${#missing[@]} -eq 0 ]]; then
    exit 0
fi

echo "setup: installing missing packages: ${missing[*]}"
if [[ "$(id -u)" -eq 0 ]]; then
    apt=(apt-get)
elif command -v sudo >/dev/null 2>&1; then
    apt=(sudo apt-get)
else
    echo "setup: cannot install packages: not root and sudo is not available." >&2
    echo "setup: install these Debian packages by hand, then run make again:" >&2
    echo "    ${missing[*]}" >&2
    exit 1
fi
export DEBIAN_FRONTEND=noninteractive
"${apt[@]}" update -q || { echo "setup: apt-get update failed" >&2; exit 1; }
"${apt[@]}" install -y -q --no-install-recommends "${missing[@]}" || {
    echo "setup: apt-get install failed for: ${missing[*]}" >&2
    exit 1
}
