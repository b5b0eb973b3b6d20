// The service interfaces of the boarding absences and of the absences in the
// administrative base's form, declared whole: each one's GUID, getter, method
// count and method names in slot order against expectations written here by
// hand; the signatures and row translations of their telling methods (the
// genre-dependent reasons of the administrative form go by the operation);
// and the follow-ups' array deletion that the boarding absences call.
#include <gtest/gtest.h>

#include <string>

#include "datacore/ListeProxiesServicesInvocables.h"
#include "services/interfaces/DeclarationsServices.h"
#include "services/interfaces/ServiceTrv_AbsenceFormatGEP.h"
#include "services/interfaces/ServiceTrv_AbsenceInternat.h"
#include "services/interfaces/ServiceTrv_SuiviAbsenceRetard.h"
#include "services/interfaces/tests/DescriptionsEssai.h"

namespace DescriptionsAbsencesInternatEtGEPTest {

TEST(DescriptionsAbsencesInternatEtGEP, GuidsEtMethodes) {
  DeclarerServicesInterfaces();
  VerifierInterfaceEssai("IServiceAbsenceInternat", DescriptionServiceAbsenceInternat,
                         "{3EB18C3D-6CDD-42D8-9C3B-8A9BEC7C8B59}", 20);
  EXPECT_EQ(NomsMethodesEssai(DescriptionServiceAbsenceInternat),
            "Creer, ModifierDateDebut, ModifierDateFin, ModifierMotif, ModifierMotifTableau, ModifierReglement, "
            "ModifierReglementTableau, ModifierDateEcheance, ModifierDateEcheanceTableau, ModifierLettreType, "
            "ModifierLettreTypeTableau, ModifierSMSType, ModifierSMSTypeTableau, ModifierEnvoyerLettre, "
            "ModifierEnvoyerLettreTableau, ModifierEnvoyerSMS, ModifierEnvoyerSMSTableau, "
            "ConvertirSuivantJoursOuvresEtFeries, Supprimer, SupprimerTableau");
  VerifierInterfaceEssai("IServiceAbsenceFormatGEP", DescriptionServiceAbsenceFormatGEP,
                         "{07187516-6DA7-4E0E-A6F1-A19E5856F268}", 12);
  EXPECT_EQ(NomsMethodesEssai(DescriptionServiceAbsenceFormatGEP),
            "CreerAbsence, CreerRetard, Modifier, ModifierMotifAbsence, ModifierMotifRetard, ModifierDebut, "
            "ModifierFin, ModifierDJ, ModifierNbrRetardFormatGEP, Supprimer, SupprimerTableau, SupprimerToutesLes");
}

TEST(DescriptionsAbsencesInternatEtGEP, Getters) {
  TListeProxiesServicesInvocables liste;
  EXPECT_EQ(VersUtf8(MessageExceptionEssai([&] {
              IPtr<IServiceAbsenceInternat> service;
              ServiceTrv_AbsenceInternat::ServiceAbsenceInternat(&liste, service);
            })),
            "Service non recensé {3EB18C3D-6CDD-42D8-9C3B-8A9BEC7C8B59}");
  EXPECT_EQ(VersUtf8(MessageExceptionEssai([&] {
              IPtr<IServiceAbsenceFormatGEP> service;
              ServiceTrv_AbsenceFormatGEP::ServiceAbsenceFormatGEP(&liste, service);
            })),
            "Service non recensé {07187516-6DA7-4E0E-A6F1-A19E5856F268}");
}

TEST(DescriptionsAbsencesInternatEtGEP, MethodesDecrites) {
  DeclarerServicesInterfaces();
  VerifierMethodesEssai({
      {DescriptionServiceAbsenceInternat,
       0,
       "Creer(ANumeroEleve: Cardinal; ADateDebutAbsence: TDateTime; ADateFinAbsence: TDateTime; ANumeroMotif: "
       "Cardinal; out ANumeroCree: Cardinal)",
       {"ANumeroEleve: numero TXiEleve", "ANumeroMotif: numero TXiMotifAbsenceEleve",
        "ANumeroCree: numero TXiAbsenceInternat"}},
      {DescriptionServiceAbsenceInternat,
       10,
       "ModifierLettreTypeTableau(const ATableauAbsencesInternat: array of Cardinal; ANumeroLettreType: Cardinal; "
       "AOption: TypeOptionOperationTableau): IResultat",
       {"ATableauAbsencesInternat.Elements: numero TXiAbsenceInternat", "ANumeroLettreType: numero TXiLettreType"}},
      {DescriptionServiceAbsenceInternat,
       11,
       "ModifierSMSType(ANumeroAbsenceInternat: Cardinal; ANumeroSMSType: Cardinal)",
       {"ANumeroAbsenceInternat: numero TXiAbsenceInternat", "ANumeroSMSType: numero TXiSMSType"}},
      {DescriptionServiceAbsenceInternat,
       15,
       "ModifierEnvoyerSMS(ANumeroAbsenceInternat: Cardinal; AEnvoyerSMS: Boolean)",
       {"ANumeroAbsenceInternat: numero TXiAbsenceInternat"}},
      {DescriptionServiceAbsenceInternat, 17, "ConvertirSuivantJoursOuvresEtFeries()", {}},
      {DescriptionServiceAbsenceInternat,
       19,
       "SupprimerTableau(const ATableauAbsencesInternat: array of Cardinal; AOption: TypeOptionOperationTableau): "
       "IResultat",
       {"ATableauAbsencesInternat.Elements: numero TXiAbsenceInternat"}},
      {DescriptionServiceAbsenceFormatGEP,
       0,
       "CreerAbsence(ANumeroEleve: Cardinal; ANumeroMotif: Cardinal; ADateHeureDebut: TDateTime; ADateHeureFin: "
       "TDateTime; ADjAjustees: Single; out ANumeroCree: Cardinal)",
       {"ANumeroEleve: numero TXiEleve", "ANumeroMotif: numero TXiMotifAbsenceEleve",
        "ANumeroCree: numero TXiAbsenceFormatGEP"}},
      {DescriptionServiceAbsenceFormatGEP,
       1,
       "CreerRetard(ANumeroEleve: Cardinal; ANumeroMotif: Cardinal; ADateHeureDebut: TDateTime; ADateHeureFin: "
       "TDateTime; ANbRetards: Cardinal; out ANumeroCree: Cardinal)",
       {"ANumeroEleve: numero TXiEleve", "ANumeroMotif: numero TXiMotifRetard",
        "ANumeroCree: numero TXiAbsenceFormatGEP"}},
      {DescriptionServiceAbsenceFormatGEP,
       2,
       "Modifier(ANumeroAbsenceFormatGEP: Cardinal; var AAbsenceFormatGEP: TypeAbsenceFormatGEP)",
       {"ANumeroAbsenceFormatGEP: numero TXiAbsenceFormatGEP", "AAbsenceFormatGEP: article TXiAbsenceFormatGEP"}},
      {DescriptionServiceAbsenceFormatGEP,
       3,
       "ModifierMotifAbsence(ANumeroAbsenceFormatGEP: Cardinal; ANumeroMotif: Cardinal)",
       {"ANumeroAbsenceFormatGEP: numero TXiAbsenceFormatGEP", "ANumeroMotif: numero TXiMotifAbsenceEleve"}},
      {DescriptionServiceAbsenceFormatGEP,
       4,
       "ModifierMotifRetard(ANumeroAbsenceFormatGEP: Cardinal; ANumeroMotif: Cardinal)",
       {"ANumeroAbsenceFormatGEP: numero TXiAbsenceFormatGEP", "ANumeroMotif: numero TXiMotifRetard"}},
      {DescriptionServiceAbsenceFormatGEP,
       7,
       "ModifierDJ(ANumeroAbsenceFormatGEP: Cardinal; ADjAjustees: Single)",
       {"ANumeroAbsenceFormatGEP: numero TXiAbsenceFormatGEP"}},
      {DescriptionServiceAbsenceFormatGEP,
       11,
       "SupprimerToutesLes(AOption: TypeOptionOperationTableau): IResultat",
       {}},
      {DescriptionServiceSuiviAbsenceRetard,
       8,
       "SupprimerTableau(const ATableauSuivis: array of Cardinal; AOption: TypeOptionOperationTableau): IResultat",
       {"ATableauSuivis.Elements: numero TXiSuiviAbsenceRetard"}},
  });
}

}  // namespace DescriptionsAbsencesInternatEtGEPTest
