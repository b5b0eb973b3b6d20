#include "storage/people/NetTableTrv_Grade.h"

#include <gtest/gtest.h>

#include "base/BaseXiTrv.h"
#include "datacore/ListeProxiesServicesInvocables.h"
#include "foundation/ObjetInterfacable.h"
#include "platform/Exceptions.h"
#include "services/interfaces/ServiceTrv_Grade.h"
#include "storage/tests/NetBaseMatieresEssai.h"

namespace NetTableTrv_GradeTest {

using Type_ProduitMorvaneKelsa::CreerVersion;

namespace {

void DeclarerGrades(TNetBase* ANetBase) { TInstanciateurGrade::Instancier(ANetBase); }

class TServiceGradeEssai : public TObjetInterfacable, public IServiceGrade {
 public:
  explicit TServiceGradeEssai(TXiGrade* ATable) : TObjetInterfacable(true), FTable(ATable) {}
  void Creer(const Chaine& ALibelle, uint32_t& ANumeroCree) override {
    ++FNbCreations;
    TypeGrade grade;
    FTable->InitialiserArticle(grade);
    grade.Ident = FProchainIdent++;
    grade.Libelle = ALibelle;
    ANumeroCree = FTable->CreerArticle(grade);
  }
  int FNbCreations = 0;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TServiceGradeEssai, IServiceGrade>(this, AIID, AObj) ||
           TObjetInterfacable::ChercherInterface(AIID, AObj);
  }

 private:
  TXiGrade* FTable;
  uint32_t FProchainIdent = 100;
};

uint32_t CreerGradeEssai(TXiGrade* ATable, uint32_t AIdent, const Chaine& ALibelle, TypeOrigineCreationGrade AOrigine) {
  TypeGrade grade;
  ATable->InitialiserArticle(grade);
  grade.Ident = AIdent;
  grade.Libelle = ALibelle;
  grade.OrigineCreation = AOrigine;
  return ATable->CreerArticle(grade);
}

uint32_t GradeDeOrigineEssai(TXiGrade* ATable, TypeOrigineCreationGrade AOrigine) {
  TypeGrade cle{};
  cle.OrigineCreation = AOrigine;
  return ATable->FIndexOrigineCreation->NumeroPremierEgal(cle, 1);
}

struct CasClasseGrade {
  TypeProduitMorvaneKelsa Produit;
  std::initializer_list<uint8_t> Version;
  const char* Classe;
};

struct CasOrigineGrade {
  const char16_t* Libelle;
  TypeOrigineCreationGrade Origine;
};

}  // namespace

TEST(NetTableTrv_Grade, ClasseSelonProduitEtVersion) {
  const CasClasseGrade cas[] = {
      {PMK_TARVIK, {19}, "nil"},
      {PMK_TARVIK, {20, 0, 0, 0}, "TNetGrade"},
      {PMK_QEL, {15}, "TNetGradeQELAvant1600"},
      {PMK_QEL, {19}, "TNetGradeTrvAvant2000"},
      {PMK_QEL, {20}, "TNetGrade"},
      {PMK_VIRAMEL, {11}, "nil"},
      {PMK_VIRAMEL, {12, 0, 0, 0}, "TNetGradeTrvAvant2000"},
  };
  for (const CasClasseGrade& c : cas) {
    TContexteMatieresEssai contexte(c.Produit, CreerVersion(c.Version), DeclarerGrades);
    EXPECT_EQ(contexte.ClasseNetXi(u"GRADE"), c.Classe) << static_cast<int>(c.Produit);
  }
}

TEST(NetTableTrv_Grade, OrigineDuLibelleSansCasse) {
  const CasOrigineGrade cas[] = {
      {u"PEGC", OCG_Pre_PEGC}, {u"agrege", OCG_Pre_AGREGE}, {u"Ae", OCG_Pre_AE},
      {u"AEF", OCG_Utilisateur}, {u"CERTIFIE", OCG_Utilisateur},
  };
  for (const CasOrigineGrade& c : cas)
    EXPECT_EQ(NetTableTrv_Grade::OrigineDeLibelle(c.Libelle), c.Origine) << VersUtf8(c.Libelle);
}

TEST(NetTableTrv_Grade, EnregistrementsEcritsEtRelus) {
  TContexteMatieresEssai contexte(PMK_TARVIK, CreerVersion({21, 0, 0, 0}), DeclarerGrades);
  TypeGrade grade{};
  grade.Ident = 5;
  grade.OrigineCreation = OCG_Pre_AE;
  grade.Libelle = u"AE";
  const std::string hex = contexte.Ecrire(u"GRADE", &grade);
  EXPECT_EQ(hex, "05000000" "03" "020000004145");
  TypeGrade lu{};
  contexte.Lire(u"GRADE", hex, &lu);
  EXPECT_EQ(lu.OrigineCreation, OCG_Pre_AE);
  EXPECT_EQ(lu.Libelle, u"AE");
  EXPECT_THROW(contexte.Lire(u"GRADE", "05000000" "04" "00000000", &lu), Exception);

  TContexteMatieresEssai ancien(PMK_VIRAMEL, CreerVersion({15}), DeclarerGrades);
  ancien.Lire(u"GRADE", "06000000" "01" + HexCourte("P.E.G.C.", 25), &lu);
  EXPECT_EQ(lu.Ident, 6u);
  EXPECT_EQ(lu.OrigineCreation, OCG_Pre_PEGC);
  EXPECT_EQ(lu.Libelle, u"P.E.G.C.");

  TContexteMatieresEssai emploiDuTemps(PMK_QEL, CreerVersion({15}), DeclarerGrades);
  emploiDuTemps.Lire(u"GRADE", "07000000" + HexCourte("agrege", 25), &lu);
  EXPECT_EQ(lu.Ident, 7u);
  EXPECT_EQ(lu.OrigineCreation, OCG_Pre_AGREGE);
  EXPECT_EQ(lu.Libelle, u"agrege");
}

TEST(NetTableTrv_Grade, GradeUtilisateurDevientPredefini) {
  std::unique_ptr<TBaseXiTrvEssai> base = NouvelleBaseXiTrvEssai();
  TXiGrade* table = base->XiGrade();
  const uint32_t agrege = CreerGradeEssai(table, 3, u"AGREGE", OCG_Utilisateur);
  const uint32_t pegc = CreerGradeEssai(table, 4, u"Prof. gen.", OCG_Pre_PEGC);
  TListeProxiesServicesInvocables services;
  auto* objet = new TServiceGradeEssai(table);
  IServiceGrade& service = *objet;
  IInterface& proxy = service;
  services.RecenserProxy(IServiceGrade::IID, &proxy);
  base->SetServices(&services);
  std::unique_ptr<TGestionnaireArticlesInitiauxGrade> gestionnaire(
      new TGestionnaireArticlesInitiauxGrade(base.get(), false));
  gestionnaire->PreparerArticlesInitiaux(false);
  gestionnaire->CreerArticlesInitiaux(false);
  EXPECT_EQ(objet->FNbCreations, 1);
  base->SetServices(nullptr);
  EXPECT_EQ(table->NbArticles(), 3u);
  EXPECT_EQ(GradeDeOrigineEssai(table, OCG_Pre_AGREGE), agrege);
  EXPECT_EQ(GradeDeOrigineEssai(table, OCG_Pre_PEGC), pegc);
  const uint32_t ae = GradeDeOrigineEssai(table, OCG_Pre_AE);
  ASSERT_NE(ae, 0u);
  TypeGrade lu;
  table->LireArticle(ae, lu);
  EXPECT_EQ(lu.Libelle, u"AE");
  table->LireArticle(pegc, lu);
  EXPECT_EQ(lu.Libelle, u"Prof. gen.");
}

TEST(NetTableTrv_Grade, SansServiceRienNEstCree) {
  std::unique_ptr<TBaseXiTrvEssai> base = NouvelleBaseXiTrvEssai();
  TXiGrade* table = base->XiGrade();
  std::unique_ptr<TGestionnaireArticlesInitiauxGrade> gestionnaire(
      new TGestionnaireArticlesInitiauxGrade(base.get(), false));
  gestionnaire->PreparerArticlesInitiaux(false);
  gestionnaire->CreerArticlesInitiaux(false);
  EXPECT_EQ(table->NbArticles(), 0u);
}

}  // namespace NetTableTrv_GradeTest
