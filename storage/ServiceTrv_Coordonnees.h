#pragma once
// The service interface of the contact details, as the storage layer
// creates rows of that table through it while it reads old bases that kept
// addresses inside other rows. The service itself lives in the domain
// layer, which declares its other operations; the storage layer reaches it
// through the base's list of service proxies. Main thread only.
#include <cstdint>

#include "foundation/Interface.h"
#include "tables/reference/TableTrv_Coordonnees.h"

class TListeProxiesServicesInvocables;

class IServiceCoordonnees : public virtual IInterface {
 public:
  static constexpr TGUID IID = "{A578CE04-FFDE-4CDA-A579-E4A09393AEA9}"_guid;
  // The operations in slot order, as both ends of a remote call name them;
  // the methods below are those the program calls.
  static constexpr const char16_t* cOperations[] = {u"CreerSurModele",
                                                    u"ModifierSurModele",
                                                    u"ModifierAdresse1",
                                                    u"ModifierAdresse2",
                                                    u"ModifierAdresse3",
                                                    u"ModifierAdresse4",
                                                    u"ModifierCodePostal",
                                                    u"ModifierNumeroVille",
                                                    u"ModifierNumeroVilleTableau",
                                                    u"ModifierNumeroDepartement",
                                                    u"ModifierNumeroDepartementTableau",
                                                    u"ModifierNumeroPays",
                                                    u"ModifierNumeroPaysTableau",
                                                    u"ModifierAdressePrivee",
                                                    u"ModifierTelephoneFixe",
                                                    u"ModifierTelephonePortable",
                                                    u"ModifierSMSAutorise",
                                                    u"ModifierAutreTelephone",
                                                    u"ModifierEmail",
                                                    u"ModifierEmailAutorise",
                                                    u"ModifierCourrierPapierAutorise",
                                                    u"ModifierSiteInternet",
                                                    u"MettreAJourIndicatifsTelephonique",
                                                    u"FaireSurChangement",
                                                    u"Supprimer",
                                                    u"SupprimerTableau"};

  // A contact row from a full record; its number.
  virtual void CreerSurModele(TypeCoordonnees& ACoordonnees, uint32_t& ANumeroCree) = 0;

  // Each changes one field of a contact row.
  virtual void ModifierSMSAutorise(uint32_t ANumeroCoordonnees, bool ASMSAutorise);
  virtual void ModifierTelephonePortable(uint32_t ANumeroCoordonnees, const TypeTelephonePortable& ATelephonePortable);
  // Deletes the row; an implementation that does not offer it raises the
  // abstract-operation error.
  virtual void Supprimer(uint32_t ANumero);

 protected:
  ~IServiceCoordonnees() = default;
};

namespace ServiceTrv_Coordonnees {
// The service registered under the interface's GUID: Exception "Service non
// recensé %s" when none is (or AListe is nil), the interface-conversion error
// when the registered object does not offer the interface.
void ServiceCoordonnees(TListeProxiesServicesInvocables* AListe, IPtr<IServiceCoordonnees>& AService);
}  // namespace ServiceTrv_Coordonnees
