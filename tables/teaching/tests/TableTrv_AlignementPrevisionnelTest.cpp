// The forecast alignments: their main subject, its finder and reference,
// and the colour of an alignment that holds a single service.
#include "tables/forecast/TableTrv_AlignementPrevisionnel.h"

#include <gtest/gtest.h>

#include "datacore/ExceptionsXi.h"
#include "tables/reference/tests/TexteNumerosEssai.h"
#include "tables/teaching/tests/PrevisionnelEssai.h"

namespace TableTrv_AlignementPrevisionnelTest {

namespace {

TEST(TableTrv_AlignementPrevisionnel, MatierePrincipale) {
  TPrevisionnelEssai f;
  const uint32_t maths = f.CreerMatiere(u"MATHS");
  const uint32_t anglais = f.CreerMatiere(u"ANGLAIS");
  const uint32_t a1 = f.CreerAlignement(maths);
  const uint32_t a2 = f.CreerAlignement(anglais);
  const uint32_t a3 = f.CreerAlignement(maths);
  EXPECT_EQ(TexteNumerosEssai(f.Alignements->NumerosAlignementsDeMatiere(maths)), TexteNumerosEssai({a1, a3}));
  EXPECT_EQ(TexteNumerosEssai(f.Alignements->NumerosAlignementsDeMatiere(anglais)), TexteNumerosEssai({a2}));
  EXPECT_EQ(f.Alignements->NumerosAlignementsDeMatiere(99).Count(), 0);
  EXPECT_THROW(f.CreerAlignement(0), EExceptionReferencementInvalide);
  EXPECT_THROW(f.CreerAlignement(99), EExceptionReferencementInvalide);
  EXPECT_THROW(f.Matieres->Supprimer(anglais), EExceptionReferencementArticleSurSuppression);
}

TEST(TableTrv_AlignementPrevisionnel, NouvelAlignementEtCouleurAServiceUnique) {
  TPrevisionnelEssai f;
  TypeAlignementPrevisionnel alignement;
  alignement.Couleur = 0x00FF00;
  alignement.NumeroMatiere = 3;
  f.Alignements->InitialiserArticle(alignement);
  EXPECT_EQ(alignement.Couleur, 0);
  EXPECT_EQ(alignement.NumeroMatiere, 0u);
  EXPECT_EQ(TXiAlignementPrevisionnel::CouleurAlignementAServiceUnique(), 0x1FFFFFFF);
}

}  // namespace

}  // namespace TableTrv_AlignementPrevisionnelTest
