#!/bin/sh
# The kit's value dialog under Xvfb, one run of the tool per kind of typed
# value: an Integer, an enumeration (a list of its names), a Cardinal, an
# Int64, an Extended, a string, a set as its text, a set as check boxes (a
# scroll bar beside them) and a date. Each dialog is found by its title,
# checked for its size, captured as it opens and compared with its reference
# (app/tests/references/saisie-<name>.png); then keys are typed in it
# (xdotool: Enter in a field gives the focus to "&Valider", Enter there
# validates; a text that is no 64-bit integer is refused), or a click on a
# button closes it; the tool must print the answer and the value the table
# gives and end with 0.
#
# saisie-valeur.sh <SaisieValeurEssai>
outil="$1"
nom_essai=saisie-valeur
. "$(dirname "$0")/fenetres-commun.sh"
sortie_de_l_outil

# The table after the loop, a line per dialog: name | title | size | what
# closes it (keys for xdotool, or "clic x y": a click there, in the window)
# | answer | value after.
while IFS='|' read -r nom titre taille fermeture reponse valeur; do
  # The title as a pattern: its dots and brackets taken as they are.
  motif=$(printf '%s' "$titre" | sed 's/[].[()*+?{}^$\\]/\\&/g')
  montrer_fenetre "$nom" "$titre" "$taille" "$motif"
  capturer_fenetre "$nom" "saisie-$nom"
  case "$fermeture" in
    clic\ *) xdotool mousemove --window "$id" ${fermeture#clic } sleep 0.1 click 1 ;;
    *) touche "$id" $fermeture ;;
  esac
  fin_de_l_outil "$nom" "$fermeture"
  grep -q "^REPONSE $reponse\$" "$sortie" || echec "$nom : réponse autre que $reponse"
  grep -qxF "VALEUR $valeur" "$sortie" || echec "$nom : valeur autre que $valeur"
done <<FIN
entier|Modification de SMS.PortServeurTest (Integer)|406x163|ctrl+a 8 0 8 0 Return Return|1|8080
liste|Modification de FenetreDebug (TypeOptionHttpFenetreDebug)|406x163|clic 360 143|1|1
cardinal|Modification de majautoserviceweb.timersleep (Cardinal)|406x163|Escape|0|250
int64|Modification de Exemple.TailleMaximale (Int64)|406x163|ctrl+a 1 2 a Return Return|0|-42
reel|Modification de Exemple.Coefficient (Extended)|406x163|Escape|0|3,25
chaine|Modification de SMS.NomServeurTest (STRING)|406x163|ctrl+a e s s a i Return Return|1|essai
ensemble|Modification de Exemple.Niveaux (Set)|406x163|Escape|0|[1..3,7]
cases|Modification de Exemple.Jours (TypeJours)|406x163|clic 279 143|0|[1,3]
date|Modification de Exemple.DateRentree (TDateTime)|406x163|Escape|0|05/11/2001
FIN
exit 0
