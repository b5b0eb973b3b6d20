#include "tables/common/RechercheNomPrenom.h"

#include "foundation/ChaineUtil.h"

Chaine NomApproche(ChaineVue ATexte) {
  Chaine texte(ATexte);
  ChaineUtil::SupprimerCaracteres(texte, u" -");
  return texte;
}

bool EgalApproche(ChaineVue AStocke, const Chaine& AChercheApproche) {
  return ChaineUtil::ComparerSansAccents(NomApproche(AStocke), AChercheApproche) == 0;
}
