#include "services/marks/ImplServiceTrv_CoefficientGeneral.h"

#include <cstdint>

#include "base/BaseXiTrv.h"
#include "services/framework/Archetypes.h"
#include "services/framework/CadreService.h"
#include "tables/marks/TableTrv_CoefficientGeneral.h"

MK_DEFINIR_CADRE_SERVICE(TServiceCoefficientGeneral, IServiceCoefficientGeneral, DescriptionServiceCoefficientGeneral,
                         cMasqueClientsTrvEtVlm)

namespace {

// The numbers above it are the school's own grading periods; those up to it
// (and 0) are the predefined ones, whose coefficients live on the first.
constexpr uint32_t cDernierePeriodePredefinie = 6;
constexpr uint32_t cPeriodeDesCoefficientsPredefinis = 1;

}  // namespace

TXiCoefficientGeneral& TServiceCoefficientGeneral::Xi() const { return *BaseTrv().XiCoefficientGeneral(); }

void TServiceCoefficientGeneral::Creer(uint32_t ANumeroMatiere, uint32_t ANumeroSimulation,
                                       uint32_t ANumeroJeuCoefficient, uint32_t ANumeroClasse, uint16_t ACoefficient,
                                       uint32_t ANumeroPeriodeNotation, uint32_t& ANumeroCree) {
  ANumeroCree = CreationInitialisee(Xi(), [&](TypeCoefficientGeneral& ACoefficientGeneral) {
    ACoefficientGeneral.NumeroMatiere = ANumeroMatiere;
    ACoefficientGeneral.NumeroSimulation = ANumeroSimulation;
    ACoefficientGeneral.NumeroJeuCoefficient = ANumeroJeuCoefficient;
    ACoefficientGeneral.NumeroClasse = ANumeroClasse;
    ACoefficientGeneral.Coefficient = ACoefficient;
    ACoefficientGeneral.NumeroPeriodeNotation = ANumeroPeriodeNotation > cDernierePeriodePredefinie
                                                    ? ANumeroPeriodeNotation
                                                    : cPeriodeDesCoefficientsPredefinis;
  });
}

void TServiceCoefficientGeneral::Modifier(uint32_t ANumeroCoefficientGeneral,
                                          TypeCoefficientGeneral& ACoefficientGeneral) {
  Verifier(&Xi(), ANumeroCoefficientGeneral, Controle::Existence);
  RemplacementSurModele(Xi(), ANumeroCoefficientGeneral, ACoefficientGeneral);
}

void TServiceCoefficientGeneral::ModifierValeurCoefficient(uint32_t ANumeroCoefficientGeneral, uint16_t ACoefficient) {
  Verifier(&Xi(), ANumeroCoefficientGeneral, Controle::Existence);
  ModificationChampSansControle(Xi(), ANumeroCoefficientGeneral, &TypeCoefficientGeneral::Coefficient, ACoefficient);
}

void TServiceCoefficientGeneral::Supprimer(uint32_t ANumeroCoefficientGeneral) {
  Suppression(Xi(), ANumeroCoefficientGeneral, Controle::Existence);
}
