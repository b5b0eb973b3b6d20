#!/bin/sh
# One user flooding the input queue, against the running program as "make
# run" starts it on the simulated main server serving a generated base:
# the main server stopped (SIGSTOP), a pupil sends 4,100 small inputs from
# one address and is refused as busy once his session's share waits, while
# a teacher's roll calls from another address, in the middle of the flood
# and after it, are taken; the main server let go on, it receives the
# teacher's roll calls and exactly the pupil's inputs the program took, and
# every one of them is answered. The same pupil's deferred requests, never
# polled, keep only the last few pending. The figures go to the output.
#
# flot-saisies-serveur-simule.sh <program> <ServeurPrincipalSimule> <GenerateurBaseScolaire> <MotDePasseService>
programme="$1"
serveur="$2"
generateur="$3"
outil="$4"
nom_essai=essai-flot-saisies
. "$(dirname "$0")/serveur-simule-commun.sh"
fichiers_echec="$essai/flot.txt"
racine_source="$(cd "$(dirname "$0")/../.." && pwd)"
motdepasse=Superviseur1

preparer_publication "$motdepasse"
"$exe" 127.0.0.1 "$port" 2> "$essai/programme.err" &
pid_p=$!
attendre_publication

compte() { awk -F '\t' -v cas="$1" -v champ="$2" 'NR == 1 { for (i = 1; i <= NF; ++i) c[$i] = i; next }
  $1 == cas { print $c[champ] }' "$racine_source/tools/GenerateurBaseScolaire/comptes-essai.tsv"; }
python3 "$racine_source/app/tests/flot_saisies.py" "$port_web" "$pid_s" "$essai/serveur.out" \
  "$(compte eleve login)" "$(compte eleve mot_de_passe)" "$(compte enseignant login)" \
  "$(compte enseignant mot_de_passe)" > "$essai/flot.txt" 2>&1 || echec "flot de saisies"
cat "$essai/flot.txt"

arreter_programme
echo quitter >&3
exit 0
