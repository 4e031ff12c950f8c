#!/usr/bin/env bash
# Builds one fuzz target and runs it: tools/fuzz.sh fuzz_masters [SECONDS]. Crashes are written to
# build/fuzz/crashes/; the reply readers get the dictionary of the reply variables.
set -euo pipefail
source "$(dirname "$0")/setup.sh"

target=${1:?"which target: fuzz_startup_reply, fuzz_replies, fuzz_masters, fuzz_save_record or fuzz_request"}
seconds=${2:-600}
install_packages play fuzz
build fuzz build/fuzz "$target"

options=(-max_total_time="$seconds" -artifact_prefix="$root/build/fuzz/crashes/")
case $target in
  fuzz_startup_reply | fuzz_replies) options+=(-dict="$root/tools/fuzz/replies.dict") ;;
esac
mkdir -p "$root/build/fuzz/crashes" "$root/build/fuzz/corpus/$target"
exec "$root/build/fuzz/$target" "${options[@]}" "$root/build/fuzz/corpus/$target"
