#!/bin/sh
# The new-year base dialog under Xvfb, one run of the tool per mode, over a
# school base "Ecole" of the year 2025-2026 (first day 2025-09-01). Each
# window is found by its title, checked for its size, captured as it opens
# and compared with its reference (app/tests/references/
# dialogue-nouvelle-annee[-exclusif].png). Out of exclusive mode Escape
# cancels; in exclusive mode Escape does nothing (no "Annuler": the tool
# answers the click on "Valider" that follows, with the options untouched
# and the first day proposed a year on, 2026-09-01).
#
# nouvelle-annee.sh <NouvelleAnneeEssai>
outil="$1"
nom_essai=nouvelle-annee
. "$(dirname "$0")/fenetres-commun.sh"
sortie_de_l_outil
titre="Construire une base à partir de celle de l'année précédente"

montrer_fenetre normal "$titre" 377x344
capturer_fenetre normal dialogue-nouvelle-annee
touche "$id" Escape
fin_de_l_outil normal Escape
grep -q "^ANNULE\$" "$sortie" || echec "normal : Escape n'annule pas"

montrer_fenetre exclusif "$titre" 377x344
capturer_fenetre exclusif dialogue-nouvelle-annee-exclusif
set -- $(sed -n 's/^VALIDER //p' "$sortie")
[ $# -eq 2 ] || echec "exclusif : pas de position du bouton Valider"
touche "$id" Escape
xdotool mousemove --window "$id" "$1" "$2" click 1
fin_de_l_outil exclusif Valider
grep -q "^VALIDE eleves=0 options=0 services=0 sousservices=0 moyennes=0 jour=01/09/2026\$" "$sortie" ||
  echec "exclusif : options autres que celles proposées"
exit 0
