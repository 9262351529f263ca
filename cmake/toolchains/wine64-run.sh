#!/usr/bin/env bash
# Runs a Windows program under wine64. Usage: wine64-run.sh WINE64 PROGRAM [ARGUMENT...]
#
# Now and then wine fails to start a process before any of the program has run. Either the address
# that it keeps for the data every process shares is already taken, and it reports "failed to map
# the shared user data"; or the wine server, which ends when no program has used it for a moment, is
# ending just as the process connects to it, and the process reports a "wine client error". Such a
# start is reported and tried again, up to three times in all. Whatever the program itself does, its
# output and its exit status included, is passed on as it is.
set -u

readonly kWine=$1
shift
readonly kAttempts=3
readonly kStartFailures="failed to map the shared user data|^wine client error:"

# Wine writes the first of these failures on its channel of virtual memory errors, which must be
# heard even when the caller has silenced the others; the second it writes whatever the channels.
export WINEDEBUG="${WINEDEBUG:+$WINEDEBUG,}err+virtual"

errors=$(mktemp)
trap 'rm -f "$errors"' EXIT

for ((attempt = 1; ; ++attempt)); do
    "$kWine" "$@" 2>"$errors"
    status=$?
    if ((status == 0 || attempt == kAttempts)) || ! grep -qE "$kStartFailures" "$errors"; then
        cat "$errors" >&2
        exit "$status"
    fi
    echo "wine64-run.sh: wine could not start $1 (attempt $attempt of $kAttempts); trying again" >&2
done
