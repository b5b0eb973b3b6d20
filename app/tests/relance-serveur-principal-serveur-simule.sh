#!/bin/sh
# The main server dies in the middle of the base's load and is started again
# on the same port: the program comes back, loads the base again and
# publishes again, whatever the moment of the death. The simulated main
# server serves a generated base and plays its part by itself; the program
# runs as "make run ARGS=\"127.0.0.1 <port>\"" starts it, with automatic
# publication.
# - Its very first load: the server dies at the second piece of the base's
#   whole stream (the program has no copy of the base yet).
# - Then each run, once the program publishes: the server is told to die at
#   the order of rank n counted from the next stream request (1: the base
#   stream asked for; then its pieces, the user parameters' stream, and the
#   calls of the base's reading, which fetches the main server's services),
#   then disconnects the program, which connects again and loads the base
#   (from its copy now, the server sending what changed): the server dies at
#   that order, as a crash ends it.
# After each death a new server is started on the same port at once, and
# the program must publish again ("Démarrage OK." once more in its journal)
# within one generous deadline. The first run dies at the first call of the
# reading (once both streams have come), the others at ranks spread over
# the whole load, from the base stream's request to the last call of the
# reading, as a first reload counted them.
#
# relance-serveur-principal-serveur-simule.sh <program> <ServeurPrincipalSimule> <GenerateurBaseScolaire> <MotDePasseService> [runs]
# (3 runs by default; the whole figure is taken with 20).
programme="$1"
serveur="$2"
generateur="$3"
outil="$4"
essais="${5:-3}"
nom_essai=essai-relance-serveur
. "$(dirname "$0")/serveur-simule-commun.sh"
journal="$essai/prog/Journaux/ServeurHttp/Application"
fichiers_echec="$journal/*.log"
motdepasse=Superviseur1

# The server plays a main server by itself: each new connection is told its
# number and the host record, unasked.
options_serveur=--automatique
preparer_publication "$motdepasse"

# The publications started so far, in every journal of the program.
publications() {
  cat "$journal"/*.log 2>/dev/null | grep -c " :  *Démarrage OK\."
}
# A new server on the same port, its output after the dead one's.
relancer_serveur() {
  exec 3>&-
  n_prets=$(grep -c "^PRET " "$essai/serveur.out")
  "$serveur" --tcp "127.0.0.1:$port" --udp 127.0.0.1:0 --base "$essai/base.vlm" --mot-de-passe-spr "$motdepasse" \
    --version-host 21.0.0.7 --automatique < "$essai/entree" >> "$essai/serveur.out" 2>&1 &
  pid_s=$!
  exec 3> "$essai/entree"
  attendre '[ "$(grep -c "^PRET " "$essai/serveur.out")" -gt "$n_prets" ]' 600 ||
    echec "le serveur simulé ne redémarre pas sur le port $port"
}

# The server dead at the order it was told ($1 names the run), a new one on
# the same port, and the program publishing again.
attendre_mort_et_relancer() {
  attendre '[ "$(grep -c "^MORT " "$essai/serveur.out")" -gt "$n_morts" ]' 1800 ||
    echec "$1 : le serveur ne meurt pas à l'ordre $rang du chargement"
  attendre '! kill -0 "$pid_s" 2>/dev/null' 300 || echec "$1 : le serveur mort tourne encore"
  wait "$pid_s" 2>/dev/null
  # Counted once the server is dead: a publication before its death (a rank
  # past the load) is not the one waited for.
  avant=$(publications)
  classe=$(grep "^MORT " "$essai/serveur.out" | tail -n 1)
  relancer_serveur
  attendre '[ "$(publications)" -gt "$avant" ]' 1800 ||
    echec "$1 : pas de nouvelle publication après la mort du serveur ($classe)"
  kill -0 "$pid_p" 2>/dev/null || echec "$1 : le programme s'est arrêté"
  echo "$1 : $classe, publié de nouveau"
}

rang=3
n_morts=0
commande_serveur "mourir $rang"
"$exe" 127.0.0.1 "$port" 2> "$essai/programme.err" &
pid_p=$!
attendre_mort_et_relancer "premier chargement"

# One reload uninterrupted first: the program disconnected connects again
# and loads the base as every run below does (from its cache of the base
# now, the main server sending only what changed). Its orders, counted as
# "mourir" counts them: from the base stream's request (rank 1) to the
# external files' downloads, which follow the load; and the rank of the
# reading's first call, the first order after the user parameters' end
# signal.
avant=$(publications)
commande_serveur "deconnecter 2"
attendre '[ "$(publications)" -gt "$avant" ]' 1800 || echec "pas de nouvelle publication après une déconnexion"
awk '/CM_ENVOYER_OrdreReseau/ && suivi { if ($0 ~ /classe=TOrdreTelechargementFichierExterne/) suivi = 0; else ++n }
     /^FLUX demande [0-9]+ TInfosProductionFluxNetBase / { suivi = 1; n = 1; lecture = 0 }
     /^FLUX demande [0-9]+ TInfosFluxParametresUtilisateur / { parametres = $3 }
     /^FLUX termine / && suivi && $3 == parametres { lecture = n + 1 }
     END { print n, lecture }' "$essai/serveur.out" > "$essai/chargement.txt"
read ordres lecture < "$essai/chargement.txt"
[ "${lecture:-0}" -gt 1 ] && [ "$lecture" -le "$ordres" ] ||
  echec "pas d'appel de la lecture après les flux : $(cat "$essai/chargement.txt")"

essai_n=1
while [ "$essai_n" -le "$essais" ]; do
  if [ "$essai_n" -eq 1 ]; then
    rang=$lecture
  else
    rang=$((1 + (essai_n - 2) * ordres / (essais - 1)))
  fi
  n_morts=$(grep -c "^MORT " "$essai/serveur.out")
  commande_serveur "mourir $rang"
  commande_serveur "deconnecter 2"
  attendre_mort_et_relancer "essai $essai_n"
  essai_n=$((essai_n + 1))
done

# The spaces answer once more.
verifier_page_professeurs
arreter_programme
echo quitter >&3
exit 0
