#!/bin/sh
# GenerateurBaseScolaire as a program: two runs on seed 1 write the same base
# file and the same external files, a run on seed 2 another base; each prints
# one count per stored table and the total, and a bad option is refused.
set -eu
programme="$1"
dossier=$(mktemp -d)
trap 'rm -rf "$dossier"' EXIT

echec() { echo "ECHEC: $*" >&2; exit 1; }

# The base records its own path (as every base the program writes): each run
# writes at the same place, and the previous run's result is moved aside.
generer() {
  mkdir "$dossier/base"
  "$programme" --graine "$1" --taille petite --sortie "$dossier/base/base.vlm" > "$dossier/$2.txt"
  mv "$dossier/base" "$dossier/$2"
}
generer 1 a
generer 1 b
generer 2 c

cmp -s "$dossier/a/base.vlm" "$dossier/b/base.vlm" || echec "deux bases de la graine 1 diffèrent"
cmp -s "$dossier/a/base.vlm" "$dossier/c/base.vlm" && echec "les graines 1 et 2 donnent la même base"
diff -r "$dossier/a/base" "$dossier/b/base" > /dev/null || echec "les fichiers externes de la graine 1 diffèrent"
cmp -s "$dossier/a.txt" "$dossier/b.txt" || echec "les comptes de la graine 1 diffèrent"

grep -q '^TOTAL [0-9][0-9]*$' "$dossier/a.txt" || echec "pas de total"
[ "$(grep -c '^[A-Za-z_0-9]* [0-9][0-9]*$' "$dossier/a.txt")" -gt 100 ] || echec "trop peu de tables comptées"
[ "$(find "$dossier/a/base" -type f -size 200000c | wc -l)" -eq 1 ] || echec "pas de fichier externe de 200 000 octets"

if "$programme" --graine 1 --taille enorme --sortie "$dossier/d.vlm" 2> "$dossier/erreur.txt"; then
  echec "une taille inconnue est acceptée"
fi
grep -q '^usage' "$dossier/erreur.txt" || echec "pas d'usage sur une option invalide"
echo OK
