#!/bin/sh
# The demonstration `make run` starts (scripts/demonstration), run under make
# in a session of its own, on the test build's programs with a small school
# and a short life: it prints the spaces' addresses and three accounts of the
# login fixture; each of them logs in to its space through the spaces'
# client; the pages it shows how to read (a teacher's timetable, a
# guardian's child's report card) come back as text by the very commands it
# prints, the report card naming the child, which the parent's request
# without it is told it lacks; the default output is indented XML whose
# kinds are named, and a wrong password's refusal is named too. The console
# opens to the password it prints, and the journal Blacklist, read through
# "log.html", says why it refuses another and when wrong passwords put an
# address in quarantine; the spaces' and the console's pages say in words
# that their browser application is not provided. The simulated server's
# password is not on its command line. Nothing is written beside the
# programs. SIGINT to the demonstration's process group stops the program
# first, then the simulated main server, and make ends with status 0,
# leaving neither running.
#
# demonstration.sh <folder of the built programs>
programmes="$1"
# Headless: the program must not reach the developer's own display.
unset DISPLAY WAYLAND_DISPLAY
racine_source="$(cd "$(dirname "$0")/../.." && pwd)"
client="$racine_source/tools/ClientEspaces/client_espaces.py"
essai=$(mktemp -d "$programmes/essai-demonstration.XXXXXX")
pid_m= pid_d=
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
  [ -n "$pid_m" ] && kill -KILL "$pid_m" 2>/dev/null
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

# Under make, as `make run` starts it, in a session of its own (no
# terminal), with a short life should the stop below never come.
cat > "$essai/Makefile" <<FIN
demonstration:
	python3 "$racine_source/scripts/demonstration" --programmes "$programmes" --dossier "$essai/demo" --taille petite --duree 400
FIN
setsid -w make -s -f "$essai/Makefile" demonstration > "$essai/sortie.txt" 2>&1 &
pid_m=$!
attendre 'grep -q "^Ctrl-C" "$essai/sortie.txt" || ! kill -0 "$pid_m" 2>/dev/null' 3000 ||
  echec "la démonstration ne démarre pas"
grep -q "^Ctrl-C" "$essai/sortie.txt" || echec "la démonstration s'est arrêtée avant d'être prête"
pid_programme=$(sed -n 's/^Programme (pid \([0-9]*\)).*/\1/p' "$essai/sortie.txt")
pid_serveur=$(sed -n 's/^Serveur principal simulé (pid \([0-9]*\)).*/\1/p' "$essai/sortie.txt")
pid_d=$(ps -o ppid= -p "$pid_programme" | tr -d ' ')
[ -n "$pid_d" ] && des_notres "$pid_programme" || echec "pas de processus de la démonstration"
grep -q "^Démarrage OK\. en [0-9.]* s$" "$essai/sortie.txt" || echec "pas de durée du démarrage"
port_web=$(sed -n 's|^  professeurs *http://127\.0\.0\.1:\([0-9]*\)/professeur\.html$|\1|p' "$essai/sortie.txt")
[ -n "$port_web" ] || echec "pas d'adresse de l'espace des professeurs"
grep -q "^Console *: http://127\.0\.0\.1:[0-9]*/administration\.serveurhttp\.html (SPR, " "$essai/sortie.txt" ||
  echec "pas d'adresse de la console"
grep -q "^Journaux *: http://127\.0\.0\.1:$port_web/log\.html$" "$essai/sortie.txt" || echec "pas de page des journaux"
ligne_console=$(grep "^Console *: " "$essai/sortie.txt")
port_console=$(printf '%s\n' "$ligne_console" | sed -n 's|.*http://127\.0\.0\.1:\([0-9]*\)/.*|\1|p')
mdp_console=$(printf '%s\n' "$ligne_console" | sed -n 's|.*(SPR, mot de passe \(.*\))$|\1|p')
[ -n "$port_console" ] && [ -n "$mdp_console" ] || echec "console : $ligne_console"
[ "${#mdp_console}" -le 12 ] || echec "mot de passe de la console de ${#mdp_console} caractères : $mdp_console"

# The simulated server's password (the console's) is read from its file,
# never from its command line.
tr '\0' ' ' < "/proc/$pid_serveur/cmdline" > "$essai/ligne-serveur.txt" || echec "pas de ligne de commande du serveur"
grep -q -- "--fichier-mot-de-passe-spr" "$essai/ligne-serveur.txt" || echec "serveur : $(cat "$essai/ligne-serveur.txt")"
grep -qF -- "$mdp_console" "$essai/ligne-serveur.txt" && echec "le mot de passe se lit dans ps : $(cat "$essai/ligne-serveur.txt")"

# Each account shown logs in to its space with what is printed.
for cas in enseignant eleve parent; do
  ligne=$(grep "^  $cas " "$essai/sortie.txt") || echec "pas de compte $cas"
  set -- $ligne
  login=$2 motdepasse=$4 espace=$(printf '%s\n' "$ligne" | sed -n 's/.*(espace \([0-9]*\),.*/\1/p')
  python3 "$client" --port "$port_web" --espace "$espace" \
    --identifiant "$login" --mot-de-passe "$motdepasse" > "$essai/connexion.txt" 2>&1 ||
    echec "$cas ($login) ne se connecte pas : $(cat "$essai/connexion.txt")"
  grep -q "^connecté, session [0-9]*$" "$essai/connexion.txt" || echec "$cas : $(cat "$essai/connexion.txt")"
  [ "$cas" = parent ] && parent_login=$login parent_motdepasse=$motdepasse
done
# A wrong password is refused, and the refusal named.
python3 "$client" --port "$port_web" --espace 2 --source 127.0.0.3 --identifiant "$parent_login" \
  --mot-de-passe "${parent_motdepasse}x" > "$essai/refus.txt" 2>&1 && echec "un mot de passe faux entre"
grep -q "^accès refusé (Acces G=1 : mot de passe faux" "$essai/refus.txt" || echec "refus : $(cat "$essai/refus.txt")"

# The pages the demonstration shows, by the commands it prints (each on two
# lines), from the folder it ran in: a teacher's timetable and a guardian's
# child's report card, as text.
awk '/^    python3 / { sub(/ \\$/, ""); premiere = $0; getline; sub(/^ */, " "); print premiere $0 }' \
  "$essai/sortie.txt" > "$essai/commandes.txt"
[ "$(grep -c -- "--sortie texte$" "$essai/commandes.txt")" -eq 2 ] ||
  echec "commandes de lecture : $(cat "$essai/commandes.txt")"
commande_edt=$(grep -- "--page PageEmploiDuTemps" "$essai/commandes.txt") || echec "pas de commande de l'emploi du temps"
commande_bulletin=$(grep -- "--page PageBulletins" "$essai/commandes.txt") || echec "pas de commande du bulletin"
printf '%s\n' "$commande_edt" | grep -q -- "--espace 1 " || echec "l'emploi du temps n'est pas celui d'un professeur"
printf '%s\n' "$commande_bulletin" | grep -q -- "--espace 2 .*--membre 1 " || echec "le bulletin ne nomme pas l'enfant"
sh -c "$commande_edt" > "$essai/edt.txt" 2>&1 || echec "emploi du temps : $(head -c 600 "$essai/edt.txt")"
sh -c "$commande_bulletin" > "$essai/bulletin.txt" 2>&1 || echec "bulletin : $(head -c 600 "$essai/bulletin.txt")"
# The parent's request without the member: an error that says so and lists
# the children.
sh -c "$(printf '%s\n' "$commande_bulletin" | sed 's/ --membre 1 / /')" > "$essai/sans-membre.txt" 2>&1 &&
  echec "le bulletin sans membre n'est pas une erreur : $(cat "$essai/sans-membre.txt")"
# The default output: the timetable's XML, indented.
sh -c "$(printf '%s\n' "$commande_edt" | sed 's/ --sortie texte$//')" > "$essai/edt.xml" 2>&1 ||
  echec "emploi du temps en XML : $(head -c 600 "$essai/edt.xml")"
python3 - "$essai" <<'FIN' || echec "pages lisibles"
import os, re, sys, xml.etree.ElementTree as ET
essai = sys.argv[1]
def lire(nom):
    with open(os.path.join(essai, nom), encoding="utf-8") as f:
        return f.read()
erreurs = []
# The timetable: its title, its columns, days and courses with their hours.
edt = lire("edt.txt").splitlines()
if not re.match(r"^Emploi du temps de .+, semaine 11$", edt[0]) or "matière" not in edt[1]:
    erreurs.append("en-tête de l'emploi du temps : %r" % edt[:2])
jours = [l for l in edt if re.match(r"^  (lundi|mardi|mercredi|jeudi|vendredi|samedi) \d\d/\d\d/\d{4}$", l)]
cours = [l for l in edt if re.match(r"^    \d\d:\d\d-\d\d:\d\d  \S", l)]
if not jours or len(cours) < 5 or not all("salle " in l for l in cours):
    erreurs.append("emploi du temps : %d jours, %d cours\n%s" % (len(jours), len(cours), "\n".join(edt[:12])))
# The same in XML: one element a line, the kinds named, as many courses.
xml = lire("edt.xml")
racine = ET.fromstring(xml.encode("utf-8"))
if len(racine.findall("Cours")) != len(cours) or "<!-- G=16 HttpRessource_Matiere -->" not in xml or \
        len(xml.splitlines()) < 10 * len(cours):
    erreurs.append("XML de l'emploi du temps : %d cours, %d lignes" % (len(racine.findall("Cours")), len(xml.splitlines())))
# The report card of the first child the parent's login lists.
premier = re.search(r"doit nommer le membre.* : 1 (.+?)(, 2 |$)", lire("sans-membre.txt"), re.M)
bulletin = lire("bulletin.txt").splitlines()
if not premier:
    erreurs.append("sans --membre : %r" % lire("sans-membre.txt"))
elif not bulletin[0].startswith("Bulletin de %s, " % premier.group(1)) or " — classe " not in bulletin[0]:
    erreurs.append("titre du bulletin : %r (premier enfant %r)" % (bulletin[0], premier.group(1)))
services = [l for l in bulletin[2:] if re.match(r"^  \S.*  \d+,\d\d  ", l)]
if "moy. élève" not in bulletin[1] or len(services) < 5 or \
        not any(l.startswith("  Moyenne générale de l'élève ") for l in bulletin):
    erreurs.append("bulletin :\n%s" % "\n".join(bulletin[:20]))
for e in erreurs:
    print(e)
sys.exit(1 if erreurs else 0)
FIN

# A browser gets, in place of a blank page, the words that say the spaces'
# application is not provided and where the README explains what is served.
python3 "$(dirname "$0")/page_navigateur.py" "$port_web" /professeur.html > "$essai/page.html" ||
  echec "page des professeurs : $(head -c 400 "$essai/page.html")"
grep -q "README.md#ce-que-sert-le-programme" "$essai/page.html" || echec "la page des professeurs ne renvoie pas au README"
grep -q "client_espaces.py" "$essai/page.html" || echec "la page des professeurs ne nomme pas le client des espaces"
grep -q "traductions.js" "$essai/page.html" && echec "la page des professeurs charge encore une application absente"

# The console with the password printed: its page with that password, in
# any case (the users base ignores case); a wrong one is refused, and the
# journal Blacklist, read through the spaces' "log.html", says why; more
# wrong ones from another address put it in quarantine, which the journal
# says too, and the right password is refused from it while the first
# address still gets in.
console() {
  python3 - "$port_console" "$1" "${2:-127.0.0.1}" "${3:-}" <<'FIN'
import functools, http.client, sys, urllib.request, urllib.error
port, mot, source, sortie = sys.argv[1], sys.argv[2], sys.argv[3], sys.argv[4]
class DepuisLaSource(urllib.request.HTTPHandler):
    def http_open(self, requete):
        return self.do_open(functools.partial(http.client.HTTPConnection, source_address=(source, 0)), requete)
adresse = "http://127.0.0.1:%s/administration.serveurhttp.html" % port
gestion = urllib.request.HTTPPasswordMgrWithDefaultRealm()
gestion.add_password(None, "http://127.0.0.1:%s/" % port, "SPR", mot)
ouvreur = urllib.request.build_opener(DepuisLaSource, urllib.request.HTTPDigestAuthHandler(gestion))
try:
    with ouvreur.open(adresse, timeout=60) as reponse:
        if sortie:
            with open(sortie, "wb") as f:
                f.write(reponse.read())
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
[ "$(console "$mdp_console" 127.0.0.1 "$essai/console.html")" = 200 ] ||
  echec "la console refuse le mot de passe qu'affiche la démonstration"
grep -q "README.md#ce-que-sert-le-programme" "$essai/console.html" || echec "la page de la console ne renvoie pas au README"
minuscules=$(printf '%s' "$mdp_console" | tr 'A-Z' 'a-z')
[ "$(console "$minuscules")" = 200 ] || echec "la console refuse le mot de passe en minuscules"
[ "$(console "${mdp_console}x")" = 403 ] || echec "la console accepte un mot de passe faux"
refus="Console : connexion refusée au client 127.0.0.1 : mot de passe faux pour le compte « SPR »"
journal_blacklist > "$essai/blacklist.html" || echec "log.html?n=Blacklist illisible"
grep -q "$refus" "$essai/blacklist.html" || echec "le journal Blacklist ne dit pas le refus : $(tail -c 600 "$essai/blacklist.html")"
grep -q -- "$mdp_console" "$essai/blacklist.html" && echec "le journal Blacklist montre le mot de passe"
for i in 1 2 3 4 5; do console "faux$i" 127.0.0.2 > /dev/null; done
journal_blacklist > "$essai/blacklist.html" || echec "log.html?n=Blacklist illisible"
grep -q "Console : client 127.0.0.2 en quarantaine pendant 1 min " "$essai/blacklist.html" ||
  echec "log.html?n=Blacklist ne dit pas la quarantaine : $(tail -c 600 "$essai/blacklist.html")"
[ "$(console "$mdp_console" 127.0.0.2)" = 403 ] || echec "l'adresse en quarantaine entre encore"
[ "$(console "$mdp_console")" = 200 ] || echec "la quarantaine d'une adresse ferme la console à une autre"

# SIGINT to the demonstration's process group, which is its own: the
# program first, then the simulated server; make ends with status 0.
pids=$(pids_enfants)
[ "$(echo $pids | wc -w)" -eq 2 ] || echec "pids du serveur et du programme : $pids"
groupe=$(ps -o pgid= -p "$pid_d" | tr -d ' ')
[ "$groupe" = "$pid_d" ] || echec "la démonstration n'a pas son propre groupe ($groupe)"
kill -INT "-$groupe"
attendre '! kill -0 "$pid_m" 2>/dev/null' 1200 || echec "SIGINT au groupe n'arrête pas la démonstration"
wait "$pid_m"
statut=$?
pid_m= pid_d=
[ "$statut" -eq 0 ] || echec "make finit avec le statut $statut"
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
