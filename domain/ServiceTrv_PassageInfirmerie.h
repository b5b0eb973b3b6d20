#pragma once
// The service interface of the infirmary visits, its getter and its call
// wrapper on the current base's list of service proxies. Main thread only.
#include <cstdint>

#include "foundation/Interface.h"

class TListeProxiesServicesInvocables;

class IServicePassageInfirmerie : public virtual IInterface {
 public:
  static constexpr TGUID IID = "{408EE788-3CBC-4EEB-AFE6-67F57C9269AC}"_guid;
  // The operations in slot order, as both ends of a remote call name them;
  // the methods below are those the program calls.
  static constexpr const char16_t* cOperations[] = {u"CreerSurModele",
                                                    u"ModifierHeureDepart",
                                                    u"ModifierHeureRetour",
                                                    u"ModifierAccompagnateur",
                                                    u"ModifierCommentaire",
                                                    u"ModifierHorsCours",
                                                    u"ModifierSymptomeMedical",
                                                    u"ModifierActeMedical",
                                                    u"ModifierTypeIntervention",
                                                    u"ModifierIssueIntervention",
                                                    u"Supprimer",
                                                    u"SupprimerTableau"};

  virtual void Supprimer(uint32_t ANumeroPassageInfirmerie) = 0;

 protected:
  ~IServicePassageInfirmerie() = default;
};

namespace ServiceTrv_PassageInfirmerie {
// The service registered under the interface's GUID: Exception "Service non
// recensé %s" when none is (or AListe is nil).
void ServicePassageInfirmerie(TListeProxiesServicesInvocables* AListe, IPtr<IServicePassageInfirmerie>& AService);
// False when the call raised (the exception goes no further).
bool Supprimer(uint32_t ANumero);
}  // namespace ServiceTrv_PassageInfirmerie
