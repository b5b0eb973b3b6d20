#pragma once
// The service interface of the teaching services, as the corrections made
// after a base is read reach it. The service itself lives in the domain
// layer, which declares its other operations; storage reaches it through the
// base's list of service proxies (ServicesInvocables::Service). Main thread
// only.
#include <cstdint>

#include "foundation/Interface.h"

class IServiceService : public virtual IInterface {
 public:
  static constexpr TGUID IID = "{C5B01D2A-6A05-498D-AA4C-01BA86AD5454}"_guid;
  // Creates the class part of a group's service for the class.
  virtual void CreerServicePartieGroupePourClasse(uint32_t ANumeroServiceGroupe, uint32_t ANumeroClasse,
                                                  uint32_t& ANumeroCree) = 0;
  virtual void Supprimer(uint32_t ANumeroService) = 0;

 protected:
  ~IServiceService() = default;
};
