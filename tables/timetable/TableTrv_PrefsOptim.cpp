#include "tables/timetable/TableTrv_PrefsOptim.h"

#include "tables/common/CleIndex.h"
#include "tables/common/UtilitaireTrv_ReferenceRessource.h"

MK_DEFINIR_CLASSE(TXiPrefsOptim_Base, TXiClientServeur<TypePrefsOptim>, nullptr)
MK_DEFINIR_CLASSE(TXiPrefsOptim, TXiPrefsOptim_Base, nullptr)

TXiPrefsOptim_Base::TXiPrefsOptim_Base(TXiClasse* AClasses, TXiProfesseur* AProfesseurs)
    : FClasses(AClasses), FProfesseurs(AProfesseurs) {
  FIndexRessource = DeclarerIndex(true, {u"GenreRessource", u"NumeroRessource"});
}

void TXiPrefsOptim_Base::DeclarerReferences() {
  TXiClientServeur<TypePrefsOptim>::DeclarerReferences();
  DeclarerReferenceRessource(this, u"NumeroRessource", u"GenreRessource", false);
}

TXiPrefsOptim::TXiPrefsOptim(TXiClasse* AClasses, TXiProfesseur* AProfesseurs)
    : TXiPrefsOptim_Base(AClasses, AProfesseurs) {}

void TXiPrefsOptim::InitialiserArticle(TypePrefsOptim& AArticle) {
  TXiPrefsOptim_Base::InitialiserArticle(AArticle);
  AArticle.Preference = paoAucune;
  AArticle.NbTrous = cNbTrousPrefsOptimParDefaut;
}

TypeListeCardinal TXiPrefsOptim::NumerosPrefsOptimDeRessource(uint32_t ARessource, TypeGenreRessource AGenre) {
  return ListeNumerosDeCle(FIndexRessource, {AGenre, ARessource});
}
