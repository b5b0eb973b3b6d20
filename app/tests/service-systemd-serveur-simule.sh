#!/bin/sh
# The program as a service: "-install" (with the main server's address and
# port) writes the unit of the service "ServeurVLMENET210Service" (title
# "Serveur VLME.NET 210", description "Service de VIRAMEL.net") into the
# unit folder and has systemctl reload and enable it; the unit's ExecStart,
# run as systemd runs it (a session of its own without a controlling
# terminal, standard input /dev/null), starts the program in service mode
# against the simulated main server: its journal says "Démarrage en
# Service", it asks nothing, logs in with the stored password, loads the
# base and publishes; SIGTERM (systemd's stop) ends it with status 0.
# The unit folder is a private tmpfs over /etc/systemd/system in a mount
# namespace of the test, and systemctl a recorder first in PATH: the
# machine's services are never touched. Without mount namespaces the test
# is skipped (status 77).
#
# service-systemd-serveur-simule.sh <program> <ServeurPrincipalSimule> <GenerateurBaseScolaire> <MotDePasseService>
programme="$1"
serveur="$2"
generateur="$3"
outil="$4"
nom_essai=essai-service-systemd
unite=ServeurVLMENET210Service.service
if ! unshare -m sh -c 'mount -t tmpfs tmpfs /etc/systemd/system' 2> /dev/null; then
  echo "espace de montage privé impossible (unshare -m) : essai sauté"
  exit 77
fi
. "$(dirname "$0")/serveur-simule-commun.sh"
fichiers_echec="$essai/prog/Journaux/ServeurHttp/Application/*.log $essai/install.err $essai/systemctl.log"

preparer_publication "Superviseur1"

# systemctl recorded, not run.
mkdir "$essai/faux" "$essai/unites"
printf '#!/bin/sh\necho "$*" >> "%s/systemctl.log"\nexit 0\n' "$essai" > "$essai/faux/systemctl"
chmod +x "$essai/faux/systemctl"
PATH="$essai/faux:$PATH" timeout 120 unshare -m sh -c '
  mount -t tmpfs tmpfs /etc/systemd/system || exit 90
  "$1" -install -adrsrv 127.0.0.1 -portsrv "$2" < /dev/null > "$3/install.out" 2> "$3/install.err"
  statut=$?
  cp /etc/systemd/system/* "$3/unites/" 2> /dev/null
  exit $statut' installation "$exe" "$port" "$essai"
statut=$?
[ "$statut" -eq 124 ] && echec "-install ne rend pas la main"
[ "$statut" -eq 90 ] && echec "le dossier des unités d'essai n'est pas monté"
[ -f "$essai/unites/$unite" ] || echec "pas d'unité $unite : $(ls "$essai/unites")"
grep -qx "Description=Morvane - Serveur VLME.NET 210" "$essai/unites/$unite" || echec "titre du service : $(cat "$essai/unites/$unite")"
grep -qx "# Service de VIRAMEL.net" "$essai/unites/$unite" || echec "description du service : $(cat "$essai/unites/$unite")"
grep -qx "daemon-reload" "$essai/systemctl.log" && grep -qx "enable $unite" "$essai/systemctl.log" ||
  echec "systemctl n'est pas appelé pour l'unité : $(cat "$essai/systemctl.log" 2>/dev/null)"
grep -q "<ADRESSEIPSERVEUR>127.0.0.1</ADRESSEIPSERVEUR>" "$parametres" &&
  grep -q "<PORTTCPSERVEUR>$port</PORTTCPSERVEUR>" "$parametres" ||
  echec "l'adresse du serveur principal n'est pas enregistrée pour le service"

# ExecStart's words, as systemd reads them: double quotes with backslash
# escapes, "%%" and "$$" for "%" and "$".
python3 - "$essai/unites/$unite" > "$essai/commande" <<'FIN' || echec "ExecStart illisible"
import sys
ligne = [l for l in open(sys.argv[1], encoding="utf-8").read().splitlines() if l.startswith("ExecStart=")][0]
texte = ligne[len("ExecStart="):]
mots, i = [], 0
while i < len(texte):
    if texte[i] == " ":
        i += 1
        continue
    mot = ""
    if texte[i] == '"':
        i += 1
        while texte[i] != '"':
            if texte[i] == "\\":
                i += 1
                mot += {"n": "\n", "t": "\t", "r": "\r"}.get(texte[i], texte[i])
            else:
                mot += texte[i]
            i += 1
        i += 1
    else:
        while i < len(texte) and texte[i] != " ":
            mot += texte[i]
            i += 1
    mots.append(mot.replace("%%", "%").replace("$$", "$"))
sys.stdout.write("\0".join(mots))
FIN
[ "$(tr '\0' '\n' < "$essai/commande" | head -n 1)" = "$(cd "$(dirname "$exe")" && pwd)/$(basename "$exe")" ] || echec "ExecStart ne lance pas le programme : $(tr '\0' ' ' < "$essai/commande")"
[ "$(tr '\0' '\n' < "$essai/commande" | tail -n 1)" = "-svc" ] || echec "ExecStart sans -svc : $(tr '\0' ' ' < "$essai/commande")"

# Started as systemd starts it.
python3 -c '
import os, sys
mots = open(sys.argv[1], "rb").read().split(b"\0")
os.setsid()
os.execv(mots[0], mots)' "$essai/commande" < /dev/null > "$essai/service.out" 2> "$essai/programme.err" &
pid_p=$!
attendre_publication
grep -rq ". : Démarrage en Service" "$journal" || echec "pas de « Démarrage en Service »"
grep -rq "Démarrage \"manuel\"" "$journal" && echec "un service dit « Démarrage \"manuel\" »"
grep -qi "mot de passe" "$essai/service.out" "$essai/programme.err" && echec "le service demande un mot de passe"
grep -q "^LOGIN tcp 1" "$essai/serveur.out" || echec "le service ne se logue pas"
arreter_programme
echo quitter >&3
exit 0
