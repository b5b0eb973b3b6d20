// The MEF: the unique couple of codes and its finder, the finders by level
// (in code order) and by import-mirror MEF, the references, and the pupils
// per class that a new MEF takes from the forecast settings.
#include "tables/structure/TableTrv_MEF.h"

#include <gtest/gtest.h>

#include "datacore/ExceptionsXi.h"
#include "tables/settings/ParametresTrv_Previsionnel.h"
#include "tables/administrative-import/TableTrv_MEFGEP.h"
#include "tables/structure/TableTrv_Niveau.h"
#include "tables/reference/tests/BaseElevesEssai.h"

namespace TableTrv_MEFTest {

namespace {

TEST(TableTrv_MEF, CodesUniquesEnsemble) {
  TBaseElevesEssai base;
  const uint32_t a = base.CreerMEF(u"10010012110", u"A");
  const uint32_t b = base.CreerMEF(u"10010012110", u"B");
  EXPECT_NE(a, b);
  EXPECT_THROW(base.CreerMEF(u"10010012110", u"A"), EExceptionCreationImpossible);
  EXPECT_EQ(base.X->MEF->NbArticles(), 2u);

  const struct {
    const char16_t* Code;
    const char16_t* Code2;
    uint32_t Numero;
  } kCas[] = {{u"10010012110", u"A", a},
              {u"10010012110", u"B", b},
              {u"10010012110", u"", 0},
              {u"10010012110", u"C", 0},
              {u"1001001211", u"A", 0},
              {u"", u"", 0}};
  for (const auto& c : kCas)
    EXPECT_EQ(base.X->MEF->GetNumeroMEF(c.Code, c.Code2), c.Numero) << Utf8Eleves(c.Code) << Utf8Eleves(c.Code2);
}

TEST(TableTrv_MEF, MEFsDeNiveauEnOrdreDeCode) {
  TBaseElevesEssai base;
  const uint32_t sixieme = base.CreerNiveau(u"6ème");
  const uint32_t cinquieme = base.CreerNiveau(u"5ème");
  const uint32_t m1 = base.CreerMEF(u"300", u"", sixieme);
  const uint32_t m2 = base.CreerMEF(u"100", u"", sixieme);
  const uint32_t m3 = base.CreerMEF(u"200", u"", cinquieme);
  const uint32_t m4 = base.CreerMEF(u"250", u"", sixieme);
  const uint32_t m5 = base.CreerMEF(u"050", u"");
  EXPECT_EQ(VecteurEleves(base.X->MEF->GetMEFsDeNiveau(sixieme)), (std::vector<uint32_t>{m2, m4, m1}));
  EXPECT_EQ(VecteurEleves(base.X->MEF->GetMEFsDeNiveau(cinquieme)), (std::vector<uint32_t>{m3}));
  EXPECT_EQ(VecteurEleves(base.X->MEF->GetMEFsDeNiveau(0)), (std::vector<uint32_t>{m5}));
  EXPECT_TRUE(VecteurEleves(base.X->MEF->GetMEFsDeNiveau(cinquieme + 1)).empty());

  EXPECT_EQ(base.X->MEF->GetNumeroNiveau(m1), sixieme);
  EXPECT_EQ(base.X->MEF->GetNumeroNiveau(m3), cinquieme);
  EXPECT_EQ(base.X->MEF->GetNumeroNiveau(m5), 0u);
  EXPECT_EQ(base.X->MEF->GetNumeroNiveau(0), 0u);
  EXPECT_EQ(base.X->MEF->GetNumeroNiveau(m5 + 1), 0u);
}

TEST(TableTrv_MEF, MEFsDeMEFGEP) {
  TBaseElevesEssai base;
  const uint32_t g1 = base.CreerMEFGEP(u"G1", u"");
  const uint32_t g2 = base.CreerMEFGEP(u"G2", u"");
  const uint32_t m1 = base.CreerMEF(u"Z", u"", 0, g2);
  const uint32_t m2 = base.CreerMEF(u"A", u"", 0, g1);
  const uint32_t m3 = base.CreerMEF(u"M", u"", 0, g2);
  EXPECT_EQ(VecteurEleves(base.X->MEF->GetMEFsDeMEFGEP(g2)), (std::vector<uint32_t>{m1, m3}));
  EXPECT_EQ(VecteurEleves(base.X->MEF->GetMEFsDeMEFGEP(g1)), (std::vector<uint32_t>{m2}));
  EXPECT_TRUE(VecteurEleves(base.X->MEF->GetMEFsDeMEFGEP(0)).empty());
}

TEST(TableTrv_MEF, References) {
  TBaseElevesEssai base;
  const uint32_t niveau = base.CreerNiveau(u"6ème");
  const uint32_t mefGEP = base.CreerMEFGEP(u"G", u"");
  // Both may be missing.
  EXPECT_NE(base.CreerMEF(u"A", u""), 0u);
  EXPECT_THROW(base.CreerMEF(u"B", u"", niveau + 1), EExceptionReferencementInvalide);
  EXPECT_THROW(base.CreerMEF(u"C", u"", 0, mefGEP + 1), EExceptionReferencementInvalide);
  const uint32_t mef = base.CreerMEF(u"D", u"", niveau, mefGEP);
  EXPECT_THROW(base.X->Niveaux->Supprimer(niveau), EExceptionReferencementArticleSurSuppression);
  EXPECT_THROW(base.X->MEFGEP->Supprimer(mefGEP), EExceptionReferencementArticleSurSuppression);
  EXPECT_TRUE(base.X->MEF->EstModifiable(mef));
  EXPECT_TRUE(base.X->MEF->EstSupprimable(mef));
  EXPECT_TRUE(base.X->MEF->Supprimer(mef));
  EXPECT_TRUE(base.X->Niveaux->Supprimer(niveau));
}

TEST(TableTrv_MEF, EffectifParClasseDesPrevisions) {
  TBaseElevesEssai base;
  TypeMEF mef;
  base.X->MEF->InitialiserArticle(mef);
  EXPECT_EQ(mef.EffectifParClasse, 30u);
  EXPECT_EQ(mef.EffectifMEF, 0u);
  EXPECT_FALSE(mef.CreationManuelle);
  EXPECT_TRUE(mef.Code.empty());
  const uint32_t avant = base.CreerMEF(u"A", u"");

  base.X->Previsionnel->SetNombreElevesParClasseParDefaut(24);
  base.X->MEF->InitialiserArticle(mef);
  EXPECT_EQ(mef.EffectifParClasse, 24u);
  const uint32_t apres = base.CreerMEF(u"B", u"");

  TypeMEF lu;
  base.X->MEF->LireArticle(avant, lu);
  EXPECT_EQ(lu.EffectifParClasse, 30u);
  base.X->MEF->LireArticle(apres, lu);
  EXPECT_EQ(lu.EffectifParClasse, 24u);
}

}  // namespace

}  // namespace TableTrv_MEFTest
