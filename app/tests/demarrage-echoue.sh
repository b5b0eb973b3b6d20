#!/bin/sh
# A start that fails ends with a failure status, so that a service manager
# (Restart=on-failure) sees it: without Config.lng, without langues/,
# without ressources/, and with a main server's port outside 1 to 65535,
# the program says why on its standard error, ends, and its status is not
# 0; without its language module or with a bad port it ends before its
# start is journaled. Each case runs in a program folder of its own
# (MK_DOSSIER_PROGRAMME) with its standard input closed.
#
# demarrage-echoue.sh <program>
set -u
programme="$1"
pid_p=
essai=$(mktemp -d)
trap 'kill $pid_p 2>/dev/null; wait 2>/dev/null; rm -rf "$essai"' EXIT
export MK_DOSSIER_VERROUS="$essai/verrous"
unset APPDATA

. "$(dirname "$0")/programme-seul-commun.sh"

message_module="Installation incorrecte : impossible de charger le module de ressources."

# name | piece left out of the program's folder | main server's port | text expected on standard error
# | whether its start may be journaled (ressources/ is checked after it)
while IFS='|' read -r nom absent port attendu journalise; do
  [ -n "$nom" ] || continue
  dossier_programme "$essai/$nom" $absent
  [ "$port" = libre ] && port=$(port_libre)
  executer_jusqu_a_la_fin "$essai/$nom" "$nom" "$port"
  [ "$statut" -ne 0 ] || echec "$nom : le programme finit avec le statut 0"
  grep -qF "$attendu" "$essai/$nom.err" || echec "$nom : pas de « $attendu »"
  if [ "$journalise" = non ] && grep -rqs "Démarrage de l'application" "$essai/$nom/Journaux"; then
    echec "$nom : le programme a démarré"
  fi
done <<FIN
sans-config-lng|Config.lng|libre|$message_module|non
sans-langues|langues|libre|$message_module|non
sans-ressources|ressources|libre|Fichiers manquants|oui
port-70000||70000|Port du serveur principal incorrect : "70000"|non
port-0||0|Port du serveur principal incorrect : "0"|non
FIN

exit 0
