#pragma once
// The service interface of the meta-subjects, as the storage layer reaches it
// through the base's list of service proxies (the built-in meta-subjects that
// a base lacks are created through it). The service itself lives in the
// domain layer; the operations over arrays of meta-subjects join this
// interface with it. Main thread only.
#include <cstdint>

#include "foundation/Interface.h"
#include "tables/reference/TableTrv_MetaMatiere.h"

class TListeProxiesServicesInvocables;

class IServiceMetaMatiere : public virtual IInterface {
 public:
  static constexpr TGUID IID = "{690CA196-816F-42EB-B26A-23D8C6E0844B}"_guid;
  // The operations in slot order, as both ends of a remote call name them;
  // the methods below are those the program calls.
  static constexpr const char16_t* cOperations[] = {u"CreerSurModele",
                                                    u"Creer",
                                                    u"Modifier",
                                                    u"ModifierLibelle",
                                                    u"ModifierCouleur",
                                                    u"ModifierCouleurTableau",
                                                    u"ModifierPilierDeCompetence",
                                                    u"Supprimer",
                                                    u"SupprimerTableau",
                                                    u"SupprimerInutilisees"};
  virtual void CreerSurModele(TypeMetaMatiere& AMetaMatiere, uint32_t& ANumeroCree) = 0;
  // A new user meta-subject with these labels and pillar (0 for none).
  virtual void Creer(const Chaine& ALibelle, const Chaine& ALibelleLong, uint32_t ANumeroPilierDeCompetence,
                     uint32_t& ANumeroCree) = 0;
  virtual void Modifier(uint32_t ANumeroMetaMatiere, TypeMetaMatiere& AMetaMatiere, bool AForcerModification) = 0;
  virtual void ModifierLibelle(uint32_t ANumeroMetaMatiere, const Chaine& ALibelle) = 0;
  virtual void ModifierCouleur(uint32_t ANumeroMetaMatiere, int32_t ACouleur) = 0;
  virtual void ModifierPilierDeCompetence(uint32_t ANumeroMetaMatiere, uint32_t ANumeroPilierDeCompetence) = 0;
  virtual void Supprimer(uint32_t ANumeroMetaMatiere) = 0;

 protected:
  ~IServiceMetaMatiere() = default;
};

namespace ServiceTrv_MetaMatiere {
// The service registered under the interface's GUID: Exception "Service non
// recensé %s" when none is (or when there is no list), the
// interface-conversion error when the registered object does not offer it.
void ServiceMetaMatiere(TListeProxiesServicesInvocables* AListe, IPtr<IServiceMetaMatiere>& AService);
}  // namespace ServiceTrv_MetaMatiere
