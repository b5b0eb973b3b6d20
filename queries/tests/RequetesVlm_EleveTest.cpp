// The product's pupil memberships: class parts have no pupils of their own.
#include <gtest/gtest.h>

#include "queries/tests/ElevesEssai.h"
#include "tables/structure/TableTrv_RelationRessourceEleve.h"

namespace RequetesVlm_EleveTest {

TEST(RequetesVlm_Eleve, ReponsesDesPartiesVides) {
  TElevesEssai e;
  const uint32_t a = e.Classe(u"A");
  const uint32_t partie = e.Partie(a, u"A1");
  const uint32_t eleve = e.Eleve(u"Gris");
  e.Inscrire(eleve, TypeGenreRessource::Classe, a, e.Debut(), e.Fin());
  // Even a membership row naming the part gives nothing.
  e.Inscrire(eleve, TypeGenreRessource::PartieDivision, partie, e.Debut(), e.Fin());

  TypeEnsembleCardinal ensemble;
  e.Eleves->ElevesDePartie(partie, 0, e.Debut(), e.Fin(), ensemble);
  EXPECT_EQ(ensemble.Count(), 0);
  e.Eleves->PartiesDEleveSurAnnee(eleve, 0, ensemble);
  EXPECT_EQ(ensemble.Count(), 0);
  e.Eleves->PartiesDEleveToutesDates(eleve, 0, ensemble);
  EXPECT_EQ(ensemble.Count(), 0);
  e.Eleves->RessourcesDEleve(TypeGenreRessource::PartieDivision, eleve, e.Debut(), e.Fin(), 0, ensemble);
  EXPECT_EQ(ensemble.Count(), 0);
  TypeListeIntervalDatetime intervalles;
  EXPECT_FALSE(e.Eleves->IntervallesDansPartie(eleve, partie, e.Debut(), e.Fin(), true, intervalles));
  EXPECT_EQ(intervalles.Count(), 0);
  TDateTime debut = 0;
  TDateTime fin = 1;
  EXPECT_FALSE(e.Eleves->BornesDansPartie(eleve, partie, e.Debut(), e.Fin(), true, debut, fin));
  EXPECT_EQ(debut, CDateFinOuverte);
  EXPECT_EQ(fin, 0.0);
  TypeDomaine domaine = DomaineComplet;
  e.Eleves->DomaineDansPartie(eleve, partie, e.Debut(), e.Fin(), true, 0, domaine);
  EXPECT_EQ(domaine.NombreSemaines(), 0);
  EXPECT_FALSE(e.Eleves->EstEleveDeRessource(eleve, TypeGenreRessource::PartieDivision, partie, e.Debut(), e.Fin()));
  EXPECT_FALSE(e.Eleves->PartiesOntElevesCommuns(partie, partie));
  EXPECT_TRUE(e.Eleves->ElevesDePartieSuiventClasse(partie, DomaineComplet));
}

}  // namespace RequetesVlm_EleveTest
