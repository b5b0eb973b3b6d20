// The descriptions of the low-level course interface and of the course
// cancellations' direct interface, declared whole, and of the label and
// substitution methods the course operations call: each one's GUID and
// method count, and every declared method's parameters and row-number
// translations against expectations written here by hand.
#include <gtest/gtest.h>

#include <string>

#include "services/interfaces/DeclarationsServices.h"
#include "services/interfaces/ServiceTrv_AnnulationCours_Direct.h"
#include "services/interfaces/ServiceTrv_Cours_Direct.h"
#include "services/interfaces/ServiceTrv_RelationCoursEtiquette.h"
#include "services/interfaces/ServiceTrv_RelationCoursSubstitut.h"
#include "services/interfaces/tests/DescriptionsEssai.h"

namespace DescriptionsAccesCoursTest {

TEST(DescriptionsAccesCours, GuidsEtMethodes) {
  DeclarerServicesInterfaces();
  VerifierInterfacesEssai({
      {"IServiceCours_DirectBasNiveau", DescriptionServiceCours_DirectBasNiveau,
       "{4682B35F-55CF-4284-8433-0DF6F13A4075}", 6},
      {"IServiceAnnulationCoursDirect", DescriptionServiceAnnulationCoursDirect,
       "{8DBCE69F-9B29-428D-AA9A-D10B2D5534CC}", 5},
      {"IServiceRelationCoursEtiquette", DescriptionServiceRelationCoursEtiquette,
       "{64A8A724-F9F1-452C-ABF4-8DFBA90C41D5}", 4},
      {"IServiceRelationCoursSubstitut", DescriptionServiceRelationCoursSubstitut,
       "{AC874B22-0D5A-477A-A4A1-6AD5E936AF9A}", 2},
  });
  EXPECT_EQ(NombreOperationsEssai<IServiceRelationCoursSubstitut>(), 4u);
}

TEST(DescriptionsAccesCours, ParametresEtTraductions) {
  const TDescriptionService& b = DescriptionServiceCours_DirectBasNiveau;
  const TDescriptionService& a = DescriptionServiceAnnulationCoursDirect;
  const std::string cours = "ANumeroCours: numero TXiCours";
  const std::string relation = "ANumeroRelation: numero TXiRelationCoursRessource";
  const std::string annulation = "ANumeroAnnulationCours: numero TXiAnnulationCours";
  const std::string tableau = "ATableauAnnulations.Elements: numero TXiAnnulationCours";
  VerifierMethodesEssai({
      {b,
       0,
       "DoCreerCours(var AContenuCours: TypeCours; AIdentPrive: Boolean): Cardinal",
       {"AContenuCours: article TXiCours", "Result: numero TXiCours"}},
      {b,
       1,
       "DoModifierCours(ANumeroCours: Cardinal; var AContenuCours: TypeCours)",
       {cours, "AContenuCours: article TXiCours"}},
      {b, 2, "DoSupprimerCours(ANumeroCours: Cardinal; AIdentPrive: Boolean)", {cours}},
      {b,
       3,
       "DoModifierRelationCoursRessource(ANumeroRelation: Cardinal; var AContenuRelation: "
       "TypeRelationCoursRessource)",
       {relation, "AContenuRelation: article TXiRelationCoursRessource"}},
      {b,
       4,
       "DoCreerRelationCoursRessource(var AContenuRelation: TypeRelationCoursRessource): Cardinal",
       {"AContenuRelation: article TXiRelationCoursRessource", "Result: numero TXiRelationCoursRessource"}},
      {b, 5, "DoSupprimerRelationCoursRessource(ANumeroRelation: Cardinal)", {relation}},
      {a,
       0,
       "Creer(ANumeroCours: Cardinal; AGenreCauseAnnulation: TypeCauseAnnulationCours; ANumeroCauseAnnulation: "
       "Cardinal; const ADomaineAnnulation: TypeDomaine; out ANumeroCree: Cardinal)",
       {cours,
        "ANumeroCauseAnnulation: numero-genre AGenreCauseAnnulation TXiAbsenceRessource, nil, nil, nil, nil, nil, "
        "nil, nil",
        "ANumeroCree: numero TXiAnnulationCours"}},
      {a,
       1,
       "ModifierDomaine(ANumeroAnnulationCours: Cardinal; const ADomaineEnleve: TypeDomaine; const ADomaineAjoute: "
       "TypeDomaine)",
       {annulation}},
      {a,
       2,
       "ModifierDomaineTableau(const ATableauAnnulations: array of Cardinal; const ADomaineEnleve: TypeDomaine; "
       "const ADomaineAjoute: TypeDomaine; AOption: TypeOptionOperationTableau): IResultat",
       {tableau}},
      {a, 3, "Supprimer(ANumeroAnnulationCours: Cardinal)", {annulation}},
      {a,
       4,
       "SupprimerTableau(const ATableauAnnulations: array of Cardinal; AOption: TypeOptionOperationTableau): "
       "IResultat",
       {tableau}},
      {DescriptionServiceRelationCoursEtiquette,
       0,
       "AjouterDomaineEtiquetteSiPresenteSurToutAncienDomaine(ANumeroCours: Cardinal; const AAncienDomaine: "
       "TypeDomaine; const ANouveauDomaine: TypeDomaine)",
       {cours}},
      {DescriptionServiceRelationCoursEtiquette,
       1,
       "SupprimerSiCoursNonAnnule(ANumeroCours: Cardinal; const ADomaine: TypeDomaineHebdomadaire)",
       {cours}},
      {DescriptionServiceRelationCoursEtiquette,
       2,
       "SupprimerTableau(const ATableauRelationsCoursEtiquette: array of Cardinal; AOption: "
       "TypeOptionOperationTableau): IResultat",
       {"ATableauRelationsCoursEtiquette.Elements: numero TXiRelationCoursEtiquette"}},
      {DescriptionServiceRelationCoursSubstitut,
       1,
       "Supprimer(ANumeroRelationCoursSubstitut: Cardinal)",
       {"ANumeroRelationCoursSubstitut: numero TXiRelationCoursSubstitut"}},
  });
}

}  // namespace DescriptionsAccesCoursTest
