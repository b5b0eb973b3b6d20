#!/bin/sh
# SIGTERM while a box of the program is open, the real program under a
# display (Xvfb): a second copy started from the folder of a running copy
# shows "Cette application ne peut être lancée qu'une seule fois sur ce
# poste." in a box and waits there; SIGTERM closes the box and the copy
# ends within 5 s, with status 0 and through its stop sequence ("Arrêt de
# l'application" once more in the journal), as on a plain SIGTERM. The
# running copy (without a display, given a main server's address where
# nothing listens) holds the single-instance lock and ends on SIGTERM too.
#
# arret-boite-modale.sh <program>
programme="$1"
nom_essai=essai-arret-boite
. "$(dirname "$0")/fenetres-commun.sh"
. "$(dirname "$0")/serveur-simule-commun.sh"
pid_b=
# What is left at the end is ended at once, and waited for before its
# folder goes.
trap 'kill -KILL $pid_p $pid_b 2>/dev/null; wait $pid_p $pid_b 2>/dev/null; rm -rf "$essai" "$XDG_RUNTIME_DIR"' EXIT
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

kill -0 "$pid_p" 2> /dev/null || echec "la première copie s'est arrêtée"
arreter_programme
exit 0
