// The weekly occupation grid of a resource: its courses and availabilities,
// A weeks and B weeks apart.
#include <gtest/gtest.h>

#include "queries/Requetes_CalculDisponibilite.h"
#include "queries/tests/CoursRessourceEssai.h"
#include "queries/tests/SubstitutsEssai.h"
#include "tables/settings/ParametresTrv_Annee.h"
#include "tables/settings/ParametresTrv_Grille.h"
#include "tables/reference/tests/LignesEssai.h"
#include "tables/timetable/TableTrv_Disponibilite.h"

namespace Requetes_CalculDisponibiliteTest {

namespace {

using G = TypeGenreRessource;

class Requetes_CalculDisponibiliteTest : public ::testing::Test {
 protected:
  void SetUp() override {
    TBaseXiTrvEssai& b = *E.Base;
    b.ParametresAnnee()->SetDomaineFrequence(TypeFrequencePlace::QZ1, SemainesUneSurDeuxEssai(1, 52));
    b.ParametresAnnee()->SetDomaineFrequence(TypeFrequencePlace::QZ2, SemainesUneSurDeuxEssai(2, 52));
    // Without substitutions: the grids here never leave modified courses out.
    Q = std::make_unique<TRequetesCalculDisponibilite>(b.XiDisponibilite(), b.XiCours(), b.XiRelationCoursRessource(),
                                                       b.XiSalle(), b.XiRelationSalles(), b.XiPartieDeClasse(),
                                                       b.ParametresAnnee(), b.ParametresGrille(), nullptr,
                                                       E.Ressource.get(), E.CoursDeRessource.get());
  }
  void TearDown() override { Q.reset(); }
  uint32_t Dispo(TypeGenreArticleDispo AGenre, uint32_t ANumero, uint32_t ADebut, uint32_t AFin,
                 TypeGenreDisponibilite AGenreDispo, const TypeDomaine& ADomaine) {
    TypeDisponibilite dispo{};
    dispo.GenreArticle = AGenre;
    dispo.NumeroArticle = ANumero;
    dispo.PlaceDebut = ADebut;
    dispo.PlaceFin = AFin;
    dispo.GenreDisponibilite = AGenreDispo;
    dispo.DomaineDisponibilite = ADomaine;
    return CreerLigne(*E.Base->XiDisponibilite(), dispo);
  }
  TypeSimpleQELRessource Grille(G AGenre, uint32_t ANumero, bool AEtendu = false) {
    TypeSimpleQELRessource grilles;
    Q->GrilleOccupation(AGenre, ANumero, AEtendu, DomaineComplet, false, grilles);
    return grilles;
  }
  TCoursRessourceEssai E;
  std::unique_ptr<TRequetesCalculDisponibilite> Q;
};

TEST_F(Requetes_CalculDisponibiliteTest, GrillesALaTailleDeLaSemaine) {
  TypeSimpleQELRessource grilles;
  Q->AllouerGrilles(grilles);
  const auto places = static_cast<size_t>(E.Base->ParametresGrille()->GetPlacesParSemaine());
  ASSERT_GT(places, 10u);
  EXPECT_EQ(grilles.SemainesA.size(), places);
  EXPECT_EQ(grilles.SemainesB.size(), places);
  grilles.SemainesA[3] = 7;
  TRequetesCalculDisponibilite::ViderGrilles(grilles);
  EXPECT_EQ(grilles.SemainesA[3], 0u);
}

TEST_F(Requetes_CalculDisponibiliteTest, CoursHebdomadaireEtCoursDeSemaineA) {
  const uint32_t prof = E.Professeur(u"P");
  const uint32_t hebdo = E.Cours(5, 2);
  E.Lier(hebdo, G::Professeur, prof);
  const uint32_t quinzaine = E.Cours(8, 1, DomaineComplet, SemaineA);
  E.Lier(quinzaine, G::Professeur, prof);
  // Other statuses and parents are not placed.
  const uint32_t annule = E.Cours(10, 1, DomaineComplet, SemaineAB, TypeEtatCours::Pose, EnseignementAnnule);
  E.Lier(annule, G::Professeur, prof);
  const TypeSimpleQELRessource grilles = Grille(G::Professeur, prof);
  for (const auto* cellules : {&grilles.SemainesA, &grilles.SemainesB}) {
    EXPECT_EQ((*cellules)[4], 0u);
    EXPECT_EQ((*cellules)[5], hebdo);
    EXPECT_EQ((*cellules)[6], hebdo);
    EXPECT_EQ((*cellules)[7], 0u);
    EXPECT_EQ((*cellules)[10], 0u);
  }
  EXPECT_EQ(grilles.SemainesA[8], quinzaine);
  EXPECT_EQ(grilles.SemainesB[8], 0u);
}

TEST_F(Requetes_CalculDisponibiliteTest, CoursDifferentsSurUneCellule) {
  const uint32_t classe = E.Classe(u"6A");
  const uint32_t partie = E.Partie(classe, u"G1");
  const uint32_t c1 = E.Cours(3, 1);
  E.Lier(c1, G::Classe, classe);
  const uint32_t c2 = E.Cours(3, 1);
  E.Lier(c2, G::PartieDivision, partie);
  EXPECT_EQ(Grille(G::Classe, classe).SemainesA[3], cCelluleCoursMultiples);
  // The same course reached through the class and its part keeps its number.
  const uint32_t autre = E.Classe(u"6B");
  const uint32_t autrePartie = E.Partie(autre, u"G1");
  const uint32_t commun = E.Cours(4, 1);
  E.Lier(commun, G::Classe, autre);
  E.Lier(commun, G::PartieDivision, autrePartie);
  const TypeSimpleQELRessource grilles = Grille(G::Classe, autre);
  EXPECT_EQ(grilles.SemainesA[4], commun);
  EXPECT_EQ(grilles.SemainesB[4], commun);
}

TEST_F(Requetes_CalculDisponibiliteTest, FusionDesCellules) {
  struct Cas {
    bool Compter;
    uint32_t Source;
    uint32_t Cible;
    uint32_t Attendu;
  };
  const Cas cas[] = {
      {false, 5, 0, 5},
      {false, 5, 5, 5},
      {false, 5, 6, cCelluleCoursMultiples},
      {false, 0, 6 | cDrapeauVoeu, 6 | cDrapeauVoeu},
      {false, 5 | cDrapeauIndisponibiliteDure, 5 | cDrapeauVoeu, 5 | cDrapeauVoeu | cDrapeauIndisponibiliteDure},
      {true, 1, 1, 2},
      {true, 3 | cDrapeauPriorite1, 2, 5 | cDrapeauPriorite1},
      {true, cCelluleCoursMultiples, 1, cCelluleCoursMultiples},
  };
  for (const Cas& c : cas) {
    TypeSimpleQELRessource source{{c.Source}, {c.Source}};
    TypeSimpleQELRessource cible{{c.Cible}, {c.Cible}};
    TRequetesCalculDisponibilite::FusionnerGrilles(c.Compter, source, cible);
    EXPECT_EQ(cible.SemainesA[0], c.Attendu) << c.Source << " into " << c.Cible;
    EXPECT_EQ(cible.SemainesB[0], c.Attendu);
  }
}

TEST_F(Requetes_CalculDisponibiliteTest, SallesMultiplesComptees) {
  const uint32_t groupe = E.Salle(u"Labos", 2);
  const uint32_t s1 = E.Salle(u"Labo1");
  const uint32_t s2 = E.Salle(u"Labo2");
  E.LierSalle(groupe, s1);
  E.LierSalle(groupe, s2);
  const uint32_t c1 = E.Cours(2, 1);
  E.Lier(c1, G::Salle, s1);
  const uint32_t c2 = E.Cours(2, 1);
  E.Lier(c2, G::Salle, s2);
  EXPECT_EQ(Grille(G::Salle, groupe).SemainesA[2], 2u);
  EXPECT_EQ(Grille(G::Salle, s1).SemainesA[2], c1);
}

TEST_F(Requetes_CalculDisponibiliteTest, IndisponibiliteDesSemainesAEtDeQuelquesSemainesB) {
  const uint32_t prof = E.Professeur(u"P");
  Dispo(GA_Professeur, prof, 2, 4, GD_IndisponibiliteDure, SemainesUneSurDeuxEssai(1, 52) + SemainesEssai(2, 2));
  Dispo(GA_Professeur, prof, 6, 6, GD_Priorite1, DomaineComplet);
  const TypeSimpleQELRessource grilles = Grille(G::Professeur, prof);
  for (uint32_t cellule : {2u, 3u, 4u}) {
    EXPECT_EQ(grilles.SemainesA[cellule], cDrapeauIndisponibiliteDure | cDrapeauDisponibiliteCouvrante);
    EXPECT_EQ(grilles.SemainesB[cellule], cDrapeauIndisponibiliteDure);
  }
  EXPECT_EQ(grilles.SemainesA[5], 0u);
  EXPECT_EQ(grilles.SemainesA[6], cDrapeauPriorite1 | cDrapeauPrioriteCouvrante);
  EXPECT_EQ(grilles.SemainesB[6], cDrapeauPriorite1 | cDrapeauPrioriteCouvrante);
}

TEST_F(Requetes_CalculDisponibiliteTest, DisponibilitesPorteesParLaClasseEtLeGroupeDeSalles) {
  const uint32_t classe = E.Classe(u"6A");
  const uint32_t partie = E.Partie(classe, u"G1");
  Dispo(GA_Classe, classe, 1, 1, GD_Voeu, DomaineComplet);
  EXPECT_EQ(Grille(G::PartieDivision, partie).SemainesA[1], cDrapeauVoeu | cDrapeauDisponibiliteCouvrante);

  const uint32_t haut = E.Salle(u"Batiment", 3);
  const uint32_t groupe = E.Salle(u"Labos", 2);
  const uint32_t s1 = E.Salle(u"Labo1");
  E.LierSalle(haut, groupe);
  E.LierSalle(groupe, s1);
  Dispo(GA_Salle, haut, 7, 7, GD_IndisponibiliteSouple, SemainesEssai(1, 3));
  Dispo(GA_Salle, s1, 9, 9, GD_IndisponibiliteSouple, DomaineComplet);
  TypeSimpleQELRessource grilles;
  Q->GrilleDeRessource(s1, G::Salle, false, DomaineComplet, false, grilles);
  EXPECT_EQ(grilles.SemainesA[7], cDrapeauIndisponibiliteSouple);
  EXPECT_EQ(grilles.SemainesA[9], 0u);
  // A part that does not exist carries nothing.
  Dispo(GA_Professeur, 999, 1, 1, GD_Voeu, DomaineComplet);
  Q->GrilleDeRessource(999, G::PartieDivision, false, DomaineComplet, false, grilles);
  EXPECT_EQ(grilles.SemainesA[1], 0u);
}

TEST(Requetes_CalculDisponibilite, SansModifiesLaisseLesCoursModifies) {
  TSubstitutsEssai e;
  TBaseXiTrvEssai& b = *e.Base;
  TRequetesCalculDisponibilite q(b.XiDisponibilite(), b.XiCours(), b.XiRelationCoursRessource(), b.XiSalle(),
                                 b.XiRelationSalles(), b.XiPartieDeClasse(), b.ParametresAnnee(), b.ParametresGrille(),
                                 e.Substituts.get(), e.Ressource.get(), e.CoursDeRessource.get());
  const uint32_t prof = e.Professeur(u"P");
  const uint32_t normal = e.Cours(2, 1);
  e.Lier(normal, G::Professeur, prof);
  const uint32_t annule = e.Cours(3, 1);
  e.Lier(annule, G::Professeur, prof);
  e.Annulation(annule, cacManuelle, 0, SemainesEssai(2, 3));
  const uint32_t permanence = e.Cours(4, 1, DomaineComplet, SemaineAB, TypeEtatCours::Pose, EnseignementPermanence);
  e.Lier(permanence, G::Professeur, prof);
  const uint32_t conseil = e.Cours(5, 1, DomaineComplet, SemaineAB, TypeEtatCours::Pose, ConseilDeClasse);
  e.Lier(conseil, G::Professeur, prof);
  TypeSimpleQELRessource grilles;
  q.GrilleOccupation(G::Professeur, prof, false, SemainesEssai(1, 5), false, grilles);
  EXPECT_EQ(grilles.SemainesA[2], normal);
  EXPECT_EQ(grilles.SemainesA[3], annule);
  EXPECT_EQ(grilles.SemainesA[4], 0u);
  q.GrilleOccupation(G::Professeur, prof, false, SemainesEssai(1, 5), true, grilles);
  EXPECT_EQ(grilles.SemainesA[2], normal);
  EXPECT_EQ(grilles.SemainesA[3], 0u);
  EXPECT_EQ(grilles.SemainesA[4], permanence);
  EXPECT_EQ(grilles.SemainesA[5], 0u);
  // Outside the weeks of its cancellation the course is there.
  q.GrilleOccupation(G::Professeur, prof, false, SemainesEssai(6, 9), true, grilles);
  EXPECT_EQ(grilles.SemainesA[3], annule);
}

}  // namespace

}  // namespace Requetes_CalculDisponibiliteTest
