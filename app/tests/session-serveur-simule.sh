#!/bin/sh
# The program against the simulated main server, from start to a loaded
# base: the server serves a small generated school base and holds the
# supervisor "SPR"; the program, given the server's address and port as its
# two arguments, connects at once (no discovery), logs in under the reserved
# account with the service password of its parameter file, downloads and
# loads the base and reaches its loaded state. Its state trace shows each
# transition, its journal "Connecté au serveur". On SIGTERM it tells the
# server that the base is unloaded, then ends cleanly. Once the base is
# loaded, the server changes a subject and pushes the change, then asks both
# sides for their copy of the base, the program also for its base read back
# from its own stream: the three copies are equal table by table, the change
# included.
#
# session-serveur-simule.sh <program> <ServeurPrincipalSimule> <GenerateurBaseScolaire> [<MotDePasseService>]
# The password tool, when given, writes the scrambled service password into
# the program's parameter file (the password on its standard input); without
# it the supervisor's password is empty (and the parameter file holds none).
programme="$1"
serveur="$2"
generateur="$3"
outil="${4:-}"
nom_essai=essai-session
. "$(dirname "$0")/serveur-simule-commun.sh"

motdepasse=
[ -n "$outil" ] && motdepasse="Superviseur1"
demarrer_serveur_simule "$motdepasse"

# The state machine's trace on, through the program's registry file.
mkdir -p "$essai/prog/registre"
cat > "$essai/prog/registre/registre.mkreg" <<'FIN'
MKREGISTRE 1

[HKEY_LOCAL_MACHINE]

[HKEY_LOCAL_MACHINE\Software]

[HKEY_LOCAL_MACHINE\Software\Morvane Kelsa]

[HKEY_LOCAL_MACHINE\Software\Morvane Kelsa\Traces]
"EtatsClient"=dword:00000001
FIN
[ -n "$outil" ] && ecrire_mot_de_passe_service "$motdepasse"

"$exe" 127.0.0.1 "$port" 2> "$essai/programme.err" &
pid_p=$!
# The main server tells each connection its number, then sends its host
# record.
connecter_programme
grep -q "^RECU udp" "$essai/serveur.out" && echec "le programme cherche des serveurs par UDP"

trace="$essai/prog/$(basename "$programme").MachineAEtats.Traces"
attendre 'grep -q "à l.état \"TEtatServeurHttpBaseChargee\"" "$trace" 2>/dev/null' 1800 ||
  echec "la base n'est pas chargée : $(grep Transition "$trace" 2>/dev/null | tail -n 3)"
for etat in TEtatServeurHttpRechercheDeServeursSuspendue TEtatServeurHttpEnCoursDeConnexion \
  TEtatServeurHttpConnecte TEtatServeurHttpLogue; do
  grep -q "Transition de l'état \"$etat\"" "$trace" || echec "pas de transition depuis $etat"
done
grep -q "^LOGIN tcp 1" "$essai/serveur.out" || echec "pas de login"
grep -q "^FLUX termine" "$essai/serveur.out" || echec "pas de téléchargement"
grep -rq "Connecté au serveur" "$essai/prog/Journaux/ServeurHttp/Application/" || echec "pas de ligne « Connecté au serveur »"
# The parameter file holds the scrambled service password: its user only.
parametres="$essai/prog/$(basename "$programme").xcfg"
[ "$(stat -c %a "$parametres")" = 600 ] || echec "le fichier de paramètres n'est pas en 0600"
[ -n "$motdepasse" ] && grep -rq "$motdepasse" "$essai/prog/Journaux" && echec "un mot de passe est journalisé"

# A change pushed by the server reaches the loaded base; both sides then
# write their copy, equal table by table.
echo "pousser matiere 1 Lettres modernes" >&3
attendre 'grep -q "^POUSSE " "$essai/serveur.out"' 300 || echec "le changement n'est pas poussé"
mkdir "$essai/copies"
# With the read-back, the program also writes the copy of its base read back
# from its own stream ("FICHIER"): the base it holds has no file of its own.
echo "enregistrer $essai/copies relecture" >&3
attendre '[ "$(ls "$essai/copies" | grep -c "_MEMOIRE\.SAV$")" -ge 2 ] && ls "$essai/copies" | grep -q "_FICHIER\.SAV$"' 600 ||
  echec "les copies ne sont pas écrites : $(ls "$essai/copies")"
sleep 1
set -- "$essai"/copies/*_MEMOIRE.SAV "$essai"/copies/*_FICHIER.SAV
[ $# -eq 3 ] || echec "copies inattendues : $(ls "$essai/copies")"
for autre in "$2" "$3"; do
  echo "comparer $1 $autre" >&3
  attendre '[ "$(grep -c "^COMPARAISON " "$essai/serveur.out")" -ge "$((${n_comparaisons:-0} + 1))" ]' 300 ||
    echec "pas de comparaison de $autre"
  n_comparaisons=$(grep -c "^COMPARAISON " "$essai/serveur.out")
done
differences=$(grep "^DIFFERENCE\|^ABSENTE" "$essai/serveur.out")
[ -z "$differences" ] || echec "les copies diffèrent : $(echo "$differences" | head -n 5)"
[ "$(grep -c "^COMPARAISON .* tables=[1-9]" "$essai/serveur.out")" -eq 2 ] || echec "aucune table comparée"

arreter_programme
attendre 'grep -q "classe=TCommandeSignalerDechargementBase" "$essai/serveur.out"' 300 ||
  echec "le serveur n'apprend pas le déchargement de la base"
echo quitter >&3
exit 0
