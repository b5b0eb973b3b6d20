#!/bin/sh
# The program run by hand under a display (Xvfb) against the simulated main
# server: it opens its windows (the display's list of clients names it, the
# event journal says on which display; no picture its windows load at
# start is missing from the resources), loads the base, publishes, a
# browser gets the teachers' entry page, and SIGTERM ends it with 0. As a
# service ("-svc") it never opens the display. When its display goes away,
# it stops as SIGTERM stops it (its stop sequence, status 0) and the event
# journal says why; no crash.
#
# fenetres-serveur-simule.sh <program> <ServeurPrincipalSimule> <GenerateurBaseScolaire> <MotDePasseService>
programme="$1"
serveur="$2"
generateur="$3"
outil="$4"
nom_essai=essai-fenetres
. "$(dirname "$0")/fenetres-commun.sh"
. "$(dirname "$0")/serveur-simule-commun.sh"
pid_x=
trap 'kill $pid_p $pid_s $pid_x 2>/dev/null; exec 3>&- 2>/dev/null; rm -rf "$essai" "$XDG_RUNTIME_DIR"' EXIT
evenements="$essai/prog/JournalEvenements"
fichiers_echec="$essai/prog/Journaux/ServeurHttp/Application/*.log $evenements/*"
nom=$(basename "$programme")
liste_clients() {
  xlsclients -a -l 2> /dev/null | grep -q "Command: *.*$nom"
}

preparer_publication "Superviseur1"
"$exe" 127.0.0.1 "$port" 2> "$essai/programme.err" &
pid_p=$!
attendre liste_clients 300 || echec "xlsclients ne nomme pas le programme"
attendre 'grep -rqs "Fenêtres ouvertes sur l.*affichage $DISPLAY" "$evenements"' 300 ||
  echec "le journal des événements ne dit pas l'affichage"
# The program carries every picture its windows load at start: none is
# said missing.
grep -rqs 'TBitmap-#[^"\\]*\\\?" introuvable' "$evenements" &&
  echec "des images manquent : $(grep -rho 'TBitmap-#[^"\\]*' "$evenements" | sort -u | tr '\n' ' ')"
attendre_publication
curl -sS --max-time 30 -A "Mozilla/5.0 (X11; Linux x86_64; rv:115.0) Gecko/20100101 Firefox/115.0" \
  "http://127.0.0.1:$port_web/professeur.html" > "$essai/page.html" || echec "pas de page sur le port de publication"
grep -q "XHTML 1.0 Transitional" "$essai/page.html" || echec "pas de page d'entrée des professeurs"
arreter_programme

# As a service: no window, whatever the display.
rm -rf "$evenements"
"$exe" -svc 2> "$essai/service.err" &
pid_p=$!
attendre 'grep -rqs "Démarrage en Service" "$essai/prog/Journaux/ServeurHttp/Application"' 300 ||
  echec "le service ne démarre pas"
sleep 1
liste_clients && echec "le service a ouvert l'affichage"
grep -rqs "Fenêtres ouvertes" "$evenements" && echec "le service dit avoir ouvert des fenêtres"
arreter_programme

# A display of its own, which goes away under the program. Xvfb takes a
# free number itself and writes it once it accepts clients (-displayfd): a
# number checked free here could be taken by another test's server before
# this one starts, and its socket then taken for this one's.
Xvfb -displayfd 5 -screen 0 640x480x24 -nolisten tcp 5> "$essai/affichage" > "$essai/xvfb.err" 2>&1 &
pid_x=$!
attendre '[ -s "$essai/affichage" ]' 300 || echec "Xvfb ne démarre pas : $(cat "$essai/xvfb.err")"
numero=$(head -n 1 "$essai/affichage")
connexions=$(grep -c "^CONNEXION tcp" "$essai/serveur.out")
DISPLAY=":$numero" "$exe" 127.0.0.1 "$port" 2> "$essai/perdu.err" &
pid_p=$!
attendre 'grep -rqs "Fenêtres ouvertes sur l.*affichage :$numero" "$evenements"' 300 ||
  echec "pas de fenêtres sur :$numero ($(etat_affichage "$numero" "$pid_x"))"
# Started: its connection state machine reaches the main server from the
# loop.
attendre '[ "$(grep -c "^CONNEXION tcp" "$essai/serveur.out")" -gt "$connexions" ]' 600 ||
  echec "le programme sur :$numero ne se connecte pas"
arrets=$(arrets_journalises)
kill "$pid_x"
wait "$pid_x" 2> /dev/null
pid_x=
attendre '! kill -0 "$pid_p" 2>/dev/null' 300 || echec "l'affichage perdu n'arrête pas le programme"
wait "$pid_p"
statut=$?
pid_p=
[ "$statut" -eq 0 ] || echec "affichage perdu : fin avec le statut $statut au lieu de 0, comme après SIGTERM"
[ "$(arrets_journalises)" -gt "$arrets" ] || echec "affichage perdu : l'arrêt ne passe pas par sa séquence"
grep -rqs "Connexion à l.*affichage perdue" "$evenements" || echec "le journal des événements ne dit pas l'affichage perdu"
grep -q "AddressSanitizer\|runtime error" "$essai/perdu.err" && echec "affichage perdu : $(head -5 "$essai/perdu.err")"
echo quitter >&3
exit 0
