#!/bin/sh
# Propagation through a chain of inverters: veldrin-run against Icarus Verilog, in one run.
#
#   scripts/compare_iverilog.sh [VELDRIN_RUN] [ELEMENTS] [TOGGLES]
#
# Writes a chain of ELEMENTS elements (an input switch and NOT elements, each fed by a line, as
# scripts/gen_diagram.py writes it) with a script of TOGGLES clicks, and the same chain as a gate
# netlist (not g0(w1, w0); not g1(w2, w1); ...) whose test bench toggles w0 TOGGLES times. Each
# program runs twice, with no toggle and with all of them, so loading (and Icarus's compile) is
# left out: the difference is the propagation. Icarus Verilog (iverilog, vvp) is needed only for
# this comparison; Veldrin does not depend on it.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
run=${1:-$here/../build-rel/bin/veldrin-run}
n=${2:-10000}
toggles=${3:-1000}
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT

python3 "$here/gen_diagram.py" chain 1 "$n" "$dir/chain.txt" "$dir/clicks.script" "$toggles"
python3 "$here/gen_diagram.py" chain 1 "$n" "$dir/chain0.txt" "$dir/none.script" 0
python3 - "$n" "$toggles" "$dir" <<'PY'
import sys
n, toggles, d = int(sys.argv[1]), int(sys.argv[2]), sys.argv[3]
for name, t in (("chain.v", toggles), ("chain0.v", 0)):
    with open(f"{d}/{name}", "w") as f:
        f.write("module tb;\n  reg w0 = 0;\n")
        f.write("".join(f"  wire w{i};\n" for i in range(1, n)))
        f.write("".join(f"  not g{i}(w{i + 1}, w{i});\n" for i in range(n - 1)))
        f.write("  integer i;\n  initial begin\n")
        f.write(f"    for (i = 0; i < {t}; i = i + 1) #1 w0 = ~w0;\n")
        f.write(f"    #1 $display(\"w{n - 1}=%b\", w{n - 1});\n    $finish;\n  end\nendmodule\n")
PY
iverilog -o "$dir/chain.vvp" "$dir/chain.v"
iverilog -o "$dir/chain0.vvp" "$dir/chain0.v"

seconds() { # the wall seconds of a command, its output dropped
    /usr/bin/time -f %e -o "$dir/t" "$@" > "$dir/out" 2>&1 || { cat "$dir/out"; exit 1; }
    cat "$dir/t"
}
best() { # the best of three runs
    b=; for _ in 1 2 3; do t=$(seconds "$@"); b=$(echo "${b:-$t} $t" | awk '{print ($2 < $1) ? $2 : $1}'); done; echo "$b"
}

v1=$(best "$run" "$dir/chain.txt" "$dir/clicks.script")
grep -q "1 passed, 0 failed" "$dir/out" || { echo "veldrin-run: the chain's end is wrong"; cat "$dir/out"; exit 1; }
v0=$(best "$run" "$dir/chain0.txt" "$dir/none.script")
i1=$(best vvp -n "$dir/chain.vvp")
i0=$(best vvp -n "$dir/chain0.vvp")
# Deliveries: a toggle reaches n - 1 NOT gates in Icarus; in Veldrin n lines and n - 1 elements.
awk -v n="$n" -v t="$toggles" -v v1="$v1" -v v0="$v0" -v i1="$i1" -v i0="$i0" 'BEGIN {
    vd = v1 - v0; id = i1 - i0;
    vr = (vd > 0) ? t * (2 * n - 1) / vd / 1e6 : 0
    ir = (id > 0) ? t * (n - 1) / id / 1e6 : 0
    printf "chain of %d inverters, %d toggles (best of 3, wall seconds)\n", n, t
    printf "%-22s %8s %8s %10s %16s\n", "program", "total", "no toggle", "toggles", "per second"
    printf "%-22s %8.2f %8.2f %10.2f %10.1f M deliveries\n", "veldrin-run", v1, v0, vd, vr
    printf "%-22s %8.2f %8.2f %10.2f %10.1f M gate events\n", "vvp (Icarus Verilog)", i1, i0, id, ir
}'
