# What the sign-on tests through CAS against the simulated main server
# share; sourced after serveur-simule-commun.sh. It makes a test authority
# with openssl and the CAS server double's certificate (tools/DoubleCAS,
# HTTPS, trusted by the program through its option "AutoritesServeurCas"),
# prepares the publication, reads back the identity of the login fixture's
# pupil ESSAI.ELEVE (--identite of the generator), starts the double logging
# him in as $login_cas (pid_d), and writes CAS on into the parameter file:
# its callback in clear on a free port of the loopback, the identity
# searched, "National_1" making pupils and "National_3" teachers.
# demarrer_programme <n>: starts the program and waits for its n-th
# publication, n being the number of its TCP connection to the simulated
# server.
# parcours_cas <message> <mode> [<arguments>...]: the pupil's sign-on in
# headless Chromium (app/tests/cas_serveur_simule.py in that mode, its
# arguments after the login); its output shown, the test failing with the
# message.
fichiers_echec="$essai/prog/Journaux/*/*.log $essai/prog/Journaux/*/*/*.log $essai/double.err"
racine_source="$(cd "$(dirname "$0")/../.." && pwd)"
login_cas=eleve.cas.essai
pid_d=
trap 'finir_processus_essai; exec 3>&- 2>/dev/null; rm -rf "$essai"' EXIT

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

preparer_publication "Superviseur1"

# The pupil's identity as the base holds it; the double reads its
# configuration at each request.
identite=$(sed -n 's/^IDENTITE //p' "$essai/comptes.txt")
[ -n "$identite" ] || echec "l'identité de ESSAI.ELEVE n'est pas lue dans la base"
nom=$(printf '%s' "$identite" | cut -f1)
prenom=$(printf '%s' "$identite" | cut -f2)
naissance=$(printf '%s' "$identite" | cut -f3)
echo "identité CAS : $nom $prenom né(e) le $naissance"
cat > "$essai/cas.json" <<EOF
{"identifiant": "$login_cas",
 "attributs": {"nom": ["$nom"], "prenom": ["$prenom"], "dateNaissance": ["$naissance"],
               "categories": ["National_1"]}}
EOF
/usr/bin/python3 "$racine_source/tools/DoubleCAS/double_cas.py" --certificat "$ca/cas.pem" --cle "$ca/cas.key" \
  --config "$essai/cas.json" > "$essai/double.out" 2> "$essai/double.err" &
pid_d=$!
attendre 'grep -q "^PRET " "$essai/double.out"' 300 || echec "le double CAS ne démarre pas"
port_cas=$(sed -n 's/^PRET \([0-9]*\)/\1/p' "$essai/double.out")

port_rappel=$(port_libre)
# CAS on, its callback in clear on the loopback, the identity searched,
# the category "National_1" making pupils and "National_3" teachers.
avec="<AVECCAS><ACTIVATION>1</ACTIVATION><ACCESDIRECTAUXESPACES>0</ACCESDIRECTAUXESPACES>"
avec="$avec<Version>1</Version><ParamRenseignes>true</ParamRenseignes><ActiverAuth>true</ActiverAuth>"
avec="$avec<LoginDirect>false</LoginDirect><UrlServeurCas>https://127.0.0.1:$port_cas</UrlServeurCas>"
avec="$avec<Https>false</Https><PortIp>$port_rappel</PortIp><ParamUrlBase>/viramel.net/cas</ParamUrlBase>"
avec="$avec<UrlPublique>http://127.0.0.1:$port_web</UrlPublique>"
avec="$avec<UrlClientCas>http://127.0.0.1:$port_rappel/viramel.net/cas</UrlClientCas>"
avec="$avec<UrlClientCasExplicite>true</UrlClientCasExplicite>"
avec="$avec<ModePremiereConnexion>ChercherParIdentite</ModePremiereConnexion>"
avec="$avec<FiltresProfesseurs><Valeur>National_3</Valeur></FiltresProfesseurs>"
avec="$avec<FiltresEleves><Valeur>National_1</Valeur></FiltresEleves></AVECCAS>"
sed -i "s|</ROOT>|<PARAMETRESENT VERSION=\"2\">$avec</PARAMETRESENT></ROOT>|" "$parametres"
printf '<Options><String nom="AutoritesServeurCas">%s</String></Options>\n' "$ca/ca.pem" \
  > "$essai/prog/Options CommunProduits .NET.xml"

# Starts the program and waits for its publication; $1: the number of the
# program's TCP connection to the simulated server (1, then 2).
demarrer_programme() {
  ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0" \
    "$exe" 127.0.0.1 "$port" 2>> "$essai/programme.err" &
  pid_p=$!
  attendre "grep -q \"^CONNEXION tcp $1\" \"\$essai/serveur.out\"" 300 || echec "le programme ne se connecte pas"
  echo identifier >&3
  echo envoyerhost >&3
  journal="$essai/prog/Journaux/ServeurHttp/Application"
  attendre "[ \$(cat \"\$journal\"/* 2>/dev/null | grep -c \"Démarrage OK\\.\") -ge $1 ]" 1800 ||
    echec "la publication avec CAS ne démarre pas"
}

parcours_cas() {
  message_cas="$1"
  shift
  mode_cas="$1"
  shift
  /usr/bin/python3 "$racine_source/app/tests/cas_serveur_simule.py" "$mode_cas" "$port_web" "$port_cas" "$ca/ca.pem" \
    "$essai/serveur.out" "$login_cas" "$@" > "$essai/cas.txt" 2>&1
  statut=$?
  cat "$essai/cas.txt"
  [ "$statut" -eq 0 ] || echec "$message_cas"
}
