#!/bin/sh
# SIGTERM while a box of the program is open, the real program under a
# display (Xvfb): a second copy started from the folder of a running copy
# shows "Cette application ne peut être lancée qu'une seule fois sur ce
# poste." in a box and waits there; SIGTERM closes the box and the copy
# ends within 5 s, with status 0 and through its stop sequence ("Arrêt de
# l'application" once more in the journal), as on a plain SIGTERM. The
# running copy (without a display, given a main server's address where
# nothing listens) holds the single-instance lock and ends on SIGTERM too.
# The same copy on a display of its own that goes away while its box is
# open ends the same way, the event journal saying why.
#
# arret-boite-modale.sh <program>
programme="$1"
nom_essai=essai-arret-boite
. "$(dirname "$0")/fenetres-commun.sh"
. "$(dirname "$0")/serveur-simule-commun.sh"
pid_b=
pid_x=
# What is left at the end is ended at once, and waited for before its
# folder goes.
trap 'kill -KILL $pid_p $pid_b $pid_x 2>/dev/null; wait $pid_p $pid_b $pid_x 2>/dev/null; rm -rf "$essai" "$XDG_RUNTIME_DIR"' EXIT
journal="$essai/prog/Journaux/ServeurHttp/Application"
fichiers_echec="$journal/*.log $essai/*.err"
titre_information='Information - VIRAMEL 2011'
# Whether a copy holds the program folder's single-instance lock.
verrou_pris() {
  for f in "$MK_DOSSIER_VERROUS"/*.lock; do
    [ -e "$f" ] && ! flock -n "$f" true && return 0
  done
  return 1
}

# The first copy, no display, its main server nowhere.
env -u DISPLAY -u WAYLAND_DISPLAY "$exe" 127.0.0.1 "$(port_libre)" 2> "$essai/premiere.err" &
pid_p=$!
attendre verrou_pris 600 || echec "la première copie ne prend pas son verrou"
attendre 'grep -rq " : Démarrage \"manuel\"" "$journal" 2>/dev/null' 600 || echec "la première copie ne démarre pas"

# The second copy, with the display: its box, then SIGTERM.
"$exe" 127.0.0.1 "$(port_libre)" > /dev/null 2> "$essai/seconde.err" &
pid_b=$!
id=$(fenetre_par_titre "$titre_information" 600) || echec "la seconde copie ne montre pas de boîte"
kill -0 "$pid_b" 2> /dev/null || echec "la seconde copie n'attend pas qu'on ferme sa boîte"
arreter_sous_5_s "$pid_b" "la seconde copie, sa boîte ouverte" 1
pid_b=
xdotool search --name "^$titre_information\$" > /dev/null 2>&1 && echec "la boîte reste à l'écran"
grep -q "AddressSanitizer\|runtime error" "$essai/seconde.err" && echec "seconde copie : $(head -5 "$essai/seconde.err")"
echo "seconde copie arrêtée en $duree ms, sa boîte ouverte"

# Again on a display of its own, which goes away under the box. Xvfb takes
# a free number itself and writes it once it accepts clients.
Xvfb -displayfd 5 -screen 0 640x480x24 -nolisten tcp 5> "$essai/affichage" > "$essai/xvfb.err" 2>&1 &
pid_x=$!
attendre '[ -s "$essai/affichage" ]' 300 || echec "Xvfb ne démarre pas : $(cat "$essai/xvfb.err")"
numero=$(head -n 1 "$essai/affichage")
DISPLAY=":$numero" "$exe" 127.0.0.1 "$(port_libre)" > /dev/null 2> "$essai/perdu.err" &
pid_b=$!
(DISPLAY=":$numero" && export DISPLAY && fenetre_par_titre "$titre_information" 600 > /dev/null) ||
  echec "la copie sur son propre affichage :$numero ne montre pas de boîte ($(etat_affichage "$numero" "$pid_x"))"
arrets=$(arrets_journalises)
debut=$(maintenant_ms)
kill "$pid_x"
wait "$pid_x" 2> /dev/null
pid_x=
attendre "! kill -0 $pid_b 2>/dev/null" 600 || echec "l'affichage perdu sous la boîte n'arrête pas la copie"
duree=$(($(maintenant_ms) - debut))
wait "$pid_b"
statut=$?
pid_b=
[ "$duree" -le 5000 ] || echec "affichage perdu sous la boîte : arrêtée en $duree ms au lieu de 5 s au plus"
[ "$statut" -eq 1 ] || echec "affichage perdu sous la boîte : fin avec le statut $statut au lieu de 1, comme après SIGTERM"
[ "$(arrets_journalises)" -gt "$arrets" ] || echec "affichage perdu sous la boîte : l'arrêt ne passe pas par sa séquence"
grep -rqs "Connexion à l.*affichage perdue" "$essai/prog/JournalEvenements" ||
  echec "le journal des événements ne dit pas l'affichage perdu"
grep -q "AddressSanitizer\|runtime error" "$essai/perdu.err" && echec "affichage perdu sous la boîte : $(head -5 "$essai/perdu.err")"
echo "copie arrêtée en $duree ms, son affichage perdu sous sa boîte"

kill -0 "$pid_p" 2> /dev/null || echec "la première copie s'est arrêtée"
arreter_programme
exit 0
