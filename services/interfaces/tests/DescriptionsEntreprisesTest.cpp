// The descriptions of the companies' services and of the lists that describe
// them (trades, professional domains, functions in a company), and of the
// masters' array deletion that a company's deletion calls: each one's GUID,
// method count and operation list, and every method's parameters, flags and
// row-number translations against expectations written here by hand.
#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <vector>

#include "services/interfaces/DeclarationsServices.h"
#include "services/interfaces/ServiceTrv_DomaineProfessionnel.h"
#include "services/interfaces/ServiceTrv_Entreprise.h"
#include "services/interfaces/ServiceTrv_FonctionEntreprise.h"
#include "services/interfaces/ServiceTrv_MaitreDeStage.h"
#include "services/interfaces/ServiceTrv_Metier.h"
#include "services/interfaces/ServiceTrv_RelationEntrepriseMetier.h"
#include "services/interfaces/ServiceTrv_SiegeSocial.h"
#include "services/interfaces/tests/DescriptionsEssai.h"

namespace DescriptionsEntreprisesTest {

TEST(DescriptionsEntreprises, GuidsMethodesEtOperations) {
  DeclarerServicesInterfaces();
  VerifierInterfacesEssai({
      {"IServiceEntreprise", DescriptionServiceEntreprise, "{203FBE87-E62A-406A-82CD-861A5E9AE3D4}", 38},
      {"IServiceMetier", DescriptionServiceMetier, "{BC540842-AFF1-468F-B9F9-30B5C23E90DD}", 5},
      {"IServiceDomaineProfessionnel", DescriptionServiceDomaineProfessionnel, "{608266F8-98EC-4894-BE7B-BEE2C102B749}",
       5},
      {"IServiceFonctionEntreprise", DescriptionServiceFonctionEntreprise, "{E59B2996-35B5-4788-846C-D563985E6AEA}", 4},
      // Those the company service calls: the head offices, the trade links
      // and the masters.
      {"IServiceRelationEntrepriseMetier", DescriptionServiceRelationEntrepriseMetier,
       "{CE4ED841-434A-4B47-A6C4-CEE8EB26757A}", 5},
      {"IServiceSiegeSocial", DescriptionServiceSiegeSocial, "{4BCD9F33-5361-41FC-A5BA-97CF8218EF8A}", 22},
      {"IServiceMaitreDeStage", DescriptionServiceMaitreDeStage, "{FD68ADDC-ABCA-46D9-B306-DDEEFDF575FF}", 29},
  });
  // The five declarations are whole: the operation lists are the methods in
  // order.
  const auto verifier = [](const TDescriptionService& ADescription, const auto& AOperations) {
    ASSERT_EQ(static_cast<int32_t>(std::size(AOperations)), ADescription.NombreMethodes);
    for (int32_t i = 0; i < ADescription.NombreMethodes; ++i)
      EXPECT_EQ(Chaine(AOperations[i]), Chaine(ADescription.Methodes[i].Nom)) << i;
  };
  verifier(DescriptionServiceEntreprise, IServiceEntreprise::cOperations);
  verifier(DescriptionServiceMetier, IServiceMetier::cOperations);
  verifier(DescriptionServiceDomaineProfessionnel, IServiceDomaineProfessionnel::cOperations);
  verifier(DescriptionServiceFonctionEntreprise, IServiceFonctionEntreprise::cOperations);
  verifier(DescriptionServiceRelationEntrepriseMetier, IServiceRelationEntrepriseMetier::cOperations);
  // The company's slot order, counted by hand.
  const std::vector<std::string> entreprise = {
      "CreerSurModele",
      "Creer",
      "Modifier",
      "ModifierAdresse1",
      "ModifierAdresse2",
      "ModifierAdresse3",
      "ModifierAdresse4",
      "ModifierCodePostal",
      "ModifierVille",
      "ModifierPays",
      "ModifierTelFixe",
      "ModifierTelMobile",
      "ModifierFax",
      "ModifierEMail",
      "ModifierDomaineProfessionnel",
      "ModifierCiviliteResponsable",
      "ModifierNomResponsable",
      "ModifierPrenomResponsable",
      "ModifierFonctionResponsable",
      "ModifierTelFixeResponsable",
      "ModifierFaxResponsable",
      "ModifierEmailResponsable",
      "ModifierRaisonSociale",
      "ModifierNoSIRET",
      "ModifierNoAPE",
      "ModifierNoURSSAF",
      "ModifierCompagnieAssurance",
      "ModifierPoliceAssurance",
      "ModifierTelephoneMobileResponsable",
      "ModifierHebergement",
      "InverserHebergement",
      "ModifierCommentaire",
      "ModifierMetiers",
      "ModifierSiegeSocial",
      "ModifierCoordonneesSiegeSocial",
      "ModifierSiegeSocialSurModele",
      "Supprimer",
      "SupprimerTableau",
  };
  ASSERT_EQ(entreprise.size(), std::size(IServiceEntreprise::cOperations));
  for (size_t i = 0; i < entreprise.size(); ++i)
    EXPECT_EQ(VersUtf8(IServiceEntreprise::cOperations[i]), entreprise[i]) << i;
  // The masters' array deletion is their last operation.
  EXPECT_EQ(VersUtf8(IServiceMaitreDeStage::cOperations[std::size(IServiceMaitreDeStage::cOperations) - 1]),
            "SupprimerTableau");
  EXPECT_EQ(VersUtf8(DescriptionServiceMaitreDeStage.Methodes[28].Nom), "SupprimerTableau");
}

// Every company number translated; besides, the whole rows of the company
// (creation and replacement), of the head office and of its contact record,
// and the numbers of the town, country, domain, title, function, insurance
// company, trades and head office.
TEST(DescriptionsEntreprises, MethodesDeLEntreprise) {
  DeclarerServicesInterfaces();
  const TDescriptionService& e = DescriptionServiceEntreprise;
  const std::string n = "ANumeroEntreprise: numero TXiEntreprise";
  const auto texte = [](const char* AMethode, const char* AParametre) {
    return std::string(AMethode) + "(ANumeroEntreprise: Cardinal; " + AParametre + ")";
  };
  struct Cas {
    int32_t Rang;
    std::string Texte;
    std::vector<std::string> Traductions;
  };
  const std::vector<Cas> cas = {
      {0,
       "CreerSurModele(var AEntreprise: TypeEntreprise; out ANumeroCree: Cardinal)",
       {"AEntreprise: article TXiEntreprise", "ANumeroCree: numero TXiEntreprise"}},
      {1, "Creer(const ARaisonSociale: string; out ANumeroCree: Cardinal)", {"ANumeroCree: numero TXiEntreprise"}},
      {2, texte("Modifier", "var AEntreprise: TypeEntreprise"), {n, "AEntreprise: article TXiEntreprise"}},
      {3, texte("ModifierAdresse1", "const AAdresse1: string"), {n}},
      {4, texte("ModifierAdresse2", "const AAdresse2: string"), {n}},
      {5, texte("ModifierAdresse3", "const AAdresse3: string"), {n}},
      {6, texte("ModifierAdresse4", "const AAdresse4: string"), {n}},
      {7, texte("ModifierCodePostal", "const ACodePostal: string"), {n}},
      {8, texte("ModifierVille", "ANumeroVille: Cardinal"), {n, "ANumeroVille: numero TXiVille"}},
      {9, texte("ModifierPays", "ANumeroPays: Cardinal"), {n, "ANumeroPays: numero TXiPays"}},
      {10, texte("ModifierTelFixe", "const ATelFixe: string"), {n}},
      {11, texte("ModifierTelMobile", "const ATelMobile: TypeTelephonePortable"), {n}},
      {12, texte("ModifierFax", "const AFax: string"), {n}},
      {13, texte("ModifierEMail", "const AEMail: string"), {n}},
      {14,
       texte("ModifierDomaineProfessionnel", "ANumeroDomaineProfessionnel: Cardinal"),
       {n, "ANumeroDomaineProfessionnel: numero TXiDomaineProfessionnel"}},
      {15,
       texte("ModifierCiviliteResponsable", "ANumeroCivilite: Cardinal"),
       {n, "ANumeroCivilite: numero TXiCivilite"}},
      {16, texte("ModifierNomResponsable", "const ANomResponsable: string"), {n}},
      {17, texte("ModifierPrenomResponsable", "const APrenomResponsable: string"), {n}},
      {18,
       texte("ModifierFonctionResponsable", "ANumeroFonction: Cardinal"),
       {n, "ANumeroFonction: numero TXiFonctionEntreprise"}},
      {19, texte("ModifierTelFixeResponsable", "const ATelFixeResponsable: string"), {n}},
      {20, texte("ModifierFaxResponsable", "const AFaxResponsable: string"), {n}},
      {21, texte("ModifierEmailResponsable", "const AEmailResponsable: string"), {n}},
      {22, texte("ModifierRaisonSociale", "const ARaisonSociale: string"), {n}},
      {23, texte("ModifierNoSIRET", "const ANoSIRET: string"), {n}},
      {24, texte("ModifierNoAPE", "const ANoAPE: string"), {n}},
      {25, texte("ModifierNoURSSAF", "const ANoURSSAF: string"), {n}},
      {26,
       texte("ModifierCompagnieAssurance", "ANumeroCompagnieAssurance: Cardinal"),
       {n, "ANumeroCompagnieAssurance: numero TXiCompagnieAssurance"}},
      {27, texte("ModifierPoliceAssurance", "const APoliceAssurance: string"), {n}},
      {28, texte("ModifierTelephoneMobileResponsable", "const ATelephoneMobileResponsable: string"), {n}},
      {29, texte("ModifierHebergement", "AHebergement: Boolean"), {n}},
      {30, "InverserHebergement(ANumeroEntreprise: Cardinal)", {n}},
      {31, texte("ModifierCommentaire", "const ACommentaire: string"), {n}},
      {32,
       texte("ModifierMetiers", "const ATableauMetier: array of Cardinal"),
       {n, "ATableauMetier.Elements: numero TXiMetier"}},
      {33, texte("ModifierSiegeSocial", "ASiegeSocial: Cardinal"), {n, "ASiegeSocial: numero TXiSiegeSocial"}},
      {34,
       texte("ModifierCoordonneesSiegeSocial", "const ACoordonnees: TypeCoordonnees"),
       {n, "ACoordonnees: article TXiCoordonnees"}},
      {35,
       texte("ModifierSiegeSocialSurModele", "const ASiegeSocial: TypeSiegeSocial"),
       {n, "ASiegeSocial: article TXiSiegeSocial"}},
      {36, "Supprimer(ANumeroEntreprise: Cardinal)", {n}},
      {37,
       "SupprimerTableau(const ATableauEntreprises: array of Cardinal; AOption: TypeOptionOperationTableau): IResultat",
       {"ATableauEntreprises.Elements: numero TXiEntreprise"}},
  };
  ASSERT_EQ(static_cast<int32_t>(cas.size()), e.NombreMethodes);
  for (const Cas& c : cas) VerifierMethodeEssai(e, c.Rang, c.Texte.c_str(), c.Traductions);
}

TEST(DescriptionsEntreprises, MethodesDesListes) {
  DeclarerServicesInterfaces();
  const std::string option = "AOption: TypeOptionOperationTableau): IResultat";
  const std::string metier = "ANumeroMetier: numero TXiMetier";
  const std::string domaine = "ANumeroDomaineProfessionnel: numero TXiDomaineProfessionnel";
  const std::string fonction = "ANumeroFonctionEntreprise: numero TXiFonctionEntreprise";
  const std::string m = "SupprimerTableau(const ATableauMetier: array of Cardinal; " + option;
  const std::string d = "SupprimerTableau(const ATableauDomainesProfessionnels: array of Cardinal; " + option;
  const std::string f = "SupprimerTableau(const ATableauFonctionsEntreprise: array of Cardinal; " + option;
  const std::string s = "SupprimerTableau(const ATableauMaitresDeStage: array of Cardinal; " + option;
  VerifierMethodesEssai({
      {DescriptionServiceMetier,
       0,
       "CreerSurModele(var AMetier: TypeMetier; out ANumeroCree: Cardinal)",
       {"AMetier: article TXiMetier", "ANumeroCree: numero TXiMetier"}},
      {DescriptionServiceMetier,
       1,
       "Creer(const ALibelle: string; out ANumeroCree: Cardinal)",
       {"ANumeroCree: numero TXiMetier"}},
      {DescriptionServiceMetier, 2, "ModifierLibelle(ANumeroMetier: Cardinal; const ALibelle: string)", {metier}},
      {DescriptionServiceMetier, 3, "Supprimer(ANumeroMetier: Cardinal)", {metier}},
      {DescriptionServiceMetier, 4, m.c_str(), {"ATableauMetier.Elements: numero TXiMetier"}},
      {DescriptionServiceDomaineProfessionnel,
       0,
       "CreerSurModele(var ADomaineProfessionnel: TypeDomaineProfessionnel; out ANumeroCree: Cardinal)",
       {"ADomaineProfessionnel: article TXiDomaineProfessionnel", "ANumeroCree: numero TXiDomaineProfessionnel"}},
      {DescriptionServiceDomaineProfessionnel,
       1,
       "Creer(const ALibelle: string; out ANumeroCree: Cardinal)",
       {"ANumeroCree: numero TXiDomaineProfessionnel"}},
      {DescriptionServiceDomaineProfessionnel,
       2,
       "ModifierLibelle(ANumeroDomaineProfessionnel: Cardinal; const ALibelle: string)",
       {domaine}},
      {DescriptionServiceDomaineProfessionnel, 3, "Supprimer(ANumeroDomaineProfessionnel: Cardinal)", {domaine}},
      {DescriptionServiceDomaineProfessionnel,
       4,
       d.c_str(),
       {"ATableauDomainesProfessionnels.Elements: numero TXiDomaineProfessionnel"}},
      {DescriptionServiceFonctionEntreprise,
       0,
       "Creer(const ANom: string; out ANumeroCree: Cardinal)",
       {"ANumeroCree: numero TXiFonctionEntreprise"}},
      {DescriptionServiceFonctionEntreprise,
       1,
       "ModifierNom(ANumeroFonctionEntreprise: Cardinal; const ANom: string)",
       {fonction}},
      {DescriptionServiceFonctionEntreprise, 2, "Supprimer(ANumeroFonctionEntreprise: Cardinal)", {fonction}},
      {DescriptionServiceFonctionEntreprise,
       3,
       f.c_str(),
       {"ATableauFonctionsEntreprise.Elements: numero TXiFonctionEntreprise"}},
      {DescriptionServiceMaitreDeStage, 28, s.c_str(), {"ATableauMaitresDeStage.Elements: numero TXiMaitreDeStage"}},
  });
}

}  // namespace DescriptionsEntreprisesTest
