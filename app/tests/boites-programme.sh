#!/bin/sh
# The program's own messages as boxes, the real program under a display
# (Xvfb) against the simulated main server:
# - a second copy started from the folder of a publishing copy shows
#   "Cette application ne peut être lancée qu'une seule fois sur ce poste."
#   in a box (captured, compared with its reference); "&Fermer" clicked ends
#   it with status 0, and the first copy goes on publishing;
# - a main server announcing another version than the program's: the
#   versions message is a box with both versions (captured, compared), gone
#   by itself after about 5 s;
# - as a service ("-svc") the program shows nothing: a service started
#   beside the publishing copy ends silently (no window, no new client of
#   the display) after its start journal line, and a service told of
#   another version writes the versions message in its journal only, as it
#   does today.
# The references are app/tests/references/programme-<name>.png.
#
# boites-programme.sh <program> <ServeurPrincipalSimule> <GenerateurBaseScolaire> <MotDePasseService>
programme="$1"
serveur="$2"
generateur="$3"
outil="$4"
nom_essai=essai-boites-programme
. "$(dirname "$0")/fenetres-commun.sh"
. "$(dirname "$0")/serveur-simule-commun.sh"
pid_b= pid_v= pid_sv= pid_w=
trap 'kill $pid_p $pid_s $pid_b $pid_v $pid_sv $pid_w 2>/dev/null; exec 3>&- 4>&- 2>/dev/null; rm -rf "$essai" "$XDG_RUNTIME_DIR"' EXIT
journal="$essai/prog/Journaux/ServeurHttp/Application"
fichiers_echec="$journal/*.log $essai/versions/Journaux/ServeurHttp/Application/*.log $essai/*.err $essai/versions.out"
nom=$(basename "$programme")
# A box that closes by itself may go while it is captured: the capture then
# gives up rather than wait for the window.
capturer() {
  timeout 5 import -window "$1" "$captures/$2.png"
}
clients_du_programme() {
  xlsclients -a -l 2> /dev/null | grep -c "Command: *.*$nom"
}
# The page the publishing copy serves.
page_publiee() {
  curl -sS --max-time 30 -A "Mozilla/5.0 (X11; Linux x86_64; rv:115.0) Gecko/20100101 Firefox/115.0" \
    "http://127.0.0.1:$port_web/professeur.html" > "$essai/page.html" &&
    grep -q "XHTML 1.0 Transitional" "$essai/page.html"
}
# The box's title: "Information - " and the product's name and year.
titre_information='Information - VIRAMEL 2011'

# The first copy, publishing.
preparer_publication "Superviseur1"
"$exe" 127.0.0.1 "$port" 2> "$essai/programme.err" &
pid_p=$!
attendre_publication
page_publiee || echec "la première copie ne publie pas"
# It listens beside its single-instance lock for the later copies.
ls "$XDG_RUNTIME_DIR"/mk-instances/* > /dev/null 2>&1 || echec "la première copie n'écoute pas les copies suivantes"

# A second copy from the same folder: its message is a box.
"$exe" 127.0.0.1 "$port" > /dev/null 2> "$essai/seconde.err" &
pid_b=$!
id=$(fenetre_par_titre "$titre_information" 600) || echec "la seconde copie ne montre pas de boîte"
obtenue=$(taille_fenetre "$id")
[ "$obtenue" = "438x196" ] || echec "boîte de la seconde copie : taille $obtenue au lieu de 438x196"
xdotool mousemove 1270 1010
capturer_jusqua "$id" programme-instance-unique programme-instance-unique.png ||
  echec "la boîte de la seconde copie n'est pas telle que sa référence"
kill -0 "$pid_b" 2> /dev/null || echec "la seconde copie n'attend pas qu'on ferme sa boîte"
# "&Fermer", at the bottom right of the box.
xdotool mousemove --window "$id" 392 176 sleep 0.1 click 1
attendre '! kill -0 "$pid_b" 2>/dev/null' 300 || echec "« Fermer » n'arrête pas la seconde copie"
wait "$pid_b"
statut=$?
pid_b=
# Its start was refused: a failed start ends with status 1.
[ "$statut" -eq 1 ] || echec "seconde copie : fin avec le statut $statut au lieu de 1"
grep -q "AddressSanitizer\|runtime error" "$essai/seconde.err" && echec "seconde copie : $(head -5 "$essai/seconde.err")"
# The message went to the box, not to the error output.
grep -q "Cette application ne peut" "$essai/seconde.err" && echec "la seconde copie écrit son message au lieu de le montrer"
kill -0 "$pid_p" 2> /dev/null || echec "la première copie s'est arrêtée"
page_publiee || echec "la première copie ne publie plus"

# As a service beside it: no box, no window, a silent end after its start
# journal line.
avant=$(grep -rc ". : Démarrage en Service" "$journal" | awk -F: '{ n += $NF } END { print n + 0 }')
"$exe" -svc > /dev/null 2> "$essai/service.err" &
pid_sv=$!
attendre '! kill -0 "$pid_sv" 2>/dev/null' 600 || echec "le service ne s'arrête pas à côté de la première copie"
wait "$pid_sv"
statut=$?
pid_sv=
# Refused like the copy: status 1, so that systemd sees a failed start.
[ "$statut" -eq 1 ] || echec "service : fin avec le statut $statut au lieu de 1"
apres=$(grep -rc ". : Démarrage en Service" "$journal" | awk -F: '{ n += $NF } END { print n + 0 }')
[ "$apres" -gt "$avant" ] || echec "le service ne journalise pas son démarrage"
[ "$(clients_du_programme)" -eq 1 ] || echec "le service a ouvert l'affichage"
xdotool search --name "^$titre_information\$" > /dev/null 2>&1 && echec "le service a montré une boîte"
grep -q "Cette application ne peut" "$essai/service.err" && echec "le service écrit le message des copies"
page_publiee || echec "la première copie ne publie plus après le service"
arreter_programme

# A main server of another version, for a copy of its own folder.
mkdir "$essai/versions"
poser_fichiers_programme "$essai/versions"
cp -l "$programme" "$essai/versions/" 2> /dev/null || cp "$programme" "$essai/versions/"
mkfifo "$essai/entree-versions"
"$serveur" --tcp 127.0.0.1:0 --udp 127.0.0.1:0 --base "$essai/base.vlm" --mot-de-passe-spr Superviseur1 \
  --version-host 22.0.0.3 < "$essai/entree-versions" > "$essai/versions.out" 2>&1 &
pid_w=$!
exec 4> "$essai/entree-versions"
attendre 'grep -q "^PRET " "$essai/versions.out"' 300 || echec "le second serveur simulé ne démarre pas"
port_versions=$(sed -n 's/^PRET tcp=\([0-9]*\) .*/\1/p' "$essai/versions.out")
echo ouvrir >&4
"$essai/versions/$nom" 127.0.0.1 "$port_versions" 2> "$essai/versions.err" &
pid_v=$!
attendre 'grep -q "^CONNEXION tcp 1" "$essai/versions.out"' 600 || echec "la copie ne se connecte pas au second serveur"
echo identifier >&4
echo envoyerhost >&4
id=$(fenetre_par_titre "$titre_information" 600) || echec "pas de boîte des versions"
debut=$(date +%s)
obtenue=$(taille_fenetre "$id")
[ "$obtenue" = "438x196" ] || echec "boîte des versions : taille $obtenue au lieu de 438x196"
xdotool mousemove 1270 1010
capturer_jusqua "$id" programme-versions programme-versions.png ||
  echec "la boîte des versions n'est pas telle que sa référence"
# Nobody touches it: it goes by itself, about 5 s after it was asked.
attendre '! xdotool search --name "^$titre_information\$" > /dev/null 2>&1' 300 ||
  echec "la boîte des versions ne se ferme pas d'elle-même"
duree=$(($(date +%s) - debut))
[ "$duree" -ge 2 ] || echec "la boîte des versions se ferme après $duree s au lieu d'environ 5 s"
grep -rqs "22.0.0.3" "$essai/versions/Journaux/ServeurHttp/Application" ||
  echec "le journal ne dit pas la version du serveur"
kill -TERM "$pid_v"
attendre '! kill -0 "$pid_v" 2>/dev/null' 300 || echec "SIGTERM n'arrête pas la copie des versions"
wait "$pid_v"
statut=$?
pid_v=
[ "$statut" -eq 0 ] || echec "copie des versions : fin avec le statut $statut"
grep -q "AddressSanitizer\|runtime error" "$essai/versions.err" && echec "copie des versions : $(head -5 "$essai/versions.err")"

# The same as a service, the display still there: the message goes to the
# journal only, no window opens.
parametres_versions="$essai/versions/$nom.xcfg"
printf '%s\n' Superviseur1 | "$outil" --fichier "$parametres_versions" > /dev/null || echec "le mot de passe du service n'est pas écrit"
sed -i "s|<ADRESSEIPSERVEUR></ADRESSEIPSERVEUR>|<ADRESSEIPSERVEUR>127.0.0.1</ADRESSEIPSERVEUR>|; s|<PORTTCPSERVEUR></PORTTCPSERVEUR>|<PORTTCPSERVEUR>$port_versions</PORTTCPSERVEUR>|" \
  "$parametres_versions"
grep -q "<PORTTCPSERVEUR>$port_versions</PORTTCPSERVEUR>" "$parametres_versions" || echec "l'adresse du service n'est pas écrite"
connexions=$(grep -c "^CONNEXION tcp" "$essai/versions.out")
"$essai/versions/$nom" -svc > /dev/null 2> "$essai/service-versions.err" &
pid_v=$!
attendre '[ "$(grep -c "^CONNEXION tcp" "$essai/versions.out")" -gt "$connexions" ]' 600 ||
  echec "le service ne se connecte pas au second serveur"
echo identifier >&4
echo envoyerhost >&4
attendre '[ "$(grep -rh "Version du serveur : 22.0.0.3" "$essai/versions/Journaux/ServeurHttp/Application" | wc -l)" -ge 2 ]' 300 ||
  echec "le service ne journalise pas les versions"
grep -rq ". : Démarrage en Service" "$essai/versions/Journaux/ServeurHttp/Application" || echec "pas de « Démarrage en Service »"
# What the box's time would have been.
sleep 6
[ "$(clients_du_programme)" -eq 0 ] || echec "le service a ouvert l'affichage"
xdotool search --name "^$titre_information\$" > /dev/null 2>&1 && echec "le service a montré une boîte"
kill -TERM "$pid_v"
attendre '! kill -0 "$pid_v" 2>/dev/null' 300 || echec "SIGTERM n'arrête pas le service"
wait "$pid_v"
statut=$?
pid_v=
[ "$statut" -eq 0 ] || echec "service des versions : fin avec le statut $statut"
echo quitter >&4
echo quitter >&3
exit 0
