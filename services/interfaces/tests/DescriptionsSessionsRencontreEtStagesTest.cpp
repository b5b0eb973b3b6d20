// The descriptions of the parent-meeting sessions and of the internships'
// follow-up events, subjects and kinds, declared whole: each one's GUID,
// method count and whole operation list, and the parameters and row-number
// translations of every method, against expectations written here by hand.
#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <vector>

#include "services/interfaces/DeclarationsServices.h"
#include "services/interfaces/ServiceTrv_SessionRencontre.h"
#include "services/interfaces/ServiceTrv_SuiviStage.h"
#include "services/interfaces/ServiceTrv_SujetDeStage.h"
#include "services/interfaces/ServiceTrv_TypeDeStage.h"
#include "services/interfaces/tests/DescriptionsEssai.h"

namespace DescriptionsSessionsRencontreEtStagesTest {

template <class TOperations>
void VerifierOperations(const TDescriptionService& ADescription, const TOperations& AOperations) {
  ASSERT_EQ(static_cast<int32_t>(std::size(AOperations)), ADescription.NombreMethodes) << VersUtf8(ADescription.Nom);
  for (int32_t i = 0; i < ADescription.NombreMethodes; ++i)
    EXPECT_EQ(Chaine(AOperations[i]), Chaine(ADescription.Methodes[i].Nom)) << i;
}

TEST(DescriptionsSessionsRencontreEtStages, GuidsMethodesEtOperations) {
  DeclarerServicesInterfaces();
  VerifierInterfacesEssai({
      {"IServiceSessionRencontre", DescriptionServiceSessionRencontre, "{EF55A9AC-C24C-49E5-AA3A-9D9017953FA7}", 15},
      {"IServiceSuiviStage", DescriptionServiceSuiviStage, "{521257AB-6C71-406E-B0FE-38A94DC84E08}", 13},
      {"IServiceSujetDeStage", DescriptionServiceSujetDeStage, "{922B39F8-5052-4271-9D27-A5620A6D7A94}", 5},
      {"IServiceTypeDeStage", DescriptionServiceTypeDeStage, "{1EBEBAC8-6BC2-48E6-9B0E-13228C1ADE52}", 5},
  });
  VerifierOperations(DescriptionServiceSessionRencontre, IServiceSessionRencontre::cOperations);
  VerifierOperations(DescriptionServiceSuiviStage, IServiceSuiviStage::cOperations);
  VerifierOperations(DescriptionServiceSujetDeStage, IServiceSujetDeStage::cOperations);
  VerifierOperations(DescriptionServiceTypeDeStage, IServiceTypeDeStage::cOperations);
  VerifierGetterEssai<IServiceSujetDeStage, &ServiceTrv_SujetDeStage::ServiceSujetDeStage>(
      DescriptionServiceSujetDeStage, "{922B39F8-5052-4271-9D27-A5620A6D7A94}");
  VerifierGetterEssai<IServiceSessionRencontre, &ServiceTrv_SessionRencontre::ServiceSessionRencontre>(
      DescriptionServiceSessionRencontre, "{EF55A9AC-C24C-49E5-AA3A-9D9017953FA7}");
}

TEST(DescriptionsSessionsRencontreEtStages, SessionsRencontre) {
  DeclarerServicesInterfaces();
  const TDescriptionService& d = DescriptionServiceSessionRencontre;
  const std::string session = "ANumeroSessionRencontre: numero TXiSessionRencontre";
  const std::string periode = "ANumeroPeriodeCalendrier: numero TXiPeriodeCalendrier";
  VerifierMethodesEssai({
      {d,
       0,
       "CreerSurModele(var ASessionRencontre: TypeSessionRencontre; out ANumeroCree: Cardinal)",
       {"ASessionRencontre: article TXiSessionRencontre", "ANumeroCree: numero TXiSessionRencontre"}},
      {d,
       1,
       "Creer(const ALibelle: string; AJour: TDateTime; ADebutSession: Cardinal; ADuree: Cardinal; "
       "ADureeRencontre: Cardinal; ANumeroPeriodeCalendrier: Cardinal; ADoublerDureeRencontreParDefaut: Boolean; "
       "AChoixMatiereRencontre: TypeGenreChoixMatiereRencontre; out ANumeroCree: Cardinal)",
       {periode, "ANumeroCree: numero TXiSessionRencontre"}},
      {d, 2, "ModifierLibelle(ANumeroSessionRencontre: Cardinal; const ALibelle: string)", {session}},
      {d, 3, "ModifierJour(ANumeroSessionRencontre: Cardinal; AJour: TDateTime)", {session}},
      {d, 4, "ModifierDebut(ANumeroSessionRencontre: Cardinal; ADebut: Cardinal)", {session}},
      {d, 5, "ModifierDuree(ANumeroSessionRencontre: Cardinal; ADuree: Cardinal)", {session}},
      {d,
       6,
       "ModifierPeriodeCalendrier(ANumeroSessionRencontre: Cardinal; ANumeroPeriodeCalendrier: Cardinal)",
       {session, periode}},
      {d,
       7,
       "ModifierPeriodeCalendrierTableau(const ATableauSessionsRencontre: array of Cardinal; "
       "ANumeroPeriodeCalendrier: Cardinal; AOption: TypeOptionOperationTableau): IResultat",
       {"ATableauSessionsRencontre.Elements: numero TXiSessionRencontre", periode}},
      {d, 8, "ModifierDureeRencontre(ANumeroSessionRencontre: Cardinal; ADuree: Cardinal)", {session}},
      {d, 9, "ModifierDureeInterRencontresProfesseurs(ANumeroSessionRencontre: Cardinal; ADuree: Cardinal)", {session}},
      {d,
       10,
       "ModifierDureeInterRencontresResponsables(ANumeroSessionRencontre: Cardinal; ADuree: Cardinal)",
       {session}},
      {d,
       11,
       "ModifierDoublerDureeRencontreParDefaut(ANumeroSessionRencontre: Cardinal; "
       "ADoublerDureeRencontreParDefaut: Boolean)",
       {session}},
      {d,
       12,
       "ModifierChoixMatiereRencontre(ANumeroSessionRencontre: Cardinal; "
       "AChoixMatiereRencontre: TypeGenreChoixMatiereRencontre)",
       {session}},
      {d, 13, "Supprimer(ANumeroSessionRencontre: Cardinal)", {session}},
      {d,
       14,
       "SupprimerTableau(const ATableauSessionsRencontre: array of Cardinal; AOption: TypeOptionOperationTableau): "
       "IResultat",
       {"ATableauSessionsRencontre.Elements: numero TXiSessionRencontre"}},
  });
}

TEST(DescriptionsSessionsRencontreEtStages, SuivisDeStage) {
  DeclarerServicesInterfaces();
  const TDescriptionService& d = DescriptionServiceSuiviStage;
  const std::string suivi = "ANumeroSuiviStage: numero TXiSuiviStage";
  const std::string suivis = "ATableauSuivisStage.Elements: numero TXiSuiviStage";
  VerifierMethodesEssai({
      {d,
       0,
       "CreerSurModele(var ASuiviStage: TypeSuiviStage; out ANumeroCree: Cardinal)",
       {"ASuiviStage: article TXiSuiviStage", "ANumeroCree: numero TXiSuiviStage"}},
      {d,
       1,
       "Creer(ANumeroStage: Cardinal; ANumeroObjetDossier: Cardinal; ADate: TDateTime; out ANumeroCree: Cardinal)",
       {"ANumeroStage: numero TXiStage", "ANumeroObjetDossier: numero TXiObjetDossier",
        "ANumeroCree: numero TXiSuiviStage"}},
      {d, 2, "ModifierDate(ANumeroSuiviStage: Cardinal; ADate: TDateTime)", {suivi}},
      {d,
       3,
       "ModifierObjetDossier(ANumeroSuiviStage: Cardinal; ANumeroObjetDossier: Cardinal)",
       {suivi, "ANumeroObjetDossier: numero TXiObjetDossier"}},
      {d,
       4,
       "ModifierLieuDossier(ANumeroSuiviStage: Cardinal; ANumeroLieuDossier: Cardinal)",
       {suivi, "ANumeroLieuDossier: numero TXiLieuDossier"}},
      {d, 5, "ModifierCommentaire(ANumeroSuiviStage: Cardinal; const ACommentaire: string)", {suivi}},
      {d,
       6,
       "ModifierLettreType(ANumeroSuiviStage: Cardinal; ANumeroLettreType: Cardinal)",
       {suivi, "ANumeroLettreType: numero TXiLettreType"}},
      {d,
       7,
       "ModifierLettreTypeTableau(const ATableauSuivisStage: array of Cardinal; ANumeroLettreType: Cardinal; "
       "AOption: TypeOptionOperationTableau): IResultat",
       {suivis, "ANumeroLettreType: numero TXiLettreType"}},
      {d,
       8,
       "ModifierSMSType(ANumeroSuiviStage: Cardinal; ANumeroSMSType: Cardinal)",
       {suivi, "ANumeroSMSType: numero TXiSMSType"}},
      {d,
       9,
       "ModifierSMSTypeTableau(const ATableauSuivisStage: array of Cardinal; ANumeroSMSType: Cardinal; "
       "AOption: TypeOptionOperationTableau): IResultat",
       {suivis, "ANumeroSMSType: numero TXiSMSType"}},
      {d,
       10,
       "ModifierMaitreDeStage(ANumeroSuiviStage: Cardinal; ANumeroMaitreDeStage: Cardinal)",
       {suivi, "ANumeroMaitreDeStage: numero TXiMaitreDeStage"}},
      {d, 11, "Supprimer(ANumeroSuiviStage: Cardinal)", {suivi}},
      {d,
       12,
       "SupprimerTableau(const ATableauSuiviStage: array of Cardinal; AOption: TypeOptionOperationTableau): IResultat",
       {"ATableauSuiviStage.Elements: numero TXiSuiviStage"}},
  });
}

// Subjects and kinds share one shape.
TEST(DescriptionsSessionsRencontreEtStages, SujetsEtTypesDeStage) {
  DeclarerServicesInterfaces();
  const TDescriptionService& s = DescriptionServiceSujetDeStage;
  const TDescriptionService& t = DescriptionServiceTypeDeStage;
  const std::string sujet = "ANumeroSujetDeStage: numero TXiSujetDeStage";
  const std::string type = "ANumeroTypeDeStage: numero TXiTypeDeStage";
  VerifierMethodesEssai({
      {s,
       0,
       "CreerSurModele(var ASujetDeStage: TypeSujetDeStage; out ANumeroCree: Cardinal)",
       {"ASujetDeStage: article TXiSujetDeStage", "ANumeroCree: numero TXiSujetDeStage"}},
      {s, 1, "Creer(const ALibelle: string; out ANumeroCree: Cardinal)", {"ANumeroCree: numero TXiSujetDeStage"}},
      {s, 2, "ModifierLibelle(ANumeroSujetDeStage: Cardinal; const ALibelle: string)", {sujet}},
      {s, 3, "Supprimer(ANumeroSujetDeStage: Cardinal)", {sujet}},
      {s,
       4,
       "SupprimerTableau(const ATableauSujetsDeStage: array of Cardinal; AOption: TypeOptionOperationTableau): "
       "IResultat",
       {"ATableauSujetsDeStage.Elements: numero TXiSujetDeStage"}},
      {t,
       0,
       "CreerSurModele(var ATypeDeStage: TypeTypeDeStage; out ANumeroCree: Cardinal)",
       {"ATypeDeStage: article TXiTypeDeStage", "ANumeroCree: numero TXiTypeDeStage"}},
      {t, 1, "Creer(const ALibelle: string; out ANumeroCree: Cardinal)", {"ANumeroCree: numero TXiTypeDeStage"}},
      {t, 2, "ModifierLibelle(ANumeroTypeDeStage: Cardinal; const ALibelle: string)", {type}},
      {t, 3, "Supprimer(ANumeroTypeDeStage: Cardinal)", {type}},
      {t,
       4,
       "SupprimerTableau(const ATableauTypesDeStage: array of Cardinal; AOption: TypeOptionOperationTableau): "
       "IResultat",
       {"ATableauTypesDeStage.Elements: numero TXiTypeDeStage"}},
  });
}

}  // namespace DescriptionsSessionsRencontreEtStagesTest
