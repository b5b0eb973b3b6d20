#pragma once
// The service interface of the assessments' services, as the corrections made
// after a base is read reach it. The service itself lives in the domain
// layer, which declares its other operations; storage reaches it through the
// base's list of service proxies (ServicesInvocables::Service). Main thread
// only.
#include <cstdint>

#include "foundation/Interface.h"

class IServiceRelationDevoirService : public virtual IInterface {
 public:
  static constexpr TGUID IID = "{2940CD4B-9DC1-45DF-B37B-25447570EB90}"_guid;
  // The operations in slot order, as both ends of a remote call name them.
  static constexpr const char16_t* cOperations[] = {u"AffecterDevoirAuService",
                                                    u"Modifier",
                                                    u"ModifierPeriodePrincipale",
                                                    u"ModifierPeriodeSecondaire",
                                                    u"ModifierService",
                                                    u"ModifierPeriodesDuDevoirNumeroPourTableau",
                                                    u"Detruire",
                                                    u"Supprimer",
                                                    u"SupprimerTableau"};
  // Attaches the assessment to the service for the two periods (the
  // secondary one 0 for none).
  virtual void AffecterDevoirAuService(uint32_t ANumeroDevoir, uint32_t ANumeroService,
                                       uint32_t ANumeroPeriodePrincipale, uint32_t ANumeroPeriodeSecondaire,
                                       uint32_t& ANumeroCree) = 0;
  // Moves the link to another service.
  virtual void ModifierService(uint32_t ANumeroRelationDevoirService, uint32_t ANumeroService) = 0;
  // Deletes the link.
  virtual void Detruire(uint32_t ANumeroRelationDevoirService) = 0;

 protected:
  ~IServiceRelationDevoirService() = default;
};
