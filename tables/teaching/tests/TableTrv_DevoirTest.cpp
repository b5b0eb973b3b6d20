#include "tables/marks/TableTrv_Devoir.h"

#include <gtest/gtest.h>

#include "datacore/ExceptionsXi.h"
#include "tables/teaching/tests/DevoirsEtCoefficientsEssai.h"

namespace TableTrv_DevoirTest {

namespace {

constexpr double cUneMilliseconde = 1 / 86400000.0;

// Fixes the program clock for the test's life.
struct THorlogeFixee {
  explicit THorlogeFixee(TDateTime AInstant) { FixerHorloge(AInstant); }
  ~THorlogeFixee() { LibererHorloge(); }
};

}  // namespace

TEST(TableTrv_Devoir, NouveauDevoir) {
  TDevoirsEtCoefficientsEssai essai;
  TypeDevoir devoir, autre;
  devoir.Verrouille = true;
  devoir.Coefficient = 512;
  essai.Devoirs->InitialiserArticle(devoir);
  essai.Devoirs->InitialiserArticle(autre);
  EXPECT_NE(GUIDToString(devoir.IdentifiantGUID), GUIDToString(TGUID{}));
  EXPECT_NE(GUIDToString(devoir.IdentifiantGUID), GUIDToString(autre.IdentifiantGUID));
  EXPECT_EQ(uint16_t{devoir.Moyenne}, 65534);
  EXPECT_EQ(uint16_t{devoir.EcartSup}, 0);
  EXPECT_EQ(uint16_t{devoir.EcartInf}, 0);
  EXPECT_TRUE(devoir.EstExtraitListe);
  EXPECT_TRUE(devoir.EstExtraitPeriode);
  EXPECT_FALSE(devoir.Verrouille);
  EXPECT_EQ(uint16_t{devoir.Coefficient}, 0);
  EXPECT_EQ(uint32_t{devoir.NumeroService}, 0u);
  EXPECT_TRUE(devoir.NatureDevoir.empty());
}

TEST(TableTrv_Devoir, RefusEtRecherches) {
  TDevoirsEtCoefficientsEssai essai;
  const uint32_t maths = essai.CreerServiceSimple(u"MATHS");
  const uint32_t anglais = essai.CreerServiceSimple(u"ANGLAIS");
  const uint32_t d1 = essai.CreerDevoir(maths, 46000, 46000.5);
  const uint32_t d2 = essai.CreerDevoir(maths, 45990, 46001.5);
  const uint32_t d3 = essai.CreerDevoir(anglais, 45995, 46000.5);
  EXPECT_THROW(essai.CreerDevoir(0, 46000), EExceptionReferencementInvalide);
  EXPECT_THROW(essai.CreerDevoir(99, 46000), EExceptionReferencementInvalide);
  TypeDevoir copie;
  essai.Devoirs->LireArticle(d1, copie);
  EXPECT_THROW(essai.Devoirs->Creer(copie), EExceptionCreationImpossible);
  copie.NumeroService = 0;
  EXPECT_THROW(essai.Devoirs->Modifier(d1, copie), EExceptionReferencementInvalide);

  TXiDevoir& devoirs = *essai.Devoirs;
  EXPECT_EQ(TexteNumerosServices(devoirs.NumerosDevoirsDeService(maths)), TexteNumerosServices({d2, d1}));
  EXPECT_EQ(TexteNumerosServices(devoirs.NumerosDevoirsDeService(anglais)), TexteNumerosServices({d3}));
  EXPECT_EQ(TexteNumerosServices(devoirs.NumerosDevoirsDeService(77)), "[]");
  EXPECT_EQ(devoirs.NombreDevoirsDeService(maths), 2);
  EXPECT_EQ(devoirs.NombreDevoirsDeService(77), 0);
  EXPECT_EQ(devoirs.NumeroDevoirDeDateCreation(maths, 46000.5), d1);
  EXPECT_EQ(devoirs.NumeroDevoirDeDateCreation(anglais, 46000.5), d3);
  EXPECT_EQ(devoirs.NumeroDevoirDeDateCreation(maths, 46000.25), 0u);
}

TEST(TableTrv_Devoir, RendreDateCreationUnique) {
  TDevoirsEtCoefficientsEssai essai;
  const uint32_t maths = essai.CreerServiceSimple(u"MATHS");
  const uint32_t anglais = essai.CreerServiceSimple(u"ANGLAIS");
  const TDateTime instant = 46000.5;
  // A clock that does not move: the instants still move on, by a millisecond
  // per retry.
  THorlogeFixee horloge(instant);
  const uint32_t d1 = essai.CreerDevoir(maths, 46000, instant);
  essai.CreerDevoir(maths, 46000, instant + cUneMilliseconde);

  TypeDevoir nouveau;
  essai.Devoirs->InitialiserArticle(nouveau);
  nouveau.NumeroService = maths;
  nouveau.DateCreation = instant;
  essai.Devoirs->RendreDateCreationUnique(nouveau, 0);
  EXPECT_EQ(essai.Devoirs->NumeroDevoirDeDateCreation(maths, nouveau.DateCreation), 0u);
  EXPECT_NEAR(nouveau.DateCreation, instant + 2 * cUneMilliseconde, cUneMilliseconde / 10);
  const uint32_t d3 = essai.Devoirs->Creer(nouveau);
  EXPECT_NE(essai.Devoirs->NumeroDevoirDeDateCreation(maths, nouveau.DateCreation), 0u);
  EXPECT_EQ(essai.Devoirs->NumeroDevoirDeDateCreation(maths, nouveau.DateCreation), d3);

  // An assessment compared with its own row keeps its instant.
  TypeDevoir lui;
  essai.Devoirs->LireArticle(d1, lui);
  essai.Devoirs->RendreDateCreationUnique(lui, d1);
  EXPECT_EQ(lui.DateCreation, instant);

  // Another service may hold the same instant.
  TypeDevoir ailleurs;
  essai.Devoirs->InitialiserArticle(ailleurs);
  ailleurs.NumeroService = anglais;
  ailleurs.DateCreation = instant;
  essai.Devoirs->RendreDateCreationUnique(ailleurs, 0);
  EXPECT_EQ(ailleurs.DateCreation, instant);
}

TEST(TableTrv_Devoir, RendreDateCreationUniqueSuitLHorloge) {
  TDevoirsEtCoefficientsEssai essai;
  const uint32_t maths = essai.CreerServiceSimple(u"MATHS");
  const TDateTime instant = 46000.5;
  essai.CreerDevoir(maths, 46000, instant);
  // A clock ahead of the refused instant gives its own time, to the millisecond.
  THorlogeFixee horloge(46010.25);
  TypeDevoir nouveau;
  essai.Devoirs->InitialiserArticle(nouveau);
  nouveau.NumeroService = maths;
  nouveau.DateCreation = instant;
  essai.Devoirs->RendreDateCreationUnique(nouveau, 0);
  EXPECT_NEAR(nouveau.DateCreation, 46010.25, cUneMilliseconde / 10);
}

}  // namespace TableTrv_DevoirTest
