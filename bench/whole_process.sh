# Sourced by the whole-process benchmarks from the tree's top, with their own
# arguments: the program under test in $program (argument 1, the build's by
# default) and in $programs, after BASELINE's older program when BASELINE is
# set (the two then run alternately); a scratch folder $work, gone at exit,
# that also holds the runs' settings so that none of the user's is read.
program=$(realpath "${1:-build/src/app/sektorix}")
programs=("$program")
[ -z "${BASELINE:-}" ] || programs=("$(realpath "$BASELINE")" "$program")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_CONFIG_HOME=$work/config

# The median of the numbers on standard input, one a line.
median() { sort -n | awk '{a[NR] = $1} END {print a[int((NR + 1) / 2)]}'; }

# A row's name for the program at index $1 of $programs.
program_label() { if [ "${#programs[@]}" = 2 ] && [ "$1" = 0 ]; then echo baseline; else echo new; fi; }
