#include "tables/marks/TableTrv_RelationEleveJeuCoefficient.h"

#include "tables/common/CleIndex.h"
#include "tables/people/TableTrv_Eleve.h"
#include "tables/marks/TableTrv_JeuCoefficient.h"
#include "tables/marks/TableTrv_PeriodeNotation.h"

MK_DEFINIR_CLASSE(TXiRelationEleveJeuCoefficient_Base, TXiClientServeur<TypeRelationEleveJeuCoefficient>, nullptr)
MK_DEFINIR_CLASSE(TXiRelationEleveJeuCoefficient, TXiRelationEleveJeuCoefficient_Base, nullptr)

TXiRelationEleveJeuCoefficient_Base::TXiRelationEleveJeuCoefficient_Base(TXiEleve* AEleves,
                                                                         TXiJeuCoefficient* AJeuxCoefficient,
                                                                         TXiPeriodeNotation* APeriodesNotation)
    : FEleves(AEleves), FJeuxCoefficient(AJeuxCoefficient), FPeriodesNotation(APeriodesNotation) {
  FIndexElevePeriode = DeclarerIndex(true, {u"NumeroEleve", u"NumeroPeriodeNotation"});
  FIndexPeriodeEleve = DeclarerIndex(false, {u"NumeroPeriodeNotation", u"NumeroEleve"});
  FIndexJeuEleve = DeclarerIndex(false, {u"NumeroJeuCoefficient", u"NumeroEleve"});
}

void TXiRelationEleveJeuCoefficient_Base::DeclarerReferences() {
  TXiClientServeur<TypeRelationEleveJeuCoefficient>::DeclarerReferences();
  DeclarerReference(u"NumeroEleve", FEleves, false);
  DeclarerReference(u"NumeroJeuCoefficient", FJeuxCoefficient, false);
  DeclarerReference(u"NumeroPeriodeNotation", FPeriodesNotation, false);
}

TXiRelationEleveJeuCoefficient::TXiRelationEleveJeuCoefficient(TXiEleve* AEleves, TXiJeuCoefficient* AJeuxCoefficient,
                                                               TXiPeriodeNotation* APeriodesNotation)
    : TXiRelationEleveJeuCoefficient_Base(AEleves, AJeuxCoefficient, APeriodesNotation) {}

uint32_t TXiRelationEleveJeuCoefficient::NumeroRelation(uint32_t AEleve, uint32_t APeriodeNotation) {
  return NumeroDeCle(FIndexElevePeriode, {AEleve, APeriodeNotation});
}

TypeListeCardinal TXiRelationEleveJeuCoefficient::NumerosRelationsDEleve(uint32_t AEleve) {
  return ListeNumerosDeCle(FIndexElevePeriode, {AEleve});
}

TypeListeCardinal TXiRelationEleveJeuCoefficient::NumerosRelationsDeJeuCoefficient(uint32_t AJeuCoefficient) {
  return ListeNumerosDeCle(FIndexJeuEleve, {AJeuCoefficient});
}

TypeListeCardinal TXiRelationEleveJeuCoefficient::NumerosRelationsDePeriodeNotation(uint32_t APeriodeNotation) {
  return ListeNumerosDeCle(FIndexPeriodeEleve, {APeriodeNotation});
}
