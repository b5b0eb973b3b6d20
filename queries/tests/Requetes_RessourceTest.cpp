// The ties between resources: tied resources by kind, linked parts and
// rooms, calendars and predefined rows.
#include <gtest/gtest.h>

#include <vector>

#include "queries/Requetes_Ressource.h"
#include "queries/tests/CoursRessourceEssai.h"
#include "tables/structure/TableTrv_Classe.h"
#include "tables/timetable/TableTrv_Salle.h"

namespace Requetes_RessourceTest {

namespace {

using G = TypeGenreRessource;
using Paires = std::vector<std::pair<G, uint32_t>>;

Paires VersPaires(const TypeListeGenreRessourceEtNumero& AListe) {
  Paires paires;
  for (int32_t i = 0; i < AListe.Count(); ++i) paires.emplace_back(AListe.Element(i).Genre, AListe.Element(i).Numero);
  return paires;
}

class Requetes_RessourceTest : public ::testing::Test {
 protected:
  Paires Liees(G AGenre, uint32_t ANumero, bool AComposants, bool AContenants, bool AGroupes, bool AFamille) {
    TypeListeGenreRessourceEtNumero liste;
    liste.Ajouter(CreerGenreRessourceEtNumero(G::Professeur, 12345));  // emptied first
    E.Ressource->RessourcesLiees(AGenre, ANumero, AComposants, AContenants, AGroupes, AFamille, liste);
    return VersPaires(liste);
  }
  TCoursRessourceEssai E;
};

TEST_F(Requetes_RessourceTest, PartieDeClasseEtSesLiees) {
  const uint32_t classe = E.Classe(u"6A");
  const uint32_t p1 = E.Partie(classe, u"G1");
  const uint32_t p2 = E.Partie(classe, u"G2");
  const uint32_t p3 = E.Partie(classe, u"G3");
  E.LierParties(p1, p2);
  E.LierParties(p3, p1);
  const uint32_t groupe = E.Groupe(u"LV2");
  E.Composer(groupe, G::PartieDivision, p1);
  EXPECT_EQ(Liees(G::PartieDivision, p1, true, true, false, false),
            (Paires{{G::Classe, classe}, {G::PartieDivision, p1}, {G::PartieDivision, p2}, {G::PartieDivision, p3}}));
  EXPECT_EQ(Liees(G::PartieDivision, p1, true, true, true, false), (Paires{{G::Groupe, groupe},
                                                                           {G::Classe, classe},
                                                                           {G::PartieDivision, p1},
                                                                           {G::PartieDivision, p2},
                                                                           {G::PartieDivision, p3}}));
  EXPECT_EQ(Liees(G::PartieDivision, p1, false, false, false, false), (Paires{{G::PartieDivision, p1}}));
  EXPECT_TRUE(Liees(G::PartieDivision, 999, true, true, true, false).empty());
}

TEST_F(Requetes_RessourceTest, ClasseGroupeEtProfesseur) {
  const uint32_t classe = E.Classe(u"6A");
  const uint32_t p1 = E.Partie(classe, u"G1");
  const uint32_t p2 = E.Partie(classe, u"G2");
  const uint32_t autre = E.Classe(u"6B");
  const uint32_t groupe = E.Groupe(u"LV2");
  E.Composer(groupe, G::Classe, classe);
  E.Composer(groupe, G::PartieDivision, E.Partie(autre, u"G1"));
  EXPECT_EQ(Liees(G::Classe, classe, true, false, true, false),
            (Paires{{G::Groupe, groupe}, {G::Classe, classe}, {G::PartieDivision, p1}, {G::PartieDivision, p2}}));
  EXPECT_EQ(Liees(G::Classe, classe, false, false, false, false), (Paires{{G::Classe, classe}}));
  const Paires duGroupe = Liees(G::Groupe, groupe, true, false, false, false);
  ASSERT_EQ(duGroupe.size(), 3u);
  EXPECT_EQ(duGroupe[0], std::make_pair(G::Groupe, groupe));
  EXPECT_EQ(Liees(G::Groupe, groupe, false, true, true, false), (Paires{{G::Groupe, groupe}}));
  const uint32_t prof = E.Professeur(u"P");
  EXPECT_EQ(Liees(G::Professeur, prof, true, true, true, true), (Paires{{G::Professeur, prof}}));
}

TEST_F(Requetes_RessourceTest, SallesSelonLeurGroupe) {
  const uint32_t groupe = E.Salle(u"Labos", 2);
  const uint32_t s1 = E.Salle(u"Labo1");
  const uint32_t s2 = E.Salle(u"Labo2");
  E.LierSalle(groupe, s1);
  E.LierSalle(groupe, s2);
  const uint32_t seule = E.Salle(u"S3");
  EXPECT_EQ(Liees(G::Salle, seule, true, true, true, true), (Paires{{G::Salle, seule}}));
  // The whole family from a member.
  EXPECT_EQ(Liees(G::Salle, s1, false, false, false, true),
            (Paires{{G::Salle, groupe}, {G::Salle, s1}, {G::Salle, s2}}));
  // A member with its group and the group's members.
  EXPECT_EQ(Liees(G::Salle, s2, true, true, false, false),
            (Paires{{G::Salle, groupe}, {G::Salle, s1}, {G::Salle, s2}}));
  EXPECT_EQ(Liees(G::Salle, s2, false, false, false, false), (Paires{{G::Salle, s2}}));
  // The group of several occurrences lists itself, then its members.
  EXPECT_EQ(Liees(G::Salle, groupe, true, false, false, false),
            (Paires{{G::Salle, groupe}, {G::Salle, s1}, {G::Salle, s2}}));
  EXPECT_TRUE(Liees(G::Salle, 999, true, true, true, true).empty());
}

TEST_F(Requetes_RessourceTest, SontRessourcesLiees) {
  const uint32_t classe = E.Classe(u"6A");
  const uint32_t p1 = E.Partie(classe, u"G1");
  const uint32_t p2 = E.Partie(classe, u"G2");
  const uint32_t p3 = E.Partie(classe, u"G3");
  E.LierParties(p1, p2);
  EXPECT_TRUE(E.Ressource->SontRessourcesLiees(G::PartieDivision, p1, p2));
  EXPECT_TRUE(E.Ressource->SontRessourcesLiees(G::PartieDivision, p2, p1));
  EXPECT_FALSE(E.Ressource->SontRessourcesLiees(G::PartieDivision, p1, p3));
  const uint32_t haut = E.Salle(u"Batiment", 3);
  const uint32_t groupe = E.Salle(u"Labos", 2);
  const uint32_t s1 = E.Salle(u"Labo1");
  E.LierSalle(haut, groupe);
  E.LierSalle(groupe, s1);
  EXPECT_TRUE(E.Ressource->SontRessourcesLiees(G::Salle, groupe, s1));
  EXPECT_TRUE(E.Ressource->SontRessourcesLiees(G::Salle, haut, s1));
  EXPECT_FALSE(E.Ressource->SontRessourcesLiees(G::Salle, s1, groupe));
  EXPECT_FALSE(E.Ressource->SontRessourcesLiees(G::Classe, classe, classe));
}

TEST_F(Requetes_RessourceTest, CalendrierDeRessource) {
  const uint32_t classe = E.Classe(u"6A", 4);
  const uint32_t partie = E.Partie(classe, u"G1");
  const uint32_t groupe = E.Groupe(u"LV2");
  E.Composer(groupe, G::PartieDivision, partie);
  EXPECT_EQ(E.Ressource->CalendrierDeRessource(G::Classe, classe), 4u);
  EXPECT_EQ(E.Ressource->CalendrierDeRessource(G::PartieDivision, partie), 4u);
  EXPECT_EQ(E.Ressource->CalendrierDeRessource(G::Groupe, groupe), 4u);
  EXPECT_EQ(E.Ressource->CalendrierDeRessource(G::Groupe, E.Groupe(u"Vide")), 0u);
  EXPECT_EQ(E.Ressource->CalendrierDeRessource(G::Professeur, E.Professeur(u"P")), 0u);
  EXPECT_EQ(E.Ressource->CalendrierDeRessource(G::Classe, 999), 0u);
}

TEST_F(Requetes_RessourceTest, RessourcePredefinieEtTablesDesGenres) {
  const uint32_t vide = E.Salle(u"");
  E.Base->XiSalle()->SetNumeroSalleVide(vide);
  const uint32_t classeVide = E.Classe(u"");
  E.Base->XiClasse()->SetNumeroClasseVide(classeVide);
  EXPECT_EQ(E.Ressource->NumeroRessourcePredefinie(G::Salle), vide);
  EXPECT_EQ(E.Ressource->NumeroRessourcePredefinie(G::Classe), classeVide);
  EXPECT_EQ(E.Ressource->TableDuGenre(G::Salle), static_cast<TXiClientServeur_*>(E.Base->XiSalle()));
  EXPECT_EQ(E.Ressource->TableDuGenre(G::Classe), static_cast<TXiClientServeur_*>(E.Base->XiClasse()));
}

}  // namespace

}  // namespace Requetes_RessourceTest
