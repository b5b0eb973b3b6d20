#pragma once
// The service interface of the assessments, as the storage layer calls it
// when the main server changes what a teacher's grade book took from its
// base of origin. The service itself lives in the domain layer, which
// completes this interface; the storage layer reaches it through the base's
// list of service proxies. Main thread only.
#include <cstdint>

#include "foundation/I_Resultat.h"
#include "foundation/Interface.h"
#include "platform/TableauDynamique.h"
#include "storage/Type_OptionOperationTableau.h"

class TListeProxiesServicesInvocables;

class IServiceDevoir : public virtual IInterface {
 public:
  static constexpr TGUID IID = "{EAF821A5-D2F7-41BB-8B5A-5D6D74F0D7DD}"_guid;
  // The operations in slot order, as both ends of a remote call name them.
  static constexpr const char16_t* cOperations[] = {u"CreerSurModele",
                                                    u"CreerSimple",
                                                    u"Creer",
                                                    u"Modifier",
                                                    u"ModifierService",
                                                    u"ModifierDate",
                                                    u"ModifierDatePublication",
                                                    u"ModifierCoefficient",
                                                    u"ModifierCommentaire",
                                                    u"ModifierBareme",
                                                    u"ModifierRamenerSur20",
                                                    u"ModifierModificationClient",
                                                    u"ModifierFaculatif",
                                                    u"ModifierFacultatifTableau",
                                                    u"ModifierVerrouillage",
                                                    u"ModifierVerrouillageTableau",
                                                    u"ModifierPeriode",
                                                    u"ModifierPeriodeTableau",
                                                    u"ModifierParametrage",
                                                    u"CalculerMoyenneEtEcartType",
                                                    u"Supprimer",
                                                    u"SupprimerTableau"};
  // Sets the assessment's ModificationClient.
  virtual void ModifierModificationClient(uint32_t ANumeroDevoir, bool AModificationClient) = 0;
  // Sets the assessment's own service.
  virtual void ModifierService(uint32_t ANumeroDevoir, uint32_t ANumeroService) = 0;
  virtual void Supprimer(uint32_t ANumeroDevoir) = 0;
  // Deletes each assessment of the array; the refusals are gathered in the
  // result under OOT_ContinuerSiErreur. An implementation that does not offer
  // it raises the abstract-operation error, which callers take as a refusal.
  virtual IPtr<IResultat> SupprimerTableau(TOpenArray<uint32_t> ATableauDevoirs, TypeOptionOperationTableau AOption);

 protected:
  ~IServiceDevoir() = default;
};

namespace ServiceTrv_Devoir {
// The service registered under the interface's GUID: Exception "Service non
// recensé %s" when none is (or AListe is nil), the interface-conversion error
// when the registered object does not offer the interface.
void ServiceDevoir(TListeProxiesServicesInvocables* AListe, IPtr<IServiceDevoir>& AService);
}  // namespace ServiceTrv_Devoir
