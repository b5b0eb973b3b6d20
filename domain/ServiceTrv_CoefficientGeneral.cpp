#include "domain/ServiceTrv_CoefficientGeneral.h"

#include "base/BaseXiTrv.h"
#include "base/BaseXiVlm.h"
#include "datacore/ListeProxiesServicesInvocables.h"
#include "domain/OutilsCurseur.h"
#include "queries/Requetes_Coefficient.h"
#include "tables/marks/TableTrv_CoefficientGeneral.h"
#include "tables/marks/TableTrv_RelationExamenScolaireMetaMatiere.h"
#include "tables/marks/TableTrv_Service.h"

namespace ServiceTrv_CoefficientGeneral {

uint32_t NumeroCoefficientGeneralDuService(uint32_t ANumeroService, uint32_t ANumeroSimulation,
                                           uint32_t ANumeroJeuCoefficient, uint32_t ANumeroPeriode) {
  TBaseXiTrv* base = BaseXiVlm::BaseXiCourante();
  if (base == nullptr) return 0;
  if (ANumeroSimulation == 0 && ANumeroJeuCoefficient != 0 && base->XiService()->EstServiceSansClasse(ANumeroService))
    return 0;
  const uint32_t numero = base->RequetesCoefficient()->NumeroCoefficientGeneral(ANumeroService, ANumeroSimulation,
                                                                                ANumeroJeuCoefficient, ANumeroPeriode);
  return base->XiCoefficientGeneral()->ArticleExiste(numero) ? numero : 0;
}

bool CoefficientGeneralExiste(uint32_t ANumeroSimulation, uint32_t ANumeroJeuCoefficient, uint32_t ANumeroPeriode) {
  TBaseXiTrv* base = BaseXiVlm::BaseXiCourante();
  if (base == nullptr) return false;
  const uint32_t numero = NumeroCoefficientGeneralDuService(OutilsCurseur::NumeroCourant(base->XiService()),
                                                            ANumeroSimulation, ANumeroJeuCoefficient, ANumeroPeriode);
  return numero != 0 && base->XiCoefficientGeneral()->GestionCourant()->Acceder(numero);
}

}  // namespace ServiceTrv_CoefficientGeneral

uint32_t TRelationExamenScolaireMetaMatiere::GetNumero(uint32_t ANumeroMetaMatiere, uint32_t ANumeroExamenScolaire) {
  TBaseXiTrv* base = BaseXiVlm::BaseXiCourante();
  if (base == nullptr || base->XiRelationExamenScolaireMetaMatiere() == nullptr || ANumeroMetaMatiere == 0 ||
      ANumeroExamenScolaire == 0)
    return 0;
  return base->XiRelationExamenScolaireMetaMatiere()->NumeroRelation(ANumeroExamenScolaire, ANumeroMetaMatiere);
}
