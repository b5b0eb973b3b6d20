// The descriptions of the training modules', modalities' and meta-subjects'
// services, and of the methods their cascades call: each one's GUID and
// method count, their operations in slot order, and the parameters, flags
// and row-number translations of the methods against expectations written
// here by hand.
#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <vector>

#include "services/interfaces/DeclarationsServices.h"
#include "services/interfaces/ServiceTrv_Eleve.h"
#include "services/interfaces/ServiceTrv_MEF.h"
#include "services/interfaces/ServiceTrv_MetaMatiere.h"
#include "services/interfaces/ServiceTrv_Modalite.h"
#include "services/interfaces/ServiceTrv_ModaliteAffectation.h"
#include "services/interfaces/ServiceTrv_ModaliteGEP.h"
#include "services/interfaces/ServiceTrv_ModaliteService.h"
#include "services/interfaces/tests/DescriptionsEssai.h"

namespace DescriptionsModulesTest {

TEST(DescriptionsModules, GuidsEtOperationsDansLOrdreDesRangs) {
  DeclarerServicesInterfaces();
  VerifierInterfacesEssai({
      {"IServiceMEF", DescriptionServiceMEF, "{810681E9-D2F4-4B63-B0BF-B200EBB04C7F}", 16},
      {"IServiceModalite", DescriptionServiceModalite, "{30A8D099-E920-47BA-9367-99E1294D2BFB}", 8},
      {"IServiceModaliteAffectation", DescriptionServiceModaliteAffectation,
       "{C490E145-746A-427C-9ED0-6C5414A72562}", 4},
      {"IServiceModaliteService", DescriptionServiceModaliteService, "{74DC3F96-2F55-4F10-9FFE-44BAD5C79BBC}", 4},
      {"IServiceMetaMatiere", DescriptionServiceMetaMatiere, "{690CA196-816F-42EB-B26A-23D8C6E0844B}", 10},
  });
  // Whole declarations: the operations are the methods, in slot order.
  struct Cas {
    const TDescriptionService& Description;
    std::vector<const char16_t*> Operations;
  };
  const Cas cas[] = {
      {DescriptionServiceMEF, {IServiceMEF::cOperations, std::end(IServiceMEF::cOperations)}},
      {DescriptionServiceModalite, {IServiceModalite::cOperations, std::end(IServiceModalite::cOperations)}},
      {DescriptionServiceModaliteAffectation,
       {IServiceModaliteAffectation::cOperations, std::end(IServiceModaliteAffectation::cOperations)}},
      {DescriptionServiceModaliteService,
       {IServiceModaliteService::cOperations, std::end(IServiceModaliteService::cOperations)}},
      {DescriptionServiceMetaMatiere, {IServiceMetaMatiere::cOperations, std::end(IServiceMetaMatiere::cOperations)}},
  };
  for (const Cas& c : cas) {
    ASSERT_EQ(static_cast<int32_t>(c.Operations.size()), c.Description.NombreMethodes) << VersUtf8(c.Description.Nom);
    for (int32_t i = 0; i < c.Description.NombreMethodes; ++i)
      EXPECT_EQ(Chaine(c.Operations[static_cast<size_t>(i)]), Chaine(c.Description.Methodes[i].Nom)) << i;
  }
  EXPECT_EQ(VersUtf8(IServiceMEF::cOperations[9]), "ModifierEffectifMEF");
  EXPECT_EQ(VersUtf8(IServiceModalite::cOperations[6]), "TraiterCorrespondances");
  EXPECT_EQ(VersUtf8(IServiceModaliteGEP::cOperations[3]), "ModifierTraiteTableau");
  EXPECT_EQ(VersUtf8(IServiceEleve::cOperations[63]), "ModifierMEFScolariteActiveTableau");
}

TEST(DescriptionsModules, ParametresDrapeauxEtTraductions) {
  DeclarerServicesInterfaces();
  const std::string mef = "ANumeroMEF: numero TXiMEF";
  const std::string tableauMEF = "ATableauMEF.Elements: numero TXiMEF";
  const std::string modalite = "ANumeroModalite: numero TXiModalite";
  const std::string gep = "ANumeroModaliteGEP: numero TXiModaliteGEP";
  const std::string option = "AOption: TypeOptionOperationTableau): IResultat";
  VerifierMethodesEssai({
      {DescriptionServiceMEF,
       0,
       "CreerSurModele(var AMEF: TypeMEF; out ANumeroCree: Cardinal)",
       {"AMEF: article TXiMEF", "ANumeroCree: numero TXiMEF"}},
      {DescriptionServiceMEF,
       1,
       "Creer(const ACode: string; const ACode2: string; const ALibelle: string; const ALibelleLong: string; "
       "ACreationManuelle: Boolean; out ANumeroCree: Cardinal)",
       {"ANumeroCree: numero TXiMEF"}},
      {DescriptionServiceMEF, 3, "ModifierNiveau(ANumeroMEF: Cardinal; ANumeroNiveau: Cardinal)",
       {mef, "ANumeroNiveau: numero TXiNiveau"}},
      {DescriptionServiceMEF,
       6,
       ("ModifierMEFGEPTableau(const ATableauMEF: array of Cardinal; ANumeroMEFGEP: Cardinal; " + option).c_str(),
       {tableauMEF, "ANumeroMEFGEP: numero TXiMEFGEP"}},
      {DescriptionServiceMEF, 9, "ModifierEffectifMEF(ANumeroMEF: Cardinal; AEffectifMEF: Cardinal)", {mef}},
      {DescriptionServiceMEF, 14, "Supprimer(ANumeroMEF: Cardinal)", {mef}},
      {DescriptionServiceMEF, 15, ("SupprimerTableau(const ATableauMEF: array of Cardinal; " + option).c_str(),
       {tableauMEF}},
      {DescriptionServiceModalite,
       0,
       "CreerSurModele(var AModalite: TypeModalite; out ANumeroCree: Cardinal)",
       {"AModalite: article TXiModalite", "ANumeroCree: numero TXiModalite"}},
      {DescriptionServiceModalite,
       3,
       ("ModifierModaliteGEPTableau(const ATableauModalites: array of Cardinal; ANumeroModaliteGEP: Cardinal; " +
        option)
           .c_str(),
       {"ATableauModalites.Elements: numero TXiModalite", gep}},
      {DescriptionServiceModalite, 6, "TraiterCorrespondances()", {}},
      {DescriptionServiceModalite, 7, "Supprimer(ANumeroModalite: Cardinal)", {modalite}},
      {DescriptionServiceModaliteAffectation,
       0,
       "CreerSurModele(var AModaliteAffectation: TypeModaliteAffectation; out ANumeroCree: Cardinal)",
       {"AModaliteAffectation: article TXiModaliteAffectation", "ANumeroCree: numero TXiModaliteAffectation"}},
      {DescriptionServiceModaliteService, 3, "Supprimer(ANumeroModaliteService: Cardinal)",
       {"ANumeroModaliteService: numero TXiModaliteService"}},
      {DescriptionServiceMetaMatiere,
       5,
       ("ModifierCouleurTableau(const ATableauMetaMatieres: array of Cardinal; ACouleur: Integer; " + option).c_str(),
       {"ATableauMetaMatieres.Elements: numero TXiMetaMatiere"}},
      {DescriptionServiceMetaMatiere, 8,
       ("SupprimerTableau(const ATableauMetaMatieres: array of Cardinal; " + option).c_str(),
       {"ATableauMetaMatieres.Elements: numero TXiMetaMatiere"}},
      {DescriptionServiceModaliteGEP,
       3,
       ("ModifierTraiteTableau(const ATableauModalitesGEP: array of Cardinal; ATraite: Boolean; " + option).c_str(),
       {"ATableauModalitesGEP.Elements: numero TXiModaliteGEP"}},
  });
}

}  // namespace DescriptionsModulesTest
