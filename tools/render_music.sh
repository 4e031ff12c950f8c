#!/usr/bin/env bash
# Renders the scores in assets/music/ to the Ogg files beside them, all equally loud, and prints what it
# measures in the result. Name scores to render only those.
set -euo pipefail
source "$(dirname "$0")/setup.sh"
install_packages music

loudness_db=-21  # mean level; leaves room for the peaks
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# measure FILE ROW: a figure from the statistics of both channels together.
measure() { sox "$1" -n stats 2>&1 | awk -v row="$2" 'index($0, row) == 1 { $0 = substr($0, 12); print $1 }'; }

[ $# -gt 0 ] || set -- "$root"/assets/music/*.abc
for score in "$@"; do
  ogg=${score%.abc}.ogg
  if abc2midi "$score" -o "$scratch/a.mid" | grep -E '^(Error|Warning)'; then
    echo "$score has faults" >&2
    exit 1
  fi
  fluidsynth -ni -q -g 0.5 -r 44100 -O float -F "$scratch/dry.wav" \
    /usr/share/sounds/sf2/FluidR3_GM.sf2 "$scratch/a.mid"
  # A little room and softer peaks; then the silence after the last note's decay is cut off.
  sox -V1 "$scratch/dry.wav" "$scratch/wet.wav" pad 0 3 highpass 35 reverb 35 50 70 \
    norm -6 compand 0.002,0.15 6:-80,-80,-22,-22,0,-13 0 -90 0.004 \
    reverse silence 1 0.05 -62d fade t 0.4 reverse
  gain=$(awk "BEGIN { print $loudness_db - ($(measure "$scratch/wet.wav" 'RMS lev dB')) }")
  sox -R "$scratch/wet.wav" -b 16 "$scratch/level.wav" gain "$gain"
  oggenc --quiet --quality 2 --serial 1 --output "$ogg" "$scratch/level.wav"
  printf '%-14s %6.1f s  mean %s dB  peak %s dB\n' "$(basename "$ogg")" "$(measure "$ogg" 'Length s')" \
    "$(measure "$ogg" 'RMS lev dB')" "$(measure "$ogg" 'Pk lev dB')"
done
