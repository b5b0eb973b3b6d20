#!/bin/sh
# The ENT integration frame under Xvfb, one run of its test tool per view:
# the outside CAS relay, the server as the CAS client and the ENT's web
# service, each stopped and published (everything read-only, the notice
# shown), then the configuration window "Identification des utilisateurs".
# Each window is found by its title, checked for its size, captured as it
# opens and compared with its reference (app/tests/references/cadre-ent-
# <view>.png); Escape closes it and the tool ends with 0 (the configuration
# window answering Cancel).
#
# cadre-ent.sh <CadreENTEssai>
outil="$1"
nom_essai=cadre-ent
. "$(dirname "$0")/fenetres-commun.sh"
sortie_de_l_outil

# A line per run: name | title | size.
while IFS='|' read -r nom titre taille; do
  montrer_fenetre "$nom" "$titre" "$taille"
  capturer_fenetre "$nom" "cadre-ent-$nom"
  touche "$id" Escape
  fin_de_l_outil "$nom" Escape
done <<FIN
relais|Intégration dans un ENT|748x643
relais-publie|Intégration dans un ENT|748x643
client|Intégration dans un ENT|748x643
client-publie|Intégration dans un ENT|748x643
sanscas|Intégration dans un ENT|748x643
sanscas-publie|Intégration dans un ENT|748x643
configuration|Identification des utilisateurs|648x592
FIN
grep -q "^RESULTAT 2\$" "$sortie" || echec "configuration : Échap ne ferme pas par Annuler"
exit 0
