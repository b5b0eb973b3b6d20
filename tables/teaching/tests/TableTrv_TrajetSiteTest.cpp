// The journeys between sites: both directions may exist, each once; the
// finders by first and second site; the references.
#include "tables/timetable/TableTrv_TrajetSite.h"

#include <gtest/gtest.h>

#include "datacore/ExceptionsXi.h"
#include "tables/reference/tests/VecteursNumeros.h"
#include "tables/teaching/tests/ContraintesEssai.h"

namespace TableTrv_TrajetSiteTest {

TEST(TableTrv_TrajetSite, TrajetsEtRecherches) {
  TContraintesEssai essai;
  const uint32_t a = essai.CreerSite(u"Annexe");
  const uint32_t b = essai.CreerSite(u"Stade");
  const uint32_t c = essai.CreerSite(u"Piscine");
  const uint32_t ab = essai.CreerTrajet(a, b, 0.25 / 24);
  const uint32_t ba = essai.CreerTrajet(b, a, 0.5 / 24);
  EXPECT_THROW(essai.CreerTrajet(a, b), EExceptionCreationImpossible);
  const uint32_t ac = essai.CreerTrajet(a, c);
  const uint32_t cb = essai.CreerTrajet(c, b);
  EXPECT_EQ(Vecteur(essai.Trajets->NumerosTrajetsDeSiteA(a)), (std::vector<uint32_t>{ab, ac}));
  EXPECT_EQ(Vecteur(essai.Trajets->NumerosTrajetsDeSiteB(b)), (std::vector<uint32_t>{ab, cb}));
  EXPECT_EQ(Vecteur(essai.Trajets->NumerosTrajetsDeSiteB(a)), std::vector<uint32_t>{ba});
  TypeTrajetSite trajet;
  essai.Trajets->LireArticle(ba, trajet);
  EXPECT_DOUBLE_EQ(trajet.DureeTrajet.FValeur, 0.5 / 24);
  EXPECT_THROW(essai.CreerTrajet(a, 0), EExceptionReferencementInvalide);
  EXPECT_THROW(essai.CreerTrajet(c + 1, a), EExceptionReferencementInvalide);
}

}  // namespace TableTrv_TrajetSiteTest
