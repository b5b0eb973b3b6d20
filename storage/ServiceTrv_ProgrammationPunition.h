#pragma once
// The service interface of the scheduled punishments, as the corrections made
// after a base is read reach it. The service itself lives in the domain
// layer, which declares its other operations; storage reaches it through the
// base's list of service proxies (ServicesInvocables::Service). Main thread
// only.
#include <cstdint>

#include "foundation/Duree.h"
#include "foundation/Interface.h"

class TListeProxiesServicesInvocables;
struct TypeProgrammationPunition;

class IServiceProgrammationPunition : public virtual IInterface {
 public:
  static constexpr TGUID IID = "{BC54040A-453D-4FA4-B8D6-71449E9C7746}"_guid;
  // The operations in slot order, as both ends of a remote call name them;
  // the methods below are those the program calls.
  static constexpr const char16_t* cOperations[] = {u"CreerSurModele",
                                                    u"Creer",
                                                    u"ModifierDateExecution",
                                                    u"ModifierPlaceExecution",
                                                    u"ModifierDureeExecution",
                                                    u"ModifierLieu",
                                                    u"ModifierSurveillants",
                                                    u"ModifierSurveillantsTableau",
                                                    u"ModifierDateRealisation",
                                                    u"ModifierEtat",
                                                    u"ModifierCommentaire",
                                                    u"ModifierReportPunition",
                                                    u"Supprimer",
                                                    u"SupprimerTableau"};
  // An implementation that does not offer it raises the abstract-operation
  // error, which the callers take as a refusal.
  virtual void CreerSurModele(TypeProgrammationPunition& AProgrammationPunition, uint32_t& ANumeroCree);
  virtual void ModifierDureeExecution(uint32_t ANumeroProgrammationPunition, const TypeDuree& ADureeExecution) = 0;
  virtual void Supprimer(uint32_t ANumeroProgrammationPunition) = 0;

 protected:
  ~IServiceProgrammationPunition() = default;
};

namespace ServiceTrv_ProgrammationPunition {
// The service registered under the interface's GUID: Exception "Service non
// recensé %s" when none is (or AListe is nil).
void ServiceProgrammationPunition(TListeProxiesServicesInvocables* AListe,
                                  IPtr<IServiceProgrammationPunition>& AService);
}  // namespace ServiceTrv_ProgrammationPunition
