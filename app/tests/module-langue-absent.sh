#!/bin/sh
# The program does not start without its language module (no Config.lng,
# or no langues/ folder beside it): "Installation incorrecte : impossible de
# charger le module de ressources." on its standard error, and it ends at
# once, its start never journaled. Each copy runs in a program folder of its
# own (MK_DOSSIER_PROGRAMME) with its standard input closed.
#
# module-langue-absent.sh <program>
set -u
programme="$1"
pid_p=
essai=$(mktemp -d)
trap 'kill $pid_p 2>/dev/null; wait 2>/dev/null; rm -rf "$essai"' EXIT
export MK_DOSSIER_VERROUS="$essai/verrous"
unset APPDATA
dossier_build="$(dirname "$programme")"
message_module="Installation incorrecte : impossible de charger le module de ressources."

echec() {
  echo "ECHEC : $*" >&2
  for f in "$essai"/*.err; do [ -f "$f" ] && { echo "--- $f" >&2; tail -n 20 "$f" >&2; }; done
  exit 1
}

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

# A program folder $1 with what the build lays beside the program, less
# the names that follow.
dossier_programme() {
  mkdir -p "$1"
  cible="$1"
  shift
  for f in Config.lng langues ressources; do
    case " $* " in *" $f "*) continue ;; esac
    cp -r "$dossier_build/$f" "$cible/" || echec "$f n'est pas copié"
  done
}

# Runs the program from folder $1 (name $2 for its files) towards the main
# server's port $3 and waits for its end (at most 120 s): its status in
# $statut, its standard error in "$essai/$2.err".
executer_jusqu_a_la_fin() {
  MK_DOSSIER_PROGRAMME="$1" "$programme" 127.0.0.1 "$3" < /dev/null > "$essai/$2.out" 2> "$essai/$2.err" &
  pid_p=$!
  attendre '! kill -0 "$pid_p" 2>/dev/null' 1200 || echec "$2 : le programme ne s'arrête pas"
  wait "$pid_p"
  statut=$?
  pid_p=
}

port_libre() {
  python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])'
}

for cas in Config.lng langues; do
  dossier_programme "$essai/sans-$cas" "$cas"
  executer_jusqu_a_la_fin "$essai/sans-$cas" "sans-$cas" "$(port_libre)"
  grep -qF "$message_module" "$essai/sans-$cas.err" || echec "sans $cas : pas de « $message_module »"
  grep -rqs "Démarrage de l'application" "$essai/sans-$cas/Journaux" &&
    echec "sans $cas : le programme a démarré"
done

exit 0
