#include "tables/structure/TableTrv_FamilleGenerique.h"

#include "tables/common/CleIndex.h"
#include "tables/people/TableTrv_Professeur.h"

MK_DEFINIR_CLASSE(TXiFamilleGenerique_Base, TXiClientServeur<TypeFamilleGenerique>, nullptr)
MK_DEFINIR_CLASSE(TXiFamilleGenerique, TXiFamilleGenerique_Base, nullptr)

TXiFamilleGenerique_Base::TXiFamilleGenerique_Base(TXiProfesseur* AProfesseurs) : FProfesseurs(AProfesseurs) {
  FIndexGenreLibelleProfesseur = DeclarerIndex(true, {u"Genre", u"Libelle", u"NumeroProfesseur"});
  FIndexProfesseur = DeclarerIndex(false, {u"NumeroProfesseur"});
}

void TXiFamilleGenerique_Base::DeclarerReferences() {
  TXiClientServeur<TypeFamilleGenerique>::DeclarerReferences();
  DeclarerReference(u"NumeroProfesseur", FProfesseurs, true);
}

void TXiFamilleGenerique_Base::NumerosFamillesDeProfesseur(uint32_t ANumeroProfesseur, TCardinalDynArray& ANumeros) {
  GetNumerosDeCle(FIndexProfesseur, {ANumeroProfesseur}, ANumeros);
}

TXiFamilleGenerique::TXiFamilleGenerique(TXiProfesseur* AProfesseurs) : TXiFamilleGenerique_Base(AProfesseurs) {}
