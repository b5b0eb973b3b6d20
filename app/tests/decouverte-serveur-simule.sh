#!/bin/sh
# Started without a main server's address, the program searches servers
# over UDP: it broadcasts its presence request to the UDP port of its
# Client.cfg, journals the server that answers, and connects to none. The
# broadcast stays in a network namespace of the test's own, on its loopback
# (the simulated server listens there on every address); the test is
# skipped (77) where no namespace can be made.
# Usage: decouverte-serveur-simule.sh <program> <simulated server>
programme=$1
serveur=$2
if [ -z "${MK_ESPACE_RESEAU_ESSAI:-}" ]; then
  unshare -n true 2>/dev/null || { echo "pas d'espace réseau à soi : essai sauté"; exit 77; }
  MK_ESPACE_RESEAU_ESSAI=1 exec unshare -n "$0" "$@"
fi
ip link set lo up && ip route add broadcast 255.255.255.255 dev lo table local ||
  { echo "ECHEC : la boucle locale de l'espace réseau n'est pas prête" >&2; exit 1; }
generateur=
nom_essai=essai-decouverte
. "$(dirname "$0")/serveur-simule-commun.sh"

mkfifo "$essai/entree"
"$serveur" --tcp 127.0.0.1:0 --udp 0.0.0.0:0 --version-host 21.0.0.7 < "$essai/entree" > "$essai/serveur.out" 2>&1 &
pid_s=$!
exec 3> "$essai/entree"
attendre 'grep -q "^PRET " "$essai/serveur.out"' 300 || echec "le serveur simulé ne démarre pas"
port=$(sed -n 's/^PRET tcp=\([0-9]*\) .*/\1/p' "$essai/serveur.out")
port_udp=$(sed -n 's/^PRET tcp=[0-9]* udp=\([0-9]*\).*/\1/p' "$essai/serveur.out")
python3 "$(dirname "$0")/client_cfg.py" "$essai/prog/Client.cfg" 0 "$port_udp" || echec "Client.cfg n'est pas écrit"

"$exe" < /dev/null 2> "$essai/programme.err" &
pid_p=$!
journal="$essai/prog/Journaux/ServeurHttp/Application"
fichiers_echec="$(echo "$journal"/* 2>/dev/null)"
attendre 'grep -q "^RECU udp 1 " "$essai/serveur.out"' 300 || echec "aucune demande de présence ne parvient au serveur"
trouve="Serveur trouvé sur le réseau : ServeurSimule (127.0.0.1, port TCP $port), base \"BaseSimulee.vdb\", version 21.0.0.7"
attendre 'grep -rqF "$trouve" "$journal" 2>/dev/null' 300 || {
  fichiers_echec="$(ls "$journal"/* 2>/dev/null)"
  echec "le serveur trouvé n'est pas journalisé"
}
# Two more presence requests (one every 5 s): the server is journalled
# once, and the program connects to nothing by itself.
premiers=$(grep -c "^RECU udp 1 " "$essai/serveur.out")
attendre '[ "$(grep -c "^RECU udp 1 " "$essai/serveur.out")" -ge $((premiers + 3)) ]' 200 ||
  echec "les demandes de présence s'arrêtent"
[ "$(grep -rhF "$trouve" "$journal" | wc -l)" -eq 1 ] || echec "le serveur est journalisé plus d'une fois"
grep -q "^CONNEXION tcp" "$essai/serveur.out" && echec "le programme s'est connecté sans qu'on le lui demande"
arreter_programme
[ -s "$essai/programme.err" ] && echec "sortie d'erreur inattendue"
echo "OK"
