#include "storage/administrative-import/NetTableTrv_ProfesseurGEP.h"

#include <gtest/gtest.h>

#include "base/BaseXiTrv.h"
#include "platform/Exceptions.h"
#include "storage/common/ConvertisseursNetXiTrv.h"
#include "storage/tests/NetBaseMatieresEssai.h"
#include "tables/administrative-import/TableTrv_DisciplineGEP.h"
#include "tables/structure/TableTrv_EtablissementBase.h"

namespace NetTableTrv_ProfesseurGEPTest {

using Type_ProduitMorvaneKelsa::CreerVersion;

namespace {

void DeclarerProfesseursGEP(TNetBase* ANetBase) { TInstanciateurProfesseurGEP::Instancier(ANetBase); }

uint32_t CreerEtablissementProfesseurGEP(TBaseXiTrvEssai* ABase, uint32_t AIdent) {
  TypeEtablissementBase etablissement;
  ABase->XiEtablissementBase()->InitialiserArticle(etablissement);
  etablissement.Ident = AIdent;
  return ABase->XiEtablissementBase()->CreerArticle(etablissement);
}

uint32_t CreerDisciplineProfesseurGEP(TBaseXiTrvEssai* ABase, uint32_t AIdent) {
  TypeDisciplineGEP discipline;
  ABase->XiDisciplineGEP()->InitialiserArticle(discipline);
  discipline.Ident = AIdent;
  discipline.Nom = u"L" + DepuisUtf8(std::to_string(AIdent));
  return ABase->XiDisciplineGEP()->CreerArticle(discipline);
}

// Ident 3, "0042" individual, discipline, "DUPONT" "Marie" "MD", sex 2,
// processed, establishment, local resource, "PROF".
std::string StockeProfesseurGEPAncien(uint32_t AIdentDiscipline, uint32_t AIdentEtablissement) {
  return HexCardinal(3) + HexCourte("0042", 10) + HexCardinal(AIdentDiscipline) + HexCourte("DUPONT", 30) +
         HexCourte("Marie", 16) + HexCourte("MD", 5) + HexCardinal(2) + "01" + HexCardinal(AIdentEtablissement) +
         "01" + HexCourte("PROF", 50);
}

struct CasClasseProfesseurGEP {
  TypeProduitMorvaneKelsa Produit;
  std::initializer_list<uint8_t> Version;
  const char* Classe;
};

}  // namespace

TEST(NetTableTrv_ProfesseurGEP, ClasseSelonProduitEtVersion) {
  const CasClasseProfesseurGEP cas[] = {
      {PMK_TARVIK, {19}, "nil"},
      {PMK_TARVIK, {20, 0, 0, 0}, "TNetProfesseurGEP"},
      {PMK_QEL, {15}, "TNetProfesseurGEPQELAvant1600"},
      {PMK_QEL, {16}, "TNetProfesseurGEPTRVAvant20_0_0"},
      {PMK_QEL, {19, 9}, "TNetProfesseurGEPTRVAvant20_0_0"},
      {PMK_QEL, {20}, "TNetProfesseurGEP"},
      {PMK_VIRAMEL, {11}, "nil"},
      {PMK_VIRAMEL, {12, 0, 0, 0}, "TNetProfesseurGEPTRVAvant20_0_0"},
      {PMK_VIRAMEL, {20}, "TNetProfesseurGEP"},
  };
  for (const CasClasseProfesseurGEP& c : cas) {
    TContexteMatieresEssai contexte(c.Produit, CreerVersion(c.Version), DeclarerProfesseursGEP);
    EXPECT_EQ(contexte.ClasseNetXi(u"PROFESSEURGEP"), c.Classe) << static_cast<int>(c.Produit);
  }
}

TEST(NetTableTrv_ProfesseurGEP, EnregistrementCourantEcritEtRelu) {
  TContexteMatieresEssai contexte(PMK_TARVIK, CreerVersion({21, 0, 0, 0}), DeclarerProfesseursGEP);
  const uint32_t etablissement = CreerEtablissementProfesseurGEP(contexte.BaseXi.get(), 9);
  const uint32_t discipline = CreerDisciplineProfesseurGEP(contexte.BaseXi.get(), 7);
  ASSERT_NE(etablissement, 0u);
  ASSERT_NE(discipline, 0u);
  TypeProfesseurGEP prof{};
  prof.Ident = 2;
  prof.NumeroIndividu = u"42";
  prof.NumeroDiscipline = discipline;
  prof.Nom = u"N";
  prof.Prenom = u"P";
  prof.Abreviation = u"";
  prof.Sexe = 1;
  prof.Traite = true;
  prof.NumeroEtablissementBase = etablissement;
  prof.TypeRessourceProf = RP_Local;
  prof.Fonction = u"F";
  const std::string hex = contexte.Ecrire(u"PROFESSEURGEP", &prof);
  EXPECT_EQ(hex, "02000000" "020000003432" "07000000" "010000004E" "0100000050" "00000000" "01000000" "01"
                 "09000000" "01" "0100000046");
  TypeProfesseurGEP lu{};
  contexte.Lire(u"PROFESSEURGEP", hex, &lu);
  EXPECT_EQ(lu.Ident, 2u);
  EXPECT_EQ(lu.NumeroIndividu, u"42");
  EXPECT_EQ(lu.NumeroDiscipline, discipline);
  EXPECT_EQ(lu.Nom, u"N");
  EXPECT_EQ(lu.Prenom, u"P");
  EXPECT_EQ(lu.Sexe, 1u);
  EXPECT_TRUE(lu.Traite);
  EXPECT_EQ(lu.NumeroEtablissementBase, etablissement);
  EXPECT_EQ(lu.TypeRessourceProf, RP_Local);
  EXPECT_EQ(lu.Fonction, u"F");
  // A resource kind beyond the enumeration is reported.
  std::string inconnu = hex;
  inconnu.replace(inconnu.size() - 12, 2, "05");
  EXPECT_THROW(contexte.Lire(u"PROFESSEURGEP", inconnu, &lu), Exception);
  // No discipline is no error.
  prof.NumeroDiscipline = 0;
  EXPECT_EQ(contexte.Ecrire(u"PROFESSEURGEP", &prof).substr(20, 8), "00000000");
}

TEST(NetTableTrv_ProfesseurGEP, EtablissementNulSignale) {
  TContexteMatieresEssai contexte(PMK_TARVIK, CreerVersion({21, 0, 0, 0}), DeclarerProfesseursGEP);
  CreerEtablissementProfesseurGEP(contexte.BaseXi.get(), 9);
  auto* netXi = dynamic_cast<TNetProfesseurGEP*>(contexte.NetXi(u"PROFESSEURGEP"));
  ASSERT_NE(netXi, nullptr);
  TypeNetProfesseurGEP stocke{};
  stocke.Ident = 4;
  stocke.Nom = u"SANS";
  TypeProfesseurGEP prof{};
  prof.NumeroEtablissementBase = 77;
  IPtr<IResultat> erreur;
  netXi->ConvertirDepuisNet(stocke, prof, erreur, 0);
  ASSERT_TRUE(erreur);
  EXPECT_NE(MessagesErreur(erreur).find("IDENT = 0"), std::string::npos) << MessagesErreur(erreur);
  EXPECT_EQ(prof.NumeroEtablissementBase, 0u);
  EXPECT_EQ(prof.Nom, u"SANS");
  // An unknown discipline is reported too.
  stocke.IdentEtablissement = 9;
  stocke.IdentDiscipline = 55;
  netXi->ConvertirDepuisNet(stocke, prof, erreur, 0);
  ASSERT_TRUE(erreur);
  EXPECT_NE(MessagesErreur(erreur).find("IDENT = 55"), std::string::npos) << MessagesErreur(erreur);
}

TEST(NetTableTrv_ProfesseurGEP, AvantVingtChainesCourtes) {
  TContexteMatieresEssai contexte(PMK_QEL, CreerVersion({17}), DeclarerProfesseursGEP);
  const uint32_t etablissement = CreerEtablissementProfesseurGEP(contexte.BaseXi.get(), 9);
  const uint32_t discipline = CreerDisciplineProfesseurGEP(contexte.BaseXi.get(), 7);
  const std::string hex = StockeProfesseurGEPAncien(7, 9);
  ASSERT_EQ(hex.size(), 2u * 250);
  TypeProfesseurGEP lu{};
  contexte.Lire(u"PROFESSEURGEP", hex, &lu);
  EXPECT_EQ(lu.Ident, 3u);
  EXPECT_EQ(lu.NumeroIndividu, u"0042");
  EXPECT_EQ(lu.NumeroDiscipline, discipline);
  EXPECT_EQ(lu.Nom, u"DUPONT");
  EXPECT_EQ(lu.Prenom, u"Marie");
  EXPECT_EQ(lu.Abreviation, u"MD");
  EXPECT_EQ(lu.Sexe, 2u);
  EXPECT_TRUE(lu.Traite);
  EXPECT_EQ(lu.NumeroEtablissementBase, etablissement);
  EXPECT_EQ(lu.TypeRessourceProf, RP_Local);
  EXPECT_EQ(lu.Fonction, u"PROF");
  // A missing establishment is a conversion error.
  EXPECT_THROW(contexte.Lire(u"PROFESSEURGEP", StockeProfesseurGEPAncien(7, 0), &lu), Exception);
  // A short string longer than its capacity stops the reading.
  std::string trop = hex;
  trop.replace(8, 4, "0B00");
  EXPECT_THROW(contexte.Lire(u"PROFESSEURGEP", trop, &lu), Exception);
}

TEST(NetTableTrv_ProfesseurGEP, EmploiDuTempsAvantSeizeTraduitLEtablissement) {
  TContexteMatieresEssai contexte(PMK_QEL, CreerVersion({15}), DeclarerProfesseursGEP);
  const uint32_t etablissement = CreerEtablissementProfesseurGEP(contexte.BaseXi.get(), 9);
  TNetXi* netXi = contexte.NetXi(u"PROFESSEURGEP");
  TypeProfesseurGEP lu{};
  // No translator: the establishment becomes 0, which is reported.
  EXPECT_THROW(contexte.Lire(u"PROFESSEURGEP", StockeProfesseurGEPAncien(0, 5), &lu), Exception);
  ASSERT_TRUE(ConvertisseursNetXiTrv::AjouterTranslateurCardinal(netXi, u"SuppressionEtablissementQELAvantTarvik"));
  ConvertisseursNetXiTrv::AjouterTranslation(netXi, u"SuppressionEtablissementQELAvantTarvik", 5, 9);
  contexte.Lire(u"PROFESSEURGEP", StockeProfesseurGEPAncien(0, 5), &lu);
  EXPECT_EQ(lu.NumeroEtablissementBase, etablissement);
  EXPECT_EQ(lu.NumeroDiscipline, 0u);
  EXPECT_EQ(lu.Nom, u"DUPONT");
  // The stored ident itself is not an establishment of the base.
  EXPECT_THROW(contexte.Lire(u"PROFESSEURGEP", StockeProfesseurGEPAncien(0, 9), &lu), Exception);
}

}  // namespace NetTableTrv_ProfesseurGEPTest
