#!/bin/sh
# VerificationBase as a program: a generated base is clean under 12 and
# left as it was; 13 writes the base given and refuses to write over the
# input unless asked; bad input (no file, a corrupt file, an unknown option,
# an unknown argument) gets an error, a non-zero status and nothing written.
set -eu
programme="$1"
generateur="$2"
dossier=$(mktemp -d)
erreurs=$(mktemp -d)
trap 'rm -rf "$dossier" "$erreurs"' EXIT

echec() { echo "ECHEC: $*" >&2; exit 1; }

mkdir "$dossier/base"
"$generateur" --graine 1 --taille petite --sortie "$dossier/base/base.vlm" > /dev/null
cp "$dossier/base/base.vlm" "$dossier/origine.vlm"

"$programme" --base "$dossier/base/base.vlm" --option 12 --rapport "$dossier/rapport.txt" > "$dossier/sortie.txt"
[ -f "$dossier/rapport.txt" ] || echec "pas de rapport"
[ ! -s "$dossier/rapport.txt" ] || echec "la base générée n'est pas propre : $(head -5 "$dossier/rapport.txt")"
cmp -s "$dossier/base/base.vlm" "$dossier/origine.vlm" || echec "12 a changé la base"

"$programme" --base "$dossier/base/base.vlm" --option 13 --sortie "$dossier/corrigee.vlm" > "$dossier/sortie.txt"
[ -f "$dossier/corrigee.vlm" ] || echec "13 n'a pas écrit la base"
grep -q "^BASE $dossier/corrigee.vlm\$" "$dossier/sortie.txt" || echec "13 ne nomme pas la base écrite"
cmp -s "$dossier/base/base.vlm" "$dossier/origine.vlm" || echec "13 a changé la base lue"
"$programme" --base "$dossier/corrigee.vlm" --option 12 > "$dossier/sortie.txt"
[ ! -s "$dossier/sortie.txt" ] || echec "la base écrite par 13 n'est pas propre"

# Refused: each case ends with status 1 and "ERREUR", or 2 and the usage;
# nothing appears in the folder, the base is unchanged.
refuser() {
  attendu="$1"
  shift
  avant=$(ls -R "$dossier" | md5sum)
  statut=0
  "$programme" "$@" > /dev/null 2> "$erreurs/erreur.txt" || statut=$?
  [ "$statut" -eq "$attendu" ] || echec "statut $statut au lieu de $attendu pour : $*"
  if [ "$attendu" -eq 1 ]; then
    grep -q '^ERREUR ' "$erreurs/erreur.txt" || echec "pas d'erreur pour : $*"
  else
    grep -q '^usage' "$erreurs/erreur.txt" || echec "pas d'usage pour : $*"
  fi
  [ "$(ls -R "$dossier" | md5sum)" = "$avant" ] || echec "un fichier écrit pour : $*"
  cmp -s "$dossier/base/base.vlm" "$dossier/origine.vlm" || echec "la base changée par : $*"
}
printf 'pas une base' > "$dossier/corrompue.vlm"
head -c 4096 "$dossier/origine.vlm" > "$dossier/tronquee.vlm"
refuser 1 --base "$dossier/absente.vlm" --option 12 --rapport "$dossier/r1.txt"
refuser 1 --base "$dossier/corrompue.vlm" --option 13 --sortie "$dossier/r2.vlm" --rapport "$dossier/r2.txt"
refuser 1 --base "$dossier/tronquee.vlm" --option 13 --sortie "$dossier/r3.vlm"
refuser 1 --base "$dossier/base/base.vlm" --option 4 --rapport "$dossier/r4.txt"
refuser 1 --base "$dossier/base/base.vlm" --option douze
refuser 1 --base "$dossier/base/base.vlm" --option 13
refuser 1 --base "$dossier/base/base.vlm" --option 13 --sortie "$dossier/base/base.vlm"
refuser 1 --base "$dossier/base/base.vlm" --option 12 --rapport "$dossier/base/base.vlm"
refuser 2 --base "$dossier/base/base.vlm" --option 12 --inconnue x
refuser 2 --option 12

# Over the input when asked.
"$programme" --base "$dossier/base/base.vlm" --option 13 --ecraser > "$dossier/sortie.txt"
grep -q "^BASE $dossier/base/base.vlm\$" "$dossier/sortie.txt" || echec "--ecraser n'a pas écrit la base lue"
"$programme" --base "$dossier/base/base.vlm" --option 12 > "$dossier/sortie.txt"
[ ! -s "$dossier/sortie.txt" ] || echec "la base réécrite n'est pas propre"
echo OK
