#include <gtest/gtest.h>

#include "base/BaseXiVlm.h"
#include "base/tests/BaseXiTrvEssai.h"
#include "storage/school-life/CriteresAppelNonFait.h"
#include "tables/settings/ParametresTrv_Grille.h"
#include "tables/structure/TableTrv_Classe.h"
#include "tables/people/TableTrv_Professeur.h"
#include "tables/reference/tests/LignesEssai.h"

namespace CriteresAppelNonFaitTest {

namespace {

// Makes ABase the current base (number 0) for the test's lifetime.
class TBaseCouranteAppelNonFait {
 public:
  explicit TBaseCouranteAppelNonFait(TBaseXiVlm* ABase) : FAnciennes(BaseXiVlm::BasesXiVlm()) {
    BaseXiVlm::BasesXiVlm() = {ABase};
  }
  ~TBaseCouranteAppelNonFait() { BaseXiVlm::BasesXiVlm() = FAnciennes; }

 private:
  std::vector<TBaseXiVlm*> FAnciennes;
};

TypeEnsembleCardinal Ensemble(std::initializer_list<uint32_t> AValeurs) {
  TypeEnsembleCardinal ensemble;
  for (uint32_t valeur : AValeurs) ensemble.Ajouter(valeur);
  return ensemble;
}

}  // namespace

TEST(CriteresAppelNonFait, ValeursParDefaut) {
  auto base = NouvelleBaseXiTrvEssai();
  TBaseCouranteAppelNonFait courante(base.get());
  TypeClasse classe{};
  classe.Visible = true;
  const uint32_t vide = CreerLigne(*base->XiClasse(), classe);
  base->XiClasse()->SetNumeroClasseVide(vide);
  classe.Nom = u"6A";
  const uint32_t sixiemeA = CreerLigne(*base->XiClasse(), classe);
  classe.Nom = u"6B";
  classe.Visible = false;
  CreerLigne(*base->XiClasse(), classe);
  TypeProfesseur professeur{};
  professeur.Nom = u"A";
  CreerLigne(*base->XiProfesseur(), professeur);
  professeur.Nom = u"B";
  CreerLigne(*base->XiProfesseur(), professeur);
  professeur.Nom = u"C";
  const uint32_t troisieme = CreerLigne(*base->XiProfesseur(), professeur);
  ASSERT_EQ(troisieme, 3u);

  TypeCriteresExtractionAppelNonFait criteres;
  criteres.TabJours.Ajouter(6);
  CriteresAppelNonFait::Initialiser(criteres);
  EXPECT_TRUE(criteres.TabClasses.EstEgal(Ensemble({sixiemeA})));
  EXPECT_TRUE(criteres.TabProfesseurs.EstEgal(Ensemble({1, 2, troisieme})));
  // The test grid opens Monday to Friday, ranks 0 to 4.
  EXPECT_TRUE(criteres.TabJours.EstEgal(Ensemble({0, 1, 2, 3, 4})));

  CriteresAppelNonFait::Vider(criteres);
  EXPECT_EQ(criteres.TabClasses.Count() + criteres.TabProfesseurs.Count() + criteres.TabJours.Count(), 0);
}

TEST(CriteresAppelNonFait, ProfesseurUnToujoursPresent) {
  auto base = NouvelleBaseXiTrvEssai();
  TBaseCouranteAppelNonFait courante(base.get());
  TypeCriteresExtractionAppelNonFait criteres;
  CriteresAppelNonFait::Initialiser(criteres);
  EXPECT_TRUE(criteres.TabProfesseurs.EstEgal(Ensemble({1})));
  EXPECT_EQ(criteres.TabClasses.Count(), 0);
}

TEST(CriteresAppelNonFait, JoursOuvresDeLaGrille) {
  auto base = NouvelleBaseXiTrvEssai();
  TBaseCouranteAppelNonFait courante(base.get());
  TypeDrapeauxJours jours{};
  base->ParametresGrille()->SetJoursOuvres(jours);
  TypeEnsembleCardinal ouverts = Ensemble({9});
  CriteresAppelNonFait::JoursOuvres(ouverts);
  EXPECT_EQ(ouverts.Count(), 0);
  for (Boolean& jour : jours) jour = true;
  base->ParametresGrille()->SetJoursOuvres(jours);
  CriteresAppelNonFait::JoursOuvres(ouverts);
  EXPECT_TRUE(ouverts.EstEgal(Ensemble({0, 1, 2, 3, 4, 5, 6})));
}

}  // namespace CriteresAppelNonFaitTest
