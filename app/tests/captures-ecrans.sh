#!/bin/sh
# The program's main screens under Xvfb, on a display of 1400 x 1000, each
# shown by the tool CapturesEcransEssai as an administrator sees it (the
# main window at home, its publication, ENT and security frames, its
# options editor), read back from the display once it is shown and painted,
# and compared with its reference picture app/tests/references/
# ecran-<screen>.png, with the tolerance written beside it
# (ecran-<screen>.tolerance: small enough that a cut control or a missing
# picture fails, large enough for the smoothing of the text). The fonts are
# the project's own only (polices-captures.conf, one fixed rendering). A
# screen that differs leaves its capture and a picture of its differences
# in Testing/captures of the build folder, and the test says where.
#
# To refresh the references after a wanted change of the screens:
#   cd build/test && MK_ECRIRE_REFERENCES=1 ctest -R Fenetres.EcransPrincipaux
# writes each capture over its reference; look at every changed picture
# (git status app/tests/references, then each file) before committing it.
#
# captures-ecrans.sh <CapturesEcransEssai>
outil="$1"
nom_essai=captures-ecrans
taille_ecran=1400x1000
FONTCONFIG_FILE="$(cd "$(dirname "$0")" && pwd)/polices-captures.conf"
export FONTCONFIG_FILE MK_ECRIRE_REFERENCES
. "$(dirname "$0")/fenetres-commun.sh"
# The fonts' cache, the test's own.
XDG_CACHE_HOME="$XDG_RUNTIME_DIR/cache"
export XDG_CACHE_HOME
sortie_de_l_outil dossier

echecs=
for ecran in accueil publication ent securite options; do
  rm -rf "$dossier"/*
  "$outil" "$ecran" "$references/ecran-$ecran.png" "$dossier" "$captures" < /dev/null > "$sortie" 2>&1
  statut=$?
  cat "$sortie"
  case "$statut" in
    0) ;;
    77) exit 77 ;;
    *) echecs="$echecs $ecran" ;;
  esac
done
[ -z "$echecs" ] || echec "écrans différents de leur référence :$echecs"
exit 0
