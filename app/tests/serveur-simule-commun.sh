# What the program's tests against the simulated main server share; sourced
# by them after they set $programme, $serveur, $generateur and $nom_essai.
#   essai          a folder of the test beside the program, removed at exit
#   exe            the program, a hard link of it in "$essai/prog" (a copy
#                  when the link cannot be made): its folder holds its
#                  parameter file, trace and journals
#   port           the simulated server's TCP port, once it serves its base
#   pid_s, pid_p   the server and the program, killed at exit with what
#                  they left running (finir_processus_essai), the window
#                  tests' runtime folder (fenetres-commun.sh's) removed
#   fichiers_echec files whose end a failure shows, besides the server's
#                  output and the program's standard error
# demarrer_serveur_simule <password>: a small generated base served by the
# simulated server, the supervisor "SPR" holding that password; the server
# reads its commands from file descriptor 3. $options_generateur, when set,
# goes to the generator, whose output is "$essai/comptes.txt", and
# $options_serveur to the simulated server.
# lancer_serveur_simule <password>: the simulated server alone, started on
# the file "$essai/base.vlm" as it is ($port once ready), its base not
# opened.
# ecrire_mot_de_passe_service <password>: the service password, scrambled
# by $outil (the MotDePasseService tool), in the program's parameter file.
# poser_fichiers_programme <folder>: what the build lays beside the program
# (Config.lng, the language module langues/ and the program's resources
# ressources/) laid in <folder>, hard links where possible; done for
# "$essai/prog" at once, since the program does not start without its
# language module. A test that alters one of these files replaces it rather
# than writing into it (the link would alter the build's copy).
# preparer_publication <password>: demarrer_serveur_simule, the service password and, in the
# parameter file, automatic publication on the loopback on a free port
# ($port_web) (needs $outil, the MotDePasseService tool).
# saisir_mot_de_passe_connexion: windowed, the server's password typed in
# the program's dialog "Connexion" once it shows.
# connecter_programme: once the program runs ($pid_p), its first
# connection waited for, the server tells it its number and sends its host
# record.
# attendre_publication: once the program runs ($pid_p), lets it in on the
# simulated server (connecter_programme, then windowed,
# saisir_mot_de_passe_connexion) and waits for "Démarrage OK." in its
# journal ($journal).
# arreter_programme: SIGTERM to the program, which must end with status 0.
# arreter_sous_5_s <pid> <what> [status]: SIGTERM to process <pid> (a copy
# of the program), which must end within 5 s ($duree: the milliseconds it
# took), with that status (0 by default; a copy whose start was refused
# ends with 1 even when stopped) and through its stop sequence ("Arrêt de
# l'application" once more in $journal); <what> names it in the failures.
# commande_serveur <command>: a command to the simulated server, its answer
# waited for; anything but "OK" fails the test.
# verifier_page_professeurs: the spaces answer on $port_web with the
# teachers' entry page (in "$essai/page.html").
# lancer_programme_a <instant>: the program started on the loopback against
# the simulated server ($pid_p), under faketime, its clock starting at that
# instant ("2025-11-12 14:30:00") and running at its pace.
set -u
# Outside the window tests the program must not reach the developer's own
# display: it would open windows there and wait for answers (the question
# before an option file, say).
if [ -z "${MK_SOUS_XVFB:-}" ]; then
  unset DISPLAY WAYLAND_DISPLAY
fi
pid_s= pid_p=
fichiers_echec=
essai=$(mktemp -d "$(dirname "$programme")/$nom_essai.XXXXXX")
# At the end: the program and the server by their numbers, then what they
# started in turn and left running, found by the test's folder on its
# command line (the CAS test window's browser and its crash handler, which
# run in process groups and sessions of their own).
finir_processus_essai() {
  kill $pid_p $pid_s ${pid_d:-} 2>/dev/null
  for _fp in /proc/[0-9]*; do
    _fp_pid=${_fp#/proc/}
    [ "$_fp_pid" = "$$" ] && continue
    tr '\0' ' ' 2> /dev/null < "$_fp/cmdline" | grep -qF "$essai/" && kill -KILL "$_fp_pid" 2> /dev/null
  done
}
trap 'finir_processus_essai; exec 3>&- 2>/dev/null; rm -rf "$essai" ${dossier_execution_essai:+"$dossier_execution_essai"}' EXIT
echec() {
  echo "ECHEC : $*" >&2
  # Under a display of the window tests, the screen as it was.
  [ -n "${MK_SOUS_XVFB:-}" ] && command -v ecran_echec > /dev/null 2>&1 && ecran_echec
  for f in "$essai"/serveur.out "$essai"/programme.err $fichiers_echec; do
    [ -f "$f" ] && { echo "--- $f" >&2; tail -n 30 "$f" >&2; }
  done
  exit 1
}

# attendre <command> <tenths of a second>.
. "$(dirname "$0")/attendre.sh"

poser_fichiers_programme() {
  for f in Config.lng langues ressources; do
    [ -e "$(dirname "$programme")/$f" ] || echec "pas de $f à côté du programme"
    cp -rl "$(dirname "$programme")/$f" "$1/" 2>/dev/null || cp -r "$(dirname "$programme")/$f" "$1/" ||
      echec "$f n'est pas copié dans $1"
  done
}

mkdir "$essai/prog"
cp -l "$programme" "$essai/prog/" 2>/dev/null || cp "$programme" "$essai/prog/"
exe="$essai/prog/$(basename "$programme")"
poser_fichiers_programme "$essai/prog"
unset APPDATA MK_DOSSIER_PROGRAMME
export MK_DOSSIER_VERROUS="$essai/verrous"

demarrer_serveur_simule() {
  "$generateur" --graine 1 --sortie "$essai/base.vlm" --taille petite ${options_generateur:-} > "$essai/comptes.txt" ||
    echec "la base n'est pas générée"
  lancer_serveur_simule "$1"
  # The main server serves the base it has open, as its opening left it.
  echo ouvrir >&3
  attendre 'grep -q "^OK" "$essai/serveur.out"' 300 || echec "le serveur simulé n'ouvre pas sa base"
}

lancer_serveur_simule() {
  mot_de_passe_spr="$1"
  mkfifo "$essai/entree"
  "$serveur" --tcp 127.0.0.1:0 --udp 127.0.0.1:0 --base "$essai/base.vlm" --mot-de-passe-spr "$1" \
    --version-host 21.0.0.7 ${options_serveur:-} < "$essai/entree" > "$essai/serveur.out" 2>&1 &
  pid_s=$!
  exec 3> "$essai/entree"
  attendre 'grep -q "^PRET " "$essai/serveur.out"' 300 || echec "le serveur simulé ne démarre pas"
  port=$(sed -n 's/^PRET tcp=\([0-9]*\) .*/\1/p' "$essai/serveur.out")
}

ecrire_mot_de_passe_service() {
  printf '%s\n' "$1" | "$outil" --fichier "$essai/prog/$(basename "$programme").xcfg" > /dev/null ||
    echec "le mot de passe n'est pas écrit"
}

preparer_publication() {
  demarrer_serveur_simule "$1"
  parametres="$essai/prog/$(basename "$programme").xcfg"
  ecrire_mot_de_passe_service "$1"
  port_web=$(port_libre)
  groupe="<PARAMETRESPUBLICATION VERSION=\"1\"><PORT>$port_web</PORT><ADRESSE>127.0.0.1</ADRESSE>"
  groupe="$groupe<OPTIONS><AUTOPUBLICATION>1</AUTOPUBLICATION></OPTIONS></PARAMETRESPUBLICATION>"
  sed -i "s|</ROOT>|$groupe</ROOT>|" "$parametres"
  grep -q "<PORT>$port_web</PORT>" "$parametres" || echec "les paramètres de publication ne sont pas écrits"
}

saisir_mot_de_passe_connexion() {
  # Windowed, the reserved account's password is asked in its dialog
  # (saisir_mot_de_passe: the window tests' shared steps).
  if [ -n "${MK_SOUS_XVFB:-}" ] && command -v saisir_mot_de_passe > /dev/null 2>&1; then
    saisir_mot_de_passe Connexion "$mot_de_passe_spr" || echec "pas de dialogue « Connexion »"
  fi
}

connecter_programme() {
  attendre 'grep -q "^CONNEXION tcp 1" "$essai/serveur.out"' 300 || echec "le programme ne se connecte pas"
  echo identifier >&3
  echo envoyerhost >&3
}

attendre_publication() {
  connecter_programme
  saisir_mot_de_passe_connexion
  journal="$essai/prog/Journaux/ServeurHttp/Application"
  attendre 'grep -rq "Démarrage OK\." "$journal" 2>/dev/null' 1800 || echec "la publication ne démarre pas"
}

lancer_programme_a() {
  libfaketime=$(ls /usr/lib/*/faketime/libfaketime.so.1 2>/dev/null | head -1)
  [ -n "$libfaketime" ] || echec "faketime n'est pas installé (scripts/install-deps)"
  # The monotonic clock is left alone. The sanitizers' runtime accepts the
  # preloaded library, and does not give memory back to the system on a
  # timer: reading the time from inside its allocator reached the preloaded
  # clock, which allocates, and the program hung at its start.
  LD_PRELOAD="$libfaketime" FAKETIME="@$1" FAKETIME_DONT_FAKE_MONOTONIC=1 \
    ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0:allocator_release_to_os_interval_ms=-1" \
    "$exe" 127.0.0.1 "$port" 2> "$essai/programme.err" &
  pid_p=$!
}

arreter_programme() {
  kill -TERM "$pid_p"
  attendre '! kill -0 "$pid_p" 2>/dev/null' 300 || echec "SIGTERM n'arrête pas le programme"
  wait "$pid_p"
  statut=$?
  pid_p=
  [ "$statut" -eq 0 ] || echec "arrêt avec le statut $statut"
}

# The stop sequences the program's journal tells; the monotonic clock in ms.
arrets_journalises() { cat "$journal"/*.log 2> /dev/null | grep -c " : Arrêt de l'application"; }
maintenant_ms() { awk '{ printf "%d\n", $1 * 1000 }' /proc/uptime; }

arreter_sous_5_s() {
  _arrets=$(arrets_journalises)
  _debut=$(maintenant_ms)
  kill -TERM "$1"
  attendre "! kill -0 $1 2>/dev/null" 600 || echec "$2 : SIGTERM ne l'arrête pas"
  duree=$(($(maintenant_ms) - _debut))
  wait "$1"
  _statut=$?
  [ "$duree" -le 5000 ] || echec "$2 : arrêté en $duree ms au lieu de 5 s au plus"
  [ "$_statut" -eq "${3:-0}" ] || echec "$2 : fin avec le statut $_statut au lieu de ${3:-0}"
  [ "$(arrets_journalises)" -gt "$_arrets" ] || echec "$2 : l'arrêt ne passe pas par sa séquence"
}

commande_serveur() {
  n_reponses=$(grep -c "^OK\|^ERREUR" "$essai/serveur.out")
  echo "$1" >&3
  attendre '[ "$(grep -c "^OK\|^ERREUR" "$essai/serveur.out")" -gt "$n_reponses" ]' 600 ||
    echec "le serveur simulé ne répond pas à « $1 »"
  # The server may write more lines after its answer: the answer is the last
  # "OK" or "ERREUR" line, not the last line.
  grep "^OK\|^ERREUR" "$essai/serveur.out" | tail -n 1 | grep -q "^OK" ||
    echec "« $1 » : $(grep "^OK\|^ERREUR" "$essai/serveur.out" | tail -n 1)"
}

verifier_page_professeurs() {
  python3 "$(dirname "$0")/page_navigateur.py" "$port_web" /professeur.html > "$essai/page.html" ||
    echec "le serveur des espaces ne répond pas : $(cat "$essai/page.html")"
  grep -q "XHTML 1.0 Transitional" "$essai/page.html" || echec "pas de page d'entrée des professeurs"
}
