#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Completes a few command lines with completion/vorlandix-cli.bash and checks
# the offers: commands, a command's options, an option's values, file names.
set -euo pipefail
source /usr/share/bash-completion/bash_completion
source "$(dirname "$0")/../../completion/vorlandix-cli.bash"

dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
cd "$dir"
touch notes.txt notes.vx

failures=0
offers() {
  COMP_WORDS=("$@")
  COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
  COMP_LINE="${COMP_WORDS[*]}"
  COMP_POINT=${#COMP_LINE}
  COMPREPLY=()
  _vorlandix_cli
  printf '%s\n' "${COMPREPLY[@]}" | sort | tr '\n' ' '
}
expect() {
  local want=$1
  shift
  local got
  got=$(offers "$@")
  if [ "$got" != "$want" ]; then
    echo "FAIL: '$*' offered '$got', expected '$want'"
    failures=$((failures + 1))
  fi
}

expect "pack " vorlandix-cli pa
expect "--best --force --help --key --method " vorlandix-cli pack --
expect "lh5 non " vorlandix-cli pack --method ""
expect "notes.txt notes.vx " vorlandix-cli unpack notes
expect "--packed " vorlandix-cli search --pa
expect "notes.txt notes.vx " vorlandix-cli search --word-list n
expect "dial dictionary " vorlandix-cli di
expect "--digits --format --help --region " vorlandix-cli dial --
expect "e164 international national " vorlandix-cli dial --format ""
expect "--pattern " vorlandix-cli rank --pat
expect "both digits words " vorlandix-cli rank --score ""
expect "--language " vorlandix-cli phrases --la
expect "sk sl " vorlandix-cli-not-installed search --language s
expect "languages " vorlandix-cli lang
# "--language CODE" before the command, as the tool takes it.
expect "--language " vorlandix-cli --la
expect "sk sl " vorlandix-cli-not-installed --language s
expect "--language build-dictionary dial dictionary help languages pack phrases rank search unpack word " \
  vorlandix-cli --language pl ""
expect "dictionary " vorlandix-cli --language pl dic
expect "dictionary " vorlandix-cli --language pl --language cs dic
expect "--lengths " vorlandix-cli --language pl dictionary --le
expect "notes.txt notes.vx " vorlandix-cli --language pl search --word-list n

if [ "$failures" -ne 0 ]; then
  echo "0 passed, $failures failed"
  exit 1
fi
echo "completion: all offers as expected"
