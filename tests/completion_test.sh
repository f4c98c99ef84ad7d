#!/usr/bin/env bash
# The bash completion of drawmancer-cli offers the commands, the options and the control names
# that `drawmancer-cli --help` lists. Usage: completion_test.sh COMPLETION_SCRIPT CLI_DIR
set -uo pipefail
source "$1"
PATH="$2:$PATH"
status=0
complete_line() { # words... -> COMPREPLY for the last word
    COMP_WORDS=("$@"); COMP_CWORD=$(($# - 1)); COMP_LINE="$*"; COMP_POINT=${#COMP_LINE}
    COMPREPLY=(); _drawmancer_cli_help_text=; _drawmancer_cli
}
expect() { # description, wanted word, words...
    local what=$1 want=$2; shift 2
    complete_line "$@"
    if ! printf '%s\n' "${COMPREPLY[@]}" | grep -qx -- "$want"; then
        echo "$what: \"$want\" not offered for '$*' (got: ${COMPREPLY[*]})"; status=1
    fi
}
expect "command" karnauh drawmancer-cli examples/5x36.txt kar
expect "command after options" forecast drawmancer-cli --lang rus --draw 3 x.txt fore
expect "control" "seHotColdHistory=" drawmancer-cli --set seHotCold
expect "option" --format drawmancer-cli --for
expect "language" rus drawmancer-cli --lang r
exit $status
