#!/bin/sh
# The CAS test window in the real program under Xvfb, against the simulated
# main server and the CAS server double (tools/DoubleCAS), CAS on: the base
# loaded, the ENT frame opened from its banner button (the administrator's
# password typed), "Tester l'authentification par le serveur CAS", clicked
# once the frame is scrolled by the wheel (later reached by the keyboard),
# opens the test window and Debian's chromium, in a window of its own, on the test's
# home page; the home page's first link logs in at the double, the browser
# comes back to "/validationcas/" and the listener shows the debug page of
# the validated ticket. The log (read through the clipboard) traces each
# load and the browser's version; the test window is captured and compared
# with its reference (app/tests/references/test-auth-cas.png). With the
# substitution option, the home page is sent to the computed address
# ("-- Usurpation de "); a double answering garbage gives the error page,
# traced in the log. Closing the window ends chromium and removes its
# profile. Chromium trusts the double's test authority through the NSS
# database of the program's $HOME.
#
# test-auth-cas-serveur-simule.sh <program> <ServeurPrincipalSimule> <GenerateurBaseScolaire> <MotDePasseService>
programme="$1"
serveur="$2"
generateur="$3"
outil="$4"
nom_essai=essai-test-auth-cas
options_generateur="--identite ESSAI.ELEVE"
. "$(dirname "$0")/fenetres-commun.sh"
. "$(dirname "$0")/serveur-simule-commun.sh"
. "$(dirname "$0")/cas-commun.sh"
trap 'finir_processus_essai; exec 3>&- 2>/dev/null; rm -rf "$essai" "$XDG_RUNTIME_DIR"' EXIT
command -v certutil > /dev/null || echec "certutil n'est pas installé (libnss3-tools, scripts/install-deps)"
command -v xclip > /dev/null || echec "xclip n'est pas installé (scripts/install-deps)"
command -v chromium > /dev/null || echec "chromium n'est pas installé (scripts/install-deps)"
mot_de_passe=Superviseur1

# Logged in, not published: the callback's prefix is the test's while the
# frame can be edited.
sed -i 's|<AUTOPUBLICATION>1</AUTOPUBLICATION>|<AUTOPUBLICATION>0</AUTOPUBLICATION>|' "$parametres"
# The callback's address written by hand ("localhost"), so that the one
# computed from the other settings (127.0.0.1) differs: the substitution's
# replacement.
sed -i "s|<UrlClientCas>http://127.0.0.1:$port_rappel/|<UrlClientCas>http://localhost:$port_rappel/|" "$parametres"
grep -q "<UrlClientCas>http://localhost:$port_rappel/" "$parametres" || echec "l'adresse du rappel n'est pas écrite"
printf '<Options><String nom="AutoritesServeurCas">%s</String><Boolean nom="PermettreUsurpationUrlClientCas" val="-1"/></Options>\n' \
  "$ca/ca.pem" > "$essai/prog/Options CommunProduits .NET.xml"
# The state machine's trace says when the base is loaded.
mkdir -p "$essai/prog/registre"
printf 'MKREGISTRE 1\n\n[HKEY_LOCAL_MACHINE]\n\n[HKEY_LOCAL_MACHINE\\Software]\n\n[HKEY_LOCAL_MACHINE\\Software\\Morvane Kelsa]\n\n[HKEY_LOCAL_MACHINE\\Software\\Morvane Kelsa\\Traces]\n"EtatsClient"=dword:00000001\n' \
  > "$essai/prog/registre/registre.mkreg"
# Chromium's certificates and the program's temporary folder (the browser's
# profiles), the test's own.
export HOME="$essai/home"
mkdir -p "$HOME/.pki/nssdb" "$essai/tmp"
certutil -d "sql:$HOME/.pki/nssdb" -N --empty-password || echec "la base NSS n'est pas créée"
certutil -d "sql:$HOME/.pki/nssdb" -A -t "C,," -n "Autorite essai CAS" -i "$ca/ca.pem" ||
  echec "l'autorité d'essai n'est pas ajoutée à la base NSS"

TMPDIR="$essai/tmp" ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0" \
  "$exe" 127.0.0.1 "$port" 2>> "$essai/programme.err" &
pid_p=$!
# The question before an option file of a build without the production
# options: "Oui", at the bottom right of the box.
question=$(fenetre_du_processus "$pid_p" 300) ||
  echec "la question du fichier d'options n'est pas posée"
# Clicked until the box goes (a click before it is drawn is lost).
attendre 'xdotool mousemove --window "$question" 662 176 sleep 0.2 click 1 sleep 0.3; ! xdotool getwindowname "$question" > /dev/null 2>&1' 300 ||
  echec "« Oui » ne ferme pas la question"
connecter_programme
# Windowed, the reserved account's password is asked in "Connexion".
saisir_mot_de_passe Connexion "$mot_de_passe" || echec "pas de dialogue de connexion"
trace="$essai/prog/$(basename "$programme").MachineAEtats.Traces"
attendre 'grep -q "à l.état \"TEtatServeurHttpBaseChargee\"" "$trace" 2>/dev/null' 1800 || echec "la base n'est pas chargée"
# The visible one: the hidden server selection screen bears the title too.
principale=
attendre 'principale=$(fenetre_visible "VIRAMEL .net 2011 - 0.0"); [ -n "$principale" ]' 300 ||
  echec "pas de fenêtre principale"
# The screen at a step, in the captures, when MK_ETAPES is set (to follow a
# failure).
etape() {
  [ -n "${MK_ETAPES:-}" ] && import -window root "$captures/test-auth-cas-etape-$1.png"
  return 0
}
etape 1
# The ENT banner button (the third of four, at the right of the banner),
# then the administrator's password.
xdotool mousemove --window "$principale" 675 44 sleep 0.2 click 1
admin=$(fenetre_par_titre "Connexion de l'administrateur" 300) || { etape 2; echec "le mot de passe de l'administrateur n'est pas demandé"; }
touche "$admin" $(printf '%s' "$mot_de_passe" | sed 's/./& /g') Return Return
attendre '! xdotool getwindowname "$admin" > /dev/null 2>&1' 300 || { etape 3; echec "la connexion de l'administrateur ne se ferme pas"; }
etape 4
# The test's button lies below what the main window shows of the frame,
# which scrolls. The wheel over the frame's left margin (ten notches of 24
# pixels: to the end), then the button clicked where the scrolled frame
# shows it.
molette() {
  xdotool mousemove --window "$principale" 15 300 sleep 0.2
  for _m in 1 2 3 4 5 6 7 8 9 10; do xdotool click "$1" sleep 0.05; done
  sleep 0.3
}
# The frame is drawn a moment after the administrator's dialog has gone
# (longer on a loaded machine): the wheel and the click again until the
# window opens. A click that came while it was opening finds the main
# window behind a modal one, and does nothing.
ouvrir_test_souris() {
  attendre 'molette 5; etape 5; xdotool mousemove --window "$principale" 576 465 sleep 0.2 click 1
            test_cas=$(fenetre_par_titre "Test d.authentification par un serveur CAS" 100)' 10 ||
    { etape test; echec "la fenêtre de test ne s'ouvre pas (souris)"; }
}
# By the keyboard, the frame at its top: six tab stops after the read-only
# "URL de VIRAMEL.net pour le serveur CAS" (the explicit address's box, its
# field, the substitution's box, the direct login's box, its read-only
# field); the focus brings the button into view.
ouvrir_test() {
  molette 4
  xdotool mousemove --window "$principale" 487 488 sleep 0.2 click 1 sleep 0.3
  xdotool key --delay 100 Tab Tab Tab ${1:-} Tab Tab Tab Return
  test_cas=$(fenetre_par_titre "Test d'authentification par un serveur CAS" 300) ||
    { etape test; echec "la fenêtre de test ne s'ouvre pas"; }
}
# The log of the test window, read through the clipboard.
journal_test() {
  premier_plan "$test_cas"
  set -- $(taille_fenetre "$test_cas" | tr x ' ')
  xdotool mousemove --window "$test_cas" $(($1 / 2)) $(($2 - 100)) sleep 0.1 click 1 sleep 0.1 key ctrl+a ctrl+c
  sleep 0.3
  xclip -o -selection clipboard 2> /dev/null
  # The selection undone, for the captures.
  xdotool mousemove --window "$test_cas" $(($1 / 2)) $(($2 - 100)) sleep 0.1 click 1
}
attendre_journal() {
  _aj_motif="$1"
  attendre 'journal_test > "$essai/journal.txt"; grep -q "$_aj_motif" "$essai/journal.txt"' 300 ||
    { etape journal; cat "$essai/journal.txt" >&2; echec "$2"; }
}
ouvrir_test_souris
chromium_id() {
  xdotool search --onlyvisible --class chromium 2> /dev/null | tail -1
}
attendre '[ -n "$(chromium_id)" ]' 900 || echec "chromium ne s'ouvre pas"
# Side by side: chromium at the top right, the test window at the bottom
# left, so that a click meant for one never lands on the other. Chromium
# sets the bounds of its window itself while it starts (over most of the
# screen): they are set again until both windows stand where asked.
position_fenetre() {
  xdotool getwindowgeometry "$1" 2> /dev/null | sed -n 's/ *Position: \([0-9]*,[0-9]*\).*/\1/p'
}
placer_fenetres() {
  attendre '_pf_id=$(chromium_id)
            xdotool windowsize "$_pf_id" 600 500 windowmove "$_pf_id" 680 0 windowmove "$test_cas" 0 520 2> /dev/null
            [ "$(taille_fenetre "$_pf_id")" = 600x500 ] && [ "$(position_fenetre "$_pf_id")" = 680,0 ] &&
              [ "$(position_fenetre "$test_cas")" = 0,520 ]' 300 || echec "les fenêtres ne se placent pas"
}
placer_fenetres
accueil="http://localhost:$port_rappel/viramel.net/cas/accueil/"
attendre_journal "^<< Fin du chargement de $accueil\$" "la page d'accueil du test ne se charge pas"
grep -q "^>> Début du chargement de $accueil\$" "$essai/journal.txt" || echec "début du chargement non tracé"
# The version is asked once the page has loaded: its line comes after.
attendre_journal "^Version du navigateur : Mozilla/5.0 .*Chrome/" "version du navigateur non tracée"
etape 6
# The page chromium shows, through the clipboard.
page_chromium() {
  premier_plan "$(chromium_id)"
  xdotool mousemove --window "$(chromium_id)" 300 400 sleep 0.1 click 1 sleep 0.1 key ctrl+a ctrl+c
  sleep 0.3
  xclip -o -selection clipboard 2> /dev/null
}
# The home page's first link (the CAS login), by the keyboard.
suivre_lien_connexion() {
  premier_plan "$(chromium_id)"
  xdotool mousemove --window "$(chromium_id)" 300 400 sleep 0.1 click 1 sleep 0.1 key Tab Return
}
# Read until the copy has reached the clipboard (a loaded machine copies
# late: the clipboard still holds the log).
attendre 'page_chromium > "$essai/accueil.txt"; grep -q "Page d.authentification du serveur CAS" "$essai/accueil.txt"' 300 ||
  { cat "$essai/accueil.txt" >&2; echec "la page d'accueil n'a pas le lien de connexion"; }
grep -q "Page de déconnexion du serveur CAS" "$essai/accueil.txt" || echec "la page d'accueil n'a pas le lien de déconnexion"

# The login at the double: back to "/validationcas/", the debug page.
suivre_lien_connexion
validation="http://localhost:$port_rappel/viramel.net/cas/validationcas/"
attendre_journal "^<< Fin du chargement de ${validation}?ticket=ST-" "la validation du ticket ne se charge pas"
grep -q "^>> Début du chargement de https://127.0.0.1:$port_cas/login?service=" "$essai/journal.txt" ||
  echec "la connexion au serveur CAS n'est pas tracée"
grep -q "^== Redirection vers ${validation}?ticket=ST-" "$essai/journal.txt" || echec "la redirection du serveur CAS n'est pas tracée"
attendre 'page_chromium > "$essai/debogage.txt"; grep -q "$login_cas" "$essai/debogage.txt"' 300 ||
  { cat "$essai/debogage.txt" >&2; echec "la page de débogage ne donne pas l'identifiant"; }
for attribut in nom prenom dateNaissance categories; do
  grep -qw "$attribut" "$essai/debogage.txt" || { cat "$essai/debogage.txt" >&2; echec "la page de débogage ne liste pas l'attribut $attribut"; }
done
grep -q "^Erreur\|== Erreur" "$essai/journal.txt" && echec "erreur tracée : $(cat "$essai/journal.txt")"
# The capture of the test window: its log's lines, checked above, name
# ports and tickets drawn at random: the inside of the log is blanked in
# the capture before it is compared.
xdotool mousemove 1270 1010
capture_test() {
  premier_plan "$test_cas"
  capturer "$test_cas" test-auth-cas &&
    convert "$captures/test-auth-cas.png" -fill white -draw "rectangle 6,190 761,411" "$captures/test-auth-cas.png"
}
# Until drawn again without the pointer (a loaded machine repaints late).
attendre 'capture_test && comparer test-auth-cas test-auth-cas.png 2> /dev/null' 300 ||
  { comparer test-auth-cas test-auth-cas.png; echec "la fenêtre de test n'est pas telle que sa référence"; }

# A double answering garbage: the error page, and its load traced.
sed -i 's|^{"identifiant"|{"faute": "pasxml", "identifiant"|' "$essai/cas.json"
premier_plan "$test_cas"
set -- $(taille_fenetre "$test_cas" | tr x ' ')
# "Accueil", left of "Fermer" at the bottom right.
xdotool mousemove --window "$test_cas" $(($1 - 185)) $(($2 - 20)) sleep 0.1 click 1
attendre '[ "$(journal_test | grep -c "^<< Fin du chargement de $accueil")" -ge 2 ]' 300 || echec "« Accueil » ne recharge pas la page d'accueil"
suivre_lien_connexion
attendre '[ "$(journal_test | tee "$essai/journal.txt" | grep -c "^<< Fin du chargement de ${validation}?ticket=ST-")" -ge 2 ]' 300 ||
  { cat "$essai/journal.txt" >&2; echec "la validation refusée ne se charge pas"; }
attendre 'page_chromium > "$essai/erreur.txt"; grep -q "Échec de l.authentification par le serveur CAS" "$essai/erreur.txt"' 300 ||
  { cat "$essai/erreur.txt" >&2; echec "pas de page d'erreur pour une réponse illisible du serveur CAS"; }
grep -q "$login_cas" "$essai/erreur.txt" && echec "la réponse illisible a été validée"
etape 7

# "Fermer": chromium ends, its profile is removed. The program gives the
# browser 5 s to close, then ends its process group (at most 12 s in all):
# the waits below are longer.
pid_chromium=$(xdotool getwindowpid "$(chromium_id)")
fermer_test() {
  _fe_cas="${1:-}"
  premier_plan "$test_cas"
  set -- $(taille_fenetre "$test_cas" | tr x ' ')
  xdotool mousemove --window "$test_cas" $(($1 - 65)) $(($2 - 20)) sleep 0.1 click 1
  attendre '! xdotool getwindowname "$test_cas" > /dev/null 2>&1' 600 ||
    echec "« Fermer » ne ferme pas la fenêtre de test$_fe_cas"
  attendre '[ -z "$(chromium_id)" ]' 600 || echec "chromium reste ouvert après la fermeture$_fe_cas"
  attendre '[ -z "$(ls -A "$essai/tmp")" ]' 300 || echec "profil de chromium laissé : $(ls "$essai/tmp")"
}
fermer_test

# The substitution: the configured callback address sent to the computed
# one.
sed -i 's|^{"faute": "pasxml", |{|' "$essai/cas.json"
ouvrir_test space
attendre '[ -n "$(chromium_id)" ]' 900 || echec "chromium ne s'ouvre pas (substitution)"
placer_fenetres
attendre_journal "^-- Usurpation de $accueil\$" "la substitution n'est pas tracée"
attendre_journal "^<< Fin du chargement de http://127.0.0.1:$port_rappel/viramel.net/cas/accueil/\$" \
  "la page n'est pas envoyée à l'adresse calculée"
grep -q "^>> Début du chargement de http://127.0.0.1:$port_rappel/viramel.net/cas/accueil/\$" "$essai/journal.txt" ||
  { cat "$essai/journal.txt" >&2; echec "le chargement de l'adresse calculée n'est pas tracé"; }
etape 8
pid_chromium_substitution=$(xdotool getwindowpid "$(chromium_id)")
fermer_test " (substitution)"
for _pc in "$pid_chromium" "$pid_chromium_substitution"; do
  kill -0 "$_pc" 2> /dev/null && echec "le processus de chromium $_pc reste"
done
arreter_programme
exit 0
