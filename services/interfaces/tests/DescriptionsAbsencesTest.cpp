// The interfaces of the pupils' absences and of what their service calls:
// the absence service whole, the incident-file elements whole, the
// follow-ups as far as the program calls them; each one's GUID, method
// count and full list of operations, and every declared method with its
// row-number translations, against expectations written here by hand.
#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <vector>

#include "services/interfaces/DeclarationsServices.h"
#include "services/interfaces/ServiceTrv_AbsenceEleve.h"
#include "services/interfaces/ServiceTrv_ElementDossier.h"
#include "services/interfaces/ServiceTrv_SuiviAbsenceRetard.h"
#include "services/interfaces/tests/DescriptionsEssai.h"

namespace DescriptionsAbsencesTest {

TEST(DescriptionsAbsences, GuidsEtNombresDeMethodes) {
  DeclarerServicesInterfaces();
  VerifierInterfacesEssai({
      {"IServiceAbsenceEleve", DescriptionServiceAbsenceEleve, "{DA117C39-30F5-414F-BDFC-3EE0CA495D6E}", 35},
      {"IServiceElementDossier", DescriptionServiceElementDossier, "{7102C89D-EEA8-4A78-8D7F-471ECD0D6EC7}", 5},
      {"IServiceSuiviAbsenceRetard", DescriptionServiceSuiviAbsenceRetard, "{B79FD220-781D-4593-8A9B-DBB43D734C43}", 9},
  });
  EXPECT_EQ(std::size(IServiceAbsenceEleve::cOperations), 35u);
  EXPECT_EQ(std::size(IServiceSuiviAbsenceRetard::cOperations), 19u);
  for (int32_t i = 0; i < DescriptionServiceAbsenceEleve.NombreMethodes; ++i)
    EXPECT_EQ(Chaine(IServiceAbsenceEleve::cOperations[i]), Chaine(DescriptionServiceAbsenceEleve.Methodes[i].Nom))
        << i;
}

TEST(DescriptionsAbsences, MethodesEtTraductions) {
  DeclarerServicesInterfaces();
  const TDescriptionService& ae = DescriptionServiceAbsenceEleve;
  const TDescriptionService& ed = DescriptionServiceElementDossier;
  const TDescriptionService& sr = DescriptionServiceSuiviAbsenceRetard;
  VerifierMethodesEssai({
      {ae,
       0,
       "Creer(var AAbsenceEleve: TypeAbsenceEleve; AAffecterStatutMotif: Boolean; out ANumeroCree: Cardinal)",
       {"AAbsenceEleve: article TXiAbsenceEleve", "ANumeroCree: numero TXiAbsenceEleve"}},
      {ae,
       1,
       "Modifier(ANumeroAbsenceEleve: Cardinal; var AAbsenceEleve: TypeAbsenceEleve)",
       {"ANumeroAbsenceEleve: numero TXiAbsenceEleve", "AAbsenceEleve: article TXiAbsenceEleve"}},
      {ae,
       2,
       "ModifierPlaceFin(ANumeroAbsenceEleve: Cardinal; APlaceFin: Cardinal)",
       {"ANumeroAbsenceEleve: numero TXiAbsenceEleve"}},
      {ae,
       3,
       "ModifierPlaceDebut(ANumeroAbsenceEleve: Cardinal; APlaceDebut: Cardinal)",
       {"ANumeroAbsenceEleve: numero TXiAbsenceEleve"}},
      {ae,
       4,
       "ModifierMotifAbsence(ANumeroAbsenceEleve: Cardinal; ANumeroMotif: Cardinal; AAvecRegroupement: Boolean)",
       {"ANumeroAbsenceEleve: numero TXiAbsenceEleve", "ANumeroMotif: numero TXiMotifAbsenceEleve"}},
      {ae,
       5,
       "ModifierMotifTableau(const ATableauAbsences: array of Cardinal; ANumeroMotif: Cardinal; AOption: "
       "TypeOptionOperationTableau): IResultat",
       {"ATableauAbsences.Elements: numero TXiAbsenceEleve", "ANumeroMotif: numero TXiMotifAbsenceEleve"}},
      {ae,
       6,
       "ModifierDJBulletin(ANumeroAbsenceEleve: Cardinal; ADJBulletin: Cardinal)",
       {"ANumeroAbsenceEleve: numero TXiAbsenceEleve"}},
      {ae,
       7,
       "ModifierCauseSante(ANumeroAbsenceEleve: Cardinal; ACauseSante: Boolean)",
       {"ANumeroAbsenceEleve: numero TXiAbsenceEleve"}},
      {ae,
       8,
       "ModifierRecevabiliteMotif(ANumeroAbsenceEleve: Cardinal; AMotifRecevable: Boolean)",
       {"ANumeroAbsenceEleve: numero TXiAbsenceEleve"}},
      {ae,
       9,
       "ModifierRecevabiliteTableau(const ATableauAbsences: array of Cardinal; ARecevable: Boolean; AOption: "
       "TypeOptionOperationTableau): IResultat",
       {"ATableauAbsences.Elements: numero TXiAbsenceEleve"}},
      {ae,
       10,
       "ModifierHorsEtablissement(ANumeroAbsenceEleve: Cardinal; AHorsEtablissement: Boolean)",
       {"ANumeroAbsenceEleve: numero TXiAbsenceEleve"}},
      {ae,
       11,
       "ModifierReglement(ANumeroAbsenceEleve: Cardinal; AReglee: Boolean)",
       {"ANumeroAbsenceEleve: numero TXiAbsenceEleve"}},
      {ae,
       12,
       "ModifierReglementTableau(const ATableauAbsences: array of Cardinal; AReglee: Boolean; AOption: "
       "TypeOptionOperationTableau): IResultat",
       {"ATableauAbsences.Elements: numero TXiAbsenceEleve"}},
      {ae,
       13,
       "ModifierLettreType(ANumeroAbsenceEleve: Cardinal; ANumeroLettreType: Cardinal)",
       {"ANumeroAbsenceEleve: numero TXiAbsenceEleve", "ANumeroLettreType: numero TXiLettreType"}},
      {ae,
       14,
       "ModifierLettreTypeTableau(const ATableauAbsences: array of Cardinal; ANumeroLettreType: Cardinal; AOption: "
       "TypeOptionOperationTableau): IResultat",
       {"ATableauAbsences.Elements: numero TXiAbsenceEleve", "ANumeroLettreType: numero TXiLettreType"}},
      {ae,
       15,
       "ModifierLettreTypeEntreprise(ANumeroAbsenceEleve: Cardinal; ANumeroLettreTypeEntreprise: Cardinal)",
       {"ANumeroAbsenceEleve: numero TXiAbsenceEleve", "ANumeroLettreTypeEntreprise: numero TXiLettreType"}},
      {ae,
       16,
       "ModifierLettreTypeEntrepriseTableau(const ATableauAbsences: array of Cardinal; ANumeroLettreTypeEntreprise: "
       "Cardinal; AOption: TypeOptionOperationTableau): IResultat",
       {"ATableauAbsences.Elements: numero TXiAbsenceEleve", "ANumeroLettreTypeEntreprise: numero TXiLettreType"}},
      {ae,
       17,
       "ModifierProfesseur(ANumeroAbsenceEleve: Cardinal; ANumeroProfesseur: Cardinal)",
       {"ANumeroAbsenceEleve: numero TXiAbsenceEleve", "ANumeroProfesseur: numero TXiProfesseur"}},
      {ae,
       18,
       "ModifierSMSType(ANumeroAbsenceEleve: Cardinal; ANumeroSMSType: Cardinal)",
       {"ANumeroAbsenceEleve: numero TXiAbsenceEleve", "ANumeroSMSType: numero TXiSMSType"}},
      {ae,
       19,
       "ModifierSMSTypeTableau(const ATableauAbsences: array of Cardinal; ANumeroSMSType: Cardinal; AOption: "
       "TypeOptionOperationTableau): IResultat",
       {"ATableauAbsences.Elements: numero TXiAbsenceEleve", "ANumeroSMSType: numero TXiSMSType"}},
      {ae,
       20,
       "ModifierDateEcheance(ANumeroAbsenceEleve: Cardinal; ADateEcheance: TDateTime)",
       {"ANumeroAbsenceEleve: numero TXiAbsenceEleve"}},
      {ae,
       21,
       "ModifierDateEcheanceTableau(const ATableauAbsences: array of Cardinal; ADateEcheance: TDateTime; AOption: "
       "TypeOptionOperationTableau): IResultat",
       {"ATableauAbsences.Elements: numero TXiAbsenceEleve"}},
      {ae,
       22,
       "ModifierEnvoyerLettre(ANumeroAbsenceEleve: Cardinal; AEnvoyerLettre: Boolean)",
       {"ANumeroAbsenceEleve: numero TXiAbsenceEleve"}},
      {ae,
       23,
       "ModifierEnvoyerLettreTableau(const ATableauAbsences: array of Cardinal; AEnvoyerLettre: Boolean; AOption: "
       "TypeOptionOperationTableau): IResultat",
       {"ATableauAbsences.Elements: numero TXiAbsenceEleve"}},
      {ae,
       24,
       "ModifierEnvoyerSMS(ANumeroAbsenceEleve: Cardinal; AEnvoyerSMS: Boolean)",
       {"ANumeroAbsenceEleve: numero TXiAbsenceEleve"}},
      {ae,
       25,
       "ModifierEnvoyerSMSTableau(const ATableauAbsences: array of Cardinal; AEnvoyerSMS: Boolean; AOption: "
       "TypeOptionOperationTableau): IResultat",
       {"ATableauAbsences.Elements: numero TXiAbsenceEleve"}},
      {ae,
       26,
       "ModifierPourPublipostage(ANumeroAbsenceEleve: Cardinal; ANumeroLettreType: Cardinal; ADateEcheance: TDateTime; "
       "AEnvoyerLettre: Boolean)",
       {"ANumeroAbsenceEleve: numero TXiAbsenceEleve", "ANumeroLettreType: numero TXiLettreType"}},
      {ae,
       27,
       "Fermer(ANumeroAbsenceEleve: Cardinal; APlace: Cardinal)",
       {"ANumeroAbsenceEleve: numero TXiAbsenceEleve"}},
      {ae,
       28,
       "AffecterDJBulletinAbsenceTableau(const ATableauAbsences: array of Cardinal; ADJBruteSelect: Boolean; AOption: "
       "TypeOptionOperationTableau): IResultat",
       {"ATableauAbsences.Elements: numero TXiAbsenceEleve"}},
      {ae, 29, "ConvertirSuivantJoursOuvresEtFeries(AActualiserDJBulletin: Boolean)", {}},
      {ae, 30, "RegrouperContinues(ANumeroEleve: Cardinal): IResultat", {"ANumeroEleve: numero TXiEleve"}},
      {ae,
       31,
       "DupliquerSuivisAbsenceRetardFils(AOldAbsence: Cardinal; ANewAbsence: Cardinal)",
       {"AOldAbsence: numero TXiAbsenceEleve", "ANewAbsence: numero TXiAbsenceEleve"}},
      {ae,
       32,
       "FermerOuvertesDeEleveNumeroALaDate(ANumeroEleve: Cardinal; const ADate: TDateTime)",
       {"ANumeroEleve: numero TXiEleve"}},
      {ae, 33, "Supprimer(ANumeroAbsenceEleve: Cardinal)", {"ANumeroAbsenceEleve: numero TXiAbsenceEleve"}},
      {ae,
       34,
       "SupprimerTableau(const ATableauAbsences: array of Cardinal; AOption: TypeOptionOperationTableau): IResultat",
       {"ATableauAbsences.Elements: numero TXiAbsenceEleve"}},
      {ed,
       0,
       "CreerSurModele(var AElementDossier: TypeElementDossier; out ANumeroCree: Cardinal)",
       {"AElementDossier: article TXiElementDossier", "ANumeroCree: numero TXiElementDossier"}},
      {ed,
       1,
       "ModifierPublicationWeb(ANumeroElementDossier: Cardinal; AEstPublie: Boolean)",
       {"ANumeroElementDossier: numero TXiElementDossier"}},
      {ed,
       2,
       "ModifierPublicationWebTableau(const ATableauElementsDossier: array of Cardinal; AEstPublie: Boolean; AOption: "
       "TypeOptionOperationTableau): IResultat",
       {"ATableauElementsDossier.Elements: numero TXiElementDossier"}},
      {ed, 3, "Supprimer(ANumeroElementDossier: Cardinal)", {"ANumeroElementDossier: numero TXiElementDossier"}},
      {ed,
       4,
       "SupprimerTableau(const ATableauElementsDossier: array of Cardinal; AOption: TypeOptionOperationTableau): "
       "IResultat",
       {"ATableauElementsDossier.Elements: numero TXiElementDossier"}},
      {sr,
       0,
       "Creer(var ASuiviAbsenceRetard: TypeSuiviAbsenceRetard; out ANumeroCree: Cardinal)",
       {"ASuiviAbsenceRetard: article TXiSuiviAbsenceRetard", "ANumeroCree: numero TXiSuiviAbsenceRetard"}},
      {sr,
       2,
       "ModifierPersonnel(ANumeroSuiviAbsenceRetard: Cardinal; ANumeroPersonnel: Cardinal)",
       {"ANumeroSuiviAbsenceRetard: numero TXiSuiviAbsenceRetard", "ANumeroPersonnel: numero TXiPersonnel"}},
      {sr,
       4,
       "ModifierPersonnelDeReponse(ANumeroSuiviAbsenceRetard: Cardinal; ANumeroPersonnel: Cardinal)",
       {"ANumeroSuiviAbsenceRetard: numero TXiSuiviAbsenceRetard", "ANumeroPersonnel: numero TXiPersonnel"}},
      {sr,
       5,
       "ModifierLettreTypeTableau(const ATableauSuivis: array of Cardinal; ANumeroLettreType: Cardinal; AOption: "
       "TypeOptionOperationTableau): IResultat",
       {"ATableauSuivis.Elements: numero TXiSuiviAbsenceRetard", "ANumeroLettreType: numero TXiLettreType"}},
      {sr,
       6,
       "ModifierSMSTypeTableau(const ATableauSuivisAbsenceRetard: array of Cardinal; ANumeroSMSType: Cardinal; "
       "AOption: TypeOptionOperationTableau): IResultat",
       {"ATableauSuivisAbsenceRetard.Elements: numero TXiSuiviAbsenceRetard", "ANumeroSMSType: numero TXiSMSType"}},
      {sr,
       7,
       "Supprimer(ANumeroSuiviAbsenceRetard: Cardinal)",
       {"ANumeroSuiviAbsenceRetard: numero TXiSuiviAbsenceRetard"}},
      {sr,
       8,
       "SupprimerTableau(const ATableauSuivis: array of Cardinal; AOption: TypeOptionOperationTableau): IResultat",
       {"ATableauSuivis.Elements: numero TXiSuiviAbsenceRetard"}},
  });
}

}  // namespace DescriptionsAbsencesTest
