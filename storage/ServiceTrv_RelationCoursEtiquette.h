#pragma once
// The service interface of the course labels, as the storage layer labels
// courses through it while it reads old grades bases. The service itself
// lives in the domain layer; the storage layer reaches it through the
// base's list of service proxies. Main thread only.
#include <cstdint>

#include "foundation/Domaine.h"
#include "foundation/Interface.h"

class TListeProxiesServicesInvocables;

class IServiceRelationCoursEtiquette : public virtual IInterface {
 public:
  static constexpr TGUID IID = "{64A8A724-F9F1-452C-ABF4-8DFBA90C41D5}"_guid;
  // The operations in slot order, as both ends of a remote call name them;
  // the methods below are those the program calls.
  static constexpr const char16_t* cOperations[] = {u"Creer",
                                                    u"AjouterDomaineEtiquetteSiPresenteSurToutAncienDomaine",
                                                    u"ChangerEtiquetteDuCours",
                                                    u"ChangerEtiquetteDesCours",
                                                    u"AffecterEtiquettesSemainesSurCours",
                                                    u"SupprimerSiCoursNonAnnule",
                                                    u"Supprimer",
                                                    u"SupprimerTableau",
                                                    u"EtiqueterCoursPourConseilSiPasDeja"};
  // Labels the course as a council course on those weeks unless it already
  // is.
  virtual void EtiqueterCoursPourConseilSiPasDeja(uint32_t ANumeroCours, const TypeDomaine& ADomaine) = 0;

 protected:
  ~IServiceRelationCoursEtiquette() = default;
};

namespace ServiceTrv_RelationCoursEtiquette {
// The service registered under the interface's GUID: Exception "Service non
// recensé %s" when none is (or AListe is nil), the interface-conversion error
// when the registered object does not offer the interface.
void ServiceRelationCoursEtiquette(TListeProxiesServicesInvocables* AListe,
                                   IPtr<IServiceRelationCoursEtiquette>& AService);
}  // namespace ServiceTrv_RelationCoursEtiquette
