#!/bin/sh
# The print preview under Xvfb over the engine's five pages of a pupil's
# result graphs (tools/ApercuImpressionEssai): its window found by its
# title, 1088 x 739 (0.85 of the screen's width, 739 high: there is no main
# window), captured with its thumbnails and compared with its reference
# (app/tests/references/apercu-impression.png). Page Down twice makes page 3
# the current one; the printer tool opens the page selection ("Pages à
# imprimer", captured: apercu-selection.png), where pages 2 to 4 and two
# copies are chosen by the mouse and the keyboard, then closed. The preview
# is moved and printed by its button: the tool must print the answer 1, the
# range 2 to 4 and the two copies the printer received. Opened again, the
# preview comes back where it was left (the placement kept in the registry
# file of a data root of the test's own); letters typed for the zoom show
# "Saisie invalide" once; Escape closes the preview without printing.
#
# apercu-impression.sh <ApercuImpressionEssai>
outil="$1"
nom_essai=apercu-impression
. "$(dirname "$0")/fenetres-commun.sh"
sortie_de_l_outil
MK_RACINE_DONNEES=$(mktemp -d)
export MK_RACINE_DONNEES
trap 'kill $pid 2>/dev/null; rm -rf "$sortie" "$XDG_RUNTIME_DIR" "$MK_RACINE_DONNEES"' EXIT

position() {
  xdotool getwindowgeometry "$1" | sed -n 's/ *Position: \([0-9]*,[0-9]*\).*/\1/p'
}
clic() {
  xdotool mousemove --window "$1" "$2" "$3" sleep 0.1 click 1
}

montrer_fenetre apercu "Aperçu avant impression" 1088x739
capturer_fenetre apercu apercu-impression
touche "$id" Next Next
# The printer tool, right of "Imprimer".
clic "$id" 1060 715
selection=$(fenetre_par_titre "Pages à imprimer") || echec "pas de sélection de pages"
geometrie=$(taille_fenetre "$selection")
[ "$geometrie" = 293x175 ] || echec "sélection de pages de $geometrie"
xdotool mousemove 1270 1010
capturer_jusqua "$selection" apercu-selection apercu-selection.png || echec "la sélection de pages diffère de sa référence"
# "Pages de", then 2 to 4 typed in its edits, two copies.
clic "$selection" 30 101
clic "$selection" 136 101
touche "$selection" ctrl+a 2
clic "$selection" 200 101
touche "$selection" ctrl+a 4
clic "$selection" 130 148
touche "$selection" ctrl+a 2
clic "$selection" 243 147
attendre '! xdotool search --name "^Pages à imprimer\$" > /dev/null 2>&1' 300 || echec "la sélection ne se ferme pas"
xdotool windowmove "$id" 40 30
attendre '[ "$(position "$id")" = 40,30 ]' 300 || echec "l'aperçu ne se déplace pas"
clic "$id" 980 715
fin_de_l_outil apercu "Imprimer"
grep -q "^REPONSE 1\$" "$sortie" || echec "l'impression ne répond pas 1"
grep -q "^PAGES 2 4\$" "$sortie" || echec "l'impression n'a pas reçu les pages 2 à 4"
grep -q "^COPIES 2\$" "$sortie" || echec "l'imprimante n'a pas reçu deux copies"

montrer_fenetre apercu "Aperçu avant impression" 1088x739
[ "$(position "$id")" = 40,30 ] || echec "l'aperçu revient en $(position "$id") au lieu de 40,30"
# Letters for the zoom: the box says so once, closed by Escape; the preview stays.
clic "$id" 345 41
touche "$id" ctrl+a a b c Return
boite=$(fenetre_par_titre "Saisie invalide") || echec "pas de boîte « Saisie invalide »"
touche "$boite" Escape
attendre '! xdotool search --name "^Saisie invalide\$" > /dev/null 2>&1' 300 || echec "la boîte ne se ferme pas"
sleep 0.5
if xdotool search --name "^Saisie invalide\$" > /dev/null 2>&1; then echec "la boîte revient"; fi
kill -0 "$pid" 2>/dev/null || echec "l'aperçu s'est fermé avec la boîte"
touche "$id" Escape
fin_de_l_outil apercu Escape
grep -q "^REPONSE 2\$" "$sortie" || echec "Échap ne répond pas 2"
if grep -q "^PAGES" "$sortie"; then echec "Échap a imprimé"; fi
exit 0
