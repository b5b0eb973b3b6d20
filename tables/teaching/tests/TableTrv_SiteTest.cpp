// The sites: the unique name, the principal site (renamable, not
// deletable, forgotten when emptied, restored by rollbacks), and the text of
// typed values for journal lines.
#include "tables/timetable/TableTrv_Site.h"

#include <gtest/gtest.h>

#include <memory>

#include "datacore/ExceptionsXi.h"
#include "tables/common/CleIndex.h"
#include "tables/timetable/TableTrv_Cours.h"

namespace TableTrv_SiteTest {

namespace {

class TableTrv_SiteTest : public ::testing::Test {
 protected:
  uint32_t Creer(const char16_t* ANom, TypeOrigineCreationSite AOrigine = OCS_Utilisateur) {
    TypeSite site;
    FTable->InitialiserArticle(site);
    site.Nom = ANom;
    site.OrigineCreation = AOrigine;
    return FTable->Creer(site);
  }

  std::unique_ptr<TXiSite> FTable{new TXiSite()};
};

TEST_F(TableTrv_SiteTest, NomUniqueEtSitePrincipalUnique) {
  Creer(u"Centre", OCS_Pre_Principal);
  EXPECT_THROW(Creer(u"centre"), EExceptionCreationImpossible);
  EXPECT_THROW(Creer(u"Annexe", OCS_Pre_Principal), EExceptionCreationImpossible);
  Creer(u"Annexe");
  EXPECT_EQ(NumeroDeCle(FTable->FIndexNom, {u"Annexe"}), 2u);
  EXPECT_EQ(NumeroDeCle(FTable->FIndexOrigineCreation, {OCS_Pre_Principal}), 1u);
}

TEST_F(TableTrv_SiteTest, SitePrincipalRenommableNonSupprimable) {
  const uint32_t principal = Creer(u"Centre", OCS_Pre_Principal);
  const uint32_t annexe = Creer(u"Annexe");
  FTable->SetNumeroSitePrincipal(principal);
  EXPECT_TRUE(FTable->EstModifiable(principal));
  EXPECT_FALSE(FTable->EstSupprimable(principal));
  EXPECT_TRUE(FTable->EstSupprimable(annexe));
  TypeSite site;
  FTable->LireArticle(principal, site);
  site.Nom = u"Site central";
  EXPECT_TRUE(FTable->Modifier(principal, site));
  EXPECT_TRUE(FTable->Supprimer(annexe));

  FTable->DebuterTransaction();
  FTable->SetNumeroSitePrincipal(0);
  FTable->Rollback();
  EXPECT_EQ(FTable->NumeroSitePrincipal(), principal);
  FTable->Vider();
  EXPECT_EQ(FTable->NumeroSitePrincipal(), 0u);
}

TEST(TableTrv_Site, TexteDeValeurTypee) {
  const TypeOrigineCreationSite principal = OCS_Pre_Principal;
  const TypeImpMonoBloc groupes = TISC_Groupes;
  const TypeImpsMonoBloc deux{TISC_Parties, TISC_Regroupement};
  const TypeImpsMonoBloc aucun{};
  const uint8_t horsEnumeration = 7;
  const uint32_t cardinal = 5;
  const struct {
    const char* Nom;
    const void* Valeur;
    const TTypeInfo* Type;
    const char16_t* Texte;
  } kCas[] = {
      {"enumeration", &principal, &TypeInfo_TypeOrigineCreationSite, u"OCS_Pre_Principal"},
      {"enumeration 2", &groupes, &TypeInfo_TypeImpMonoBloc, u"TISC_Groupes"},
      {"ensemble", &deux, &TypeInfo_TypeImpsMonoBloc, u"[TISC_Regroupement, TISC_Parties]"},
      {"ensemble vide", &aucun, &TypeInfo_TypeImpsMonoBloc, u"[]"},
      {"octet hors enumeration", &horsEnumeration, &TypeInfo_TypeOrigineCreationSite, u"7"},
      {"autre genre", &cardinal, &TypeInfo_Cardinal, u"Unknown type"},
      {"sans description", &cardinal, nullptr, u""},
  };
  for (const auto& c : kCas) {
    Chaine texte = u"avant";
    TexteDeValeurTypee(c.Valeur, c.Type, texte);
    EXPECT_EQ(texte, c.Texte) << c.Nom;
  }
}

}  // namespace

}  // namespace TableTrv_SiteTest
