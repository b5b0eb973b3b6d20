#!/bin/sh
# The program refuses to start with a declared web file altered (one byte
# of a declared file of its resources, made from the web files of the HTTP
# tests' fixture): the altered files' message on its standard error and in
# the event journal, and it ends before its first idle pass (it never tries
# to reach the main server); with the libraries' "debug" option on, the same
# message, then it runs: it reaches for the main server (a listening socket
# of the test). Each copy runs in a program folder of its own
# (MK_DOSSIER_PROGRAMME) with its standard input closed, as under a service
# manager.
#
# fichiers-alteres.sh <program> <RessourcesFichiersInternet>
set -u
programme="$1"
generateur_ressources="$2"
pid_p= pid_e=
essai=$(mktemp -d)
trap 'kill $pid_p $pid_e 2>/dev/null; wait 2>/dev/null; rm -rf "$essai"' EXIT
export MK_DOSSIER_VERROUS="$essai/verrous"
unset APPDATA
racine_source="$(cd "$(dirname "$0")/../.." && pwd)"

. "$(dirname "$0")/programme-seul-commun.sh"

# A listening socket on a free port standing for the main server: writes
# "PRET" to "$essai/$1.ecoute" once it listens, "CONNEXION" when the program
# connects.
ecouter() {
  port_ecoute=$(port_libre)
  fichier_ecoute="$essai/$1.ecoute"
  python3 - "$port_ecoute" > "$fichier_ecoute" 2>&1 <<'FIN' &
import socket, sys
s = socket.socket()
s.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
s.bind(("127.0.0.1", int(sys.argv[1])))
s.listen(1)
print("PRET", flush=True)
s.settimeout(300)
c, _ = s.accept()
print("CONNEXION", flush=True)
c.recv(1)
FIN
  pid_e=$!
  attendre 'grep -q PRET "$fichier_ecoute"' 300 || echec "le port d'écoute ne s'ouvre pas"
}

# A declared web file altered: the fixture's web files made into the
# program's resources, then one byte of a declared style sheet changed.
preparer_fichiers_alteres() {
  dossier_programme "$1"
  cp -r "$racine_source/http/tests/data/wwwroot" "$1/" || echec "les fichiers internet ne sont pas copiés"
  "$generateur_ressources" "$1" "$1/ressources/RCDATA" || echec "les ressources des fichiers internet ne sont pas faites"
  fichier="$1/ressources/RCDATA/SERVEURHTTP_ESPACE_CSS_COMMUN_CSS"
  [ -s "$fichier" ] || echec "pas de feuille de style déclarée dans les ressources"
  python3 - "$fichier" <<'FIN' || echec "la feuille de style n'est pas modifiée"
import sys
chemin = sys.argv[1]
octets = bytearray(open(chemin, "rb").read())
octets[len(octets) // 2] ^= 0x20
open(chemin, "wb").write(bytes(octets))
FIN
}

preparer_fichiers_alteres "$essai/altere"
ecouter altere
executer_jusqu_a_la_fin "$essai/altere" altere "$port_ecoute"
grep -q "Fichiers altérés" "$essai/altere.err" || echec "fichier altéré : pas de message sur la sortie d'erreur"
grep -rqs "Fichiers altérés" "$essai/altere/JournalEvenements" ||
  echec "fichier altéré : pas de message dans le journal des événements"
grep -q CONNEXION "$essai/altere.ecoute" && echec "fichier altéré : le programme a démarré"
kill "$pid_e" 2>/dev/null
pid_e=

# With the libraries' "debug" option the program reports the files and runs.
preparer_fichiers_alteres "$essai/debug"
printf '<Options><Boolean nom="debug" val="-1"/></Options>\n' > "$essai/debug/Options Librairies.xml"
ecouter debug
MK_DOSSIER_PROGRAMME="$essai/debug" "$programme" 127.0.0.1 "$port_ecoute" < /dev/null > "$essai/debug.out" 2> "$essai/debug.err" &
pid_p=$!
attendre 'grep -q CONNEXION "$essai/debug.ecoute" || ! kill -0 "$pid_p" 2>/dev/null' 1200
grep -q CONNEXION "$essai/debug.ecoute" || echec "fichier altéré en debug : le programme ne démarre pas"
grep -q "Fichiers altérés" "$essai/debug.err" || echec "fichier altéré en debug : pas de message"
kill -TERM "$pid_p"
attendre '! kill -0 "$pid_p" 2>/dev/null' 300 || echec "fichier altéré en debug : SIGTERM n'arrête pas le programme"
wait "$pid_p"
statut=$?
pid_p=
[ "$statut" -eq 0 ] || echec "fichier altéré en debug : arrêt avec le statut $statut"
exit 0
