// The service interfaces of the reasons and natures of school-life events,
// declared whole: each one's GUID, getter, method count and method names in
// slot order against expectations written here by hand; the signatures and
// row translations of their telling methods (the template arrays of the
// punishment and sanction natures named apart from their deletion arrays);
// the latenesses' interface, which their deletions call, declared whole too;
// and the methods they call on the orientations of the levels.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "datacore/ListeProxiesServicesInvocables.h"
#include "services/interfaces/DeclarationsServices.h"
#include "services/interfaces/ServiceTrv_MotifAbsenceEleve.h"
#include "services/interfaces/ServiceTrv_MotifAbsenceRessource.h"
#include "services/interfaces/ServiceTrv_MotifDeSortie.h"
#include "services/interfaces/ServiceTrv_MotifRetard.h"
#include "services/interfaces/ServiceTrv_Nature.h"
#include "services/interfaces/ServiceTrv_NaturePunition.h"
#include "services/interfaces/ServiceTrv_NatureSanction.h"
#include "services/interfaces/ServiceTrv_RelationOrientationNiveau.h"
#include "services/interfaces/ServiceTrv_Retard.h"
#include "services/interfaces/tests/DescriptionsEssai.h"

namespace DescriptionsMotifsEtNaturesTest {

struct TCasNoms {
  const TDescriptionService& Description;
  const char* Guid;
  const char* Noms;
};

TEST(DescriptionsMotifsEtNatures, GuidsEtMethodes) {
  DeclarerServicesInterfaces();
  const TCasNoms cas[] = {
      {DescriptionServiceMotifAbsenceEleve, "{8102F935-0DC1-481C-9EB2-3F0DCD51F92F}",
       "CreerSurModele, Creer, Modifier, ModifierLettreType, ModifierLettreTypeTableau, ModifierDispense, "
       "ModifierSMSType, ModifierSMSTypeTableau, Supprimer"},
      {DescriptionServiceMotifAbsenceRessource, "{FB84C0BE-F0C1-4C87-8F7A-7E27283A5F82}",
       "CreerSurModele, Creer, ModifierCouleurMotif, ModifierStatutMotifDeGenre, ModifierStatutDEP, ModifierLibelle, "
       "Supprimer, SupprimerTableau"},
      {DescriptionServiceMotifDeSortie, "{D4AEF15E-0E58-4D31-A5FE-23F3E2254DEA}",
       "CreerSurModele, Creer, ModifierLibelleLong, ModifierLibelleCourt, ModifierCodeSconet, Supprimer"},
      {DescriptionServiceMotifRetard, "{8490AD12-CA46-49F6-B7F6-316AD50B4DA3}",
       "CreerSurModele, Creer, Modifier, ModifierLettreType, ModifierLettreTypeTableau, ModifierSMSType, "
       "ModifierSMSTypeTableau, ModifierDispense, Supprimer"},
      {DescriptionServiceNature, "{5762A400-627A-49CC-BC84-5D4EE2112B87}",
       "CreerSurModele, Creer, Modifier, Supprimer, SupprimerTableau"},
      {DescriptionServiceNaturePunition, "{F54FBCD5-4190-412E-B48F-164240EB6B3A}",
       "CreerSurModele, Creer, ModifierSurModele, ModifierLibelle, ModifierLettreType, ModifierLettreTypeTableau, "
       "ModifierSMSType, ModifierSMSTypeTableau, ModifierGenre, Supprimer, SupprimerTableau"},
      {DescriptionServiceNatureSanction, "{F5D8EAE5-7502-4702-9DD1-18D1150F5F41}",
       "CreerSurModele, Creer, ModifierSurModele, ModifierLibelle, ModifierGenre, ModifierLettreType, "
       "ModifierLettreTypeTableau, ModifierSMSType, ModifierSMSTypeTableau, Supprimer, SupprimerTableau"},
      {DescriptionServiceRetard, "{9567871C-CF6F-4690-9CA6-927A8529019C}",
       "CreerSurModele, Creer, Modifier, ModifierPlace, ModifierDuree, ModifierReglement, ModifierReglementTableau, "
       "ModifierMotifRetard, ModifierMotifTableau, ModifierLettreType, ModifierLettreTypeTableau, "
       "ModifierLettreTypeEntreprise, ModifierLettreTypeEntrepriseTableau, ModifierSMSType, ModifierSMSTypeTableau, "
       "ModifierEnvoyerSMS, ModifierEnvoyerSMSTableau, ModifierDateEcheance, ModifierDateEcheanceTableau, "
       "ModifierEnvoyerLettre, ModifierEnvoyerLettreTableau, ModifierPourPublipostage, "
       "ConvertirSuivantJoursOuvresEtFeries, Supprimer, SupprimerTableau"},
  };
  for (const TCasNoms& c : cas) {
    const std::string noms = c.Noms;
    const int32_t nombre = static_cast<int32_t>(std::count(noms.begin(), noms.end(), ',') + 1);
    VerifierInterfaceEssai(VersUtf8(c.Description.Nom).c_str(), c.Description, c.Guid, nombre);
    EXPECT_EQ(NomsMethodesEssai(c.Description), noms) << VersUtf8(c.Description.Nom);
  }
  // The callee: the orientation's nature between its creation and its array
  // deletion.
  EXPECT_EQ(NomsMethodesEssai(DescriptionServiceRelationOrientationNiveau),
            "Creer, Modifier, ModifierNature, Supprimer, SupprimerTableau");
}

TEST(DescriptionsMotifsEtNatures, Getters) {
  TListeProxiesServicesInvocables liste;
  EXPECT_EQ(VersUtf8(MessageExceptionEssai([&] {
              IPtr<IServiceMotifDeSortie> service;
              ServiceTrv_MotifDeSortie::ServiceMotifDeSortie(&liste, service);
            })),
            "Service non recensé {D4AEF15E-0E58-4D31-A5FE-23F3E2254DEA}");
  EXPECT_EQ(VersUtf8(MessageExceptionEssai([&] {
              IPtr<IServiceMotifRetard> service;
              ServiceTrv_MotifRetard::ServiceMotifRetard(&liste, service);
            })),
            "Service non recensé {8490AD12-CA46-49F6-B7F6-316AD50B4DA3}");
}

TEST(DescriptionsMotifsEtNatures, MethodesDecrites) {
  DeclarerServicesInterfaces();
  VerifierMethodesEssai({
      {DescriptionServiceMotifAbsenceEleve,
       2,
       "Modifier(ANumeroMotifAbsenceEleve: Cardinal; var AMotifAbsenceEleve: TypeMotifAbsenceEleve)",
       {"ANumeroMotifAbsenceEleve: numero TXiMotifAbsenceEleve", "AMotifAbsenceEleve: article TXiMotifAbsenceEleve"}},
      {DescriptionServiceMotifAbsenceEleve,
       4,
       "ModifierLettreTypeTableau(const ATableauMotifs: array of Cardinal; ANumeroLettreType: Cardinal; AOption: "
       "TypeOptionOperationTableau): IResultat",
       {"ATableauMotifs.Elements: numero TXiMotifAbsenceEleve", "ANumeroLettreType: numero TXiLettreType"}},
      {DescriptionServiceMotifAbsenceEleve,
       5,
       "ModifierDispense(ANumeroMotifAbsenceEleve: Cardinal; ADispense: Boolean)",
       {"ANumeroMotifAbsenceEleve: numero TXiMotifAbsenceEleve"}},
      {DescriptionServiceMotifAbsenceRessource,
       1,
       "Creer(ACouleurMotif: Integer; const AStatutMotif: TypeTableauStatutsMotifs; const ALibelle: string; out "
       "ANumeroCree: Cardinal)",
       {"ANumeroCree: numero TXiMotifAbsenceRessource"}},
      {DescriptionServiceMotifAbsenceRessource,
       3,
       "ModifierStatutMotifDeGenre(ANumeroMotifAbsenceRessource: Cardinal; AGenre: TypeGenreRessource; AStatutMotif: "
       "TypeStatutMotif)",
       {"ANumeroMotifAbsenceRessource: numero TXiMotifAbsenceRessource"}},
      {DescriptionServiceMotifDeSortie,
       0,
       "CreerSurModele(var AMotifDeSortie: TypeMotifDeSortie; out ANumeroCree: Cardinal)",
       {"AMotifDeSortie: article TXiMotifDeSortie", "ANumeroCree: numero TXiMotifDeSortie"}},
      {DescriptionServiceMotifRetard,
       6,
       "ModifierSMSTypeTableau(const ATableauMotifs: array of Cardinal; ANumeroSMSType: Cardinal; AOption: "
       "TypeOptionOperationTableau): IResultat",
       {"ATableauMotifs.Elements: numero TXiMotifRetard", "ANumeroSMSType: numero TXiSMSType"}},
      {DescriptionServiceNature,
       4,
       "SupprimerTableau(const ATableauNatures: array of Cardinal; AOption: TypeOptionOperationTableau): IResultat",
       {"ATableauNatures.Elements: numero TXiNature"}},
      {DescriptionServiceNaturePunition,
       5,
       "ModifierLettreTypeTableau(const ATableauNatures: array of Cardinal; ANumeroLettreType: Cardinal; AOption: "
       "TypeOptionOperationTableau): IResultat",
       {"ATableauNatures.Elements: numero TXiNaturePunition", "ANumeroLettreType: numero TXiLettreType"}},
      {DescriptionServiceNaturePunition,
       10,
       "SupprimerTableau(const ATableauNaturesPunition: array of Cardinal; AOption: TypeOptionOperationTableau): "
       "IResultat",
       {"ATableauNaturesPunition.Elements: numero TXiNaturePunition"}},
      {DescriptionServiceNatureSanction,
       2,
       "ModifierSurModele(ANumeroNatureSanction: Cardinal; var ANatureSanction: TypeNatureSanction)",
       {"ANumeroNatureSanction: numero TXiNatureSanction", "ANatureSanction: article TXiNatureSanction"}},
      {DescriptionServiceNatureSanction,
       4,
       "ModifierGenre(ANumeroNatureSanction: Cardinal; AGenreSanction: TypeGenreSanction)",
       {"ANumeroNatureSanction: numero TXiNatureSanction"}},
      {DescriptionServiceNatureSanction,
       10,
       "SupprimerTableau(const ATableauNaturesSanction: array of Cardinal; AOption: TypeOptionOperationTableau): "
       "IResultat",
       {"ATableauNaturesSanction.Elements: numero TXiNatureSanction"}},
      {DescriptionServiceRetard,
       0,
       "CreerSurModele(var ARetard: TypeRetard; out ANumeroCree: Cardinal)",
       {"ARetard: article TXiRetard", "ANumeroCree: numero TXiRetard"}},
      {DescriptionServiceRetard,
       1,
       "Creer(ANumeroEleve: Cardinal; APlace: Cardinal; ANumeroMotif: Cardinal; ADuree: Cardinal; "
       "ANumeroProfesseur: Cardinal; out ANumeroCree: Cardinal)",
       {"ANumeroEleve: numero TXiEleve", "ANumeroMotif: numero TXiMotifRetard",
        "ANumeroProfesseur: numero TXiProfesseur", "ANumeroCree: numero TXiRetard"}},
      {DescriptionServiceRetard,
       2,
       "Modifier(ANumeroRetard: Cardinal; var ARetard: TypeRetard)",
       {"ANumeroRetard: numero TXiRetard", "ARetard: article TXiRetard"}},
      {DescriptionServiceRetard,
       8,
       "ModifierMotifTableau(const ATableauRetards: array of Cardinal; ANumeroMotif: Cardinal; AOption: "
       "TypeOptionOperationTableau): IResultat",
       {"ATableauRetards.Elements: numero TXiRetard", "ANumeroMotif: numero TXiMotifRetard"}},
      {DescriptionServiceRetard,
       12,
       "ModifierLettreTypeEntrepriseTableau(const ATableauRetards: array of Cardinal; ANumeroLettreTypeEntreprise: "
       "Cardinal; AOption: TypeOptionOperationTableau): IResultat",
       {"ATableauRetards.Elements: numero TXiRetard", "ANumeroLettreTypeEntreprise: numero TXiLettreType"}},
      {DescriptionServiceRelationOrientationNiveau,
       2,
       "ModifierNature(ANumeroRelationOrientationNiveau: Cardinal; ANumeroNature: Cardinal)",
       {"ANumeroRelationOrientationNiveau: numero TXiRelationOrientationNiveau", "ANumeroNature: numero TXiNature"}},
  });
}

}  // namespace DescriptionsMotifsEtNaturesTest
