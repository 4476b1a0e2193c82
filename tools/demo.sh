#!/usr/bin/env bash
# The main job: a fresh demo database, then documents printed by the reference host.
set -euo pipefail
build=${1:-build}
out=${DEMO_OUT:-demo-output}
host="$build/host/talvoprint"
mkdir -p "$out"
rm -rf "$out/demo.db"
"$host" demo-db "$out/demo.db"
