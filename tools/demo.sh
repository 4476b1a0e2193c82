#!/usr/bin/env bash
# The main job: a demo database, then documents printed by the reference host.
set -euo pipefail
build=${1:-build}
out=${DEMO_OUT:-demo-output}
mkdir -p "$out"
host="$build/host/talvoprint"
"$host" demo-db "$out/demo.db"
echo "Demo database: $out/demo.db"
