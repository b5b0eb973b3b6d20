#!/bin/sh
# The assistant's help service in the program run by hand under a display
# (Xvfb) against the simulated main server. The program carries no help
# description: once it has published, the publication frame is opened from
# the main window's banner (the administrator logged in; the main window's
# own band has no help button); the frame's help button
# shows no hint when the pointer rests on it, and a click on it (xdotool)
# opens no window and changes nothing of the main window's pixels. Then a
# help description of the frame's help page ("MFicheTestPagesNet", a test
# resource laid in the program's resources only here) makes the same click
# show the assistant's box with its title and text: the service is
# registered. Escape closes the box; SIGTERM ends the program with 0.
#
# aide-serveur-simule.sh <program> <ServeurPrincipalSimule> <GenerateurBaseScolaire> <MotDePasseService>
programme="$1"
serveur="$2"
generateur="$3"
outil="$4"
nom_essai=essai-aide
. "$(dirname "$0")/fenetres-commun.sh"
. "$(dirname "$0")/serveur-simule-commun.sh"
evenements="$essai/prog/JournalEvenements"
fichiers_echec="$essai/prog/Journaux/ServeurHttp/Application/*.log $evenements/*"
# The main window's places (800 x 585): the banner's publication button,
# the publication frame's help button and its square (22 x 22).
bouton_publication="596 44"
bouton_aide="774 110"
carre_aide="22x22+763+99"
# pixel <capture> <x> <y>: its colour in hexadecimal.
pixel() { convert "$captures/$1.png" -format "%[hex:p{$2,$3}]" info:; }
# montree <title>: a window of that exact title is shown (searched windows
# may not be mapped yet).
montree() { fenetre_visible "$1" > /dev/null; }
# identiques <capture> <capture>: not one pixel differs.
identiques() {
  _differents=$(compare -metric AE "$captures/$1.png" "$captures/$2.png" "$captures/$2-diff.png" 2>&1 > /dev/null)
  [ "${_differents%% *}" = 0 ]
}
# carres_identiques <capture> <capture> <geometry>: not one pixel of that
# part differs.
carres_identiques() {
  _differents=$(compare -metric AE "$captures/$1.png[$3]" "$captures/$2.png[$3]" null: 2>&1)
  [ "${_differents%% *}" = 0 ]
}
# difference <capture> <capture>: how many pixels differ and where (the
# box that holds them), the two captures and their differences kept under
# names of this run's process number, for a failure read afterwards.
difference() {
  _cd="$captures/$nom_essai-$$"
  cp "$captures/$1.png" "$_cd-$1.png"
  cp "$captures/$2.png" "$_cd-$2.png"
  _nd=$(compare -metric AE "$_cd-$1.png" "$_cd-$2.png" "$_cd-$2-diff.png" 2>&1 > /dev/null)
  _bd=$(convert "$_cd-$1.png" "$_cd-$2.png" -compose difference -composite -colorspace gray -threshold 0 \
    -format "%@" info: 2> /dev/null)
  echo "${_nd%% *} pixels différents dans $_bd ($_cd-$1.png, $_cd-$2.png, $_cd-$2-diff.png)"
}

preparer_publication "Superviseur1"
"$exe" 127.0.0.1 "$port" 2> "$essai/programme.err" &
pid_p=$!
attendre_publication
# Its title: the application's, with its year and version.
# (the visible one: the hidden server selection screen bears it too).
id=
attendre 'id=$(fenetre_visible "VIRAMEL \.net .*"); [ -n "$id" ]' 300 || echec "pas de fenêtre principale"
premier_plan "$id"
# The home as it stays, to tell the frame from it: the home picture is no
# plain background, so no fixed pixel of it can stand for the frame's absence.
xdotool mousemove 1270 1010
capturer "$id" aide-accueil || echec "la fenêtre principale ne se capture pas"
attendre 'capturer "$id" aide-accueil2 && identiques aide-accueil aide-accueil2 || { cp "$captures/aide-accueil2.png" "$captures/aide-accueil.png"; false; }' 300 ||
  echec "l'accueil ne se stabilise pas"
# The pointer off the window as soon as the button is clicked, long before
# the administrator's dialog closes: the dialog's closing finds it off the
# window, so the frame shows with the banner's button no longer drawn as
# under the pointer. Moved off once the frame showed, its leaving could be
# painted after the two captures that find the frame settled (the program
# kept waiting by a loaded machine), and the comparison after the click
# took that repaint for the click's.
xdotool mousemove --window "$id" $bouton_publication click 1
xdotool mousemove 1270 1010
dialogue=$(fenetre_par_titre "Connexion de l'administrateur" 300) || echec "l'administrateur n'est pas demandé"
attendre 'montree "Connexion de l.administrateur"' 300 || echec "le dialogue de l'administrateur ne se montre pas"
touche "$dialogue" S u p e r v i s e u r 1 Return Return
attendre '! montree "Connexion de l.administrateur"' 300 ||
  echec "le dialogue de l'administrateur ne se ferme pas"
# The frame shown: its help button where the home showed its picture.
attendre 'capturer "$id" aide-cadre && [ "$(pixel aide-cadre $bouton_aide)" != "$(pixel aide-accueil $bouton_aide)" ]' 300 ||
  echec "le cadre de publication ne s'ouvre pas"
# The frame as it stays.
attendre 'capturer "$id" aide-avant && identiques aide-cadre aide-avant || { cp "$captures/aide-avant.png" "$captures/aide-cadre.png"; false; }' 300 ||
  echec "le cadre ne se stabilise pas"
avant=$(fenetres_visibles)
# The pointer on the help button: once the program has the motion (the
# button drawn as under the pointer), no hint shows, however long it rests.
xdotool mousemove --window "$id" $bouton_aide
attendre 'capturer "$id" aide-survol && ! carres_identiques aide-avant aide-survol "$carre_aide"' 300 ||
  echec "le bouton d'aide ne se montre pas sous le pointeur"
attendre '[ "$(fenetres_visibles)" != "$avant" ]' 20 && echec "une bulle ou une fenêtre s'ouvre sur le bouton d'aide"
# A click: no box, nothing changed. The pointer's leaving reaches the
# program after the click: the window as it was (the button no longer
# drawn as under the pointer) shows the click handled, and what it would
# have opened mapped.
xdotool click 1
attendre '[ "$(fenetres_visibles)" != "$avant" ]' 20 && echec "le clic sur le bouton d'aide ouvre une fenêtre"
xdotool mousemove 1270 1010
attendre 'capturer "$id" aide-apres && identiques aide-avant aide-apres' 300 ||
  echec "le clic sur le bouton d'aide change la fenêtre : $(difference aide-avant aide-apres)"
[ "$(fenetres_visibles)" = "$avant" ] || echec "le clic sur le bouton d'aide ouvre une fenêtre"
kill -0 "$pid_p" 2> /dev/null || echec "le programme s'est arrêté"

# A description of the frame's help page, laid in the program's resources
# for this test alone: the same click shows its box, the service being
# registered.
mkdir -p "$essai/prog/ressources/DFM"
printf '%s\r\n' "object MFicheTestPagesNet: TMKTraductionEditeur" \
  "  TexteRiche = '{\\rtf1 Les pages se testent depuis l''adresse de chaque espace.\\par}'" \
  "  Titre = 'Test des pages'" "end" > "$essai/prog/ressources/DFM/MFICHETESTPAGESNET"
xdotool mousemove --window "$id" $bouton_aide click 1
boite=$(fenetre_par_titre "Test des pages" 300) || echec "le service d'aide ne fait pas la boîte décrite"
attendre 'montree "Test des pages"' 300 || echec "le service d'aide ne montre pas la boîte décrite"
touche "$boite" Escape
attendre '! montree "Test des pages"' 300 ||
  echec "la boîte d'aide ne se ferme pas"
arreter_programme
grep -q "AddressSanitizer\|runtime error" "$essai/programme.err" && echec "$(head -5 "$essai/programme.err")"
echo quitter >&3
exit 0
