#include "tables/marks/TableTrv_RelationPeriodeNotationEleve.h"

#include "tables/common/CleIndex.h"
#include "tables/people/TableTrv_Eleve.h"
#include "tables/marks/TableTrv_Mention.h"
#include "tables/marks/TableTrv_PeriodeNotation.h"

MK_DEFINIR_CLASSE(TXiRelationPeriodeNotationEleve_Base, TXiClientServeur<TypeRelationPeriodeNotationEleve>, nullptr)
MK_DEFINIR_CLASSE(TXiRelationPeriodeNotationEleve, TXiRelationPeriodeNotationEleve_Base, nullptr)

TXiRelationPeriodeNotationEleve_Base::TXiRelationPeriodeNotationEleve_Base(TXiEleve* AEleves, TXiMention* AMentions,
                                                                           TXiPeriodeNotation* APeriodesNotation)
    : FEleves(AEleves), FMentions(AMentions), FPeriodesNotation(APeriodesNotation) {
  FIndexElevePeriode = DeclarerIndex(true, {u"NumeroEleve", u"NumeroPeriodeNotation"});
  FIndexMention = DeclarerIndex(false, {u"NumeroMention"});
  FIndexPeriode = DeclarerIndex(false, {u"NumeroPeriodeNotation"});
}

void TXiRelationPeriodeNotationEleve_Base::DeclarerReferences() {
  TXiClientServeur<TypeRelationPeriodeNotationEleve>::DeclarerReferences();
  DeclarerReference(u"NumeroEleve", FEleves, false);
  DeclarerReference(u"NumeroMention", FMentions, false);
  DeclarerReference(u"NumeroPeriodeNotation", FPeriodesNotation, false);
}

uint32_t TXiRelationPeriodeNotationEleve_Base::NumeroRelation(uint32_t ANumeroEleve, uint32_t ANumeroPeriodeNotation) {
  return NumeroDeCle(FIndexElevePeriode, {ANumeroEleve, ANumeroPeriodeNotation});
}

void TXiRelationPeriodeNotationEleve_Base::NumerosRelationsDEleve(uint32_t ANumeroEleve, TCardinalDynArray& ANumeros) {
  GetNumerosDeCle(FIndexElevePeriode, {ANumeroEleve}, ANumeros);
}

void TXiRelationPeriodeNotationEleve_Base::NumerosRelationsDeMention(uint32_t ANumeroMention,
                                                                    TCardinalDynArray& ANumeros) {
  GetNumerosDeCle(FIndexMention, {ANumeroMention}, ANumeros);
}

void TXiRelationPeriodeNotationEleve_Base::NumerosRelationsDePeriodeNotation(uint32_t ANumeroPeriodeNotation,
                                                                            TCardinalDynArray& ANumeros) {
  GetNumerosDeCle(FIndexPeriode, {ANumeroPeriodeNotation}, ANumeros);
}

TXiRelationPeriodeNotationEleve::TXiRelationPeriodeNotationEleve(TXiEleve* AEleves, TXiMention* AMentions,
                                                                 TXiPeriodeNotation* APeriodesNotation)
    : TXiRelationPeriodeNotationEleve_Base(AEleves, AMentions, APeriodesNotation) {}
