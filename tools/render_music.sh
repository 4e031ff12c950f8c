#!/usr/bin/env bash
# Renders the scores in assets/music/ to the files beside them, all equally loud, and prints what it
# measures in the result. Name scores to render only those.
#
# Each score gives three files of one rendering: the Ogg Vorbis that the desktop plays, and for the web
# build, which a phone fetches over its data plan, Opus in Ogg and, for the browsers that play no Ogg, AAC
# in MP4. Each of the web's two is checked against the rendering, beside the desktop's: the level of each
# band of frequencies (in dB, the rendering's first; a lossy coder that drops a band shows there) and the
# level of what it changed of the wave.
set -euo pipefail
source "$(dirname "$0")/setup.sh"
install_packages music

loudness_db=-21  # mean level; leaves room for the peaks
# A phone's speaker gives little above 12 kHz, and earphones little that these rates lose (see the bands).
opus_kbps=24
aac_kbps=64
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# measure FILE ROW: a figure from the statistics of both channels together.
measure() { sox "$1" -n stats 2>&1 | awk -v row="$2" 'index($0, row) == 1 { $0 = substr($0, 12); print $1 }'; }
bands=(20-250 250-2000 2000-6000 6000-10000 10000-14000 14000-20000)
# levels FILE: the mean level of each band, in the order of `bands`.
levels() {
  local band
  for band in "${bands[@]}"; do
    sox "$1" -n remix - sinc "$band" stats 2>&1 | awk '/^RMS lev dB/ { printf " %6.1f", $4 }'
  done
}
# compare WAV NAME DECODED: a line of the bands and of the level of the difference from the rendering.
compare() {
  printf '  %-5s%s  changed %s dB\n' "$2" "$(levels "$3")" \
    "$(sox -m -v 1 "$1" -v -1 "$3" -n stats 2>&1 | awk '/^RMS lev dB/ { print $4 }')"
}

[ $# -gt 0 ] || set -- "$root"/assets/music/*.abc
printf '%s\n' "bands (Hz): ${bands[*]}"
for score in "$@"; do
  stem=${score%.abc}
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
  oggenc --quiet --quality 2 --serial 1 --output "$stem.ogg" "$scratch/level.wav"
  opusenc --quiet --bitrate "$opus_kbps" --vbr --serial 1 "$scratch/level.wav" "$stem.opus"
  ffmpeg -loglevel error -y -i "$scratch/level.wav" -map_metadata -1 -fflags +bitexact -flags:a +bitexact \
    -c:a aac -b:a "${aac_kbps}k" -movflags +faststart "$stem.m4a"

  printf '%-14s %6.1f s  mean %s dB  peak %s dB\n' "$(basename "$stem")" "$(measure "$stem.ogg" 'Length s')" \
    "$(measure "$stem.ogg" 'RMS lev dB')" "$(measure "$stem.ogg" 'Pk lev dB')"
  sox "$stem.ogg" "$scratch/ogg.wav"
  opusdec --quiet --rate 44100 "$stem.opus" "$scratch/opus.wav"
  ffmpeg -loglevel error -y -i "$stem.m4a" -ar 44100 "$scratch/aac.wav"
  printf '  %-5s%s\n' score "$(levels "$scratch/level.wav")"
  compare "$scratch/level.wav" ogg "$scratch/ogg.wav"
  compare "$scratch/level.wav" opus "$scratch/opus.wav"
  compare "$scratch/level.wav" aac "$scratch/aac.wav"
done
