#include "domain/ServiceTrv_ProgrammationPunition.h"

#include "base/BaseXiTrv.h"
#include "base/BaseXiVlm.h"
#include "domain/AppelService.h"
#include "services/interfaces/ServiceTrv_ProgrammationPunition.h"
#include "tables/school-life/TableTrv_ProgrammationPunition.h"

namespace ServiceTrv_ProgrammationPunition {

bool CreerSurModeleEtAcceder(TypeProgrammationPunition& ARecord) {
  uint32_t cree = 0;
  const bool fait = AppelService::Appeler(AppelService::ListeServicesCourante(), ServiceProgrammationPunition,
                                          u"ServiceTrv_ProgrammationPunition.CreerSurModeleEtAcceder",
                                          [&](IServiceProgrammationPunition& S) { S.CreerSurModele(ARecord, cree); });
  TBaseXiTrv* base = BaseXiVlm::BaseXiCourante();
  if (fait && base != nullptr && base->XiProgrammationPunition() != nullptr)
    base->XiProgrammationPunition()->GestionCourant()->Acceder(cree);
  return fait;
}

bool ModifierDureeExecution(uint32_t ANumero, const TypeDuree& ADuree) {
  return AppelService::Appeler(AppelService::ListeServicesCourante(), ServiceProgrammationPunition,
                               u"ServiceTrv_ProgrammationPunition.ModifierDureeExecution",
                               [&](IServiceProgrammationPunition& S) { S.ModifierDureeExecution(ANumero, ADuree); });
}

bool Supprimer(uint32_t ANumero) {
  return AppelService::Appeler(AppelService::ListeServicesCourante(), ServiceProgrammationPunition,
                               u"ServiceTrv_ProgrammationPunition.Supprimer",
                               [&](IServiceProgrammationPunition& S) { S.Supprimer(ANumero); });
}

}  // namespace ServiceTrv_ProgrammationPunition
