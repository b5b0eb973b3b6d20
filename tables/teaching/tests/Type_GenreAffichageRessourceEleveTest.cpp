#include "tables/settings/Type_GenreAffichageRessourceEleve.h"

#include <gtest/gtest.h>

namespace Type_GenreAffichageRessourceEleveTest {

namespace {

// The clock fixed for the life of the object.
struct THorlogeFixee {
  explicit THorlogeFixee(TDateTime AInstant) { FixerHorloge(AInstant); }
  ~THorlogeFixee() { LibererHorloge(); }
};

// School year 2026-2027: week 1 begins on Monday 31 August 2026.
const TDateTime cDebutPremiereSemaine = EncodeDate(2026, 8, 31);
const TDateTime cPremiereDate = EncodeDate(2026, 9, 1);
const TDateTime cDerniereDate = EncodeDate(2027, 7, 4);

}  // namespace

TEST(Type_GenreAffichageRessourceEleve, DomaineVide) {
  TypeVerrouillageSemaines verrouillage{DomaineComplet, true};
  Type_GenreAffichageRessourceEleve::DomaineVide(verrouillage);
  EXPECT_TRUE(verrouillage.DomaineVerrouillageSemaines == DomaineVide);
  EXPECT_FALSE(verrouillage.ClotureAutomatiqueSemaines);
}

TEST(Type_GenreAffichageRessourceEleve, DomaineSemainesEcoulees) {
  const struct {
    const char* Nom;
    TDateTime Aujourdhui;
    int DerniereSemaine;  // 0: the empty set
  } cas[] = {
      {"avant la premiere date", EncodeDate(2026, 8, 20) + 0.5, 0},
      {"semaine 1", EncodeDate(2026, 9, 3) + 0.5, 0},
      {"semaine 5", EncodeDate(2026, 9, 29) + 0.5, 4},
      {"apres la derniere date", EncodeDate(2027, 8, 15) + 0.5, 43},
  };
  for (const auto& c : cas) {
    THorlogeFixee horloge(c.Aujourdhui);
    TypeVerrouillageSemaines verrouillage{DomaineComplet, true};
    Type_GenreAffichageRessourceEleve::DomaineSemainesEcoulees(verrouillage, cDebutPremiereSemaine, cPremiereDate,
                                                               cDerniereDate);
    TypeDomaine attendu;
    if (c.DerniereSemaine > 0) attendu.InclurePlage(1, static_cast<uint8_t>(c.DerniereSemaine));
    EXPECT_TRUE(verrouillage.DomaineVerrouillageSemaines == attendu) << c.Nom;
    EXPECT_TRUE(verrouillage.ClotureAutomatiqueSemaines) << c.Nom;
  }
}

}  // namespace Type_GenreAffichageRessourceEleveTest
