// The meta-subjects: defaults of a new row, the origin index of the
// built-in rows, what may change, the reference to the pillars, the finders.
#include <gtest/gtest.h>

#include "datacore/ExceptionsXi.h"
#include "tables/structure/TableTrv_MetaMatiere.h"
#include "tables/reference/tests/BaseMatieresEssai.h"

namespace TableTrv_MetaMatiereTest {

namespace {

TEST(TableTrv_MetaMatiere, ValeursDUnNouvelArticle) {
  TBaseMatieresEssai base;
  TypeMetaMatiere metaMatiere;
  metaMatiere.Libelle = u"reste";
  metaMatiere.NumeroPilierDeCompetence = 7;
  base.MetaMatieres->InitialiserArticle(metaMatiere);
  EXPECT_EQ(metaMatiere.Ordre, 4294967295u);
  EXPECT_TRUE(metaMatiere.EstAffichee);
  EXPECT_EQ(metaMatiere.OrigineCreation, OCMM_Utilisateur);
  EXPECT_EQ(metaMatiere.CouleurMeta, 0xFFFF);
  EXPECT_TRUE(metaMatiere.Libelle.empty());
  EXPECT_EQ(metaMatiere.NumeroPilierDeCompetence, 0u);
}

TEST(TableTrv_MetaMatiere, LibelleUnique) {
  TBaseMatieresEssai base;
  base.CreerMetaMatiere(u"FRANCAIS");
  EXPECT_THROW(base.CreerMetaMatiere(u"FRANCAIS"), EExceptionCreationImpossible);
  // Two meta-subjects with the default order coexist.
  EXPECT_NE(base.CreerMetaMatiere(u"LATIN"), 0u);
}

TEST(TableTrv_MetaMatiere, IndexDesOriginesEtProtection) {
  TBaseMatieresEssai base;
  const uint32_t francais = base.CreerMetaMatiere(u"FRANCAIS", OCMM_Pre_Francais);
  const uint32_t arts = base.CreerMetaMatiere(u"HISTOIRE DES ARTS", OCMM_Pre_HistoireDesArts);
  const uint32_t perso = base.CreerMetaMatiere(u"PERSO");
  const uint32_t inconnue = base.CreerMetaMatiere(u"VENUE D'AILLEURS", static_cast<TypeOrigineCreationMetaMatiere>(31));
  EXPECT_EQ(NumerosIndexMatieres(base.MetaMatieres->FIndexOrigineCreation),
            "[" + std::to_string(francais) + ", " + std::to_string(arts) + "]");
  // A second built-in row of the same origin is refused.
  EXPECT_THROW(base.CreerMetaMatiere(u"FRANCAIS BIS", OCMM_Pre_Francais), EExceptionCreationImpossible);

  const struct {
    uint32_t Numero;
    bool Modifiable;
  } kCas[] = {{francais, false}, {arts, false}, {perso, true}, {inconnue, false}, {999, false}, {0, false}};
  for (const auto& cas : kCas) {
    EXPECT_EQ(base.MetaMatieres->EstModifiable(cas.Numero), cas.Modifiable) << cas.Numero;
    EXPECT_EQ(base.MetaMatieres->EstSupprimable(cas.Numero), cas.Modifiable) << cas.Numero;
  }
}

TEST(TableTrv_MetaMatiere, QuitteLIndexDesOriginesQuandElleDevientUtilisateur) {
  TBaseMatieresEssai base;
  const uint32_t lv1 = base.CreerMetaMatiere(u"LV1", OCMM_Pre_LV1);
  EXPECT_EQ(base.MetaMatieres->NumeroMetaMatiereDOrigine(OCMM_Pre_LV1), lv1);
  TypeMetaMatiere metaMatiere;
  base.MetaMatieres->LireArticle(lv1, metaMatiere);
  metaMatiere.OrigineCreation = OCMM_Utilisateur;
  base.MetaMatieres->Modifier(lv1, metaMatiere);
  EXPECT_EQ(base.MetaMatieres->NumeroMetaMatiereDOrigine(OCMM_Pre_LV1), 0u);
  EXPECT_EQ(base.MetaMatieres->FIndexOrigineCreation->NbArticles(), 0);
}

TEST(TableTrv_MetaMatiere, NumeroDOrigine) {
  TBaseMatieresEssai base;
  base.CreerMetaMatiere(u"PERSO");
  const uint32_t grec = base.CreerMetaMatiere(u"GREC", OCMM_Pre_Grec);
  base.CreerMetaMatiere(u"AUTRE", static_cast<TypeOrigineCreationMetaMatiere>(31));
  EXPECT_EQ(base.MetaMatieres->NumeroMetaMatiereDOrigine(OCMM_Pre_Grec), grec);
  EXPECT_EQ(base.MetaMatieres->NumeroMetaMatiereDOrigine(OCMM_Pre_Latin), 0u);
  EXPECT_EQ(base.MetaMatieres->NumeroMetaMatiereDOrigine(OCMM_Utilisateur), 0u);
  EXPECT_EQ(base.MetaMatieres->NumeroMetaMatiereDOrigine(static_cast<TypeOrigineCreationMetaMatiere>(31)), 0u);
}

TEST(TableTrv_MetaMatiere, ReferenceAuxPiliers) {
  TBaseMatieresEssai base;
  const uint32_t math = base.CreerPilier(u"MATH", 1);
  const uint32_t civiq = base.CreerPilier(u"CIVIQ", 2);
  const uint32_t svt = base.CreerMetaMatiere(u"SVT", OCMM_Pre_SVT, math);
  const uint32_t physique = base.CreerMetaMatiere(u"PHYSIQUE-CHIMIE", OCMM_Pre_PhysiqueChimie, math);
  base.CreerMetaMatiere(u"VIE SCOLAIRE", OCMM_Pre_VieScolaire, civiq);
  const uint32_t sansPilier = base.CreerMetaMatiere(u"PERSO");
  EXPECT_THROW(base.CreerMetaMatiere(u"FANTOME", OCMM_Utilisateur, 99), EExceptionReferencementInvalide);
  EXPECT_THROW(base.Piliers->Supprimer(math), EExceptionReferencementArticleSurSuppression);

  EXPECT_EQ(NumerosMatieres(base.MetaMatieres->GetMetaMatieresDePilier(math)),
            "[" + std::to_string(svt) + ", " + std::to_string(physique) + "]");
  EXPECT_EQ(NumerosMatieres(base.MetaMatieres->GetMetaMatieresDePilier(0)), "[" + std::to_string(sansPilier) + "]");
  EXPECT_EQ(base.MetaMatieres->GetNumeroPilier(svt), math);
  EXPECT_EQ(base.MetaMatieres->GetNumeroPilier(sansPilier), 0u);
  EXPECT_EQ(base.MetaMatieres->GetNumeroPilier(0), 0u);
  EXPECT_EQ(base.MetaMatieres->GetNumeroPilier(999), 0u);
}

TEST(TableTrv_MetaMatiere, ChercherParLibelle) {
  TBaseMatieresEssai base;
  const uint32_t francais = base.CreerMetaMatiere(u"Français");
  base.CreerMetaMatiere(u"Géographie");
  EXPECT_EQ(base.MetaMatieres->NumeroMetaMatiereDeLibelle(u"Français"), francais);
  EXPECT_EQ(base.MetaMatieres->ChercherParLibelle(u"Français", false), francais);
  EXPECT_EQ(base.MetaMatieres->ChercherParLibelle(u"Francais", false), 0u);
  EXPECT_EQ(base.MetaMatieres->ChercherParLibelle(u"francais", true), francais);
  EXPECT_EQ(base.MetaMatieres->ChercherParLibelle(u"FRANÇAIS", true), francais);
  EXPECT_EQ(base.MetaMatieres->ChercherParLibelle(u"franc", true), 0u);
}

TEST(TableTrv_MetaMatiere, LanguesVivantes) {
  TBaseMatieresEssai base;
  const uint32_t lv1 = base.CreerMetaMatiere(u"LV1", OCMM_Pre_LV1);
  const uint32_t lv2 = base.CreerMetaMatiere(u"LV2", OCMM_Pre_LV2);
  const uint32_t lv3 = base.CreerMetaMatiere(u"LV3");
  const uint32_t maths = base.CreerMetaMatiere(u"MATHEMATIQUES");
  TXiMetaMatiere& metaMatieres = *base.MetaMatieres;
  EXPECT_TRUE(metaMatieres.EstMetaMatiereLV1(lv1));
  EXPECT_FALSE(metaMatieres.EstMetaMatiereLV1(lv2));
  EXPECT_TRUE(metaMatieres.EstMetaMatiereLV2(lv2));
  EXPECT_TRUE(metaMatieres.EstMetaMatiereLV3(lv3));
  EXPECT_TRUE(metaMatieres.EstMetaMatiereLangueVivante(lv3));
  EXPECT_FALSE(metaMatieres.EstMetaMatiereLangueVivante(maths));
  EXPECT_FALSE(metaMatieres.EstMetaMatiereLangueVivante(0));
}

TEST(TableTrv_MetaMatiere, ZeroNEstPasUneLangueQuandElleManque) {
  TBaseMatieresEssai base;
  EXPECT_FALSE(base.MetaMatieres->EstMetaMatiereLV1(0));
  EXPECT_FALSE(base.MetaMatieres->EstMetaMatiereLV2(0));
  EXPECT_FALSE(base.MetaMatieres->EstMetaMatiereLV3(0));
}

TEST(TableTrv_MetaMatiere, CouleurLibelleEtHistoireDesArts) {
  TBaseMatieresEssai base;
  const uint32_t arts = base.CreerMetaMatiere(u"HISTOIRE DES ARTS", OCMM_Pre_HistoireDesArts);
  TypeMetaMatiere metaMatiere;
  base.MetaMatieres->InitialiserArticle(metaMatiere);
  metaMatiere.Libelle = u"EPS";
  metaMatiere.CouleurMeta = 0x00FF00;
  const uint32_t eps = base.MetaMatieres->Creer(metaMatiere);
  EXPECT_EQ(base.MetaMatieres->GetCouleur(eps), 0x00FF00);
  EXPECT_EQ(base.MetaMatieres->GetCouleur(arts), 0xFFFF);
  EXPECT_EQ(base.MetaMatieres->GetCouleur(999), 0xFFFF);
  EXPECT_EQ(Utf8Matieres(base.MetaMatieres->GetLibelle(eps)), "EPS");
  EXPECT_EQ(Utf8Matieres(base.MetaMatieres->GetLibelle(999)), "");
  EXPECT_TRUE(base.MetaMatieres->EstHistoireDesArts(arts));
  EXPECT_FALSE(base.MetaMatieres->EstHistoireDesArts(eps));
  EXPECT_FALSE(base.MetaMatieres->EstHistoireDesArts(999));
}

}  // namespace

}  // namespace TableTrv_MetaMatiereTest
