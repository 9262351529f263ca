#!/usr/bin/env bash
# Runs a Windows program under wine64. Usage: wine64-run.sh WINE64 PROGRAM [ARGUMENT...]
#
# Now and then wine fails to start a process before any of the program has run: the address that
# it keeps for the data every process shares is already taken, and it reports "failed to map the
# shared user data". Such a start is reported and tried again, up to three times in all. Whatever
# the program itself does, its output and its exit status included, is passed on as it is.
set -u

readonly kWine=$1
shift
readonly kAttempts=3
readonly kStartFailure="failed to map the shared user data"

# Wine writes the start failure on its channel of virtual memory errors, which must be heard even
# when the caller has silenced the others.
export WINEDEBUG="${WINEDEBUG:+$WINEDEBUG,}err+virtual"

errors=$(mktemp)
trap 'rm -f "$errors"' EXIT

for ((attempt = 1; ; ++attempt)); do
    "$kWine" "$@" 2>"$errors"
    status=$?
    if ((status == 0 || attempt == kAttempts)) || ! grep -q "$kStartFailure" "$errors"; then
        cat "$errors" >&2
        exit "$status"
    fi
    echo "wine64-run.sh: wine could not start $1 (attempt $attempt of $kAttempts); trying again" >&2
done
