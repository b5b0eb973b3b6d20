// The interfaces of the shared tables' services and of their school
// subclasses: GUID, getter, method count; each school interface holds its
// common interface's methods first, in the same slots with the same
// translations, and an object that gives the school interface gives the
// common one through it.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "datacore/ListeProxiesServicesInvocables.h"
#include "platform/Conversions.h"
#include "services/interfaces/DeclarationsServices.h"
#include "services/interfaces/ServiceCP_Entete.h"
#include "services/interfaces/ServiceCP_LettreEnvoyee.h"
#include "services/interfaces/ServiceCP_LettreType.h"
#include "services/interfaces/ServiceCP_MailType.h"
#include "services/interfaces/ServiceCP_SMSEnvoye.h"
#include "services/interfaces/ServiceCP_SMSType.h"
#include "services/interfaces/ServiceTrv_Entete.h"
#include "services/interfaces/ServiceTrv_LettreEnvoyee.h"
#include "services/interfaces/ServiceTrv_LettreType.h"
#include "services/interfaces/ServiceTrv_MailType.h"
#include "services/interfaces/ServiceTrv_SMSEnvoye.h"
#include "services/interfaces/ServiceTrv_SMSType.h"
#include "services/interfaces/tests/DescriptionsEssai.h"

namespace DescriptionsFormeCommuneTest {

template <class I, void (*AGetter)(TListeProxiesServicesInvocables*, IPtr<I>&)>
std::function<Chaine()> GetterSurListeVide() {
  return [] {
    TListeProxiesServicesInvocables liste;
    return MessageExceptionEssai([&] {
      IPtr<I> service;
      AGetter(&liste, service);
    });
  };
}

struct TCasFormeCommune {
  const char* Nom;
  const TDescriptionService& Description;
  const char* Guid;
  int32_t NombreMethodes;
  std::function<Chaine()> Getter;
  // The common interface whose methods come first; nil for a common one.
  const TDescriptionService* Base;
};

TEST(DescriptionsFormeCommune, GuidsGettersEtMethodes) {
  DeclarerServicesInterfaces();
  using namespace ServiceCP_Entete;
  using namespace ServiceCP_LettreEnvoyee;
  using namespace ServiceCP_LettreType;
  using namespace ServiceCP_MailType;
  using namespace ServiceCP_SMSEnvoye;
  using namespace ServiceCP_SMSType;
  using namespace ServiceTrv_Entete;
  using namespace ServiceTrv_LettreEnvoyee;
  using namespace ServiceTrv_LettreType;
  using namespace ServiceTrv_MailType;
  using namespace ServiceTrv_SMSEnvoye;
  using namespace ServiceTrv_SMSType;
  const TCasFormeCommune cas[] = {
      {"IServiceEnteteCP", DescriptionServiceEnteteCP, "{A96F5354-8DD4-426F-B87C-6CF60A337002}", 22,
       GetterSurListeVide<IServiceEnteteCP, ServiceEnteteCP>(), nullptr},
      {"IServiceEntete", DescriptionServiceEntete, "{D6749427-FB29-404F-9346-9D4A3154AC87}", 24,
       GetterSurListeVide<IServiceEntete, ServiceEntete>(), &DescriptionServiceEnteteCP},
      {"IServiceLettreEnvoyeeCP", DescriptionServiceLettreEnvoyeeCP, "{37557083-4338-4BE0-AAA0-AABC05773E2F}", 10,
       GetterSurListeVide<IServiceLettreEnvoyeeCP, ServiceLettreEnvoyeeCP>(), nullptr},
      {"IServiceLettreEnvoyee", DescriptionServiceLettreEnvoyee, "{38A4B43E-6D70-4341-9A53-C84DB226E520}", 12,
       GetterSurListeVide<IServiceLettreEnvoyee, ServiceLettreEnvoyee>(), &DescriptionServiceLettreEnvoyeeCP},
      {"IServiceLettreEnvoyeeServeur", DescriptionServiceLettreEnvoyeeServeur, "{D1555D58-98A6-4BD8-B06E-5C88F04C5DCF}",
       1, GetterSurListeVide<IServiceLettreEnvoyeeServeur, ServiceLettreEnvoyeeServeur>(), nullptr},
      {"IServiceLettreTypeCP", DescriptionServiceLettreTypeCP, "{2C50A92F-93AC-4DF1-B717-6E5118174560}", 14,
       GetterSurListeVide<IServiceLettreTypeCP, ServiceLettreTypeCP>(), nullptr},
      {"IServiceLettreType", DescriptionServiceLettreType, "{03D0FE5C-6DBD-4565-9432-513B787B8AC8}", 16,
       GetterSurListeVide<IServiceLettreType, ServiceLettreType>(), &DescriptionServiceLettreTypeCP},
      {"IServiceLettreTypeServeur", DescriptionServiceLettreTypeServeur, "{52CD4C7E-7831-41D5-B553-BA9821D8BFC5}", 1,
       GetterSurListeVide<IServiceLettreTypeServeur, ServiceLettreTypeServeur>(), nullptr},
      {"IServiceMailTypeCP", DescriptionServiceMailTypeCP, "{154740FA-D5EC-432A-9C2C-03720BC61CDE}", 4,
       GetterSurListeVide<IServiceMailTypeCP, ServiceMailTypeCP>(), nullptr},
      {"IServiceMailType", DescriptionServiceMailType, "{8D06BF61-2985-4B3F-BE7E-335993A67557}", 6,
       GetterSurListeVide<IServiceMailType, ServiceMailType>(), &DescriptionServiceMailTypeCP},
      {"IServiceSMSEnvoyeCP", DescriptionServiceSMSEnvoyeCP, "{614FE79B-4A86-4EFB-B57A-1ECC3D7B26A8}", 6,
       GetterSurListeVide<IServiceSMSEnvoyeCP, ServiceSMSEnvoyeCP>(), nullptr},
      {"IServiceSMSEnvoye", DescriptionServiceSMSEnvoye, "{F19FF407-D5F8-4630-9ACC-E574B1A8790F}", 8,
       GetterSurListeVide<IServiceSMSEnvoye, ServiceSMSEnvoye>(), &DescriptionServiceSMSEnvoyeCP},
      {"IServiceSMSTypeCP", DescriptionServiceSMSTypeCP, "{E82F4905-A394-42E7-B7E7-48BFAF99B5A8}", 5,
       GetterSurListeVide<IServiceSMSTypeCP, ServiceSMSTypeCP>(), nullptr},
      {"IServiceSMSType", DescriptionServiceSMSType, "{8ABABB66-A81E-4DA4-B1ED-1D1B0674318D}", 9,
       GetterSurListeVide<IServiceSMSType, ServiceSMSType>(), &DescriptionServiceSMSTypeCP},
  };
  for (const TCasFormeCommune& c : cas) {
    VerifierInterfaceEssai(c.Nom, c.Description, c.Guid, c.NombreMethodes);
    EXPECT_EQ(c.Getter(), u"Service non recensé " + DepuisUtf8(c.Guid)) << c.Nom;
    if (c.Base == nullptr) continue;
    for (int32_t m = 0; m < c.Base->NombreMethodes; ++m) {
      EXPECT_EQ(TexteMethodeEssai(c.Description.Methodes[m]), TexteMethodeEssai(c.Base->Methodes[m]))
          << c.Nom << " " << m;
      EXPECT_EQ(TraductionsEssai(c.Description.Methodes[m]), TraductionsEssai(c.Base->Methodes[m]))
          << c.Nom << " " << m;
    }
  }
}

// The translations of the school interfaces' own methods and of the common
// ones that name other tables.
TEST(DescriptionsFormeCommune, Traductions) {
  DeclarerServicesInterfaces();
  const char* genres =
      "TXiProfesseur, TXiResponsable, TXiEleve, TXiPersonnel, TXiMaitreDeStage, "
      "TXiInspecteurPedagogique, TXiEntreprise";
  VerifierMethodeEssai(DescriptionServiceEntete, 22, "Supprimer(ANumeroEntete: Cardinal)",
                       {"ANumeroEntete: numero TXiEntete"});
  VerifierMethodeEssai(DescriptionServiceEnteteCP, 16,
                       "ModifierLogo(ANumeroEntete: Cardinal; const ALogo: TByteDynArray)",
                       {"ANumeroEntete: numero TXiEntete"});
  VerifierMethodeEssai(DescriptionServiceEnteteCP, 21,
                       "ModifierSurModele(ANumeroEntete: Cardinal; var AEntete: TypeEnteteCP)",
                       {"ANumeroEntete: numero TXiEntete", "AEntete: article TXiEntete"});
  VerifierMethodeEssai(
      DescriptionServiceLettreEnvoyeeCP, 1,
      "ModifierLettreTypeTableau(const ATableauLettresEnvoyees: array of Cardinal; ANumeroLettreType: Cardinal; "
      "AOption: TypeOptionOperationTableau): IResultat",
      {"ATableauLettresEnvoyees.Elements: numero TXiLettreEnvoyee", "ANumeroLettreType: numero TXiLettreType"});
  VerifierMethodeEssai(DescriptionServiceLettreEnvoyeeCP, 5,
                       "ChangeModeSuppressionFichierExterne(const AOn: Boolean; out AOnPrecedent: Boolean): IResultat",
                       {});
  VerifierMethodeEssai(DescriptionServiceLettreEnvoyee, 11,
                       "GererSuppressionCibleOuDestinataire(AGenreCibleOuDestinataire: TypeGenreIndividuMessage; "
                       "ANumeroCibleOuDestinataire: Cardinal)",
                       {"ANumeroCibleOuDestinataire: numero-genre AGenreCibleOuDestinataire " + std::string(genres)});
  VerifierMethodeEssai(DescriptionServiceLettreEnvoyeeServeur, 0,
                       "RecupererStreamFichier(ANumeroLettreEnvoyee: Cardinal; out AStreamFichier: TFluxSerialisable): "
                       "IResultat options 12",
                       {"ANumeroLettreEnvoyee: numero TXiLettreEnvoyee"});
  VerifierMethodeEssai(DescriptionServiceLettreEnvoyeeLocal, 0,
                       "CreerSansFichier(AGenreDestinataire: TypeGenreIndividuMessage; const ANomDestinataire: string; "
                       "ANumeroDestinataire: Cardinal; AGenreCible: TypeGenreIndividuMessage; const ANomCible: string; "
                       "const ANomClasseCible: string; ANumeroCible: Cardinal; ACategorie: TypeCategorieMessage; "
                       "ADateEnvoi: TDateTime; const ALibelleLettreType: string; ANumeroLettreType: Cardinal; "
                       "AMedia: TypeMediaLettreEnvoyee; AProduitEnvoyeur: TypeProduitMessage; out ANumeroCree: "
                       "Cardinal): IResultat",
                       {});
  VerifierMethodeEssai(DescriptionServiceLettreTypeCP, 9,
                       "ModifierEntete(ANumeroLettreType: Cardinal; ANumeroEntete: Cardinal): IResultat",
                       {"ANumeroLettreType: numero TXiLettreType", "ANumeroEntete: numero TXiEntete"});
  VerifierMethodeEssai(DescriptionServiceLettreTypeServeur, 0,
                       "RecupererStreamFichier(ANumeroLettreType: Cardinal; out AStreamFichier: TFluxSerialisable): "
                       "IResultat options 12",
                       {"ANumeroLettreType: numero TXiLettreType"});
  EXPECT_EQ(DescriptionServiceLettreTypeServeur.Methodes[0].Options, 12);
  VerifierMethodeEssai(DescriptionServiceMailType, 5,
                       "Modifier(ANumeroMailType: Cardinal; AOrigineCreation: TypeOrigineCreationMailType; ACategorie: "
                       "TypeCategorieModeleMail; const ALibelle: string; const AObjet: string; const ATexte: string; "
                       "AOptionsVisibilite: TypeOptionsVisibiliteMessage): IResultat",
                       {"ANumeroMailType: numero TXiMailType"});
  // The SMS sent and their templates, method by method.
  VerifierMethodesEssai({
      {DescriptionServiceSMSEnvoyeCP,
       0,
       "ModifierSMSType(ANumeroSMSEnvoye: Cardinal; ANumeroSMSType: Cardinal): IResultat",
       {"ANumeroSMSEnvoye: numero TXiSMSEnvoye", "ANumeroSMSType: numero TXiSMSType"}},
      {DescriptionServiceSMSEnvoyeCP,
       1,
       "ModifierSMSTypeTableau(const ATableauSMSEnvoyes: array of Cardinal; ANumeroSMSType: Cardinal; AOption: "
       "TypeOptionOperationTableau): IResultat",
       {"ATableauSMSEnvoyes.Elements: numero TXiSMSEnvoye", "ANumeroSMSType: numero TXiSMSType"}},
      {DescriptionServiceSMSEnvoyeCP,
       2,
       "ModifierEtat(ANumeroSMSEnvoye: Cardinal; ACodeStatut: Integer; const AErreur: string; ACout: Double): "
       "IResultat",
       {"ANumeroSMSEnvoye: numero TXiSMSEnvoye"}},
      {DescriptionServiceSMSEnvoyeCP,
       3,
       "Supprimer(ANumeroSMSEnvoye: Cardinal): IResultat",
       {"ANumeroSMSEnvoye: numero TXiSMSEnvoye"}},
      {DescriptionServiceSMSEnvoyeCP,
       4,
       "SupprimerTableau(const ATableauSMSEnvoyes: array of Cardinal; AOption: TypeOptionOperationTableau): IResultat",
       {"ATableauSMSEnvoyes.Elements: numero TXiSMSEnvoye"}},
      {DescriptionServiceSMSEnvoyeCP, 5, "SupprimerTous(AOption: TypeOptionOperationTableau): IResultat", {}},
      {DescriptionServiceSMSEnvoye,
       6,
       "Creer(const AJVSMID: string; ADateEnvoi: TDateTime; AGenreCible: TypeGenreIndividuMessage; const ANomCible: "
       "string; const ANomClasseCible: string; ANumeroCible: Cardinal; AGenreDestinataire: TypeGenreIndividuMessage; "
       "const ANomDestinataire: string; const ATelDestinataire: string; ANumeroDestinataire: Cardinal; const "
       "ALibelleSMSType: string; ANumeroSMSType: Cardinal; const ATexte: string; AProduitEnvoyeur: TypeProduitMessage; "
       "out ANumeroCree: Cardinal): IResultat",
       {"ANumeroCible: numero-genre AGenreCible " + std::string(genres),
        "ANumeroDestinataire: numero-genre AGenreDestinataire " + std::string(genres),
        "ANumeroSMSType: numero TXiSMSType", "ANumeroCree: numero TXiSMSEnvoye"}},
      {DescriptionServiceSMSEnvoye,
       7,
       "GererSuppressionCibleOuDestinataire(AGenreCibleOuDestinataire: TypeGenreIndividuMessage; "
       "ANumeroCibleOuDestinataire: Cardinal)",
       {"ANumeroCibleOuDestinataire: numero-genre AGenreCibleOuDestinataire " + std::string(genres)}},
      {DescriptionServiceSMSTypeCP,
       0,
       "ModifierLibelle(ANumeroSMSType: Cardinal; const ALibelle: string): IResultat",
       {"ANumeroSMSType: numero TXiSMSType"}},
      {DescriptionServiceSMSTypeCP,
       1,
       "ModifierTexte(ANumeroSMSType: Cardinal; const ATexte: string): IResultat",
       {"ANumeroSMSType: numero TXiSMSType"}},
      {DescriptionServiceSMSTypeCP,
       2,
       "ModifierProposeParDefaut(ANumeroSMSType: Cardinal; AProposeParDefaut: Boolean): IResultat",
       {"ANumeroSMSType: numero TXiSMSType"}},
      {DescriptionServiceSMSTypeCP,
       3,
       "ModifierProposeParDefautTableau(const ATableauSMSTypes: array of Cardinal; AProposeParDefaut: Boolean; "
       "AOption: TypeOptionOperationTableau): IResultat",
       {"ATableauSMSTypes.Elements: numero TXiSMSType"}},
      {DescriptionServiceSMSTypeCP,
       4,
       "Supprimer(ANumeroSMSType: Cardinal): IResultat",
       {"ANumeroSMSType: numero TXiSMSType"}},
      {DescriptionServiceSMSType,
       6,
       "Modifier(ANumeroSMSType: Cardinal; AOrigineCreation: TypeOrigineCreationSMSType; AGenreDestinataire: "
       "TypeGenreIndividuMessage; ACategorie: TypeCategorieMessage; const ALibelle: string; const ATexte: string; "
       "AProposeParDefaut: Boolean; AOptionsVisibilite: TypeOptionsVisibiliteMessage): IResultat",
       {"ANumeroSMSType: numero TXiSMSType"}},
      {DescriptionServiceSMSType,
       7,
       "ModifierGenreDestinataire(ANumeroSMSType: Cardinal; AGenreDestinataire: TypeGenreIndividuMessage): IResultat",
       {"ANumeroSMSType: numero TXiSMSType"}},
      {DescriptionServiceSMSType,
       8,
       "ModifierCategorie(ANumeroSMSType: Cardinal; ACategorie: TypeCategorieMessage): IResultat",
       {"ANumeroSMSType: numero TXiSMSType"}},
  });
}

}  // namespace DescriptionsFormeCommuneTest
