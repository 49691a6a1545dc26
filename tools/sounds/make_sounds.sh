#!/usr/bin/env bash
# Makes the game's sound files in data/: one spoken word per file for the voices M (male)
# and F (female), with espeak-ng, and the three effects place, click and ding, with sox.
# Every file is 16-bit mono PCM at 22050 Hz, trimmed of silence and normalised to -1 dB
# so that nothing clips. Run by hand after a change and commit the result:
#   tools/sounds/make_sounds.sh data
set -euo pipefail
out=${1:?usage: make_sounds.sh OUTPUT_DIR}
mkdir -p "$out"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

# Word file name, then what is said. Letters and digits are spelled as they sound, so the
# synthesiser says "bee" and not the article "a".
words=(
  "White:white" "Black:black"
  "King:king" "Queen:queen" "Rook:rook" "Bishop:bishop" "Knight:knight" "Pawn:pawn"
  "a:ay" "b:bee" "c:see" "d:dee" "e:ee" "f:eff" "g:jee" "h:aitch"
  "1:one" "2:two" "3:three" "4:four" "5:five" "6:six" "7:seven" "8:eight"
  "On:on" "To:to" "Takes:takes"
  "CastleQ:castles" "CastleK:castles" "Castles:castles" "Side:side"
  "EnPassa:en passant" "Promote:promotes"
  "check:check" "mate:checkmate" "stale:stalemate" "resign:resigns" "draw:draw"
)
# Two clearly different voices: a lower British male and a higher American female.
declare -A voice=([M]="en-gb+m3" [F]="en-us+f2")
declare -A pitch=([M]=40 [F]=70)

finish() { # raw.wav out.wav: mono 22050 Hz 16 bit, silence trimmed at both ends, -1 dB peak
  sox "$1" -e floating-point -b 32 "$tmp/t.wav" gain -6 silence 1 0.01 0.5% reverse silence 1 0.01 0.5% reverse
  sox "$tmp/t.wav" -r 22050 -c 1 -b 16 -e signed-integer "$2" fade t 0.005 0 0.02 gain -n -1
}

for v in M F; do
  for entry in "${words[@]}"; do
    name=${entry%%:*}
    text=${entry#*:}
    espeak-ng -v "${voice[$v]}" -p "${pitch[$v]}" -s 155 -w "$tmp/raw.wav" "$text"
    finish "$tmp/raw.wav" "$out/$v$name.wav"
  done
done

# A piece put down: a short wooden knock, a low thump under a brief filtered click.
sox -n -r 22050 -c 1 -b 16 "$tmp/thump.wav" synth 0.09 sine 180 fade q 0.002 0.09 0.08 gain -6
sox -n -r 22050 -c 1 -b 16 "$tmp/knock.wav" synth 0.03 pinknoise fade q 0.001 0.03 0.028 lowpass 2500 gain -10
sox -m "$tmp/thump.wav" "$tmp/knock.wav" "$tmp/place.wav"
sox "$tmp/place.wav" "$out/place.wav" gain -n -1
# The clock pressed: a crisp mechanical click.
sox -n -r 22050 -c 1 -b 16 "$tmp/click.wav" synth 0.025 square 1800 gain -8 fade q 0.001 0.025 0.022 highpass 600
sox "$tmp/click.wav" "$out/click.wav" gain -n -3
# A time limit: a bell, two partials dying away.
sox -n -r 22050 -c 1 -b 16 "$tmp/ding1.wav" synth 1.2 sine 880 fade q 0.003 1.2 1.15
sox -n -r 22050 -c 1 -b 16 "$tmp/ding2.wav" synth 1.2 sine 2210 fade q 0.003 1.2 1.19 gain -12
sox -m "$tmp/ding1.wav" "$tmp/ding2.wav" "$tmp/ding.wav"
sox "$tmp/ding.wav" "$out/ding.wav" gain -n -2
echo "sound files written to $out"
