// The interfaces of the course cancellations: the facade the program calls
// (local only, so it translates nothing) and the direct service of the
// rows: each one's GUID, its methods in slot order, their parameters and
// translations against expectations written here by hand.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "services/interfaces/DeclarationsServices.h"
#include "services/interfaces/ServiceTrv_AnnulationCours.h"
#include "services/interfaces/ServiceTrv_AnnulationCours_Direct.h"
#include "services/interfaces/tests/DescriptionsEssai.h"

namespace DescriptionsAnnulationsCoursTest {

TEST(DescriptionsAnnulationsCours, GuidsEtMethodesDeclarees) {
  DeclarerServicesInterfaces();
  VerifierInterfacesEssai({
      {"IServiceAnnulationCours", DescriptionServiceAnnulationCours, "{3AA0176C-AF13-4F17-B446-F5B20F1A6D2D}", 5},
      {"IServiceAnnulationCoursDirect", DescriptionServiceAnnulationCoursDirect,
       "{8DBCE69F-9B29-428D-AA9A-D10B2D5534CC}", 5},
  });
  EXPECT_EQ(NombreOperationsEssai<IServiceAnnulationCours>(), 5u);
}

TEST(DescriptionsAnnulationsCours, ParametresEtTraductions) {
  const std::string cause = "AGenreCauseAnnulation: TypeCauseAnnulationCours; ANumeroCauseAnnulation: Cardinal";
  const std::string pourLeCours = "(ANumeroCours: Cardinal; " + cause + "; const ADomaineAnnulation: TypeDomaine)";
  const std::string ajouter = "AjouterPourLeCours" + pourLeCours;
  const std::string enlever = "EnleverPourLeCours" + pourLeCours;
  const std::string creer =
      "Creer(ANumeroCours: Cardinal; " + cause + "; const ADomaineAnnulation: TypeDomaine; out ANumeroCree: Cardinal)";
  const char* annulation = "ANumeroAnnulationCours: numero TXiAnnulationCours";
  const char* elements = "ATableauAnnulations.Elements: numero TXiAnnulationCours";
  VerifierMethodesEssai({
      {DescriptionServiceAnnulationCours, 0, ajouter.c_str(), {}},
      {DescriptionServiceAnnulationCours, 1, enlever.c_str(), {}},
      {DescriptionServiceAnnulationCours, 2, "SupprimerToutesSurDomaine(const ADomaine: TypeDomaine)", {}},
      {DescriptionServiceAnnulationCours,
       3,
       "DeclarerPreventive(ANumeroCours: Cardinal; const ADomaineAnnulation: TypeDomaine)",
       {}},
      {DescriptionServiceAnnulationCours, 4, "SupprimerPreventives()", {}},
      {DescriptionServiceAnnulationCoursDirect,
       0,
       creer.c_str(),
       {"ANumeroCours: numero TXiCours",
        "ANumeroCauseAnnulation: numero-genre AGenreCauseAnnulation TXiAbsenceRessource, nil, nil, nil, nil, nil, nil, "
        "nil",
        "ANumeroCree: numero TXiAnnulationCours"}},
      {DescriptionServiceAnnulationCoursDirect,
       1,
       "ModifierDomaine(ANumeroAnnulationCours: Cardinal; const ADomaineEnleve: TypeDomaine; const ADomaineAjoute: "
       "TypeDomaine)",
       {annulation}},
      {DescriptionServiceAnnulationCoursDirect,
       2,
       "ModifierDomaineTableau(const ATableauAnnulations: array of Cardinal; const ADomaineEnleve: TypeDomaine; const "
       "ADomaineAjoute: TypeDomaine; AOption: TypeOptionOperationTableau): IResultat",
       {elements}},
      {DescriptionServiceAnnulationCoursDirect, 3, "Supprimer(ANumeroAnnulationCours: Cardinal)", {annulation}},
      {DescriptionServiceAnnulationCoursDirect,
       4,
       "SupprimerTableau(const ATableauAnnulations: array of Cardinal; AOption: TypeOptionOperationTableau): IResultat",
       {elements}},
  });
}

}  // namespace DescriptionsAnnulationsCoursTest
