#!/bin/sh
# Password guessing against the running program, as "make run" starts it
# against the simulated main server serving a generated base: its parameter
# file's publication group, like a hand-edited one, has no security block.
# - The group is written back whole at start, the quarantine of suspect
#   addresses on (a missing key takes a new group's default).
# - The console (HTTP Digest, realm "JvSrvAdmin"): five wrong answers from
#   127.0.0.3 put that address in quarantine, so that the right password
#   from there is refused (403) while it is accepted from 127.0.0.1.
# - The spaces: twenty wrong logins from 127.0.0.2, then the right one, is
#   refused too, and so is another account from that address, while that
#   account logs in from another.
#
# securite-serveur-simule.sh <program> <ServeurPrincipalSimule> <GenerateurBaseScolaire> <MotDePasseService>
programme="$1"
serveur="$2"
generateur="$3"
outil="$4"
nom_essai=essai-securite
. "$(dirname "$0")/serveur-simule-commun.sh"
fichiers_echec="$essai/prog/Journaux/ServeurHttp/Application/*.log $essai/espaces.txt"
racine_source="$(cd "$(dirname "$0")/../.." && pwd)"
motdepasse=Superviseur1

command -v curl > /dev/null || echec "curl n'est pas installé"
preparer_publication "$motdepasse"
grep -q "<SECURITE" "$parametres" && echec "le groupe de publication a déjà son bloc de sécurité"
port_console=$(port_libre)
groupe="<PARAMETRESSERVICEWEBADMIN VERSION=\"1\"><ADMINISTRABLE>1</ADMINISTRABLE><PORTTCP>$port_console</PORTTCP>"
sed -i "s|</ROOT>|$groupe</PARAMETRESSERVICEWEBADMIN></ROOT>|" "$parametres"

"$exe" 127.0.0.1 "$port" 2> "$essai/programme.err" &
pid_p=$!
attendre_publication
grep -q "<QUARANTAINEIPSUSPECTE>1</QUARANTAINEIPSUSPECTE>" "$parametres" ||
  echec "le groupe de publication n'est pas réécrit avec la quarantaine : $(grep -o '<PARAMETRESPUBLICATION.*' "$parametres" | head -c 600)"

# The console's status for one request from address $1 with password $2.
console() {
  curl -s -o /dev/null -w '%{http_code}' --max-time 30 --interface "$1" --digest -u "SPR:$2" \
    "http://127.0.0.1:$port_console/AdminServeurHttp.wsdl"
}
# The console answers once the users base is there.
attendre '[ "$(console 127.0.0.1 "$motdepasse")" = 200 ]' 600 ||
  echec "la console n'accepte pas le superviseur : $(console 127.0.0.1 "$motdepasse")"
for essai_console in 1 2 3 4 5; do
  statut=$(console 127.0.0.3 "Faux$essai_console.Passe")
  [ "$statut" = 403 ] || echec "mauvais mot de passe $essai_console de la console : $statut"
done
statut=$(console 127.0.0.3 "$motdepasse")
[ "$statut" = 403 ] || echec "la console accepte une adresse en quarantaine : $statut"
statut=$(console 127.0.0.1 "$motdepasse")
[ "$statut" = 200 ] || echec "la console refuse le superviseur depuis 127.0.0.1 : $statut"

# The spaces: twenty wrong passwords, then the right one.
compte() { awk -F '\t' -v cas="$1" -v champ="$2" 'NR == 1 { for (i = 1; i <= NF; ++i) c[$i] = i; next }
  $1 == cas { print $c[champ] }' "$racine_source/tools/GenerateurBaseScolaire/comptes-essai.tsv"; }
python3 - "$racine_source/tools/ClientEspaces" "$port_web" "$(compte enseignant login)" \
  "$(compte enseignant mot_de_passe)" "$(compte eleve login)" "$(compte eleve mot_de_passe)" \
  > "$essai/espaces.txt" 2>&1 <<'FIN' || echec "attaque des espaces : $(tail -5 "$essai/espaces.txt")"
import sys
sys.path.insert(0, sys.argv[1])
import client_espaces as ce
port, login, mot_de_passe, eleve, mot_de_passe_eleve = int(sys.argv[2]), sys.argv[3], sys.argv[4], sys.argv[5], \
    sys.argv[6]


def connexion(espace, login, mot_de_passe, source):
    client = ce.ClientEspaces(port, espace=espace, source=source)
    try:
        racine = client.connecter(login, mot_de_passe)
    except RuntimeError as e:
        return "refusée (%s)" % str(e)[:60]
    return "servie" if racine.find("Acces") is None and len(client.cle) == 16 else "refusée"


for essai in range(20):
    print("mauvais mot de passe %d : %s" % (essai + 1, connexion(1, login, "Faux%d.Passe" % essai, "127.0.0.2")))
resultats = [connexion(1, login, mot_de_passe, "127.0.0.2"), connexion(3, eleve, mot_de_passe_eleve, "127.0.0.2"),
             connexion(3, eleve, mot_de_passe_eleve, "127.0.0.4")]
print("bon mot de passe, élève, élève d'ailleurs : %s" % resultats)
sys.exit(0 if resultats[0] != "servie" and resultats[1] != "servie" and resultats[2] == "servie" else 1)
FIN
cat "$essai/espaces.txt"

arreter_programme
echo quitter >&3
exit 0
