#pragma once
// The service interface of the follow-up of internships (dated entries on
// an internship, with letters and text messages) and its getter. Main
// thread only.
#include "foundation/Interface.h"

class TListeProxiesServicesInvocables;

class IServiceSuiviStage : public virtual IInterface {
 public:
  static constexpr TGUID IID = "{521257AB-6C71-406E-B0FE-38A94DC84E08}"_guid;
  // The operations in slot order, as both ends of a remote call name them.
  static constexpr const char16_t* cOperations[] = {u"CreerSurModele",        u"Creer",
                                                    u"ModifierDate",          u"ModifierObjetDossier",
                                                    u"ModifierLieuDossier",   u"ModifierCommentaire",
                                                    u"ModifierLettreType",    u"ModifierLettreTypeTableau",
                                                    u"ModifierSMSType",       u"ModifierSMSTypeTableau",
                                                    u"ModifierMaitreDeStage", u"Supprimer",
                                                    u"SupprimerTableau"};

 protected:
  ~IServiceSuiviStage() = default;
};

namespace ServiceTrv_SuiviStage {
// The service registered under the interface's GUID: Exception "Service non
// recensé %s" when none is (or AListe is nil).
void ServiceSuiviStage(TListeProxiesServicesInvocables* AListe, IPtr<IServiceSuiviStage>& AService);
}  // namespace ServiceTrv_SuiviStage
