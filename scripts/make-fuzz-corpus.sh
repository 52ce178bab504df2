#!/usr/bin/env bash
# Builds the seed inputs of the fuzz targets (fuzz/corpus/<target>/) from the sample games, the
# golden ticket file and the help sources, with the `zeblo` tool of a build folder. The seeds
# are kept in the repository; run this again when a file format or the samples change.
# usage: make-fuzz-corpus.sh [BUILD-DIR]
set -euo pipefail
cd "$(dirname "$0")/.."
zeblo=${1:-build}/bin/zeblo
corpus=fuzz/corpus
samples=data/samples
tickets=tests/golden/tickets-check-nylot/WEEK.PLA
rm -rf "$corpus"
mkdir -p "$corpus"/{fuzz_game_open,fuzz_game_import,fuzz_ticket_import,fuzz_ticket_open,fuzz_profile,fuzz_help_library}
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# Game files: the smallest samples of each kind (one set, two cages, digits).
for game in XNYLOT XPWRBL XPNSP7; do
  cp "$samples/#$game.ZEB" "$corpus/fuzz_game_open/$game.ZEB"
  "$zeblo" export "$samples/#$game.ZEB" -o "$corpus/fuzz_game_import/$game.asc"
done

# Ticket files and texts: the golden week of tickets, and one made for the two-cage game. The
# ticket import target reads its first byte as the number of cages less one.
"$zeblo" tickets export "$samples/#XNYLOT.ZEB" "$tickets" -o "$scratch/nylot.txt"
{ printf '\0'; cat "$scratch/nylot.txt"; } >"$corpus/fuzz_ticket_import/nylot.txt"
printf '3 9 17 22 31,7\n1 2 3 4 5,26\n' >"$scratch/pwrbl.txt"
{ printf '\1'; cat "$scratch/pwrbl.txt"; } >"$corpus/fuzz_ticket_import/pwrbl.txt"
cp "$tickets" "$corpus/fuzz_ticket_open/WEEK.PLA"
"$zeblo" tickets import "$samples/#XPWRBL.ZEB" "$scratch/pwrbl.txt" -o "$corpus/fuzz_ticket_open/PWRBL.PLA"

# A profile as the program writes it, and an empty one.
printf 'ZEBLO profile 1\nPMZEBLO\tVERSION\tf2030000\nPMZEBLOSWP\tSWPF\t0b00000023010000\nend 2\n' \
  >"$corpus/fuzz_profile/PMZEBLO.INI"
printf 'ZEBLO profile 1\nend 0\n' >"$corpus/fuzz_profile/empty.INI"

# Help libraries: each help source as a library of its own.
for source in resources/help/*.panels; do
  { echo "ZEBLO help library 1"; cat "$source"; } >"$corpus/fuzz_help_library/$(basename "$source" .panels).HLP"
done
