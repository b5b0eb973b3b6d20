// The pupils' classes read once: the same class at a date as the
// memberships' queries, on the first question and on the kept answer, and
// anew after Oublier.
#include "queries/Requetes_EleveClassesLues.h"

#include <gtest/gtest.h>

#include <string>

#include "queries/tests/ElevesEssai.h"
#include "tables/structure/TableTrv_RelationRessourceEleve.h"

namespace Requetes_EleveClassesLuesTest {

namespace {

constexpr TypeGenreRessource kClasse = TypeGenreRessource::Classe;
constexpr TypeGenreRessource kGroupe = TypeGenreRessource::Groupe;

}  // namespace

TEST(Requetes_EleveClassesLues, MemeClasseQueLesRequetes) {
  TElevesEssai e;
  const uint32_t a = e.Classe(u"A");
  const uint32_t b = e.Classe(u"B");
  const uint32_t c = e.Classe(u"C");
  ASSERT_LT(a, b);
  ASSERT_LT(b, c);
  const uint32_t groupe = e.Groupe(u"G");
  const TDateTime janvier15 = EncodeDate(2026, 1, 15);
  const TDateTime janvier16 = EncodeDate(2026, 1, 16);
  const TDateTime fevrier1 = EncodeDate(2026, 2, 1);
  const TDateTime fevrier10 = EncodeDate(2026, 2, 10);

  // Changes class on the 16th of January.
  const uint32_t change = e.Eleve(u"Change");
  e.Inscrire(change, kClasse, c, e.Debut(), janvier15);
  e.Inscrire(change, kClasse, b, janvier16, e.Fin());
  // In two classes in February, the larger number written first: the
  // smaller one is the answer.
  const uint32_t deux = e.Eleve(u"Deux");
  e.Inscrire(deux, kClasse, c, e.Debut(), e.Fin());
  e.Inscrire(deux, kClasse, a, fevrier1, fevrier10);
  // A membership that starts after its end holds no date, even between its
  // two dates; a group is no class; an open end holds every later date.
  const uint32_t incoherent = e.Eleve(u"Incoherent");
  e.Inscrire(incoherent, kClasse, a, fevrier10, fevrier1);
  e.Inscrire(incoherent, kGroupe, groupe, e.Debut(), e.Fin());
  const uint32_t ouvert = e.Eleve(u"Ouvert");
  e.Inscrire(ouvert, kClasse, b, fevrier1, CDateFinOuverte);
  const uint32_t sansClasse = e.Eleve(u"SansClasse");

  struct TCas {
    const char* Nom;
    uint32_t Eleve;
    TDateTime Date;
    uint32_t Classe;
  };
  const TCas cas[] = {
      {"premier jour de l'année", change, e.Debut(), c},
      {"dernier jour de la première classe", change, janvier15, c},
      {"premier jour de la seconde classe", change, janvier16, b},
      {"dernier jour de l'année", change, e.Fin(), b},
      {"avant l'année", change, e.Debut() - 1, 0},
      {"après l'année", change, e.Fin() + 1, 0},
      {"une seule classe avant février", deux, janvier15, c},
      {"deux classes: la plus petite", deux, fevrier1, a},
      {"deux classes, dernier jour de la seconde", deux, fevrier10, a},
      {"de nouveau une seule", deux, fevrier10 + 1, c},
      {"appartenance incohérente", incoherent, EncodeDate(2026, 2, 5), 0},
      {"sans classe", sansClasse, janvier15, 0},
      {"fin ouverte, la veille", ouvert, fevrier1 - 1, 0},
      {"fin ouverte, bien après", ouvert, EncodeDate(2030, 6, 1), b},
      {"numéro sans élève", 42, janvier15, 0},
      {"numéro trop grand pour être retenu", TClassesDElevesLues::cNumerosRetenus + 7, janvier15, 0},
  };
  TClassesDElevesLues lues(*e.Base->XiRelationRessourceEleve());
  // Twice over: the first pass reads each pupil, the second answers from
  // what was kept.
  for (int tour = 0; tour < 2; ++tour) {
    for (const TCas& c : cas) {
      SCOPED_TRACE(std::string(c.Nom) + (tour == 0 ? ", lu" : ", retenu"));
      EXPECT_EQ(e.Eleves->ClasseDEleveALaDate(c.Eleve, c.Date), c.Classe);
      EXPECT_EQ(lues.ClasseALaDate(c.Eleve, c.Date), c.Classe);
    }
  }
}

TEST(Requetes_EleveClassesLues, OublierRelitLesAppartenances) {
  TElevesEssai e;
  const uint32_t a = e.Classe(u"A");
  const uint32_t eleve = e.Eleve(u"Martin");
  const TDateTime date = EncodeDate(2026, 1, 15);
  TClassesDElevesLues lues(*e.Base->XiRelationRessourceEleve());
  EXPECT_EQ(lues.ClasseALaDate(eleve, date), 0u);
  e.Inscrire(eleve, kClasse, a, e.Debut(), e.Fin());
  // What was read stays until it is forgotten.
  EXPECT_EQ(lues.ClasseALaDate(eleve, date), 0u);
  lues.Oublier();
  EXPECT_EQ(lues.ClasseALaDate(eleve, date), a);
}

}  // namespace Requetes_EleveClassesLuesTest
