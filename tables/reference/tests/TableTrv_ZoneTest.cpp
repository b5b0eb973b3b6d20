// The zones: the unique label, the display order, the built-in zones (unique
// by origin, neither modifiable nor deletable), and the origin a zone of an
// older base receives from its label.
#include "tables/structure/TableTrv_Zone.h"

#include <gtest/gtest.h>

#include "datacore/ExceptionsXi.h"
#include "tables/reference/tests/BaseEtablissementsEssai.h"
#include "tables/reference/tests/BaseTrvEssai.h"

namespace TableTrv_ZoneTest {

namespace {

TEST(TableTrv_Zone, LibelleUniqueEtOrdre) {
  TBaseEtablissementsEssai base;
  EXPECT_EQ(base.CreerZone(u"Nord", 2), 1u);
  EXPECT_EQ(base.CreerZone(u"Sud", 1), 2u);
  EXPECT_EQ(base.CreerZone(u"Est", 2), 3u);
  EXPECT_THROW(base.CreerZone(u"NORD", 5), EExceptionCreationImpossible);
  // By order, then label.
  EXPECT_EQ(NumerosIndexTrv(base.Zones->FIndexOrdreLibelle), "[2, 3, 1]");
  EXPECT_EQ(NumerosIndexTrv(base.Zones->FIndexLibelle), "[3, 1, 2]");
}

TEST(TableTrv_Zone, ZonesIntegrees) {
  TBaseEtablissementsEssai base;
  base.CreerZone(u"Nord", 0);
  base.CreerArticlesInitiaux();
  ASSERT_EQ(base.Zones->NbArticles(), 7u);
  const struct {
    TypeOrigineCreationZone Origine;
    const char* Libelle;
  } kCas[] = {{OCZ_Pre_PRAcademie, "PR Académie"},        {OCZ_Pre_Etranger, "Étranger"},
              {OCZ_Pre_PUAcademie, "PU Académie"},        {OCZ_Pre_PUHorsAcademie, "PU Hors Académie"},
              {OCZ_Pre_PUHorsSecteur, "PU Hors Secteur"}, {OCZ_Pre_PUSecteur, "PU Secteur"}};
  for (const auto& c : kCas) {
    const uint32_t numero = base.Zones->NumeroZoneDeOrigine(c.Origine);
    EXPECT_EQ(numero, static_cast<uint32_t>(c.Origine) + 1) << c.Libelle;
    TypeZone zone;
    base.Zones->LireArticle(numero, zone);
    EXPECT_EQ(VersUtf8(zone.Libelle), c.Libelle);
    EXPECT_EQ(VersUtf8(TXiZone::LibelleDeOrigine(c.Origine)), c.Libelle);
  }
  EXPECT_EQ(base.Zones->NumeroZoneDeOrigine(OCZ_Utilisateur), 0u);
  EXPECT_EQ(base.Zones->FIndexOrigineCreation->NbArticles(), 6);
}

TEST(TableTrv_Zone, ModificationEtSuppression) {
  TBaseEtablissementsEssai base;
  const uint32_t utilisateur = base.CreerZone(u"Nord", 0);
  base.CreerArticlesInitiaux();
  EXPECT_TRUE(base.Zones->EstSupprimable(utilisateur));
  EXPECT_TRUE(base.Zones->EstModifiable(utilisateur));
  for (uint32_t numero = 2; numero <= 7; ++numero) {
    EXPECT_FALSE(base.Zones->EstSupprimable(numero)) << numero;
    EXPECT_FALSE(base.Zones->EstModifiable(numero)) << numero;
  }
  // A number that designates no zone: refused.
  EXPECT_FALSE(base.Zones->EstSupprimable(0));
  EXPECT_FALSE(base.Zones->EstModifiable(99));
}

TEST(TableTrv_Zone, OrigineDeLibelle) {
  const struct {
    const char16_t* Libelle;
    TypeOrigineCreationZone Origine;
  } kCas[] = {{u"PR Académie", OCZ_Pre_PRAcademie},
              {u"pr académie", OCZ_Pre_PRAcademie},
              {u"ÉTRANGER", OCZ_Pre_Etranger},
              {u"PU ACADÉMIE", OCZ_Pre_PUAcademie},
              {u"PU Hors Académie", OCZ_Pre_PUHorsAcademie},
              {u"pu hors secteur", OCZ_Pre_PUHorsSecteur},
              {u"PU Secteur", OCZ_Pre_PUSecteur},
              {u"PU Academie", OCZ_Utilisateur},
              {u"PU Secteur ", OCZ_Utilisateur},
              {u"", OCZ_Utilisateur},
              {u"Nord", OCZ_Utilisateur}};
  for (const auto& c : kCas) EXPECT_EQ(TXiZone::OrigineCreationDeLibelle(c.Libelle), c.Origine) << VersUtf8(c.Libelle);
}

}  // namespace

}  // namespace TableTrv_ZoneTest
