#pragma once
// The service interface of the staff, as the storage layer creates the
// default staff of a new base through it. The service itself lives in the
// domain layer; the storage layer reaches it through the base's list of
// service proxies. Main thread only.
#include <cstdint>

#include "foundation/I_Resultat.h"
#include "foundation/Interface.h"
#include "platform/TableauDynamique.h"
#include "platform/Texte.h"
#include "storage/Type_OptionOperationTableau.h"
#include "tables/reference/TableTrv_Personnel.h"

class TListeProxiesServicesInvocables;

class IServicePersonnel : public virtual IInterface {
 public:
  static constexpr TGUID IID = "{E6592149-5F80-40D7-B140-92A19E16BE52}"_guid;
  // The operations in slot order, as both ends of a remote call name them;
  // the methods below are those the program calls.
  static constexpr const char16_t* cOperations[] = {u"Creer",
                                                    u"CreerPresident",
                                                    u"CreerEntierement",
                                                    u"ModifierSurModele",
                                                    u"ModifierCivilite",
                                                    u"ModifierCiviliteTableau",
                                                    u"ModifierNom",
                                                    u"ModifierPrenom",
                                                    u"ModifierFonction",
                                                    u"ModifierFonctionTableau",
                                                    u"ModifierAutorisation",
                                                    u"ModifierAutorisationTableau",
                                                    u"ModifierAutoriseSanction",
                                                    u"ModifierAutoriseSanctionTableau",
                                                    u"ModifierPresidentConseil",
                                                    u"ModifierCoordonnees",
                                                    u"ModifierReferenceCoordonnees",
                                                    u"ModifierAuthentifiant",
                                                    u"ModifierLoginInternet",
                                                    u"ModifierMotDePasseInternet",
                                                    u"ModifierAuthentifiantCAS",
                                                    u"ModifierLoginENT",
                                                    u"ModifierLoginCAS",
                                                    u"AffecterAuthentifiantInitialDeGenre",
                                                    u"ModifierLoginENTTableau",
                                                    u"ModifierDestinataireInfosGenerales",
                                                    u"ModifierDestinataireInfosGeneralesTableau",
                                                    u"ModifierDestinataireInfosParent",
                                                    u"ModifierDestinataireInfosParentTableau",
                                                    u"ModifierAvecSMS",
                                                    u"ModifierAvecSMSTableau",
                                                    u"ModifierAccepteEmail",
                                                    u"ModifierAccepteEmailTableau",
                                                    u"ModifierAccepteCourrier",
                                                    u"ModifierAccepteCourrierTableau",
                                                    u"ModifierPays",
                                                    u"ModifierPaysTableau",
                                                    u"ModifierEmail",
                                                    u"ModifierTelephonePortable",
                                                    u"ModifierIndicatif",
                                                    u"ModifierLienUtilisateur",
                                                    u"ModifierLoginSelonModeTableau",
                                                    u"AffecterMotDePasseAleatoireTableau",
                                                    u"RemplacerPresidentDuConseilDeClassePar",
                                                    u"EnleverPresidentDuConseilDeClasse",
                                                    u"Supprimer",
                                                    u"SupprimerTableau"};

  // A staff member with his credentials; the refusals in the result.
  virtual IPtr<IResultat> Creer(const Chaine& ANom, const Chaine& APrenom, uint32_t& ANumeroCree) = 0;
  virtual void ModifierFonction(uint32_t ANumeroPersonnel, uint32_t ANumeroFonction) = 0;
  // The operations below are called only by the readers of old bases; an
  // implementation that does not offer them raises the abstract-operation
  // error, which those readers treat as any refusal of the service.
  // A staff member with every one of these fields; its number. Refusals are
  // raised as EResultat.
  virtual void CreerEntierement(TypeOrigineCreationPersonnel AOrigineCreation, const Chaine& ANom,
                                const Chaine& APrenom, uint32_t ANumeroCivilite, uint32_t ANumeroFonction,
                                uint32_t ANumeroAuthentifiant, uint32_t ANumeroAuthentifiantCAS,
                                uint32_t ANumeroCoordonnees, uint32_t ANumeroAutorisation, bool AAutoriseSanction,
                                bool APresidentConseil, bool ADestinataireInfosGenerales, bool ADestinataireInfosParent,
                                uint32_t& ANumeroCree);
  // Deletes the staff members of these numbers; the refusals in the result.
  virtual IPtr<IResultat> SupprimerTableau(TOpenArray<uint32_t> ANumeros, TypeOptionOperationTableau AOption);

  // Replaces the member's contact details (creating them when he has none).
  virtual void ModifierCoordonnees(uint32_t ANumeroPersonnel, struct TypeCoordonnees& ACoordonnees);
  virtual void ModifierAutorisation(uint32_t ANumeroPersonnel, uint32_t ANumeroAutorisation);
  // The scrambled values travel as hexadecimal characters: the login's 136,
  // the password's 56 (AMasquerLeMot: the word is not to be shown again).
  virtual void ModifierLoginInternet(uint32_t ANumeroPersonnel, const Chaine& ALogin);
  virtual void ModifierMotDePasseInternet(uint32_t ANumeroPersonnel, const Chaine& AMotDePasseInternet,
                                          bool AMasquerLeMot);
  virtual void ModifierLoginCAS(uint32_t ANumeroPersonnel, const Chaine& ALoginCAS);

 protected:
  ~IServicePersonnel() = default;
};

namespace ServiceTrv_Personnel {
// The service registered under the interface's GUID: Exception "Service non
// recensé %s" when none is (or AListe is nil), the interface-conversion error
// when the registered object does not offer the interface.
void ServicePersonnel(TListeProxiesServicesInvocables* AListe, IPtr<IServicePersonnel>& AService);
}  // namespace ServiceTrv_Personnel
