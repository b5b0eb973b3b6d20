#!/bin/sh
# The question before an option file is read, in the real program under a
# display (Xvfb) against the simulated main server. Beside the program an
# "Options CommunProduits .NET.xml" clears ServeurHttpEstClientCas, and the
# parameter file publishes with CAS on. The question comes first, before
# the application starts: a box of the program (found by its process) with
# an empty caption, captured and compared with its reference
# (app/tests/references/question-fichier-options.png). "&Non" clicked:
# the options keep their defaults, the publication starts with its CAS
# step and a space's entry page sends the browser to the CAS server (curl
# gets the frameset whose frame is the CAS login page); the file stays. Started again, "&Oui" clicked:
# the file's value applies, and the same page is served without
# redirection. Both runs end with 0 on SIGTERM.
#
# question-options-serveur-simule.sh <program> <ServeurPrincipalSimule> <GenerateurBaseScolaire> <MotDePasseService>
programme="$1"
serveur="$2"
generateur="$3"
outil="$4"
nom_essai=essai-question-options
. "$(dirname "$0")/fenetres-commun.sh"
. "$(dirname "$0")/serveur-simule-commun.sh"
fichiers_echec="$essai/prog/Journaux/ServeurHttp/Application/*.log $essai/prog/JournalEvenements/*"
navigateur="Mozilla/5.0 (X11; Linux x86_64; rv:115.0) Gecko/20100101 Firefox/115.0"

preparer_publication "Superviseur1"
# CAS on: the CAS server's address (nobody needs to answer there: the
# redirection is all the test looks at), the callback in clear on a free
# port of the loopback.
port_cas=$(port_libre)
port_rappel=$(port_libre)
avec="<AVECCAS><ACTIVATION>1</ACTIVATION><ACCESDIRECTAUXESPACES>0</ACCESDIRECTAUXESPACES>"
avec="$avec<Version>1</Version><ParamRenseignes>true</ParamRenseignes><ActiverAuth>true</ActiverAuth>"
avec="$avec<LoginDirect>false</LoginDirect><UrlServeurCas>https://127.0.0.1:$port_cas</UrlServeurCas>"
avec="$avec<Https>false</Https><PortIp>$port_rappel</PortIp><ParamUrlBase>/viramel.net/cas</ParamUrlBase>"
avec="$avec<UrlPublique>http://127.0.0.1:$port_web</UrlPublique>"
avec="$avec<UrlClientCas>http://127.0.0.1:$port_rappel/viramel.net/cas</UrlClientCas>"
avec="$avec<UrlClientCasExplicite>true</UrlClientCasExplicite>"
avec="$avec<ModePremiereConnexion>ChercherParIdentite</ModePremiereConnexion></AVECCAS>"
sed -i "s|</ROOT>|<PARAMETRESENT VERSION=\"2\">$avec</PARAMETRESENT></ROOT>|" "$parametres"
grep -q "<PortIp>$port_rappel</PortIp>" "$parametres" || echec "les paramètres CAS ne sont pas écrits"
options="$essai/prog/Options CommunProduits .NET.xml"
printf '<Options><Boolean nom="ServeurHttpEstClientCas" val="0"/></Options>\n' > "$options"

# Run $1 (the number of its TCP connection to the simulated server): the
# question answered by a click on button $2 ("x y" in the box), the
# publication waited for, the entry page of the pupils' space asked.
executer() {
  rm -rf "$essai/prog/Journaux"
  ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0" \
    "$exe" 127.0.0.1 "$port" 2>> "$essai/programme.err" &
  pid_p=$!
  # The program's one visible window (an empty caption: the window system
  # names it after the program).
  id=$(fenetre_du_processus "$pid_p" 600) || echec "run $1 : la question n'est pas posée"
  # Nothing else is there yet: the question comes before the application.
  grep -q "^CONNEXION tcp $1" "$essai/serveur.out" && echec "run $1 : connexion au serveur avant la réponse"
  xdotool mousemove 1270 1010
  capturer_jusqua "$id" "question-fichier-options-$1" question-fichier-options.png ||
    echec "run $1 : la question n'est pas telle que sa référence"
  xdotool mousemove --window "$id" $2 sleep 0.1 click 1
  attendre "grep -q \"^CONNEXION tcp $1\" \"\$essai/serveur.out\"" 300 || echec "run $1 : le programme ne se connecte pas"
  echo identifier >&3
  echo envoyerhost >&3
  saisir_mot_de_passe_connexion
  journal="$essai/prog/Journaux/ServeurHttp/Application"
  attendre 'grep -rq "Démarrage OK\." "$journal" 2>/dev/null' 1800 || echec "run $1 : la publication ne démarre pas"
  curl -sS --max-time 30 -A "$navigateur" "http://127.0.0.1:$port_web/eleve.html" > "$essai/page-$1.html" ||
    echec "run $1 : pas de réponse sur le port de publication"
}

# The page sends the browser to the CAS server: the frameset "Cadres" whose
# frame "authcas" is the CAS server's login page.
vers_cas() {
  grep -q '<frameset id="Cadres"' "$essai/page-$1.html" &&
    grep -q "<frame name=\"authcas\" src=\"https://127.0.0.1:$port_cas/login" "$essai/page-$1.html"
}

# The buttons in the box: "&Oui", then "&Non", at the right of its bottom row.
bouton_oui="662 176"
bouton_non="743 176"

# "&Non": the defaults, CAS included: the page sends the browser to the CAS
# server; the file stays where it is.
executer 1 "$bouton_non"
vers_cas 1 || echec "« Non » : la page d'entrée n'envoie pas au serveur CAS : $(head -c 600 "$essai/page-1.html")"
arreter_programme
[ -f "$options" ] || echec "le fichier d'options a disparu après « Non »"

# "&Oui": the file clears ServeurHttpEstClientCas: the page itself.
executer 2 "$bouton_oui"
vers_cas 2 && echec "« Oui » : la page d'entrée envoie encore au serveur CAS"
grep -q "XHTML 1.0 Transitional" "$essai/page-2.html" || echec "« Oui » : pas de page d'entrée de l'espace"
arreter_programme
echo quitter >&3
exit 0
