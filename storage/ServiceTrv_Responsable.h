#pragma once
// The service interface of the guardians, reached through the base's list
// of service proxies: the storage layer creates guardians through it while
// it reads old grades bases, and the domain layer's wrappers change and
// delete them on the current base. Main thread only.
#include <cstdint>

#include "foundation/I_Resultat.h"
#include "foundation/Interface.h"
#include "platform/TableauDynamique.h"
#include "platform/Texte.h"
#include "storage/Type_OptionOperationTableau.h"
#include "tables/reference/TableTrv_Authentifiant.h"
#include "tables/reference/TableTrv_Coordonnees.h"
#include "tables/reference/TableTrv_Responsable.h"

class TListeProxiesServicesInvocables;
struct TDescriptionService;

class IServiceResponsable : public virtual IInterface {
 public:
  static constexpr TGUID IID = "{B6BE6F80-F2FB-4A30-80D3-8EEB35339204}"_guid;
  // The operations in slot order, as both ends of a remote call name them;
  // the methods below are those the program calls.
  static constexpr const char16_t* cOperations[] = {u"Creer",
                                                    u"CreerAvecInfosComplet",
                                                    u"CreerAvecInfosCompletAuthDefaut",
                                                    u"ModifierSurModele",
                                                    u"ModifierSurModeleAvecCoordonnees",
                                                    u"ModifierNom",
                                                    u"ModifierPrenoms",
                                                    u"ModifierCivilite",
                                                    u"ModifierCiviliteTableau",
                                                    u"ModifierAdresse1",
                                                    u"ModifierAdresse2",
                                                    u"ModifierAdresse3",
                                                    u"ModifierAdresse4",
                                                    u"ModifierCodePostal",
                                                    u"ModifierVille",
                                                    u"ModifierPays",
                                                    u"ModifierEmail",
                                                    u"ModifierTelephoneFixe",
                                                    u"ModifierTelephonePortable",
                                                    u"ModifierIndicatif",
                                                    u"ModifierTelephoneBureau",
                                                    u"ModifierLogin",
                                                    u"ModifierLoginSelonModeTableau",
                                                    u"ModifierMotDePasse",
                                                    u"ModifierMotDePasseAleatoireTableau",
                                                    u"ModifierLoginENT",
                                                    u"ModifierLoginCAS",
                                                    u"ModifierSituation",
                                                    u"ModifierSituationTableau",
                                                    u"ModifierProfession",
                                                    u"ModifierProfessionTableau",
                                                    u"ModifierAutorisationEmail",
                                                    u"ModifierAutorisationEmailTableau",
                                                    u"ModifierAutorisationSMS",
                                                    u"ModifierAutorisationSMSTableau",
                                                    u"ModifierAutorisationCourrierPapier",
                                                    u"ModifierAutorisationCourrierPapierTableau",
                                                    u"ModifierIdPrv",
                                                    u"ModifierAdressePrivee",
                                                    u"ModifierNbEnfantsACharge",
                                                    u"ModifierNbEnfantsSecondDegre",
                                                    u"ModifierNbEnfantsEtablissement",
                                                    u"AffecterAuthentifiantInitialDeGenre",
                                                    u"AffecterAuthentifiantParDefaut",
                                                    u"AffecterAuthentifiantENTParDefaut",
                                                    u"AffecterAuthentifiantCASParDefaut",
                                                    u"ModifierAuthentifiant",
                                                    u"ModifierAuthentifiantENT",
                                                    u"ModifierAuthentifiantCAS",
                                                    u"ModifierCoordonnees",
                                                    u"ModifierEstDelegue",
                                                    u"ModifierEstDelegueTableau",
                                                    u"ModifierDestinataireInfosGenerales",
                                                    u"ModifierDestinataireInfosGeneralesTableau",
                                                    u"EnleverContraintesDelegue",
                                                    u"ChangerStatutDelegue",
                                                    u"ChangerStatutDelegueTableau",
                                                    u"ReserverIdPrvSiNonAttribue",
                                                    u"ModifierPaysTableau",
                                                    u"ModifierIndicatifTableau",
                                                    u"ModifierLoginENTTableau",
                                                    u"ReinitialiserDestinatairesSMS",
                                                    u"ReinitialiserDestinatairesSMSPourResponsablesDEleves",
                                                    u"ReinitialiserDestinatairesSMSPourResponsables",
                                                    u"SupprimerNonDeleguesSansEleve",
                                                    u"Supprimer",
                                                    u"SupprimerTableau"};

  // The pure operations are required of every implementation; one that does
  // not offer another raises the abstract-operation error, which the
  // callers take as a refusal.
  // A guardian with its contact details and its own and workspace
  // credentials, all created with it.
  virtual void CreerAvecInfosComplet(const Chaine& ANom, const Chaine& APrenoms, uint32_t ANumeroSituation,
                                     uint32_t ANumeroCivilite, uint32_t ANumeroProfession, uint32_t AIdPrv,
                                     bool AEstDelegue, bool ADestinataireInfosGenerales, uint32_t ANbEnfantsACharge,
                                     uint32_t ANbEnfantsSecondDegre, uint32_t ANbEnfantsEtablissement,
                                     TypeCoordonnees& ACoordonnees, TypeAuthentifiant& AAuthentifiant,
                                     TypeAuthentifiant& AAuthentifiantENT, uint32_t& ANumeroCree) = 0;
  // Replaces the guardian's fields and its contact details with the models'.
  virtual void ModifierSurModeleAvecCoordonnees(uint32_t ANumeroResponsable, TypeResponsable& AResponsable,
                                                TypeCoordonnees& ACoordonnees);
  // ALoginCAS: the scrambled login's 136 hexadecimal characters.
  virtual IPtr<IResultat> ModifierLoginCAS(uint32_t ANumeroResponsable, const Chaine& ALoginCAS);
  virtual void ModifierAutorisationSMS(uint32_t ANumeroResponsable, bool AAutorisationSMS);
  virtual void ModifierDestinataireInfosGenerales(uint32_t ANumeroResponsable, bool ADestinataireInfosGenerales) = 0;
  virtual void Supprimer(uint32_t ANumeroResponsable);
  // The refusals in the result (AOption says whether the others still go).
  virtual IPtr<IResultat> SupprimerTableau(TOpenArray<uint32_t> ATableauResponsables,
                                           TypeOptionOperationTableau AOption);

 protected:
  ~IServiceResponsable() = default;
};

// The description of the methods a remote call of the interface can reach
// from here (Supprimer and SupprimerTableau, the guardians' numbers
// travelling as idents): with it a proxy the main server sends answers the
// interface. DeclarerStockage puts it in the registry of descriptions.
extern const TDescriptionService DescriptionServiceResponsable;

namespace ServiceTrv_Responsable {
// The service registered under the interface's GUID: Exception "Service non
// recensé %s" when none is (or AListe is nil), the interface-conversion error
// when the registered object does not offer the interface.
void ServiceResponsable(TListeProxiesServicesInvocables* AListe, IPtr<IServiceResponsable>& AService);
}  // namespace ServiceTrv_Responsable
