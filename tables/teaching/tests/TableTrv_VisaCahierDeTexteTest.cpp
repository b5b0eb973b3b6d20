#include "tables/lesson-book/TableTrv_VisaCahierDeTexte.h"

#include <gtest/gtest.h>

#include "datacore/ExceptionsXi.h"
#include "tables/reference/tests/TexteNumerosEssai.h"
#include "tables/teaching/tests/CahierDeTexteEssai.h"

namespace TableTrv_VisaCahierDeTexteTest {

namespace {

struct TVisasEssai : TCahierDeTexteEssai {
  TVisasEssai() {
    Cours = C.CreerCours();
    Cahier = CreerCahier(Cours, DomaineCoursEssai(4, 4));
    Inspecteur = Pr.CreerInspecteur(u"Durand", u"Luc");
    Principal = P.CreerPersonnel(u"Bernard", u"Marie");
    Adjoint = P.CreerPersonnel(u"Petit", u"Jean");
  }
  uint32_t Cours;
  uint32_t Cahier;
  uint32_t Inspecteur;
  uint32_t Principal;
  uint32_t Adjoint;
};

}  // namespace

TEST(TableTrv_VisaCahierDeTexte, UnVisaParPersonneEtCahier) {
  TVisasEssai essai;
  essai.CreerVisa(essai.Cahier, tGI_Personnel, essai.Principal, 46000);
  EXPECT_THROW(essai.CreerVisa(essai.Cahier, tGI_Personnel, essai.Principal, 46001), EExceptionCreationImpossible);
  const uint32_t autreCahier = essai.CreerCahier(essai.Cours, DomaineCoursEssai(5, 5));
  EXPECT_NE(essai.CreerVisa(autreCahier, tGI_Personnel, essai.Principal, 46001), 0u);
}

TEST(TableTrv_VisaCahierDeTexte, ReferencesParGenre) {
  TVisasEssai essai;
  EXPECT_THROW(essai.CreerVisa(0, tGI_Personnel, essai.Principal, 46000), EExceptionReferencementInvalide);
  EXPECT_THROW(essai.CreerVisa(essai.Cahier, tGI_Personnel, 0, 46000), EExceptionReferencementInvalide);
  EXPECT_THROW(essai.CreerVisa(essai.Cahier, tGI_Personnel, 999, 46000), EExceptionReferencementInvalide);
  // The number is looked up in the table of its genre.
  EXPECT_THROW(essai.CreerVisa(essai.Cahier, tGI_Inspecteur, essai.Principal + essai.Inspecteur + 100, 46000),
               EExceptionReferencementInvalide);
  const uint32_t visa = essai.CreerVisa(essai.Cahier, tGI_Inspecteur, essai.Inspecteur, 46000);
  EXPECT_THROW(essai.Cahiers->Supprimer(essai.Cahier), EExceptionReferencementArticleSurSuppression);
  EXPECT_TRUE(essai.Visas->Supprimer(visa));
  EXPECT_TRUE(essai.Cahiers->Supprimer(essai.Cahier));
}

TEST(TableTrv_VisaCahierDeTexte, VisasDeCahierEtDIndividu) {
  TVisasEssai essai;
  const uint32_t autreCahier = essai.CreerCahier(essai.Cours, DomaineCoursEssai(5, 5));
  const uint32_t adjoint = essai.CreerVisa(essai.Cahier, tGI_Personnel, essai.Adjoint, 46002);
  const uint32_t inspecteur = essai.CreerVisa(essai.Cahier, tGI_Inspecteur, essai.Inspecteur, 46001);
  const uint32_t principal = essai.CreerVisa(essai.Cahier, tGI_Personnel, essai.Principal, 46003);
  const uint32_t principalAutre = essai.CreerVisa(autreCahier, tGI_Personnel, essai.Principal, 46004);
  // By genre, then person.
  const uint32_t personnelPetit = essai.Principal < essai.Adjoint ? principal : adjoint;
  const uint32_t personnelGrand = essai.Principal < essai.Adjoint ? adjoint : principal;
  EXPECT_EQ(TexteNumerosEssai(essai.Visas->NumerosVisasDeCahierDeTexte(essai.Cahier)),
            TexteNumerosEssai({inspecteur, personnelPetit, personnelGrand}));
  EXPECT_EQ(TexteNumerosEssai(essai.Visas->NumerosVisasDIndividu(essai.Principal, tGI_Personnel)),
            TexteNumerosEssai({principal, principalAutre}));
  EXPECT_EQ(TexteNumerosEssai(essai.Visas->NumerosVisasDIndividu(essai.Inspecteur, tGI_Inspecteur)),
            TexteNumerosEssai({inspecteur}));
  EXPECT_EQ(essai.Visas->NumerosVisasDIndividu(999, tGI_Inspecteur).Count(), 0);
  EXPECT_EQ(essai.Visas->NumerosVisasDeCahierDeTexte(999).Count(), 0);
  EXPECT_EQ(essai.Visas->GetDateVisa(principal), 46003.0);
  EXPECT_EQ(essai.Visas->GetDateVisa(999), 0.0);
}

TEST(TableTrv_VisaCahierDeTexte, VisaEtablissementIgnoreLesInspecteurs) {
  TVisasEssai essai;
  EXPECT_FALSE(essai.Visas->EstVise(essai.Cahier));
  EXPECT_EQ(essai.Visas->NumeroVisaEtablissement(essai.Cahier), 0u);
  essai.CreerVisa(essai.Cahier, tGI_Inspecteur, essai.Inspecteur, 46001);
  EXPECT_TRUE(essai.Visas->EstVise(essai.Cahier));
  EXPECT_EQ(essai.Visas->NumeroVisaEtablissement(essai.Cahier), 0u);
  EXPECT_EQ(essai.Visas->DateVisaEtablissement(essai.Cahier), 0.0);
  const uint32_t principal = essai.CreerVisa(essai.Cahier, tGI_Personnel, essai.Principal, 46003.25);
  EXPECT_EQ(essai.Visas->NumeroVisaEtablissement(essai.Cahier), principal);
  EXPECT_EQ(essai.Visas->DateVisaEtablissement(essai.Cahier), 46003.25);
  // Another entry stays unsigned.
  const uint32_t autreCahier = essai.CreerCahier(essai.Cours, DomaineCoursEssai(5, 5));
  EXPECT_FALSE(essai.Visas->EstVise(autreCahier));
  EXPECT_EQ(essai.Visas->NumeroVisaEtablissement(autreCahier), 0u);
}

TEST(TableTrv_VisaCahierDeTexte, DeclarerReferenceIndividuNullAutorise) {
  TVisasEssai essai;
  TXiVisaCahierDeTexte table(essai.Cahiers.get(), essai.Pr.Inspecteurs.get(), essai.P.B.Personnels);
  table.SetAssocParGenreValeurEtTable(&essai.Assoc);
  TableTrv_VisaCahierDeTexte::DeclarerReferenceIndividu(&table, u"NumeroIndividu", u"GenreIndividu", true);
  TypeVisaCahierDeTexte visa;
  table.InitialiserArticle(visa);
  visa.GenreIndividu = tGI_Personnel;
  EXPECT_NE(table.Creer(visa), 0u);
  visa.NumeroIndividu = 999;
  EXPECT_THROW(table.Creer(visa), EExceptionReferencementInvalide);
}

}  // namespace TableTrv_VisaCahierDeTexteTest
