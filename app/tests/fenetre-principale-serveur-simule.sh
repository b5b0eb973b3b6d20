#!/bin/sh
# The real program by hand under a display (Xvfb) against the simulated main
# server, its address and port as arguments, driven with xdotool as a user
# would:
# - once connected, the main window shows disabled behind the connection
#   dialog ("Connexion"): a click on its publish button asks nothing;
# - a wrong reserved password: the link's refusal ("Accès à la base
#   impossible !"), the connection closed, the server selection screen
#   back; the parameter file unchanged, the password written nowhere; the
#   program started again on the server, the dialog again;
# - the right one: the window enabled, the base loaded (its name shown);
# - "Publier la base" asks the administrator ("Connexion de
#   l'administrateur"), the publication starts and a browser gets a space's
#   page; the publication button shows the publication frame after asking
#   again (its creation writes the published spaces back to the server,
#   which runs the program's services, --services-base);
# - "Fichier" > "Quitter" while connected asks again, stops the
#   publication ("Arrêt manuel de la publication") and the program ends
#   with 0;
# - "CONFIG_HTTP" opens the HTTP configuration window, closed by Escape.
# Captured and compared: the connection dialog, the window at home, the
# administrator's dialog, the window published, the publication frame in
# it (its address, port and URLs masked) and the HTTP configuration window
# (app/tests/references: the tools' references where the window is the
# same, programme-*.png else).
#
# fenetre-principale-serveur-simule.sh <program> <ServeurPrincipalSimule> <GenerateurBaseScolaire> <MotDePasseService>
programme="$1"
serveur="$2"
generateur="$3"
outil="$4"
nom_essai=essai-fenetre-principale
# The server runs the program's services on its base: the publication
# frame's boxes are answered as a main server answers them.
options_serveur="--services-base"
. "$(dirname "$0")/fenetres-commun.sh"
. "$(dirname "$0")/serveur-simule-commun.sh"
pid_c=
trap 'kill $pid_p $pid_s $pid_c 2>/dev/null; exec 3>&- 2>/dev/null; rm -rf "$essai" "$XDG_RUNTIME_DIR"' EXIT
journal="$essai/prog/Journaux/ServeurHttp/Application"
evenements="$essai/prog/JournalEvenements"
fichiers_echec="$journal/*.log $evenements/*"
mdp=Superviseur1
# The main window's title: the product, its year and version.
titre_fenetre='VIRAMEL .net .*'
# Points of the main window (800 x 585, its menu bar 21 px high): the
# publish button, the banner's publication button, the "Fichier" menu.
bouton_activation="725 538"
bouton_publication="596 44"
menu_fichier="20 10"
# Captures the window until it agrees with its reference, at most $3
# tenths (the base's loading, the publication's start).
capturer_pendant() {
  _cp_id="$1"
  _cp_nom="$2"
  attendre 'capturer "$_cp_id" "$_cp_nom" && comparer "$_cp_nom" "$_cp_nom.png" 2> /dev/null' "$3" ||
    { comparer "$_cp_nom" "$_cp_nom.png"; return 1; }
}
# The publication frame's address, port and addresses vary with the free
# port (five digits never holding "11", as port_libre draws them: the
# columns, as wide as their texts, stay in place): masked in the capture
# (and its reference).
masquer_cadre() {
  convert "$captures/$1.png" -fill black -draw "rectangle 250,126 345,152" -draw "rectangle 462,127 518,153" \
    -draw "rectangle 186,176 375,350" -draw "rectangle 479,176 799,350" "$captures/$1.png"
}
lignes_journal() {
  cat "$journal"/*.log 2> /dev/null
}
# Clicks the point "$1" of the main window until the administrator's dialog
# shows (a click on a disabled window does nothing), at most 30 s.
cliquer_jusqua_administrateur() {
  _ca_point="$1"
  attendre 'xdotool mousemove --window "$fenetre" $_ca_point click 1 sleep 0.5 &&
    [ -n "$(fenetre_visible "Connexion de l.administrateur")" ]' 60
}

# The simulated server, the program's parameter file (publication on the
# loopback on a free port, not started by itself), the program.
preparer_publication "$mdp"
sed -i 's|<AUTOPUBLICATION>1</AUTOPUBLICATION>|<AUTOPUBLICATION>0</AUTOPUBLICATION>|' "$parametres"
grep -q "<AUTOPUBLICATION>0</AUTOPUBLICATION>" "$parametres" || echec "la publication automatique n'est pas ôtée"
"$exe" 127.0.0.1 "$port" 2> "$essai/programme.err" &
pid_p=$!
connecter_programme

# Connected: the dialog, the main window disabled behind it.
attendre '[ -n "$(fenetre_visible Connexion)" ]' 600 || echec "pas de dialogue « Connexion »"
dialogue=$(fenetre_visible Connexion)
attendre '[ -n "$(fenetre_visible "$titre_fenetre")" ]' 300 || echec "la fenêtre principale n'est pas montrée"
fenetre=$(fenetre_visible "$titre_fenetre")
xdotool mousemove --window "$fenetre" $bouton_activation click 1
# What the click would have opened by now, the window enabled.
attendre '[ -n "$(fenetre_visible "Connexion de l.administrateur")" ]' 10 &&
  echec "la fenêtre principale répond sous le dialogue de connexion"
xdotool mousemove 1270 1010
capturer_jusqua "$dialogue" programme-dialogue-connexion programme-dialogue-connexion.png ||
  echec "le dialogue de connexion n'est pas tel que sa référence"

# A wrong password: the link's refusal, the dialog again; nothing written.
avant=$(md5sum < "$parametres")
saisir_mot_de_passe Connexion Mauvais || echec "le dialogue de connexion ne prend pas le mot de passe"
attendre 'lignes_journal | grep -q "Accès à la base impossible ! : Votre identifiant ou votre mot de passe est incorrect"' 300 ||
  echec "pas de refus du lien"
# The link refused and closed: windowed, the program is back on the server
# selection screen (770 x 600), where the user chooses again; the two
# arguments connect at the first start only. Nothing written, the typed
# password nowhere.
fenetre_de_taille VIRAMEL 770x600 600 > /dev/null ||
  echec "l'écran de choix ne revient pas après le refus : $(lignes_journal | grep EPS_ | tail -4)"
[ "$(md5sum < "$parametres")" = "$avant" ] || echec "le refus a écrit dans le fichier de paramètres"
grep -q "Mauvais\|MAUVAIS" "$parametres" "$journal"/*.log "$essai/programme.err" 2> /dev/null &&
  echec "le mot de passe tapé est écrit"
# Started again on the server: connected at once, the dialog again.
kill -TERM "$pid_p"
attendre '! kill -0 "$pid_p" 2>/dev/null' 600 || echec "le programme ne s'arrête pas après le refus"
wait "$pid_p"
"$exe" 127.0.0.1 "$port" 2>> "$essai/programme.err" &
pid_p=$!
attendre 'grep -q "^CONNEXION tcp 2" "$essai/serveur.out"' 600 || echec "pas de nouvelle connexion après le refus"
echo identifier >&3
echo envoyerhost >&3
attendre '[ -n "$(fenetre_visible Connexion)" ]' 600 || echec "le dialogue n'est pas montré après le refus"
attendre '[ -n "$(fenetre_visible "$titre_fenetre")" ]' 300 || echec "la fenêtre principale n'est pas montrée"
fenetre=$(fenetre_visible "$titre_fenetre")

# The right one: logged in, the base loaded, the window enabled at home.
saisir_mot_de_passe Connexion "$mdp" || echec "le dialogue ne prend pas le mot de passe"
attendre '[ -z "$(fenetre_visible Connexion)" ]' 300 || echec "le dialogue reste après le bon mot de passe"
attendre 'lignes_journal | grep -q "EPS_EnCoursDeChargementBase -> EPS_BaseChargee"' 1800 || echec "la base n'est pas chargée"
xdotool mousemove 1270 1010
capturer_pendant "$fenetre" programme-fenetre-accueil 600 || echec "la fenêtre n'est pas à l'accueil, la base chargée"

# Published from the button, the administrator asked. The window may still
# be disabled a moment behind the load's last waits: clicked until it asks.
cliquer_jusqua_administrateur "$bouton_activation" || echec "l'administrateur n'est pas demandé"
xdotool mousemove 1270 1010
capturer_jusqua "$(fenetre_visible "Connexion de l.administrateur")" programme-dialogue-administrateur \
  dialogue-utilisateur.png || echec "le dialogue de l'administrateur n'est pas tel que sa référence"
saisir_mot_de_passe "Connexion de l.administrateur" "$mdp" || echec "le dialogue de l'administrateur ne prend pas le mot de passe"
attendre '[ -z "$(fenetre_visible "Connexion de l.administrateur")" ]' 300 || echec "le dialogue de l'administrateur reste"
attendre 'lignes_journal | grep -q "Démarrage OK\."' 600 || echec "la publication ne démarre pas"
lignes_journal | grep -q " : Démarrage manuel de la publication" || echec "pas de démarrage manuel au journal"
curl -sS --max-time 30 -A "Mozilla/5.0 (X11; Linux x86_64; rv:115.0) Gecko/20100101 Firefox/115.0" \
  "http://127.0.0.1:$port_web/professeur.html" > "$essai/page.html" || echec "pas de page sur le port de publication"
grep -q "XHTML 1.0 Transitional" "$essai/page.html" || echec "pas de page d'entrée des professeurs"
xdotool mousemove 1270 1010
capturer_pendant "$fenetre" programme-fenetre-publiee 100 || echec "la fenêtre publiée n'est pas telle que sa référence"

# The publication frame, asked for again.
cliquer_jusqua_administrateur "$bouton_publication" || echec "le cadre de publication ne demande pas l'administrateur"
saisir_mot_de_passe "Connexion de l.administrateur" "$mdp" || echec "le cadre de publication ne demande pas l'administrateur"
attendre '[ -z "$(fenetre_visible "Connexion de l.administrateur")" ]' 300 || echec "le dialogue de l'administrateur reste"
# Its creation writes the published spaces back: the server runs each.
attendre 'grep -q "^SERVICE IServicePublicationSurInternet.ModifierPublie " "$essai/serveur.out"' 300 ||
  echec "le cadre de publication ne réécrit pas les espaces publiés"
xdotool mousemove 1270 1010
attendre 'capturer "$fenetre" programme-cadre-publication && masquer_cadre programme-cadre-publication &&
  comparer programme-cadre-publication programme-cadre-publication.png 2> /dev/null' 300 || {
  comparer programme-cadre-publication programme-cadre-publication.png
  echec "le cadre de publication n'est pas tel que sa référence"
}

# "Quitter" while connected: asked, the publication stopped, status 0.
visibles=$(fenetres_visibles | wc -l)
xdotool mousemove --window "$fenetre" $menu_fichier click 1
attendre '[ "$(fenetres_visibles | wc -l)" -gt "$visibles" ]' 300 ||
  echec "le menu « Fichier » ne s'ouvre pas"
# Its last item, "Quitter".
xdotool key --delay 100 Up Return
saisir_mot_de_passe "Connexion de l.administrateur" "$mdp" || echec "la fermeture ne demande pas l'administrateur"
attendre '! kill -0 "$pid_p" 2>/dev/null' 600 || echec "le programme ne s'arrête pas"
wait "$pid_p"
statut=$?
pid_p=
[ "$statut" -eq 0 ] || echec "fin avec le statut $statut"
lignes_journal | grep -q " : Arrêt manuel de la publication" || echec "la publication n'est pas arrêtée à la fermeture"
grep -q "AddressSanitizer\|runtime error" "$essai/programme.err" && echec "$(head -5 "$essai/programme.err")"

# The HTTP configuration window of the program.
"$exe" CONFIG_HTTP "Configuration HTTP" 2> "$essai/config.err" &
pid_c=$!
id=$(fenetre_par_titre "Configuration HTTP" 600) || echec "pas de fenêtre « Configuration HTTP »"
xdotool mousemove 1270 1010
capturer_jusqua "$id" programme-configuration-http configuration-http.png ||
  echec "la fenêtre de configuration HTTP n'est pas telle que sa référence"
touche "$id" Escape
attendre '! kill -0 "$pid_c" 2>/dev/null' 300 || echec "la fenêtre de configuration ne se ferme pas"
wait "$pid_c"
statut=$?
pid_c=
[ "$statut" -eq 0 ] || echec "configuration HTTP : fin avec le statut $statut"
echo quitter >&3
exit 0
