#pragma once
// The service interface of the web publication settings, as the storage
// layer reaches it through the base's list of service proxies: the default
// settings tree is brought in line through it. The service itself lives in
// the domain layer. Main thread only.
#include <cstdint>

#include "foundation/Interface.h"
#include "tables/reference/Type_HttpVariable.h"

class TListeProxiesServicesInvocables;

class IServicePublicationSurInternet : public virtual IInterface {
 public:
  static constexpr TGUID IID = "{31A1F17D-0981-4547-8E5A-BDBE8DB05EAA}"_guid;
  // A node whose value, rank and published flag are also its defaults, none
  // of the three marked as modified.
  virtual void Creer(uint32_t AIdentPere, const Chaine& ANom, uint32_t AIndice, TypeHttpVariable ATypeVariable,
                     const Chaine& AValeur, uint32_t ARangPublication, bool APublie, uint32_t& ANumeroCree) = 0;
  // Each sets the field and its modified flag, and the field's default too
  // when the flag passed is False.
  virtual void ModifierValeur(uint32_t ANumeroPublicationSurInternet, const Chaine& AValeur,
                              bool AValeurModifie) = 0;
  virtual void ModifierRang(uint32_t ANumeroPublicationSurInternet, uint32_t ARangPublication,
                            bool ARangModifie) = 0;
  virtual void ModifierPublie(uint32_t ANumeroPublicationSurInternet, bool APublie, bool APublieModifie) = 0;
  virtual void Supprimer(uint32_t ANumeroPublicationSurInternet) = 0;

 protected:
  ~IServicePublicationSurInternet() = default;
};

namespace ServiceTrv_PublicationSurInternet {
// The service registered under the interface's GUID: Exception "Service non
// recensé %s" when none is, the interface-conversion error when the
// registered object does not offer the interface.
void ServicePublicationSurInternet(TListeProxiesServicesInvocables* AListe,
                                   IPtr<IServicePublicationSurInternet>& AService);
}  // namespace ServiceTrv_PublicationSurInternet
