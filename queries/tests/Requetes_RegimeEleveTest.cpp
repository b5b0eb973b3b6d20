// Meal regimes in use and the meals a pupil takes.
#include "queries/Requetes_RegimeEleve.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/Texte.h"
#include "queries/tests/NotationEssai.h"
#include "tables/people/TableTrv_Eleve.h"
#include "tables/people/TableTrv_RegimeEleve.h"
#include "tables/reference/tests/LignesEssai.h"

namespace Requetes_RegimeEleveTest {

namespace {

TDateTime D(int AAnnee, int AMois, int AJour) { return EncodeDate(AAnnee, AMois, AJour); }

uint32_t Regime(TNotationEssai& AEssai, const char16_t* ALibelle, TypeRepasEleve ARepas) {
  TypeRegimeEleve regime{};
  regime.LibelleCourt = ALibelle;
  regime.LibelleLong = Chaine(ALibelle) + u" (long)";
  regime.GenreRegime = ARepas;
  return CreerLigne(*AEssai.Base->XiRegimeEleve(), regime);
}

uint32_t EleveAuRegime(TNotationEssai& AEssai, uint32_t ARegime, const TypeRegimeHebdomadaire& AHebdomadaire) {
  // Pupils' names are unique.
  static int compteur = 0;
  TypeEleve eleve{};
  eleve.Nom = u"Eleve " + DepuisUtf8(std::to_string(++compteur));
  eleve.ScolariteActive.NumeroRegimeEleve = ARegime;
  eleve.RegimeHebdomadaire = AHebdomadaire;
  return CreerLigne(*AEssai.Base->XiEleve(), eleve);
}

TypeRegimeHebdomadaire TousLesJours(TypeRepasEleve ARepas) {
  TypeRegimeHebdomadaire semaine;
  semaine.fill(ARepas);
  return semaine;
}

}  // namespace

TEST(Requetes_RegimeEleve, InterneSansDinerLeMercredi) {
  TNotationEssai e;
  const TypeRepasEleve deuxRepas{RepasMidi, RepasSoir};
  const uint32_t interne = Regime(e, u"Interne", deuxRepas);
  TypeRegimeHebdomadaire semaine = TousLesJours(deuxRepas);
  semaine[2] = TypeRepasEleve{RepasMidi};  // Wednesday, the third day from Monday
  const uint32_t eleve = EleveAuRegime(e, interne, semaine);
  const TDateTime mardi = D(2026, 1, 13);
  const TDateTime mercredi = D(2026, 1, 14);
  EXPECT_TRUE(e.RegimeEleve->EleveMangeAuRepas(eleve, RepasSoir, mardi));
  EXPECT_FALSE(e.RegimeEleve->EleveMangeAuRepas(eleve, RepasSoir, mercredi));
  EXPECT_TRUE(e.RegimeEleve->EleveMangeAuRepas(eleve, RepasMidi, mercredi));
  EXPECT_FALSE(e.RegimeEleve->EleveMangeAuRepas(eleve, static_cast<TypeGenreRepasEleve>(9), mardi));
  EXPECT_FALSE(e.RegimeEleve->EleveMangeAuRepas(9999, RepasMidi, mardi));

  // The regime decides before the week: a half-boarder never dines.
  const uint32_t demiPension = Regime(e, u"DP", TypeRepasEleve{RepasMidi});
  const uint32_t dp = EleveAuRegime(e, demiPension, TousLesJours(deuxRepas));
  EXPECT_FALSE(e.RegimeEleve->EleveMangeAuRepas(dp, RepasSoir, mardi));
  EXPECT_TRUE(e.RegimeEleve->EleveMangeAuRepas(dp, RepasMidi, mardi));
}

TEST(Requetes_RegimeEleve, RegimesUtilisesEtEleveSansRegime) {
  TNotationEssai e;
  const TypeRepasEleve midi{RepasMidi};
  const uint32_t r1 = Regime(e, u"DP", midi);
  Regime(e, u"Externe", TypeRepasEleve{});
  const uint32_t r3 = Regime(e, u"Interne", TypeRepasEleve{RepasMidi, RepasSoir});
  EleveAuRegime(e, r3, TousLesJours(midi));
  EleveAuRegime(e, r1, TousLesJours(midi));
  EleveAuRegime(e, r1, TousLesJours(midi));

  TypeListeCardinal regimes;
  e.RegimeEleve->RegimesUtilises(true, regimes);
  ASSERT_EQ(regimes.Count(), 2);
  EXPECT_EQ(regimes.Element(0), r1);
  EXPECT_EQ(regimes.Element(1), r3);

  const uint32_t sansRegime = EleveAuRegime(e, 0, TousLesJours(midi));
  EXPECT_FALSE(e.RegimeEleve->EleveMangeAuRepas(sansRegime, RepasMidi, D(2026, 1, 13)));
  e.RegimeEleve->RegimesUtilises(true, regimes);
  ASSERT_EQ(regimes.Count(), 3);
  EXPECT_EQ(regimes.Element(0), 0u);
  e.RegimeEleve->RegimesUtilises(false, regimes);
  EXPECT_EQ(regimes.Count(), 2);
}

}  // namespace Requetes_RegimeEleveTest
