// The courses hindering a council session on a small school base whose
// grid has ten places a day, Monday to Friday open, week 1 starting on
// Monday 1 September 2025. A session runs from the Wednesday of week 3 to the
// Friday of week 4, its day starting at the fifth place and counting six;
// a council sits on the Tuesday of week 4 at the day's places 5 and 6 with a
// teacher who must attend, while that teacher has a lesson at those places
// every Tuesday: that lesson clashes with the session. What the rows become
// after each method, what a refused change leaves, and what the array
// operations count.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "base/BaseXiTrv.h"
#include "datacore/ExceptionsXi.h"
#include "datacore/HookXi.h"
#include "foundation/Domaine.h"
#include "foundation/ExceptionResultat.h"
#include "foundation/ResultatOperationTableau.h"
#include "platform/DateHeure.h"
#include "queries/Requetes_Conseils.h"
#include "services/interfaces/DeclarationsServices.h"
#include "services/interfaces/ServiceTrv_CoursGenantSession.h"
#include "services/meetings/ImplServiceTrv_CoursGenantSession.h"
#include "services/tests/BaseServicesEssai.h"
#include "services/tests/LignesEssai.h"
#include "services/tests/ResultatsServicesEssai.h"
#include "tables/settings/ParametresTrv_Annee.h"
#include "tables/settings/ParametresTrv_Grille.h"
#include "tables/people/TableTrv_Professeur.h"
#include "tables/meetings/TableTrv_ConseilDeClasse.h"
#include "tables/timetable/TableTrv_Cours.h"
#include "tables/meetings/TableTrv_CoursGenantSession.h"
#include "tables/timetable/TableTrv_RelationCoursRessource.h"
#include "tables/meetings/TableTrv_SessionConseil.h"

namespace ServicesCoursGenantSessionTest {

using LignesEssai::LigneBrute;
using LignesEssai::Lire;
using ResultatsServicesEssai::Numeros;
using ResultatsServicesEssai::Partiel;

constexpr uint32_t cPlacesParJour = 10;

TDateTime Lundi(int32_t ASemaine) { return EncodeDate(2025, 9, 1) + 7 * (ASemaine - 1); }

// Refuses to create the row of one course.
class TRefusCours final : public THookXi {
 public:
  TRefusCours(TXi* AXi, uint32_t ACours) : THookXi(AXi), FCours(ACours) {}
  bool AvantCreation(uint32_t, const void* ARecord) override {
    return static_cast<const TypeCoursGenantSession*>(ARecord)->NumeroCours != FCours;
  }
  THookXi* DebutTransaction() override { return nullptr; }
  void RollbackTransaction(THookXi*) override {}
  void CommitTransaction(THookXi*) override {}

 private:
  uint32_t FCours;
};

class CoursGenants : public ::testing::Test {
 protected:
  void SetUp() override {
    DeclarerServicesInterfaces();
    B.AppliquerGrilleSemaine(cPlacesParJour);
    Base().ParametresAnnee()->SetPremiereEtDerniereDate(EncodeDate(2025, 9, 1), EncodeDate(2026, 7, 3), Boolean(true));
    CreerService<TServiceCoursGenantSession>(B.Liste(), &B.Base(), B.NetBase());
    Genants = ServicesInvocables::Service<IServiceCoursGenantSession>(B.Liste());

    TypeSessionConseil session{};
    session.Libelle = u"Conseils du premier trimestre";
    session.DateDebut = Lundi(3) + 2;
    session.DateFin = Lundi(4) + 4;
    session.PlaceRelativeAQeL = 4;
    session.PlacesParSequence = 1;
    session.DureeParJour = 6;
    Session = LigneBrute(*Base().XiSessionConseil(), session);
    session.Libelle = u"Conseils du deuxième trimestre";
    session.DateDebut = Lundi(20);
    session.DateFin = Lundi(20) + 4;
    Session2 = LigneBrute(*Base().XiSessionConseil(), session);

    TypeProfesseur professeur{};
    professeur.Nom = u"MARTIN";
    Professeur = LigneBrute(*Base().XiProfesseur(), professeur);
    // The council on the fifth open day of the session, session places 25
    // and 26, its teacher compulsory.
    CoursConseil = Cours(4 * 6 + 1, ConseilDeClasse, CoursSimple);
    Lier(CoursConseil, true);
    TypeConseilDeClasse conseil{};
    conseil.NumeroSession = Session;
    conseil.NumeroCours = CoursConseil;
    ASSERT_NE(LigneBrute(*Base().XiConseilDeClasse(), conseil), 0u);
    // The teacher's Tuesday lesson at the day's places 5 and 6.
    CoursGenant = Cours(cPlacesParJour + 5, EnseignementNormal, CoursSimple);
    Lier(CoursGenant, false);
    // Later the same day: no clash.
    CoursLibre = Cours(cPlacesParJour + 8, EnseignementNormal, CoursSimple);
    Lier(CoursLibre, false);
  }
  void TearDown() override { Genants.reset(); }

  TBaseXiTrv& Base() const { return B.Base(); }
  TXiCoursGenantSession& Xi() const { return *Base().XiCoursGenantSession(); }

  uint32_t Cours(uint32_t APlace, TypeStatutCours AStatut, TypeParenteCours AParente) {
    TypeCours cours{};
    cours.StatutCours = AStatut;
    cours.Parente = AParente;
    cours.Place = APlace;
    cours.Duree = 2;
    cours.Periode = SemaineAB;
    cours.DomaineCours = DomaineComplet;
    cours.DomainePotentiel = DomaineComplet;
    cours.Etat = TypeEtatCours::Pose;
    return LigneBrute(*Base().XiCours(), cours);
  }
  void Lier(uint32_t ACours, bool AObligatoire) {
    TypeRelationCoursRessource lien{};
    lien.NumeroCours = ACours;
    lien.GenreRessource = TypeGenreRessource::Professeur;
    lien.NumeroRessource = Professeur;
    lien.DomaineRelation = DomaineComplet;
    lien.RessourceObligatoire = AObligatoire;
    ASSERT_NE(LigneBrute(*Base().XiRelationCoursRessource(), lien), 0u);
  }
  uint32_t Genant(uint32_t ASession, uint32_t ACours, TypePrioriteCoursGenant APriorite) {
    uint32_t cree = 0;
    Genants->Creer(ASession, ACours, APriorite, cree);
    return cree;
  }
  TypePrioriteCoursGenant Priorite(uint32_t ANumero) const { return Lire(Xi(), ANumero).Priorite; }
  std::string Etat() const { return TBaseServicesEssai::Etat({&Xi()}); }

  TBaseServicesEssai B;
  IPtr<IServiceCoursGenantSession> Genants;
  uint32_t Session = 0, Session2 = 0, Professeur = 0, CoursConseil = 0, CoursGenant = 0, CoursLibre = 0;
};

TEST_F(CoursGenants, CreationModificationSuppression) {
  const uint32_t g = Genant(Session, CoursLibre, pcgNonObligatoire);
  ASSERT_NE(g, 0u);
  const TypeCoursGenantSession ligne = Lire(Xi(), g);
  EXPECT_EQ(ligne.NumeroSession, Session);
  EXPECT_EQ(ligne.NumeroCours, CoursLibre);
  EXPECT_EQ(ligne.Priorite, pcgNonObligatoire);
  // One row per session and course; the table checks both references.
  const std::string etat = Etat();
  uint32_t refusee = 0;
  EXPECT_ANY_THROW(Genants->Creer(Session, CoursLibre, pcgAnnule, refusee));
  EXPECT_ANY_THROW(Genants->Creer(0, CoursGenant, pcgAnnule, refusee));
  EXPECT_ANY_THROW(Genants->Creer(Session, 9999, pcgAnnule, refusee));
  EXPECT_EQ(Etat(), etat);

  Genants->ModifierPriorite(g, pcgAnnule);
  EXPECT_EQ(Priorite(g), pcgAnnule);
  EXPECT_THROW(Genants->ModifierPriorite(0, pcgObligatoire), EExceptionArticleInexistant);
  EXPECT_THROW(Genants->ModifierPriorite(g + 50, pcgObligatoire), EExceptionArticleInexistant);

  EXPECT_THROW(Genants->Supprimer(0), EExceptionArticleInexistant);
  Genants->Supprimer(g);
  EXPECT_FALSE(Xi().ArticleExiste(g));
  EXPECT_THROW(Genants->Supprimer(g), EExceptionArticleInexistant);
}

TEST_F(CoursGenants, CreerPourSessionUneFoisParCoursDEnseignement) {
  struct Cas {
    const char* Nom;
    TypeStatutCours Statut;
    TypeParenteCours Parente;
    bool Genant;
  };
  const Cas cas[] = {
      {"remplacement", EnseignementRemplacement, CoursSimple, true},
      {"annule", EnseignementAnnule, CoursSimple, true},
      {"permanence", EnseignementPermanence, CoursSimple, true},
      {"fils", EnseignementNormal, CoursFils, true},
      {"pere", EnseignementNormal, CoursPere, false},
      {"conseil", ConseilDeClasse, CoursSimple, false},
  };
  std::vector<uint32_t> cours;
  for (const Cas& c : cas) cours.push_back(Cours(3 * cPlacesParJour, c.Statut, c.Parente));
  // A row the session already has keeps its priority; another session's
  // rows are no concern.
  const uint32_t existante = Genant(Session, CoursLibre, pcgNonObligatoire);
  Genant(Session2, CoursGenant, pcgAnnule);

  Genants->CreerPourSession(Session);
  for (size_t i = 0; i < cours.size(); ++i) {
    const uint32_t g = Xi().NumeroCoursGenant(Session, cours[i]);
    EXPECT_EQ(g != 0, cas[i].Genant) << cas[i].Nom;
    if (g != 0) EXPECT_EQ(Priorite(g), pcgObligatoire) << cas[i].Nom;
  }
  const uint32_t genant = Xi().NumeroCoursGenant(Session, CoursGenant);
  ASSERT_NE(genant, 0u);
  EXPECT_EQ(Priorite(genant), pcgObligatoire);
  EXPECT_EQ(Xi().NumeroCoursGenant(Session, CoursConseil), 0u);
  EXPECT_EQ(Priorite(existante), pcgNonObligatoire);
  EXPECT_EQ(Xi().NbArticles(), 7u);

  // Twice: nothing more, until a course is made.
  const std::string etat = Etat();
  Genants->CreerPourSession(Session);
  EXPECT_EQ(Etat(), etat);
  const uint32_t nouveau = Cours(4 * cPlacesParJour, EnseignementNormal, CoursSimple);
  Genants->CreerPourSession(Session);
  EXPECT_EQ(Xi().NbArticles(), 8u);
  EXPECT_NE(Xi().NumeroCoursGenant(Session, nouveau), 0u);

  const std::string avant = Etat();
  EXPECT_THROW(Genants->CreerPourSession(0), EExceptionArticleInexistant);
  EXPECT_THROW(Genants->CreerPourSession(Session2 + 10), EExceptionArticleInexistant);
  EXPECT_EQ(Etat(), avant);
}

// A refused row undoes those made before it in the same call.
TEST_F(CoursGenants, CreerPourSessionEntiereOuRien) {
  Genant(Session2, CoursGenant, pcgAnnule);
  const std::string etat = Etat();
  ASSERT_LT(CoursGenant, CoursLibre);
  Xi().AjouterHook(new TRefusCours(&Xi(), CoursLibre));
  EXPECT_ANY_THROW(Genants->CreerPourSession(Session));
  EXPECT_EQ(Etat(), etat);
  EXPECT_EQ(Xi().NumeroCoursGenant(Session, CoursGenant), 0u);
}

TEST_F(CoursGenants, ChangerPrioriteDeSessionSelonLesConflits) {
  const uint32_t genant = Genant(Session, CoursGenant, pcgNonObligatoire);
  const uint32_t libre = Genant(Session, CoursLibre, pcgAnnule);
  ASSERT_TRUE(Base().RequetesConseils()->CoursGeneParSession(CoursGenant, Session));

  // Without a row in the session: False, nothing made.
  std::string etat = Etat();
  EXPECT_FALSE(Genants->ChangerPrioriteDeSession(CoursGenant, Session2, pcgNonObligatoire));
  EXPECT_EQ(Etat(), etat);
  // Compulsory while its teacher sits in a council: refused, unchanged.
  EXPECT_FALSE(Genants->ChangerPrioriteDeSession(CoursGenant, Session, pcgObligatoire));
  EXPECT_EQ(Etat(), etat);
  // Any other priority goes through whatever the clashes.
  EXPECT_TRUE(Genants->ChangerPrioriteDeSession(CoursGenant, Session, pcgAnnule));
  EXPECT_EQ(Priorite(genant), pcgAnnule);
  EXPECT_TRUE(Genants->ChangerPrioriteDeSession(CoursGenant, Session, pcgNonObligatoire));
  EXPECT_EQ(Priorite(genant), pcgNonObligatoire);
  // Without a clash it may be compulsory.
  EXPECT_TRUE(Genants->ChangerPrioriteDeSession(CoursLibre, Session, pcgObligatoire));
  EXPECT_EQ(Priorite(libre), pcgObligatoire);

  // The course, then the session, must exist.
  etat = Etat();
  EXPECT_THROW(Genants->ChangerPrioriteDeSession(0, Session, pcgAnnule), EExceptionArticleInexistant);
  EXPECT_THROW(Genants->ChangerPrioriteDeSession(9999, Session, pcgAnnule), EExceptionArticleInexistant);
  EXPECT_THROW(Genants->ChangerPrioriteDeSession(CoursLibre, 0, pcgAnnule), EExceptionArticleInexistant);
  EXPECT_THROW(Genants->ChangerPrioriteDeSession(CoursLibre, Session2 + 10, pcgAnnule), EExceptionArticleInexistant);
  EXPECT_EQ(Etat(), etat);
}

TEST_F(CoursGenants, TableauxSansCompterLesSucces) {
  const uint32_t a = Genant(Session, CoursGenant, pcgNonObligatoire);
  const uint32_t b = Genant(Session, CoursLibre, pcgNonObligatoire);

  // The rows: the missing one fails, the others change.
  IPtr<IResultatOperationTableau> partiel =
      Partiel(Genants->ModifierPrioriteTableau({a, b + 40, b}, pcgAnnule, OOT_ContinuerSiErreur));
  ASSERT_TRUE(partiel);
  EXPECT_TRUE(partiel->EstErreur());
  EXPECT_EQ(partiel->NombreReussites(), 0);
  EXPECT_EQ(Numeros(partiel->NumerosEnErreur()), (std::vector<uint32_t>{b + 40}));
  EXPECT_EQ(Priorite(a), pcgAnnule);
  EXPECT_EQ(Priorite(b), pcgAnnule);
  EXPECT_EQ(Genants->ModifierPrioriteTableau({a}, pcgNonObligatoire, OOT_ContinuerSiErreur), nullptr);
  partiel = Partiel(Genants->ModifierPrioriteTableau({}, pcgNonObligatoire, OOT_ContinuerSiErreurRetourSucces));
  ASSERT_TRUE(partiel);
  EXPECT_FALSE(partiel->EstErreur());
  EXPECT_EQ(partiel->NombreReussites(), 0);

  // The courses: a refused change is no failure, a missing course is.
  partiel = Partiel(Genants->ChangerPrioriteDuTableauDeSession({CoursGenant, 9999, CoursLibre}, Session, pcgObligatoire,
                                                               OOT_ContinuerSiErreurRetourSucces));
  ASSERT_TRUE(partiel);
  EXPECT_EQ(partiel->NombreReussites(), 0);
  EXPECT_EQ(Numeros(partiel->NumerosEnErreur()), (std::vector<uint32_t>{9999}));
  EXPECT_EQ(Priorite(a), pcgNonObligatoire);
  EXPECT_EQ(Priorite(b), pcgObligatoire);
  EXPECT_EQ(
      Genants->ChangerPrioriteDuTableauDeSession({CoursGenant, CoursConseil}, Session, pcgAnnule, OOT_AnnulerSiErreur),
      nullptr);
  EXPECT_EQ(Priorite(a), pcgAnnule);

  // Under OOT_AnnulerSiErreur the first failure stops the loop, the rows
  // before it gone.
  EXPECT_THROW(Genants->SupprimerTableau({a, b + 40, b}, OOT_AnnulerSiErreur), EResultat);
  EXPECT_FALSE(Xi().ArticleExiste(a));
  EXPECT_TRUE(Xi().ArticleExiste(b));
  EXPECT_EQ(Genants->SupprimerTableau({b}, OOT_AnnulerSiErreur), nullptr);
  EXPECT_EQ(Xi().NbArticles(), 0u);
}

}  // namespace ServicesCoursGenantSessionTest
