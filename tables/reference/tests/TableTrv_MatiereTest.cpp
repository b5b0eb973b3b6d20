// The subjects: defaults of a new row (the forecast's group size), the
// unique label and code, the reserved blank subject through clearing and
// rollbacks, the references, the colour and the finders.
#include <gtest/gtest.h>

#include "datacore/ExceptionsXi.h"
#include "tables/structure/TableTrv_Matiere.h"
#include "tables/reference/tests/BaseMatieresEssai.h"

namespace TableTrv_MatiereTest {

namespace {

TEST(TableTrv_Matiere, ValeursDUnNouvelArticle) {
  TBaseMatieresEssai base;
  TypeMatiere matiere;
  matiere.Libelle = u"reste";
  matiere.NumeroMetaMatiere = 3;
  matiere.EstExtraite = true;
  base.Matieres->InitialiserArticle(matiere);
  EXPECT_EQ(matiere.CouleurMatiere, 0xC0C0C0);
  EXPECT_EQ(matiere.ValeurTriMatiere, -2147483647);
  EXPECT_EQ(static_cast<uint32_t>(matiere.ValeurTriMatiere), 0x80000001u);
  EXPECT_EQ(matiere.NumeroDiscipline, 0u);
  EXPECT_EQ(matiere.NumeroMetaMatiere, 0u);
  EXPECT_EQ(matiere.EffectifParGroupe, 15u);
  EXPECT_FALSE(matiere.EstExtraite);
  EXPECT_TRUE(matiere.Libelle.empty());
  EXPECT_TRUE(TXiMatiere::EstMatiereVide(matiere));
}

TEST(TableTrv_Matiere, EffectifParGroupeSuitLePrevisionnel) {
  TBaseMatieresEssai base;
  const uint32_t avant = base.CreerMatiere(u"MATHEMATIQUES", u"MATHS");
  base.Previsionnel->SetNombreElevesParGroupeParDefaut(20);
  const uint32_t apres = base.CreerMatiere(u"FRANCAIS", u"FRANC");
  TypeMatiere matiere;
  base.Matieres->LireArticle(avant, matiere);
  EXPECT_EQ(matiere.EffectifParGroupe, 15u);
  base.Matieres->LireArticle(apres, matiere);
  EXPECT_EQ(matiere.EffectifParGroupe, 20u);
}

TEST(TableTrv_Matiere, LibelleEtCodeUniques) {
  TBaseMatieresEssai base;
  const uint32_t anglais = base.CreerMatiere(u"ANGLAIS", u"AGL1");
  EXPECT_THROW(base.CreerMatiere(u"ANGLAIS", u"AGL1"), EExceptionCreationImpossible);
  const uint32_t anglais2 = base.CreerMatiere(u"ANGLAIS", u"AGL2");
  const uint32_t autre = base.CreerMatiere(u"ANGLAIS RENFORCE", u"AGL1");
  EXPECT_EQ(base.Matieres->NumeroMatiereDeLibelleEtCode(u"ANGLAIS", u"AGL2"), anglais2);
  EXPECT_EQ(base.Matieres->NumeroMatiereDeLibelleEtCode(u"ANGLAIS", u"AGL1"), anglais);
  EXPECT_EQ(base.Matieres->NumeroMatiereDeLibelleEtCode(u"ANGLAIS RENFORCE", u"AGL1"), autre);
  EXPECT_EQ(base.Matieres->NumeroMatiereDeLibelleEtCode(u"ANGLAIS", u"AGL3"), 0u);
}

TEST(TableTrv_Matiere, MatiereVideReservee) {
  TBaseMatieresEssai base;
  const uint32_t maths = base.CreerMatiere(u"MATHEMATIQUES", u"MATHS");
  EXPECT_EQ(base.Matieres->GetNumeroMatiereVide(), 0u);
  EXPECT_TRUE(base.Matieres->EstModifiable(maths));
  base.CreerArticlesInitiaux();
  const uint32_t vide = base.Matieres->GetNumeroMatiereVide();
  ASSERT_NE(vide, 0u);
  TypeMatiere matiere;
  base.Matieres->LireArticle(vide, matiere);
  EXPECT_TRUE(TXiMatiere::EstMatiereVide(matiere));
  EXPECT_EQ(matiere.CouleurMatiere, 0xC0C0C0);
  EXPECT_FALSE(base.Matieres->EstModifiable(vide));
  EXPECT_FALSE(base.Matieres->EstSupprimable(vide));
  EXPECT_TRUE(base.Matieres->EstModifiable(maths));
  EXPECT_TRUE(base.Matieres->EstSupprimable(maths));
  // A second pass finds the row instead of creating another.
  base.CreerArticlesInitiaux();
  EXPECT_EQ(base.Matieres->GetNumeroMatiereVide(), vide);
  EXPECT_EQ(base.Matieres->NbArticles(), 2u);
}

TEST(TableTrv_Matiere, MatiereVideSuitLesTransactionsEtLeVidage) {
  TBaseMatieresEssai base;
  base.CreerArticlesInitiaux();
  const uint32_t vide = base.Matieres->GetNumeroMatiereVide();
  // The level's state is taken at its first change.
  base.Matieres->DebuterTransaction();
  base.CreerMatiere(u"MATHEMATIQUES", u"MATHS");
  base.Matieres->SetNumeroMatiereVide(0);
  base.Matieres->Rollback();
  EXPECT_EQ(base.Matieres->GetNumeroMatiereVide(), vide);
  base.Matieres->Vider();
  EXPECT_EQ(base.Matieres->GetNumeroMatiereVide(), 0u);
  EXPECT_TRUE(base.Matieres->EstModifiable(vide));
}

TEST(TableTrv_Matiere, References) {
  TBaseMatieresEssai base;
  const uint32_t lv1 = base.CreerMetaMatiere(u"LV1", OCMM_Pre_LV1);
  const uint32_t anglais = base.CreerDiscipline(u"L0422");
  const uint32_t allemand = base.CreerDiscipline(u"L0421");
  const uint32_t m1 = base.CreerMatiere(u"ANGLAIS LV1", u"AGL1", lv1, anglais);
  const uint32_t m2 = base.CreerMatiere(u"ALLEMAND LV1", u"ALL1", lv1, allemand);
  const uint32_t m3 = base.CreerMatiere(u"ANGLAIS RENFORCE", u"AGLR", 0, anglais);
  EXPECT_THROW(base.CreerMatiere(u"FANTOME", u"F", 99), EExceptionReferencementInvalide);
  EXPECT_THROW(base.CreerMatiere(u"FANTOME", u"F", 0, 99), EExceptionReferencementInvalide);
  EXPECT_THROW(base.MetaMatieres->Supprimer(lv1), EExceptionReferencementArticleSurSuppression);
  EXPECT_THROW(base.Disciplines->Supprimer(allemand), EExceptionReferencementArticleSurSuppression);

  EXPECT_EQ(NumerosMatieres(base.Matieres->GetMatieresDeDiscipline(anglais)),
            "[" + std::to_string(m1) + ", " + std::to_string(m3) + "]");
  EXPECT_EQ(NumerosMatieres(base.Matieres->GetMatieresDeMetaMatiere(lv1)),
            "[" + std::to_string(m1) + ", " + std::to_string(m2) + "]");
  EXPECT_EQ(NumerosMatieres(base.Matieres->GetMatieresDeMetaMatiere(0)), "[" + std::to_string(m3) + "]");
}

TEST(TableTrv_Matiere, LecturesDUneMatiere) {
  TBaseMatieresEssai base;
  const uint32_t lv1 = base.CreerMetaMatiere(u"LV1", OCMM_Pre_LV1);
  const uint32_t lv2 = base.CreerMetaMatiere(u"LV2", OCMM_Pre_LV2);
  const uint32_t anglais = base.CreerMatiere(u"ANGLAIS LV1", u"AGL1", lv1);
  const uint32_t espagnol = base.CreerMatiere(u"ESPAGNOL LV2", u"ESP2", lv2);
  const uint32_t maths = base.CreerMatiere(u"MATHEMATIQUES", u"MATHS");
  TypeMatiere matiere;
  base.Matieres->LireArticle(espagnol, matiere);
  matiere.EstLVE = true;
  base.Matieres->Modifier(espagnol, matiere);

  TXiMatiere& matieres = *base.Matieres;
  EXPECT_TRUE(matieres.EstMatiereLV1(anglais));
  EXPECT_FALSE(matieres.EstMatiereLV1(espagnol));
  EXPECT_FALSE(matieres.EstMatiereLV1(maths));
  EXPECT_FALSE(matieres.EstMatiereLV1(999));
  EXPECT_TRUE(matieres.EstMatiereLVE(espagnol));
  EXPECT_FALSE(matieres.EstMatiereLVE(anglais));
  EXPECT_FALSE(matieres.EstMatiereLVE(999));
  EXPECT_EQ(matieres.GetNumeroMetaMatiere(anglais), lv1);
  EXPECT_EQ(matieres.GetNumeroMetaMatiere(999), 0u);
  EXPECT_EQ(Utf8Matieres(matieres.GetCode(maths)), "MATHS");
  EXPECT_EQ(Utf8Matieres(matieres.GetLibelle(maths)), "MATHEMATIQUES");
  EXPECT_EQ(Utf8Matieres(matieres.GetCode(999)), "");
  EXPECT_EQ(Utf8Matieres(matieres.GetLibelle(0)), "");
}

TEST(TableTrv_Matiere, Couleur) {
  TBaseMatieresEssai base;
  TypeMetaMatiere metaMatiere;
  base.MetaMatieres->InitialiserArticle(metaMatiere);
  metaMatiere.Libelle = u"SCIENCES";
  metaMatiere.CouleurMeta = 0x0000FF;
  const uint32_t sciences = base.MetaMatieres->Creer(metaMatiere);
  TypeMatiere matiere;
  base.Matieres->InitialiserArticle(matiere);
  matiere.Libelle = u"PHYSIQUE";
  matiere.CouleurMatiere = 0x123456;
  const uint32_t propre = base.Matieres->Creer(matiere);
  matiere.Libelle = u"CHIMIE";
  matiere.NumeroMetaMatiere = sciences;
  const uint32_t parMeta = base.Matieres->Creer(matiere);
  // A meta-subject number that designates nothing (as a received row may
  // hold): the in-memory creation, which checks no reference.
  matiere.Libelle = u"ORPHELINE";
  matiere.NumeroMetaMatiere = 999;
  matiere.Ident = 999;
  const uint32_t orpheline = base.Matieres->CreerArticle(matiere);
  ASSERT_TRUE(base.Matieres->ArticleExiste(orpheline)) << orpheline;

  EXPECT_EQ(base.Matieres->GetCouleur(propre), 0x123456);
  EXPECT_EQ(base.Matieres->GetCouleur(parMeta), 0x0000FF);
  EXPECT_EQ(base.Matieres->GetCouleur(orpheline), 0xFFFF);
  EXPECT_EQ(base.Matieres->GetCouleur(12345), 0xC0C0C0);
  EXPECT_EQ(base.Matieres->GetCouleur(0), 0xC0C0C0);
}

TEST(TableTrv_Matiere, IndexDesMatieresExtraitesDAbord) {
  TBaseMatieresEssai base;
  TypeMatiere matiere;
  base.Matieres->InitialiserArticle(matiere);
  matiere.Libelle = u"B";
  matiere.ValeurTriMatiere = 1;
  const uint32_t b = base.Matieres->Creer(matiere);
  matiere.Libelle = u"A";
  matiere.ValeurTriMatiere = 2;
  matiere.EstExtraite = true;
  const uint32_t a = base.Matieres->Creer(matiere);
  EXPECT_EQ(NumerosIndexMatieres(base.Matieres->FIndexExtraiteValeurTri),
            "[" + std::to_string(a) + ", " + std::to_string(b) + "]");
  EXPECT_EQ(NumerosIndexMatieres(base.Matieres->FIndexValeurTri),
            "[" + std::to_string(b) + ", " + std::to_string(a) + "]");
}

}  // namespace

}  // namespace TableTrv_MatiereTest
