// The interface of the pupils' meal absences, declared whole, and the
// follow-ups' array deletion that a meal absence's deletion calls: their
// GUIDs, method counts and operation list, and every method's parameters and
// row-number translations against expectations written here by hand.
#include <gtest/gtest.h>

#include <iterator>
#include <string>

#include "services/interfaces/DeclarationsServices.h"
#include "services/interfaces/ServiceTrv_AbsenceRepas.h"
#include "services/interfaces/ServiceTrv_SuiviAbsenceRetard.h"
#include "services/interfaces/tests/DescriptionsEssai.h"

namespace DescriptionsAbsencesRepasTest {

TEST(DescriptionsAbsencesRepas, GuidsMethodesEtOperations) {
  DeclarerServicesInterfaces();
  VerifierInterfacesEssai({
      {"IServiceAbsenceRepas", DescriptionServiceAbsenceRepas, "{B8C035BC-240C-4D0A-BB03-6E02E118B70F}", 24},
      {"IServiceSuiviAbsenceRetard", DescriptionServiceSuiviAbsenceRetard, "{B79FD220-781D-4593-8A9B-DBB43D734C43}", 9},
  });
  // Whole: the operation list is the methods in order.
  ASSERT_EQ(static_cast<int32_t>(std::size(IServiceAbsenceRepas::cOperations)),
            DescriptionServiceAbsenceRepas.NombreMethodes);
  for (int32_t i = 0; i < DescriptionServiceAbsenceRepas.NombreMethodes; ++i)
    EXPECT_EQ(Chaine(IServiceAbsenceRepas::cOperations[i]), Chaine(DescriptionServiceAbsenceRepas.Methodes[i].Nom))
        << i;
}

TEST(DescriptionsAbsencesRepas, ParametresEtTraductions) {
  const TDescriptionService& r = DescriptionServiceAbsenceRepas;
  const std::string option = "; AOption: TypeOptionOperationTableau): IResultat";
  const std::string tableau = "(const ATableauAbsenceRepas: array of Cardinal; ";
  const std::string absence = "ANumeroAbsenceRepas: numero TXiAbsenceRepas";
  const std::string elements = "ATableauAbsenceRepas.Elements: numero TXiAbsenceRepas";
  const std::string eleves = "ATableauEleves.Elements: numero TXiEleve";
  const std::string lettre = "ANumeroLettreType: numero TXiLettreType";
  const std::string sms = "ANumeroSMSType: numero TXiSMSType";
  const std::string action =
      "const ADate: TDateTime; const AGenreDuRepas: TypeGenreRepasEleve; const AEtatDuRepas: TypeEtatAbsenceRepas; "
      "const AGenreAction: TypeGenreActionEtatAbsenceRepas; ATjsPermettreEnleverEtatPrevu: Boolean";
  const std::string textes[] = {
      "Creer(ANumeroEleve: Cardinal; ADateRepas: TDateTime; AGenreRepas: TypeGenreRepasEleve; ASetEtatRepas: "
      "TypeSetEtatAbsenceRepas; out ANumeroCree: Cardinal)",
      "CreerPourTableauEleves(const ATableauEleves: array of Cardinal; ADateRepas: TDateTime; AGenreRepas: "
      "TypeGenreRepasEleve; ASetEtatRepas: TypeSetEtatAbsenceRepas" +
          option,
      "Modifier(ANumeroAbsenceRepas: Cardinal; var AAbsenceRepas: TypeAbsenceRepas)",
      "ModifierGenreRepas(ANumeroAbsenceRepas: Cardinal; AGenreRepas: TypeGenreRepasEleve; AEtatRepas: "
      "TypeEtatAbsenceRepas)",
      "ModifierGenresRepas(ANumeroAbsenceRepas: Cardinal; AGenreRepas: TypeGenreRepasEleve; ASetEtatRepas: "
      "TypeSetEtatAbsenceRepas)",
      "ModifierGenresRepasTableau" + tableau +
          "AGenreRepas: TypeGenreRepasEleve; ASetEtatRepas: "
          "TypeSetEtatAbsenceRepas" +
          option,
      "ModifierReglement(ANumeroAbsenceRepas: Cardinal; ARegle: Boolean)",
      "ModifierReglementTableau" + tableau + "AReglee: Boolean" + option,
      "ModifierLettreType(ANumeroAbsenceRepas: Cardinal; ANumeroLettreType: Cardinal)",
      "ModifierLettreTypeTableau" + tableau + "ANumeroLettreType: Cardinal" + option,
      "ModifierSMSType(ANumeroAbsenceRepas: Cardinal; ANumeroSMSType: Cardinal)",
      "ModifierSMSTypeTableau" + tableau + "ANumeroSMSType: Cardinal" + option,
      "ModifierEnvoyerSMS(ANumeroAbsenceRepas: Cardinal; AEnvoyerSMS: Boolean)",
      "ModifierEnvoyerSMSTableau" + tableau + "AEnvoyerSMS: Boolean" + option,
      "ModifierDateEcheance(ANumeroAbsenceRepas: Cardinal; ADateEcheance: TDateTime)",
      "ModifierDateEcheanceTableau" + tableau + "ADateEcheance: TDateTime" + option,
      "ModifierEnvoyerLettre(ANumeroAbsenceRepas: Cardinal; AEnvoyerLettre: Boolean)",
      "ModifierEnvoyerLettreTableau" + tableau + "AEnvoyerLettre: Boolean" + option,
      "ModifierPourPublipostage(ANumeroAbsenceRepas: Cardinal; ANumeroLettreType: Cardinal; ADateEcheance: "
      "TDateTime; AEnvoyerLettre: Boolean)",
      "CreerSupprimerOuModifierPourTableauElevesALaDate(const ATableauEleves: array of Cardinal; " + action + option,
      "CreerSupprimerOuModifierPourEleveNumeroALaDate(ANoEleve: Cardinal; " + action + ")",
      "CreationOuSuppressionEntreLesPlacesPourEleveNumeroEntraineModificationPrevision(ANoEleve: Cardinal; "
      "APlaceDebut: Cardinal; APlaceFin: Cardinal; APourCreation: Boolean)",
      "Supprimer(ANumeroAbsenceRepas: Cardinal)",
      "SupprimerTableau(const ATableauAbsenceRepas: array of Cardinal" + option,
  };
  const std::vector<std::string> traductions[] = {
      {"ANumeroEleve: numero TXiEleve", "ANumeroCree: numero TXiAbsenceRepas"},
      {eleves},
      {absence, "AAbsenceRepas: article TXiAbsenceRepas"},
      {absence},
      {absence},
      {elements},
      {absence},
      {elements},
      {absence, lettre},
      {elements, lettre},
      {absence, sms},
      {elements, sms},
      {absence},
      {elements},
      {absence},
      {elements},
      {absence},
      {elements},
      {absence, lettre},
      {eleves},
      {"ANoEleve: numero TXiEleve"},
      {"ANoEleve: numero TXiEleve"},
      {absence},
      {elements},
  };
  static_assert(std::size(textes) == 24 && std::size(traductions) == 24);
  std::vector<TCasMethodeEssai> cas;
  for (int32_t i = 0; i < 24; ++i) cas.push_back({r, i, textes[i].c_str(), traductions[i]});
  cas.push_back({DescriptionServiceSuiviAbsenceRetard,
                 8,
                 "SupprimerTableau(const ATableauSuivis: array of Cardinal; AOption: TypeOptionOperationTableau): "
                 "IResultat",
                 {"ATableauSuivis.Elements: numero TXiSuiviAbsenceRetard"}});
  VerifierMethodesEssai(cas);
}

}  // namespace DescriptionsAbsencesRepasTest
