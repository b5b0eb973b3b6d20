// Effective weeks of course cancellations (week 1 starts on Monday
// 1 September 2025).
#include <gtest/gtest.h>

#include "queries/Requetes_AnnulationsCours.h"
#include "queries/tests/SubstitutsEssai.h"

namespace Requetes_AnnulationsCoursTest {

namespace {

using G = TypeGenreRessource;
using E_ = TSubstitutsEssai;

TEST(Requetes_AnnulationsCours, AbsenceDuMardiAuJeudi) {
  TSubstitutsEssai e;
  const uint32_t professeur = e.Professeur(u"Martin");
  const uint32_t motif = e.Motif(u"Stage essai", TypeStatutMotif::Administratif);
  const uint32_t absence =
      e.Absence(G::Professeur, professeur, motif, E_::PlaceAbsolue(5, 1, 0), E_::PlaceAbsolue(5, 3, 9));
  const uint32_t cours = e.Cours(E_::PlaceOuverte(2, 3), 1);
  const uint32_t annulation = e.Annulation(cours, cacAbsence, absence, SemainesEssai(3, 8));
  TypeDomaine semaines;
  e.AnnulationsCours->DomaineAnnulationEffectif(annulation, semaines);
  EXPECT_EQ(semaines, E_::Semaine(5));
}

TEST(Requetes_AnnulationsCours, SemainesDuCoursEtDeLAnnee) {
  TSubstitutsEssai e;
  const uint32_t cours = e.Cours(E_::PlaceOuverte(2, 3), 1, SemainesEssai(4, 10));
  const uint32_t annulation = e.Annulation(cours, cacManuelle, 0, SemainesEssai(1, 6) + SemainesEssai(45, 52));
  TypeDomaine semaines;
  e.AnnulationsCours->DomaineAnnulationEffectif(annulation, semaines);
  EXPECT_EQ(semaines, SemainesEssai(4, 6));
  // Weeks past the school year (44 weeks) never count.
  const uint32_t toutes = e.Cours(E_::PlaceOuverte(2, 4), 1);
  const uint32_t tard = e.Annulation(toutes, cacManuelle, 0, SemainesEssai(43, 52));
  e.AnnulationsCours->DomaineAnnulationEffectif(tard, semaines);
  EXPECT_EQ(semaines, SemainesEssai(43, 44));
  e.AnnulationsCours->DomaineAnnulationEffectif(999, semaines);
  EXPECT_EQ(semaines, DomaineVide);
}

}  // namespace

}  // namespace Requetes_AnnulationsCoursTest
