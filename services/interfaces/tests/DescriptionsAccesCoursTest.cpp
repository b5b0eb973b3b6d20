// The descriptions of the low-level course interface, of the course
// cancellations' direct interface and of the course labels' and
// substitutions' interfaces, all declared whole: each one's GUID and method
// count, and every method's parameters and row-number translations against
// expectations written here by hand.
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
       "{64A8A724-F9F1-452C-ABF4-8DFBA90C41D5}", 9},
      {"IServiceRelationCoursSubstitut", DescriptionServiceRelationCoursSubstitut,
       "{AC874B22-0D5A-477A-A4A1-6AD5E936AF9A}", 4},
  });
  EXPECT_EQ(NombreOperationsEssai<IServiceRelationCoursEtiquette>(), 9u);
  EXPECT_EQ(NombreOperationsEssai<IServiceRelationCoursSubstitut>(), 4u);
  EXPECT_EQ(NomsMethodesEssai(DescriptionServiceRelationCoursEtiquette),
            NomsOperationsEssai<IServiceRelationCoursEtiquette>());
  EXPECT_EQ(NomsMethodesEssai(DescriptionServiceRelationCoursSubstitut),
            NomsOperationsEssai<IServiceRelationCoursSubstitut>());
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
  });
}

TEST(DescriptionsAccesCours, EtiquettesEtSubstitutions) {
  const TDescriptionService& e = DescriptionServiceRelationCoursEtiquette;
  const TDescriptionService& s = DescriptionServiceRelationCoursSubstitut;
  const std::string cours = "ANumeroCours: numero TXiCours";
  const std::string etiquette = "ANumeroEtiquette: numero TXiEtiquetteCours";
  const std::string substitution = "ANumeroRelationCoursSubstitut: numero TXiRelationCoursSubstitut";
  VerifierMethodesEssai({
      {e,
       0,
       "Creer(ANumeroCours: Cardinal; ANumeroEtiquette: Cardinal; ASemaine: Cardinal; out ANumeroCree: Cardinal)",
       {cours, etiquette, "ANumeroCree: numero TXiRelationCoursEtiquette"}},
      {e,
       1,
       "AjouterDomaineEtiquetteSiPresenteSurToutAncienDomaine(ANumeroCours: Cardinal; const AAncienDomaine: "
       "TypeDomaine; const ANouveauDomaine: TypeDomaine)",
       {cours}},
      {e,
       2,
       "ChangerEtiquetteDuCours(ANumeroCours: Cardinal; ANumeroEtiquette: Cardinal; ASemaine: Cardinal)",
       {cours, etiquette}},
      {e,
       3,
       "ChangerEtiquetteDesCours(const ATableauCours: array of Cardinal; ANumeroEtiquette: Cardinal; ASemaine: "
       "Cardinal)",
       {"ATableauCours.Elements: numero TXiCours", etiquette}},
      {e,
       4,
       "AffecterEtiquettesSemainesSurCours(ANumeroCours: Cardinal; const ADomaine: TypeDomaine; const "
       "ANumerosSemaines: array of Cardinal; const ATableauEtiquettes: array of Cardinal)",
       {cours, "ATableauEtiquettes.Elements: numero TXiEtiquetteCours"}},
      {e,
       5,
       "SupprimerSiCoursNonAnnule(ANumeroCours: Cardinal; const ADomaine: TypeDomaineHebdomadaire)",
       {cours}},
      {e,
       6,
       "Supprimer(ANumeroRelationCoursEtiquette: Cardinal)",
       {"ANumeroRelationCoursEtiquette: numero TXiRelationCoursEtiquette"}},
      {e,
       7,
       "SupprimerTableau(const ATableauRelationsCoursEtiquette: array of Cardinal; AOption: "
       "TypeOptionOperationTableau): IResultat",
       {"ATableauRelationsCoursEtiquette.Elements: numero TXiRelationCoursEtiquette"}},
      {e, 8, "EtiqueterCoursPourConseilSiPasDeja(ANumeroCours: Cardinal; const ADomaine: TypeDomaine)", {cours}},
      {s,
       0,
       "Creer(ANumeroCoursNormal: Cardinal; ANumeroCoursSubstitut: Cardinal; const ADomaine: TypeDomaine; out "
       "ANumeroCree: Cardinal)",
       {"ANumeroCoursNormal: numero TXiCours", "ANumeroCoursSubstitut: numero TXiCours",
        "ANumeroCree: numero TXiRelationCoursSubstitut"}},
      {s,
       1,
       "ModifierDomaine(ANumeroRelationCoursSubstitut: Cardinal; const ADomaineEnleve: TypeDomaine; const "
       "ADomaineAjoute: TypeDomaine)",
       {substitution}},
      {s, 2, "Supprimer(ANumeroRelationCoursSubstitut: Cardinal)", {substitution}},
      {s,
       3,
       "SupprimerTableau(const ATableauRelationsCoursSubstitut: array of Cardinal; AOption: "
       "TypeOptionOperationTableau): IResultat",
       {"ATableauRelationsCoursSubstitut.Elements: numero TXiRelationCoursSubstitut"}},
  });
}

}  // namespace DescriptionsAccesCoursTest
