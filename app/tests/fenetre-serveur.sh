#!/bin/sh
# The main window under Xvfb over a real publication manager (the tool
# FenetreServeurEssai): found by its title, 800 x 585 once activated,
# captured at home and compared with its reference
# (app/tests/references/fenetre-serveur-accueil.png); the publish button
# clicked with the pointer: the administrator is asked, the window says
# "Base publiée", captured published (fenetre-serveur-publiee.png); clicked
# again: asked again, "Base non publiée"; the journal holds both manual
# lines with the manager's indented under them; the tool ends with 0.
#
# fenetre-serveur.sh <FenetreServeurEssai>
outil="$1"
nom_essai=fenetre-serveur
. "$(dirname "$0")/fenetres-commun.sh"
sortie_de_l_outil dossier

"$outil" "$dossier" < /dev/null > "$sortie" 2>&1 &
pid=$!
attendre 'grep -q "^BOUTON" "$sortie"' 300 || echec "la fenêtre ne s'ouvre pas"
id=$(fenetre_par_titre "VIRAMEL.net") || echec "pas de fenêtre « VIRAMEL.net »"
attendre '[ "$(taille_fenetre "$id")" = 800x585 ]' 300 ||
  echec "taille $(taille_fenetre "$id") au lieu de 800x585"
# The pointer off the window: no button drawn as hovered.
xdotool mousemove 1270 1010
capturer_jusqua "$id" fenetre-serveur-accueil fenetre-serveur-accueil.png ||
  echec "la fenêtre ne s'ouvre pas telle que sa référence"

set -- $(sed -n 's/^BOUTON //p' "$sortie")
xdotool mousemove --sync "$1" "$2" click 1
attendre 'grep -q "^ETAT Base publiée" "$sortie"' 300 || echec "pas de publication par le bouton"
[ "$(grep -c '^ADMINISTRATEUR' "$sortie")" -eq 1 ] || echec "l'administrateur n'est pas demandé une fois"
xdotool mousemove 1270 1010
capturer_jusqua "$id" fenetre-serveur-publiee fenetre-serveur-publiee.png ||
  echec "la fenêtre publiée n'est pas telle que sa référence"

# Two presses at one point within the double-click interval (400 ms) make
# a double click, whose second press clicks nothing.
sleep 0.5
xdotool mousemove --sync "$1" "$2" click 1
attendre '! kill -0 "$pid" 2>/dev/null' 300 || echec "la publication ne s'arrête pas par le bouton"
wait "$pid"
statut=$?
pid=
[ "$statut" -eq 0 ] || echec "fin avec le statut $statut"
grep -q "^ETAT Base non publiée" "$sortie" || echec "l'arrêt n'est pas affiché"
[ "$(grep -c '^ADMINISTRATEUR' "$sortie")" -eq 2 ] || echec "l'administrateur n'est pas redemandé"
journal=$(cat "$dossier"/Journaux/ServeurHttp/Application/*.log)
echo "$journal" | grep -q "^Démarrage manuel de la publication" || echec "journal sans démarrage manuel : $journal"
echo "$journal" | grep -q "^    Démarrage OK" || echec "lignes du gestionnaire non décalées : $journal"
echo "$journal" | grep -q "^Arrêt manuel de la publication" || echec "journal sans arrêt manuel : $journal"
exit 0
