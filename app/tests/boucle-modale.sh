#!/bin/sh
# While a form of the kit is modal, the main loop goes on in the same
# process: its HTTP engine answers curl, and the idle passes keep coming.
# Escape ends the modal loop; the program then ends with 0.
#
# boucle-modale.sh <FenetreKitEssai>
outil="$1"
nom_essai=boucle-modale
. "$(dirname "$0")/fenetres-commun.sh"
sortie_de_l_outil

"$outil" --modale > "$sortie" 2>&1 &
pid=$!
attendre 'grep -q "^PRET " "$sortie"' 300 || echec "la fiche modale ne s'ouvre pas"
port=$(sed -n 's/^PRET \([0-9]*\)$/\1/p' "$sortie")
id=$(fenetre_par_titre "Essai modal") || echec "pas de fenêtre « Essai modal »"
premier=$(curl -sS --max-time 10 "http://127.0.0.1:$port/etat") || echec "le serveur HTTP ne répond pas pendant la boucle modale"
n1=${premier#idle }
# Until an idle pass has come since.
attendre 'second=$(curl -sS --max-time 10 "http://127.0.0.1:$port/etat") && [ "${second#idle }" -gt "$n1" ]' 300 ||
  echec "pas de passe inactive pendant la boucle modale ($premier puis ${second:-pas de réponse})"
touche "$id" Escape
attendre 'grep -q "^FIN idle " "$sortie"' 300 || echec "Échap ne termine pas la boucle modale"
attendre '! kill -0 "$pid" 2>/dev/null' 600 || echec "le programme ne se termine pas"
wait "$pid"
statut=$?
pid=
[ "$statut" -eq 0 ] || echec "fin avec le statut $statut"
exit 0
