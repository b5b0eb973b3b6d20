#!/bin/sh
# The save of the base on leaving the program's own exclusive mode, the
# real program under a display (Xvfb) against the simulated main server:
# no command of that server opens the new-year dialog or the construction
# (tools/ServeurPrincipalSimule/README.md), so the windowed path into the
# base-file manager is the one a failed load takes in exclusive mode. The
# server serves a base cut in half and, once the program has logged in,
# puts it in its own exclusive mode; the load fails ("Erreur lors du
# chargement de la base", a box gone by itself) and the program asks
# whether to save its changes ("USAGE EXCLUSIF", captured). "Oui" saves the
# current base to the main server in the wait window the manager opens as
# "Enregistrement en cours ..." (its text then the upload's, "Transfert de
# la base en cours ...": captured while the server holds its replies
# back); the base reaches the server (its upload received whole), the
# exclusive mode is released with validation, and SIGTERM ends the program
# with 0. The references are app/tests/references/programme-<name>.png.
#
# mode-exclusif-serveur-simule.sh <program> <ServeurPrincipalSimule> <GenerateurBaseScolaire> <MotDePasseService>
programme="$1"
serveur="$2"
generateur="$3"
outil="$4"
nom_essai=essai-mode-exclusif
. "$(dirname "$0")/fenetres-commun.sh"
. "$(dirname "$0")/serveur-simule-commun.sh"
trap 'kill $pid_p $pid_s 2>/dev/null; exec 3>&- 2>/dev/null; rm -rf "$essai" "$XDG_RUNTIME_DIR"' EXIT
journal="$essai/prog/Journaux/ServeurHttp/Application"
# The shown window named after the program (a window without a title of its
# own), once there (echoed).
fenetre_sans_titre() {
  attendre '_fst_id=$(xdotool search --onlyvisible --name "" 2> /dev/null | while read -r _w; do
      [ "$(xdotool getwindowname "$_w")" = "$(basename "$programme")" ] && echo "$_w"; done | head -1)
    [ -n "$_fst_id" ]' "$1" || return 1
  echo "$_fst_id"
}
# The shown window of that exact title, once there (echoed): the boxes'
# windows stay, hidden, once answered.
fenetre_montree() {
  _fm_titre="$1"
  attendre '[ -n "$(xdotool search --onlyvisible --name "^$_fm_titre\$" 2> /dev/null)" ]' "$2" || return 1
  xdotool search --onlyvisible --name "^$_fm_titre\$" 2> /dev/null | head -1
}
fichiers_echec="$journal/*.log $essai/programme.err"

# A base the program cannot read: the generated one cut in half, served as
# its file's bytes (the server does not open it).
"$generateur" --graine 1 --sortie "$essai/base.vlm" --taille petite > "$essai/comptes.txt" ||
  echec "la base n'est pas générée"
taille=$(stat -c %s "$essai/base.vlm")
truncate -s $((taille / 2)) "$essai/base.vlm"
mkfifo "$essai/entree"
"$serveur" --tcp 127.0.0.1:0 --udp 127.0.0.1:0 --base "$essai/base.vlm" --mot-de-passe-spr Superviseur1 \
  --version-host 21.0.0.7 < "$essai/entree" > "$essai/serveur.out" 2>&1 &
pid_s=$!
exec 3> "$essai/entree"
attendre 'grep -q "^PRET " "$essai/serveur.out"' 300 || echec "le serveur simulé ne démarre pas"
port=$(sed -n 's/^PRET tcp=\([0-9]*\) .*/\1/p' "$essai/serveur.out")
mot_de_passe_spr=Superviseur1
printf '%s\n' "$mot_de_passe_spr" | "$outil" --fichier "$essai/prog/$(basename "$programme").xcfg" > /dev/null ||
  echec "le mot de passe n'est pas écrit"

"$exe" 127.0.0.1 "$port" 2> "$essai/programme.err" &
pid_p=$!
attendre 'grep -q "^CONNEXION tcp 1" "$essai/serveur.out"' 300 || echec "le programme ne se connecte pas"
echo identifier >&3
echo envoyerhost >&3
saisir_mot_de_passe_connexion
attendre 'grep -q "^LOGIN tcp 1" "$essai/serveur.out"' 600 || echec "le programme ne se logue pas"
# Its own exclusive mode (kind client), asked by another requester: sent
# while the replies of the base's download are held back, so that it comes
# before the load ends.
echo retenir >&3
echo "modeexclusif 3 1 0 0 9" >&3
echo liberer >&3
id=$(fenetre_montree "Confirmation - VIRAMEL 2011" 900) || echec "pas de question en quittant le mode exclusif"
xdotool mousemove 1270 1010
capturer_jusqua "$id" programme-question-mode-exclusif programme-question-mode-exclusif.png ||
  echec "la question n'est pas telle que sa référence"
echo retenir >&3
# "&Oui", left of "&Non" at the bottom right of the box.
xdotool mousemove --window "$id" 302 176 sleep 0.1 click 1
# The wait window has no title of its own: the program's name.
attendre 'grep -q "^FLUX envoi " "$essai/serveur.out"' 300 || echec "l'envoi de la base ne commence pas"
id=$(fenetre_sans_titre 300) || echec "pas d'attente « Enregistrement en cours ... »"
capturer_jusqua "$id" programme-enregistrement-en-cours programme-enregistrement-en-cours.png ||
  echec "l'attente de l'enregistrement n'est pas telle que sa référence"
echo liberer >&3
attendre 'grep -q "^FLUX recu " "$essai/serveur.out"' 600 || echec "la base n'arrive pas au serveur"
attendre 'grep -q "^LIBERATION tcp 1 valider=1" "$essai/serveur.out"' 300 || echec "le mode exclusif n'est pas libéré en validant"
arreter_programme
echo quitter >&3
exit 0
