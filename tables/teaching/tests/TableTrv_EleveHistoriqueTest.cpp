// The former pupils: their key (surname, first name, date of birth, texts
// without regard to case), which the national number takes no part in.
#include "tables/people/TableTrv_EleveHistorique.h"

#include <gtest/gtest.h>

#include "datacore/ExceptionsXi.h"
#include "tables/teaching/tests/HistoriqueEssai.h"

namespace TableTrv_EleveHistoriqueTest {

namespace {

TEST(TableTrv_EleveHistorique, CleNomPrenomNaissance) {
  THistoriqueEssai f;
  const TDateTime naissance = EncodeDate(2005, 3, 2);
  const uint32_t paul = f.CreerEleveHistorique(u"BERNARD", u"Paul", naissance, u"123456789AB");
  EXPECT_THROW(f.CreerEleveHistorique(u"BERNARD", u"Paul", naissance, u"987654321CD"), EExceptionCreationImpossible);
  EXPECT_THROW(f.CreerEleveHistorique(u"Bernard", u"PAUL", naissance), EExceptionCreationImpossible);
  const uint32_t jumeau = f.CreerEleveHistorique(u"BERNARD", u"Pierre", naissance);
  const uint32_t homonyme = f.CreerEleveHistorique(u"BERNARD", u"Paul", EncodeDate(2006, 1, 1));
  EXPECT_EQ(f.ElevesHistoriques->NumeroEleveHistorique(u"BERNARD", u"Paul", naissance), paul);
  EXPECT_EQ(f.ElevesHistoriques->NumeroEleveHistorique(u"bernard", u"paul", naissance), paul);
  EXPECT_EQ(f.ElevesHistoriques->NumeroEleveHistorique(u"BERNARD", u"Pierre", naissance), jumeau);
  EXPECT_EQ(f.ElevesHistoriques->NumeroEleveHistorique(u"BERNARD", u"Paul", EncodeDate(2006, 1, 1)), homonyme);
  EXPECT_EQ(f.ElevesHistoriques->NumeroEleveHistorique(u"BERNARD", u"Paul", EncodeDate(2007, 1, 1)), 0u);
  TypeEleveHistorique eleve;
  eleve.Nom = u"X";
  eleve.DateDeNaissance = naissance;
  f.ElevesHistoriques->InitialiserArticle(eleve);
  EXPECT_EQ(eleve.Nom, u"");
  EXPECT_EQ(eleve.DateDeNaissance, 0);
}

}  // namespace

}  // namespace TableTrv_EleveHistoriqueTest
