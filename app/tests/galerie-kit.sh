#!/bin/sh
# The kit's gallery under Xvfb, in each skin ("Fraise" then "Souris"): the
# rounded form "Galerie du kit" with one of each control of the kit, found
# by its title, 568 x 419, and captured as it opens; once the window is
# focused its first control, the check box "Envoyer le bulletin", has the
# focus: Tab goes to the next one, the grayed check box "Joindre les
# absences", and Space checks it (captured: that box changed and shows the
# focus, nothing else); a drag of the title band moves the form
# by the drag (captured again: the same controls at its new place; the
# press on the band took the focus from the check box); Escape
# closes it and its program ends with 0. Each capture is compared with its
# reference (app/tests/references/galerie-<skin>*.png).
#
# galerie-kit.sh <GalerieKit>
outil="$1"
nom_essai=galerie-kit
. "$(dirname "$0")/fenetres-commun.sh"
sortie_de_l_outil

position() { xdotool getwindowgeometry "$id" | sed -n 's/ *Position: \([0-9]*\),\([0-9]*\).*/\1 \2/p'; }

for skin in 0 1; do
  case $skin in
    0) nom=fraise ;;
    1) nom=souris ;;
  esac
  # Emptied here, not by the tool's redirection, which could come after
  # the wait has read the previous run's "PRET".
  : > "$sortie"
  "$outil" --skin "$skin" >> "$sortie" 2>&1 &
  pid=$!
  attendre 'grep -q "^PRET" "$sortie"' 300 || echec "$nom : la galerie ne s'ouvre pas"
  id=$(fenetre_par_titre "Galerie du kit") || echec "$nom : pas de fenêtre « Galerie du kit »"
  taille=$(taille_fenetre "$id")
  [ "$taille" = "568x419" ] || echec "$nom : taille $taille au lieu de 568x419"
  # The pointer off the form: no control drawn as hovered.
  xdotool mousemove 1270 1010
  # Captured until painted whole.
  capturer_jusqua "$id" "galerie-$nom" "galerie-$nom.png" || echec "$nom : la galerie ne s'ouvre pas telle que sa référence"

  touche "$id" Tab space
  capturer_jusqua "$id" "galerie-$nom-case" "galerie-$nom-case.png" || echec "$nom : Tab puis Espace ne basculent pas la case"

  # A drag of the band moves the form (by hand: Xvfb has no window manager).
  avant=$(position)
  attendue="$((${avant% *} + 40)) $((${avant#* } + 30))"
  xdotool mousemove --window "$id" 60 10 mousedown 1 sleep 0.2 mousemove_relative 40 30 sleep 0.2 mouseup 1
  attendre '[ "$(position)" = "$attendue" ]' 300 ||
    echec "$nom : glisser la bande ne déplace pas la fenêtre ($avant puis $(position), $attendue attendu)"
  xdotool mousemove 1270 1010
  capturer_jusqua "$id" "galerie-$nom-deplacee" "galerie-$nom-case.png" || echec "$nom : la galerie déplacée n'est plus la même"

  touche "$id" Escape
  attendre '! kill -0 "$pid" 2>/dev/null' 600 || echec "$nom : Échap ne ferme pas la galerie"
  wait "$pid"
  statut=$?
  pid=
  [ "$statut" -eq 0 ] || echec "$nom : fin avec le statut $statut"
done
exit 0
