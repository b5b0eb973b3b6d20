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
message_module="Installation incorrecte : impossible de charger le module de ressources."

. "$(dirname "$0")/programme-seul-commun.sh"

for cas in Config.lng langues; do
  dossier_programme "$essai/sans-$cas" "$cas"
  executer_jusqu_a_la_fin "$essai/sans-$cas" "sans-$cas" "$(port_libre)"
  grep -qF "$message_module" "$essai/sans-$cas.err" || echec "sans $cas : pas de « $message_module »"
  grep -rqs "Démarrage de l'application" "$essai/sans-$cas/Journaux" &&
    echec "sans $cas : le programme a démarré"
done

exit 0
