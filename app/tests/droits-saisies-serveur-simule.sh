#!/bin/sh
# Forged inputs of families and pupils, against the running program as
# "make run" starts it on the simulated main server serving a generated
# base: a guardian's medical input naming, deep inside its allergies, a
# pupil of another family, a pupil's news answer naming another pupil, and
# the same nodes at other depths and in other forms of a few inputs, are
# refused, journalled once each and never reach the main server; the same
# inputs naming the guardian's own child, or the pupil himself, are taken
# and reach it (app/tests/droits_saisies.py). The figures go to the output.
#
# droits-saisies-serveur-simule.sh <program> <ServeurPrincipalSimule> <GenerateurBaseScolaire> <MotDePasseService>
programme="$1"
serveur="$2"
generateur="$3"
outil="$4"
nom_essai=essai-droits-saisies
. "$(dirname "$0")/serveur-simule-commun.sh"
fichiers_echec="$essai/droits.txt"
racine_source="$(cd "$(dirname "$0")/../.." && pwd)"

preparer_publication Superviseur1
"$exe" 127.0.0.1 "$port" 2> "$essai/programme.err" &
pid_p=$!
attendre_publication

python3 "$racine_source/app/tests/droits_saisies.py" "$port_web" "$essai/serveur.out" \
  "$essai/prog/Journaux/ServeurHttp/Saisies" "$racine_source/tools/GenerateurBaseScolaire/comptes-essai.tsv" \
  > "$essai/droits.txt" 2>&1 || echec "droits des saisies"
cat "$essai/droits.txt"

arreter_programme
echo quitter >&3
exit 0
