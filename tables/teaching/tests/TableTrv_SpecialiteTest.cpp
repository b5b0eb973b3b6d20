// The specialities: a label unique within its orientation, the orientation
// required and the sector optional, the finders by orientation and sector.
#include <gtest/gtest.h>

#include <vector>

#include "datacore/ExceptionsXi.h"
#include "tables/reference/tests/VecteursNumeros.h"
#include "tables/forecast/TableTrv_Specialite.h"
#include "tables/teaching/tests/OrientationsEssai.h"

namespace TableTrv_SpecialiteTest {

TEST(TableTrv_Specialite, LibelleUniqueParOrientation) {
  TOrientationsEssai essai;
  const uint32_t bac = essai.CreerOrientation(u"Bac pro");
  const uint32_t cap = essai.CreerOrientation(u"CAP");
  const uint32_t venteBac = essai.CreerSpecialite(bac, u"Vente");
  const uint32_t venteCap = essai.CreerSpecialite(cap, u"Vente");
  EXPECT_NE(venteBac, venteCap);
  EXPECT_THROW(essai.CreerSpecialite(bac, u"VENTE"), EExceptionCreationImpossible);
  EXPECT_EQ(essai.Specialites->NumeroDeLibelle(cap, u"vente"), venteCap);
  EXPECT_EQ(essai.Specialites->NumeroDeLibelle(bac, u"Vente"), venteBac);
  EXPECT_EQ(essai.Specialites->NumeroDeLibelle(bac, u"Cuisine"), 0u);
}

TEST(TableTrv_Specialite, References) {
  TOrientationsEssai essai;
  const uint32_t bac = essai.CreerOrientation(u"Bac pro");
  EXPECT_THROW(essai.CreerSpecialite(0, u"Vente"), EExceptionReferencementInvalide);
  EXPECT_THROW(essai.CreerSpecialite(bac, u"Vente", 7), EExceptionReferencementInvalide);
  const uint32_t secteur = essai.CreerSecteur(u"Commerce");
  EXPECT_NE(essai.CreerSpecialite(bac, u"Vente", secteur), 0u);
  EXPECT_NE(essai.CreerSpecialite(bac, u"Accueil"), 0u);
  EXPECT_THROW(essai.Orientations->Supprimer(bac), EExceptionReferencementArticleSurSuppression);
  EXPECT_THROW(essai.Secteurs->Supprimer(secteur), EExceptionReferencementArticleSurSuppression);
}

TEST(TableTrv_Specialite, Recherches) {
  TOrientationsEssai essai;
  const uint32_t bac = essai.CreerOrientation(u"Bac pro");
  const uint32_t cap = essai.CreerOrientation(u"CAP");
  const uint32_t commerce = essai.CreerSecteur(u"Commerce");
  const uint32_t vente = essai.CreerSpecialite(bac, u"Vente", commerce);
  const uint32_t accueil = essai.CreerSpecialite(bac, u"Accueil");
  const uint32_t cuisine = essai.CreerSpecialite(cap, u"Cuisine");
  const uint32_t caisse = essai.CreerSpecialite(cap, u"Caisse", commerce);
  TCardinalDynArray numeros;
  essai.Specialites->NumerosSpecialitesDOrientation(bac, numeros);
  EXPECT_EQ(Vecteur(numeros), (std::vector<uint32_t>{accueil, vente}));
  essai.Specialites->NumerosSpecialitesDOrientation(cap, numeros);
  EXPECT_EQ(Vecteur(numeros), (std::vector<uint32_t>{caisse, cuisine}));
  essai.Specialites->NumerosSpecialitesDeSecteurDActivite(commerce, numeros);
  EXPECT_EQ(Vecteur(numeros), (std::vector<uint32_t>{vente, caisse}));
  essai.Specialites->NumerosSpecialitesDeSecteurDActivite(0, numeros);
  EXPECT_EQ(Vecteur(numeros), (std::vector<uint32_t>{accueil, cuisine}));
  essai.Specialites->NumerosSpecialitesDOrientation(99, numeros);
  EXPECT_TRUE(Vecteur(numeros).empty());
}

}  // namespace TableTrv_SpecialiteTest
