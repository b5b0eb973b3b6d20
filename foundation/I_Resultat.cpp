#include "foundation/I_Resultat.h"

namespace I_Resultat {

void MessageComplet(const IPtr<IResultat>& AResultat, bool AAvecTitres, ChaineVue ASeparateur, Chaine& ATexte) {
  ATexte.clear();
  if (!AResultat) return;
  ATexte = AResultat->GetMessage();
  for (const IPtr<IResultat>& resultat : AResultat->GetTousLesResultats()) {
    Chaine titre;
    if (AAvecTitres) {
      if (const IPtr<IResultatAvecTitre> avecTitre = Supports<IResultatAvecTitre>(resultat))
        titre = avecTitre->GetTitre() + u"\r\n";
    }
    ATexte.append(ASeparateur);
    ATexte += titre;
    ATexte += resultat->GetMessage();
  }
}

}  // namespace I_Resultat
