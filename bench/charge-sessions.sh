#!/bin/sh
# Logged-in sessions over the network against the release program: for each
# count of sessions, requests/s, p50, p99, errors and the processor time per
# request, printed (bench/charge_sessions.py says the options).
#
# bench/charge-sessions.sh [--programmes build/release] [--sessions 1,16,64] [--duree 20]
exec python3 "$(dirname "$0")/charge_sessions.py" "$@"
