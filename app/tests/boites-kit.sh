#!/bin/sh
# The kit's message boxes, progress windows and wait screen under Xvfb, one
# run of the tool each: every box kind (information, confirmation, the
# assistant's box, the general box of kind 2), a help box read from its
# description (the assistant's box with a rich text: bold, accents, a colour
# and a link), a confirmation box with two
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
  montrer_fenetre "$nom" "$titre" "$taille"
  capturer_fenetre "$nom" "boite-$nom"
  if [ "$fermeture" = Escape ]; then
    touche "$id" Escape
  else
    xdotool mousemove --window "$id" $fermeture sleep 0.1 click 1
  fi
  fin_de_l_outil "$nom" "$fermeture"
  grep -q "^REPONSE $reponse\$" "$sortie" || echec "$nom : réponse autre que $reponse"
done <<FIN
information|Information|438x196|Escape|1
confirmation|Confirmation|438x196|Escape|7
assistant|Conseil|438x198|392 178|1
aide|Port déjà pris|400x180|354 160|1
generale|Sauvegarde|428x185|382 165|1
cases|Confirmation|438x196|311 176|6
defilement|Information|438x496|Escape|1
progression-2|Progression 2|416x96|Escape|0
progression-10|Progression 10|416x96|Escape|0
progression-32|Progression 32|416x96|Escape|0
patience|Publication des bulletins|598x428|295 391|1
FIN
exit 0
