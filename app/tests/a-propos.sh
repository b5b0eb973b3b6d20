#!/bin/sh
# The about box under Xvfb in its web-server mode ("A propos de
# VIRAMEL.net..."), opened by its test tool over a contact file of a test
# maker: its client area 421 wide, captured and compared with its reference
# (app/tests/references/a-propos.png); its three links clicked: the web site,
# "mailto:" and the legal notice's page are asked of the desktop's opener;
# Escape closes it with Cancel (2), and the tool ends with 0.
#
# a-propos.sh <AProposEssai>
outil="$1"
nom_essai=a-propos
. "$(dirname "$0")/fenetres-commun.sh"
sortie_de_l_outil dossier

lancer_outil "$dossier" || echec "la boîte ne s'ouvre pas"
id=$(fenetre_par_titre "A propos de VIRAMEL.net...") || echec "pas de fenêtre « A propos de VIRAMEL.net... »"
xdotool mousemove 1270 1010
capturer_jusqua "$id" a-propos a-propos.png || echec "la boîte ne s'ouvre pas telle que sa référence"
for lien in WEB MAIL MENTIONS; do
  point=$(point_de_l_outil "LIEN $lien") || echec "le lien $lien n'est pas placé"
  avant=$(grep -c "^OUVRIR" "$sortie")
  xdotool mousemove --window "$id" $point click 1
  attendre '[ "$(grep -c "^OUVRIR" "$sortie")" -gt "$avant" ]' 300 || echec "le lien $lien n'ouvre rien"
done
xdotool mousemove 1270 1010
grep -qx "OUVRIR https://www.editeur.test" "$sortie" || echec "le site web n'est pas ouvert"
grep -qx "OUVRIR mailto:support@editeur.test" "$sortie" || echec "la messagerie n'est pas ouverte"
grep -qx "OUVRIR https://www.editeur.test/redirect.php?produit=commun&page=credits&lg=fr" "$sortie" ||
  echec "les mentions légales ne sont pas ouvertes"
touche "$id" Escape
fin_de_l_outil a-propos Escape
grep -qx "RESULTAT 2" "$sortie" || echec "la boîte ne répond pas Annuler"
grep -q "^FIN" "$sortie" || echec "pas de fin"
exit 0
