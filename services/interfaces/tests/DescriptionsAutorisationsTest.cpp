// The descriptions of the staff and teacher profile services: each one's
// GUID, method count and operation list, and the parameters, flags and
// row-number translations of their methods against expectations written
// here by hand (one right setter stands for the 36, whose names and slots
// the services' own tests check one by one).
#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <vector>

#include "services/interfaces/DeclarationsServices.h"
#include "services/interfaces/ServiceTrv_AutorisationPersonnel.h"
#include "services/interfaces/ServiceTrv_AutorisationProfesseur.h"
#include "services/interfaces/tests/DescriptionsEssai.h"

namespace DescriptionsAutorisationsTest {

TEST(DescriptionsAutorisations, GuidsMethodesEtOperations) {
  DeclarerServicesInterfaces();
  VerifierInterfacesEssai({
      {"IServiceAutorisationPersonnel", DescriptionServiceAutorisationPersonnel,
       "{C4E3E8EC-DBE6-4766-8E3E-46972CE63198}", 43},
      {"IServiceAutorisationProfesseur", DescriptionServiceAutorisationProfesseur,
       "{93601FAE-A5A0-4417-B072-DA5A7C6FD28D}", 7},
  });
  // The declarations are whole: the operation lists are the methods in order.
  const auto verifier = [](const TDescriptionService& ADescription, const auto& AOperations) {
    ASSERT_EQ(static_cast<int32_t>(std::size(AOperations)), ADescription.NombreMethodes);
    for (int32_t i = 0; i < ADescription.NombreMethodes; ++i)
      EXPECT_EQ(Chaine(AOperations[i]), Chaine(ADescription.Methodes[i].Nom)) << i;
  };
  verifier(DescriptionServiceAutorisationPersonnel, IServiceAutorisationPersonnel::cOperations);
  verifier(DescriptionServiceAutorisationProfesseur, IServiceAutorisationProfesseur::cOperations);
}

TEST(DescriptionsAutorisations, ParametresDrapeauxEtTraductions) {
  DeclarerServicesInterfaces();
  const TDescriptionService& pe = DescriptionServiceAutorisationPersonnel;
  const TDescriptionService& pr = DescriptionServiceAutorisationProfesseur;
  const std::string numeroPe = "ANumeroAutorisationPersonnel: numero TXiAutorisationPersonnel";
  const std::string numeroPr = "ANumeroAutorisationProfesseur: numero TXiAutorisationProfesseur";
  VerifierMethodesEssai({
      {pe,
       0,
       "CreerSurModele(var AAutorisationPersonnel: TypeAutorisationPersonnel; out ANumeroCree: Cardinal)",
       {"AAutorisationPersonnel: article TXiAutorisationPersonnel", "ANumeroCree: numero TXiAutorisationPersonnel"}},
      {pe,
       1,
       "Creer(const ALibelle: string; out ANumeroCree: Cardinal)",
       {"ANumeroCree: numero TXiAutorisationPersonnel"}},
      {pe,
       2,
       "Modifier(ANumeroAutorisationPersonnel: Cardinal; var AAutorisationPersonnel: TypeAutorisationPersonnel)",
       {numeroPe, "AAutorisationPersonnel: article TXiAutorisationPersonnel"}},
      {pe, 3, "ModifierLibelle(ANumeroAutorisationPersonnel: Cardinal; const ALibelle: string)", {numeroPe}},
      {pe,
       4,
       "ModifierSaisieAutorisee(ANumeroAutorisationPersonnel: Cardinal; AModeConnection: TypeModeConnectionPersonnel; "
       "const ASaisieAutorisee: Boolean)",
       {numeroPe}},
      {pe,
       22,
       "ModifierAutCompetence_AccesPilier3(ANumeroAutorisationPersonnel: Cardinal; AModeConnection: "
       "TypeModeConnectionPersonnel; const AValeur: Boolean)",
       {numeroPe}},
      {pe, 41, "Supprimer(ANumeroAutorisationPersonnel: Cardinal)", {numeroPe}},
      {pe,
       42,
       "SupprimerTableau(const ATableauAutorisations: array of Cardinal; AOption: TypeOptionOperationTableau): "
       "IResultat",
       {"ATableauAutorisations.Elements: numero TXiAutorisationPersonnel"}},
      {pr,
       0,
       "CreerSurModele(var AAutorisationProfesseur: TypeAutorisationProfesseur; out ANumeroCree: Cardinal)",
       {"AAutorisationProfesseur: article TXiAutorisationProfesseur", "ANumeroCree: numero TXiAutorisationProfesseur"}},
      {pr,
       1,
       "ModifierSurModele(ANumeroAutorisationProfesseur: Cardinal; var AAutorisationProfesseur: "
       "TypeAutorisationProfesseur)",
       {numeroPr, "AAutorisationProfesseur: article TXiAutorisationProfesseur"}},
      {pr, 2, "ModifierLibelle(ANumeroAutorisationProfesseur: Cardinal; const ALibelle: string)", {numeroPr}},
      {pr,
       3,
       "ModifierOptionsDeconnexionAutomatique(ANumeroAutorisationProfesseur: Cardinal; const AActive: Boolean; "
       "const ADelai: Cardinal)",
       {numeroPr}},
      {pr,
       4,
       "ModifierOngletPublie(ANumeroAutorisationProfesseur: Cardinal; const AOnglet: TypeGenreOngletInternet; "
       "const AActive: Boolean)",
       {numeroPr}},
      {pr, 5, "Supprimer(ANumeroAutorisationProfesseur: Cardinal)", {numeroPr}},
      {pr,
       6,
       "SupprimerTableau(const ATableauAutorisations: array of Cardinal; AOption: TypeOptionOperationTableau): "
       "IResultat",
       {"ATableauAutorisations.Elements: numero TXiAutorisationProfesseur"}},
  });
}

}  // namespace DescriptionsAutorisationsTest
