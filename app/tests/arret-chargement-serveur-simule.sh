#!/bin/sh
# SIGTERM while the program waits for the main server's reply during the
# base's load, the main server stopped (SIGSTOP) and answering nothing: the
# program ends within 5 s, through its stop sequence ("Arrêt de
# l'application" in its journal) and with status 0, as a service manager
# that stops it expects. The simulated main server plays its part by
# itself and is told to hold back its replies from the order of a given
# rank of the load (counted from the base stream's request: 1, that
# request; 2, the stream's first piece); once that order came (the
# program then waits for its reply), the test stops the server by its
# process number, then sends SIGTERM. One run per rank, each with a new
# start of the program; the server is continued between them.
#
# arret-chargement-serveur-simule.sh <program> <ServeurPrincipalSimule> <GenerateurBaseScolaire> <MotDePasseService>
programme="$1"
serveur="$2"
generateur="$3"
outil="$4"
nom_essai=essai-arret-chargement
. "$(dirname "$0")/serveur-simule-commun.sh"
journal="$essai/prog/Journaux/ServeurHttp/Application"
fichiers_echec="$journal/*.log"
motdepasse=Superviseur1
# What is left at the end (a stopped server included) is ended at once,
# and waited for before its folder goes.
trap 'kill -KILL $pid_p $pid_s 2>/dev/null; wait $pid_p $pid_s 2>/dev/null; exec 3>&- 2>/dev/null; rm -rf "$essai"' EXIT

options_serveur=--automatique
demarrer_serveur_simule "$motdepasse"
ecrire_mot_de_passe_service "$motdepasse"

# The state of process $1 as /proc gives it (T: stopped).
etat_processus() { sed 's/^.*) \([A-Za-z]\) .*$/\1/' "/proc/$1/stat" 2> /dev/null; }

for rang in 1 2; do
  n_retenus=$(grep -c "^RETENU " "$essai/serveur.out")
  commande_serveur "retenir $rang"
  "$exe" 127.0.0.1 "$port" 2> "$essai/programme.err" &
  pid_p=$!
  attendre '[ "$(grep -c "^RETENU " "$essai/serveur.out")" -gt "$n_retenus" ]' 1800 ||
    echec "rang $rang : le chargement n'atteint pas l'ordre retenu"
  classe=$(grep "^RETENU " "$essai/serveur.out" | tail -n 1)
  kill -STOP "$pid_s"
  attendre '[ "$(etat_processus "$pid_s")" = T ]' 100 || echec "rang $rang : le serveur simulé ne s'arrête pas"
  kill -0 "$pid_p" 2> /dev/null || echec "rang $rang : le programme s'est arrêté seul"
  arreter_sous_5_s "$pid_p" "rang $rang ($classe)"
  pid_p=
  grep -q "AddressSanitizer\|runtime error" "$essai/programme.err" &&
    echec "rang $rang : $(head -5 "$essai/programme.err")"
  echo "rang $rang : $classe, arrêté en $duree ms"
  # The server goes on for the next run, its held replies sent to nobody.
  kill -CONT "$pid_s"
  commande_serveur liberer
done
echo quitter >&3
exit 0
