#!/bin/sh
# The program publishes the web spaces once the base is loaded: its
# parameter file asks for automatic publication on the loopback and a free
# port; against the simulated main server serving a generated base, the
# program connects, loads the base, and its journal "Application" says
# "Démarrage OK."; the space server then answers a browser on that port,
# and nothing warns of a publication in clear (the loopback only). On
# SIGTERM the program stops publishing and ends cleanly.
#
# publication-serveur-simule.sh <program> <ServeurPrincipalSimule> <GenerateurBaseScolaire> <MotDePasseService>
set -u
programme="$1"
serveur="$2"
generateur="$3"
outil="$4"
pid_s= pid_p=
essai=$(mktemp -d "$(dirname "$programme")/essai-publication.XXXXXX")
trap 'kill $pid_p $pid_s 2>/dev/null; exec 3>&- 2>/dev/null; rm -rf "$essai"' EXIT
echec() {
  echo "ECHEC : $*" >&2
  for f in "$essai"/serveur.out "$essai"/programme.err "$essai"/prog/Journaux/ServeurHttp/Application/*.log; do
    [ -f "$f" ] && { echo "--- $f" >&2; tail -n 30 "$f" >&2; }
  done
  exit 1
}

# Waits at most $2 tenths of a second for the command $1 to succeed.
attendre() {
  n=0
  while [ "$n" -lt "$2" ]; do
    eval "$1" && return 0
    sleep 0.1
    n=$((n + 1))
  done
  return 1
}

mkdir "$essai/prog"
cp -l "$programme" "$essai/prog/" 2>/dev/null || cp "$programme" "$essai/prog/"
exe="$essai/prog/$(basename "$programme")"
unset APPDATA MK_DOSSIER_PROGRAMME
export MK_DOSSIER_VERROUS="$essai/verrous"

"$generateur" --graine 1 --sortie "$essai/base.vlm" --taille petite > "$essai/comptes.txt" ||
  echec "la base n'est pas générée"
mkfifo "$essai/entree"
"$serveur" --tcp 127.0.0.1:0 --udp 127.0.0.1:0 --base "$essai/base.vlm" --mot-de-passe-spr "Superviseur1" \
  --version-host 21.0.0.7 < "$essai/entree" > "$essai/serveur.out" 2>&1 &
pid_s=$!
exec 3> "$essai/entree"
attendre 'grep -q "^PRET " "$essai/serveur.out"' 300 || echec "le serveur simulé ne démarre pas"
port=$(sed -n 's/^PRET tcp=\([0-9]*\) .*/\1/p' "$essai/serveur.out")
echo ouvrir >&3
attendre 'grep -q "^OK" "$essai/serveur.out"' 300 || echec "le serveur simulé n'ouvre pas sa base"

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

# A browser reaches the space server on the publication's port.
reponse=$(python3 - "$port_web" <<'FIN'
import sys, urllib.request, urllib.error
requete = urllib.request.Request(
    "http://127.0.0.1:%s/professeur.html" % sys.argv[1],
    headers={"User-Agent": "Mozilla/5.0 (X11; Linux x86_64; rv:115.0) Gecko/20100101 Firefox/115.0"})
try:
    with urllib.request.urlopen(requete, timeout=30) as r:
        print(r.status)
except urllib.error.HTTPError as e:
    print(e.code)
except Exception as e:
    print("ERREUR", e)
FIN
)
case "$reponse" in
  [1-5][0-9][0-9]) ;;
  *) echec "le serveur des espaces ne répond pas : $reponse" ;;
esac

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
