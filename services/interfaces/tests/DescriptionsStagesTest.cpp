// The descriptions of the internships' services: the sessions, the
// internships and the head offices of the host companies. Each one's GUID,
// method count and operation list, and every method's parameters, flags and
// row-number translations against expectations written here by hand.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "services/interfaces/DeclarationsServices.h"
#include "services/interfaces/ServiceTrv_SessionDeStage.h"
#include "services/interfaces/ServiceTrv_SiegeSocial.h"
#include "services/interfaces/ServiceTrv_Stage.h"
#include "services/interfaces/tests/DescriptionsEssai.h"

namespace DescriptionsStagesTest {

struct TCasRang {
  int32_t Rang;
  std::string Texte;
  std::vector<std::string> Traductions;
};

// Every method of the description, in slot order, as the cases say.
void VerifierToutes(const TDescriptionService& ADescription, const std::vector<TCasRang>& ACas) {
  ASSERT_EQ(static_cast<int32_t>(ACas.size()), ADescription.NombreMethodes);
  for (size_t i = 0; i < ACas.size(); ++i) {
    EXPECT_EQ(ACas[i].Rang, static_cast<int32_t>(i));
    VerifierMethodeEssai(ADescription, ACas[i].Rang, ACas[i].Texte.c_str(), ACas[i].Traductions);
  }
}

TEST(DescriptionsStages, GuidsMethodesEtOperations) {
  DeclarerServicesInterfaces();
  VerifierInterfacesEssai({
      {"IServiceSessionDeStage", DescriptionServiceSessionDeStage, "{F8EF4760-BF0A-4516-8F59-5FA9AEAC68DB}", 7},
      {"IServiceStage", DescriptionServiceStage, "{4BC54337-7396-4C0E-A214-8122248214E7}", 13},
      {"IServiceSiegeSocial", DescriptionServiceSiegeSocial, "{4BCD9F33-5361-41FC-A5BA-97CF8218EF8A}", 22},
  });
  // The three declarations are whole: the operation lists are the methods
  // in order.
  EXPECT_EQ(NomsOperationsEssai<IServiceSessionDeStage>(), NomsMethodesEssai(DescriptionServiceSessionDeStage));
  EXPECT_EQ(NomsOperationsEssai<IServiceStage>(), NomsMethodesEssai(DescriptionServiceStage));
  EXPECT_EQ(NomsOperationsEssai<IServiceSiegeSocial>(), NomsMethodesEssai(DescriptionServiceSiegeSocial));
}

// The date ranges travel whole, untranslated; the type of a session is a
// row of the internship types.
TEST(DescriptionsStages, MethodesDesSessions) {
  DeclarerServicesInterfaces();
  const std::string n = "ANumeroSessionDeStage: numero TXiSessionDeStage";
  VerifierToutes(
      DescriptionServiceSessionDeStage,
      {
          {0,
           "CreerSurModele(var ASessionDeStage: TypeSessionDeStage; out ANumeroCree: Cardinal)",
           {"ASessionDeStage: article TXiSessionDeStage", "ANumeroCree: numero TXiSessionDeStage"}},
          {1, "Creer(ALibelle: string; out ANumeroCree: Cardinal)", {"ANumeroCree: numero TXiSessionDeStage"}},
          {2, "ModifierLibelle(ANumeroSessionDeStage: Cardinal; ALibelle: string)", {n}},
          {3,
           "ModifierTypeDeStage(ANumeroSessionDeStage: Cardinal; ANumeroTypeDeStage: Cardinal)",
           {n, "ANumeroTypeDeStage: numero TXiTypeDeStage"}},
          {4, "ModifierDates(ANumeroSessionDeStage: Cardinal; const ADates: TIntervalDatetimeDynArray)", {n}},
          {5, "Supprimer(ANumeroSessionDeStage: Cardinal)", {n}},
          {6,
           "SupprimerTableau(const ATableauSessionsDeStage: array of Cardinal; AOption: "
           "TypeOptionOperationTableau): IResultat",
           {"ATableauSessionsDeStage.Elements: numero TXiSessionDeStage"}},
      });
}

TEST(DescriptionsStages, MethodesDesStages) {
  DeclarerServicesInterfaces();
  const std::string n = "ANumeroStage: numero TXiStage";
  const auto texte = [](const char* AMethode, const char* AParametre) {
    return std::string(AMethode) + "(ANumeroStage: Cardinal; " + AParametre + ")";
  };
  VerifierToutes(DescriptionServiceStage,
                 {
                     {0,
                      "CreerSurModele(var AStage: TypeStage; out ANumeroCree: Cardinal)",
                      {"AStage: article TXiStage", "ANumeroCree: numero TXiStage"}},
                     {1,
                      "Creer(ANumeroSessionDeStage: Cardinal; ANumeroEleve: Cardinal; ANumeroEntreprise: Cardinal; "
                      "ANumeroSujetDeStage: Cardinal; out ANumeroCree: Cardinal)",
                      {"ANumeroSessionDeStage: numero TXiSessionDeStage", "ANumeroEleve: numero TXiEleve",
                       "ANumeroEntreprise: numero TXiEntreprise", "ANumeroSujetDeStage: numero TXiSujetDeStage",
                       "ANumeroCree: numero TXiStage"}},
                     {2, texte("ModifierDates", "const ADates: TIntervalDatetimeDynArray"), {n}},
                     {3, texte("ModifierSujetDetaille", "ASujetDetaille: string"), {n}},
                     {4, texte("ModifierEtat", "AEtat: TypeEtatStage"), {n}},
                     {5, texte("ModifierSignatureConvention", "ASignatureConvention: Boolean"), {n}},
                     {6,
                      texte("ModifierOffreDeStage", "ANumeroOffreDeStage: Cardinal"),
                      {n, "ANumeroOffreDeStage: numero TXiOffreDeStage"}},
                     {7,
                      texte("ModifierSujetDeStage", "ANumeroSujetDeStage: Cardinal"),
                      {n, "ANumeroSujetDeStage: numero TXiSujetDeStage"}},
                     {8,
                      texte("ModifierEntreprise", "ANumeroEntreprise: Cardinal"),
                      {n, "ANumeroEntreprise: numero TXiEntreprise"}},
                     {9, texte("ModifierDateInterruption", "ADateInterruption: TDateTime"), {n}},
                     {10,
                      "ModifierSujetDeStageTableau(const ATableauStages: array of Cardinal; ANumeroSujetDeStage: "
                      "Cardinal; AOption: TypeOptionOperationTableau): IResultat",
                      {"ATableauStages.Elements: numero TXiStage", "ANumeroSujetDeStage: numero TXiSujetDeStage"}},
                     {11, "Supprimer(ANumeroStage: Cardinal)", {n}},
                     {12,
                      "SupprimerTableau(const ATableauStages: array of Cardinal; AOption: TypeOptionOperationTableau): "
                      "IResultat",
                      {"ATableauStages.Elements: numero TXiStage"}},
                 });
}

// The policy's number is a text; the insurance company's, a row. The array
// deletion answers its partial result.
TEST(DescriptionsStages, MethodesDesSiegesSociaux) {
  DeclarerServicesInterfaces();
  const std::string n = "ANumeroSiegeSocial: numero TXiSiegeSocial";
  const auto texte = [](const char* AMethode, const char* AParametre) {
    return std::string(AMethode) + "(ANumeroSiegeSocial: Cardinal; " + AParametre + ")";
  };
  VerifierToutes(DescriptionServiceSiegeSocial,
                 {
                     {0,
                      "CreerSurModele(var ASiegeSocial: TypeSiegeSocial; out ANumeroCree: Cardinal)",
                      {"ASiegeSocial: article TXiSiegeSocial", "ANumeroCree: numero TXiSiegeSocial"}},
                     {1,
                      texte("ModifierSurModele", "const ASiegeSocial: TypeSiegeSocial"),
                      {n, "ASiegeSocial: article TXiSiegeSocial"}},
                     {2, "Creer(ANom: string; out ANumeroCree: Cardinal)", {"ANumeroCree: numero TXiSiegeSocial"}},
                     {3, texte("ModifierNom", "ANom: string"), {n}},
                     {4, texte("ModifierNoSIRET", "ANoSIRET: string"), {n}},
                     {5, texte("ModifierNoURSSAF", "ANoURSSAF: string"), {n}},
                     {6, texte("ModifierPoliceAssurance", "ANumeroAssurance: string"), {n}},
                     {7, texte("ModifierAdresse1", "AAdresse1: string"), {n}},
                     {8, texte("ModifierAdresse2", "AAdresse2: string"), {n}},
                     {9, texte("ModifierAdresse3", "AAdresse3: string"), {n}},
                     {10, texte("ModifierAdresse4", "AAdresse4: string"), {n}},
                     {11, texte("ModifierCodePostal", "ACodePostal: string"), {n}},
                     {12, texte("ModifierVille", "ANumeroVille: Cardinal"), {n, "ANumeroVille: numero TXiVille"}},
                     {13, texte("ModifierPays", "ANumeroPays: Cardinal"), {n, "ANumeroPays: numero TXiPays"}},
                     {14, texte("ModifierTelFixe", "ATelFixe: string"), {n}},
                     {15, texte("ModifierTelMobile", "const ATelMobile: TypeTelephonePortable"), {n}},
                     {16, texte("ModifierFax", "AFax: string"), {n}},
                     {17, texte("ModifierEMail", "AEMail: string"), {n}},
                     {18,
                      texte("ModifierNumeroCompagnieAssurance", "ANumeroAssurance: Cardinal"),
                      {n, "ANumeroAssurance: numero TXiCompagnieAssurance"}},
                     {19,
                      texte("ModifierCoordonnees", "const ACoordonnee: TypeCoordonnees"),
                      {n, "ACoordonnee: article TXiCoordonnees"}},
                     {20, "Supprimer(ANumeroSiegeSocial: Cardinal)", {n}},
                     {21,
                      "SupprimerTableau(const ATableauSiegeSocial: array of Cardinal; AOption: "
                      "TypeOptionOperationTableau): IResultat",
                      {"ATableauSiegeSocial.Elements: numero TXiSiegeSocial"}},
                 });
}

}  // namespace DescriptionsStagesTest
