#!/bin/sh
# What a logged-in pupil, guardian, teacher or staff member may read of the
# running program, started as "make run" starts it against the simulated
# main server serving the generated base, under faketime on Wednesday 15
# April 2026, 10:00: the report-card fixture's second trimester is then past
# its publication date but kept back by the school, the third one kept back
# too; the browsers' requests go through the program's own listener on the
# loopback (app/tests/droits_pages_serveur_simule.py):
# - the pupil and his guardian ask the report card, the mark statement and
#   the council report of those trimesters by their tokens, both choices,
#   by the default period of their login and by a forged token: nothing of
#   them is served, the first trimester is;
# - the teacher and the staff member ask the levels and pillars of a class
#   they do not work on (6B), directly or as a pupil's class: none, while
#   their own class's are served;
# - the pupil asks his presence page again and again: it answers every time
#   and the program's "Exceptions" journal stays empty (a page that reads
#   never writes the absences).
#
# droits-pages-serveur-simule.sh <program> <ServeurPrincipalSimule> <GenerateurBaseScolaire> <MotDePasseService>
programme="$1"
serveur="$2"
generateur="$3"
outil="$4"
nom_essai=essai-droits-pages
. "$(dirname "$0")/serveur-simule-commun.sh"
fichiers_echec="$essai/prog/Journaux/ServeurHttp/Application/*.log $essai/prog/Journaux/ServeurHttp/Exceptions/*.log"
racine_source="$(cd "$(dirname "$0")/../.." && pwd)"
instant="2026-04-15 10:00:00"

preparer_publication "Superviseur1"
lancer_programme_a "$instant"
attendre_publication

python3 "$racine_source/app/tests/droits_pages_serveur_simule.py" "$port_web" \
  "$racine_source/tools/GenerateurBaseScolaire/comptes-essai.tsv" "$essai/prog/Journaux/ServeurHttp/Exceptions" \
  > "$essai/droits.txt" 2>&1
statut=$?
cat "$essai/droits.txt"
[ "$statut" -eq 0 ] || echec "un utilisateur lit ce qui ne lui est pas donné, ou n'est plus servi"
arreter_programme
echo quitter >&3
exit 0
