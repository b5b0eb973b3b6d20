#pragma once
// The service interface of the links between courses and their resources,
// as the storage layer calls it when it turns the class, group and room
// that old grades bases kept inside each course into links. The service
// itself lives in the domain layer; the storage layer reaches it through
// the base's list of service proxies. Main thread only.
#include <cstdint>

#include "foundation/Interface.h"
#include "platform/Texte.h"
#include "tables/reference/Type_GenreRessource.h"

class TListeProxiesServicesInvocables;

class IServiceRelationCoursRessource : public virtual IInterface {
 public:
  static constexpr TGUID IID = "{AFBE4C96-5460-45E5-9DD4-3F9B543C0BB4}"_guid;
  // Links the resource ANumeroRessource of kind AGenreRessource to the
  // course; ANumeroCree is the new link.
  virtual void Creer(uint32_t ANumeroCours, uint32_t ANumeroRessource, TypeGenreRessource AGenreRessource,
                     uint32_t& ANumeroCree) = 0;
  // Links to the course the room of that label.
  virtual void CreerPourLibelleSalle(uint32_t ANumeroCours, const Chaine& ALibelleSalle) = 0;

 protected:
  ~IServiceRelationCoursRessource() = default;
};

namespace ServiceVlm_RelationCoursRessource {
// The service registered under the interface's GUID: Exception "Service non
// recensé %s" when none is (or AListe is nil), the interface-conversion error
// when the registered object does not offer the interface.
void ServiceRelationCoursRessource(TListeProxiesServicesInvocables* AListe,
                                   IPtr<IServiceRelationCoursRessource>& AService);
}  // namespace ServiceVlm_RelationCoursRessource
