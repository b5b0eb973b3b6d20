#include "tables/marks/TableTrv_JeuCoefficient.h"

#include "tables/common/CleIndex.h"
#include "tables/structure/TableTrv_Classe.h"
#include "tables/marks/TableTrv_PeriodeNotation.h"

MK_DEFINIR_CLASSE(TXiJeuCoefficient_Base, TXiClientServeur<TypeJeuCoefficient>, nullptr)
MK_DEFINIR_CLASSE(TXiJeuCoefficient, TXiJeuCoefficient_Base, nullptr)

TXiJeuCoefficient_Base::TXiJeuCoefficient_Base(TXiClasse* AClasses, TXiPeriodeNotation* APeriodesNotation)
    : FClasses(AClasses), FPeriodesNotation(APeriodesNotation) {
  FIndexClassePeriodeLibelle = DeclarerIndex(true, {u"NumeroClasse", u"NumeroPeriodeNotation", u"Libelle"});
  FIndexPeriode = DeclarerIndex(false, {u"NumeroPeriodeNotation"});
}

void TXiJeuCoefficient_Base::DeclarerReferences() {
  TXiClientServeur<TypeJeuCoefficient>::DeclarerReferences();
  DeclarerReference(u"NumeroClasse", FClasses, false);
  DeclarerReference(u"NumeroPeriodeNotation", FPeriodesNotation, false);
}

TXiJeuCoefficient::TXiJeuCoefficient(TXiClasse* AClasses, TXiPeriodeNotation* APeriodesNotation)
    : TXiJeuCoefficient_Base(AClasses, APeriodesNotation) {}

TypeListeCardinal TXiJeuCoefficient::NumerosJeuxDeClasse(uint32_t ANumeroClasse) {
  return ListeNumerosDeCle(FIndexClassePeriodeLibelle, {ANumeroClasse});
}

TypeListeCardinal TXiJeuCoefficient::NumerosJeuxDePeriode(uint32_t ANumeroPeriode) {
  return ListeNumerosDeCle(FIndexPeriode, {ANumeroPeriode});
}
