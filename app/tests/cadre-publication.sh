#!/bin/sh
# The publication settings frame under Xvfb, in the window of its test tool
# (the teachers' and pupils' spaces published, the parents' not, the
# machine's address 192.0.2.10): found by its title, captured as it opens
# and compared with its reference (app/tests/references/cadre-publication.png);
# then the parents' "Publier" box is clicked: the tool's main server must be
# asked to publish that space ("MODIFIERPUBLIE <row> 1"), the parents'
# address must show, and the frame is captured again
# (cadre-publication-parents.png); Escape closes the window, and the tool
# ends with 0, its parameter file holding the publication group. Then the
# HTTP configuration window ("Configuration HTTP"): at least 900 x 400,
# captured (configuration-http.png), F5 read again, its proxy tab
# captured (configuration-http-proxy.png), closed by Escape.
#
# cadre-publication.sh <CadrePublicationEssai>
outil="$1"
nom_essai=cadre-publication
. "$(dirname "$0")/fenetres-commun.sh"
sortie_de_l_outil dossier

lancer_outil "$dossier" || echec "la fenêtre ne s'ouvre pas"
id=$(fenetre_par_titre "Paramètres de publication") || echec "pas de fenêtre « Paramètres de publication »"
# The pointer off the window: nothing drawn as hovered.
xdotool mousemove 1270 1010
capturer_jusqua "$id" cadre-publication cadre-publication.png ||
  echec "le cadre ne s'ouvre pas tel que sa référence"
# The creation asked the published spaces again, as their boxes were checked.
grep -q "^MODIFIERPUBLIE [0-9]* 1\$" "$sortie" || echec "les espaces publiés ne sont pas réécrits"
avant=$(grep -c "^MODIFIERPUBLIE" "$sortie")
# The parents' "Publier" box: its row is the fourth of the spaces' group.
point=$(point_de_l_outil "CASE PARENTS") || echec "la case des parents n'est pas placée"
xdotool mousemove --window "$id" $point click 1
attendre '[ "$(grep -c "^MODIFIERPUBLIE" "$sortie")" -gt "$avant" ]' 300 || echec "le serveur n'est pas sollicité"
tail -n 1 "$sortie" | grep -q "^MODIFIERPUBLIE [0-9]* 1\$" || echec "l'espace des parents n'est pas publié"
xdotool mousemove 1270 1010
capturer_jusqua "$id" cadre-publication-parents cadre-publication-parents.png ||
  echec "l'adresse des parents ne s'affiche pas telle que sa référence"
touche "$id" Escape
fin_de_l_outil cadre-publication Escape
grep -q "^FIN" "$sortie" || echec "pas de fin"
grep -q "<PARAMETRESPUBLICATION" "$dossier/Serveur.xcfg" || echec "pas de groupe de publication enregistré"

lancer_outil "$dossier" config || echec "la fenêtre de configuration ne s'ouvre pas"
id=$(fenetre_par_titre "Configuration HTTP") || echec "pas de fenêtre « Configuration HTTP »"
taille=$(taille_fenetre "$id")
largeur=${taille%x*}
hauteur=${taille#*x}
[ "$largeur" -ge 900 ] && [ "$hauteur" -ge 400 ] || echec "taille ${largeur}x$hauteur sous 900 x 400"
xdotool mousemove 1270 1010
capturer_jusqua "$id" configuration-http configuration-http.png ||
  echec "la fenêtre de configuration ne s'ouvre pas telle que sa référence"
touche "$id" F5
point=$(point_de_l_outil "ONGLET PROXY") || echec "l'onglet du proxy n'est pas placé"
xdotool mousemove --window "$id" $point click 1
xdotool mousemove 1270 1010
capturer_jusqua "$id" configuration-http-proxy configuration-http-proxy.png ||
  echec "l'onglet du proxy ne s'affiche pas tel que sa référence"
touche "$id" Escape
fin_de_l_outil configuration Escape
exit 0
