// Display texts and durations of punishments; the grid's places last 55
// minutes.
#include "queries/RequetesVisu_Punition.h"

#include <gtest/gtest.h>

#include "queries/tests/VieScolaireEssai.h"
#include "tables/reference/tests/LignesEssai.h"
#include "tables/school-life/TableTrv_NaturePunition.h"
#include "tables/school-life/TableTrv_Punition.h"

namespace RequetesVisu_PunitionTest {

namespace {

uint32_t VisuPunitionNature(TBaseXiTrvEssai& ABase, const char16_t* ALibelle, TypeGenrePunition AGenre) {
  TypeNaturePunition nature{};
  nature.Libelle = ALibelle;
  nature.GenrePunition = AGenre;
  return CreerLigne(*ABase.XiNaturePunition(), nature);
}

TEST(RequetesVisu_Punition, TextesEtDurees) {
  TDossierVieScolaireEssai essai;
  TRequetesVisuPunition& visu = *essai.VisuPunition;
  const uint32_t exclusion = VisuPunitionNature(*essai.Base, u"Exclusion de cours", GP_ExclusionCours);
  const uint32_t retenue = VisuPunitionNature(*essai.Base, u"Retenue", GP_Retenues);
  TypePunition punition{};
  punition.NumeroNaturePunition = exclusion;
  punition.DureePunition = 2;
  punition.DateDemande = EncodeDate(2025, 11, 4) + EncodeTime(9, 15, 0, 0);
  punition.Circonstance = u"Bavardages";
  const uint32_t numero = CreerLigne(*essai.Base->XiPunition(), punition);
  EXPECT_EQ(visu.DureePunitionEnMinutes(punition), 110);
  EXPECT_EQ(visu.CirconstancePunition(numero), u"Bavardages");
  EXPECT_EQ(visu.DateDemandePunition(numero), u"04/11/2025");
  EXPECT_EQ(visu.NaturePunition(numero), u"Exclusion de cours");
  punition.NumeroNaturePunition = retenue;
  EXPECT_EQ(visu.DureePunitionEnMinutes(punition), 2);
  // A missing nature is no course exclusion.
  punition.NumeroNaturePunition = 40;
  EXPECT_EQ(visu.DureePunitionEnMinutes(punition), 2);
  EXPECT_EQ(visu.CirconstancePunition(99), u"");
  EXPECT_EQ(visu.DateDemandePunition(99), u"");
  EXPECT_EQ(visu.NaturePunition(99), u"");
}

}  // namespace

}  // namespace RequetesVisu_PunitionTest
