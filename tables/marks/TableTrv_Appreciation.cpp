#include "tables/marks/TableTrv_Appreciation.h"

#include "tables/common/CleIndex.h"
#include "tables/structure/TableTrv_Classe.h"
#include "tables/people/TableTrv_Eleve.h"
#include "tables/marks/TableTrv_PeriodeNotation.h"
#include "tables/marks/TableTrv_Service.h"

MK_DEFINIR_CLASSE(TXiAppreciation_Base, TXiClientServeur<TypeAppreciation>, nullptr)
MK_DEFINIR_CLASSE(TXiAppreciation, TXiAppreciation_Base, nullptr)

TXiAppreciation_Base::TXiAppreciation_Base(TXiClasse* AClasses, TXiEleve* AEleves,
                                           TXiPeriodeNotation* APeriodesNotation, TXiService* AServices)
    : FClasses(AClasses), FEleves(AEleves), FPeriodesNotation(APeriodesNotation), FServices(AServices) {
  FIndexCle =
      DeclarerIndex(true, {u"NumeroEleve", u"NumeroClasse", u"NumeroService", u"NumeroPeriodeNotation", u"Rang"});
  FIndexService = DeclarerIndex(false, {u"NumeroService"});
  FIndexEleveService = DeclarerIndex(false, {u"NumeroEleve", u"NumeroService"});
  FIndexPeriode = DeclarerIndex(false, {u"NumeroPeriodeNotation"});
  FIndexClassePeriodeRang = DeclarerIndex(false, {u"NumeroClasse", u"NumeroPeriodeNotation", u"Rang"});
}

void TXiAppreciation_Base::DeclarerReferences() {
  TXiClientServeur<TypeAppreciation>::DeclarerReferences();
  DeclarerReference(u"NumeroClasse", FClasses, false);
  DeclarerReference(u"NumeroEleve", FEleves, true);
  DeclarerReference(u"NumeroPeriodeNotation", FPeriodesNotation, true);
  DeclarerReference(u"NumeroService", FServices, true);
}

uint32_t TXiAppreciation_Base::NumeroAppreciation(uint32_t ANumeroEleve, uint32_t ANumeroClasse,
                                                  uint32_t ANumeroService, uint32_t ANumeroPeriodeNotation,
                                                  uint32_t ARang) {
  return NumeroDeCle(FIndexCle, {ANumeroEleve, ANumeroClasse, ANumeroService, ANumeroPeriodeNotation, ARang});
}

void TXiAppreciation_Base::NumerosAppreciationsDeClasse(uint32_t ANumeroClasse, TCardinalDynArray& ANumeros) {
  GetNumerosDeCle(FIndexClassePeriodeRang, {ANumeroClasse}, ANumeros);
}

void TXiAppreciation_Base::NumerosAppreciationsDEleve(uint32_t ANumeroEleve, TCardinalDynArray& ANumeros) {
  GetNumerosDeCle(FIndexEleveService, {ANumeroEleve}, ANumeros);
}

void TXiAppreciation_Base::NumerosAppreciationsDePeriodeNotation(uint32_t ANumeroPeriodeNotation,
                                                                 TCardinalDynArray& ANumeros) {
  GetNumerosDeCle(FIndexPeriode, {ANumeroPeriodeNotation}, ANumeros);
}

void TXiAppreciation_Base::NumerosAppreciationsDeService(uint32_t ANumeroService, TCardinalDynArray& ANumeros) {
  GetNumerosDeCle(FIndexService, {ANumeroService}, ANumeros);
}

TXiAppreciation::TXiAppreciation(TXiClasse* AClasses, TXiEleve* AEleves, TXiPeriodeNotation* APeriodesNotation,
                                 TXiService* AServices)
    : TXiAppreciation_Base(AClasses, AEleves, APeriodesNotation, AServices) {}
