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

. "$(dirname "$0")/programme-seul-commun.sh"

dossier_programme "$essai/prog"
for valeur in 70000 0; do
  executer_jusqu_a_la_fin "$essai/prog" "$valeur" "$valeur"
  grep -q "$valeur" "$essai/$valeur.err" || echec "port $valeur : pas d'erreur qui le nomme : $(cat "$essai/$valeur.err")"
  grep -rqs "Démarrage de l'application" "$essai/prog/Journaux" && echec "port $valeur : le programme a démarré"
done
exit 0
