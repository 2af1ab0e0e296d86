#!/bin/sh
# Start-up and memory of a headless run to the first collapse with a stored
# width, against the same run of SimMac alone, with /usr/bin/time -v. Prints
# the median of RUNS runs (5 unless given) of each, and Barlo's own share.
# Usage: bench/startup/measure.sh [path/to/barlo] [RUNS]
set -eu
here=$(dirname "$0")
barlo=${1:-$here/../../build/default/src/desktop/barlo}
runs=${2:-5}

# Prints "seconds kilobytes" for one run of a script.
measure() {
    /usr/bin/time -v "$barlo" --script "$1" 2>&1 >/dev/null | awk '
        /Elapsed \(wall clock\)/ { n = split($NF, t, ":"); s = t[n] + (n > 1 ? 60 * t[n - 1] : 0) }
        /Maximum resident set size/ { kb = $NF }
        /Exit status/ { status = $NF }
        END { if (status != 0) { exit 1 }; print s, kb }'
}

# The median of each column over the runs.
median() {
    sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'
}

summary() {
    file=$(mktemp)
    i=0
    while [ "$i" -lt "$runs" ]; do
        measure "$1" >>"$file" || { echo "$1 failed" >&2; exit 1; }
        i=$((i + 1))
    done
    echo "$(cut -d' ' -f1 "$file" | median) $(cut -d' ' -f2 "$file" | median)"
    rm -f "$file"
}

set -- $(summary "$here/with-barlo.barlo") $(summary "$here/simmac-alone.barlo")
echo "with Barlo:   wall $1 s, peak memory $2 kB"
echo "SimMac alone: wall $3 s, peak memory $4 kB"
echo "Barlo's own:  wall $(echo "$1 $3" | awk '{ printf "%.2f", $1 - $2 }') s, memory $(( $2 - $4 )) kB"
