#!/bin/sh
# The kit's owner-drawn menu bar under Xvfb (GalerieKit --montrer menu):
# the form "Menu du kit", 360 x 200, opens with its menu "Affichage" open in
# the window "Menu Affichage" below the bar item; the pointer over its
# second item selects it: the popup is captured (the centred title, the
# selected command with its key combination, the grey disabled one, the
# separator, the sub-menu's arrow, the check mark, the rounded corners but
# the top-left one) and compared with its reference
# (app/tests/references/menu-affichage.png). Escape closes the popup; a
# click on the bar item "Fichier" opens its popup, where Up then Enter
# choose its last item, "Quitter": the program ends with 0.
#
# menu-kit.sh <GalerieKit>
outil="$1"
nom_essai=menu-kit
. "$(dirname "$0")/fenetres-commun.sh"
sortie_de_l_outil

position() { xdotool getwindowgeometry "$1" | sed -n 's/ *Position: \([0-9]*\),\([0-9]*\).*/\1 \2/p'; }

"$outil" --montrer menu > "$sortie" 2>&1 &
pid=$!
attendre 'grep -q "^PRET" "$sortie"' 300 || echec "le menu ne s'ouvre pas"
fiche=$(fenetre_par_titre "Menu du kit") || echec "pas de fenêtre « Menu du kit »"
taille=$(taille_fenetre "$fiche")
[ "$taille" = "360x200" ] || echec "taille $taille au lieu de 360x200"
popup=$(fenetre_par_titre "Menu Affichage") || echec "pas de menu « Affichage » ouvert"
coin=$(position "$popup")
# The second item: 21 pixels for the first (4 more as index 0), 17 each.
xdotool mousemove $((${coin% *} + 60)) $((${coin#* } + 29))
capturer_jusqua "$popup" menu-affichage menu-affichage.png || echec "le menu « Affichage » n'est pas tel que sa référence"

xdotool key Escape
attendre '[ -z "$(xdotool search --onlyvisible --name "^Menu Affichage\$" 2>/dev/null)" ]' 300 ||
  echec "Échap ne ferme pas le menu « Affichage »"
coin=$(position "$fiche")
# The keys once the popup of "Fichier" is shown (a window more).
avant=$(fenetres_visibles)
xdotool mousemove $((${coin% *} + 10)) $((${coin#* } + 12)) click 1
attendre '[ "$(fenetres_visibles)" != "$avant" ]' 300 || echec "un clic sur « Fichier » n'ouvre pas son menu"
xdotool key --delay 100 Up Return
attendre '! kill -0 "$pid" 2>/dev/null' 600 || echec "« Fichier » puis « Quitter » ne ferment pas le programme"
wait "$pid"
statut=$?
pid=
[ "$statut" -eq 0 ] || echec "fin avec le statut $statut"
exit 0
