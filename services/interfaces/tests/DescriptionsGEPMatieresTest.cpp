// The descriptions of the services of the administrative import's subjects,
// MEF codes, statistics codes and modalities: each one's GUID, method count
// and whole operation list, and the parameters and row-number translations
// of every method against expectations written here by hand.
#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <vector>

#include "services/interfaces/DeclarationsServices.h"
#include "services/interfaces/ServiceTrv_MEFGEP.h"
#include "services/interfaces/ServiceTrv_MEFStat4GEP.h"
#include "services/interfaces/ServiceTrv_MatiereGEP.h"
#include "services/interfaces/ServiceTrv_ModaliteGEP.h"
#include "services/interfaces/tests/DescriptionsEssai.h"

namespace DescriptionsGEPMatieresTest {

TEST(DescriptionsGEPMatieres, GuidsMethodesEtOperations) {
  DeclarerServicesInterfaces();
  VerifierInterfacesEssai({
      {"IServiceMatiereGEP", DescriptionServiceMatiereGEP, "{EF787B64-8454-40C5-B86F-DC3650CFFCBA}", 10},
      {"IServiceMEFGEP", DescriptionServiceMEFGEP, "{C58ABEE0-38DE-4B22-8F11-8D005C36FA42}", 9},
      {"IServiceMEFStat4GEP", DescriptionServiceMEFStat4GEP, "{5585DEE7-B80F-4E06-9A3B-404486E60635}", 4},
      {"IServiceModaliteGEP", DescriptionServiceModaliteGEP, "{24F87EC7-08F3-43C2-9CB9-91E170135ABA}", 7},
  });
  // The declarations are whole: the operation lists are the methods in order.
  const auto verifier = [](const TDescriptionService& ADescription, const auto& AOperations) {
    ASSERT_EQ(static_cast<int32_t>(std::size(AOperations)), ADescription.NombreMethodes);
    for (int32_t i = 0; i < ADescription.NombreMethodes; ++i)
      EXPECT_EQ(Chaine(AOperations[i]), Chaine(ADescription.Methodes[i].Nom)) << i;
  };
  verifier(DescriptionServiceMatiereGEP, IServiceMatiereGEP::cOperations);
  verifier(DescriptionServiceMEFGEP, IServiceMEFGEP::cOperations);
  verifier(DescriptionServiceMEFStat4GEP, IServiceMEFStat4GEP::cOperations);
  verifier(DescriptionServiceModaliteGEP, IServiceModaliteGEP::cOperations);
}

TEST(DescriptionsGEPMatieres, ParametresEtTraductions) {
  DeclarerServicesInterfaces();
  const TDescriptionService& m = DescriptionServiceMatiereGEP;
  const TDescriptionService& f = DescriptionServiceMEFGEP;
  const TDescriptionService& s = DescriptionServiceMEFStat4GEP;
  const TDescriptionService& g = DescriptionServiceModaliteGEP;
  const std::string matiere = "ANumeroMatiereGEP: numero TXiMatiereGEP";
  const std::string mef = "ANumeroMEFGEP: numero TXiMEFGEP";
  const std::string mefs = "ATableauMEFsGEP.Elements: numero TXiMEFGEP";
  const std::string stat4 = "ANumeroMEFStat4: numero TXiMEFStat4GEP";
  const std::string code = "ANumeroMEFStat4GEP: numero TXiMEFStat4GEP";
  const std::string modalite = "ANumeroModaliteGEP: numero TXiModaliteGEP";
  const std::string option = "AOption: TypeOptionOperationTableau): IResultat";
  VerifierMethodesEssai({
      {m,
       0,
       "CreerSurModele(var AMatiereGEP: TypeMatiereGEP; out ANumeroCree: Cardinal)",
       {"AMatiereGEP: article TXiMatiereGEP", "ANumeroCree: numero TXiMatiereGEP"}},
      {m, 1, "ModifierMatricule(ANumeroMatiereGEP: Cardinal; const AMatricule: string)", {matiere}},
      {m, 2, "ModifierCode(ANumeroMatiereGEP: Cardinal; const ACode: string)", {matiere}},
      {m, 3, "ModifierLibelle(ANumeroMatiereGEP: Cardinal; const ALibelle: string)", {matiere}},
      {m, 4, "ModifierLibelleLong(ANumeroMatiereGEP: Cardinal; const ALibelleLong: string)", {matiere}},
      {m, 5, "ModifierETP(ANumeroMatiereGEP: Cardinal; AETP: Boolean)", {matiere}},
      {m, 6, "ModifierTraite(ANumeroMatiereGEP: Cardinal; ATraite: Boolean)", {matiere}},
      {m,
       7,
       "ModifierEtablissementBase(ANumeroMatiereGEP: Cardinal; ANumeroEtablissementBase: Cardinal)",
       {matiere, "ANumeroEtablissementBase: numero TXiEtablissementBase"}},
      {m, 8, "Supprimer(ANumeroMatiereGEP: Cardinal; ADeleteRelationGEP: Boolean)", {matiere}},
      {m,
       9,
       ("SupprimerTableau(const ATableauMatieresGEP: array of Cardinal; ADeleteRelationGEP: Boolean; " + option)
           .c_str(),
       {"ATableauMatieresGEP.Elements: numero TXiMatiereGEP"}},
      {f,
       0,
       "CreerSurModele(var AMEFGEP: TypeMEFGEP; out ANumeroCree: Cardinal)",
       {"AMEFGEP: article TXiMEFGEP", "ANumeroCree: numero TXiMEFGEP"}},
      {f, 1, "ModifierMatricule(ANumeroMEFGEP: Cardinal; const AMatricule: string)", {mef}},
      {f, 2, "ModifierLibelle(ANumeroMEFGEP: Cardinal; const ALibelle: string)", {mef}},
      {f, 3, "ModifierLibelleLong(ANumeroMEFGEP: Cardinal; const ALibelleLong: string)", {mef}},
      {f, 4, "ModifierEffectif(ANumeroMEFGEP: Cardinal; AEffectif: Cardinal)", {mef}},
      {f, 5, "ModifierMEFStat4(ANumeroMEFGEP: Cardinal; ANumeroMEFStat4: Cardinal)", {mef, stat4}},
      {f,
       6,
       ("ModifierMEFStat4Tableau(const ATableauMEFsGEP: array of Cardinal; ANumeroMEFStat4: Cardinal; " + option)
           .c_str(),
       {mefs, stat4}},
      {f, 7, "Supprimer(ANumeroMEFGEP: Cardinal)", {mef}},
      {f, 8, ("SupprimerTableau(const ATableauMEFsGEP: array of Cardinal; " + option).c_str(), {mefs}},
      {s,
       0,
       "CreerSurModele(var AMEFStat4GEP: TypeMEFStat4GEP; out ANumeroCree: Cardinal)",
       {"AMEFStat4GEP: article TXiMEFStat4GEP", "ANumeroCree: numero TXiMEFStat4GEP"}},
      {s, 1, "Creer(const ACode: string; out ANumeroCree: Cardinal)", {"ANumeroCree: numero TXiMEFStat4GEP"}},
      {s, 2, "ModifierIndemnitePP(ANumeroMEFStat4GEP: Cardinal; AIndemnitePP: Boolean)", {code}},
      {s, 3, "Supprimer(ANumeroMEFStat4GEP: Cardinal)", {code}},
      {g,
       0,
       "CreerSurModele(var AModaliteGEP: TypeModaliteGEP; out ANumeroCree: Cardinal)",
       {"AModaliteGEP: article TXiModaliteGEP", "ANumeroCree: numero TXiModaliteGEP"}},
      {g, 1, "Creer(const ACode: string; out ANumeroCree: Cardinal)", {"ANumeroCree: numero TXiModaliteGEP"}},
      {g, 2, "ModifierTraite(ANumeroModaliteGEP: Cardinal; ATraite: Boolean)", {modalite}},
      {g,
       3,
       ("ModifierTraiteTableau(const ATableauModalitesGEP: array of Cardinal; ATraite: Boolean; " + option).c_str(),
       {"ATableauModalitesGEP.Elements: numero TXiModaliteGEP"}},
      {g, 4, "ModifierCoEns(ANumeroModaliteGEP: Cardinal; ACoEns: Boolean)", {modalite}},
      {g, 5, "TransfererVersQeL()", {}},
      {g, 6, "Supprimer(ANumeroModaliteGEP: Cardinal)", {modalite}},
  });
}

}  // namespace DescriptionsGEPMatieresTest
