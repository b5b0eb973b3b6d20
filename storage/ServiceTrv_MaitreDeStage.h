#pragma once
// The service interface of the internship masters, as the corrections after
// a load of a product base change their mailing rights through it. The
// service itself lives in the domain layer, which declares its other
// operations. Main thread only.
#include <cstdint>

#include "foundation/Interface.h"
#include "platform/Texte.h"

class TListeProxiesServicesInvocables;

class IServiceMaitreDeStage : public virtual IInterface {
 public:
  static constexpr TGUID IID = "{FD68ADDC-ABCA-46D9-B306-DDEEFDF575FF}"_guid;
  // The operations in slot order, as both ends of a remote call name them;
  // the methods below are those the program calls.
  static constexpr const char16_t* cOperations[] = {u"CreerAvecInfosCompletAuthDefaut",
                                                    u"Creer",
                                                    u"ModifierSurModeleAvecCoordonneesEtAuthentifiant",
                                                    u"ModifierSurModeleAvecCoordonnees",
                                                    u"ModifierCivilite",
                                                    u"ModifierCiviliteTableau",
                                                    u"ModifierNom",
                                                    u"ModifierPrenoms",
                                                    u"ModifierEmail",
                                                    u"ModifierTelFixe",
                                                    u"ModifierTelPort",
                                                    u"ModifierIndicatif",
                                                    u"ModifierNumeroFax",
                                                    u"ModifierSMSAutorise",
                                                    u"ModifierDestMail",
                                                    u"ModifierNumeroEntreprise",
                                                    u"ModifierDestinataireBulletin",
                                                    u"ModifierDestinataireCourrier",
                                                    u"AffecterAuthentifiantInitialDeGenre",
                                                    u"ModifierLogin",
                                                    u"ModifierLoginSelonModeTableau",
                                                    u"ModifierLoginCAS",
                                                    u"ModifierLoginENT",
                                                    u"ModifierMotDePasse",
                                                    u"ModifierMotDePasseAleatoireTableau",
                                                    u"ModifierFonctionEntreprise",
                                                    u"ModifierLoginENTTableau",
                                                    u"Supprimer",
                                                    u"SupprimerTableau"};
  // Whether the master receives letters, report cards, text messages.
  virtual void ModifierDestinataireCourrier(uint32_t ANumeroMaitreDeStage, bool ADestinataireLettre) = 0;
  virtual void ModifierDestinataireBulletin(uint32_t ANumeroMaitreDeStage, bool ADestinataireBulletin) = 0;
  virtual void ModifierSMSAutorise(uint32_t ANumeroMaitreDeStage, bool ASMSAutorise) = 0;
  // ALoginCAS: the scrambled login's 136 hexadecimal characters. An
  // implementation that does not offer it raises the abstract-operation
  // error, which the callers take as a refusal.
  virtual void ModifierLoginCAS(uint32_t ANumeroMaitreDeStage, const Chaine& ALoginCAS);

 protected:
  ~IServiceMaitreDeStage() = default;
};

namespace ServiceTrv_MaitreDeStage {
// The service registered under the interface's GUID: Exception "Service non
// recensé %s" when none is (or AListe is nil), the interface-conversion error
// when the registered object does not offer the interface.
void ServiceMaitreDeStage(TListeProxiesServicesInvocables* AListe, IPtr<IServiceMaitreDeStage>& AService);
}  // namespace ServiceTrv_MaitreDeStage
