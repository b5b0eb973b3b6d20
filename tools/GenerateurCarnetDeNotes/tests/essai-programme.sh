#!/bin/sh
# GenerateurCarnetDeNotes as a program: a seed and the edits give a grade
# book, the same bytes twice, another seed other bytes; --relire reads the
# file back to the same counts; bad arguments get the usage (status 2), an
# edit that cannot be made an error (status 1), and nothing is written.
set -eu
programme="$1"
dossier=$(mktemp -d)
trap 'rm -rf "$dossier"' EXIT

echec() { echo "ECHEC: $*" >&2; exit 1; }

editions="--nouveau-devoir 12/11/2025 --notes-modifiees 2 --supprimer-appreciation 0 --supprimer-service 0
          --sous-matiere Expression-carnet --voeu-orientation Essai --mot-de-passe Carnet.9"
# shellcheck disable=SC2086
"$programme" --graine 3 --sortie "$dossier/a.carnet" $editions > "$dossier/a.txt"
# shellcheck disable=SC2086
"$programme" --graine 3 --sortie "$dossier/b.carnet" $editions --relire > "$dossier/b.txt"
[ -s "$dossier/a.carnet" ] || echec "pas de carnet écrit"
cmp -s "$dossier/a.carnet" "$dossier/b.carnet" || echec "deux carnets différents pour une graine"
cmp -s "$dossier/a.txt" "$dossier/b.txt" || echec "le carnet relu n'a pas les comptes du carnet écrit"
grep -q '^SERVICE [0-9]' "$dossier/a.txt" || echec "pas de services comptés"
grep -q '^NOTEDELEVE [0-9]' "$dossier/a.txt" || echec "pas de notes comptées"
grep -q '^TOTAL [0-9]' "$dossier/a.txt" || echec "pas de total"
# The grade book's signature, after the size of its first block.
[ "$(od -An -tx1 -j4 -N2 "$dossier/a.carnet" | tr -d ' \n')" = "460b" ] || echec "pas la signature d'un carnet"
"$programme" --graine 4 --sortie "$dossier/c.carnet" > /dev/null
cmp -s "$dossier/a.carnet" "$dossier/c.carnet" && echec "deux graines, un même carnet"

refuser() {
  attendu="$1"
  message="$2"
  shift 2
  avant=$(ls "$dossier" | md5sum)
  statut=0
  "$programme" "$@" > /dev/null 2> "$dossier/erreur.txt" || statut=$?
  [ "$statut" -eq "$attendu" ] || echec "statut $statut au lieu de $attendu pour : $*"
  grep -q -- "$message" "$dossier/erreur.txt" || echec "pas de « $message » pour : $* ($(cat "$dossier/erreur.txt"))"
  rm -f "$dossier/erreur.txt"
  [ "$(ls "$dossier" | md5sum)" = "$avant" ] || echec "un fichier écrit pour : $*"
}
refuser 2 "--graine manquante" --sortie "$dossier/r.carnet"
refuser 2 "--sortie manquante" --graine 3
refuser 2 "graine invalide" --graine -1 --sortie "$dossier/r.carnet"
refuser 2 "option inconnue : --inconnue" --graine 3 --sortie "$dossier/r.carnet" --inconnue x
refuser 2 "valeur manquante après --sortie" --graine 3 --sortie
refuser 2 "date invalide : 31/02/2025" --graine 3 --sortie "$dossier/r.carnet" --nouveau-devoir 31/02/2025
refuser 2 "nombre de notes invalide" --graine 3 --sortie "$dossier/r.carnet" --notes-modifiees 0
refuser 2 "rang invalide" --graine 3 --sortie "$dossier/r.carnet" --supprimer-service deux
refuser 2 "argument inattendu : restant" --graine 3 --sortie "$dossier/r.carnet" restant
refuser 1 "^ERREUR Aucun professeur de login PERSONNE" --graine 3 --sortie "$dossier/r.carnet" --professeur PERSONNE
refuser 1 "^ERREUR Le professeur n'a pas de service de rang 900" --graine 3 --sortie "$dossier/r.carnet" --supprimer-service 900
refuser 1 "ne peut être renommé « ZZZ » : le nouveau libellé" --graine 3 --sortie "$dossier/r.carnet" --renommer-niveau ZZZ
refuser 1 "^ERREUR Écriture impossible" --graine 3 --sortie "$dossier/absent/r.carnet"
echo OK
