// The forecast teacher entries: the defaults, the references, the finders by
// alignment subject and discipline, the subject of an entry and the reset of
// the distribution.
#include "tables/forecast/TableTrv_ProfesseurPrevisionnel.h"

#include <gtest/gtest.h>

#include "datacore/ExceptionsXi.h"
#include "tables/reference/tests/TexteNumerosEssai.h"
#include "tables/teaching/tests/PrevisionnelStructuresEssai.h"

namespace TableTrv_ProfesseurPrevisionnelTest {

TEST(TableTrv_ProfesseurPrevisionnel, DefautsEtReferences) {
  TPrevisionnelStructuresEssai essai;
  TypeProfesseurPrevisionnel entree;
  entree.NumeroProfSouhaite = 3;
  entree.EtatService = TypeEtatServiceRepart::Attribue;
  entree.CauseEchec = ceHSMaxProfAtteint;
  entree.Desactive = true;
  entree.Duree = TypeDuree::DepuisReel(1);
  essai.Entrees->InitialiserArticle(entree);
  EXPECT_EQ(entree.NumeroProfSouhaite, 0u);
  EXPECT_EQ(entree.EtatService, TypeEtatServiceRepart::NonAttribue);
  EXPECT_EQ(entree.CauseEchec, ceInconnu);
  EXPECT_FALSE(entree.Desactive);
  EXPECT_EQ(static_cast<double>(entree.Duree), 0.0);

  // Every reference may be 0.
  EXPECT_NE(essai.CreerEntree(0, 0, 0), 0u);
  const uint32_t professeur = essai.SP.CreerProfesseur(u"Dupont");
  const uint32_t discipline = essai.CreerDiscipline(u"L0100");
  const uint32_t alignement = essai.CreerAlignementMatiere(essai.SP.CreerMatiere(u"MATHS"));
  const uint32_t e = essai.CreerEntree(alignement, professeur, professeur, discipline);
  EXPECT_NE(e, 0u);
  EXPECT_THROW(essai.CreerEntree(999, 0, 0), EExceptionReferencementInvalide);
  EXPECT_THROW(essai.CreerEntree(0, 999, 0), EExceptionReferencementInvalide);
  EXPECT_THROW(essai.CreerEntree(0, 0, 999), EExceptionReferencementInvalide);
  EXPECT_THROW(essai.CreerEntree(0, 0, 0, 999), EExceptionReferencementInvalide);
  EXPECT_THROW(essai.SP.Professeurs->Supprimer(professeur), EExceptionReferencementArticleSurSuppression);
  EXPECT_THROW(essai.Disciplines->Supprimer(discipline), EExceptionReferencementArticleSurSuppression);
  EXPECT_THROW(essai.AlignementsMatieres->Supprimer(alignement), EExceptionReferencementArticleSurSuppression);
}

TEST(TableTrv_ProfesseurPrevisionnel, Recherches) {
  TPrevisionnelStructuresEssai essai;
  const uint32_t maths = essai.SP.CreerMatiere(u"MATHS");
  const uint32_t alignement = essai.CreerAlignementMatiere(maths);
  const uint32_t autreAlignement = essai.CreerAlignementMatiere(essai.SP.CreerMatiere(u"FRANCAIS"));
  const uint32_t dupont = essai.SP.CreerProfesseur(u"Dupont");
  const uint32_t martin = essai.SP.CreerProfesseur(u"Martin");
  const uint32_t discipline = essai.CreerDiscipline(u"L1300");
  const uint32_t e1 = essai.CreerEntree(alignement, martin, 0, discipline);
  const uint32_t e2 = essai.CreerEntree(autreAlignement, 0, 0);
  const uint32_t e3 = essai.CreerEntree(alignement, dupont, 0, discipline);
  const uint32_t sans = essai.CreerEntree(0, 0, 0);

  EXPECT_EQ(TexteNumerosEssai(essai.Entrees->NumerosProfesseursDAlignementMatiere(alignement)),
            TexteNumerosEssai({e1, e3}));
  EXPECT_EQ(essai.Entrees->NumerosProfesseursDAlignementMatiere(999).Count(), 0);
  // By wished teacher.
  EXPECT_EQ(TexteNumerosEssai(essai.Entrees->NumerosProfesseursPrevisionnelsDeDiscipline(discipline)),
            TexteNumerosEssai({e3, e1}));
  EXPECT_EQ(TexteNumerosEssai(essai.Entrees->NumerosProfesseursPrevisionnelsDeDiscipline(0)),
            TexteNumerosEssai({e2, sans}));

  EXPECT_EQ(essai.Entrees->NumeroAlignementMatiereDe(e3), alignement);
  EXPECT_EQ(essai.Entrees->NumeroAlignementMatiereDe(999), 0u);
  EXPECT_EQ(essai.Entrees->NumeroMatiereDe(e1), maths);
  EXPECT_EQ(essai.Entrees->NumeroMatiereDe(sans), 0u);
  EXPECT_EQ(essai.Entrees->NumeroMatiereDe(999), 0u);

  TypeProfesseurPrevisionnel entree;
  essai.Entrees->LireArticle(sans, entree);
  EXPECT_TRUE(TXiProfesseurPrevisionnel::EstSansAlignementMatiere(entree));
  essai.Entrees->LireArticle(e1, entree);
  EXPECT_FALSE(TXiProfesseurPrevisionnel::EstSansAlignementMatiere(entree));
}

TEST(TableTrv_ProfesseurPrevisionnel, ReinitialiserRepartition) {
  TypeProfesseurPrevisionnel entree{};
  entree.NumeroProfSouhaite = 2;
  entree.NumeroProfPropose = 3;
  entree.Duree = TypeDuree::DepuisReel(0.125);
  entree.Desactive = true;
  entree.EtatService = TypeEtatServiceRepart::EnEchecRepart;
  entree.CauseEchec = ceProfsIncompatibles;
  entree.EstRattache = true;
  TXiProfesseurPrevisionnel::ReinitialiserRepartition(entree);
  EXPECT_EQ(entree.EtatService, TypeEtatServiceRepart::NonAttribue);
  EXPECT_EQ(entree.CauseEchec, ceInconnu);
  EXPECT_FALSE(entree.EstRattache);
  EXPECT_TRUE(entree.Desactive);
  EXPECT_EQ(static_cast<double>(entree.Duree), 0.125);
  EXPECT_EQ(entree.NumeroProfSouhaite, 2u);
  EXPECT_EQ(entree.NumeroProfPropose, 3u);
}

}  // namespace TableTrv_ProfesseurPrevisionnelTest
