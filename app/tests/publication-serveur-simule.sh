#!/bin/sh
# The program publishes the web spaces once the base is loaded: its
# parameter file asks for automatic publication on the loopback and a free
# port; against the simulated main server serving a generated base, the
# program connects, loads the base, and its journal "Application" says
# "Démarrage OK."; the space server then answers a browser on that port
# with the teachers' page, which says in words that the spaces' browser
# application is not installed beside the program (it declares no script)
# and where the README explains what is served, and nothing warns of a
# publication in clear (the loopback only). Every account of the login
# fixture logs in to each of its spaces, the three mobile ones among them; a
# teacher's login lists the programmes of the levels, which the main
# server's progression folders' service reads from its programmes file; his
# input reaches the main server, signed with him, and so do a
# document of 10 MiB with the input that names it and his disconnection,
# after which his session is gone. On SIGTERM the program stops publishing
# and ends cleanly; the access trace holds the document's digest.
#
# publication-serveur-simule.sh <program> <ServeurPrincipalSimule> <GenerateurBaseScolaire> <MotDePasseService>
programme="$1"
serveur="$2"
generateur="$3"
outil="$4"
nom_essai=essai-publication
. "$(dirname "$0")/serveur-simule-commun.sh"
fichiers_echec="$essai/prog/Journaux/ServeurHttp/Application/*.log"

# The web client's files, the service password and the publication
# settings.
preparer_publication "Superviseur1"

"$exe" 127.0.0.1 "$port" 2> "$essai/programme.err" &
pid_p=$!
attendre_publication
grep -rq "Démarrage du ServeurHttp sur le port \"$port_web\" et sur l'interface 127.0.0.1" "$journal" ||
  echec "le port de publication n'est pas celui des paramètres"
grep -rq "en clair" "$journal" && echec "une publication sur la boucle locale est dite en clair"

# A browser gets the teachers' page on the publication's port.
python3 "$(dirname "$0")/page_navigateur.py" "$port_web" /professeur.html > "$essai/page.html" ||
  echec "le serveur des espaces ne répond pas : $(cat "$essai/page.html")"
grep -q "XHTML 1.0 Transitional" "$essai/page.html" ||
  echec "pas de page d'entrée : $(sed 's/<[^>]*>/ /g' "$essai/page.html" | tr -s ' \r\n' ' ' | tail -c 300)"
grep -q "<title>Espace Professeurs : application web non installée</title>" "$essai/page.html" ||
  echec "la page ne dit pas que l'application des espaces manque : $(head -c 600 "$essai/page.html")"
grep -q "README.md#ce-que-sert-le-programme" "$essai/page.html" || echec "la page ne renvoie pas au README"
grep -q "traductions.js\|Start(" "$essai/page.html" && echec "la page charge une application absente"

# Every account of the generated base's login fixture logs in, or gets
# its refusal, in each of its spaces the program publishes.
racine_source="$(cd "$(dirname "$0")/../.." && pwd)"
python3 "$racine_source/tools/ClientEspaces/connexion_comptes.py" "$port_web" \
  "$racine_source/tools/GenerateurBaseScolaire/comptes-essai.tsv" > "$essai/connexions.txt" ||
  echec "connexion des comptes d'essai : $(tail -3 "$essai/connexions.txt")"
# The generated base publishes the six desktop spaces and the three mobile
# ones: none is left out.
grep -q "non publié" "$essai/connexions.txt" &&
  echec "un espace n'est pas publié : $(grep "non publié" "$essai/connexions.txt" | head -3)"
for espace in 1 2 3 4 5 13 6 7 8; do
  grep -q " espace $espace : connecté" "$essai/connexions.txt" || echec "aucune connexion à l'espace $espace"
done

# A teacher's visit: an input followed until the main server took it, a
# document of 10 MiB with the input that names it, the disconnection.
compte() { awk -F '\t' -v cas="$1" -v champ="$2" 'NR == 1 { for (i = 1; i <= NF; ++i) c[$i] = i; next }
  $1 == cas { print $c[champ] }' "$racine_source/tools/GenerateurBaseScolaire/comptes-essai.tsv"; }
python3 "$racine_source/app/tests/parcours_enseignant.py" "$port_web" "$(compte enseignant login)" \
  "$(compte enseignant mot_de_passe)" "$(compte parent login)" "$(compte parent mot_de_passe)" \
  > "$essai/parcours.txt" 2>&1 || echec "visite du professeur : $(tail -5 "$essai/parcours.txt")"
fichier=$(sed -n 's/.* fichier=\([^ ]*\) .*/\1/p' "$essai/parcours.txt")
md5=$(sed -n 's/.* md5=\([0-9A-F]\{32\}\) .*/\1/p' "$essai/parcours.txt")
taille=$(sed -n 's/.* taille=\([0-9]*\)$/\1/p' "$essai/parcours.txt")
[ -n "$fichier" ] && [ -n "$md5" ] && [ "$taille" = 10485760 ] || echec "visite du professeur : $(cat "$essai/parcours.txt")"
# The main server got, signed with the teacher: the login's closing input
# of kind 0 (his row and the date of this connection), the roll call's
# input, the lesson-book input with the whole document, and the
# disconnection.
cloture=$(grep '^SAISIE <Authentification>' "$essai/serveur.out" | grep '<Saisie G="0"/><Espace G="1"/>' | tail -1)
utilisateur=$(printf '%s\n' "$cloture" | grep -o '<Utilisateur G="3" [^>]*/>')
[ -n "$utilisateur" ] || echec "pas de saisie de clôture du professeur signée"
printf '%s\n' "$cloture" | grep -q '<Ressource N="[0-9]*" L="[^"]*"/><DerniereConnexion T="7">' ||
  echec "la saisie de clôture sans \"Ressource\" ni \"DerniereConnexion\" : $cloture"
saisie_signee() {
  grep "^SAISIE <$1>" "$essai/serveur.out" | grep -F "$utilisateur" | grep -F "<Saisie G=\"$2\"/>" | grep -F -- "$3"
}
saisie_signee SaisiePresence 18 "" > /dev/null || echec "la présence n'a pas atteint le serveur principal"
# The teachers' logins asked the main server's progression folders' service
# for the programmes of the levels.
grep -q '^SERVICE IServiceDossierProgression.ListeMatieres [0-9]* matieres=2$' "$essai/serveur.out" ||
  echec "les programmes des niveaux n'ont pas été demandés au serveur principal"
saisie_signee SaisieCahierDeTextes 6 "flux=F1:$taille" | grep -qF "$fichier" ||
  echec "le document n'a pas atteint le serveur principal avec sa saisie"
# The disconnection is queued and nobody follows it: it reaches the main
# server soon after.
attendre 'saisie_signee SaisieDeconnexion 19 "" > /dev/null' 300 ||
  echec "la déconnexion n'a pas atteint le serveur principal"

arreter_programme
grep -rq "TAdminGestionPublicationServeurHttp.Arreter" "$journal" || echec "la publication n'est pas arrêtée"
# The access trace of the upload holds the document's digest; the events'
# journal writes it through its filter of traces, which keeps letters,
# digits, blanks, commas, underscores and quotes only ("=" becomes "?").
grep -rq "Upload md5?$md5" "$essai/prog/Journaux/ServeurHttp/Evenements" ||
  echec "pas de trace \"Upload md5=$md5\" dans le journal des événements"
echo quitter >&3
exit 0
