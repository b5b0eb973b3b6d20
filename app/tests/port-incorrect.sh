#!/bin/sh
# The main server's port given on the command line must lie between 1 and
# 65535: with 70000 or 0 the program says so on its standard error, naming
# the value, and ends without starting.
#
# port-incorrect.sh <program>
set -u
programme="$1"
pid_p=
essai=$(mktemp -d)
trap 'kill $pid_p 2>/dev/null; wait 2>/dev/null; rm -rf "$essai"' EXIT
export MK_DOSSIER_VERROUS="$essai/verrous"
unset APPDATA

echec() { echo "ECHEC : $*" >&2; exit 1; }

for f in Config.lng langues ressources; do
  cp -r "$(dirname "$programme")/$f" "$essai/" || echec "$f n'est pas copié"
done
for valeur in 70000 0; do
  MK_DOSSIER_PROGRAMME="$essai" "$programme" 127.0.0.1 "$valeur" < /dev/null > "$essai/$valeur.out" 2> "$essai/$valeur.err" &
  pid_p=$!
  n=0
  while kill -0 "$pid_p" 2>/dev/null && [ "$n" -lt 600 ]; do sleep 0.1; n=$((n + 1)); done
  kill -0 "$pid_p" 2>/dev/null && echec "port $valeur : le programme démarre (rien n'est dit : $(cat "$essai/$valeur.err"))"
  wait "$pid_p"
  pid_p=
  grep -q "$valeur" "$essai/$valeur.err" || echec "port $valeur : pas d'erreur qui le nomme : $(cat "$essai/$valeur.err")"
  grep -rqs "Démarrage de l'application" "$essai/Journaux" && echec "port $valeur : le programme a démarré"
done
exit 0
