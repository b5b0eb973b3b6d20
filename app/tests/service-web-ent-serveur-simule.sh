#!/bin/sh
# The ENT partners' first-page web service of the running program: started
# as "make run" starts it against the simulated main server serving the
# generated base, whose pupil ESSAI.ELEVE carries a national number, with
# the ENT without CAS on in its parameter file: the web service on a free
# port of the loopback, the partners' addresses 127.0.0.1 to 127.0.0.3
# allowed, a login and a password, the spaces' public address "host/dir" on
# port 81, the parents unpublished for the ENT. Once publication has started, the
# service's description, the partner double's calls and the pupil's login
# with the token are checked by app/tests/service_web_ent.py.
#
# service-web-ent-serveur-simule.sh <program> <ServeurPrincipalSimule> <GenerateurBaseScolaire> <MotDePasseService>
programme="$1"
serveur="$2"
generateur="$3"
outil="$4"
nom_essai=essai-service-web-ent
ine=0123456789A
options_generateur="--numero-national $ine"
. "$(dirname "$0")/serveur-simule-commun.sh"
fichiers_echec="$essai/prog/Journaux/ServeurHttp/Application/*.log"
racine_source="$(cd "$(dirname "$0")/../.." && pwd)"

perl -MSOAP::Lite -MCrypt::Rijndael -e 1 2> /dev/null ||
  echec "SOAP::Lite ou Crypt::Rijndael manque (scripts/install-deps)"
/usr/bin/python3 -c "import zeep" 2> /dev/null || echec "python3-zeep n'est pas installé (scripts/install-deps)"

preparer_publication "Superviseur1"

port_ws=$(port_libre)
login=partenaire.ent
mot_de_passe=Ent.Secret9
# The password's scrambled field, as the settings keep it (the scrambling
# draws its own salt: any field that reads back as the password will do).
mot_de_passe_brouille=07B808F9E6396AAC33EEB2BEF857E042AD8C9181C7B5A79371F725CA
sans="<SANSCAS><ACTIVATION>1</ACTIVATION><WEBSERVICE><ADRESSEPRIVE><PORT>$port_ws</PORT></ADRESSEPRIVE></WEBSERVICE>"
sans="$sans<PRODUIT><ADRESSEPUBLIQUE><IP>host/dir</IP><PORT>81</PORT></ADRESSEPUBLIQUE></PRODUIT>"
sans="$sans<IPSAUTORISEES>127.0.0.1;127.0.0.2;127.0.0.3</IPSAUTORISEES><MOTDEPASSE>$mot_de_passe_brouille</MOTDEPASSE>"
sans="$sans<LOGIN>$login</LOGIN><PUBLIERPARENTWS>0</PUBLIERPARENTWS></SANSCAS>"
sed -i "s|</ROOT>|<PARAMETRESENT VERSION=\"2\">$sans</PARAMETRESENT></ROOT>|" "$parametres"
grep -q "<PORT>$port_ws</PORT>" "$parametres" || echec "les paramètres ENT ne sont pas écrits"
# 64 KiB of bodies in flight at most, for the spaces and the web service.
sed -i "s|<AUTOPUBLICATION>1</AUTOPUBLICATION>|&<CORPSMAXENCOURS>65536</CORPSMAXENCOURS>|" "$parametres"
grep -q "<CORPSMAXENCOURS>65536</CORPSMAXENCOURS>" "$parametres" || echec "la place des corps n'est pas écrite"

ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0" \
  "$exe" 127.0.0.1 "$port" 2> "$essai/programme.err" &
pid_p=$!
attendre_publication
grep -rq "Démarrage du ServiceWeb pour L'ENT sur le port $port_ws" "$journal" ||
  echec "le service web n'est pas démarré sur le port des paramètres ENT"

/usr/bin/python3 "$racine_source/app/tests/service_web_ent.py" "$port_ws" "$port_web" \
  "$racine_source/tools/PartenaireENT/partenaire_ent.pl" "$login" "$mot_de_passe" "$ine" > "$essai/service.txt" 2>&1
statut=$?
cat "$essai/service.txt"
[ "$statut" -eq 0 ] || echec "le service web ENT ne répond pas comme attendu"
arreter_programme
echo quitter >&3
exit 0
