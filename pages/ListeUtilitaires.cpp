#include "pages/ListeUtilitaires.h"

#include "pages/UtilitaireDivers.h"

MK_DEFINIR_CLASSE(TListeUtilitaires, TObject, nullptr)

template <class TUtilitaire>
TUtilitaire* TListeUtilitaires::Ajouter(TUtilitaire* AUtilitaire) {
  FUtilitaires.emplace_back(static_cast<IConteneurHttp*>(AUtilitaire));
  return AUtilitaire;
}

TListeUtilitaires::TListeUtilitaires(TBaseXiVlm* ABaseXiVlm, TXmlDonnee* AXmlDonnee,
                                     TGestionnaireFichiersPubliesRurovEra* AGestionnaireFichiersPublies) {
  FUtilitaireDivers = Ajouter(new TUtilitaireDivers(ABaseXiVlm, AXmlDonnee, AGestionnaireFichiersPublies));
}

// The builders are released last created first: a later builder may hold an
// earlier one.
TListeUtilitaires::~TListeUtilitaires() {
  while (!FUtilitaires.empty()) FUtilitaires.pop_back();
}
