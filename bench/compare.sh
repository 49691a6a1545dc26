#!/usr/bin/env bash
# Whole-process yardsticks for the engine, in one run:
#  - perft of the start position (depth 6) and Kiwipete (depth 5) against Debian's
#    stockfish `go perft` on the same positions;
#  - the replay of a 10,000-game PGN library as the game window loads games, against
#    pgn-extract reading and validating the same file.
# Usage: bench/compare.sh [BUILD_DIR [PGN_FOLDER]]   (a Release build with VP_BENCH=ON,
# default build-rel; the library is made of the folder's PGN files, default the project's
# PGN fixtures)
# stockfish is only a yardstick: it is installed here when missing, never for the tests.
set -euo pipefail
cd "$(dirname "$0")/.."
bin="${1:-build-rel}/bin"
runs="${RUNS:-3}"

need() { # program, Debian package
  command -v "$1" >/dev/null 2>&1 || [ -x "/usr/games/$1" ] || {
    apt-get install -y "$2" >/dev/null || { echo "cannot install $2" >&2; exit 1; }
  }
}
need stockfish stockfish
need pgn-extract pgn-extract
export PATH="$PATH:/usr/games"

# Median wall time of $runs runs of a command, in seconds.
median() {
  local times=()
  for _ in $(seq "$runs"); do
    local start end
    start=$(date +%s.%N)
    "$@" >/dev/null 2>&1
    end=$(date +%s.%N)
    times+=("$(echo "$end - $start" | bc -l)")
  done
  printf '%s\n' "${times[@]}" | sort -g | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'
}

stockfish_perft() { printf 'position fen %s\ngo perft %s\nquit\n' "$2" "$1" | stockfish; }

compare() { # label, our time, their time, goal
  awk -v l="$1" -v a="$2" -v b="$3" -v g="$4" \
    'BEGIN { printf "%-28s ours %7.3f s  yardstick %7.3f s  ratio %5.2f  (goal <= %s)\n", l, a, b, a / b, g }'
}

start="rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1"
kiwipete="r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1"
export -f stockfish_perft
compare "perft start, depth 6" "$(median "$bin/engine_perft" 6 "$start")" \
  "$(median bash -c 'stockfish_perft 6 "$0"' "$start")" 2.5
compare "perft Kiwipete, depth 5" "$(median "$bin/engine_perft" 5 "$kiwipete")" \
  "$(median bash -c 'stockfish_perft 5 "$0"' "$kiwipete")" 2.5

library="$(mktemp -d)/library.pgn"
"$bin/pgn_replay_library" --make "$library" ${2:+"$2"}
"$bin/pgn_replay_library" "$library"
compare "replay of 10,000 games" "$(median "$bin/pgn_replay_library" "$library")" \
  "$(median pgn-extract -s -o /dev/null "$library")" 1.0
rm -rf "$(dirname "$library")"
