#!/bin/sh
# The program's start, its state as the administration console sees it, and
# its stop, as "make run ARGS=\"127.0.0.1 <port>\"" starts it against the
# simulated main server serving a generated base (automatic publication and
# the console enabled in its parameter file, the supervisor's password of
# 12 characters):
# - today's journal "Application" says "Démarrage de l'application", then
#   "Démarrage \"manuel\"", then one "Changement d'état (<old> -> <new>)"
#   line per state set, each from the state the previous one left, up to the
#   loaded base and the publication; the event journal says "Démarrage de
#   l'application" in the category "Analyse"; the spaces answer;
# - the console's server-state port (SOAP over Digest, the supervisor's
#   account): connected, active, the host record's base name; the exclusive
#   mode follows the main server's; an input the main server is slow to take
#   is counted as waiting, then no longer; the version 21.0.0.15 of "2011";
# - SIGTERM just after a teacher's input: the input reaches the main server,
#   then the base's unloading; "Arrêt de l'application" is journalled before
#   the base's closing and the disconnection, the last lines, the status is
#   0 and the parameter file is left intact;
# - started again from the same folder towards a port where no main server
#   listens: no users base, so no administrator, and the console refuses
#   everyone.
#
# demarrage-arret-serveur-simule.sh <program> <ServeurPrincipalSimule> <GenerateurBaseScolaire> <MotDePasseService>
programme="$1"
serveur="$2"
generateur="$3"
outil="$4"
nom_essai=essai-demarrage-arret
. "$(dirname "$0")/serveur-simule-commun.sh"
fichiers_echec="$essai/prog/Journaux/ServeurHttp/Application/*.log $essai/console.txt"
racine_source="$(cd "$(dirname "$0")/../.." && pwd)"
motdepasse=Superviseur1

perl -MSOAP::Lite -e 1 2> /dev/null || echec "SOAP::Lite manque (scripts/install-deps)"

preparer_publication "$motdepasse"
port_console=$(port_libre)
grep -q "PARAMETRESSERVICEWEBADMIN" "$parametres" && echec "le fichier de paramètres a déjà la console"
groupe="<PARAMETRESSERVICEWEBADMIN VERSION=\"1\"><ADMINISTRABLE>1</ADMINISTRABLE><PORTTCP>$port_console</PORTTCP>"
sed -i "s|</ROOT>|$groupe</PARAMETRESSERVICEWEBADMIN></ROOT>|" "$parametres"
grep -q "<PORTTCP>$port_console</PORTTCP>" "$parametres" || echec "les paramètres de la console ne sont pas écrits"

# The console's server-state port, in $essai/console.txt.
console() {
  perl "$racine_source/app/tests/etat_console.pl" "$port_console" SPR "$motdepasse" > "$essai/console.txt" 2>&1
}
# Waits until the console's answer holds the line $1.
attendre_console() {
  reponse_attendue="$1"
  attendre 'console && grep -qx "$reponse_attendue" "$essai/console.txt"' "${2:-300}" ||
    echec "la console ne répond pas « $1 » : $(tr '\n' '|' < "$essai/console.txt")"
}
compte() { awk -F '\t' -v cas="$1" -v champ="$2" 'NR == 1 { for (i = 1; i <= NF; ++i) c[$i] = i; next }
  $1 == cas { print $c[champ] }' "$racine_source/tools/GenerateurBaseScolaire/comptes-essai.tsv"; }
saisie() {
  python3 "$racine_source/app/tests/saisie_en_file.py" "$port_web" "$(compte enseignant login)" \
    "$(compte enseignant mot_de_passe)" "$1" > "$essai/saisie.txt" 2>&1 || echec "saisie : $(cat "$essai/saisie.txt")"
}

"$exe" 127.0.0.1 "$port" 2> "$essai/programme.err" &
pid_p=$!
attendre_publication

# The journal of today: the start, then each state from the one before.
fichier_journal=$(ls "$journal"/*.log 2>/dev/null | head -n 1)
[ -f "$fichier_journal" ] || echec "pas de journal « Application »"
grep -n "Démarrage de l'application\|Démarrage \"manuel\"\|Démarrage en Service\|Changement d'état\|Démarrage OK\." \
  "$fichier_journal" | sed 's/\r$//' > "$essai/debut.txt"
sed -n 1p "$essai/debut.txt" | grep -q ". : Démarrage de l'application$" ||
  echec "le journal ne commence pas par « Démarrage de l'application » : $(head -n 3 "$essai/debut.txt")"
sed -n 2p "$essai/debut.txt" | grep -q ". : Démarrage \"manuel\"$" ||
  echec "pas de « Démarrage \"manuel\" » après le démarrage : $(head -n 3 "$essai/debut.txt")"
grep -q "Démarrage en Service" "$essai/debut.txt" && echec "un démarrage au premier plan est dit « en Service »"
sed -n 's/.*Changement d.état (\(EPS_[A-Za-z]*\) -> \(EPS_[A-Za-z]*\))$/\1 \2/p' "$essai/debut.txt" > "$essai/etats.txt"
[ -s "$essai/etats.txt" ] || echec "aucune ligne « Changement d'état »"
awk 'NR == 1 && $1 != "EPS_DeconnecteDuServeur" { print "premier état " $1; exit 1 }
     NR > 1 && $1 != avant { print $1 " après " avant; exit 1 } { avant = $2 }' "$essai/etats.txt" > "$essai/suite.txt" ||
  echec "les changements d'état ne se suivent pas : $(cat "$essai/suite.txt")"
grep -q " EPS_BaseChargee$" "$essai/etats.txt" || echec "pas de passage à EPS_BaseChargee : $(tr '\n' ' ' < "$essai/etats.txt")"
# The event journal, in the program's folder (no APPDATA); its lines are
# script strings, the apostrophe escaped.
grep -rh "Démarrage de l\\\\'application" "$essai/prog/JournalEvenements" 2>/dev/null | grep -q '"Analyse"' ||
  echec "le journal des événements n'a pas « Démarrage de l'application » dans « Analyse »"
# The spaces answer.
verifier_page_professeurs

# The console: published, linked, the host record's base; the version.
attendre_console "ETAT connecte=1 actif=1 base=BaseSimulee.vdb exclusif=0"
grep -qx "VERSION 21.0.0.15 2011" "$essai/console.txt" || echec "version : $(grep VERSION "$essai/console.txt")"
grep -qx "SAISIES 0" "$essai/console.txt" || echec "des saisies en attente au départ : $(grep SAISIES "$essai/console.txt")"
# A wrong password gets no answer.
perl "$racine_source/app/tests/etat_console.pl" "$port_console" SPR "Autre2Passe" > "$essai/refus.txt" 2>&1
grep -q "^ETAT\|^SAISIES\|^VERSION" "$essai/refus.txt" && echec "la console répond sans le bon mot de passe"
grep -q "^HTTP 40[13]$" "$essai/refus.txt" || echec "refus de la console : $(tr '\n' '|' < "$essai/refus.txt")"

# The exclusive mode of another process, then its end without validation.
commande_serveur "modeexclusif 2 1 0 0 9"
attendre_console "ETAT connecte=1 actif=1 base=BaseSimulee.vdb exclusif=1"
commande_serveur "modeexclusif 2 0 0 0 9"
attendre_console "ETAT connecte=1 actif=1 base=BaseSimulee.vdb exclusif=0"

# An input the main server holds 20 s: counted while it waits.
commande_serveur "saisie delai 20000"
saisie 127.0.4.1
attendre 'grep -q "^SAISIE <SaisiePresence>" "$essai/serveur.out"' 300 || echec "la saisie n'atteint pas le serveur principal"
# The next inputs are answered at once (read once the held one is answered).
echo "saisie delai 0" >&3
console
grep -qx "SAISIES 1" "$essai/console.txt" || echec "la saisie retenue n'est pas comptée : $(tr '\n' '|' < "$essai/console.txt")"
attendre_console "SAISIES 0" 600

# SIGTERM just after an input: it reaches the main server, then the unloading.
cp "$parametres" "$essai/parametres.avant"
saisie 127.0.4.2
arreter_programme
[ "$(grep -c "^SAISIE <SaisiePresence>" "$essai/serveur.out")" -eq 2 ] ||
  echec "la saisie envoyée avant SIGTERM n'atteint pas le serveur principal"
attendre 'grep -q "classe=TCommandeSignalerDechargementBase" "$essai/serveur.out"' 300 ||
  echec "le serveur n'apprend pas le déchargement de la base"
ligne_saisie=$(grep -n "^SAISIE <SaisiePresence>" "$essai/serveur.out" | tail -n 1 | cut -d: -f1)
ligne_dechargement=$(grep -n "classe=TCommandeSignalerDechargementBase" "$essai/serveur.out" | head -n 1 | cut -d: -f1)
[ "$ligne_saisie" -lt "$ligne_dechargement" ] || echec "la base est déchargée avant la dernière saisie"
# The stop is journalled before the base is closed while the link can still
# tell the main server: after it come only the unloading's and the
# disconnection's lines.
grep -v '^[[:space:]]*$' "$fichier_journal" | sed 's/\r$//' |
  sed -n "/ : Arrêt de l'application\$/,\$p" > "$essai/fin.txt"
[ -s "$essai/fin.txt" ] || echec "pas de « Arrêt de l'application » dans le journal"
sed 1d "$essai/fin.txt" | grep -v ' : TAdminGestionPublicationServeurHttp\.SetBaseXi (NIL)$\| : TClientCas\.SetBaseXi\| : Deconnecté du serveur$' > "$essai/apres.txt" &&
  echec "le journal continue après « Arrêt de l'application » : $(tr '\n' '|' < "$essai/apres.txt")"
if ! cmp -s "$parametres" "$essai/parametres.avant"; then
  python3 - "$parametres" <<'FIN' || echec "le fichier de paramètres est abîmé par l'arrêt"
import sys, xml.etree.ElementTree as ET
racine = ET.parse(sys.argv[1]).getroot()
groupes = {e.tag for e in racine}
manque = {"PARAMETRESSERVICENT", "PARAMETRESPUBLICATION", "PARAMETRESSERVICEWEBADMIN"} - groupes
if racine.tag != "ROOT" or manque:
    print("groupes manquants : %s" % sorted(manque))
    sys.exit(1)
FIN
fi

# Started again from the same folder towards a port where no main server
# listens: no users base has come from the main server, so there is no
# administrator's password of 8 characters and the console lets nobody in
# (it answers, but refuses); the program still runs and stops cleanly.
port_mort=$(port_libre)
"$exe" 127.0.0.1 "$port_mort" 2> "$essai/programme.err" &
pid_p=$!
attendre 'console; grep -qx "HTTP 403" "$essai/console.txt"' 300 ||
  echec "sans base des utilisateurs, la console n'est pas refusée : $(tr '\n' '|' < "$essai/console.txt")"
grep -q "^ETAT" "$essai/console.txt" && echec "sans base des utilisateurs, la console répond : $(cat "$essai/console.txt")"
kill -0 "$pid_p" 2>/dev/null || echec "le programme sans serveur principal s'est arrêté"
arreter_programme
echo quitter >&3
exit 0
