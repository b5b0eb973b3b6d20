// The availabilities: references by kind of article, the finders by article,
// weeks and kind, and the packed occupancy cells.
#include "tables/timetable/TableTrv_Disponibilite.h"

#include <gtest/gtest.h>

#include "datacore/ExceptionsXi.h"
#include "tables/reference/tests/TexteNumerosEssai.h"
#include "tables/teaching/tests/DisponibilitesEssai.h"

namespace TableTrv_DisponibiliteTest {

TEST(TableTrv_Disponibilite, ReferencesParGenreDArticle) {
  TDisponibilitesEssai essai;
  const uint32_t prof = essai.Ressources.CreerProfesseur(u"DUPONT");
  const uint32_t classe = essai.Ressources.CreerClasse(u"6A");
  const uint32_t salle = essai.Ressources.CreerSalle(u"S1");
  const uint32_t cours = essai.Ressources.CreerCours();
  EXPECT_NE(essai.CreerDisponibilite(GA_Professeur, prof, GD_Voeu), 0u);
  EXPECT_NE(essai.CreerDisponibilite(GA_Classe, classe, GD_IndisponibiliteDure), 0u);
  EXPECT_NE(essai.CreerDisponibilite(GA_Salle, salle, GD_Priorite1), 0u);
  EXPECT_NE(essai.CreerDisponibilite(GA_Cours, cours, GD_Priorite2), 0u);
  EXPECT_THROW(essai.CreerDisponibilite(GA_Professeur, 0, GD_Voeu), EExceptionReferencementInvalide);
  EXPECT_THROW(essai.CreerDisponibilite(GA_Salle, 999, GD_Voeu), EExceptionReferencementInvalide);
  // A teacher still pointed to cannot be deleted.
  EXPECT_THROW(essai.Ressources.Professeurs.Professeurs->Supprimer(prof), EExceptionReferencementArticleSurSuppression);
}

TEST(TableTrv_Disponibilite, ValeursParDefaut) {
  TDisponibilitesEssai essai;
  TypeDisponibilite dispo;
  dispo.GenreArticle = GA_Cours;
  dispo.NumeroArticle = 5;
  dispo.DomaineDisponibilite = DomaineComplet;
  essai.Disponibilites->InitialiserArticle(dispo);
  EXPECT_EQ(dispo.GenreArticle, GA_Professeur);
  EXPECT_EQ(dispo.NumeroArticle, 0u);
  EXPECT_EQ(dispo.GenreDisponibilite, GD_Voeu);
  EXPECT_EQ(dispo.DomaineDisponibilite.NombreSemaines(), 0);
}

TEST(TableTrv_Disponibilite, DisponibilitesDArticleParGenreEtDomaine) {
  TDisponibilitesEssai essai;
  const uint32_t prof = essai.Ressources.CreerProfesseur(u"DUPONT");
  const uint32_t autre = essai.Ressources.CreerProfesseur(u"MARTIN");
  const uint32_t classe = essai.Ressources.CreerClasse(u"6A");
  const uint32_t souple = essai.CreerDisponibilite(GA_Professeur, prof, GD_IndisponibiliteSouple,
                                                   DomaineDeSemaines({1, 2}));
  const uint32_t voeu = essai.CreerDisponibilite(GA_Professeur, prof, GD_Voeu, DomaineDeSemaines({3}));
  const uint32_t voeu2 = essai.CreerDisponibilite(GA_Professeur, prof, GD_Voeu, DomaineDeSemaines({2, 10}), 5, 6);
  essai.CreerDisponibilite(GA_Professeur, autre, GD_Voeu, DomaineDeSemaines({2}));
  // The same number under another kind of article is another article.
  const uint32_t deClasse = essai.CreerDisponibilite(GA_Classe, classe, GD_Voeu, DomaineDeSemaines({2}));

  // Index order: kind of availability first (wishes before soft ones).
  EXPECT_EQ(TexteNumerosEssai(essai.Disponibilites->NumerosDisponibilitesDArticle(prof, GA_Professeur)),
            TexteNumerosEssai({voeu, voeu2, souple}));
  EXPECT_EQ(TexteNumerosEssai(essai.Disponibilites->NumerosDisponibilitesDArticle(classe, GA_Classe)),
            TexteNumerosEssai({deClasse}));
  EXPECT_EQ(essai.Disponibilites->NumerosDisponibilitesDArticle(prof, GA_Salle).Count(), 0);

  EXPECT_EQ(TexteNumerosEssai(essai.Disponibilites->NumerosDisponibilitesDArticleDansDomaine(
                prof, GA_Professeur, DomaineDeSemaines({2}))),
            TexteNumerosEssai({voeu2, souple}));
  EXPECT_EQ(essai.Disponibilites
                ->NumerosDisponibilitesDArticleDansDomaine(prof, GA_Professeur, DomaineDeSemaines({20}))
                .Count(),
            0);
  // Weeks beyond 52 never meet.
  TypeDomaine horsAnnee;
  horsAnnee.Inclure(53);
  EXPECT_EQ(essai.Disponibilites->NumerosDisponibilitesDArticleDansDomaine(prof, GA_Professeur, horsAnnee).Count(),
            0);

  EXPECT_EQ(TexteNumerosEssai(essai.Disponibilites->NumerosDisponibilitesDArticleDeGenreDansDomaine(
                prof, GA_Professeur, DomaineComplet, GD_Voeu)),
            TexteNumerosEssai({voeu, voeu2}));
  EXPECT_EQ(TexteNumerosEssai(essai.Disponibilites->NumerosDisponibilitesDArticleDeGenreDansDomaine(
                prof, GA_Professeur, DomaineDeSemaines({10}), GD_Voeu)),
            TexteNumerosEssai({voeu2}));
  EXPECT_EQ(essai.Disponibilites
                ->NumerosDisponibilitesDArticleDeGenreDansDomaine(prof, GA_Professeur, DomaineComplet, GD_Priorite1)
                .Count(),
            0);
}

TEST(TableTrv_Disponibilite, CellulesComposeesEtDecomposees) {
  uint32_t cellule = 0;
  ComposerCellule(5, 0x01000000u, cellule);
  EXPECT_EQ(cellule, 0x01000005u);
  ComposerCelluleMarquee(5, true, 0x01000000u, cellule);
  EXPECT_EQ(cellule, 0x11000005u);
  ComposerCelluleMarquee(5, false, 0x01000000u, cellule);
  EXPECT_EQ(cellule, 0x01000005u);

  uint32_t valeur = 0;
  uint32_t drapeaux = 0;
  DecomposerCellule(0xFF123456u, valeur, drapeaux);
  EXPECT_EQ(valeur, 0x123456u);
  EXPECT_EQ(drapeaux, 0x7F000000u);  // bit 31 is no flag

  // Value 5 and the signal bit alone.
  bool marque = false;
  EXPECT_TRUE(DecomposerCelluleMarquee(0x10000005u, drapeaux, marque, valeur));
  EXPECT_TRUE(marque);
  EXPECT_EQ(valeur, 5u);
  EXPECT_EQ(drapeaux, cBitSignalCellule);
  EXPECT_FALSE(DecomposerCelluleMarquee(0x02000007u, drapeaux, marque, valeur));
  EXPECT_FALSE(marque);
  EXPECT_EQ(valeur, 7u);
  EXPECT_EQ(drapeaux, 0x02000000u);

  cellule = 0x12ABCDEFu;
  RemplacerValeurCellule(cellule, 9);
  EXPECT_EQ(cellule, 0x12000009u);

  uint32_t compteur = 41;
  IncrementerCompteur(compteur);
  EXPECT_EQ(compteur, 42u);
}

TEST(TableTrv_Disponibilite, ZonesAlloueesEffaceesLiberees) {
  uint8_t* zone = AllouerZone(8);
  ASSERT_NE(zone, nullptr);
  for (int i = 0; i < 8; ++i) {
    EXPECT_EQ(zone[i], 0);
    zone[i] = 0xAA;
  }
  EffacerZone(2, 3, zone);
  const uint8_t attendus[8] = {0xAA, 0xAA, 0, 0, 0, 0xAA, 0xAA, 0xAA};
  for (int i = 0; i < 8; ++i) EXPECT_EQ(zone[i], attendus[i]) << i;
  // Clearing past the end stops at the end of the block; past it, nothing.
  EffacerZone(6, 100, zone);
  EXPECT_EQ(zone[5], 0xAA);
  EXPECT_EQ(zone[6], 0);
  EXPECT_EQ(zone[7], 0);
  EffacerZone(50, 4, zone);
  EffacerZone(0, 4, nullptr);
  EXPECT_EQ(LibererZone(zone), 0);
  EXPECT_EQ(zone, nullptr);
  EXPECT_EQ(LibererZone(zone), 0);
  EXPECT_EQ(AllouerZone(0), nullptr);
}

}  // namespace TableTrv_DisponibiliteTest
