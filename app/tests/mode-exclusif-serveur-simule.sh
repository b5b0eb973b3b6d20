#!/bin/sh
# A failed load in the program's own exclusive mode, the real program under
# a display (Xvfb) against the simulated main server. The server serves a
# base cut in half and, once the program has logged in, puts it in its own
# exclusive mode; the load fails ("Erreur lors du chargement de la base",
# a box gone by itself). The base in memory is the one that failed to
# load: no question whether to save it is asked ("USAGE EXCLUSIF"), nothing
# is uploaded to the main server, and the exclusive mode is released
# without validation. The program stays up and does not stay logged in
# without a base: it drops the link and goes back to the search, as after a
# disconnection (the server selection screen shown, the main window hidden);
# SIGTERM ends it with 0.
#
# mode-exclusif-serveur-simule.sh <program> <ServeurPrincipalSimule> <GenerateurBaseScolaire> <MotDePasseService>
programme="$1"
serveur="$2"
generateur="$3"
outil="$4"
nom_essai=essai-mode-exclusif
. "$(dirname "$0")/fenetres-commun.sh"
. "$(dirname "$0")/serveur-simule-commun.sh"
journal="$essai/prog/Journaux/ServeurHttp/Application"
fichiers_echec="$journal/*.log $essai/programme.err"

# A base the program cannot read: the generated one cut in half, served as
# its file's bytes (the server does not open it).
"$generateur" --graine 1 --sortie "$essai/base.vlm" --taille petite > "$essai/comptes.txt" ||
  echec "la base n'est pas générée"
taille=$(stat -c %s "$essai/base.vlm")
truncate -s $((taille / 2)) "$essai/base.vlm"
lancer_serveur_simule Superviseur1
ecrire_mot_de_passe_service Superviseur1

"$exe" 127.0.0.1 "$port" 2> "$essai/programme.err" &
pid_p=$!
connecter_programme
saisir_mot_de_passe_connexion
attendre 'grep -q "^LOGIN tcp 1" "$essai/serveur.out"' 600 || echec "le programme ne se logue pas"
# Its own exclusive mode (kind client), asked by another requester: sent
# while the replies of the base's download are held back, so that it comes
# before the load ends.
echo retenir >&3
echo "modeexclusif 3 1 0 0 9" >&3
echo liberer >&3
attendre 'grep -qE " : (Erreur lors du chargement de la base|Impossible de charger la base)" $journal/*.log' 600 ||
  echec "le chargement de la base coupée n'échoue pas"
# The question would be modal and come before the release: a release that
# arrives with nobody answering means none was asked.
attendre 'grep -q "^LIBERATION tcp 1 " "$essai/serveur.out"' 600 || echec "le mode exclusif n'est pas libéré"
! fenetre_visible "Confirmation - VIRAMEL 2011" > /dev/null || echec "une question est posée en quittant le mode exclusif"
grep -q "^LIBERATION tcp 1 valider=0 action=1\$" "$essai/serveur.out" || echec "le mode exclusif est libéré en validant"
# The save would have come before the release.
! grep -q "^FLUX envoi " "$essai/serveur.out" || echec "la base qui n'a pas pu être lue est envoyée au serveur"
# Up still, once it has let the base go: the link dropped, back to the
# search with its screen, the main window hidden; the base still never sent.
attendre 'grep -q "SetBaseXi (NIL)" $journal/*.log' 300 || echec "la base qui n'a pas pu être lue n'est pas lâchée"
attendre 'grep -q "^DECONNEXION tcp 1" "$essai/serveur.out"' 300 ||
  echec "le programme reste connecté sans base après l'échec du chargement"
kill -0 "$pid_p" 2> /dev/null || echec "le programme s'est arrêté"
fenetre_de_taille VIRAMEL 770x600 300 > /dev/null || echec "l'écran de choix du serveur ne revient pas"
! fenetre_de_taille VIRAMEL 800x585 1 > /dev/null || echec "la fenêtre principale reste montrée sans base"
! grep -q "^FLUX envoi " "$essai/serveur.out" || echec "la base qui n'a pas pu être lue est envoyée au serveur"
arreter_programme
echo quitter >&3
exit 0
