# The waits and the free ports of the program scripts, sourced by their
# shared helpers.
# Waits at most $2 tenths of a second for the command $1 to succeed.
attendre() {
  n=0
  while [ "$n" -lt "$2" ]; do
    eval "$1" && return 0
    sleep 0.1
    n=$((n + 1))
  done
  return 1
}

# Prints a free port of the loopback for a listener started a moment later.
port_libre() {
  python3 "$(dirname "$0")/port_libre.py"
}
