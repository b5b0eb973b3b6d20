#!/bin/sh
# The demonstration `make run` starts (scripts/demonstration), run on the
# test build's programs with a small school and a short life: it prints the
# spaces' addresses and three accounts of the login fixture; each of them
# logs in to its space through the spaces' client, and the pupil's
# timetable of week 11 comes back with his courses; the console opens to
# the password it prints, and says why it refuses another; nothing is written
# beside the programs; on SIGINT (Ctrl-C) the program stops first, then the
# simulated main server, and the demonstration ends with status 0 leaving
# neither running.
#
# demonstration.sh <folder of the built programs>
programmes="$1"
# Headless: the program must not reach the developer's own display.
unset DISPLAY WAYLAND_DISPLAY
racine_source="$(cd "$(dirname "$0")/../.." && pwd)"
essai=$(mktemp -d "$programmes/essai-demonstration.XXXXXX")
pid_d=
essai_reel=$(cd "$essai" && pwd -P)
pids_enfants() { sed -n 's/^\(Serveur principal simulé\|Programme\) (pid \([0-9]*\)).*/\2/p' "$essai/sortie.txt"; }
# The demonstration's own processes work in its folder: a number freed and
# since given to another process (of another test, say) is not one of them.
des_notres() {
  case "$(readlink "/proc/$1/cwd" 2>/dev/null)" in "$essai_reel"/*) return 0 ;; esac
  return 1
}
nettoyer() {
  [ -n "$pid_d" ] && kill -INT "$pid_d" 2>/dev/null && sleep 5
  for pid in $(pids_enfants); do des_notres "$pid" && kill -KILL "$pid" 2>/dev/null; done
  [ -n "$pid_d" ] && kill -KILL "$pid_d" 2>/dev/null
  rm -rf "$essai"
}
trap nettoyer EXIT
echec() {
  echo "ECHEC : $*" >&2
  for f in "$essai/sortie.txt" "$essai/demo/serveur-principal.log" "$essai/demo/programme.err" \
           "$essai"/demo/programme/Journaux/ServeurHttp/Application/*.log; do
    [ -f "$f" ] && { echo "--- $f" >&2; tail -n 30 "$f" >&2; }
  done
  exit 1
}
. "$(dirname "$0")/attendre.sh"

# What lies beside the programs, to find it unchanged at the end: the files
# the program's folder links to (a write through a link would show), and the
# parameter file the program would write beside itself.
etat_programmes() {
  (cd "$programmes" && find Config.lng langues ressources ServeurPublicationWeb -printf '%p %s %T@\n' | sort
   ls -l --time-style=full-iso ServeurPublicationWeb.xcfg 2>&1)
}
etat_programmes > "$essai/avant.txt"

# A short life, should the stop below never come.
python3 "$racine_source/scripts/demonstration" --programmes "$programmes" --dossier "$essai/demo" \
  --taille petite --duree 400 > "$essai/sortie.txt" 2>&1 &
pid_d=$!
attendre 'grep -q "^Ctrl-C" "$essai/sortie.txt" || ! kill -0 "$pid_d" 2>/dev/null' 3000 ||
  echec "la démonstration ne démarre pas"
grep -q "^Ctrl-C" "$essai/sortie.txt" || echec "la démonstration s'est arrêtée avant d'être prête"
grep -q "^Démarrage OK\. en [0-9.]* s$" "$essai/sortie.txt" || echec "pas de durée du démarrage"
port_web=$(sed -n 's|^  professeurs *http://127\.0\.0\.1:\([0-9]*\)/professeur\.html$|\1|p' "$essai/sortie.txt")
[ -n "$port_web" ] || echec "pas d'adresse de l'espace des professeurs"
grep -q "^Console *: http://127\.0\.0\.1:[0-9]*/administration\.serveurhttp\.html (SPR, " "$essai/sortie.txt" ||
  echec "pas d'adresse de la console"
grep -q "^Journaux *: http://127\.0\.0\.1:$port_web/log\.html$" "$essai/sortie.txt" || echec "pas de page des journaux"

# Each account shown logs in to its space with what is printed.
for cas in enseignant eleve parent; do
  ligne=$(grep "^  $cas " "$essai/sortie.txt") || echec "pas de compte $cas"
  set -- $ligne
  login=$2 motdepasse=$4 espace=$(printf '%s\n' "$ligne" | sed -n 's/.*(espace \([0-9]*\),.*/\1/p')
  python3 "$racine_source/tools/ClientEspaces/client_espaces.py" --port "$port_web" --espace "$espace" \
    --identifiant "$login" --mot-de-passe "$motdepasse" > "$essai/connexion.txt" 2>&1 ||
    echec "$cas ($login) ne se connecte pas : $(cat "$essai/connexion.txt")"
  grep -q "^connecté, session [0-9]*$" "$essai/connexion.txt" || echec "$cas : $(cat "$essai/connexion.txt")"
  [ "$cas" = eleve ] && eleve_login=$login eleve_motdepasse=$motdepasse
done

# The pupil's timetable, by the command the demonstration prints.
grep -q -- "--page PageEmploiDuTemps --parametres '{\"Onglet\": 16, \"Ressource\": {\"G\": 4}, \"NumeroSemaine\": 11}'" \
  "$essai/sortie.txt" || echec "la démonstration ne montre pas comment lire l'emploi du temps"
python3 "$racine_source/tools/ClientEspaces/client_espaces.py" --port "$port_web" --espace 3 \
  --identifiant "$eleve_login" --mot-de-passe "$eleve_motdepasse" --page PageEmploiDuTemps \
  --parametres '{"Onglet": 16, "Ressource": {"G": 4}, "NumeroSemaine": 11}' > "$essai/edt.xml" 2>&1 ||
  echec "emploi du temps de l'élève : $(head -c 300 "$essai/edt.xml")"
python3 - "$essai/edt.xml" <<'FIN' || echec "emploi du temps de l'élève : $(head -c 300 "$essai/edt.xml")"
import sys, xml.etree.ElementTree as ET
racine = ET.parse(sys.argv[1]).getroot()
cours = [c for c in racine if c.tag == "Cours"]
if racine.tag != "PageEmploiDuTempsReponse" or len(cours) < 10:
    print("%s, %d cours" % (racine.tag, len(cours)))
    sys.exit(1)
FIN

# The console with the password printed: its page with that password, in
# any case (the users base ignores case); a wrong one is refused, and the
# journal Blacklist, read through the spaces' "log.html", says why; more
# wrong ones put the address in quarantine, which it says too, and the
# right password is refused from then on (the last step of the test that
# speaks HTTP).
ligne_console=$(grep "^Console *: " "$essai/sortie.txt")
port_console=$(printf '%s\n' "$ligne_console" | sed -n 's|.*http://127\.0\.0\.1:\([0-9]*\)/.*|\1|p')
mdp_console=$(printf '%s\n' "$ligne_console" | sed -n 's|.*(SPR, mot de passe \(.*\))$|\1|p')
[ -n "$port_console" ] && [ -n "$mdp_console" ] || echec "console : $ligne_console"
[ "${#mdp_console}" -le 12 ] || echec "mot de passe de la console de ${#mdp_console} caractères : $mdp_console"
console() {
  python3 - "$port_console" "$1" <<'FIN'
import sys, urllib.request, urllib.error
port, mot = sys.argv[1], sys.argv[2]
adresse = "http://127.0.0.1:%s/administration.serveurhttp.html" % port
gestion = urllib.request.HTTPPasswordMgrWithDefaultRealm()
gestion.add_password(None, "http://127.0.0.1:%s/" % port, "SPR", mot)
ouvreur = urllib.request.build_opener(urllib.request.HTTPDigestAuthHandler(gestion))
try:
    with ouvreur.open(adresse, timeout=60) as reponse:
        print(reponse.status)
except urllib.error.HTTPError as e:
    print(e.code)
FIN
}
journal_blacklist() {
  python3 - "$port_web" <<'FIN'
import re, sys, urllib.request
base = "http://127.0.0.1:%s/log.html?n=Blacklist" % sys.argv[1]
with urllib.request.urlopen(base, timeout=60) as r:
    page = r.read().decode("utf-8", "replace")
for d in sorted(set(re.findall(r"[?&;]d=([0-9-]+)", page))):
    with urllib.request.urlopen(base + "&d=" + d, timeout=60) as r:
        sys.stdout.write(r.read().decode("utf-8", "replace"))
FIN
}
[ "$(console "$mdp_console")" = 200 ] || echec "la console refuse le mot de passe qu'affiche la démonstration"
minuscules=$(printf '%s' "$mdp_console" | tr 'A-Z' 'a-z')
[ "$(console "$minuscules")" = 200 ] || echec "la console refuse le mot de passe en minuscules"
[ "$(console "${mdp_console}x")" = 403 ] || echec "la console accepte un mot de passe faux"
refus="Console : connexion refusée au client 127.0.0.1 : mot de passe faux pour le compte « SPR »"
journal_blacklist > "$essai/blacklist.html" || echec "log.html?n=Blacklist illisible"
grep -q "$refus" "$essai/blacklist.html" || echec "le journal Blacklist ne dit pas le refus : $(tail -c 600 "$essai/blacklist.html")"
grep -q -- "$mdp_console" "$essai/blacklist.html" && echec "le journal Blacklist montre le mot de passe"
# The quarantine holds the address for the whole program, the spaces'
# "log.html" included: the journal's file itself is read.
for i in 1 2 3 4; do console "faux$i" > /dev/null; done
cat "$essai"/demo/programme/Journaux/ServeurHttp/Blacklist/*.log > "$essai/blacklist.html"
grep -q "Console : client 127.0.0.1 en quarantaine pendant 1 min " "$essai/blacklist.html" ||
  echec "le journal Blacklist ne dit pas la quarantaine : $(tail -c 600 "$essai/blacklist.html")"
[ "$(console "$mdp_console")" = 403 ] || echec "l'adresse en quarantaine entre encore"

# Ctrl-C: the program first, then the simulated server; status 0.
pids=$(pids_enfants)
[ "$(echo $pids | wc -w)" -eq 2 ] || echec "pids du serveur et du programme : $pids"
kill -INT "$pid_d"
attendre '! kill -0 "$pid_d" 2>/dev/null' 1200 || echec "Ctrl-C n'arrête pas la démonstration"
wait "$pid_d"
statut=$?
pid_d=
[ "$statut" -eq 0 ] || echec "la démonstration finit avec le statut $statut"
for pid in $pids; do des_notres "$pid" && echec "le processus $pid tourne encore"; done
grep -rq "Arrêt de l'application" "$essai"/demo/programme/Journaux/ServeurHttp/Application ||
  echec "le programme ne s'est pas arrêté proprement"
grep -q "^DECONNEXION tcp 1$" "$essai/demo/serveur-principal.log" ||
  echec "le programme ne s'est pas déconnecté avant l'arrêt du serveur principal"
tail -n 1 "$essai/sortie.txt" | grep -q "^Arrêté\.$" || echec "fin : $(tail -n 1 "$essai/sortie.txt")"

# A password kept for the supervisor that the users base would cut is
# refused with the reason before anything starts, never cut.
mkdir -p "$essai/long"
printf 'Abcdef1234567\n' > "$essai/long/mot-de-passe-spr"
python3 "$racine_source/scripts/demonstration" --programmes "$programmes" --dossier "$essai/long" \
  --taille petite --duree 5 > "$essai/long.txt" 2>&1 && echec "la démonstration prend un mot de passe de 13 caractères"
grep -q "^ÉCHEC : le mot de passe de $essai/long/mot-de-passe-spr a 13 caractères : la base des utilisateurs en garde 12 au plus" \
  "$essai/long.txt" || echec "refus du mot de passe long : $(cat "$essai/long.txt")"
[ ! -e "$essai/long/ecole" ] || echec "la démonstration a commencé malgré le mot de passe refusé"

# Nothing was written beside the programs.
etat_programmes > "$essai/apres.txt"
cmp -s "$essai/avant.txt" "$essai/apres.txt" ||
  echec "la démonstration a écrit à côté des programmes : $(diff "$essai/avant.txt" "$essai/apres.txt" | head -5)"
exit 0
