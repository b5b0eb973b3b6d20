#include "tables/marks/TableTrv_CoefficientGeneral.h"

#include "tables/common/CleIndex.h"
#include "tables/structure/TableTrv_Classe.h"
#include "tables/structure/TableTrv_Matiere.h"
#include "tables/marks/TableTrv_JeuCoefficient.h"
#include "tables/marks/TableTrv_PeriodeNotation.h"
#include "tables/marks/TableTrv_Simulation.h"

MK_DEFINIR_CLASSE(TXiCoefficientGeneral_Base, TXiClientServeur<TypeCoefficientGeneral>, nullptr)
MK_DEFINIR_CLASSE(TXiCoefficientGeneral, TXiCoefficientGeneral_Base, nullptr)

TXiCoefficientGeneral_Base::TXiCoefficientGeneral_Base(TXiClasse* AClasses, TXiSimulation* ASimulations,
                                                       TXiPeriodeNotation* APeriodesNotation, TXiMatiere* AMatieres,
                                                       TXiJeuCoefficient* AJeuxCoefficient)
    : FClasses(AClasses),
      FSimulations(ASimulations),
      FPeriodesNotation(APeriodesNotation),
      FMatieres(AMatieres),
      FJeuxCoefficient(AJeuxCoefficient) {
  FIndexCle = DeclarerIndex(true, {u"NumeroMatiere", u"NumeroSimulation", u"NumeroJeuCoefficient", u"NumeroClasse",
                                   u"NumeroPeriodeNotation"});
  FIndexMatiereSimulation = DeclarerIndex(false, {u"NumeroMatiere", u"NumeroSimulation"});
  FIndexSimulationMatiere = DeclarerIndex(false, {u"NumeroSimulation", u"NumeroMatiere"});
  FIndexMatiereClasseJeuSimulation = DeclarerIndex(
      false, {u"NumeroMatiere", u"NumeroClasse", u"NumeroJeuCoefficient", u"NumeroSimulation", u"NumeroPeriodeNotation"});
  FIndexClasseMatiereJeu =
      DeclarerIndex(false, {u"NumeroClasse", u"NumeroMatiere", u"NumeroJeuCoefficient", u"NumeroSimulation"});
  FIndexJeuMatiere = DeclarerIndex(false, {u"NumeroJeuCoefficient", u"NumeroMatiere"});
  FIndexPeriodeClasse = DeclarerIndex(false, {u"NumeroPeriodeNotation", u"NumeroClasse"});
}

void TXiCoefficientGeneral_Base::DeclarerReferences() {
  TXiClientServeur<TypeCoefficientGeneral>::DeclarerReferences();
  DeclarerReference(u"NumeroClasse", FClasses, true);
  DeclarerReference(u"NumeroJeuCoefficient", FJeuxCoefficient, true);
  DeclarerReference(u"NumeroMatiere", FMatieres, false);
  DeclarerReference(u"NumeroPeriodeNotation", FPeriodesNotation, false);
  DeclarerReference(u"NumeroSimulation", FSimulations, true);
}

TXiCoefficientGeneral::TXiCoefficientGeneral(TXiClasse* AClasses, TXiSimulation* ASimulations,
                                             TXiPeriodeNotation* APeriodesNotation, TXiMatiere* AMatieres,
                                             TXiJeuCoefficient* AJeuxCoefficient)
    : TXiCoefficientGeneral_Base(AClasses, ASimulations, APeriodesNotation, AMatieres, AJeuxCoefficient) {}

void TXiCoefficientGeneral::InitialiserArticle(TypeCoefficientGeneral& AArticle) {
  TXiCoefficientGeneral_Base::InitialiserArticle(AArticle);
  AArticle.Coefficient = cNoteCoefficientNeutre;
  AArticle.NumeroJeuCoefficient = 0;
}

TypeListeCardinal TXiCoefficientGeneral::NumerosCoefficientsDeClasse(uint32_t ANumeroClasse) {
  return ListeNumerosDeCle(FIndexClasseMatiereJeu, {ANumeroClasse});
}

TypeListeCardinal TXiCoefficientGeneral::NumerosCoefficientsDeJeu(uint32_t ANumeroJeuCoefficient) {
  return ListeNumerosDeCle(FIndexJeuMatiere, {ANumeroJeuCoefficient});
}

TypeListeCardinal TXiCoefficientGeneral::NumerosCoefficientsDeMatiere(uint32_t ANumeroMatiere) {
  return ListeNumerosDeCle(FIndexMatiereClasseJeuSimulation, {ANumeroMatiere});
}

TypeListeCardinal TXiCoefficientGeneral::NumerosCoefficientsDePeriode(uint32_t ANumeroPeriode) {
  return ListeNumerosDeCle(FIndexPeriodeClasse, {ANumeroPeriode});
}

TypeListeCardinal TXiCoefficientGeneral::NumerosCoefficientsDeSimulation(uint32_t ANumeroSimulation) {
  return ListeNumerosDeCle(FIndexSimulationMatiere, {ANumeroSimulation});
}
