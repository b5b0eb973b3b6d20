#!/bin/sh
# The program publishes the web spaces once the base is loaded: its
# parameter file asks for automatic publication on the loopback and a free
# port; against the simulated main server serving a generated base, the
# program connects, loads the base, and its journal "Application" says
# "Démarrage OK."; the space server then answers a browser on that port
# with the teachers' entry page (the web client's scripts of the space, its
# translations, and the start of the client), and nothing warns of a
# publication in clear (the loopback only). On SIGTERM the program stops
# publishing and ends cleanly.
#
# publication-serveur-simule.sh <program> <ServeurPrincipalSimule> <GenerateurBaseScolaire> <MotDePasseService>
programme="$1"
serveur="$2"
generateur="$3"
outil="$4"
nom_essai=essai-publication
. "$(dirname "$0")/serveur-simule-commun.sh"
fichiers_echec="$essai/prog/Journaux/ServeurHttp/Application/*.log"

# The web client's files, the program's resources beside it.
[ -d "$(dirname "$programme")/ressources" ] || echec "pas de ressources à côté du programme"
cp -rl "$(dirname "$programme")/ressources" "$essai/prog/" 2>/dev/null ||
  cp -r "$(dirname "$programme")/ressources" "$essai/prog/"
demarrer_serveur_simule "Superviseur1"

# The service password, then the publication settings, in the parameter
# file.
parametres="$essai/prog/$(basename "$programme").xcfg"
printf '%s\n' "Superviseur1" | "$outil" --fichier "$parametres" > /dev/null || echec "le mot de passe n'est pas écrit"
port_web=$(python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
groupe="<PARAMETRESPUBLICATION VERSION=\"1\"><PORT>$port_web</PORT><ADRESSE>127.0.0.1</ADRESSE>"
groupe="$groupe<OPTIONS><AUTOPUBLICATION>1</AUTOPUBLICATION></OPTIONS></PARAMETRESPUBLICATION>"
sed -i "s|</ROOT>|$groupe</ROOT>|" "$parametres"
grep -q "<PORT>$port_web</PORT>" "$parametres" || echec "les paramètres de publication ne sont pas écrits"

"$exe" 127.0.0.1 "$port" 2> "$essai/programme.err" &
pid_p=$!
attendre 'grep -q "^CONNEXION tcp 1" "$essai/serveur.out"' 300 || echec "le programme ne se connecte pas"
echo identifier >&3
echo envoyerhost >&3

journal="$essai/prog/Journaux/ServeurHttp/Application"
attendre 'grep -rq "Démarrage OK\." "$journal" 2>/dev/null' 1800 || echec "la publication ne démarre pas"
grep -rq "Démarrage du ServeurHttp sur le port \"$port_web\" et sur l'interface 127.0.0.1" "$journal" ||
  echec "le port de publication n'est pas celui des paramètres"
grep -rq "en clair" "$journal" && echec "une publication sur la boucle locale est dite en clair"

# A browser gets the teachers' entry page on the publication's port.
python3 - "$port_web" > "$essai/page.html" <<'FIN' || echec "le serveur des espaces ne répond pas : $(cat "$essai/page.html")"
import sys, urllib.request
requete = urllib.request.Request(
    "http://127.0.0.1:%s/professeur.html" % sys.argv[1],
    headers={"User-Agent": "Mozilla/5.0 (X11; Linux x86_64; rv:115.0) Gecko/20100101 Firefox/115.0"})
with urllib.request.urlopen(requete, timeout=30) as r:
    if r.status != 200:
        print("statut", r.status)
        sys.exit(1)
    sys.stdout.write(r.read().decode("utf-8"))
FIN
grep -q "XHTML 1.0 Transitional" "$essai/page.html" ||
  echec "pas de page d'entrée : $(sed 's/<[^>]*>/ /g' "$essai/page.html" | tr -s ' \r\n' ' ' | tail -c 300)"
grep -q 'E_1_C_[0-9A-Fa-f]*/traductions.js' "$essai/page.html" || echec "pas de traductions de l'espace"
grep -q "Start(1, false, false, 0, 0, '', '')" "$essai/page.html" || echec "le client web ne démarre pas"

# Every account of the generated base's login fixture logs in, or gets
# its refusal, in each of its spaces the program publishes.
racine_source="$(cd "$(dirname "$0")/../.." && pwd)"
python3 "$racine_source/tools/ClientEspaces/connexion_comptes.py" "$port_web" \
  "$racine_source/tools/GenerateurBaseScolaire/comptes-essai.tsv" > "$essai/connexions.txt" ||
  echec "connexion des comptes d'essai : $(tail -3 "$essai/connexions.txt")"

kill -TERM "$pid_p"
attendre '! kill -0 "$pid_p" 2>/dev/null' 300 || echec "SIGTERM n'arrête pas le programme"
wait "$pid_p"
statut=$?
pid_p=
[ "$statut" -eq 0 ] || echec "arrêt avec le statut $statut"
grep -rq "TAdminGestionPublicationServeurHttp.Arreter" "$journal" || echec "la publication n'est pas arrêtée"
echo quitter >&3
exit 0
