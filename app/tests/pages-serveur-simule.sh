#!/bin/sh
# The pages of the program, started as "make run" starts it against the
# simulated main server serving the generated base (seed 1, small size: the
# base of the page tests), answer what the page tests' golden files hold:
# the program runs under faketime from the clock of those tests (Wednesday
# 12 November 2025, 14:30, in the base's fixture week) and publishes on the
# loopback; the Python client logs in each account of the golden files'
# requests and compares the answers, row tokens mapped back through the
# session (app/tests/pages_serveur_simule.py); a pupil naming another pupil
# in "PageEmploiDuTemps" and a guardian naming another family's child in
# "PageCompteEleve" get nothing, nor do the pupil and the guardian naming
# another pupil in "PageReleve"; a teacher's upload holds his session until
# "ConfirmationTransfertDeFichier"; the guardian's result graphs are PNGs.
#
# pages-serveur-simule.sh <program> <ServeurPrincipalSimule> <GenerateurBaseScolaire> <MotDePasseService>
programme="$1"
serveur="$2"
generateur="$3"
outil="$4"
nom_essai=essai-pages
. "$(dirname "$0")/serveur-simule-commun.sh"
fichiers_echec="$essai/prog/Journaux/ServeurHttp/Application/*.log"
racine_source="$(cd "$(dirname "$0")/../.." && pwd)"
instant="2025-11-12 14:30:00"

preparer_publication "Superviseur1"

# The program's clock starts at the page tests' instant and runs at its
# pace (the answers depend on the place of the day, which holds for half an
# hour).
lancer_programme_a "$instant"
attendre_publication

python3 "$racine_source/app/tests/pages_serveur_simule.py" "$port_web" \
  "$racine_source/tools/GenerateurBaseScolaire/comptes-essai.tsv" "$racine_source/pages/tests/donnees" "$instant" \
  > "$essai/pages.txt" 2>&1
statut=$?
cat "$essai/pages.txt"
[ "$statut" -eq 0 ] || echec "les pages diffèrent de leurs réponses attendues"
arreter_programme
echo quitter >&3
exit 0
