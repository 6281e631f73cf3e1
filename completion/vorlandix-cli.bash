# SPDX-License-Identifier: MIT
# bash completion for vorlandix-cli: commands, each command's options, and
# file names where a command takes files.
_vorlandix_cli() {
  local cur prev words cword
  _init_completion || return

  local commands="word dial search dictionary phrases rank build-dictionary pack unpack languages help"
  # "--language CODE" may come before the command (as often as wanted):
  # the command is the first word after them.
  local at=1
  while [[ $at -lt $cword ]]; do
    case ${words[at]} in
      --language)
        # "--language=CODE" comes split at its "=" when "=" breaks words.
        if [[ ${words[at + 1]-} == "=" ]]; then at=$((at + 3)); else at=$((at + 2)); fi
        ;;
      --language=*) at=$((at + 1)) ;;
      *) break ;;
    esac
  done
  if [[ $at -gt $cword ]]; then  # the CODE of a leading --language
    at=1
  elif [[ $cword -eq $at ]]; then
    if [[ $at -eq 1 ]]; then
      COMPREPLY=($(compgen -W "$commands --language --help -h --version -V" -- "$cur"))
    else
      COMPREPLY=($(compgen -W "$commands --language" -- "$cur"))
    fi
    return
  fi

  local command=${words[at]} options=""
  case $command in
    word) options="--help" ;;
    dial) options="--digits --format --region --help" ;;
    search) options="--word-list --packed --language --help" ;;
    dictionary) options="--word-list --packed --language --lengths --help" ;;
    phrases) options="--limit --max-words --contains --vocabulary --word-list --packed --language --help" ;;
    rank) options="--range --pattern --top --jobs --score --explain --contains --word-list --packed --language --help" ;;
    build-dictionary) options="--force --help" ;;
    languages) options="--help" ;;
    pack) options="--force --method --best --key --help" ;;
    unpack) options="--force --key --help" ;;
    help)
      COMPREPLY=($(compgen -W "$commands" -- "$cur"))
      return
      ;;
  esac

  case $prev in
    --word-list | --packed)
      _filedir
      return
      ;;
    --language)
      # The installed dictionaries, as the tool lists them; all the codes
      # when it cannot be asked.
      local codes
      codes=$("${words[0]}" languages 2>/dev/null | cut -f1)
      COMPREPLY=($(compgen -W "${codes:-en sk cs pl hu de sl hr}" -- "$cur"))
      return
      ;;
    --method)
      COMPREPLY=($(compgen -W "lh5 non" -- "$cur"))
      return
      ;;
    --format)
      COMPREPLY=($(compgen -W "international national e164" -- "$cur"))
      return
      ;;
    --score)
      COMPREPLY=($(compgen -W "words digits both" -- "$cur"))
      return
      ;;
    --key | --lengths | --limit | --max-words | --range | --pattern | --top | --jobs | --region | --contains)
      return
      ;;
  esac

  if [[ $cur == -* ]]; then
    COMPREPLY=($(compgen -W "$options" -- "$cur"))
    return
  fi
  case $command in
    pack | unpack | build-dictionary) _filedir ;;
  esac
} && complete -F _vorlandix_cli vorlandix-cli
