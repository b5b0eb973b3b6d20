#!/bin/sh
# The security settings frame under Xvfb, in the window of its test tool
# (port 8080, two privileged addresses, two suspended addresses in the
# blacklist). Stopped: found by its title, captured as it opens and compared
# with its reference (app/tests/references/cadre-securite-arrete.png); the
# "Consulter la liste des utilisateurs en cours" button is disabled, a
# click on it opens nothing; Escape closes the window, the tool ends with 0
# and its parameter file holds the privileged addresses. Published: captured
# (cadre-securite-publie.png), the list read-only; the users button opens
# "http://localhost:8080/connexionencours.html" in the tool's browser, and
# "Débloquer les IP suspendues" empties the blacklist.
#
# cadre-securite.sh <CadreSecuriteEssai>
outil="$1"
nom_essai=cadre-securite
. "$(dirname "$0")/fenetres-commun.sh"
sortie_de_l_outil dossier

# Starts the tool (with $1 as its mode), waits for its window ($id) and
# reads where its two buttons are ($utilisateurs, $debloquer).
ouvrir() {
  lancer_outil "$dossier" $1 || echec "$1 : la fenêtre ne s'ouvre pas"
  id=$(fenetre_par_titre "Paramètres de sécurité") || echec "$1 : pas de fenêtre « Paramètres de sécurité »"
  utilisateurs=$(point_de_l_outil "BOUTON UTILISATEURS") && debloquer=$(point_de_l_outil "BOUTON DEBLOQUER") ||
    echec "$1 : les boutons ne sont pas placés : $(cat "$sortie")"
}

fermer() {
  touche "$id" Escape
  fin_de_l_outil "$1" Escape
  grep -q "^FIN" "$sortie" || echec "$1 : pas de fin"
}

ouvrir arrete
# The pointer off the window: nothing drawn as hovered.
xdotool mousemove 1270 1010
capturer_jusqua "$id" cadre-securite-arrete cadre-securite-arrete.png ||
  echec "le cadre arrêté ne s'ouvre pas tel que sa référence"
xdotool mousemove --window "$id" $utilisateurs click 1
xdotool mousemove 1270 1010
fermer arrete
! grep -q "^OUVRIR" "$sortie" || echec "arrêté, la page des utilisateurs s'ouvre"
tr -d ' \t\r\n' < "$dossier/Serveur.xcfg" | grep -q "<IP>10.0.0.1</IP><IP>192.168.1.20</IP>" ||
  echec "les adresses privilégiées ne sont pas enregistrées triées"

ouvrir publie
xdotool mousemove 1270 1010
capturer_jusqua "$id" cadre-securite-publie cadre-securite-publie.png ||
  echec "le cadre publié ne s'ouvre pas tel que sa référence"
xdotool mousemove --window "$id" $utilisateurs click 1
attendre 'grep -q "^OUVRIR" "$sortie"' 300 || echec "la page des utilisateurs ne s'ouvre pas"
grep -qx "OUVRIR http://localhost:8080/connexionencours.html" "$sortie" ||
  echec "la page des utilisateurs n'est pas celle du port 8080"
xdotool mousemove --window "$id" $debloquer click 1
attendre 'grep -q "^BLACKLIST" "$sortie"' 300 || echec "le déblocage n'est pas demandé"
grep -qx "BLACKLIST 0" "$sortie" || echec "la blacklist n'est pas vidée"
xdotool mousemove 1270 1010
fermer publie
exit 0
