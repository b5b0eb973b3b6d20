#include "tables/structure/TableTrv_RelationClasseMEF.h"

#include "tables/common/CleIndex.h"
#include "tables/structure/TableTrv_Classe.h"
#include "tables/structure/TableTrv_MEF.h"

MK_DEFINIR_CLASSE(TXiRelationClasseMEF_Base, TXiClientServeur<TypeRelationClasseMEF>, nullptr)
MK_DEFINIR_CLASSE(TXiRelationClasseMEF, TXiRelationClasseMEF_Base, nullptr)

TXiRelationClasseMEF_Base::TXiRelationClasseMEF_Base(TXiClasse* AClasses, TXiMEF* AMEF)
    : FClasses(AClasses), FMEF(AMEF) {
  FIndexClasseMEF = DeclarerIndex(true, {u"NumeroClasse", u"NumeroMEF"});
  FIndexMEFClasse = DeclarerIndex(false, {u"NumeroMEF", u"NumeroClasse"});
}

void TXiRelationClasseMEF_Base::DeclarerReferences() {
  TXiClientServeur<TypeRelationClasseMEF>::DeclarerReferences();
  DeclarerReference(u"NumeroClasse", FClasses, false);
  DeclarerReference(u"NumeroMEF", FMEF, false);
}

void TXiRelationClasseMEF_Base::DeclarerValeursInterdites() {
  TXiClientServeur<TypeRelationClasseMEF>::DeclarerValeursInterdites();
  const uint32_t classeVide = FClasses->GetNumeroClasseVide();
  if (classeVide != 0) AjouterValeurInterdite(u"NumeroClasse", classeVide);
}

TXiRelationClasseMEF::TXiRelationClasseMEF(TXiClasse* AClasses, TXiMEF* AMEF) : TXiRelationClasseMEF_Base(AClasses, AMEF) {}

TypeListeCardinal TXiRelationClasseMEF::NumerosRelationsDeClasse(uint32_t AClasse) {
  return ListeNumerosDeCle(FIndexClasseMEF, {AClasse});
}

TypeListeCardinal TXiRelationClasseMEF::NumerosRelationsDeMEF(uint32_t AMEF) {
  return ListeNumerosDeCle(FIndexMEFClasse, {AMEF});
}
