#!/bin/sh
# The two password dialogs under Xvfb, one run of the tool each: the
# connection dialog's window ("Connexion", the account KEE fixed) and the
# user and password dialog of the administrator's login ("Connexion de
# l'administrateur", SPR fixed). Each window is found by its title, checked
# for its size, captured as it opens and compared with its reference
# (app/tests/references/dialogue-<name>.png); then the keys of the table are
# typed: a password, Enter (the focus goes to OK) and Enter again (OK), or
# Escape; the tool must print the answer the table gives (the password's
# length, never the password) and end with 0.
#
# dialogues-mot-de-passe.sh <DialoguesMotDePasseEssai>
outil="$1"
nom_essai=dialogues-mot-de-passe
. "$(dirname "$0")/fenetres-commun.sh"
sortie_de_l_outil

# A line per run: name | title | size | keys | answer | captured.
while IFS='|' read -r nom titre taille touches reponse capture; do
  montrer_fenetre "$nom" "$titre" "$taille"
  if [ "$capture" = oui ]; then capturer_fenetre "$nom" "dialogue-$nom"; fi
  # shellcheck disable=SC2086
  touche "$id" $touches
  fin_de_l_outil "$nom" "$touches"
  grep -q "^$reponse\$" "$sortie" || echec "$nom : réponse autre que « $reponse »"
  if grep -qi "secret" "$sortie"; then echec "$nom : le mot de passe est écrit"; fi
done <<FIN
connexion|Connexion|224x169|s e c r e t 9 Return Return|VALIDE KEE 7|oui
connexion|Connexion|224x169|s e c r e t Escape|ABANDON|non
utilisateur|Connexion de l'administrateur|216x167|s e c r e t 9 Return Return|OK SPR 7|oui
utilisateur|Connexion de l'administrateur|216x167|s e c r e t Escape|ANNULE|non
FIN
exit 0
