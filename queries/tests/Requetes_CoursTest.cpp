// The questions about one course: dates, duration, weeks, particularities,
// partial domains, unshared resources of a parent and calendar conformity.
#include <gtest/gtest.h>

#include "platform/DateHeure.h"
#include "queries/Requetes_Cours.h"
#include "queries/tests/CoursRessourceEssai.h"
#include "tables/settings/ParametresTrv_Grille.h"

namespace Requetes_CoursTest {

namespace {

using G = TypeGenreRessource;

class Requetes_CoursTest : public ::testing::Test {
 protected:
  TCoursRessourceEssai E;
  TRequetesCours& Q() { return *E.RequetesCours; }
};

TEST_F(Requetes_CoursTest, SemainesPotentiellesDUnCoursDeQuinzaine) {
  const TypeDomaine cinq = SemainesEssai(1, 5);
  const uint32_t quinzaine = E.Cours(0, 1, cinq, SemaineA, TypeEtatCours::APoser);
  const uint32_t hebdo = E.Cours(0, 1, cinq, SemaineAB, TypeEtatCours::APoser);
  EXPECT_EQ(Q().NombreSemainesPotentielles(quinzaine, DomaineComplet), 3);
  EXPECT_EQ(Q().NombreSemainesPotentielles(hebdo, DomaineComplet), 5);
  // Not placed: the potential weeks; placed: the open weeks of its domain.
  EXPECT_EQ(Q().NombreSemainesDeCours(quinzaine, DomaineComplet), 3);
  const uint32_t place = E.Cours(0, 1, SemainesEssai(1, 50), SemaineA, TypeEtatCours::Pose);
  // Weeks 45 to 50 lie after the school year.
  EXPECT_EQ(Q().NombreSemainesDeCours(place, DomaineComplet), 44);
  EXPECT_EQ(Q().NombreSemainesPotentielles(999, DomaineComplet), 0);
  EXPECT_EQ(Q().NombreSemainesDeCours(999, DomaineComplet), 0);
}

TEST_F(Requetes_CoursTest, DateDeCoursDUnCoursPlaceOuNon) {
  const uint32_t aPoser = E.Cours(0, 2, DomaineComplet, SemaineAB, TypeEtatCours::APoser);
  EXPECT_EQ(Q().DateDeCours(aPoser, 1, false, false), 0.0);
  EXPECT_EQ(Q().DateDeCours(999, 1, false, false), 0.0);
  const uint32_t parJour = E.Base->ParametresGrille()->GetPlacesParJour();
  ASSERT_GT(parJour, 2u);
  // Tuesday's first place, two places long, in week 2.
  const uint32_t cours = E.Cours(parJour, 2);
  EXPECT_EQ(Q().DateDeCours(cours, 2, false, false), EncodeDate(2025, 9, 9));
  EXPECT_EQ(Q().DateDeCours(cours, 2, true, true),
            E.Places->DateHeureDePlace(E.Places->PlaceDeSemaine(parJour + 1, 2), true));
  EXPECT_EQ(Q().DateDeCours(cours, 2, false, true),
            E.Places->DateHeureDePlace(E.Places->PlaceDeSemaine(parJour, 2), false));
  // A child is placed with its parent, at its place from the parent's.
  const uint32_t fils = E.CoursFilsDe(cours, 1, 1);
  EXPECT_EQ(Q().DateDeCours(fils, 2, false, true),
            E.Places->DateHeureDePlace(E.Places->PlaceDeSemaine(parJour + 1, 2), false));
}

TEST_F(Requetes_CoursTest, DureeDeCours) {
  const uint32_t cours = E.Cours(0, 3);
  EXPECT_EQ(Q().DureeDeCours(cours), E.Base->ParametresGrille()->GetDureePlace() * 3.0);
  EXPECT_EQ(Q().DureeDeCours(999), 0.0);
}

TEST_F(Requetes_CoursTest, ParticularitesDeCours) {
  const uint32_t prof = E.Professeur(u"P");
  const uint32_t classe = E.Classe(u"6A");
  const uint32_t ordinaire = E.Cours(0, 1);
  E.Lier(ordinaire, G::Professeur, prof);
  E.Lier(ordinaire, G::Classe, classe);
  EXPECT_EQ(Q().ParticularitesDeCours(ordinaire, DomaineComplet), 0u);
  EXPECT_TRUE(Q().EstCoursOrdinaire(ordinaire, DomaineComplet));

  const uint32_t seul = E.Cours(0, 1);
  E.Lier(seul, G::Professeur, prof);
  EXPECT_EQ(Q().ParticularitesDeCours(seul, DomaineComplet), cParticulariteMoinsDeDeuxRessources);

  const uint32_t pondere = E.Cours(0, 1);
  E.Lier(pondere, G::Professeur, prof);
  E.Lier(pondere, G::Classe, classe, DomaineComplet, 7);
  EXPECT_EQ(Q().ParticularitesDeCours(pondere, DomaineComplet), cParticulariteRelationParticuliere);

  const uint32_t remplacement = E.Cours(0, 1, DomaineComplet, SemaineAB, TypeEtatCours::Pose, EnseignementRemplacement);
  E.Lier(remplacement, G::Professeur, prof);
  E.Lier(remplacement, G::Classe, classe);
  EXPECT_EQ(Q().ParticularitesDeCours(remplacement, DomaineComplet), cParticulariteStatut);

  const uint32_t pere = E.Cours(0, 2);
  E.Lier(pere, G::Professeur, prof);
  E.Lier(pere, G::Classe, classe);
  const uint32_t fils = E.CoursFilsDe(pere, 0, 1);
  E.Lier(fils, G::Professeur, prof);
  E.Lier(fils, G::Classe, classe);
  EXPECT_EQ(Q().ParticularitesDeCours(pere, DomaineComplet), cParticulariteCoursPere);
  EXPECT_EQ(Q().ParticularitesDeCours(fils, DomaineComplet), cParticulariteCoursFils);

  TypeCours reparti = E.LireCours(ordinaire);
  reparti.ModeRepartition = TypeModeRepartition::Simple;
  E.ModifierCours(ordinaire, reparti);
  EXPECT_EQ(Q().ParticularitesDeCours(ordinaire, DomaineComplet), cParticulariteRepartition);
  EXPECT_EQ(Q().ParticularitesDeCours(999, DomaineComplet), 0u);
}

TEST_F(Requetes_CoursTest, DomainePartielSelonLesSallesEtLaFamille) {
  const uint32_t prof = E.Professeur(u"P");
  const uint32_t salle = E.Salle(u"S1");
  const uint32_t cours = E.Cours(0, 1);
  E.Lier(cours, G::Professeur, prof);
  E.Lier(cours, G::Salle, salle, SemainesEssai(1, 10));
  EXPECT_FALSE(Q().EstDomainePartiel(cours, DomaineComplet, false));
  EXPECT_TRUE(Q().EstDomainePartiel(cours, DomaineComplet, true));
  EXPECT_FALSE(Q().EstDomainePartiel(cours, DomaineVide, true));
  EXPECT_TRUE(Q().ParticularitesDeCours(cours, DomaineComplet) & cParticulariteDomainePartiel);

  // A course of part of the asked weeks.
  const uint32_t court = E.Cours(0, 1, SemainesEssai(1, 10));
  E.Lier(court, G::Professeur, prof);
  EXPECT_TRUE(Q().EstDomainePartiel(court, DomaineComplet, false));
  EXPECT_FALSE(Q().EstDomainePartiel(court, SemainesEssai(2, 5), false));

  // A child answers for its family: a partial sibling makes it partial.
  const uint32_t pere = E.Cours(0, 2);
  E.Lier(pere, G::Professeur, prof);
  const uint32_t fils1 = E.CoursFilsDe(pere, 0, 1);
  E.Lier(fils1, G::Professeur, prof);
  const uint32_t fils2 = E.CoursFilsDe(pere, 1, 1);
  E.Lier(fils2, G::Professeur, prof, SemainesEssai(1, 3));
  EXPECT_TRUE(Q().EstDomainePartiel(fils1, DomaineComplet, false));
  EXPECT_TRUE(Q().EstDomainePartiel(pere, DomaineComplet, false));
}

TEST_F(Requetes_CoursTest, CoursDUnStatutParticulierJamaisPartielEtToujoursConforme) {
  const uint32_t prof = E.Professeur(u"P");
  for (TypeStatutCours statut : {EnseignementRemplacement, EnseignementAnnule}) {
    const uint32_t cours = E.Cours(0, 1, SemainesEssai(1, 3), SemaineAB, TypeEtatCours::Pose, statut);
    E.Lier(cours, G::Professeur, prof, SemainesEssai(2, 2));
    EXPECT_FALSE(Q().EstDomainePartiel(cours, DomaineComplet, true));
    EXPECT_TRUE(Q().EstCoursConformeAuCalendrier(cours, 0));
  }
}

TEST_F(Requetes_CoursTest, ConformiteAuCalendrierSansCalendrier) {
  const uint32_t prof = E.Professeur(u"P");
  const uint32_t entier = E.Cours(0, 1);
  E.Lier(entier, G::Professeur, prof);
  EXPECT_TRUE(Q().EstCoursConformeAuCalendrier(entier, 0));
  const uint32_t lienPartiel = E.Cours(0, 1);
  E.Lier(lienPartiel, G::Professeur, prof, SemainesEssai(1, 5));
  EXPECT_FALSE(Q().EstCoursConformeAuCalendrier(lienPartiel, 0));
  // A child answers its parent's, which looks at every child.
  const uint32_t pere = E.Cours(0, 2);
  const uint32_t fils1 = E.CoursFilsDe(pere, 0, 1);
  const uint32_t fils2 = E.CoursFilsDe(pere, 1, 1);
  EXPECT_TRUE(Q().EstCoursConformeAuCalendrier(fils1, 0));
  E.Lier(fils2, G::Professeur, prof, SemainesEssai(1, 5));
  EXPECT_FALSE(Q().EstCoursConformeAuCalendrier(fils1, 0));
  EXPECT_FALSE(Q().EstCoursConformeAuCalendrier(pere, 0));
  EXPECT_FALSE(Q().EstCoursConformeAuCalendrier(999, 0));
}

TEST_F(Requetes_CoursTest, ConformiteAUnCalendrierDeTrimestres) {
  const uint32_t calendrier =
      E.CalendrierDePeriodes({SemainesEssai(1, 13), SemainesEssai(14, 26), SemainesEssai(27, 52)});
  const uint32_t prof = E.Professeur(u"P");
  const uint32_t trimestre = E.Cours(0, 1, SemainesEssai(1, 13));
  E.Lier(trimestre, G::Professeur, prof, SemainesEssai(1, 26));
  EXPECT_TRUE(Q().EstCoursConformeAuCalendrier(trimestre, calendrier));
  // Without calendar only the whole year conforms.
  EXPECT_FALSE(Q().EstCoursConformeAuCalendrier(trimestre, 0));
  const uint32_t moinsLong = E.Cours(0, 1, SemainesEssai(1, 13));
  E.Lier(moinsLong, G::Professeur, prof, SemainesEssai(1, 10));
  EXPECT_FALSE(Q().EstCoursConformeAuCalendrier(moinsLong, calendrier));
}

TEST_F(Requetes_CoursTest, DebordementDuDomaine) {
  // Weeks 40 to 48: 45 to 48 lie after the year, closed.
  const uint32_t cours = E.Cours(0, 1, SemainesEssai(40, 48));
  EXPECT_FALSE(Q().CoursDebordeDomaine(E.LireCours(cours), SemainesEssai(40, 44)));
  EXPECT_TRUE(Q().CoursDebordeDomaine(E.LireCours(cours), SemainesEssai(40, 43)));
  EXPECT_FALSE(Q().CoursDebordeDomaine(E.LireCours(cours), SemainesEssai(1, 10)));
  TypeCours annule = E.LireCours(cours);
  annule.StatutCours = EnseignementAnnule;
  EXPECT_FALSE(Q().CoursDebordeDomaine(annule, SemainesEssai(40, 43)));
}

TEST_F(Requetes_CoursTest, PereARessourcesNonReparties) {
  const uint32_t classe = E.Classe(u"6A");
  const uint32_t partie = E.Partie(classe, u"G1");
  const uint32_t groupe = E.Groupe(u"LV2");
  const uint32_t pere = E.Cours(0, 2);
  E.Lier(pere, G::Classe, classe);
  E.Lier(pere, G::Groupe, groupe);
  const uint32_t fils = E.CoursFilsDe(pere, 0, 1);
  E.Lier(fils, G::PartieDivision, partie);
  // The child's part covers the class; a group alone never counts.
  EXPECT_FALSE(Q().PereARessourcesNonReparties(pere));
  EXPECT_FALSE(Q().PereARessourcesNonReparties(fils));
  const uint32_t salle = E.Salle(u"S1");
  E.Lier(pere, G::Salle, salle);
  EXPECT_TRUE(Q().PereARessourcesNonReparties(pere));
  E.Lier(fils, G::Salle, salle);
  EXPECT_FALSE(Q().PereARessourcesNonReparties(pere));
  EXPECT_FALSE(Q().PereARessourcesNonReparties(999));
}

}  // namespace

}  // namespace Requetes_CoursTest
