#include "tables/people/TableTrv_RelationProfAHE.h"

#include "tables/common/CleIndex.h"
#include "tables/people/TableTrv_Professeur.h"
#include "tables/people/TableTrv_AHE.h"

MK_DEFINIR_CLASSE(TXiRelationProfAHE_Base, TXiClientServeur<TypeRelationProfAHE>, nullptr)
MK_DEFINIR_CLASSE(TXiRelationProfAHE, TXiRelationProfAHE_Base, nullptr)

TXiRelationProfAHE_Base::TXiRelationProfAHE_Base(TXiAHE* AAHE, TXiProfesseur* AProfesseurs)
    : FAHE(AAHE), FProfesseurs(AProfesseurs) {
  FIndexProfesseurAHE = DeclarerIndex(true, {u"NumeroProfesseur", u"NumeroAHE"});
  FIndexAHE = DeclarerIndex(false, {u"NumeroAHE"});
}

void TXiRelationProfAHE_Base::DeclarerReferences() {
  TXiClientServeur<TypeRelationProfAHE>::DeclarerReferences();
  DeclarerReference(u"NumeroAHE", FAHE, false);
  DeclarerReference(u"NumeroProfesseur", FProfesseurs, false);
}

void TXiRelationProfAHE_Base::DeclarerValeursInterdites() {
  TXiClientServeur<TypeRelationProfAHE>::DeclarerValeursInterdites();
  if (FProfesseurs != nullptr && FProfesseurs->GetNumeroProfesseurVide() != 0)
    AjouterValeurInterdite(u"NumeroProfesseur", FProfesseurs->GetNumeroProfesseurVide());
}

void TXiRelationProfAHE_Base::NumerosRelationsDAHE(uint32_t ANumeroAHE, TCardinalDynArray& ANumeros) {
  GetNumerosDeCle(FIndexAHE, {ANumeroAHE}, ANumeros);
}

void TXiRelationProfAHE_Base::NumerosRelationsDeProfesseur(uint32_t ANumeroProfesseur, TCardinalDynArray& ANumeros) {
  GetNumerosDeCle(FIndexProfesseurAHE, {ANumeroProfesseur}, ANumeros);
}

TXiRelationProfAHE::TXiRelationProfAHE(TXiAHE* AAHE, TXiProfesseur* AProfesseurs)
    : TXiRelationProfAHE_Base(AAHE, AProfesseurs) {}
