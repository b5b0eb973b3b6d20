#include "tables/settings/Type_ParametresCalculateur.h"

#include <gtest/gtest.h>

#include "tables/common/LongSet.h"

namespace Type_ParametresCalculateurTest {

namespace {

int32_t Poids(const TypeOptions& AOptions, TypeGenreOption AOption) {
  return AOptions[static_cast<size_t>(AOption)];
}

}  // namespace

TEST(Type_ParametresCalculateur, PaysDistribution) {
  EXPECT_EQ(GetPaysDistribution(), IBP_FRANCE);
  EXPECT_EQ(GetCodePaysDistribution(), u"fr");
  EXPECT_EQ(Chaine(TypeInfo_TypeInfoBasePaysDistribution.NomsValeurs[IBP_MAROC]), u"IBP_MAROC");
}

TEST(Type_ParametresCalculateur, ParametresSelonPaysDeLaFrance) {
  TypeParametresSelonPays p;
  // Whatever the record held before is replaced.
  p.IndicatifTelephoniqueDef = u"+39";
  p.JoursLibresDef[0][0] = true;
  p.VerrouillageActifDef = true;
  InitialiserParametresSelonPays(p);
  EXPECT_EQ(p.PlacesParSequenceDef, 2u);
  EXPECT_EQ(p.SequencesParJourDef, 10u);
  EXPECT_FALSE(p.RegrouperAutourDemiPensionDef);
  EXPECT_TRUE(p.CompterTrousAutourDPProfDef);
  EXPECT_TRUE(p.CompterTrousAutourDPClasseDef);
  EXPECT_FALSE(p.EtalerCoursSurSemaineDef);
  EXPECT_EQ(p.OptionsCalculDef, (TypeOptions{10, 30, -10, -10, -200, 50, 15, 30, -20, -70, -30}));
  EXPECT_EQ(Poids(p.OptionsCalculDef, TypeGenreOption::Regroupement), 30);
  EXPECT_EQ(Poids(p.OptionsCalculDef, TypeGenreOption::JourneeLibre), 50);
  EXPECT_EQ(Poids(p.OptionsCalculDef, TypeGenreOption::TrouQuinzaine), -30);
  EXPECT_EQ(p.TailleNumeroNationalEleve, 13);
  EXPECT_EQ(p.QuotiteProfesseurParDefautDef.EnUnites(24), 18);
  EXPECT_EQ(p.NombreSemainesParDefaut, 36);
  for (size_t demi = 0; demi < 2; ++demi)
    for (size_t position = 0; position < 7; ++position)
      EXPECT_EQ(bool(p.JoursLibresDef[demi][position]), demi == 1 && (position == 2 || position == 5))
          << demi << " " << position;
  EXPECT_FALSE(p.VerrouillageActifDef);
  EXPECT_EQ(p.NbSemainesT1, 12);
  EXPECT_EQ(p.NbSemainesT2, 12);
  EXPECT_EQ(p.NbSemainesS1, 18);
  EXPECT_EQ(p.IndicatifTelephoniqueDef, u"+33");
  EXPECT_EQ(p.OptionsSecondairesEtalementCours.Regroupement, -10);
  EXPECT_EQ(p.OptionsSecondairesEtalementCours.JourneeLibre, -50);
  EXPECT_TRUE(p.OptionsSecondairesEtalementCours.EtatCoche);
}

TEST(Type_ParametresCalculateur, ValeursParDefautGrille) {
  TypeValeursParDefautGrille v;
  v.JoursOuvres[6] = true;
  InitialiserValeursParDefautGrille(v);
  for (size_t rang = 0; rang < 7; ++rang) EXPECT_EQ(bool(v.JoursOuvres[rang]), rang <= 5) << rang;
  EXPECT_EQ(v.PremierJourSemaine, 2u);
  EXPECT_EQ(v.PlacesParSequence, 2u);
  EXPECT_EQ(v.SequencesParJour, 10u);
  EXPECT_EQ(v.DureeSequence.EnUnites(1440), 60);
  EXPECT_TRUE(TypeDuree::EstEgaleAReel(v.DureeSequence, 1.0 / 24));
}

TEST(Type_ParametresCalculateur, OptionsCalculQuinzaines) {
  EXPECT_EQ(TMethodesOptionsCalculQuinzaines::Masque(), 0x0Fu);
  const struct {
    uint32_t image;
    bool valide;
    uint32_t retour;
  } cas[] = {{0x00u, true, 0x00u}, {0x0Fu, true, 0x0Fu}, {0x05u, true, 0x05u},
             {0x10u, false, 0x00u}, {0x1Fu, false, 0x0Fu}, {0x80000008u, false, 0x08u}};
  for (const auto& c : cas) {
    EXPECT_EQ(TMethodesOptionsCalculQuinzaines::CheckValue(c.image), c.valide) << c.image;
    const TypeOptionsCalculQuinzaines ensemble = TMethodesOptionsCalculQuinzaines::CardinalEnEnsemble(c.image);
    EXPECT_EQ(ensemble.FOctets[0], c.retour) << c.image;
    EXPECT_EQ(TMethodesOptionsCalculQuinzaines::EnsembleEnCardinal(ensemble), c.retour) << c.image;
  }
  const TypeOptionsCalculQuinzaines ensemble{oqMaxHoraireProfStrictChaqueQuinzaine};
  EXPECT_EQ(TMethodesOptionsCalculQuinzaines::EnsembleEnCardinal(ensemble), 0x04u);
  TypeOptionsCalculQuinzaines brut;
  brut.FOctets[0] = 0xF2;
  EXPECT_EQ(TMethodesOptionsCalculQuinzaines::EnsembleEnCardinal(brut), 0x02u);
}

TEST(Type_ParametresCalculateur, RegroupementRencontre) {
  EXPECT_EQ(TMethodesRegroupementRencontre::Masque(), 0x03u);
  const struct {
    uint32_t image;
    bool valide;
    uint32_t retour;
  } cas[] = {{0x0u, true, 0x0u}, {0x1u, true, 0x1u}, {0x3u, true, 0x3u}, {0x4u, false, 0x0u}, {0xFFu, false, 0x3u}};
  for (const auto& c : cas) {
    EXPECT_EQ(TMethodesRegroupementRencontre::CheckValue(c.image), c.valide) << c.image;
    EXPECT_EQ(TMethodesRegroupementRencontre::EnsembleEnCardinal(
                  TMethodesRegroupementRencontre::CardinalEnEnsemble(c.image)),
              c.retour)
        << c.image;
  }
  EXPECT_TRUE(TMethodesRegroupementRencontre::CardinalEnEnsemble(0x2u) ==
              TypeRegroupementRencontre{rrResponsables});
}

TEST(Type_ParametresCalculateur, SetOfDElementsNonEnumeresGardeLes32Bits) {
  using TMethodesBitSetEntier = TMethodesSetOf<BitSet, &TypeInfo_BitSet>;
  EXPECT_EQ(TMethodesBitSetEntier::Masque(), 0xFFFFFFFFu);
  EXPECT_TRUE(TMethodesBitSetEntier::CheckValue(0xFFFFFFFFu));
  EXPECT_EQ(TMethodesBitSetEntier::EnsembleEnCardinal(TMethodesBitSetEntier::CardinalEnEnsemble(0x80000001u)),
            0x80000001u);
  using TMethodesJours = TMethodesSetOf<TypeJoursSemaine, &TypeInfo_TypeJoursSemaine>;
  EXPECT_EQ(TMethodesJours::Masque(), 0xFFFFFFFFu);
}

TEST(Type_ParametresCalculateur, OrdinauxDesEnumerations) {
  EXPECT_EQ(static_cast<int>(TypeGenreOption::TrouQuinzaine), 10);
  EXPECT_EQ(static_cast<int>(aspJoursEcourtesGarantisClasse), 10);
  EXPECT_EQ(static_cast<int>(tcoAucun), 3);
  EXPECT_EQ(static_cast<int>(ttoClasses), 1);
  EXPECT_EQ(TypeInfo_TypeOptions.NombreElements, 11);
  EXPECT_EQ(TypeInfo_TypeListePrioOptim.NombreElements, 3);
  EXPECT_EQ(TypeInfo_TypeParametresSelonPays.NombreChamps, 17);
}

}  // namespace Type_ParametresCalculateurTest
