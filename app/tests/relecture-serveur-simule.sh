#!/bin/sh
# The main server asks both sides for a copy of the base, this side also for
# the base read back from its own stream (the copy "FICHIER", read at a free
# rank of the open bases and freed after it is written), while the program
# publishes: the published base stays published. Its spaces go on
# answering (the teachers' entry page, and every account of the login
# fixture logs in as before), the publication is never left without its
# base ("SetBaseXi (NIL)"), the main server is not told that the base was
# unloaded, and the events journal says where each copy went. On SIGTERM
# the published base is unloaded, and then only the main server hears it.
#
# relecture-serveur-simule.sh <program> <ServeurPrincipalSimule> <GenerateurBaseScolaire> <MotDePasseService>
programme="$1"
serveur="$2"
generateur="$3"
outil="$4"
nom_essai=essai-relecture
. "$(dirname "$0")/serveur-simule-commun.sh"
journal="$essai/prog/Journaux/ServeurHttp/Application"
fichiers_echec="$journal/*.log"
racine_source="$(cd "$(dirname "$0")/../.." && pwd)"

preparer_publication "Superviseur1"
"$exe" 127.0.0.1 "$port" 2> "$essai/programme.err" &
pid_p=$!
attendre_publication
verifier_page_professeurs

# What the journals and the main server held before the order.
publication_sans_base() { cat "$journal"/*.log 2> /dev/null | grep -c "SetBaseXi (NIL)"; }
dechargements() { grep -c "classe=TCommandeSignalerDechargementBase" "$essai/serveur.out"; }
evenements="$essai/prog/JournalEvenements"
copies_journalisees() { grep -rh "Copie de la base écrite : " "$evenements" 2> /dev/null | grep -c "\.SAV"; }
sans_base=$(publication_sans_base)
dechargements_avant=$(dechargements)

mkdir "$essai/copies"
commande_serveur "enregistrer $essai/copies relecture"
# The read-back copy is the last one this side writes: once the journal
# tells it, the temporary base is gone.
attendre '[ "$(copies_journalisees)" -ge 2 ]' 1200 ||
  echec "le journal ne dit pas où vont les copies : $(ls "$essai/copies")"
for suffixe in MEMOIRE FICHIER; do
  grep -rqh "\"Base de données\", \"Informations\", \"Copie de la base écrite : $essai/copies/[^/]*_$suffixe\.SAV\"" \
    "$evenements" ||
    echec "le journal ne dit pas où va la copie $suffixe"
done
ls "$essai/copies" | grep -q "_FICHIER\.SAV$" || echec "pas de copie relue : $(ls "$essai/copies")"

# The published base still serves every space.
[ "$(publication_sans_base)" -eq "$sans_base" ] || echec "la publication a perdu sa base avec la copie relue"
verifier_page_professeurs
python3 "$racine_source/tools/ClientEspaces/connexion_comptes.py" "$port_web" \
  "$racine_source/tools/GenerateurBaseScolaire/comptes-essai.tsv" > "$essai/connexions.txt" ||
  echec "les espaces ne répondent plus après la copie relue : $(tail -3 "$essai/connexions.txt")"
grep -q "non publié" "$essai/connexions.txt" &&
  echec "un espace n'est plus publié : $(grep "non publié" "$essai/connexions.txt" | head -3)"
# The temporary base's end is not the published base's.
[ "$(dechargements)" -eq "$dechargements_avant" ] || echec "le serveur principal apprend un déchargement de la base publiée"

arreter_programme
attendre '[ "$(dechargements)" -gt "$dechargements_avant" ]' 100 ||
  echec "le serveur n'apprend pas le déchargement de la base à l'arrêt"
echo quitter >&3
exit 0
