#include "tables/forecast/TableTrv_RelationRelationsMatiereMEF.h"

#include "tables/common/CleIndex.h"
#include "tables/forecast/TableTrv_RelationMatiereMEF.h"

MK_DEFINIR_CLASSE(TXiRelationRelationsMatiereMEF_Base, TXiClientServeur<TypeRelationRelationsMatiereMEF>, nullptr)
MK_DEFINIR_CLASSE(TXiRelationRelationsMatiereMEF, TXiRelationRelationsMatiereMEF_Base, nullptr)

TXiRelationRelationsMatiereMEF_Base::TXiRelationRelationsMatiereMEF_Base(TXiRelationMatiereMEF* ARelationsMatiereMEF)
    : FRelationsMatiereMEF(ARelationsMatiereMEF) {
  FIndexMereFille = DeclarerIndex(false, {u"NumeroRelationMere", u"NumeroRelationFille"});
  FIndexFille = DeclarerIndex(true, {u"NumeroRelationFille"});
}

void TXiRelationRelationsMatiereMEF_Base::DeclarerReferences() {
  TXiClientServeur<TypeRelationRelationsMatiereMEF>::DeclarerReferences();
  DeclarerReference(u"NumeroRelationFille", FRelationsMatiereMEF, false);
  DeclarerReference(u"NumeroRelationMere", FRelationsMatiereMEF, false);
}

uint32_t TXiRelationRelationsMatiereMEF_Base::NumeroRelationDeFille(uint32_t ANumeroRelationFille) {
  return NumeroDeCle(FIndexFille, {ANumeroRelationFille});
}

TypeListeCardinal TXiRelationRelationsMatiereMEF_Base::NumerosRelationsDeMere(uint32_t ANumeroRelationMere) {
  return ListeNumerosDeCle(FIndexMereFille, {ANumeroRelationMere});
}

int32_t TXiRelationRelationsMatiereMEF_Base::NombreRelationsFilles(uint32_t ANumeroMere) {
  return NbArticlesDeCle(FIndexMereFille, {ANumeroMere});
}

bool TXiRelationRelationsMatiereMEF_Base::EstRelationMereSansFille(uint32_t ANumeroRelationMatiereMEF) {
  const TypeRelationMatiereMEF* relation = RecordSiExiste(*FRelationsMatiereMEF, ANumeroRelationMatiereMEF);
  return relation != nullptr && relation->NumeroRelationMere == ANumeroRelationMatiereMEF &&
         NombreRelationsFilles(ANumeroRelationMatiereMEF) == 0;
}

bool TXiRelationRelationsMatiereMEF_Base::EstRelationActiveSansFille(uint32_t ANumeroRelationMatiereMEF) {
  const TypeRelationMatiereMEF* relation = RecordSiExiste(*FRelationsMatiereMEF, ANumeroRelationMatiereMEF);
  return relation != nullptr && !relation->Desactivee && NombreRelationsFilles(ANumeroRelationMatiereMEF) == 0;
}

void TXiRelationRelationsMatiereMEF_Base::NumerosRelationsMatiereMEFDeMEF(uint32_t ANumeroMEF, bool AAvecMeres,
                                                                          bool AAvecDesactivees,
                                                                          TypeEnsembleCardinal& AEnsemble) {
  AEnsemble.Vider();
  const TypeListeCardinal relations = ListeNumerosDeCle(FRelationsMatiereMEF->FIndexMEFMatiereModalite, {ANumeroMEF});
  for (int32_t i = 0; i < relations.Count(); ++i) {
    const uint32_t numero = relations.Element(i);
    const TypeRelationMatiereMEF& relation =
        *static_cast<const TypeRelationMatiereMEF*>(FRelationsMatiereMEF->RecordDeNumero(numero));
    if (!AAvecDesactivees && relation.Desactivee) continue;
    if (!AAvecMeres && NombreRelationsFilles(numero) > 0) continue;
    AEnsemble.Ajouter(numero);
  }
}

TXiRelationRelationsMatiereMEF::TXiRelationRelationsMatiereMEF(TXiRelationMatiereMEF* ARelationsMatiereMEF)
    : TXiRelationRelationsMatiereMEF_Base(ARelationsMatiereMEF) {}
