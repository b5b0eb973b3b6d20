#pragma once
// The texts of a result tree (I_Resultat.h) and the message box that shows
// one: the result's message, then the detail of its sub-results.
// Main thread only.
#include <cstdint>

#include "foundation/I_Resultat.h"
#include "platform/Texte.h"

namespace AffichageResultat {

// Shows the text of AResultat (TexteResultat) titled ATitre in the message
// box, an alert for an error, an information otherwise, with the single
// button "&Fermer"; answers the box's answer. A cancellation with
// AIgnorerAnnulation, or no result at all, shows nothing and answers 1.
int32_t AfficherResultat(const IPtr<IResultat>& AResultat, const Chaine& ATitre, bool AIgnorerAnnulation);
// The result's message; when it has sub-results, two line breaks,
// "Détail :" and a line break, then each sub-result (all of them, depth
// first) after a line break. Empty for no result.
void TexteResultat(const IPtr<IResultat>& AResultat, Chaine& ATexte);
// The result's message, then each sub-result on a new line that starts with
// APrefixe (its title and a line break first when AAvecTitres and it has
// one).
void TexteResultatEnLignes(const IPtr<IResultat>& AResultat, bool AAvecTitres, const Chaine& APrefixe,
                           Chaine& ATexte);

}  // namespace AffichageResultat
