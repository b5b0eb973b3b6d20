// The rooms' services on a small school base: the occupation levels and the
// position flags of the hierarchy, the check of a room's occurrences as a
// table of cases with their codes, the peak use measured over the planned
// and the changed timetable, capacities along the groups, the site handed
// down, the deletion cascade as a golden call log undone whole on any
// failure, and the import rooms' deletion detaching the school rooms.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "base/BaseXiTrv.h"
#include "datacore/ExceptionsXi.h"
#include "foundation/ResultatOperationTableau.h"
#include "link/ResultatsServices.h"
#include "services/administrative-import/ImplServiceTrv_SalleGEP.h"
#include "services/interfaces/DeclarationsServices.h"
#include "services/interfaces/ServiceTrv_Disponibilite.h"
#include "services/interfaces/ServiceTrv_ModificationRessource.h"
#include "services/interfaces/ServiceTrv_PrecisionDroit.h"
#include "services/interfaces/ServiceTrv_PrioriteRessourceGroupeDeSalles.h"
#include "services/interfaces/ServiceTrv_Publication.h"
#include "services/interfaces/ServiceTrv_RelationFamille.h"
#include "services/interfaces/ServiceTrv_RelationPersonnelRessource.h"
#include "services/interfaces/ServiceTrv_RelationSalles.h"
#include "services/interfaces/ServiceTrv_RelationSessionRencontreProfSalle.h"
#include "services/interfaces/ServiceTrv_Salle.h"
#include "services/interfaces/ServiceTrv_SalleGEP.h"
#include "services/interfaces/ServiceTrv_Violation.h"
#include "services/tests/BaseServicesEssai.h"
#include "services/tests/DoublesServicesEssai.h"
#include "services/tests/LignesEssai.h"
#include "services/tests/ResultatsServicesEssai.h"
#include "services/timetable/ImplServiceTrv_Disponibilite.h"
#include "services/timetable/ImplServiceTrv_PrioriteRessourceGroupeDeSalles.h"
#include "services/timetable/ImplServiceTrv_RelationSalles.h"
#include "services/timetable/ImplServiceTrv_Salle.h"
#include "services/timetable/ImplServiceTrv_SalleInternes.h"
#include "tables/settings/ParametresTrv_Grille.h"
#include "tables/people/TableTrv_PrecisionDroit.h"
#include "tables/people/TableTrv_Professeur.h"
#include "tables/communication/TableTrv_Publication.h"
#include "tables/people/TableTrv_RelationPersonnelRessource.h"
#include "tables/administrative-import/TableTrv_SalleGEP.h"
#include "tables/timetable/TableTrv_AnnulationCours.h"
#include "tables/timetable/TableTrv_Cours.h"
#include "tables/timetable/TableTrv_Disponibilite.h"
#include "tables/timetable/TableTrv_ModificationRessource.h"
#include "tables/timetable/TableTrv_PrioriteRessourceGroupeDeSalles.h"
#include "tables/timetable/TableTrv_RelationCoursRessource.h"
#include "tables/timetable/TableTrv_RelationFamille.h"
#include "tables/timetable/TableTrv_RelationSalles.h"
#include "tables/meetings/TableTrv_RelationSessionRencontreProfSalle.h"
#include "tables/timetable/TableTrv_Salle.h"
#include "tables/timetable/TableTrv_Site.h"
#include "tables/timetable/TableTrv_Violation.h"

namespace ServicesSallesTest {

using DoublesServicesEssai::Tableau;
using LignesEssai::Changer;
using LignesEssai::LigneBrute;
using LignesEssai::Lire;
using ResultatsServicesEssai::MessageDe;
using ResultatsServicesEssai::Partiel;
using V = std::vector<std::string>;

TypeDomaine Semaines(uint8_t ADebut, uint8_t AFin) {
  TypeDomaine domaine;
  domaine.InclurePlage(ADebut, AFin);
  return domaine;
}

std::string N(uint32_t ANumero) { return std::to_string(ANumero); }

// ---- The occupation levels

TEST(NiveauxOccupationSalle, ChaqueSemaineMonteOuDescendDUnNiveau) {
  TNiveauxOccupation niveaux(3);
  EXPECT_EQ(niveaux.Maximum(), 0);
  EXPECT_EQ(niveaux.Niveau(1, 0), DomaineComplet);
  ASSERT_TRUE(niveaux.Ajouter(1, Semaines(1, 10)));
  ASSERT_TRUE(niveaux.Ajouter(1, Semaines(5, 20)));
  EXPECT_EQ(niveaux.Niveau(1, 0), DomaineComplet - Semaines(1, 20));
  EXPECT_EQ(niveaux.Niveau(1, 1), Semaines(1, 4) + Semaines(11, 20));
  EXPECT_EQ(niveaux.Niveau(1, 2), Semaines(5, 10));
  EXPECT_EQ(niveaux.Maximum(), 2);
  // The other places keep every week at level 0.
  EXPECT_EQ(niveaux.Niveau(0, 0), DomaineComplet);
  EXPECT_EQ(niveaux.Niveau(2, 1), DomaineVide);

  // Removing brings each week down once; level 0 is the floor.
  ASSERT_TRUE(niveaux.Retirer(1, Semaines(8, 30)));
  EXPECT_EQ(niveaux.Niveau(1, 2), Semaines(5, 7));
  EXPECT_EQ(niveaux.Niveau(1, 1), Semaines(1, 4) + Semaines(8, 10));
  EXPECT_EQ(niveaux.Niveau(1, 0), DomaineComplet - Semaines(1, 10));
  ASSERT_TRUE(niveaux.Retirer(1, DomaineComplet));
  ASSERT_TRUE(niveaux.Retirer(1, DomaineComplet));
  ASSERT_TRUE(niveaux.Retirer(1, DomaineComplet));
  EXPECT_EQ(niveaux.Niveau(1, 0), DomaineComplet);
  EXPECT_EQ(niveaux.Maximum(), 0);
}

TEST(NiveauxOccupationSalle, SemainesHorsAnneeEtPlacesHorsGrilleNeComptentPas) {
  TNiveauxOccupation niveaux(2);
  // Weeks past 52 belong to no year: they never rise.
  TypeDomaine horsAnnee;
  horsAnnee.Inclure(53);
  horsAnnee.Inclure(55);
  ASSERT_TRUE(niveaux.Ajouter(0, horsAnnee));
  EXPECT_EQ(niveaux.Maximum(), 0);
  EXPECT_EQ(niveaux.Niveau(0, 1), DomaineVide);
  // Only the grid's places have levels.
  EXPECT_FALSE(niveaux.Ajouter(2, DomaineComplet));
  EXPECT_FALSE(niveaux.Retirer(7, DomaineComplet));
  EXPECT_EQ(niveaux.Niveau(2, 0), DomaineVide);
  EXPECT_EQ(niveaux.Maximum(), 0);
  // A course running past the last place is left out whole: not even its
  // place inside the grid is counted.
  EXPECT_FALSE(niveaux.AjouterCours(1, 2, DomaineComplet));
  EXPECT_FALSE(niveaux.AjouterCours(0xFFFFFFFFu, 2, DomaineComplet));
  EXPECT_EQ(niveaux.Maximum(), 0);
  EXPECT_TRUE(niveaux.AjouterCours(0, 2, Semaines(3, 3)));
  EXPECT_EQ(niveaux.Niveau(1, 1), Semaines(3, 3));
  EXPECT_FALSE(niveaux.RetirerCours(1, 2, DomaineComplet));
  EXPECT_EQ(niveaux.Niveau(1, 1), Semaines(3, 3));
  EXPECT_EQ(niveaux.Maximum(), 1);
  // No grid, no level.
  TNiveauxOccupation vide(0);
  EXPECT_FALSE(vide.Ajouter(0, DomaineComplet));
  EXPECT_EQ(vide.Maximum(), 0);
}

// ---- A base of rooms

class BaseSalles {
 protected:
  void Preparer() {
    DeclarerServicesInterfaces();
    CreerService<TServiceSalle>(B.Liste(), &B.Base(), B.NetBase());
    CreerService<TServiceSalleGEP>(B.Liste(), &B.Base(), B.NetBase());
    Service = ServicesInvocables::Service<IServiceSalle>(B.Liste());
    Local = dynamic_cast<TServiceSalle*>(Service.get());
    Places = static_cast<uint32_t>(Base().ParametresGrille()->GetPlacesParSemaine());
  }

  TBaseXiTrv& Base() const { return B.Base(); }
  TXiSalle& Xi() const { return *Base().XiSalle(); }
  TXiRelationSalles& Relations() const { return *Base().XiRelationSalles(); }

  uint32_t Salle(const Chaine& ANom, int32_t AOccurences = 1, uint32_t ACapacite = 0) {
    TypeSalle salle;
    Xi().InitialiserArticle(salle);
    salle.Nom = ANom;
    salle.NombreDOccurences = AOccurences;
    salle.Capacite = ACapacite;
    return LigneBrute(Xi(), salle);
  }
  uint32_t Membre(uint32_t AGroupe, uint32_t ASalle, uint32_t APriorite) {
    TypeRelationSalles relation{};
    relation.NumeroGroupe = AGroupe;
    relation.NumeroSalle = ASalle;
    relation.PrioriteSalle = APriorite;
    return LigneBrute(Relations(), relation);
  }
  // A course of that status in the room, over the weeks, at that place.
  uint32_t Cours(uint32_t ASalle, uint32_t APlace, const TypeDomaine& ASemaines, uint32_t ADuree = 1,
                 TypeStatutCours AStatut = EnseignementNormal, TypeParenteCours AParente = CoursSimple) {
    TypeCours cours{};
    cours.StatutCours = AStatut;
    cours.Parente = AParente;
    cours.Place = APlace;
    cours.Duree = ADuree;
    cours.Etat = TypeEtatCours::Pose;
    cours.DomaineCours = ASemaines;
    const uint32_t c = LigneBrute(*Base().XiCours(), cours);
    TypeRelationCoursRessource lien{};
    lien.NumeroCours = c;
    lien.GenreRessource = TypeGenreRessource::Salle;
    lien.NumeroRessource = ASalle;
    lien.DomaineRelation = ASemaines;
    LigneBrute(*Base().XiRelationCoursRessource(), lien);
    return c;
  }
  void Annuler(uint32_t ACours, const TypeDomaine& ASemaines) {
    TypeAnnulationCours annulation{};
    annulation.NumeroCours = ACours;
    annulation.GenreCauseAnnulation = cacManuelle;
    annulation.DomaineAnnulation = ASemaines;
    LigneBrute(*Base().XiAnnulationCours(), annulation);
  }
  int32_t Occurences(uint32_t ASalle) const { return Lire(Xi(), ASalle).NombreDOccurences; }
  std::string Etat() const {
    return TBaseServicesEssai::Etat({&Xi(), &Relations(), Base().XiPrioriteRessourceGroupeDeSalles(),
                                     Base().XiSalleGEP(), Base().XiRelationFamille(),
                                     Base().XiRelationSessionRencontreProfSalle(), Base().XiDisponibilite(),
                                     Base().XiViolation(), Base().XiModificationRessource(), Base().XiPublication(),
                                     Base().XiRelationPersonnelRessource(), Base().XiPrecisionDroit()});
  }

  TBaseServicesEssai B;
  IPtr<IServiceSalle> Service;
  TServiceSalle* Local = nullptr;
  uint32_t Places = 0;
};

// ---- The position of a room in the hierarchy

class Salles : public ::testing::Test, public BaseSalles {
 protected:
  void SetUp() override {
    Preparer();
    CreerService<TServicePrioriteRessourceGroupeDeSalles>(B.Liste(), &B.Base(), B.NetBase());
    // Batiment (6) holds Salle1 and Gymnase (3), which holds the courts T1
    // and T2; Libre (3) has no member and sits in no group; Seule is a
    // single room outside any group; Paire (2) holds Petite alone.
    Batiment = Salle(u"Batiment", 6, 10);
    Salle1 = Salle(u"Salle1", 1, 40);
    Gymnase = Salle(u"Gymnase", 3, 20);
    T1 = Salle(u"T1", 1, 30);
    T2 = Salle(u"T2", 1, 0);
    Libre = Salle(u"Libre", 3);
    Seule = Salle(u"Seule");
    Paire = Salle(u"Paire", 2);
    Petite = Salle(u"Petite");
    Membre(Batiment, Salle1, 1);
    Membre(Batiment, Gymnase, 4);
    Membre(Gymnase, T1, 2);
    Membre(Gymnase, T2, 3);
    Membre(Paire, Petite, 1);
    Professeur = LigneBrute(*Base().XiProfesseur(), TypeProfesseur{});
  }
  void TearDown() override { Service.reset(); }

  uint32_t Priorite(uint32_t AGroupe) {
    TypePrioriteRessourceGroupeDeSalles priorite{};
    priorite.NumeroGroupeDeSalles = AGroupe;
    priorite.GenreRessource = TypeGenreRessource::Professeur;
    priorite.NumeroRessource = Professeur;
    priorite.PrioriteRessource = 1;
    return LigneBrute(*Base().XiPrioriteRessourceGroupeDeSalles(), priorite);
  }
  size_t NombrePriorites(uint32_t AGroupe) const {
    return static_cast<size_t>(
        Base().XiPrioriteRessourceGroupeDeSalles()->NumerosPrioritesDeGroupeDeSalles(AGroupe).Count());
  }

  uint32_t Batiment = 0, Salle1 = 0, Gymnase = 0, T1 = 0, T2 = 0, Libre = 0, Seule = 0, Paire = 0, Petite = 0;
  uint32_t Professeur = 0;
};

TEST_F(Salles, GenreDeSalleDonneLesDrapeauxDeLaPosition) {
  const uint32_t absente = Petite + 100;
  const std::vector<std::pair<uint32_t, uint32_t>> cas = {
      {absente, 0}, {Seule, 1}, {Libre, 2}, {Batiment, 2}, {Salle1, 5}, {Gymnase, 6}, {T1, 13}, {Petite, 5},
  };
  for (const auto& [salle, genre] : cas) EXPECT_EQ(Relations().GenreDeSalle(salle), genre) << salle;
}

// Every rule of the check, in its order, with the code it gives; the codes
// above 4 refuse the change and leave the base as it was.
TEST_F(Salles, ControleDesOccurrencesRegleParRegle) {
  struct TCasSalle {
    const char* Regle;
    uint32_t Salle;
    int32_t Nombre;
    int32_t Code;
  };
  const std::vector<TCasSalle> cas = {
      {"aucune occurrence", Seule, 0, 11},
      {"un nombre négatif tombe sous ses membres", Seule, -2, 8},
      {"plus de cent", Libre, 101, 10},
      {"cent au plus", Libre, 100, 2},
      {"la même valeur", Libre, 3, 0},
      {"moins que ses membres ensemble", Batiment, 3, 8},
      {"un groupe à membres ne redevient pas une salle seule", Paire, 1, 9},
      {"une salle seule d'un groupe ne devient pas un groupe", Salle1, 2, 5},
      {"une salle seule devient un groupe", Seule, 4, 1},
      {"un groupe sans membre rétrécit", Libre, 2, 3},
      {"un groupe sans membre redevient une salle seule", Libre, 1, 4},
      {"un groupe hors de tout groupe grandit", Libre, 7, 2},
      {"un groupe imbriqué grandit tant que son parent suffit", Gymnase, 5, 2},
      {"au-delà, le parent n'a plus assez", Gymnase, 6, 13},
      {"un groupe rétrécit jusqu'à ses membres", Gymnase, 2, 3},
  };
  for (const TCasSalle& c : cas) {
    EXPECT_EQ(Local->ControleNombreDOccurences(c.Salle, c.Nombre), c.Code) << c.Regle;
    const std::string avant = Etat();
    const int32_t actuel = Occurences(c.Salle);
    if (c.Code > 4) {
      try {
        Service->ModifierNombreDOccurences(c.Salle, c.Nombre);
        ADD_FAILURE() << c.Regle << ": accepté";
      } catch (EResultat& e) {
        EXPECT_NE(dynamic_cast<TResultatBaseModificationElementImpossible*>(e.GetResultat().get()), nullptr) << c.Regle;
        EXPECT_EQ(VersUtf8(e.Message()), "Modification impossible") << c.Regle;
      }
      EXPECT_EQ(Etat(), avant) << c.Regle;
    } else {
      Service->ModifierNombreDOccurences(c.Salle, c.Nombre);
      EXPECT_EQ(Occurences(c.Salle), c.Nombre) << c.Regle;
      // Back as it was for the next case.
      Changer(Xi(), c.Salle, [&](TypeSalle& ASalle) { ASalle.NombreDOccurences = actuel; });
      for (const uint32_t p :
           Base().XiPrioriteRessourceGroupeDeSalles()->NumerosPrioritesDeGroupeDeSalles(c.Salle).VersTableau())
        ASSERT_TRUE(Base().XiPrioriteRessourceGroupeDeSalles()->Supprimer(p));
    }
  }
  // A room that cannot be read.
  EXPECT_EQ(Local->ControleNombreDOccurences(Petite + 100, 2), 6);
  EXPECT_THROW(Service->ModifierNombreDOccurences(Petite + 100, 2), EExceptionArticleInexistant);
  EXPECT_THROW(Service->ModifierNombreDOccurences(0, 2), EExceptionArticleInexistant);
}

TEST_F(Salles, LesCodesSousLaPlusForteOccupation) {
  // Three courses at one place in week 4: a group of three cannot come
  // down to two (7) nor to one (12).
  for (int i = 0; i < 3; ++i) Cours(Libre, 5, Semaines(1, 4 + i));
  EXPECT_EQ(Local->OccupationMaximale(Libre), 3);
  EXPECT_EQ(Local->ControleNombreDOccurences(Libre, 2), 7);
  EXPECT_EQ(Local->ControleNombreDOccurences(Libre, 1), 12);
  const std::string avant = Etat();
  EXPECT_EQ(MessageDe([&] { Service->ModifierNombreDOccurences(Libre, 2); }), u"Modification impossible");
  EXPECT_EQ(Etat(), avant);
}

TEST_F(Salles, DeuxCoursAuMemeEndroitLaMemeSemaine) {
  Priorite(Libre);
  Cours(Libre, 7, Semaines(10, 12));
  const uint32_t autre = Cours(Libre, 7, Semaines(12, 14));
  EXPECT_EQ(Local->OccupationMaximale(Libre), 2);
  const std::string avant = Etat();
  EXPECT_EQ(MessageDe([&] { Service->ModifierNombreDOccurences(Libre, 1); }), u"Modification impossible");
  EXPECT_EQ(Etat(), avant);

  // In different weeks, one occurrence is enough: the group becomes a
  // single room, and nobody keeps a priority on it.
  Changer(*Base().XiCours(), autre, [](TypeCours& ACours) { ACours.DomaineCours = Semaines(13, 14); });
  EXPECT_EQ(Local->OccupationMaximale(Libre), 1);
  EXPECT_EQ(Local->ControleNombreDOccurences(Libre, 1), 4);
  ASSERT_EQ(NombrePriorites(Libre), 1u);
  Service->ModifierNombreDOccurences(Libre, 1);
  EXPECT_EQ(Occurences(Libre), 1);
  EXPECT_EQ(NombrePriorites(Libre), 0u);
}

TEST_F(Salles, LaValeurActuelleNeChangeAucunePriorite) {
  Priorite(Libre);
  Priorite(Paire);
  const std::string avant = Etat();
  Service->ModifierNombreDOccurences(Libre, 3);
  Service->ModifierNombreDOccurences(Paire, 2);
  Service->ModifierNombreDOccurences(Seule, 1);
  EXPECT_EQ(Etat(), avant);
}

TEST_F(Salles, UneSalleQuiDevientUnGroupePrendLesPrioritesDeSesCours) {
  const uint32_t c = Cours(Seule, 3, Semaines(1, 52));
  TypeRelationCoursRessource lien{};
  lien.NumeroCours = c;
  lien.GenreRessource = TypeGenreRessource::Professeur;
  lien.NumeroRessource = Professeur;
  lien.DomaineRelation = Semaines(1, 52);
  LigneBrute(*Base().XiRelationCoursRessource(), lien);
  Service->ModifierNombreDOccurences(Seule, 2);
  EXPECT_EQ(Occurences(Seule), 2);
  EXPECT_EQ(NombrePriorites(Seule), 1u);
}

TEST_F(Salles, LOccupationCompteLesSallesDessousEtLaisseDeCoteCeQuiNEstPasPlace) {
  // The group's own course and its courts' at one place in one week.
  Cours(Gymnase, 2, Semaines(1, 1));
  Cours(T1, 2, Semaines(1, 1));
  Cours(T2, 2, Semaines(1, 3));
  EXPECT_EQ(Local->OccupationMaximale(Gymnase), 3);
  EXPECT_EQ(Local->OccupationMaximale(Batiment), 3);
  EXPECT_EQ(Local->OccupationMaximale(T1), 1);
  EXPECT_EQ(Local->ControleNombreDOccurences(Gymnase, 2), 7);
  // A parent course and a course without a place count for nothing.
  Cours(Libre, 2, Semaines(1, 1), 1, EnseignementNormal, CoursPere);
  Cours(Libre, Places, Semaines(1, 1));
  Cours(Libre, Places + 40, Semaines(1, 1));
  EXPECT_EQ(Local->OccupationMaximale(Libre), 0);
  // A course of several places counts at each of them.
  Cours(Libre, 4, Semaines(1, 1), 3);
  Cours(Libre, 6, Semaines(1, 1));
  EXPECT_EQ(Local->OccupationMaximale(Libre), 2);
}

TEST_F(Salles, UnCoursQuiDepasseLaDernierePlaceNeComptePas) {
  ASSERT_GT(Places, 2u);
  // The last place holds one course; another starts there and would run
  // past the grid's end: it is left out of the count, nothing is written
  // beyond the last place and the check still answers.
  Cours(Libre, Places - 1, Semaines(1, 1));
  const uint32_t debordant = Cours(Libre, Places - 1, Semaines(1, 1), 3);
  EXPECT_EQ(Local->OccupationMaximale(Libre), 1);
  EXPECT_EQ(Local->ControleNombreDOccurences(Libre, 1), 4);
  // In the changed timetable too: a cancellation of it takes nothing from
  // the other course's count.
  Annuler(debordant, Semaines(1, 1));
  const uint32_t remplacement = Cours(Libre, Places - 2, Semaines(1, 1), 4, EnseignementRemplacement);
  EXPECT_EQ(Local->OccupationMaximale(Libre), 1);
  Changer(*Base().XiCours(), remplacement, [](TypeCours& ACours) { ACours.Duree = 2; });
  EXPECT_EQ(Local->OccupationMaximale(Libre), 2);
}

TEST_F(Salles, RemplacementEtPermanenceMontentAnnulationNeDescendPas) {
  const uint32_t a = Cours(Libre, 9, Semaines(20, 30));
  EXPECT_EQ(Local->OccupationMaximale(Libre), 1);
  // A replacement in the same place and week comes on top of the course.
  const uint32_t r = Cours(Libre, 9, Semaines(25, 25), 1, EnseignementRemplacement);
  EXPECT_EQ(Local->OccupationMaximale(Libre), 2);
  // And a permanence on top of both.
  Cours(Libre, 9, Semaines(25, 25), 1, EnseignementPermanence);
  EXPECT_EQ(Local->OccupationMaximale(Libre), 3);
  EXPECT_EQ(Local->ControleNombreDOccurences(Libre, 2), 7);
  // The normal course cancelled where the others stand: one less there.
  Annuler(a, Semaines(25, 25));
  EXPECT_EQ(Local->OccupationMaximale(Libre), 2);
  (void)r;

  // Two planned courses, both cancelled every week: the peak stays the
  // planned timetable's.
  const uint32_t b = Cours(Paire, 1, Semaines(1, 52));
  const uint32_t c = Cours(Paire, 1, Semaines(1, 52));
  Annuler(b, Semaines(1, 52));
  Annuler(c, Semaines(1, 52));
  EXPECT_EQ(Local->OccupationMaximale(Paire), 2);
}

// ---- Capacities and sites

TEST_F(Salles, CapacitesLeLongDesGroupes) {
  // Batiment 10 > Gymnase 20 > T1 30, T2 unset; Salle1 40.
  struct TCasCapacite {
    const char* Regle;
    uint32_t Salle;
    uint32_t Capacite;
    bool Acceptee;
  };
  const std::vector<TCasCapacite> cas = {
      {"aucune capacité, toujours", T1, 0, true},
      {"aucune capacité, même un groupe", Batiment, 0, true},
      {"un membre sous son groupe", T1, 15, false},
      {"un membre sous le groupe de son groupe", T1, 8, false},
      {"un membre au niveau de son groupe", T1, 20, true},
      {"un membre sans capacité prend la sienne", T2, 25, true},
      {"un groupe au-dessus d'une de ses salles", Gymnase, 35, false},
      {"un groupe au-dessus d'une salle de ses groupes", Batiment, 25, false},
      {"un groupe sous son parent", Gymnase, 5, false},
      {"un groupe entre son parent et ses salles", Gymnase, 12, true},
      {"une salle seule, sans groupe", Seule, 500, true},
  };
  for (const TCasCapacite& c : cas) {
    const uint32_t avant = Lire(Xi(), c.Salle).Capacite;
    if (c.Acceptee) {
      Service->ModifierCapacite(c.Salle, c.Capacite);
      EXPECT_EQ(Lire(Xi(), c.Salle).Capacite, c.Capacite) << c.Regle;
      Changer(Xi(), c.Salle, [&](TypeSalle& ASalle) { ASalle.Capacite = avant; });
    } else {
      EXPECT_EQ(MessageDe([&] { Service->ModifierCapacite(c.Salle, c.Capacite); }), u"Modification impossible")
          << c.Regle;
      EXPECT_EQ(Lire(Xi(), c.Salle).Capacite, avant) << c.Regle;
    }
  }
  // The array form records each refusal on its own.
  const IPtr<IResultatOperationTableau> partiel =
      Partiel(Service->ModifierCapaciteTableau({T1, Seule}, 15, OOT_ContinuerSiErreur));
  ASSERT_TRUE(partiel);
  EXPECT_EQ(partiel->NombreReussites(), 1);
  EXPECT_EQ(Lire(Xi(), Seule).Capacite, 15u);
  EXPECT_EQ(Lire(Xi(), T1).Capacite, 30u);
}

// With the room links' own service: the courts of a deleted nested group
// join its parent after the parent's highest priority, the group leaves
// the parent, and a school room keeps its place.
TEST_F(Salles, UnGroupeImbriqueSupprimeDonneSesSallesAuParent) {
  CreerService<TServiceDisponibilite>(B.Liste(), &B.Base(), B.NetBase());
  CreerService<TServiceRelationSalles>(B.Liste(), &B.Base(), B.NetBase());
  Service->Supprimer(Gymnase);
  EXPECT_FALSE(Xi().ArticleExiste(Gymnase));
  const std::map<uint32_t, uint32_t> attendues = {{Salle1, 1}, {T1, 5}, {T2, 6}};
  std::map<uint32_t, uint32_t> membres;
  for (const uint32_t r :
       Relations().NumerosRelationsDeGroupe(Batiment, HierarchieSalles::cToutesRelations).VersTableau())
    membres[Lire(Relations(), r).NumeroSalle] = Lire(Relations(), r).PrioriteSalle;
  EXPECT_EQ(membres, attendues);
  EXPECT_EQ(Relations().NbArticles(), 4u);
  EXPECT_EQ(Relations().GenreDeSalle(T1), 5u);
  EXPECT_EQ(Relations().GenreDeSalle(Batiment), 2u);
}

TEST_F(Salles, LesFormesTableauDesOccurrencesEtDesInfos) {
  // Each room checked on its own: Salle1 sits in a group and stays single.
  const IPtr<IResultatOperationTableau> partiel =
      Partiel(Service->ModifierNombreDOccurencesTableau({Seule, Salle1, Libre}, 4, OOT_ContinuerSiErreur));
  ASSERT_TRUE(partiel);
  EXPECT_EQ(partiel->NombreReussites(), 2);
  EXPECT_EQ(Occurences(Seule), 4);
  EXPECT_EQ(Occurences(Salle1), 1);
  EXPECT_EQ(Occurences(Libre), 4);
  // Under AnnulerSiErreur the first refusal goes to the caller.
  EXPECT_THROW(Service->ModifierNombreDOccurencesTableau({Salle1}, 2, OOT_AnnulerSiErreur), EResultat);
  EXPECT_EQ(Service->ModifierInfosTableau({T1, T2}, u"terrain", OOT_AnnulerSiErreur), nullptr);
  EXPECT_EQ(Lire(Xi(), T1).Infos, u"terrain");
  EXPECT_EQ(Lire(Xi(), T2).Infos, u"terrain");
}

TEST_F(Salles, LeSiteDUnGroupeDescendASesSalles) {
  TypeSite site{};
  site.Nom = u"Annexe";
  const uint32_t annexe = LigneBrute(*Base().XiSite(), site);
  site.Nom = u"Centre";
  const uint32_t principal = LigneBrute(*Base().XiSite(), site);
  Service->ModifierSite(Batiment, annexe);
  for (const uint32_t s : {Batiment, Salle1, Gymnase, T1, T2}) EXPECT_EQ(Lire(Xi(), s).NumeroSite, annexe) << s;
  // A single room keeps its site to itself.
  Service->ModifierSite(T1, principal);
  EXPECT_EQ(Lire(Xi(), T1).NumeroSite, principal);
  EXPECT_EQ(Lire(Xi(), Gymnase).NumeroSite, annexe);
  const std::string avant = Etat();
  EXPECT_THROW(Service->ModifierSite(Gymnase, annexe + 50), EExceptionArticleInexistant);
  EXPECT_EQ(Etat(), avant);
}

TEST_F(Salles, ModificateursSimplesEtSalleVide) {
  TypeSite principal{};
  principal.OrigineCreation = OCS_Pre_Principal;
  principal.Nom = u"Principal";
  Base().XiSite()->SetNumeroSitePrincipal(LigneBrute(*Base().XiSite(), principal));
  uint32_t cree = 0;
  Service->Creer(u"Labo", cree);
  EXPECT_EQ(Lire(Xi(), cree).Nom, u"Labo");
  EXPECT_EQ(Lire(Xi(), cree).NombreDOccurences, 1);
  Service->ModifierNom(cree, u"Labo 2");
  Service->ModifierInfos(cree, u"au fond");
  Service->ModifierEmailResponsable(cree, u"labo@ecole.fr");
  const TypeSalle salle = Lire(Xi(), cree);
  EXPECT_EQ(salle.Nom, u"Labo 2");
  EXPECT_EQ(salle.Infos, u"au fond");
  EXPECT_EQ(salle.EmailResponsable, u"labo@ecole.fr");
  EXPECT_THROW(Service->ModifierSalleGEP(cree, 77), EExceptionArticleInexistant);
  EXPECT_EQ(Lire(Xi(), cree).NumeroSalleGEP, 0u);

  // The built-in empty room is neither changed nor deleted.
  const uint32_t vide = Salle(u"");
  Xi().SetNumeroSalleVide(vide);
  const char16_t* const refus = u"Le traitement n'est pas autorisé sur un article par défaut";
  EXPECT_EQ(MessageDe([&] { Service->ModifierNom(vide, u"X"); }), refus);
  EXPECT_EQ(MessageDe([&] { Service->ModifierNombreDOccurences(vide, 2); }), refus);
  EXPECT_EQ(MessageDe([&] { Service->ModifierCapacite(vide, 0); }), refus);
  EXPECT_EQ(MessageDe([&] { Service->Supprimer(vide); }), refus);
  EXPECT_TRUE(Xi().ArticleExiste(vide));
}

// ---- The deletion cascade over recording doubles

class SuppressionSalles : public ::testing::Test, public BaseSalles {
 protected:
  void SetUp() override {
    Preparer();
    // Each double does what its service would, so that the table's own
    // checks see it and a rollback must bring it back.
    Simuler(DescriptionServiceRelationSalles, [this](const std::string& AMethode, void* const* A) {
      if (AMethode == "RaccrochementGroupeTableau") {
        uint32_t priorite = ArgumentService<uint32_t>(A, 3);
        for (const uint32_t r : Tableau(A, 1)) {
          const TypeRelationSalles relation = Lire(Relations(), r);
          ASSERT_TRUE(Relations().Supprimer(r));
          Membre(ArgumentService<uint32_t>(A, 2), relation.NumeroSalle, ++priorite);
        }
      } else {
        Supprimer(Relations(), Tableau(A, 1));
      }
    });
    Simuler(DescriptionServiceRelationFamille, SuppressionDe(*Base().XiRelationFamille()));
    Simuler(DescriptionServiceRelationSessionRencontreProfSalle,
            SuppressionDe(*Base().XiRelationSessionRencontreProfSalle()));
    Simuler(DescriptionServiceDisponibilite, SuppressionDe(*Base().XiDisponibilite()));
    Simuler(DescriptionServiceViolation, [this](const std::string&, void* const* A) {
      ASSERT_TRUE(Base().XiViolation()->Supprimer(ArgumentService<uint32_t>(A, 0)));
    });
    Simuler(DescriptionServiceModificationRessource, SuppressionDe(*Base().XiModificationRessource()));
    Simuler(DescriptionServicePublication, SuppressionDe(*Base().XiPublication()));
    Simuler(DescriptionServicePrioriteRessourceGroupeDeSalles,
            SuppressionDe(*Base().XiPrioriteRessourceGroupeDeSalles()));
    Simuler(DescriptionServiceRelationPersonnelRessource, SuppressionDe(*Base().XiRelationPersonnelRessource()));
    Simuler(DescriptionServicePrecisionDroit, SuppressionDe(*Base().XiPrecisionDroit()));

    // Batiment (4) holds Gymnase (2), which holds T1 and T2; Batiment's
    // highest priority is 6.
    Batiment = Salle(u"Batiment", 4);
    Gymnase = Salle(u"Gymnase", 2);
    T1 = Salle(u"T1");
    T2 = Salle(u"T2");
    Autre = Salle(u"Autre");
    AutreDansBatiment = Membre(Batiment, Autre, 6);
    GymnaseDansBatiment = Membre(Batiment, Gymnase, 2);
    GymnaseT1 = Membre(Gymnase, T1, 1);
    GymnaseT2 = Membre(Gymnase, T2, 2);
  }
  void TearDown() override { Service.reset(); }

  using TActionDouble = std::function<void(const std::string& AMethode, void* const* AArguments)>;
  void Simuler(const TDescriptionService& ADescription, TActionDouble AAction) {
    D.Simuler(ADescription, [&ADescription, AAction](int32_t ASlot, void* const* A) {
      AAction(VersUtf8(Chaine(ADescription.Methodes[ASlot].Nom)), A);
    });
  }
  template <class T>
  static void Supprimer(TXiClientServeur<T>& ATable, const std::vector<uint32_t>& ANumeros) {
    for (const uint32_t n : ANumeros) ASSERT_TRUE(ATable.Supprimer(n));
  }
  // SupprimerTableau of the table's rows.
  template <class T>
  static TActionDouble SuppressionDe(TXiClientServeur<T>& ATable) {
    return [&ATable](const std::string& AMethode, void* const* A) {
      ASSERT_EQ(AMethode, "SupprimerTableau");
      Supprimer(ATable, Tableau(A, 1));
    };
  }
  // One row of each table that refers to the room.
  struct TLignes {
    uint32_t Famille, Rencontre, Disponibilite, Violation1, Violation2, Modification, Publication, Priorite, Personnel,
        Precision;
  };
  TLignes LignesDe(uint32_t ASalle) {
    TLignes l{};
    TypeRelationFamille famille{};
    famille.NumeroElement = ASalle;
    famille.GenreFamilleElement = FAM_Salle;
    l.Famille = LigneBrute(*Base().XiRelationFamille(), famille);
    TypeRelationSessionRencontreProfSalle rencontre{};
    rencontre.NumeroSalle = ASalle;
    l.Rencontre = LigneBrute(*Base().XiRelationSessionRencontreProfSalle(), rencontre);
    TypeDisponibilite disponibilite{};
    disponibilite.GenreArticle = GA_Salle;
    disponibilite.NumeroArticle = ASalle;
    l.Disponibilite = LigneBrute(*Base().XiDisponibilite(), disponibilite);
    TypeViolation violation{};
    violation.FIdentite.FGenreRessource = TypeGenreRessource::Salle;
    violation.FIdentite.FNumeroRessource = ASalle;
    l.Violation1 = LigneBrute(*Base().XiViolation(), violation);
    violation.FIdentite.FPlage = pvMatin;
    l.Violation2 = LigneBrute(*Base().XiViolation(), violation);
    TypeModificationRessource modification{};
    modification.GenreRessourceEx = SalleEx;
    modification.NumeroRessource = ASalle;
    l.Modification = LigneBrute(*Base().XiModificationRessource(), modification);
    TypePublication publication{};
    publication.GenreRessourceEx = SalleEx;
    publication.NumeroRessource = ASalle;
    l.Publication = LigneBrute(*Base().XiPublication(), publication);
    TypePrioriteRessourceGroupeDeSalles priorite{};
    priorite.NumeroGroupeDeSalles = ASalle;
    l.Priorite = LigneBrute(*Base().XiPrioriteRessourceGroupeDeSalles(), priorite);
    TypeRelationPersonnelRessource personnel{};
    personnel.GenreRessource = TypeGenreRessource::Salle;
    personnel.NumeroRessource = ASalle;
    l.Personnel = LigneBrute(*Base().XiRelationPersonnelRessource(), personnel);
    TypePrecisionDroit precision{};
    precision.Sur.Genre = GPDS_Salle;
    precision.Sur.NumeroSur = ASalle;
    l.Precision = LigneBrute(*Base().XiPrecisionDroit(), precision);
    return l;
  }
  V JournalDepuis(size_t ADepuis) const {
    return V(D.Journal().begin() + static_cast<std::ptrdiff_t>(ADepuis), D.Journal().end());
  }

  TDoublesServices D{B.Liste()};
  uint32_t Batiment = 0, Gymnase = 0, T1 = 0, T2 = 0, Autre = 0;
  uint32_t AutreDansBatiment = 0, GymnaseDansBatiment = 0, GymnaseT1 = 0, GymnaseT2 = 0;
};

TEST_F(SuppressionSalles, UnGroupeImbriqueConfieSesSallesAuGroupeParent) {
  const TLignes l = LignesDe(Gymnase);
  Service->Supprimer(Gymnase);
  EXPECT_FALSE(Xi().ArticleExiste(Gymnase));
  EXPECT_EQ(D.Journal(), (V{"IServiceRelationSalles.RaccrochementGroupeTableau([" + N(GymnaseT1) + "," + N(GymnaseT2) +
                                "]," + N(Batiment) + ",6,0)",
                            "IServiceRelationSalles.SupprimerTableau([" + N(GymnaseDansBatiment) + "],0)",
                            "IServiceRelationFamille.SupprimerTableau([" + N(l.Famille) + "],0)",
                            "IServiceRelationSessionRencontreProfSalle.SupprimerTableau([" + N(l.Rencontre) + "],0)",
                            "IServiceDisponibilite.SupprimerTableau([" + N(l.Disponibilite) + "],0)",
                            "IServiceViolation.Supprimer(" + N(l.Violation1) + ")",
                            "IServiceViolation.Supprimer(" + N(l.Violation2) + ")",
                            "IServiceModificationRessource.SupprimerTableau([" + N(l.Modification) + "],0)",
                            "IServicePublication.SupprimerTableau([" + N(l.Publication) + "],0)",
                            "IServicePrioriteRessourceGroupeDeSalles.SupprimerTableau([" + N(l.Priorite) + "],0)",
                            "IServiceRelationPersonnelRessource.SupprimerTableau([" + N(l.Personnel) + "],0)",
                            "IServicePrecisionDroit.SupprimerTableau([" + N(l.Precision) + "],0)"}));
  // The courts now stand in Batiment, after its rooms.
  EXPECT_EQ(Relations().NumeroGroupeDeSalle(T1), Batiment);
  EXPECT_EQ(Relations().NumeroGroupeDeSalle(T2), Batiment);
  EXPECT_EQ(Relations().PrioriteMaxDeGroupe(Batiment), 8u);
}

TEST_F(SuppressionSalles, UnGroupeRacineLacheSesSallesEtUneSalleSeuleQuitteSonGroupe) {
  Service->Supprimer(T1);
  EXPECT_EQ(D.Journal(), (V{"IServiceRelationSalles.SupprimerTableau([" + N(GymnaseT1) + "],0)"}));
  const size_t depuis = D.Journal().size();
  Service->Supprimer(Batiment);
  EXPECT_EQ(JournalDepuis(depuis), (V{"IServiceRelationSalles.SupprimerTableau([" + N(GymnaseDansBatiment) + "," +
                                      N(AutreDansBatiment) + "],0)"}));
  EXPECT_EQ(Relations().NumeroGroupeDeSalle(Gymnase), 0u);
  EXPECT_EQ(Relations().NumeroGroupeDeSalle(Autre), 0u);
  EXPECT_EQ(Relations().NumeroGroupeDeSalle(T2), Gymnase);
}

TEST_F(SuppressionSalles, UnEchecAChaqueEtapeRestaureToutesLesLignes) {
  LignesDe(Gymnase);
  const std::string avant = Etat();
  const size_t appels = 12;
  for (size_t appel = 1; appel <= appels; ++appel) {
    const size_t depuis = D.Journal().size();
    D.EchouerAuAppel(D.NombreAppels() + static_cast<int32_t>(appel), [] { throw Exception(u"refusé"); });
    EXPECT_EQ(MessageDe([&] { Service->Supprimer(Gymnase); }), u"refusé") << appel;
    EXPECT_EQ(JournalDepuis(depuis).size(), appel);
    EXPECT_EQ(Etat(), avant) << appel;
  }
  D.EchouerAuAppel(0, {});
  // A row the cascade does not cover keeps the room: the table refuses,
  // and everything the cascade did goes back.
  Cours(Gymnase, 1, Semaines(1, 1));
  const std::string avecCours = Etat();
  EXPECT_THROW(Service->Supprimer(Gymnase), EExceptionReferencementArticleSurSuppression);
  EXPECT_EQ(Etat(), avecCours);
}

TEST_F(SuppressionSalles, TableauEtToutes) {
  EXPECT_THROW(Service->Supprimer(0), EExceptionArticleInexistant);
  EXPECT_THROW(Service->Supprimer(Autre + 100), EExceptionArticleInexistant);
  EXPECT_TRUE(D.Journal().empty());
  const IPtr<IResultatOperationTableau> partiel =
      Partiel(Service->SupprimerTableau({T1, Autre + 100, T2}, OOT_ContinuerSiErreurRetourSucces));
  ASSERT_TRUE(partiel);
  EXPECT_EQ(partiel->NombreReussites(), 2);
  EXPECT_FALSE(Xi().ArticleExiste(T1));
  EXPECT_FALSE(Xi().ArticleExiste(T2));
  EXPECT_EQ(Service->SupprimerToutes(OOT_ContinuerSiErreur), nullptr);
  EXPECT_EQ(Xi().NbArticles(), 0u);
  EXPECT_EQ(Relations().NbArticles(), 0u);
}

// ---- The import rooms

TEST_F(SuppressionSalles, UneSalleGEPSupprimeeLaisseSesSallesSansSalleGEP) {
  const IPtr<IServiceSalleGEP> gep = ServicesInvocables::Service<IServiceSalleGEP>(B.Liste());
  uint32_t importee = 0;
  gep->Creer(u"SALLE 12", importee);
  gep->ModifierNom(importee, u"S12");
  gep->ModifierTraite(importee, true);
  EXPECT_EQ(Lire(*Base().XiSalleGEP(), importee).Nom, u"S12");
  EXPECT_TRUE(Lire(*Base().XiSalleGEP(), importee).Traite);
  Service->ModifierSalleGEP(T1, importee);
  Service->ModifierSalleGEP(T2, importee);
  EXPECT_EQ(Lire(Xi(), T1).NumeroSalleGEP, importee);
  gep->Supprimer(importee);
  EXPECT_FALSE(Base().XiSalleGEP()->ArticleExiste(importee));
  EXPECT_EQ(Lire(Xi(), T1).NumeroSalleGEP, 0u);
  EXPECT_EQ(Lire(Xi(), T2).NumeroSalleGEP, 0u);
  EXPECT_THROW(gep->Supprimer(0), EExceptionArticleInexistant);
  EXPECT_THROW(gep->Supprimer(importee), EExceptionArticleInexistant);

  // A room that refuses its change keeps the import room in place.
  uint32_t seconde = 0;
  gep->Creer(u"SALLE 13", seconde);
  Service->ModifierSalleGEP(T1, seconde);
  const uint32_t vide = Salle(u"");
  Changer(Xi(), vide, [&](TypeSalle& ASalle) { ASalle.NumeroSalleGEP = seconde; });
  Xi().SetNumeroSalleVide(vide);
  const std::string avant = Etat();
  EXPECT_EQ(MessageDe([&] { gep->Supprimer(seconde); }), u"Le traitement n'est pas autorisé sur un article par défaut");
  EXPECT_EQ(Etat(), avant);
}

}  // namespace ServicesSallesTest
