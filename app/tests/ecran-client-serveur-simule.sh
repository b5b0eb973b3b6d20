#!/bin/sh
# The program started by hand under a display (Xvfb) without arguments,
# its Client.cfg naming the simulated main server's discovery port and one
# configured server: the server selection screen shows, 770 x 600, with
# the server found by the discovery and the configured one; the found
# server first in italics, its address then "Serveur indéterminé ...", while
# its host record names no base (ecran-client-indetermine.png), then, its
# base named, as captured in app/tests/references/ecran-client.png; the found server
# chosen with the pointer (the configured one chosen before it no longer
# is: ecran-client-choix.png) and "Se connecter" pressed, the main window shows
# behind the dialog "Connexion", the password typed there, the base loads
# and is published; the simulated server stopped, the screen comes back
# without it (ecran-client-sans-serveur.png) and the main window goes; SIGTERM ends the program with 0. The broadcast
# of the discovery stays in a network namespace of the test's own, where
# the ports are fixed; skipped (77) where no namespace can be made.
#
# ecran-client-serveur-simule.sh <program> <simulated server> <GenerateurBaseScolaire> <MotDePasseService>
programme="$1"
serveur="$2"
generateur="$3"
outil="$4"
if [ -z "${MK_ESPACE_RESEAU_ESSAI:-}" ]; then
  unshare -n true 2>/dev/null || { echo "pas d'espace réseau à soi : essai sauté"; exit 77; }
  MK_ESPACE_RESEAU_ESSAI=1 exec unshare -n "$0" "$@"
fi
if [ -z "${MK_SOUS_XVFB:-}" ]; then
  ip link set lo up && ip route add broadcast 255.255.255.255 dev lo table local ||
    { echo "ECHEC : la boucle locale de l'espace réseau n'est pas prête" >&2; exit 1; }
fi
nom_essai=essai-ecran-client
. "$(dirname "$0")/fenetres-commun.sh"
. "$(dirname "$0")/serveur-simule-commun.sh"
journal="$essai/prog/Journaux/ServeurHttp/Application"
fichiers_echec="$(echo "$journal"/*)"

# The program's shown windows are told by their size (the hidden one of the
# same title left out).
aucune_fenetre_visible() {
  ! fenetre_de_taille VIRAMEL "$1" 1 > /dev/null
}
# A click at a point of the window's client area.
cliquer() {
  eval "$(xdotool getwindowgeometry --shell "$1")"
  xdotool mousemove $((X + $2)) $((Y + $3)) click 1
}

# In the namespace the ports are the test's own: the screen shows the same
# texts at every run.
port_tcp=49310
port_udp=49311
options_serveur="--tcp 127.0.0.1:$port_tcp --udp 0.0.0.0:$port_udp --host-sans-base"
preparer_publication "Superviseur1"
python3 "$(dirname "$0")/client_cfg.py" "$essai/prog/Client.cfg" 0 "$port_udp" serveur.lycee.fr 49300 "Salle des professeurs" ||
  echec "Client.cfg n'est pas écrit"

"$exe" < /dev/null 2> "$essai/programme.err" &
pid_p=$!
id=$(fenetre_de_taille VIRAMEL 770x600 300) || echec "l'écran de choix du serveur ne s'affiche pas"
trouve="Serveur trouvé sur le réseau : ServeurSimule (127.0.0.1, port TCP $port_tcp)"
attendre 'grep -rqF "$trouve" "$journal" 2>/dev/null' 300 || echec "le serveur n'est pas découvert"
xdotool mousemove 1270 1010
capturer_jusqua "$id" ecran-client-indetermine ecran-client-indetermine.png ||
  echec "le serveur sans base n'est pas montré tel que sa référence"
# Its base named: the next host record (at most 5 s on) identifies it.
echo nommerbase >&3
attendre 'capturer "$id" ecran-client && comparer ecran-client ecran-client.png 2> /dev/null' 300 ||
  { comparer ecran-client ecran-client.png; echec "l'écran n'est pas tel que sa référence"; }
grep -q "^CONNEXION tcp" "$essai/serveur.out" && echec "le programme s'est connecté sans qu'on le choisisse"

# The configured server chosen, then the found one: a click in one list
# clears the other, and one line chosen enables the buttons
# (ecran-client-choix.png).
cliquer "$id" 100 382
cliquer "$id" 100 150
xdotool mousemove 1270 1010
capturer_jusqua "$id" ecran-client-choix ecran-client-choix.png || echec "le choix n'est pas tel que sa référence"
# "Se connecter".
cliquer "$id" 690 579
attendre 'grep -q "^CONNEXION tcp 1" "$essai/serveur.out"' 300 || echec "le programme ne se connecte pas au serveur choisi"
echo identifier >&3
echo envoyerhost >&3
# The password typed in the dialog "Connexion" once it shows (the dialog
# hands it on in capitals); the screen is gone by then.
saisir_mot_de_passe_connexion
aucune_fenetre_visible 770x600 || echec "l'écran de choix reste affiché une fois connecté"
attendre 'grep -rq "Démarrage OK\." "$journal" 2>/dev/null' 1800 || echec "la base n'est pas chargée et publiée"
principale=$(fenetre_de_taille VIRAMEL 800x585 300) || echec "la fenêtre principale ne s'affiche pas"

# The main server gone: the screen again, the main window hidden.
echo quitter >&3
exec 3>&-
wait "$pid_s" 2> /dev/null
pid_s=
id=$(fenetre_de_taille VIRAMEL 770x600 600) || echec "l'écran de choix ne revient pas quand le serveur s'arrête"
aucune_fenetre_visible 800x585 || echec "la fenêtre principale reste affichée sans serveur"
# The server that no longer answers is no longer listed
# (ecran-client-sans-serveur.png).
xdotool mousemove 1270 1010
capturer_jusqua "$id" ecran-client-sans-serveur ecran-client-sans-serveur.png ||
  echec "l'écran revenu n'est pas tel que sa référence"
arreter_programme
grep -q "AddressSanitizer\|runtime error" "$essai/programme.err" && echec "$(head -5 "$essai/programme.err")"
exit 0
