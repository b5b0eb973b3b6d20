#include "tables/forecast/TableTrv_RelationClassePrevMEF.h"

#include "tables/common/CleIndex.h"
#include "tables/structure/TableTrv_MEF.h"
#include "tables/forecast/TableTrv_ClassePrev.h"

MK_DEFINIR_CLASSE(TXiRelationClassePrevMEF_Base, TXiClientServeur<TypeRelationClassePrevMEF>, nullptr)
MK_DEFINIR_CLASSE(TXiRelationClassePrevMEF, TXiRelationClassePrevMEF_Base, nullptr)

TXiRelationClassePrevMEF_Base::TXiRelationClassePrevMEF_Base(TXiClassePrev* AClassesPrev, TXiMEF* AMEFs)
    : FClassesPrev(AClassesPrev), FMEFs(AMEFs) {
  FIndexClassePrevMEF = DeclarerIndex(true, {u"NumeroClassePrev", u"NumeroMEF"});
  FIndexMEFClassePrev = DeclarerIndex(false, {u"NumeroMEF", u"NumeroClassePrev"});
}

void TXiRelationClassePrevMEF_Base::DeclarerReferences() {
  TXiClientServeur<TypeRelationClassePrevMEF>::DeclarerReferences();
  DeclarerReference(u"NumeroClassePrev", FClassesPrev, false);
  DeclarerReference(u"NumeroMEF", FMEFs, false);
}

TypeListeCardinal TXiRelationClassePrevMEF_Base::NumerosRelationsDeClassePrev(uint32_t ANumeroClassePrev) {
  return ListeNumerosDeCle(FIndexClassePrevMEF, {ANumeroClassePrev});
}

TypeListeCardinal TXiRelationClassePrevMEF_Base::NumerosRelationsDeMEF(uint32_t ANumeroMEF) {
  return ListeNumerosDeCle(FIndexMEFClassePrev, {ANumeroMEF});
}

TypeListeCardinal TXiRelationClassePrevMEF_Base::NumerosMEFDeClassePrev(uint32_t ANumeroClassePrev) {
  const TypeListeCardinal relations = NumerosRelationsDeClassePrev(ANumeroClassePrev);
  TypeListeCardinal mefs;
  for (int32_t i = 0; i < relations.Count(); ++i)
    mefs.Ajouter(static_cast<const TypeRelationClassePrevMEF*>(RecordDeNumero(relations.Element(i)))->NumeroMEF);
  return mefs;
}

TypeListeCardinal TXiRelationClassePrevMEF_Base::NumerosClassesPrevDeMEF(uint32_t ANumeroMEF) {
  const TypeListeCardinal relations = NumerosRelationsDeMEF(ANumeroMEF);
  TypeListeCardinal classes;
  for (int32_t i = 0; i < relations.Count(); ++i)
    classes.Ajouter(
        static_cast<const TypeRelationClassePrevMEF*>(RecordDeNumero(relations.Element(i)))->NumeroClassePrev);
  return classes;
}

uint32_t TXiRelationClassePrevMEF_Base::NumeroRelation(uint32_t ANumeroClassePrev, uint32_t ANumeroMEF) {
  return NumeroDeCle(FIndexClassePrevMEF, {ANumeroClassePrev, ANumeroMEF});
}

uint32_t TXiRelationClassePrevMEF_Base::EffectifDeRelation(uint32_t ANumeroClassePrev, uint32_t ANumeroMEF) {
  const TypeRelationClassePrevMEF* relation = RecordSiExiste(*this, NumeroRelation(ANumeroClassePrev, ANumeroMEF));
  return relation != nullptr ? relation->Effectif : 0;
}

uint32_t TXiRelationClassePrevMEF_Base::EffectifDeClassePrev(uint32_t ANumeroClassePrev) {
  const TypeListeCardinal mefs = NumerosMEFDeClassePrev(ANumeroClassePrev);
  uint32_t effectif = 0;
  for (int32_t i = 0; i < mefs.Count(); ++i) effectif += EffectifDeRelation(ANumeroClassePrev, mefs.Element(i));
  return effectif;
}

TXiRelationClassePrevMEF::TXiRelationClassePrevMEF(TXiClassePrev* AClassesPrev, TXiMEF* AMEFs)
    : TXiRelationClassePrevMEF_Base(AClassesPrev, AMEFs) {}
