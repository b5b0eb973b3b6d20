// The base establishments: one principal at most, any number of secondary
// ones; the principal one may not be deleted; a new row takes the main header
// of that moment; the required references; the finders.
#include "tables/structure/TableTrv_EtablissementBase.h"

#include <gtest/gtest.h>

#include "datacore/ExceptionsXi.h"
#include "tables/reference/tests/BaseEtablissementsEssai.h"

namespace TableTrv_EtablissementBaseTest {

namespace {

TEST(TableTrv_EtablissementBase, ValeursParDefaut) {
  TBaseEtablissementsEssai base;
  TypeEtablissementBase etablissementBase;
  etablissementBase.Sensible = true;
  etablissementBase.OrigineConstruction = OC_GEP;
  etablissementBase.NumeroEnteteParDefaut = 7;
  base.EtablissementsBase->InitialiserArticle(etablissementBase);
  EXPECT_FALSE(etablissementBase.Sensible);
  EXPECT_EQ(etablissementBase.OrigineConstruction, OC_NouvelleBase);
  // No main header yet.
  EXPECT_EQ(etablissementBase.NumeroEnteteParDefaut, 0u);
  EXPECT_EQ(etablissementBase.Rang, Et_Principal);

  base.CreerEntete(u"Autre", false);
  const uint32_t principal = base.CreerEntete(u"Principal", true);
  base.EtablissementsBase->InitialiserArticle(etablissementBase);
  EXPECT_EQ(etablissementBase.NumeroEnteteParDefaut, principal);
}

TEST(TableTrv_EtablissementBase, UnSeulPrincipal) {
  TBaseEtablissementsEssai base;
  base.CreerEntete(u"Principal", true);
  const uint32_t etablissement1 = base.CreerEtablissement(u"Collège", u"0750001A");
  const uint32_t etablissement2 = base.CreerEtablissement(u"Lycée", u"0750002B");
  EXPECT_EQ(base.CreerEtablissementBase(etablissement1, Et_Principal), 1u);
  EXPECT_THROW(base.CreerEtablissementBase(etablissement2, Et_Principal), EExceptionCreationImpossible);
  EXPECT_EQ(base.CreerEtablissementBase(etablissement2, Et_Secondaire), 2u);
  EXPECT_EQ(base.CreerEtablissementBase(etablissement2, Et_Secondaire), 3u);
  EXPECT_EQ(base.CreerEtablissementBase(etablissement1, Et_Secondaire), 4u);
  // A secondary one may not become principal while there is one.
  TypeEtablissementBase etablissementBase;
  base.EtablissementsBase->LireArticle(2, etablissementBase);
  etablissementBase.Rang = Et_Principal;
  EXPECT_THROW(base.EtablissementsBase->Modifier(2, etablissementBase), EExceptionModificationImpossible);

  EXPECT_EQ(base.EtablissementsBase->GetEtablissementPrincipal(), 1u);
  EXPECT_EQ(base.EtablissementsBase->NumeroEtablissementBaseDeRang(Et_Principal), 1u);
  EXPECT_EQ(base.EtablissementsBase->NumeroEtablissementBaseDeRang(Et_Secondaire), 0u);
}

TEST(TableTrv_EtablissementBase, SansPrincipal) {
  TBaseEtablissementsEssai base;
  base.CreerEntete(u"Principal", true);
  const uint32_t etablissement = base.CreerEtablissement(u"Lycée", u"");
  base.CreerEtablissementBase(etablissement, Et_Secondaire);
  base.CreerEtablissementBase(etablissement, Et_Secondaire);
  EXPECT_EQ(base.EtablissementsBase->GetEtablissementPrincipal(), 0u);
  EXPECT_TRUE(base.EtablissementsBase->EstSupprimable(1));
  EXPECT_TRUE(base.EtablissementsBase->EstSupprimable(2));
  EXPECT_TRUE(base.EtablissementsBase->EstSupprimable(0));
}

TEST(TableTrv_EtablissementBase, PrincipalNonSupprimable) {
  TBaseEtablissementsEssai base;
  base.CreerEntete(u"Principal", true);
  const uint32_t etablissement = base.CreerEtablissement(u"Lycée", u"");
  base.CreerEtablissementBase(etablissement, Et_Secondaire);
  const uint32_t principal = base.CreerEtablissementBase(etablissement, Et_Principal);
  ASSERT_EQ(principal, 2u);
  const struct {
    uint32_t Numero;
    bool Supprimable;
  } kCas[] = {{1, true}, {2, false}, {0, true}, {99, true}};
  for (const auto& c : kCas) {
    EXPECT_EQ(base.EtablissementsBase->EstSupprimable(c.Numero), c.Supprimable) << c.Numero;
    EXPECT_TRUE(base.EtablissementsBase->EstModifiable(c.Numero)) << c.Numero;
  }
}

TEST(TableTrv_EtablissementBase, ReferencesObligatoires) {
  TBaseEtablissementsEssai base;
  const uint32_t etablissement = base.CreerEtablissement(u"Lycée", u"");
  // No main header: the new row has no header, which is refused.
  EXPECT_THROW(base.CreerEtablissementBase(etablissement, Et_Principal), EExceptionReferencementInvalide);
  base.CreerEntete(u"Principal", true);
  EXPECT_THROW(base.CreerEtablissementBase(0, Et_Principal), EExceptionReferencementInvalide);
  EXPECT_THROW(base.CreerEtablissementBase(etablissement + 1, Et_Principal), EExceptionReferencementInvalide);
  EXPECT_EQ(base.CreerEtablissementBase(etablissement, Et_Principal), 1u);
}

TEST(TableTrv_EtablissementBase, NumerosEtablissementsBaseDeEntete) {
  TBaseEtablissementsEssai base;
  const uint32_t entete1 = base.CreerEntete(u"Principal", true);
  const uint32_t etablissement = base.CreerEtablissement(u"Lycée", u"");
  base.CreerEtablissementBase(etablissement, Et_Principal);   // 1, header 1
  base.CreerEtablissementBase(etablissement, Et_Secondaire);  // 2, header 1
  // Another header becomes the main one: the rows made before keep theirs.
  const uint32_t entete2 = base.CreerEntete(u"Second", false);
  base.Entetes->SetNumeroEntetePrincipal(entete2);
  base.CreerEtablissementBase(etablissement, Et_Secondaire);  // 3, header 2
  base.CreerEtablissementBase(etablissement, Et_Secondaire);  // 4, header 2

  TDynArray<uint32_t> numeros;
  base.EtablissementsBase->NumerosEtablissementsBaseDeEntete(entete1, numeros);
  EXPECT_EQ(std::vector<uint32_t>(numeros.begin(), numeros.end()), (std::vector<uint32_t>{1, 2}));
  base.EtablissementsBase->NumerosEtablissementsBaseDeEntete(entete2, numeros);
  EXPECT_EQ(std::vector<uint32_t>(numeros.begin(), numeros.end()), (std::vector<uint32_t>{3, 4}));
  base.EtablissementsBase->NumerosEtablissementsBaseDeEntete(99, numeros);
  EXPECT_EQ(numeros.Length(), 0);
}

}  // namespace

}  // namespace TableTrv_EtablissementBaseTest
