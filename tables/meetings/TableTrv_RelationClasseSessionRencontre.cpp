#include "tables/meetings/TableTrv_RelationClasseSessionRencontre.h"

#include "tables/common/CleIndex.h"
#include "tables/structure/TableTrv_Classe.h"
#include "tables/meetings/TableTrv_SessionRencontre.h"

MK_DEFINIR_CLASSE(TXiRelationClasseSessionRencontre_Base, TXiClientServeur<TypeRelationClasseSessionRencontre>,
                  nullptr)
MK_DEFINIR_CLASSE(TXiRelationClasseSessionRencontre, TXiRelationClasseSessionRencontre_Base, nullptr)

TXiRelationClasseSessionRencontre_Base::TXiRelationClasseSessionRencontre_Base(TXiClasse* AClasses,
                                                                               TXiSessionRencontre* ASessions)
    : FClasses(AClasses), FSessions(ASessions) {
  FIndexSessionClasse = DeclarerIndex(true, {u"NumeroSession", u"NumeroClasse"});
  FIndexClasseSession = DeclarerIndex(false, {u"NumeroClasse", u"NumeroSession"});
}

void TXiRelationClasseSessionRencontre_Base::DeclarerReferences() {
  TXiClientServeur<TypeRelationClasseSessionRencontre>::DeclarerReferences();
  DeclarerReference(u"NumeroClasse", FClasses, false);
  DeclarerReference(u"NumeroSession", FSessions, false);
}

void TXiRelationClasseSessionRencontre_Base::NumerosRelationsDeClasse(uint32_t ANumeroClasse,
                                                                      TCardinalDynArray& ANumeros) {
  GetNumerosDeCle(FIndexClasseSession, {ANumeroClasse}, ANumeros);
}

void TXiRelationClasseSessionRencontre_Base::NumerosRelationsDeSession(uint32_t ANumeroSession,
                                                                       TCardinalDynArray& ANumeros) {
  GetNumerosDeCle(FIndexSessionClasse, {ANumeroSession}, ANumeros);
}

void TXiRelationClasseSessionRencontre_Base::NumerosClassesDeSession(uint32_t ANumeroSession,
                                                                     TCardinalDynArray& ANumeros) {
  TCardinalDynArray relations;
  NumerosRelationsDeSession(ANumeroSession, relations);
  ANumeros.SetLength(relations.Length());
  if (relations.Length() == 0) return;
  uint32_t* classes = ANumeros.Modifiable();
  for (int32_t i = 0; i < relations.Length(); ++i)
    classes[i] = static_cast<const TypeRelationClasseSessionRencontre*>(RecordDeNumero(relations[i]))->NumeroClasse;
}

bool TXiRelationClasseSessionRencontre_Base::EstClasseDeSession(uint32_t ANumeroClasse, uint32_t ANumeroSession) {
  return NumeroDeCle(FIndexSessionClasse, {ANumeroSession, ANumeroClasse}) != 0;
}

TXiRelationClasseSessionRencontre::TXiRelationClasseSessionRencontre(TXiClasse* AClasses,
                                                                     TXiSessionRencontre* ASessions)
    : TXiRelationClasseSessionRencontre_Base(AClasses, ASessions) {}
