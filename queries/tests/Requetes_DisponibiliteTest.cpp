// Availabilities that differ between A and B weeks, and the resource that
// carries another's availabilities.
#include <gtest/gtest.h>

#include "queries/Requetes_Disponibilite.h"
#include "queries/tests/CoursRessourceEssai.h"
#include "tables/settings/ParametresTrv_Annee.h"
#include "tables/reference/tests/LignesEssai.h"
#include "tables/timetable/TableTrv_Disponibilite.h"

namespace Requetes_DisponibiliteTest {

namespace {

using G = TypeGenreRessource;

class Requetes_DisponibiliteTest : public ::testing::Test {
 protected:
  void SetUp() override {
    TBaseXiTrvEssai& b = *E.Base;
    b.ParametresAnnee()->SetDomaineFrequence(TypeFrequencePlace::QZ1, SemainesUneSurDeuxEssai(1, 52));
    b.ParametresAnnee()->SetDomaineFrequence(TypeFrequencePlace::QZ2, SemainesUneSurDeuxEssai(2, 52));
    Q = std::make_unique<TRequetesDisponibilite>(b.XiProfesseur(), b.XiClasse(), b.XiSalle(), b.XiCours(),
                                                 b.XiDisponibilite(), b.XiPartieDeClasse(), b.XiRelationSalles(),
                                                 b.ParametresAnnee(), E.Domaines.get());
  }
  void TearDown() override { Q.reset(); }
  uint32_t Dispo(TypeGenreArticleDispo AGenre, uint32_t ANumero, const TypeDomaine& ADomaine) {
    TypeDisponibilite dispo{};
    dispo.GenreArticle = AGenre;
    dispo.NumeroArticle = ANumero;
    dispo.GenreDisponibilite = GD_IndisponibiliteDure;
    dispo.DomaineDisponibilite = ADomaine;
    return CreerLigne(*E.Base->XiDisponibilite(), dispo);
  }
  TCoursRessourceEssai E;
  std::unique_ptr<TRequetesDisponibilite> Q;
};

TEST_F(Requetes_DisponibiliteTest, DifferencieeABSansCalendrier) {
  const TypeDomaine a = SemainesUneSurDeuxEssai(1, 52);
  const TypeDomaine b = SemainesUneSurDeuxEssai(2, 52);
  struct Cas {
    TypeDomaine Semaines;
    bool Attendu;
  };
  const Cas cas[] = {
      {DomaineComplet, false},
      {a, false},  // every A week
      {b, false},  // every B week
      {SemainesEssai(1, 10), true},
      {a * SemainesEssai(1, 20), true},
      {DomaineVide, true},
  };
  for (const Cas& c : cas) {
    const uint32_t dispo = Dispo(GA_Professeur, 1, c.Semaines);
    EXPECT_EQ(Q->EstDisponibiliteDifferencieeAB(dispo, 0), c.Attendu) << VersUtf8(c.Semaines.VersChaineCourte());
  }
  EXPECT_FALSE(Q->EstDisponibiliteDifferencieeAB(Dispo(GA_Cours, 1, SemainesEssai(1, 10)), 0));
  EXPECT_FALSE(Q->EstDisponibiliteDifferencieeAB(999, 0));
}

TEST_F(Requetes_DisponibiliteTest, DifferencieeABAvecCalendrier) {
  const uint32_t calendrier =
      E.CalendrierDePeriodes({SemainesEssai(1, 13), SemainesEssai(14, 26), SemainesEssai(27, 52)});
  const TypeDomaine a = SemainesUneSurDeuxEssai(1, 52);
  // The A weeks of a whole period: the period's own A weeks once widened.
  const uint32_t periodeA = Dispo(GA_Salle, 2, a * SemainesEssai(1, 13));
  EXPECT_TRUE(Q->EstDisponibiliteDifferencieeAB(periodeA, 0));
  EXPECT_FALSE(Q->EstDisponibiliteDifferencieeAB(periodeA, calendrier));
  const uint32_t partielle = Dispo(GA_Salle, 2, SemainesEssai(1, 10));
  EXPECT_TRUE(Q->EstDisponibiliteDifferencieeAB(partielle, calendrier));
}

TEST_F(Requetes_DisponibiliteTest, DisponibilitesDifferencieesDUnArticle) {
  const uint32_t d1 = Dispo(GA_Classe, 3, SemainesEssai(1, 10));
  Dispo(GA_Classe, 3, DomaineComplet);
  const uint32_t d3 = Dispo(GA_Classe, 3, SemainesEssai(30, 40));
  Dispo(GA_Classe, 4, SemainesEssai(1, 10));
  TypeListeCardinal dispos;
  dispos.Ajouter(77);
  Q->DisponibilitesDifferencieesAB(GA_Classe, 3, 0, true, DomaineVide, dispos);
  ASSERT_EQ(dispos.Count(), 2);
  EXPECT_TRUE(dispos.Contient(d1));
  EXPECT_TRUE(dispos.Contient(d3));
  Q->DisponibilitesDifferencieesAB(GA_Classe, 3, 0, false, SemainesEssai(35, 36), dispos);
  ASSERT_EQ(dispos.Count(), 1);
  EXPECT_EQ(dispos.Element(0), d3);
}

TEST_F(Requetes_DisponibiliteTest, RessourcePorteuse) {
  const uint32_t classe = E.Classe(u"6A");
  const uint32_t partie = E.Partie(classe, u"G1");
  const uint32_t haut = E.Salle(u"Batiment", 3);
  const uint32_t groupe = E.Salle(u"Labos", 2);
  const uint32_t s1 = E.Salle(u"Labo1");
  const uint32_t seule = E.Salle(u"S2");
  E.LierSalle(haut, groupe);
  E.LierSalle(groupe, s1);
  auto porteuse = [&](G AGenre, uint32_t ANumero) {
    const TypeGenreRessourceEtNumero r = Q->RessourcePorteuse(AGenre, ANumero);
    return std::make_pair(r.Genre, r.Numero);
  };
  EXPECT_EQ(porteuse(G::PartieDivision, partie), std::make_pair(G::Classe, classe));
  EXPECT_EQ(porteuse(G::Salle, s1), std::make_pair(G::Salle, haut));
  EXPECT_EQ(porteuse(G::Salle, seule), std::make_pair(G::Salle, seule));
  EXPECT_EQ(porteuse(G::Professeur, 5), std::make_pair(G::Professeur, 5u));
  EXPECT_EQ(porteuse(G::PartieDivision, 999), std::make_pair(G::PartieDivision, 999u));
}

}  // namespace

}  // namespace Requetes_DisponibiliteTest
