#!/bin/sh
# The options editor under Xvfb, as the server's main window opens it in
# direct mode over two wrappers (the HTTP servers' common options, the
# libraries'): found by its caption "Options dynamiques", checked for its
# size, captured with the row of ServeurHttpEstClientCas (cleared by the
# tool) in bold and compared with its reference
# (app/tests/references/parametrage-gras.png); "Réinitialiser les valeurs
# par defaut" clicked, the row plain again (parametrage-defauts.png);
# "Fermer" clicked: the tool must print the option set again in the record
# (the change applied at once) and end with 0.
#
# parametrage-options.sh <ParametrageOptionsEssai>
outil="$1"
nom_essai=parametrage-options
. "$(dirname "$0")/fenetres-commun.sh"
sortie_de_l_outil

lancer_outil || echec "l'éditeur ne s'ouvre pas"
id=$(fenetre_par_titre "Options dynamiques") || echec "pas de fenêtre « Options dynamiques »"
# Wider than its 829 x 333: it grows to show its descriptions whole.
obtenue=$(taille_fenetre "$id")
[ "$obtenue" = "925x333" ] || echec "taille $obtenue au lieu de 925x333"
# The pointer off the window: no button drawn as hovered.
xdotool mousemove 1270 1010
capturer_jusqua "$id" parametrage-gras parametrage-gras.png || echec "l'éditeur n'est pas tel que sa référence"
# "Réinitialiser les valeurs par defaut", then the pointer away again.
xdotool mousemove --window "$id" 115 270 sleep 0.1 click 1 sleep 0.1 mousemove 1270 1010
capturer_jusqua "$id" parametrage-defauts parametrage-defauts.png ||
  echec "les valeurs par défaut ne sont pas telles que leur référence"
# "Fermer", at the right.
xdotool mousemove --window "$id" 876 308 sleep 0.1 click 1
attendre '! kill -0 "$pid" 2>/dev/null' 600 || echec "l'éditeur ne se ferme pas"
wait "$pid"
statut=$?
pid=
[ "$statut" -eq 0 ] || echec "fin avec le statut $statut"
grep -q "^CLIENTCAS 1\$" "$sortie" || echec "l'option n'est pas revenue à sa valeur par défaut dans l'enregistrement"
exit 0
