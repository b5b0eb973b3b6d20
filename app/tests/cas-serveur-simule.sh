#!/bin/sh
# The sign-on through CAS, as a browser lives it: the program, started
# against the simulated main server serving the generated base, publishes
# with CAS on (its callback listener on a free port of the loopback); the
# CAS server double (tools/DoubleCAS, HTTPS under a test authority made here
# with openssl, which the program trusts through its option
# "AutoritesServeurCas") logs the pupil in; headless Chromium, JavaScript on,
# opens "/eleve.html" and must get the frameset "Cadres", the validation
# through the callback, then frame 0 named "ConnexionENT&&<n>__<secret>"
# and sent to "espaceent", frame 1 sent to
# "connexionent?espace=eleve&redimcadres=true&mobile=false"; the Python
# client then logs in with that token once, and a second time is refused
# (app/tests/cas_chromium.py).
#
# The identity the double sends is ESSAI.ELEVE's (6A's first pupil,
# "RICHARD Inès" in the generated base); the generated base draws pupils'
# dates of birth, so the date must be given (CAS_DATE_NAISSANCE, and
# CAS_NOM, CAS_PRENOM, CAS_CODE_POSTAL to override the others): without it
# the test is skipped (exit 77), as it is without the product's CAS client
# in the program (the publication then says the CAS client is absent).
#
# cas-serveur-simule.sh <program> <ServeurPrincipalSimule> <GenerateurBaseScolaire> <MotDePasseService>
programme="$1"
serveur="$2"
generateur="$3"
outil="$4"
nom_essai=essai-cas
. "$(dirname "$0")/serveur-simule-commun.sh"
fichiers_echec="$essai/prog/Journaux/ServeurHttp/Application/*.log $essai/double.err"
racine_source="$(cd "$(dirname "$0")/../.." && pwd)"
pid_d=
trap 'kill $pid_p $pid_s $pid_d 2>/dev/null; exec 3>&- 2>/dev/null; rm -rf "$essai"' EXIT

if [ -z "${CAS_DATE_NAISSANCE:-}" ]; then
  echo "IGNORE : la date de naissance de l'élève (CAS_DATE_NAISSANCE) n'est pas donnée"
  exit 77
fi
command -v openssl > /dev/null || echec "openssl n'est pas installé"
/usr/bin/python3 -c "import selenium" 2> /dev/null || echec "python3-selenium n'est pas installé (scripts/install-deps)"

# The test authority and the double's certificate for 127.0.0.1.
ca="$essai/ca"
mkdir "$ca"
printf 'subjectAltName=IP:127.0.0.1,DNS:localhost\n' > "$ca/ext.cnf"
openssl req -x509 -newkey rsa:2048 -nodes -keyout "$ca/ca.key" -out "$ca/ca.pem" -days 2 \
  -subj "/CN=Autorite essai CAS" > /dev/null 2>&1 || echec "l'autorité d'essai n'est pas créée"
openssl req -newkey rsa:2048 -nodes -keyout "$ca/cas.key" -out "$ca/cas.csr" -subj "/CN=127.0.0.1" \
  > /dev/null 2>&1 || echec "la demande de certificat n'est pas créée"
openssl x509 -req -in "$ca/cas.csr" -CA "$ca/ca.pem" -CAkey "$ca/ca.key" -CAcreateserial -out "$ca/cas.pem" \
  -days 2 -extfile "$ca/ext.cnf" > /dev/null 2>&1 || echec "le certificat du double n'est pas signé"

cat > "$essai/cas.json" <<EOF
{"identifiant": "eleve.cas.essai",
 "attributs": {"nom": ["${CAS_NOM:-RICHARD}"], "prenom": ["${CAS_PRENOM:-Inès}"],
               "dateNaissance": ["$CAS_DATE_NAISSANCE"], "codePostal": ["${CAS_CODE_POSTAL:-}"],
               "categories": ["National_1"]}}
EOF
/usr/bin/python3 "$racine_source/tools/DoubleCAS/double_cas.py" --certificat "$ca/cas.pem" --cle "$ca/cas.key" \
  --config "$essai/cas.json" > "$essai/double.out" 2> "$essai/double.err" &
pid_d=$!
attendre 'grep -q "^PRET " "$essai/double.out"' 300 || echec "le double CAS ne démarre pas"
port_cas=$(sed -n 's/^PRET \([0-9]*\)/\1/p' "$essai/double.out")

preparer_publication "Superviseur1"
port_rappel=$(python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')

# CAS on, its callback in clear on the loopback, the identity searched.
avec="<AVECCAS><ACTIVATION>1</ACTIVATION><ACCESDIRECTAUXESPACES>0</ACCESDIRECTAUXESPACES>"
avec="$avec<Version>1</Version><ParamRenseignes>true</ParamRenseignes><ActiverAuth>true</ActiverAuth>"
avec="$avec<LoginDirect>false</LoginDirect><UrlServeurCas>https://127.0.0.1:$port_cas</UrlServeurCas>"
avec="$avec<Https>false</Https><PortIp>$port_rappel</PortIp><ParamUrlBase>/viramel.net/cas</ParamUrlBase>"
avec="$avec<UrlPublique>http://127.0.0.1:$port_web</UrlPublique>"
avec="$avec<UrlClientCas>http://127.0.0.1:$port_rappel/viramel.net/cas</UrlClientCas>"
avec="$avec<UrlClientCasExplicite>true</UrlClientCasExplicite>"
avec="$avec<ModePremiereConnexion>ChercherParIdentite</ModePremiereConnexion></AVECCAS>"
sed -i "s|</ROOT>|<PARAMETRESENT VERSION=\"2\">$avec</PARAMETRESENT></ROOT>|" "$parametres"
printf '<Options><String nom="AutoritesServeurCas">%s</String></Options>\n' "$ca/ca.pem" \
  > "$essai/prog/Options CommunProduits .NET.xml"

ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0" \
  "$exe" 127.0.0.1 "$port" 2> "$essai/programme.err" &
pid_p=$!
attendre 'grep -q "^CONNEXION tcp 1" "$essai/serveur.out"' 300 || echec "le programme ne se connecte pas"
echo identifier >&3
echo envoyerhost >&3
journal="$essai/prog/Journaux/ServeurHttp/Application"
attendre 'grep -rqE "Démarrage OK\.|ServiceCAS" "$journal" 2>/dev/null' 1800 || echec "la publication ne démarre pas"
if grep -rq "l'authentification par un serveur CAS n'est pas disponible" "$journal"; then
  echo "IGNORE : le programme n'a pas de client CAS du produit"
  exit 77
fi
grep -rq "Démarrage OK\." "$journal" || echec "la publication avec CAS ne démarre pas"

/usr/bin/python3 "$racine_source/app/tests/cas_chromium.py" "$port_web" "$port_cas" "$ca/ca.pem" \
  > "$essai/cas.txt" 2>&1
statut=$?
cat "$essai/cas.txt"
[ "$statut" -eq 0 ] || echec "le parcours CAS échoue"
arreter_programme
echo quitter >&3
exit 0
