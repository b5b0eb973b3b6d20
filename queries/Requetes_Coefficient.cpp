#include "queries/Requetes_Coefficient.h"

#include "tables/marks/TableTrv_CoefficientGeneral.h"
#include "tables/marks/TableTrv_PeriodeNotation.h"
#include "tables/marks/TableTrv_Service.h"
#include "tables/common/CleIndex.h"

MK_DEFINIR_CLASSE(TRequetesCoefficient, TRequetesXi, nullptr)

TRequetesCoefficient::TRequetesCoefficient(TXiService* AServices, TXiPeriodeNotation* APeriodesNotation,
                                           TXiCoefficientGeneral* ACoefficientsGeneraux)
    : FPeriodesNotation(APeriodesNotation), FServices(AServices), FCoefficientsGeneraux(ACoefficientsGeneraux) {}

uint32_t TRequetesCoefficient::NumeroCoefficientGeneral(uint32_t ANumeroService, uint32_t ANumeroSimulation,
                                                        uint32_t ANumeroJeuCoefficient, uint32_t ANumeroPeriode) {
  // General coefficients are kept on the first trimester for the whole
  // predefined scheme, and per period for the school's own periods.
  uint32_t periode = ANumeroPeriode;
  FPeriodesNotation->NormaliserPeriode(periode);
  if (periode == 0 || !FPeriodesNotation->ArticleExiste(periode)) return 0;
  if (periode != FPeriodesNotation->NumeroPeriodePredefinie(pnTrimestre1) &&
      FPeriodesNotation->EstPeriodePredefinie(periode))
    return 0;
  if (!FServices->ArticleExiste(ANumeroService)) return 0;
  uint32_t service = ANumeroService;
  const uint32_t rattachement = FServices->NumeroServiceRattachement(service);
  if (rattachement != 0) service = rattachement;
  if (ANumeroSimulation != 0)
    return NumeroDeCle(FCoefficientsGeneraux->FIndexMatiereSimulation,
                       {FServices->NumeroMatiereDeService(service), ANumeroSimulation});
  const uint32_t jeu = ANumeroJeuCoefficient;
  const auto ligne = [&](uint32_t AMatiere, uint32_t AClasse) {
    return NumeroDeCle(FCoefficientsGeneraux->FIndexMatiereClasseJeuSimulation,
                       {AMatiere, AClasse, jeu, uint32_t(0), periode});
  };
  if (!FServices->EstServiceSansClasse(service))
    return ligne(FServices->NumeroMatiereDeService(service), FServices->NumeroClasseDeService(service));
  // A group service without class: its per-class sons must agree.
  uint32_t resultat = 0;
  bool premier = true;
  for (uint32_t fils : FServices->NumerosServicesFils(service).VersTableau()) {
    const uint32_t numero = ligne(FServices->NumeroMatiereDeService(fils), FServices->NumeroClasseDeService(fils));
    if (premier) {
      resultat = numero;
      premier = false;
    } else if (numero != resultat) {
      return 0;
    }
  }
  return resultat;
}

TypeNote TRequetesCoefficient::CoefficientGeneral(uint32_t ANumeroService, uint32_t ANumeroSimulation,
                                                  uint32_t ANumeroJeuCoefficient, uint32_t ANumeroPeriode) {
  const uint32_t numero =
      NumeroCoefficientGeneral(ANumeroService, ANumeroSimulation, ANumeroJeuCoefficient, ANumeroPeriode);
  const TypeCoefficientGeneral* coefficient = RecordSiExiste(*FCoefficientsGeneraux, numero);
  return coefficient != nullptr ? coefficient->Coefficient : TypeNote(256);
}
