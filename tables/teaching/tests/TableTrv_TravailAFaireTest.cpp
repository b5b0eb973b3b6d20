#include "tables/lesson-book/TableTrv_TravailAFaire.h"

#include <gtest/gtest.h>

#include "tables/reference/tests/TexteNumerosEssai.h"
#include "tables/teaching/tests/CahierDeTexteEssai.h"

namespace TableTrv_TravailAFaireTest {

TEST(TableTrv_TravailAFaire, GenreDuTravail) {
  TCahierDeTexteEssai essai;
  const uint32_t apprendre = essai.CreerTravail(46000, G1_AApprendre);
  const uint32_t faire = essai.CreerTravail(46000, G2_AFaire);
  const uint32_t sansGenre = essai.CreerTravail(46000, G0_Tous);
  EXPECT_EQ(essai.Travaux->GenreTAFDeTravail(apprendre), G1_AApprendre);
  EXPECT_EQ(essai.Travaux->GenreTAFDeTravail(faire), G2_AFaire);
  EXPECT_EQ(essai.Travaux->GenreTAFDeTravail(0), G0_Tous);
  EXPECT_EQ(essai.Travaux->GenreTAFDeTravail(999), G0_Tous);
  EXPECT_TRUE(essai.Travaux->EstAApprendre(apprendre));
  EXPECT_FALSE(essai.Travaux->EstAFaire(apprendre));
  EXPECT_TRUE(essai.Travaux->EstAFaire(faire));
  EXPECT_FALSE(essai.Travaux->EstAApprendre(faire));
  EXPECT_FALSE(essai.Travaux->EstAApprendre(sansGenre));
  EXPECT_FALSE(essai.Travaux->EstAFaire(sansGenre));
  EXPECT_FALSE(essai.Travaux->EstAApprendre(999));
  EXPECT_FALSE(essai.Travaux->EstAFaire(999));
}

TEST(TableTrv_TravailAFaire, NouvelleLigneVide) {
  TCahierDeTexteEssai essai;
  TypeTravailAFaire travail{7, 3.5, u"x", G2_AFaire, u"y"};
  essai.Travaux->InitialiserArticle(travail);
  EXPECT_EQ(travail.Ident, 0u);
  EXPECT_EQ(travail.Date, 0.0);
  EXPECT_EQ(travail.GenreTAF, G0_Tous);
  EXPECT_TRUE(travail.Libelle.empty());
  EXPECT_TRUE(travail.Titre.empty());
}

TEST(TableTrv_TravailAFaire, TravauxEntreDates) {
  TCahierDeTexteEssai essai;
  const uint32_t jour3Midi = essai.CreerTravail(46003.5);
  const uint32_t jour1 = essai.CreerTravail(46001);
  const uint32_t jour2a = essai.CreerTravail(46002);
  const uint32_t jour0 = essai.CreerTravail(46000);
  const uint32_t jour2b = essai.CreerTravail(46002);
  const uint32_t jour5 = essai.CreerTravail(46005);
  const struct {
    const char* nom;
    TDateTime debut;
    TDateTime fin;
    std::string attendu;
  } cas[] = {
      {"un jour, deux travaux par numero", 46002, 46002, TexteNumerosEssai({jour2a, jour2b})},
      {"bornes comprises", 46001, 46002, TexteNumerosEssai({jour1, jour2a, jour2b})},
      {"debut sans travail", 46000.25, 46001, TexteNumerosEssai({jour1})},
      {"midi exclu a minuit", 46002, 46003, TexteNumerosEssai({jour2a, jour2b})},
      {"midi compris", 46003, 46003.5, TexteNumerosEssai({jour3Midi})},
      {"tout", 0, 50000, TexteNumerosEssai({jour0, jour1, jour2a, jour2b, jour3Midi, jour5})},
      {"debut apres fin", 46002, 46001, TexteNumerosEssai(std::initializer_list<uint32_t>{})},
      {"apres le dernier", 46006, 47000, TexteNumerosEssai(std::initializer_list<uint32_t>{})},
      {"trou", 46004, 46004.9, TexteNumerosEssai(std::initializer_list<uint32_t>{})},
  };
  for (const auto& c : cas)
    EXPECT_EQ(TexteNumerosEssai(essai.Travaux->NumerosTravauxEntreDates(c.debut, c.fin)), c.attendu) << c.nom;
}

}  // namespace TableTrv_TravailAFaireTest
