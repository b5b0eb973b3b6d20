#!/bin/sh
# The automatic update of the program, end to end: the simulated main
# server announces the version 21.0.0.16, newer than the program's; the
# program asks the stand-in update service (HTTPS, certificate of an
# authority made here and trusted through the settings) which offers that
# version, downloads its setup program (a shell script that writes its
# argument into a file) with its detached Ed25519 signature, checks it
# against the key of the settings, starts it with
# "silencieux;<program folder>/;<pid>;" and ends with status 0.
# Then the same with one byte of the script changed, without signature, with
# a signature of another key and without key: the script never runs, it is
# deleted, the download failure is journaled and the program keeps running.
#
# mise-a-jour-serveur-simule.sh <program> <ServeurPrincipalSimule> <GenerateurBaseScolaire> <MotDePasseService>
programme="$1"
serveur="$2"
generateur="$3"
outil="$4"
nom_essai=essai-maj
. "$(dirname "$0")/serveur-simule-commun.sh"
pid_d=
trap 'kill $pid_p $pid_s $pid_d 2>/dev/null; exec 3>&- 2>/dev/null; rm -rf "$essai"' EXIT

pki="$essai/pki"
mkdir -p "$pki" "$essai/fichiers" "$essai/tmp"
# The program's single-instance call point lives in its runtime folder:
# kept out of the temporary folder, which must hold downloads only.
mkdir -m 700 "$essai/run"
(
  cd "$pki" &&
    openssl req -x509 -newkey rsa:2048 -nodes -keyout ca.key -out ca.pem -days 2 -subj '/CN=Autorite Essai' &&
    openssl req -newkey rsa:2048 -nodes -keyout srv.key -out srv.csr -subj '/CN=127.0.0.1' &&
    printf 'subjectAltName=IP:127.0.0.1\n' > srv.ext &&
    openssl x509 -req -in srv.csr -CA ca.pem -CAkey ca.key -CAcreateserial -out srv.pem -days 2 -extfile srv.ext &&
    openssl genpkey -algorithm ed25519 -out editeur.key &&
    openssl pkey -in editeur.key -pubout -out editeur.pub &&
    openssl genpkey -algorithm ed25519 -out autre.key
) > /dev/null 2>&1 || echec "les certificats et les clés ne sont pas faits"

sortie="$essai/sortie.txt"
script="$essai/fichiers/setup.sh"
printf '#!/bin/sh\nprintf "%%s" "$1" > "%s"\n' "$sortie" > "$script"
signer() { openssl pkeyutl -sign -rawin -inkey "$pki/$1" -in "$script" -out "$script.sig" 2>/dev/null; }
signer editeur.key || echec "le programme d'installation n'est pas signé"

# The update service, offering 21.0.0.16 with the script as its setup.
port_maj=$(port_libre)
url="https://127.0.0.1:$port_maj"
reponse="<MiseAJour><URL>$url/fichiers/setup.sh</URL><VersionCommerciale>VIRAMEL 2011</VersionCommerciale>"
reponse="$reponse<Version>21</Version><SousVersion>0</SousVersion><Release>0</Release>"
reponse="$reponse<SousRelease>16</SousRelease><DateMAJ>12/12/2026</DateMAJ></MiseAJour>"
python3 -c 'import json, sys; json.dump({"reponse": sys.argv[1]}, open(sys.argv[2], "w"))' "$reponse" "$essai/cas.json"
python3 "$(dirname "$0")/../../tools/DoubleInfosDynamiques/double_infos_dynamiques.py" --certificat "$pki/srv.pem" \
  --cle "$pki/srv.key" --port "$port_maj" --fichiers "$essai/fichiers" --cas "$essai/cas.json" \
  < /dev/null > "$essai/service.out" 2>&1 &
pid_d=$!
attendre 'grep -q "^PORT " "$essai/service.out"' 200 || echec "le service de mise à jour ne démarre pas"
fichiers_echec="$essai/service.out"

options_serveur="--version-host 21.0.0.16"
demarrer_serveur_simule "Superviseur1"
parametres="$essai/prog/$(basename "$programme").xcfg"
ecrire_mot_de_passe_service "Superviseur1"

# The update settings of the parameter file: $1 the key's element.
parametres_maj() {
  sed -i 's|<PARAMETRESMISEAJOUR.*</PARAMETRESMISEAJOUR>||' "$parametres"
  groupe="<PARAMETRESMISEAJOUR VERSION=\"1\"><UrlServiceWeb>$url/soapInfos.php</UrlServiceWeb>"
  groupe="$groupe<FichierAutorites>$pki/ca.pem</FichierAutorites><InstallationAutorisee>1</InstallationAutorisee>"
  groupe="$groupe$1</PARAMETRESMISEAJOUR>"
  sed -i "s|</ROOT>|$groupe</ROOT>|" "$parametres"
  grep -q "<PARAMETRESMISEAJOUR" "$parametres" || echec "les paramètres de mise à jour ne sont pas écrits"
}

# Starts the program, lets it in and shows it the main server's version.
connexion=0
lancer_programme() {
  connexion=$((connexion + 1))
  TMPDIR="$essai/tmp" XDG_RUNTIME_DIR="$essai/run" "$exe" 127.0.0.1 "$port" 2>> "$essai/programme.err" &
  pid_p=$!
  attendre "grep -q \"^CONNEXION tcp $connexion\" \"\$essai/serveur.out\"" 300 || echec "le programme ne se connecte pas"
  echo identifier >&3
  echo envoyerhost >&3
}

# A signed setup: downloaded, started with its argument, the program ends.
parametres_maj "<FichierCleSignature>$pki/editeur.pub</FichierCleSignature>"
lancer_programme
attendre '[ -s "$sortie" ]' 600 || echec "le programme d'installation n'est pas lancé"
attendu="silencieux;$essai/prog/;$pid_p;"
[ "$(cat "$sortie")" = "$attendu" ] || echec "argument reçu « $(cat "$sortie") », attendu « $attendu »"
attendre '! kill -0 "$pid_p" 2>/dev/null' 300 || echec "le programme ne s'arrête pas après le lancement"
wait "$pid_p"
statut=$?
pid_p=
[ "$statut" -eq 0 ] || echec "arrêt avec le statut $statut"
grep -q "^APPEL .*DemandeUrlMaj" "$essai/service.out" || echec "le service n'a pas été interrogé"

# Refused downloads: nothing runs, nothing stays, the program goes on.
echec_telechargement="chargement de la nouvelle version du logiciel"
nombre_echecs() { grep -rao "$echec_telechargement" "$essai/prog" 2>/dev/null | wc -l; }
refus() {
  rm -f "$sortie"
  rm -rf "$essai/tmp"/*
  avant=$(nombre_echecs)
  lancer_programme
  attendre '[ "$(nombre_echecs)" -gt "$avant" ]' 600 ||
    echec "$1 : l'échec du téléchargement n'est pas journalisé"
  [ -e "$sortie" ] && echec "$1 : le programme d'installation a été lancé"
  [ -z "$(ls -A "$essai/tmp")" ] || echec "$1 : le téléchargement n'est pas supprimé"
  kill -0 "$pid_p" 2>/dev/null || echec "$1 : le programme s'est arrêté"
  arreter_programme
}
cp "$script" "$essai/setup.original"
sed -i 's/printf/printg/' "$script"
refus "un octet changé"
cp "$essai/setup.original" "$script"
signer autre.key
refus "signé d'une autre clé"
rm -f "$script.sig"
refus "sans signature"
signer editeur.key
parametres_maj ""
refus "sans clé"
exit 0
