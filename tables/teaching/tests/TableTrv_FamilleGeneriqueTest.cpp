// The families of canned texts: unique per kind, name and teacher, the
// teacher reference and the families of a teacher.
#include "tables/structure/TableTrv_FamilleGenerique.h"

#include <gtest/gtest.h>

#include <vector>

#include "datacore/ExceptionsXi.h"
#include "tables/teaching/tests/AppreciationsEssai.h"

namespace TableTrv_FamilleGeneriqueTest {

TEST(TableTrv_FamilleGenerique, CleEtRecherche) {
  TAppreciationsEssai essai;
  using G = TypeGenreFamilleGenerique;
  const uint32_t dupont = essai.SP.CreerProfesseur(u"Dupont");
  const uint32_t partagee = essai.CreerFamille(G::Comportement, u"Attitude");
  EXPECT_THROW(essai.CreerFamille(G::Comportement, u"ATTITUDE"), EExceptionCreationImpossible);
  // Another kind or another teacher.
  const uint32_t autreGenre = essai.CreerFamille(G::Progression, u"Attitude");
  const uint32_t deDupont = essai.CreerFamille(G::Comportement, u"Attitude", dupont);
  EXPECT_THROW(essai.CreerFamille(G::CPE, u"Vie scolaire", 999), EExceptionReferencementInvalide);
  EXPECT_THROW(essai.SP.Professeurs->Supprimer(dupont), EExceptionReferencementArticleSurSuppression);

  TCardinalDynArray numeros;
  essai.Familles->NumerosFamillesDeProfesseur(0, numeros);
  EXPECT_EQ(std::vector<uint32_t>(numeros.begin(), numeros.end()), (std::vector<uint32_t>{partagee, autreGenre}));
  essai.Familles->NumerosFamillesDeProfesseur(dupont, numeros);
  EXPECT_EQ(std::vector<uint32_t>(numeros.begin(), numeros.end()), (std::vector<uint32_t>{deDupont}));
}

}  // namespace TableTrv_FamilleGeneriqueTest
