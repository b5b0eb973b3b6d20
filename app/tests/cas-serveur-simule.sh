#!/bin/sh
# The sign-on through CAS, as a browser lives it: the program, started as
# "make run" starts it against the simulated main server serving the
# generated base, publishes with CAS on (its callback listener on a free
# port of the loopback); the CAS server double (tools/DoubleCAS, HTTPS under
# a test authority made here with openssl, which the program trusts through
# its option "AutoritesServeurCas") logs in the login fixture's pupil
# ESSAI.ELEVE, whose name, first name and birth date the generator reads
# back from the base it wrote (--identite); headless Chromium, JavaScript
# on, drives the pages (app/tests/cas_serveur_simule.py):
# - the pupil searched by his identity: "/eleve.html" answers the frameset
#   "Cadres", the callback validates the ticket, frame 0 is named
#   "ConnexionENT&&<n>__<secret>" and sent to "espaceent", frame 1 to
#   "connexionent?espace=eleve&redimcadres=true&mobile=false"; the Python
#   client logs in with the token once (a second time is refused); the
#   simulated server binds the pupil's CAS login through the pupil service
#   ("ModifierLoginCAS"), which makes his CAS credential there: the changes
#   come back by "MA";
# - the program started again in the double authentication mode, the double
#   now logging in a CAS login the base does not know: the callback sends
#   the browser to the login page with "doubleauth"; a login whose
#   "DoubleAuth" is any other value binds nothing; with that value the
#   simulated server binds the new login to the same pupil, once: only his
#   CAS credential's login changes.
#
# cas-serveur-simule.sh <program> <ServeurPrincipalSimule> <GenerateurBaseScolaire> <MotDePasseService>
programme="$1"
serveur="$2"
generateur="$3"
outil="$4"
nom_essai=essai-cas
options_generateur="--identite ESSAI.ELEVE"
# The pupil service, which records the CAS logins, is among the table
# services of the served base.
options_serveur="--services-base"
. "$(dirname "$0")/serveur-simule-commun.sh"
. "$(dirname "$0")/cas-commun.sh"

demarrer_programme 1
parcours_cas "le parcours CAS échoue" jeton
arreter_programme

# The first login is bound now: the double logs in another one, which no
# one holds, and the program asks the user's own login.
login_cas=eleve.cas.autre
sed -i "s|\"identifiant\": \"[^\"]*\"|\"identifiant\": \"$login_cas\"|" "$essai/cas.json"
grep -q "\"identifiant\": \"$login_cas\"" "$essai/cas.json" || echec "le second login CAS n'est pas écrit"
sed -i "s|<ModePremiereConnexion>ChercherParIdentite</ModePremiereConnexion>|<ModePremiereConnexion>DoubleAuth</ModePremiereConnexion>|" \
  "$parametres"
grep -q "<ModePremiereConnexion>DoubleAuth</ModePremiereConnexion>" "$parametres" ||
  echec "le mode de double authentification n'est pas écrit"
demarrer_programme 2
parcours_cas "la double authentification échoue" doubleauth ESSAI.ELEVE Eleve.A1
arreter_programme

# Both bindings name the same pupil.
idents=$(sed -n 's/^SERVICE IServiceEleve\.ModifierLoginCAS \([0-9]*\) login=.*$/\1/p' "$essai/serveur.out" | sort -u)
[ -n "$idents" ] || echec "aucune liaison CAS"
[ "$(printf '%s\n' "$idents" | wc -l)" -eq 1 ] || echec "les deux liaisons ne visent pas le même élève : $idents"
echo quitter >&3
exit 0
