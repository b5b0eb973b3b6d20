// The pupils' answers: one per item and pupil, the finders, and the reads
// that answer the empty record for a pupil who did not answer.
#include "tables/communication/TableTrv_InternetReponseQuest.h"

#include <gtest/gtest.h>

#include "datacore/ExceptionsXi.h"
#include "tables/reference/tests/InternetEssai.h"
#include "tables/reference/tests/TexteNumerosEssai.h"

namespace TableTrv_InternetReponseQuestTest {

TEST(TableTrv_InternetReponseQuest, UneReponseParEleveEtRecherches) {
  TInternetEssai essai;
  const uint32_t categorie = essai.CreerCategorie(u"Sorties");
  const uint32_t i1 = essai.CreerInfo(u"Musée", categorie);
  const uint32_t i2 = essai.CreerInfo(u"Cinéma", categorie);
  const uint32_t e1 = essai.CreerEleve(u"Martin");
  const uint32_t e2 = essai.CreerEleve(u"Bernard");
  const uint32_t r1 = essai.CreerReponseQuest(i1, e2, u"oui");
  const uint32_t r2 = essai.CreerReponseQuest(i2, e1);
  const uint32_t r3 = essai.CreerReponseQuest(i1, e1);
  EXPECT_THROW(essai.CreerReponseQuest(i1, e1), EExceptionCreationImpossible);
  EXPECT_THROW(essai.CreerReponseQuest(i1, 0), EExceptionReferencementInvalide);
  EXPECT_THROW(essai.CreerReponseQuest(0, e1), EExceptionReferencementInvalide);
  EXPECT_THROW(essai.CreerReponseQuest(i1, e2 + 3), EExceptionReferencementInvalide);

  TXiInternetReponseQuest& reponses = *essai.Reponses;
  EXPECT_EQ(reponses.NumeroReponse(i1, e2), r1);
  EXPECT_EQ(reponses.NumeroReponse(i2, e2), 0u);
  EXPECT_EQ(TexteNumerosEssai(reponses.NumerosReponsesDInfo(i1)), TexteNumerosEssai({r3, r1}));
  EXPECT_EQ(TexteNumerosEssai(reponses.NumerosReponsesDEleve(e1)), TexteNumerosEssai({r3, r2}));
  EXPECT_EQ(reponses.NumerosReponsesDEleve(e2 + 3).Count(), 0);
  EXPECT_THROW(essai.Eleves.X->Eleves->Supprimer(e2), EExceptionReferencementArticleSurSuppression);
}

TEST(TableTrv_InternetReponseQuest, LectureDesReponses) {
  TInternetEssai essai;
  const uint32_t info = essai.CreerInfo(u"Musée", essai.CreerCategorie(u"Sorties"));
  const uint32_t e1 = essai.CreerEleve(u"Martin");
  const uint32_t e2 = essai.CreerEleve(u"Bernard");
  TypeInternetReponseQuest reponse;
  essai.Reponses->InitialiserArticle(reponse);
  reponse.NumeroInternetInfosDiverses = info;
  reponse.NumeroEleve = e1;
  reponse.DateReponse = 45000.25;
  reponse.ReponseEnumere.Inclure(2);
  reponse.TexteReponse = u"Non merci";
  reponse.ReponseSurInternet = true;
  const uint32_t numero = essai.Reponses->Creer(reponse);

  TXiInternetReponseQuest& reponses = *essai.Reponses;
  uint32_t trouve = 99;
  EXPECT_TRUE(reponses.TryGetNumeroReponse(info, e1, trouve));
  EXPECT_EQ(trouve, numero);
  EXPECT_FALSE(reponses.TryGetNumeroReponse(info, e2, trouve));
  EXPECT_EQ(trouve, 0u);

  TypeInternetReponseQuest lue;
  EXPECT_TRUE(reponses.LireReponse(info, e1, lue));
  EXPECT_EQ(lue.TexteReponse, u"Non merci");
  EXPECT_EQ(lue.DateReponse, 45000.25);
  EXPECT_TRUE(lue.ReponseEnumere.Contient(2));
  EXPECT_FALSE(lue.ReponseEnumere.Contient(1));
  EXPECT_TRUE(lue.ReponseSurInternet);

  // A pupil who did not answer: False and every field zero or empty.
  EXPECT_FALSE(reponses.LireReponse(info, e2, lue));
  EXPECT_EQ(lue.Ident, 0u);
  EXPECT_EQ(lue.NumeroInternetInfosDiverses, 0u);
  EXPECT_EQ(lue.NumeroEleve, 0u);
  EXPECT_EQ(lue.DateReponse, 0.0);
  EXPECT_TRUE(lue.ReponseEnumere.EstVide());
  EXPECT_EQ(lue.TexteReponse, u"");
  EXPECT_FALSE(lue.ReponseSurInternet);

  EXPECT_TRUE(reponses.EstRepondu(info, e1));
  EXPECT_FALSE(reponses.EstRepondu(info, e2));
  EXPECT_FALSE(reponses.EstRepondu(0, 0));
}

TEST(TableTrv_InternetReponseQuest, EnsembleDesReponsesSurHuitOctets) {
  TypeEnsembleReponsesInternet ensemble;
  ensemble.Inclure(1).Inclure(63).Inclure(64);
  EXPECT_EQ(ensemble.FOctets[0], 0x02);
  EXPECT_EQ(ensemble.FOctets[7], 0x80);
  EXPECT_FALSE(ensemble.Contient(64));
}

}  // namespace TableTrv_InternetReponseQuestTest
