#!/bin/sh
# The demonstration under a flood of each kind (uploads, inputs, slots,
# identifications): resident memory and a control user's service, printed.
#
# bench/flot-demonstration.sh [build folder]      (build/release)
exec python3 "$(dirname "$0")/flot_demonstration.py" "$@"
