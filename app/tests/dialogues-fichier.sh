#!/bin/sh
# The program's folder chooser and zip save dialog under Xvfb, one run of
# the tool each, on a folder of fixed entries and dates (two sub-folders, a
# base file and a text file, all of 1 September 2025): each dialog is found
# by its title, checked for its size, captured once it lists the folder and
# compared with its reference (app/tests/references/dialogue-<name>.png);
# then Enter presses the chooser's action button (the folder shown is
# chosen) and Escape cancels the zip dialog; the tool must print the answer
# the table gives and end with 0.
#
# dialogues-fichier.sh <DialoguesFichierEssai>
outil="$1"
nom_essai=dialogues-fichier
. "$(dirname "$0")/fenetres-commun.sh"
sortie_de_l_outil
# The dialogs show the folder's path: a fixed one, which is also the home
# folder their side bar shows, whoever runs the test; Qt's memory of past
# dialogs (history, views) goes to a folder of the test's own.
dossier=/tmp/mk-dialogues-fichier-essai
HOME="$dossier"
XDG_CONFIG_HOME=$(mktemp -d)
export HOME XDG_CONFIG_HOME
trap 'kill $pid 2>/dev/null; rm -rf "$sortie" "$XDG_RUNTIME_DIR" "$XDG_CONFIG_HOME" "$dossier"' EXIT
rm -rf "$dossier"
mkdir -p "$dossier/Archives" "$dossier/Photos"
printf 'base' > "$dossier/Ecole.not"
printf 'notes' > "$dossier/Notes.txt"
touch -d "2025-09-01 08:00:00" "$dossier/Archives" "$dossier/Photos" "$dossier/Ecole.not" "$dossier/Notes.txt" "$dossier"

# name | title | size | key that closes it | answer
while IFS='|' read -r nom titre taille fermeture reponse; do
  lancer_outil --montrer "$nom" "$dossier" || echec "$nom : le dialogue ne s'ouvre pas"
  id=$(fenetre_par_titre "$titre") || echec "$nom : pas de fenêtre « $titre »"
  obtenue=$(taille_fenetre "$id")
  [ "$obtenue" = "$taille" ] || echec "$nom : taille $obtenue au lieu de $taille"
  xdotool mousemove 1270 1010
  capturer_jusqua "$id" "dialogue-$nom" "dialogue-$nom.png" || echec "$nom : le dialogue n'est pas tel que sa référence"
  touche "$id" "$fermeture"
  attendre '! kill -0 "$pid" 2>/dev/null' 600 || echec "$nom : le dialogue ne se ferme pas ($fermeture)"
  wait "$pid"
  statut=$?
  pid=
  [ "$statut" -eq 0 ] || echec "$nom : fin avec le statut $statut"
  grep -qxF "REPONSE $reponse" "$sortie" || echec "$nom : réponse autre que $reponse"
done <<FIN
repertoire|Choisir un dossier|624x382|Return|1 $dossier/
zip|Compacter la base|624x550|Escape|0 $dossier/Ecole(not).zip
FIN
exit 0
