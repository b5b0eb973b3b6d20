// The descriptions of the services of the administrative import's divisions,
// groups, constants and disciplines: each one's GUID, method count and
// whole operation list, and the parameters and row-number translations of
// every method against expectations written here by hand.
#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <vector>

#include "services/interfaces/DeclarationsServices.h"
#include "services/interfaces/ServiceTrv_ConstanteGEP.h"
#include "services/interfaces/ServiceTrv_DisciplineGEP.h"
#include "services/interfaces/ServiceTrv_DivisionGEP.h"
#include "services/interfaces/ServiceTrv_GroupeGEP.h"
#include "services/interfaces/tests/DescriptionsEssai.h"

namespace DescriptionsGEPDivisionsTest {

TEST(DescriptionsGEPDivisions, GuidsMethodesEtOperations) {
  DeclarerServicesInterfaces();
  VerifierInterfacesEssai({
      {"IServiceConstanteGEP", DescriptionServiceConstanteGEP, "{9C1326D1-AAAC-46EA-A401-18ED3AA2F8EA}", 5},
      {"IServiceDisciplineGEP", DescriptionServiceDisciplineGEP, "{6960DC87-1658-4E86-B200-B79FB3F08947}", 3},
      {"IServiceDivisionGEP", DescriptionServiceDivisionGEP, "{F1EDFFAF-3E72-428F-AFDC-5D57C63BEC5C}", 13},
      {"IServiceGroupeGEP", DescriptionServiceGroupeGEP, "{F1366307-9674-4B7D-BBCC-BFC2B83F7459}", 11},
  });
  // The declarations are whole: the operation lists are the methods in order.
  const auto verifier = [](const TDescriptionService& ADescription, const auto& AOperations) {
    ASSERT_EQ(static_cast<int32_t>(std::size(AOperations)), ADescription.NombreMethodes);
    for (int32_t i = 0; i < ADescription.NombreMethodes; ++i)
      EXPECT_EQ(Chaine(AOperations[i]), Chaine(ADescription.Methodes[i].Nom)) << i;
  };
  verifier(DescriptionServiceConstanteGEP, IServiceConstanteGEP::cOperations);
  verifier(DescriptionServiceDisciplineGEP, IServiceDisciplineGEP::cOperations);
  verifier(DescriptionServiceDivisionGEP, IServiceDivisionGEP::cOperations);
  verifier(DescriptionServiceGroupeGEP, IServiceGroupeGEP::cOperations);
}

TEST(DescriptionsGEPDivisions, ParametresEtTraductions) {
  DeclarerServicesInterfaces();
  const TDescriptionService& c = DescriptionServiceConstanteGEP;
  const TDescriptionService& di = DescriptionServiceDisciplineGEP;
  const TDescriptionService& d = DescriptionServiceDivisionGEP;
  const TDescriptionService& g = DescriptionServiceGroupeGEP;
  const std::string constante = "ANumeroConstanteGEP: numero TXiConstanteGEP";
  const std::string division = "ANumeroDivisionGEP: numero TXiDivisionGEP";
  const std::string divisions = "ATableauDivisionsGEP.Elements: numero TXiDivisionGEP";
  const std::string groupe = "ANumeroGroupeGEP: numero TXiGroupeGEP";
  const std::string etablissement = "ANumeroEtablissementBase: numero TXiEtablissementBase";
  const std::string contrat = "ANumeroContrat: numero TXiContrat";
  const std::string professeur = "ANumeroProfPrincipal: numero TXiProfesseurGEP";
  const std::string option = "AOption: TypeOptionOperationTableau): IResultat";
  VerifierMethodesEssai({
      {c,
       0,
       "CreerSurModele(var AConstanteGEP: TypeConstanteGEP; out ANumeroCree: Cardinal)",
       {"AConstanteGEP: article TXiConstanteGEP", "ANumeroCree: numero TXiConstanteGEP"}},
      {c,
       1,
       "ModifierNombreSemainesAnnuelles(ANumeroConstanteGEP: Cardinal; ANombreSemainesAnnuelles: Cardinal)",
       {constante}},
      {c, 2, "Supprimer(ANumeroConstanteGEP: Cardinal)", {constante}},
      {c,
       3,
       ("SupprimerTableau(const ATableauConstantesGEP: array of Cardinal; " + option).c_str(),
       {"ATableauConstantesGEP.Elements: numero TXiConstanteGEP"}},
      {c, 4, "SupprimerToutes(AOption: TypeOptionOperationTableau): IResultat", {}},
      {di,
       0,
       "CreerSurModele(var ADisciplineGEP: TypeDisciplineGEP; out ANumeroCree: Cardinal)",
       {"ADisciplineGEP: article TXiDisciplineGEP", "ANumeroCree: numero TXiDisciplineGEP"}},
      {di, 1, "Creer(const ANom: string; out ANumeroCree: Cardinal)", {"ANumeroCree: numero TXiDisciplineGEP"}},
      {di,
       2,
       "ModifierLibelle(ANumeroDisciplineGEP: Cardinal; const ALibelle: string)",
       {"ANumeroDisciplineGEP: numero TXiDisciplineGEP"}},
      {d,
       0,
       "CreerSurModele(var ADivisionGEP: TypeDivisionGEP; out ANumeroCree: Cardinal)",
       {"ADivisionGEP: article TXiDivisionGEP", "ANumeroCree: numero TXiDivisionGEP"}},
      {d, 1, "ModifierNom(ANumeroDivisionGEP: Cardinal; const ANom: string)", {division}},
      {d, 2, "ModifierEffectif(ANumeroDivisionGEP: Cardinal; AEffectif: Cardinal)", {division}},
      {d, 3, "ModifierTraite(ANumeroDivisionGEP: Cardinal; ATraite: Boolean)", {division}},
      {d, 4, "ModifierANFF(ANumeroDivisionGEP: Cardinal; const AANFF: string)", {division}},
      {d,
       5,
       "ModifierProfesseurGEP(ANumeroDivisionGEP: Cardinal; ANumeroProfPrincipal: Cardinal)",
       {division, professeur}},
      {d,
       6,
       "ModifierEtablissementBase(ANumeroDivisionGEP: Cardinal; ANumeroEtablissementBase: Cardinal)",
       {division, etablissement}},
      {d, 7, "ModifierContrat(ANumeroDivisionGEP: Cardinal; ANumeroContrat: Cardinal)", {division, contrat}},
      {d,
       8,
       ("ModifierProfesseurGEPTableau(const ATableauDivisionsGEP: array of Cardinal; ANumeroProfPrincipal: "
        "Cardinal; " +
        option)
           .c_str(),
       {divisions, professeur}},
      {d,
       9,
       ("ModifierTraiteTableau(const ATableauDivisionsGEP: array of Cardinal; ATraite: Boolean; " + option).c_str(),
       {divisions}},
      {d,
       10,
       ("ModifierContratTableau(const ATableauDivisions: array of Cardinal; ANumeroContrat: Cardinal; " + option)
           .c_str(),
       {"ATableauDivisions.Elements: numero TXiDivisionGEP", contrat}},
      {d, 11, "Supprimer(ANumeroDivisionGEP: Cardinal)", {division}},
      {d, 12, ("SupprimerTableau(const ATableauDivisionsGEP: array of Cardinal; " + option).c_str(), {divisions}},
      {g,
       0,
       "CreerSurModele(var AGroupeGEP: TypeGroupeGEP; out ANumeroCree: Cardinal)",
       {"AGroupeGEP: article TXiGroupeGEP", "ANumeroCree: numero TXiGroupeGEP"}},
      {g,
       1,
       "Creer(ANumeroEtablissementBase: Cardinal; const ANom: string; out ANumeroCree: Cardinal)",
       {etablissement, "ANumeroCree: numero TXiGroupeGEP"}},
      {g, 2, "ModifierNom(ANumeroGroupeGEP: Cardinal; const ANom: string)", {groupe}},
      {g, 3, "ModifierEffectif(ANumeroGroupeGEP: Cardinal; AEffectif: Cardinal)", {groupe}},
      {g, 4, "ModifierTraite(ANumeroGroupeGEP: Cardinal; ATraite: Boolean)", {groupe}},
      {g, 5, "ModifierANFF(ANumeroGroupeGEP: Cardinal; const AANFF: string)", {groupe}},
      {g,
       6,
       "ModifierEtablissementBase(ANumeroGroupeGEP: Cardinal; ANumeroEtablissementBase: Cardinal)",
       {groupe, etablissement}},
      {g, 7, "ModifierContrat(ANumeroGroupeGEP: Cardinal; ANumeroContrat: Cardinal)", {groupe, contrat}},
      {g,
       8,
       ("ModifierContratTableau(const ATableauGroupes: array of Cardinal; ANumeroContrat: Cardinal; " + option).c_str(),
       {"ATableauGroupes.Elements: numero TXiGroupeGEP", contrat}},
      {g, 9, "Supprimer(ANumeroGroupeGEP: Cardinal)", {groupe}},
      {g,
       10,
       ("SupprimerTableau(const ATableauGroupesGEP: array of Cardinal; " + option).c_str(),
       {"ATableauGroupesGEP.Elements: numero TXiGroupeGEP"}},
  });
}

}  // namespace DescriptionsGEPDivisionsTest
