#!/bin/sh
# A sign-on through CAS after the published base was replaced while
# publication runs (under the sanitizers of the test build): the program,
# against the simulated main server, publishes with CAS on (the setting of
# cas-commun.sh); the main server ends an exclusive mode with validation,
# so that the program unloads its base and loads it again without stopping
# the publication; the CAS client is told each step (journal
# "TClientCas.SetBaseXi"), and the login fixture's pupil then signs on
# through CAS in headless Chromium (app/tests/cas_serveur_simule.py jeton):
# the callback searches the base now loaded, never the one freed. The
# program ends cleanly and its standard error holds no sanitizer report.
#
# cas-base-remplacee-serveur-simule.sh <program> <ServeurPrincipalSimule> <GenerateurBaseScolaire> <MotDePasseService>
programme="$1"
serveur="$2"
generateur="$3"
outil="$4"
nom_essai=essai-cas-base-remplacee
options_generateur="--identite ESSAI.ELEVE"
options_serveur="--services-base"
. "$(dirname "$0")/serveur-simule-commun.sh"
. "$(dirname "$0")/cas-commun.sh"

demarrer_programme 1
# The base of the first load, then its replacement: unloaded (NIL) and
# loaded again, publication still running.
lignes() { cat "$journal"/* 2>/dev/null | tr -d '\r' | grep -c "$1"; }
bases=$(lignes "TAdminGestionPublicationServeurHttp\.SetBaseXi$")
[ "$bases" -ge 1 ] || echec "la base chargée n'est pas donnée à la publication"
# Another program's exclusive mode (requester 9), ended with validation.
echo "modeexclusif 2 1 0 0 9" >&3
echo "finmodeexclusif 2 0 9" >&3
attendre '[ "$(lignes "TAdminGestionPublicationServeurHttp\.SetBaseXi$")" -gt "$bases" ]' 1800 ||
  echec "la base n'est pas rechargée après le mode exclusif"
[ "$(lignes "TAdminGestionPublicationServeurHttp\.SetBaseXi (NIL)$")" -ge 1 ] ||
  echec "l'ancienne base n'est pas retirée de la publication"
[ "$(lignes "TAdminGestionPublicationServeurHttp\.Publier$")" -eq 1 ] ||
  echec "la publication a redémarré au rechargement : le client CAS est neuf"
[ "$(lignes "TClientCas\.SetBaseXi$")" -ge 2 ] ||
  echec "le client CAS n'apprend pas le remplacement de la base : $(cat "$journal"/* | grep SetBaseXi | tail -n 4)"

parcours_cas "le parcours CAS échoue sur la base rechargée" jeton
arreter_programme
grep -q "Sanitizer" "$essai/programme.err" && echec "rapport des sanitizers : $(grep -m 3 -A 5 Sanitizer "$essai/programme.err")"
echo quitter >&3
exit 0
