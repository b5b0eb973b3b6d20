#pragma once
// The service interface of the folders of the teachers' progressions (a
// folder, its sub-folders, their order and the subjects and levels they
// cover), reached through the base's list of service proxies. No part of
// the program calls one of its operations yet: the interface gives its GUID
// and the names of its operations to the remote calls. Main thread only.
#include "foundation/Interface.h"

class TListeProxiesServicesInvocables;

class IServiceDossierProgression : public virtual IInterface {
 public:
  static constexpr TGUID IID = "{DBFF350A-2A4D-4491-B35C-F3C209CEF4A2}"_guid;
  // The operations in slot order, as both ends of a remote call name them.
  static constexpr const char16_t* cOperations[] = {u"CreerSurModele",
                                                    u"Creer",
                                                    u"CreerDePere",
                                                    u"CreerParDefaut",
                                                    u"CopierSurProgression",
                                                    u"ModifierTitre",
                                                    u"ModifierOrdre",
                                                    u"ConvertirDeSousDossierEnDossier",
                                                    u"ConvertirDeDossierEnSousDossier",
                                                    u"Supprimer",
                                                    u"SupprimerTableau",
                                                    u"ListeMatieres",
                                                    u"ListeNiveaux",
                                                    u"AjouterProgramme"};

 protected:
  ~IServiceDossierProgression() = default;
};

namespace ServiceTrv_DossierProgression {
// The service registered under the interface's GUID: Exception "Service non
// recensé %s" when none is (or AListe is nil), the interface-conversion error
// when the registered object does not offer the interface.
void ServiceDossierProgression(TListeProxiesServicesInvocables* AListe, IPtr<IServiceDossierProgression>& AService);
}  // namespace ServiceTrv_DossierProgression
