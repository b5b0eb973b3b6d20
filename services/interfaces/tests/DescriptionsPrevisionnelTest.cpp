// The descriptions of the services over the structure of next year's
// forecast (its classes, courses, alignments and the alignments' subjects):
// each one's GUID, method count and whole operation list, and the
// parameters and row-number translations of every method against
// expectations written here by hand.
#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <vector>

#include "services/interfaces/DeclarationsServices.h"
#include "services/interfaces/ServiceTrv_AlignementMatierePrevisionnel.h"
#include "services/interfaces/ServiceTrv_AlignementPrevisionnel.h"
#include "services/interfaces/ServiceTrv_ClassePrev.h"
#include "services/interfaces/ServiceTrv_CoursPrevisionnel.h"
#include "services/interfaces/tests/DescriptionsEssai.h"

namespace DescriptionsPrevisionnelTest {

TEST(DescriptionsPrevisionnel, GuidsMethodesEtOperations) {
  DeclarerServicesInterfaces();
  VerifierInterfacesEssai({
      {"IServiceClassePrev", DescriptionServiceClassePrev, "{1D6ADE98-2A76-47D4-A57C-DDB47125A0EB}", 8},
      {"IServiceCoursPrevisionnel", DescriptionServiceCoursPrevisionnel, "{2DDCA35D-52A8-4930-89A1-961454EC5886}", 9},
      {"IServiceAlignementPrevisionnel", DescriptionServiceAlignementPrevisionnel,
       "{D1563B0E-6D02-40F6-AC66-49BA742A5619}", 9},
      {"IServiceAlignementMatierePrevisionnel", DescriptionServiceAlignementMatierePrevisionnel,
       "{3100640B-FBC0-4FFE-A4FB-39D0AB443B81}", 5},
  });
  // The declarations are whole: the operation lists are the methods in order.
  const auto verifier = [](const TDescriptionService& ADescription, const auto& AOperations) {
    ASSERT_EQ(static_cast<int32_t>(std::size(AOperations)), ADescription.NombreMethodes);
    for (int32_t i = 0; i < ADescription.NombreMethodes; ++i)
      EXPECT_EQ(Chaine(AOperations[i]), Chaine(ADescription.Methodes[i].Nom)) << i;
  };
  verifier(DescriptionServiceClassePrev, IServiceClassePrev::cOperations);
  verifier(DescriptionServiceCoursPrevisionnel, IServiceCoursPrevisionnel::cOperations);
  verifier(DescriptionServiceAlignementPrevisionnel, IServiceAlignementPrevisionnel::cOperations);
  verifier(DescriptionServiceAlignementMatierePrevisionnel, IServiceAlignementMatierePrevisionnel::cOperations);
}

TEST(DescriptionsPrevisionnel, ParametresEtTraductions) {
  DeclarerServicesInterfaces();
  const TDescriptionService& c = DescriptionServiceClassePrev;
  const TDescriptionService& co = DescriptionServiceCoursPrevisionnel;
  const TDescriptionService& a = DescriptionServiceAlignementPrevisionnel;
  const TDescriptionService& am = DescriptionServiceAlignementMatierePrevisionnel;
  const std::string classe = "ANumeroClassePrev: numero TXiClassePrev";
  const std::string classes = "ATableauClassesPrev.Elements: numero TXiClassePrev";
  const std::string cours = "ANumeroCoursPrevisionnel: numero TXiCoursPrevisionnel";
  const std::string tousCours = "ATableauCours.Elements: numero TXiCoursPrevisionnel";
  const std::string alignement = "ANumeroAlignementPrevisionnel: numero TXiAlignementPrevisionnel";
  const std::string alignements = "ATableauAlignementsPrevisionnel.Elements: numero TXiAlignementPrevisionnel";
  const std::string lien = "ANumeroAlignementMatierePrevisionnel: numero TXiAlignementMatierePrevisionnel";
  const std::string niveau = "ANumeroNiveau: numero TXiNiveau";
  const std::string matiere = "ANumeroMatiere: numero TXiMatiere";
  const std::string service = "ANumeroService: numero TXiServicePrevisionnel";
  const std::string option = "AOption: TypeOptionOperationTableau): IResultat";
  VerifierMethodesEssai({
      {c,
       0,
       "CreerSurModele(var AClassePrev: TypeClassePrev; out ANumeroCree: Cardinal)",
       {"AClassePrev: article TXiClassePrev", "ANumeroCree: numero TXiClassePrev"}},
      {c, 1, "Creer(const ANom: string; out ANumeroCree: Cardinal)", {"ANumeroCree: numero TXiClassePrev"}},
      {c, 2, "ModifierNom(ANumeroClassePrev: Cardinal; const ANom: string)", {classe}},
      {c, 3, "ModifierNiveau(ANumeroClassePrev: Cardinal; ANumeroNiveau: Cardinal)", {classe, niveau}},
      {c,
       4,
       ("ModifierNiveauTableau(const ATableauClassesPrev: array of Cardinal; ANumeroNiveau: Cardinal; " + option)
           .c_str(),
       {classes, niveau}},
      {c, 5, "CreerAPartirDesClasses()", {}},
      {c, 6, "Supprimer(ANumeroClassePrev: Cardinal)", {classe}},
      {c, 7, ("SupprimerTableau(const ATableauClassesPrev: array of Cardinal; " + option).c_str(), {classes}},
      {co,
       0,
       "CreerSurModele(var ACoursPrevisionnel: TypeCoursPrevisionnel; out ANumeroCree: Cardinal)",
       {"ACoursPrevisionnel: article TXiCoursPrevisionnel", "ANumeroCree: numero TXiCoursPrevisionnel"}},
      {co,
       1,
       "Creer(ANumeroNiveau: Cardinal; ANumeroService: Cardinal; ANumeroAlignement: Cardinal; out ANumeroCree: "
       "Cardinal)",
       {niveau, service, "ANumeroAlignement: numero TXiAlignementPrevisionnel",
        "ANumeroCree: numero TXiCoursPrevisionnel"}},
      {co,
       2,
       "CreerPourService(ANumeroService: Cardinal; ANumeroAlignement: Cardinal; out ANumeroCree: Cardinal)",
       {service, "ANumeroAlignement: numero TXiAlignementPrevisionnel", "ANumeroCree: numero TXiCoursPrevisionnel"}},
      {co,
       3,
       "ModifierSurModele(ANumeroCoursPrevisionnel: Cardinal; var ACoursPrevisionnel: TypeCoursPrevisionnel)",
       {cours, "ACoursPrevisionnel: article TXiCoursPrevisionnel"}},
      {co, 4, "ModifierNiveau(ANumeroCoursPrevisionnel: Cardinal; ANumeroNiveau: Cardinal)", {cours, niveau}},
      {co,
       5,
       ("ModifierNiveauTableau(const ATableauCours: array of Cardinal; ANumeroNiveau: Cardinal; " + option).c_str(),
       {tousCours, niveau}},
      {co,
       6,
       "ReInitialiserSuivantDuree(ANumeroCoursPrevisionnel: Cardinal; const ADureeClasse: TypeDuree; const "
       "ADureeDedoublee: TypeDuree; const ADureeReduite: TypeDuree)",
       {cours}},
      {co, 7, "Supprimer(ANumeroCoursPrevisionnel: Cardinal)", {cours}},
      {co, 8, ("SupprimerTableau(const ATableauCours: array of Cardinal; " + option).c_str(), {tousCours}},
      {a,
       0,
       "CreerSurModele(var AAlignementPrevisionnel: TypeAlignementPrevisionnel; out ANumeroCree: Cardinal)",
       {"AAlignementPrevisionnel: article TXiAlignementPrevisionnel", "ANumeroCree: numero TXiAlignementPrevisionnel"}},
      {a,
       1,
       "Creer(ANumeroMatiere: Cardinal; ACouleur: Integer; out ANumeroCree: Cardinal)",
       {matiere, "ANumeroCree: numero TXiAlignementPrevisionnel"}},
      {a,
       2,
       "ModifierMatiere(ANumeroAlignementPrevisionnel: Cardinal; ANumeroMatiere: Cardinal)",
       {alignement, matiere}},
      {a,
       3,
       ("ModifierMatiereTableau(const ATableauAlignementsPrevisionnel: array of Cardinal; ANumeroMatiere: Cardinal; " +
        option)
           .c_str(),
       {alignements, matiere}},
      {a, 4, "ModifierCouleur(ANumeroAlignementPrevisionnel: Cardinal; ACouleur: Integer)", {alignement}},
      {a,
       5,
       "RegrouperAvecCible(ANumeroAlignementPrevisionnel: Cardinal; ANumeroAlignementsPrevisionnelCible: Cardinal; "
       "ANumeroMatiere: Cardinal; ACouleur: Integer)",
       {alignement, "ANumeroAlignementsPrevisionnelCible: numero TXiAlignementPrevisionnel", matiere}},
      {a,
       6,
       ("RegrouperTableauAvecCible(const ATableauAlignementsPrevisionnel: array of Cardinal; "
        "ANumeroAlignementPrevisionnelCible: Cardinal; ANumeroMatiere: Cardinal; ACouleur: Integer; " +
        option)
           .c_str(),
       {alignements, "ANumeroAlignementPrevisionnelCible: numero TXiAlignementPrevisionnel", matiere}},
      {a, 7, "Supprimer(ANumeroAlignementPrevisionnel: Cardinal)", {alignement}},
      {a,
       8,
       ("SupprimerTableau(const ATableauAlignementsPrevisionnel: array of Cardinal; " + option).c_str(),
       {alignements}},
      {am,
       0,
       "CreerSurModele(var AAlignementMatierePrevisionnel: TypeAlignementMatierePrevisionnel; out ANumeroCree: "
       "Cardinal)",
       {"AAlignementMatierePrevisionnel: article TXiAlignementMatierePrevisionnel",
        "ANumeroCree: numero TXiAlignementMatierePrevisionnel"}},
      {am,
       1,
       "Creer(ANumeroMatiere: Cardinal; ANumeroAlignementPrevisionnel: Cardinal; out ANumeroCree: Cardinal)",
       {matiere, alignement, "ANumeroCree: numero TXiAlignementMatierePrevisionnel"}},
      {am,
       2,
       "ModifierSurModele(ANumeroAlignementMatierePrevisionnel: Cardinal; var AAlignementMatierePrevisionnel: "
       "TypeAlignementMatierePrevisionnel)",
       {lien, "AAlignementMatierePrevisionnel: article TXiAlignementMatierePrevisionnel"}},
      {am, 3, "Supprimer(ANumeroAlignementMatierePrevisionnel: Cardinal)", {lien}},
      {am,
       4,
       ("SupprimerTableau(const ATableauAlignementsMatierePrevisionnel: array of Cardinal; " + option).c_str(),
       {"ATableauAlignementsMatierePrevisionnel.Elements: numero TXiAlignementMatierePrevisionnel"}},
  });
}

}  // namespace DescriptionsPrevisionnelTest
