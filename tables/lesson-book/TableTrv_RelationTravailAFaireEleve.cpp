#include "tables/lesson-book/TableTrv_RelationTravailAFaireEleve.h"

#include "tables/common/CleIndex.h"
#include "tables/people/TableTrv_Eleve.h"
#include "tables/lesson-book/TableTrv_TravailAFaire.h"

MK_DEFINIR_CLASSE(TXiRelationTravailAFaireEleve_Base, TXiClientServeur<TypeRelationTravailAFaireEleve>, nullptr)
MK_DEFINIR_CLASSE(TXiRelationTravailAFaireEleve, TXiRelationTravailAFaireEleve_Base, nullptr)

TXiRelationTravailAFaireEleve_Base::TXiRelationTravailAFaireEleve_Base(TXiEleve* AEleves,
                                                                       TXiTravailAFaire* ATravauxAFaire)
    : FEleves(AEleves), FTravauxAFaire(ATravauxAFaire) {
  FIndexTravailEleve = DeclarerIndex(true, {u"NumeroTravailAFaire", u"NumeroEleve"});
  FIndexEleveTravail = DeclarerIndex(false, {u"NumeroEleve", u"NumeroTravailAFaire"});
  FIndexDateRealisation = DeclarerIndex(false, {u"DateRealisation"});
}

void TXiRelationTravailAFaireEleve_Base::DeclarerReferences() {
  TXiClientServeur<TypeRelationTravailAFaireEleve>::DeclarerReferences();
  DeclarerReference(u"NumeroEleve", FEleves, false);
  DeclarerReference(u"NumeroTravailAFaire", FTravauxAFaire, false);
}

TXiRelationTravailAFaireEleve::TXiRelationTravailAFaireEleve(TXiEleve* AEleves, TXiTravailAFaire* ATravauxAFaire)
    : TXiRelationTravailAFaireEleve_Base(AEleves, ATravauxAFaire) {}

uint32_t TXiRelationTravailAFaireEleve::NumeroRelation(uint32_t ANumeroTravailAFaire, uint32_t ANumeroEleve) {
  return NumeroDeCle(FIndexTravailEleve, {ANumeroTravailAFaire, ANumeroEleve});
}

void TXiRelationTravailAFaireEleve::NumerosRelationsDEleve(uint32_t ANumeroEleve, TCardinalDynArray& ANumeros) {
  GetNumerosDeCle(FIndexEleveTravail, {ANumeroEleve}, ANumeros);
}

void TXiRelationTravailAFaireEleve::NumerosRelationsDeTravailAFaire(uint32_t ANumeroTravailAFaire,
                                                                    TCardinalDynArray& ANumeros) {
  GetNumerosDeCle(FIndexTravailEleve, {ANumeroTravailAFaire}, ANumeros);
}

void TXiRelationTravailAFaireEleve::NumerosElevesDeTravailAFaire(uint32_t ANumeroTravailAFaire,
                                                                 TCardinalDynArray& ANumeros) {
  TCardinalDynArray relations;
  NumerosRelationsDeTravailAFaire(ANumeroTravailAFaire, relations);
  ANumeros.SetLength(relations.Length());
  if (relations.Length() == 0) return;
  uint32_t* eleves = ANumeros.Modifiable();
  for (int32_t i = 0; i < relations.Length(); ++i)
    eleves[i] = static_cast<const TypeRelationTravailAFaireEleve*>(RecordDeNumero(relations[i]))->NumeroEleve;
}

bool TXiRelationTravailAFaireEleve::EstPourTousLesEleves(uint32_t ANumeroTravailAFaire) {
  return NumeroDeCle(FIndexTravailEleve, {ANumeroTravailAFaire}) == 0;
}
