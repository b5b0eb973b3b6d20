#pragma once
// The service interface of the pedagogical inspectors, as the storage layer creates
// rows of that table through it while it reads old bases or supplies
// default rows. The service itself lives in the domain layer; the storage
// layer reaches it through the base's list of service proxies. Main thread
// only.
#include <cstdint>

#include "foundation/Interface.h"
#include "tables/reference/TableTrv_InspecteurPedagogique.h"

class TListeProxiesServicesInvocables;

class IServiceInspecteurPedagogique : public virtual IInterface {
 public:
  static constexpr TGUID IID = "{73D19CB4-A67B-4991-850F-D4416ACB46E9}"_guid;
  // The operations in slot order, as both ends of a remote call name them;
  // the methods below are those the program calls.
  static constexpr const char16_t* cOperations[] = {u"CreerSurModele",
                                                    u"CreerSurModeleAvecCoordonnees",
                                                    u"Creer",
                                                    u"ModifierCivilite",
                                                    u"ModifierCiviliteTableau",
                                                    u"ModifierTableauDiscipline",
                                                    u"ModifierTableauDisciplineTableau",
                                                    u"ModifierNom",
                                                    u"ModifierPrenom",
                                                    u"ModifierCoordonnees",
                                                    u"ModifierAuthentifiant",
                                                    u"ModifierAuthentifiantCAS",
                                                    u"ModifierLoginENT",
                                                    u"ModifierLoginCAS",
                                                    u"AffecterAuthentifiantInitialDeGenre",
                                                    u"ModifierLoginSelonModeTableau",
                                                    u"ModifierLoginENTTableau",
                                                    u"AffecterMotDePasseAleatoireTableau",
                                                    u"Supprimer",
                                                    u"SupprimerTableau"};

  virtual void Creer(const Chaine& ANom, const Chaine& APrenom, uint32_t& ANumeroCree) = 0;
  // Called only by the readers of old bases: an implementation that does
  // not offer it raises the abstract-operation error, which they treat as a
  // refusal.
  // An inspector from a full record; his number.
  virtual void CreerSurModele(TypeInspecteurPedagogique& AInspecteur, uint32_t& ANumeroCree);

  // Replaces the inspector's contact details (creating them when he has none).
  virtual void ModifierCoordonnees(uint32_t ANumeroInspecteur, struct TypeCoordonnees& ACoordonnees);
  // ALoginCAS: the scrambled login's 136 hexadecimal characters.
  virtual void ModifierLoginCAS(uint32_t ANumeroInspecteur, const Chaine& ALoginCAS);

 protected:
  ~IServiceInspecteurPedagogique() = default;
};

namespace ServiceTrv_InspecteurPedagogique {
// The service registered under the interface's GUID: Exception "Service non
// recensé %s" when none is (or AListe is nil), the interface-conversion error
// when the registered object does not offer the interface.
void ServiceInspecteurPedagogique(TListeProxiesServicesInvocables* AListe,
                                  IPtr<IServiceInspecteurPedagogique>& AService);
}  // namespace ServiceTrv_InspecteurPedagogique
