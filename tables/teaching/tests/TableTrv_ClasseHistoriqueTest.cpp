// The former classes: the unique name, the level reference, and the search
// by name with and without regard to accents.
#include "tables/structure/TableTrv_ClasseHistorique.h"

#include <gtest/gtest.h>

#include "datacore/ExceptionsXi.h"
#include "tables/teaching/tests/HistoriqueEssai.h"

namespace TableTrv_ClasseHistoriqueTest {

namespace {

TEST(TableTrv_ClasseHistorique, NomUniqueEtNiveau) {
  THistoriqueEssai f;
  f.CreerClasseHistorique(u"3EME B", f.Niveau);
  EXPECT_THROW(f.CreerClasseHistorique(u"3eme b", f.Niveau), EExceptionCreationImpossible);
  EXPECT_THROW(f.CreerClasseHistorique(u"3EME C", 0), EExceptionReferencementInvalide);
  EXPECT_THROW(f.CreerClasseHistorique(u"3EME C", 99), EExceptionReferencementInvalide);
  EXPECT_THROW(f.Niveaux->Supprimer(f.Niveau), EExceptionReferencementArticleSurSuppression);
}

TEST(TableTrv_ClasseHistorique, NumeroDeNom) {
  THistoriqueEssai f;
  const uint32_t premiere = f.CreerClasseHistorique(u"Première S", f.Niveau);
  const uint32_t seconde = f.CreerClasseHistorique(u"SECONDE", f.Niveau);
  const struct {
    const char* Nom;
    const char16_t* Texte;
    bool SansAccents;
    uint32_t Attendu;
  } kCas[] = {
      {"exact", u"Première S", false, premiere},
      {"casse seule", u"PREMIÈRE s", false, premiere},
      {"accents sans les ignorer", u"Premiere S", false, 0},
      {"accents ignores", u"Premiere S", true, premiere},
      {"casse et accents ignores", u"PRÉMIERE s", true, premiere},
      {"autre", u"SECONDE", true, seconde},
      {"absente", u"TERMINALE", true, 0},
      {"absente sans ignorer", u"TERMINALE", false, 0},
  };
  for (const auto& c : kCas) EXPECT_EQ(f.ClassesHistoriques->NumeroDeNom(c.Texte, c.SansAccents), c.Attendu) << c.Nom;
}

}  // namespace

}  // namespace TableTrv_ClasseHistoriqueTest
