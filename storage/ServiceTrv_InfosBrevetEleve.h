#pragma once
// The service interface of the pupils' exam-certificate records, as the
// storage layer reaches it through the base's list of service proxies: the
// readers of old bases create the missing records and set the head of
// establishment's opinions through it, and the domain layer creates the
// missing records after a load. Main thread only.
#include <cstdint>

#include "foundation/Interface.h"

class TListeProxiesServicesInvocables;

class IServiceInfosBrevetEleve : public virtual IInterface {
 public:
  static constexpr TGUID IID = "{17FD1167-B235-43BB-AADC-773FE2F8111E}"_guid;
  // The operations in slot order, as both ends of a remote call name them;
  // the methods below are those the program calls.
  static constexpr const char16_t* cOperations[] = {u"CreerSurModele",
                                                    u"Creer",
                                                    u"ModifierRelationElevePilier",
                                                    u"ModifierEvaluationA2LangueRegionale",
                                                    u"ModifierAvisChefDEtablissement",
                                                    u"ModifierNiveauDAcquisitionSocle",
                                                    u"ModifierNiveauDAcquisitionSocleTableau",
                                                    u"ModifierDateAttestationSocle",
                                                    u"ModifierDateAttestationSocleTableau",
                                                    u"Supprimer"};

  // A record for the pupil at the level, on that pillar validation (0 for
  // none).
  virtual void Creer(uint32_t ANumeroEleve, uint32_t ANumeroPalier, uint32_t ANumeroRelationElevePilier,
                     uint32_t& ANumeroCree) = 0;
  // Sets the record's opinion (0 for none).
  virtual void ModifierAvisChefDEtablissement(uint32_t ANumeroInfosBrevetEleve,
                                              uint32_t ANumeroAvisChefDEtablissement) = 0;

 protected:
  ~IServiceInfosBrevetEleve() = default;
};

namespace ServiceTrv_InfosBrevetEleve {
// The service registered under the interface's GUID: Exception "Service non
// recensé %s" when none is (or when there is no list), the
// interface-conversion error when the registered object does not offer it.
void ServiceInfosBrevetEleve(TListeProxiesServicesInvocables* AListe, IPtr<IServiceInfosBrevetEleve>& AService);
}  // namespace ServiceTrv_InfosBrevetEleve
