# bash completion for drawmancer-cli. Commands, options and control names are read from
# `drawmancer-cli --help`, so they follow the installed program.
_drawmancer_cli_help()
{
    if [[ -z ${_drawmancer_cli_help_text-} ]]; then
        _drawmancer_cli_help_text=$("${1:-drawmancer-cli}" --help 2>/dev/null)
    fi
    printf '%s\n' "$_drawmancer_cli_help_text"
}

_drawmancer_cli_files()
{
    if declare -F _filedir >/dev/null; then
        _filedir
    else
        local IFS=$'\n'
        COMPREPLY=($(compgen -f -- "$cur"))
    fi
}

_drawmancer_cli()
{
    local cur prev words cword
    if declare -F _init_completion >/dev/null; then
        _init_completion -n = || return
    else # without the bash-completion package
        words=("${COMP_WORDS[@]}")
        cword=$COMP_CWORD
        cur=${COMP_WORDS[COMP_CWORD]}
        prev=${COMP_WORDS[COMP_CWORD - 1]}
    fi
    local help
    help=$(_drawmancer_cli_help "${words[0]}")

    case $prev in
        --lang) COMPREPLY=($(compgen -W 'eng rus' -- "$cur")); return ;;
        --format) COMPREPLY=($(compgen -W 'text ansi html json' -- "$cur")); return ;;
        --to) COMPREPLY=($(compgen -W 'xlsx odt csv text' -- "$cur")); return ;;
        --draw|--seed|--history|--okno|--parsec|--size|--max-skip) return ;;
        --output|--source) _drawmancer_cli_files; return ;;
        --set)
            local controls
            controls=$(sed -n 's/^      \([A-Za-z][A-Za-z0-9_]*\)  .*/\1=/p' <<<"$help" | sort -u)
            compopt -o nospace 2>/dev/null
            COMPREPLY=($(compgen -W "$controls" -- "$cur"))
            return ;;
    esac

    if [[ $cur == -* ]]; then
        local opts
        opts=$(grep -o -- '--[a-z][a-z-]*' <<<"$help" | sort -u)
        COMPREPLY=($(compgen -W "$opts" -- "$cur"))
        return
    fi

    # Positional arguments: FILE first, then COMMAND.
    local i positional=0
    for ((i = 1; i < cword; i++)); do
        case ${words[i]} in
            --lang|--format|--draw|--available|--set|--seed|--to|--output|--source|--history|--okno|--parsec) ((i++)) ;;
            -*) ;;
            *) ((positional++)) ;;
        esac
    done
    if ((positional == 0)); then
        _drawmancer_cli_files
    elif ((positional == 1)); then
        local commands
        commands=$(sed -n '/^Commands:/,$ s/^  \([a-z][a-z0-9-]*\)\( .*\)\{0,1\}$/\1/p' <<<"$help")
        COMPREPLY=($(compgen -W "$commands" -- "$cur"))
    fi
}
complete -F _drawmancer_cli drawmancer-cli
