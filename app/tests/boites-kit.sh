#!/bin/sh
# The kit's message boxes, progress windows and wait screen under Xvfb, one
# run of the tool each: every box kind (information, confirmation, the
# assistant's box, the general box of kind 2), a confirmation box with two
# check boxes, an information box whose long text scrolls in its frame, the
# progress windows with options 2 (the endless gauge), 10 (the gauge and
# the information line) and 32 (the bar and its percentage), and the wait
# screen with a trace of three lines. Each window is found by its title,
# checked for its size, captured as it opens and compared with its
# reference (app/tests/references/boite-<name>.png); then Escape or a click
# on its button closes it; the tool must print the answer the table gives
# and end with 0.
#
# boites-kit.sh <BoitesKitEssai>
outil="$1"
nom_essai=boites-kit
. "$(dirname "$0")/fenetres-commun.sh"
sortie_de_l_outil

# The table after the loop, a line per window: name | title | size | how
# it is closed ("Escape", or "x y": a click there, in the window) | answer.
while IFS='|' read -r nom titre taille fermeture reponse; do
  "$outil" --montrer "$nom" < /dev/null > "$sortie" 2>&1 &
  pid=$!
  attendre 'grep -q "^PRET" "$sortie"' 300 || echec "$nom : la fenêtre ne s'ouvre pas"
  id=$(fenetre_par_titre "$titre") || echec "$nom : pas de fenêtre « $titre »"
  obtenue=$(xdotool getwindowgeometry "$id" | sed -n 's/ *Geometry: //p')
  [ "$obtenue" = "$taille" ] || echec "$nom : taille $obtenue au lieu de $taille"
  # The pointer off the window: no button drawn as hovered.
  xdotool mousemove 1270 1010
  # Captured until painted whole (at most 5 s).
  capturer_jusqua "$id" "boite-$nom" "boite-$nom.png" || echec "$nom : la fenêtre ne s'ouvre pas telle que sa référence"
  if [ "$fermeture" = Escape ]; then
    touche "$id" Escape
  else
    xdotool mousemove --window "$id" $fermeture sleep 0.1 click 1
  fi
  attendre '! kill -0 "$pid" 2>/dev/null' 100 || echec "$nom : la fenêtre ne se ferme pas ($fermeture)"
  wait "$pid"
  statut=$?
  pid=
  [ "$statut" -eq 0 ] || echec "$nom : fin avec le statut $statut"
  grep -q "^REPONSE $reponse\$" "$sortie" || echec "$nom : réponse autre que $reponse"
done <<FIN
information|Information|438x196|Escape|1
confirmation|Confirmation|438x196|Escape|7
assistant|Conseil|438x198|392 178|1
generale|Sauvegarde|428x185|382 165|1
cases|Confirmation|438x196|311 176|6
defilement|Information|438x496|Escape|1
progression-2|Progression 2|416x96|Escape|0
progression-10|Progression 10|416x96|Escape|0
progression-32|Progression 32|416x96|Escape|0
patience|Publication des bulletins|598x428|295 391|1
FIN
exit 0
