#!/bin/sh
# The kit's skinned rounded form under Xvfb: found by its title (shown in
# its title band), 424 x 211, in the colours of the main windows' skin
# ("Fraise": light client area, dark outline and band, the top-left corner
# square); Space dresses it in the dialogs' skin ("Souris"), a drag of its
# band moves it, Escape closes it and its program ends with 0.
# Each state is captured and compared with its reference.
#
# fenetre-kit.sh <FenetreKitEssai>
outil="$1"
nom_essai=fenetre-kit
. "$(dirname "$0")/fenetres-commun.sh"
sortie_de_l_outil

"$outil" --fenetre > "$sortie" 2>&1 &
pid=$!
attendre 'grep -q "^PRET" "$sortie"' 300 || echec "la fenêtre ne s'ouvre pas"
id=$(fenetre_par_titre "Essai du kit") || echec "pas de fenêtre « Essai du kit »"
taille=$(taille_fenetre "$id")
[ "$taille" = "424x211" ] || echec "taille $taille au lieu de 424x211"
capturer_jusqua "$id" kit-fraise kit-fraise.png || echec "la fenêtre n'est pas dans les couleurs de « Fraise »"
touche "$id" space
capturer_jusqua "$id" "kit-souris" "kit-souris.png" || echec "Espace ne l'habille pas de « Souris »"
# A drag of the band moves the form (by hand: Xvfb has no window manager).
position() { xdotool getwindowgeometry "$id" | sed -n 's/ *Position: \([0-9]*\),\([0-9]*\).*/\1 \2/p'; }
avant=$(position)
attendue="$((${avant% *} + 40)) $((${avant#* } + 30))"
xdotool mousemove --window "$id" 60 10 mousedown 1 sleep 0.2 mousemove_relative 40 30 sleep 0.2 mouseup 1
attendre '[ "$(position)" = "$attendue" ]' 300 ||
  echec "glisser la bande ne déplace pas la fenêtre ($avant puis $(position), $attendue attendu)"
touche "$id" Escape
attendre '! kill -0 "$pid" 2>/dev/null' 600 || echec "Échap ne ferme pas la fenêtre"
wait "$pid"
statut=$?
pid=
[ "$statut" -eq 0 ] || echec "fin avec le statut $statut"
exit 0
