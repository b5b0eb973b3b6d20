#!/bin/sh
# The generated school base over the link: the simulated main server serves
# the small base of seed 1 (the full-size one, about 45 MB, takes the
# sanitized server longer to read than the test waits for it to be ready,
# and the whole test minutes); the program downloads it whole, reads it into
# a base (which the local cache copies), then downloads it again with the
# cache's fingerprints and rebuilds bytes equal to the server's file; the
# server also serves the base's external files, and the establishment's
# document of 200,000 bytes arrives piece by piece, equal to its file.
set -eu
generateur="$1"
tests_lien="$2"
dossier=$(mktemp -d)
trap 'rm -rf "$dossier"' EXIT
"$generateur" --graine 1 --taille petite --sortie "$dossier/base.vlm" > "$dossier/comptes.txt"
grep -q '^TOTAL ' "$dossier/comptes.txt"
MK_FICHIER_BASE_FLUX="$dossier/base.vlm" "$tests_lien" --gtest_brief=1 \
  --gtest_filter='TelechargeurNetBase.AllerRetourDUnFichierDeBase:FichiersExternesServeurSimule.*'
