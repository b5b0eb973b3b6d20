// The answers of a list: unique text within a list, display ranks, and the
// two orders in which they are listed.
#include "tables/communication/TableTrv_InternetListeReponse.h"

#include <gtest/gtest.h>

#include "datacore/ExceptionsXi.h"
#include "tables/reference/tests/InternetEssai.h"
#include "tables/reference/tests/TexteNumerosEssai.h"

namespace TableTrv_InternetListeReponseTest {

TEST(TableTrv_InternetListeReponse, OrdresDesReponses) {
  TInternetEssai essai;
  const uint32_t liste = essai.CreerEnumere(u"Repas");
  const uint32_t autre = essai.CreerEnumere(u"Sorties");
  const uint32_t viande = essai.CreerReponse(liste, 2, u"Viande");
  const uint32_t poisson = essai.CreerReponse(liste, 1, u"Poisson");
  const uint32_t legumes = essai.CreerReponse(liste, 2, u"Légumes");
  const uint32_t ailleurs = essai.CreerReponse(autre, 1, u"Viande");
  TXiInternetListeReponse& reponses = *essai.ListesReponses;
  EXPECT_EQ(TexteNumerosEssai(reponses.NumerosReponsesDEnumereParRang(liste)),
            TexteNumerosEssai({poisson, viande, legumes}));
  EXPECT_EQ(TexteNumerosEssai(reponses.NumerosReponsesDEnumere(liste)),
            TexteNumerosEssai({legumes, poisson, viande}));
  EXPECT_EQ(TexteNumerosEssai(reponses.NumerosReponsesDEnumere(autre)), TexteNumerosEssai({ailleurs}));
  EXPECT_EQ(reponses.NumerosReponsesDEnumere(999).Count(), 0);
}

TEST(TableTrv_InternetListeReponse, RefusDesDoublonsEtDesListesAbsentes) {
  TInternetEssai essai;
  const uint32_t liste = essai.CreerEnumere(u"Repas");
  essai.CreerReponse(liste, 1, u"Poisson");
  EXPECT_THROW(essai.CreerReponse(liste, 2, u"Poisson"), EExceptionCreationImpossible);
  EXPECT_THROW(essai.CreerReponse(0, 1, u"Frites"), EExceptionReferencementInvalide);
  EXPECT_THROW(essai.CreerReponse(liste + 1, 1, u"Frites"), EExceptionReferencementInvalide);
  EXPECT_THROW(essai.Enumeres->Supprimer(liste), EExceptionReferencementArticleSurSuppression);
}

}  // namespace TableTrv_InternetListeReponseTest
