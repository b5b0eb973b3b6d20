// Class councils in a session from Wednesday of week 3 to Friday of week 4,
// whose day starts at the fifth timetable place and counts six places.
#include <gtest/gtest.h>

#include "platform/DateHeure.h"
#include "queries/Requetes_Conseils.h"
#include "queries/tests/SubstitutsEssai.h"
#include "tables/structure/TableTrv_Classe.h"
#include "tables/reference/tests/LignesEssai.h"

namespace Requetes_ConseilsTest {

namespace {

using G = TypeGenreRessource;

class Requetes_ConseilsTest : public ::testing::Test {
 protected:
  Requetes_ConseilsTest() {
    Professeur = E.Professeur(u"Martin");
    Salle = E.Salle(u"S1");
    TypeClasse classe{};
    classe.Nom = u"3A";
    classe.NumeroProfPrincipal = Professeur;
    Classe = CreerLigne(*E.Base->XiClasse(), classe);
    Session = E.Session(TSubstitutsEssai::Lundi(3) + 2, TSubstitutsEssai::Lundi(4) + 4, 4, 1, 6);
    // The council of the class on the Tuesday of week 4 (fifth open day of
    // the session), session places 25 and 26.
    CoursConseil = E.Cours(4 * 6 + 1, 2, DomaineComplet, SemaineAB, TypeEtatCours::Pose, ConseilDeClasse);
    LienClasse = E.Lier(CoursConseil, G::Classe, Classe);
    LienProfesseur = E.LierObligatoire(CoursConseil, G::Professeur, Professeur);
    Conseil = E.Conseil(Session, CoursConseil);
    // The teacher's Tuesday lesson at places 5 and 6 of the day.
    Cours = E.Cours(TSubstitutsEssai::PlaceOuverte(1, 5), 2);
    E.Lier(Cours, G::Professeur, Professeur);
    E.Lier(Cours, G::Salle, Salle);
  }

  TSubstitutsEssai E;
  uint32_t Professeur = 0, Salle = 0, Classe = 0, Session = 0, CoursConseil = 0, Conseil = 0, Cours = 0;
  uint32_t LienClasse = 0, LienProfesseur = 0;
};

TEST_F(Requetes_ConseilsTest, ConseilsDeRessourceDansSession) {
  TypeListeCardinal conseils, liens;
  E.Conseils->ConseilsDeRessourceDansSession(Classe, G::Classe, Session, conseils, liens, false);
  ASSERT_EQ(conseils.Count(), 1);
  EXPECT_EQ(conseils.Element(0), Conseil);
  EXPECT_EQ(liens.Element(0), LienClasse);
  // The class link is not compulsory, the teacher's is.
  E.Conseils->ConseilsDeRessourceDansSession(Session, G::Classe, Classe, true, conseils);
  EXPECT_EQ(conseils.Count(), 0);
  E.Conseils->ConseilsDeRessourceDansSession(Session, G::Professeur, Professeur, true, conseils);
  EXPECT_EQ(conseils.Count(), 1);
  E.Conseils->LiensConseilsDeRessourceDansSession(Session, G::Professeur, Professeur, liens);
  ASSERT_EQ(liens.Count(), 1);
  EXPECT_EQ(liens.Element(0), LienProfesseur);
  // Another session: nothing.
  const uint32_t autre = E.Session(TSubstitutsEssai::Lundi(10), TSubstitutsEssai::Lundi(10) + 4, 4, 1, 6);
  E.Conseils->ConseilsDeRessourceDansSession(autre, G::Classe, Classe, false, conseils);
  EXPECT_EQ(conseils.Count(), 0);

  const TypeEnsembleCardinal deClasse = E.Conseils->ConseilsDeClasse(Classe);
  ASSERT_EQ(deClasse.Count(), 1);
  EXPECT_EQ(deClasse.Element(0), Conseil);
  EXPECT_EQ(E.Conseils->ConseilsDeClasse(999).Count(), 0);
}

TEST_F(Requetes_ConseilsTest, PresidentEtConvoques) {
  const uint32_t sansDroit = E.Personnel(u"Sans droit", false);
  const uint32_t president = E.Personnel(u"Principal", true);
  const uint32_t adjoint = E.Personnel(u"Adjoint", true);
  E.Convocation(Conseil, GCC_President, sansDroit, true);
  uint32_t convocation = 99;
  EXPECT_FALSE(E.Conseils->EstPresidentDuConseil(sansDroit, Conseil, convocation));
  EXPECT_NE(convocation, 0u);
  EXPECT_EQ(E.Conseils->PresidentDuConseil(Conseil, convocation), 0u);
  EXPECT_EQ(convocation, 0u);

  // A council has one president at most: the other cases on councils of
  // their own. A president whose attendance is not compulsory does not
  // preside.
  const uint32_t conseil2 =
      E.Conseil(Session, E.Cours(1, 1, DomaineComplet, SemaineAB, TypeEtatCours::Pose, ConseilDeClasse));
  const uint32_t facultative = E.Convocation(conseil2, GCC_President, adjoint, false);
  EXPECT_FALSE(E.Conseils->EstPresidentDuConseil(adjoint, conseil2, convocation));
  EXPECT_EQ(convocation, facultative);
  EXPECT_EQ(E.Conseils->PresidentDuConseil(conseil2, convocation), 0u);
  const uint32_t conseil3 =
      E.Conseil(Session, E.Cours(2, 1, DomaineComplet, SemaineAB, TypeEtatCours::Pose, ConseilDeClasse));
  const uint32_t attendue = E.Convocation(conseil3, GCC_President, president, true);
  EXPECT_EQ(E.Conseils->PresidentDuConseil(conseil3, convocation), president);
  EXPECT_EQ(convocation, attendue);
  EXPECT_TRUE(E.Conseils->EstConvoqueAuConseil(president, conseil3));
  EXPECT_FALSE(E.Conseils->EstConvoqueAuConseil(president, Conseil));

  const uint32_t cpe = E.Personnel(u"CPE", false);
  EXPECT_FALSE(E.Conseils->EstConvoqueAuConseil(cpe, Conseil));
  E.Convocation(Conseil, GCC_AutrePersonnel, cpe, false);
  EXPECT_TRUE(E.Conseils->EstConvoqueAuConseil(cpe, Conseil));

  TypeListeCardinal conseils;
  E.Conseils->ConseilsDeConvoqueDansSession(Session, TypeGenresConvocationConseil{GCC_AutrePersonnel}, cpe, false,
                                            conseils);
  EXPECT_EQ(conseils.Count(), 1);
  E.Conseils->ConseilsDeConvoqueDansSession(Session, TypeGenresConvocationConseil{GCC_AutrePersonnel}, cpe, true,
                                            conseils);
  EXPECT_EQ(conseils.Count(), 0);
  E.Conseils->ConseilsDeConvoqueDansSession(Session, TypeGenresConvocationConseil{GCC_President}, cpe, false, conseils);
  EXPECT_EQ(conseils.Count(), 0);
}

TEST_F(Requetes_ConseilsTest, ProfPrincipalEtClasses) {
  EXPECT_TRUE(E.Conseils->EstProfPrincipalDuConseil(Professeur, Conseil));
  EXPECT_FALSE(E.Conseils->EstProfPrincipalDuConseil(E.Professeur(u"Autre"), Conseil));
  EXPECT_FALSE(E.Conseils->EstProfPrincipalDuConseil(Professeur, 999));

  TypeEnsembleCardinal classes;
  E.Conseils->ClassesDuConseil(Conseil, classes);
  ASSERT_EQ(classes.Count(), 1);
  EXPECT_EQ(classes.Element(0), Classe);
  const uint32_t classe2 = E.Classe(u"3B");
  const uint32_t autreCours = E.Cours(2, 1, DomaineComplet, SemaineAB, TypeEtatCours::Pose, ConseilDeClasse);
  E.Lier(autreCours, G::Classe, classe2);
  E.Conseil(Session, autreCours);
  E.Conseils->ClassesDeSession(Session, classes);
  EXPECT_EQ(classes.Count(), 2);
}

TEST_F(Requetes_ConseilsTest, ConvocationsAVenirSelonLaDateDuJour) {
  const uint32_t parent = 7;
  const uint32_t convocation = E.Convocation(Conseil, GCC_Responsable, parent, true);
  TypeEnsembleCardinal convocations;
  FixerHorloge(TSubstitutsEssai::Lundi(4) + 2 + EncodeTime(10, 0, 0, 0));
  E.Conseils->ConvocationsAVenir(GCC_Responsable, parent, convocations);
  ASSERT_EQ(convocations.Count(), 1);
  EXPECT_EQ(convocations.Element(0), convocation);
  // On the session's last day the session is over.
  FixerHorloge(TSubstitutsEssai::Lundi(4) + 4 + EncodeTime(10, 0, 0, 0));
  E.Conseils->ConvocationsAVenir(GCC_Responsable, parent, convocations);
  EXPECT_EQ(convocations.Count(), 0);
  LibererHorloge();
}

TEST_F(Requetes_ConseilsTest, SemainesDuCoursPrisesParLeConseil) {
  TypeSemainesParConseil parConseil;
  TypeDomaine semaines;
  E.Conseils->SemainesConcerneesParConseils(Cours, DomaineComplet, parConseil, semaines);
  EXPECT_EQ(semaines, TSubstitutsEssai::Semaine(4));
  ASSERT_EQ(parConseil.size(), 1u);
  EXPECT_EQ(parConseil[Conseil], TSubstitutsEssai::Semaine(4));
  E.Conseils->SemainesConcerneesParConseils(Cours, SemainesEssai(5, 10), semaines);
  EXPECT_EQ(semaines, DomaineVide);
  EXPECT_TRUE(E.Conseils->CoursGeneParSession(Cours, Session));
  // A council course is never hindered by councils.
  EXPECT_FALSE(E.Conseils->CoursGeneParSession(CoursConseil, Session));

  // A course later in the day no longer meets the council.
  const uint32_t tard = E.Cours(TSubstitutsEssai::PlaceOuverte(1, 8), 2);
  E.Lier(tard, G::Professeur, Professeur);
  E.Conseils->SemainesConcerneesParConseils(tard, DomaineComplet, parConseil, semaines);
  EXPECT_EQ(semaines, DomaineVide);
  EXPECT_TRUE(parConseil.empty());
  EXPECT_FALSE(E.Conseils->CoursGeneParSession(tard, Session));
}

TEST_F(Requetes_ConseilsTest, PlacementsEtPlageDeSession) {
  // Ends at the start of the session day: outside.
  EXPECT_FALSE(E.Conseils->PlacementTouchePlageSession(
      TypePlaceEtDuree::Create(TSubstitutsEssai::PlaceOuverte(1, 2), 2, SemaineAB, DomaineComplet), Session));
  EXPECT_TRUE(E.Conseils->PlacementTouchePlageSession(
      TypePlaceEtDuree::Create(TSubstitutsEssai::PlaceOuverte(1, 3), 2, SemaineAB, DomaineComplet), Session));
  EXPECT_FALSE(E.Conseils->PlacementTouchePlageSession(
      TypePlaceEtDuree::Create(TSubstitutsEssai::PlaceOuverte(1, 3), 2, SemaineAB, SemainesEssai(6, 9)), Session));
  EXPECT_TRUE(E.Conseils->ConseilChevauchePlacement(TypePlaceEtDuree::Create(26, 1, SemaineAB, DomaineVide), Conseil));
  EXPECT_FALSE(E.Conseils->ConseilChevauchePlacement(TypePlaceEtDuree::Create(27, 3, SemaineAB, DomaineVide), Conseil));
  EXPECT_FALSE(E.Conseils->ConseilChevauchePlacement(TypePlaceEtDuree::Create(26, 1, SemaineAB, DomaineVide), 999));
}

}  // namespace

}  // namespace Requetes_ConseilsTest
