// The creation methods of the course rules over the whole test base, on a
// grid of four places a day from Monday to Friday (twenty a week), every
// week of the year in the weekly frequency, the odd weeks in fortnight 1 and
// the even ones in fortnight 2: the refusals of simple courses before any
// change, the records they make (week kinds, calendar, no place), the
// resources through the course API (a recording double of the main
// server's course resources answers its refusals) or, in simulation, as
// links made here; the children inside a father; the imports, one course
// per day-long piece.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "base/BaseXiTrv.h"
#include "datacore/CommandeReseauComposee.h"
#include "datacore/ExceptionsXi.h"
#include "datacore/I_BaseTrans.h"
#include "foundation/DictionnaireExtensions.h"
#include "link/ResultatsServices.h"
#include "platform/Conversions.h"
#include "services/interfaces/DescriptionService.h"
#include "services/interfaces/ServiceTrv_RelationCoursEtiquette.h"
#include "services/tests/CoursDirectEssai.h"
#include "services/tests/LignesEssai.h"
#include "services/timetable/ImplServiceTrv_Cours_Direct.h"
#include "services/timetable/ImplServiceVlm_Cours_Direct.h"
#include "tables/settings/ParametresTrv_Annee.h"
#include "tables/settings/ParametresTrv_Grille.h"
#include "tables/structure/TableTrv_Calendrier.h"
#include "tables/structure/TableTrv_Classe.h"
#include "tables/structure/TableTrv_Matiere.h"
#include "tables/people/TableTrv_Professeur.h"
#include "tables/settings/TypeValeursParDefautGrille.h"
#include "tables/timetable/TableTrv_Alternance.h"
#include "tables/structure/TableTrv_Modalite.h"
#include "tables/timetable/TableTrv_RelationCours.h"
#include "tables/timetable/TableTrv_Salle.h"

namespace ServicesCoursDirectCreationTest {

using LignesEssai::LigneBrute;
using V = std::vector<std::string>;

constexpr uint32_t cPlacesParJour = 4;
constexpr uint32_t cPlacesParSemaine = 5 * cPlacesParJour;

std::string N(uint32_t ANumero) { return std::to_string(ANumero); }

std::string Liste(const std::vector<uint32_t>& ANumeros) { return DoublesServicesEssai::Liste(ANumeros); }

std::vector<uint32_t> Vecteur(const TCardinalDynArray& ANumeros) { return {ANumeros.begin(), ANumeros.end()}; }

// A domain as the course API hands it to the main server's services.
std::string Semaines(const TypeDomaine& ADomaine) {
  const TypeDomaineHebdomadaire semaines = (ADomaine * DomaineComplet).FSemaines;
  return TDoublesServices::Valeur(&semaines, &TypeInfo_TypeDomaineHebdomadaire);
}

TypeDomaine SemainesDeParite(uint32_t AReste) {
  TypeDomaine domaine;
  for (uint8_t semaine = 1; semaine <= 52; ++semaine)
    if (semaine % 2 == AReste) domaine.Inclure(semaine);
  return domaine;
}

// The message of what AAppel raises as E, or why it did not.
template <class E>
std::string Message(const std::function<void()>& AAppel) {
  try {
    AAppel();
  } catch (const E& e) {
    return VersUtf8(e.Message());
  } catch (const Exception& e) {
    return "autre exception : " + VersUtf8(e.Message());
  }
  return "aucune exception";
}

// A change notification whose k-th call (from 1) refuses, as a change the
// main server would not take.
class TNotificationRefusante : public TObjetInterfacable, public INotificationChgt {
 public:
  explicit TNotificationRefusante(int32_t AAppelRefuse) : TObjetInterfacable(true), FAppelRefuse(AAppelRefuse) {}
  void NotifierChangement(int32_t) override {
    if (++FAppels == FAppelRefuse) throw EArgumentInvalide(u"changement refusé");
  }

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TNotificationRefusante, INotificationChgt>(this, AIID, AObj) ||
           TObjetInterfacable::ChercherInterface(AIID, AObj);
  }

 private:
  int32_t FAppelRefuse;
  int32_t FAppels = 0;
};

class CreationCours : public TCoursDirectEssai {
 protected:
  void SetUp() override {
    TCoursDirectEssai::SetUp();
    // The changes of a course keep its labels through the labels' links
    // service; where the list has none yet, a double that changes nothing
    // (no course here has a label), with a journal of its own.
    if (!B.Liste()->ProxyRecense(IServiceRelationCoursEtiquette::IID))
      Etiquettes.Simuler(DescriptionServiceRelationCoursEtiquette);
    B.AppliquerGrilleSemaine(cPlacesParJour);
    TParametresAnnee& annee = *Base().ParametresAnnee();
    annee.SetDomaineFrequence(TypeFrequencePlace::H, DomaineComplet);
    annee.SetDomaineFrequence(TypeFrequencePlace::QZ1, SemainesDeParite(1));
    annee.SetDomaineFrequence(TypeFrequencePlace::QZ2, SemainesDeParite(0));
    // The subject a link names by default.
    TypeMatiere vide{};
    vide.Code = u"VIDE";
    Base().XiMatiere()->SetNumeroMatiereVide(LigneBrute(*Base().XiMatiere(), vide));
    for (uint32_t* prof : {&Prof1, &Prof2}) {
      TypeProfesseur professeur{};
      professeur.Nom = prof == &Prof1 ? u"DURAND" : u"MARTIN";
      *prof = LigneBrute(*Base().XiProfesseur(), professeur);
    }
    TypeClasse classe{};
    classe.Nom = u"6A";
    Classe = LigneBrute(*Base().XiClasse(), classe);
    TypeSalle salle{};
    salle.Nom = u"S1";
    Salle = LigneBrute(*Base().XiSalle(), salle);
    TypeModalite modalite{};
    modalite.Code = u"M1";
    Modalite = LigneBrute(*Base().XiModalite(), modalite);
  }
  void TearDown() override {
    TSingletonDictionnaireExtensions::SupprimerExtension(INotificationChgt::IID);
    TCoursDirectEssai::TearDown();
  }

  std::string Etat() const {
    return TBaseServicesEssai::Etat({Base().XiCours(), Base().XiRelationCoursRessource(), Base().XiRelationCours()});
  }
  uint32_t Calendrier(uint32_t ARang) {
    return LigneBrute(*Base().XiCalendrier(), TypeCalendrier{0, u"Calendrier " + DepuisUtf8(N(ARang)),
                                                             TypeModeleCalendrier::Trimestriel, ARang});
  }
  // The course API's answer to a change of resources of the genre AGenre.
  void RefuserRessources(TypeGenreRessource AGenre) {
    Agir("IServiceRessourceCoursDirect.ModifierRessources", [AGenre](void* const* A) {
      if (ArgumentService<TypeGenreRessource>(A, 2) == AGenre)
        ArgumentService<TypeRefusMultiple>(A, 0) = TypeRefusMultiple{{CODE_REFUS_COURS_VERROUILLE, 1}};
    });
  }
  // The main server's links of the teachers made as it would make them.
  void LierProfesseurs() {
    Agir("IServiceRessourceCoursDirect.ModifierRessources", [this](void* const* A) {
      if (ArgumentService<TypeGenreRessource>(A, 2) != TypeGenreRessource::Professeur) return;
      for (const uint32_t cours : DoublesServicesEssai::Tableau(A, 1))
        for (const uint32_t prof : ArgumentService<TCardinalDynArray>(A, 4))
          CreerRelation(cours, TypeGenreRessource::Professeur, prof);
    });
  }
  std::vector<uint32_t> Durees(const std::vector<uint32_t>& ACours) const {
    std::vector<uint32_t> durees;
    for (const uint32_t cours : ACours) durees.push_back(LireCours(cours).Duree);
    return durees;
  }

  TDoublesServices Etiquettes{B.Liste()};
  uint32_t Prof1 = 0, Prof2 = 0, Classe = 0, Salle = 0, Modalite = 0;
};

// ---- Simple courses: the refusals

TEST_F(CreationCours, RefusDeCoursSimplesAvantToutChangement) {
  Calendrier(1);
  const std::vector<uint32_t> classes{Classe};
  const std::vector<uint32_t> aucune;
  struct Cas {
    const char* nom;
    TypeGenrePeriode periode;
    TypeDomaine domaine;
    uint32_t duree;
    std::vector<uint32_t> ressources;
    TypeGenreRessource genre;
    bool autoriserVide;
    const char* message;
  };
  const TypeGenreRessource prof = TypeGenreRessource::Professeur;
  const Cas cas[] = {
      {"domaine vide", SemaineAB, DomaineVide, 2, {Prof1}, prof, false, "Création cours domaine potentiel vide"},
      {"domaine hors de l'année",
       SemaineAB,
       TypeDomaine::DepuisImage(1ull | (1ull << 53)),
       2,
       {Prof1},
       prof,
       false,
       "Création cours domaine potentiel vide"},
      {"domaine vide avant durée 0", SemaineAB, DomaineVide, 0, aucune, prof, false,
       "Création cours domaine potentiel vide"},
      {"durée 0", SemaineAB, Plage(1, 10), 0, {Prof1}, prof, false, "Création cours durée 0"},
      {"durée 0 avant ressources", SemaineAB, Plage(1, 10), 0, aucune, prof, false, "Création cours durée 0"},
      {"semaines A sur la quinzaine 2",
       SemaineA,
       SemainesDeParite(0),
       2,
       {Prof1},
       prof,
       false,
       "Création cours sur fréquence incompatible avec son domaine potentiel"},
      {"semaines B sur la quinzaine 1",
       SemaineB,
       SemainesDeParite(1),
       2,
       {Prof1},
       prof,
       false,
       "Création cours sur fréquence incompatible avec son domaine potentiel"},
      {"fréquence avant ressources", SemaineA, Plage(2, 2), 2, aucune, prof, false,
       "Création cours sur fréquence incompatible avec son domaine potentiel"},
      {"sans ressource", SemaineAB, Plage(1, 10), 2, aucune, prof, false,
       "Création cours sans ressource sans autorisation"},
      {"classe sans calendrier", SemaineAB, Plage(1, 10), 2, classes, TypeGenreRessource::Classe, false,
       "Création de cours vide sans calendrier spécifique"},
      {"groupe sans calendrier",
       SemaineQ,
       Plage(1, 10),
       2,
       {1},
       TypeGenreRessource::Groupe,
       true,
       "Création de cours vide sans calendrier spécifique"},
      {"partie sans calendrier",
       SemaineA,
       Plage(1, 10),
       2,
       {1},
       TypeGenreRessource::PartieDivision,
       false,
       "Création de cours vide sans calendrier spécifique"},
  };
  const std::string avant = Etat();
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    EXPECT_EQ(Message<EArgumentInvalide>([&] {
                Service->CreerCoursSimples(2, c.periode, Hebdo(c.domaine), c.duree, Matiere,
                                           TOpenArray<uint32_t>(c.ressources), c.genre, 0, c.autoriserVide);
              }),
              c.message);
    EXPECT_EQ(Etat(), avant);
  }
  // The calendar and the subject must exist (a subject must be given).
  const std::vector<uint32_t> profs{Prof1};
  for (const auto& [calendrier, matiere] : {std::pair<uint32_t, uint32_t>{99, Matiere}, {0, 0}, {0, 99}}) {
    SCOPED_TRACE(N(calendrier) + "/" + N(matiere));
    EXPECT_THROW(Service->CreerCoursSimples(1, SemaineAB, Hebdo(Plage(1, 10)), 2, matiere, TOpenArray<uint32_t>(profs),
                                            TypeGenreRessource::Professeur, calendrier, false),
                 EExceptionArticleInexistant);
    EXPECT_EQ(Etat(), avant);
  }
  EXPECT_TRUE(D.Journal().empty());
}

TEST_F(CreationCours, AucunCoursDemandeRendVideSansRienVerifier) {
  const std::string avant = Etat();
  for (const int32_t nombre : {0, -1}) {
    SCOPED_TRACE(nombre);
    EXPECT_EQ(Service
                  ->CreerCoursSimples(nombre, SemaineA, Hebdo(DomaineVide), 0, 0, TOpenArray<uint32_t>(),
                                      TypeGenreRessource::Classe, 77, false)
                  .Length(),
              0);
  }
  EXPECT_EQ(Etat(), avant);
  EXPECT_TRUE(D.Journal().empty());
}

// ---- Simple courses: what they make (waits on ModifierAlternance)

TEST_F(CreationCours, PeriodeEtChoixSemaineDesQuinzainesPotentielles) {
  using C = TypeSemaineFrequence;
  struct Cas {
    TypeGenrePeriode quinzaines;
    TypeGenrePeriode periode;
    TypeChoixSemaine choix;
  };
  const Cas cas[] = {
      {SemaineA, SemaineQ, TypeChoixSemaine{C::S1}},
      {SemaineB, SemaineQ, TypeChoixSemaine{C::S2}},
      {SemaineAB, SemaineAB, TypeChoixSemaine{C::S1, C::S2}},
      {SemaineQ, SemaineQ, TypeChoixSemaine{C::S1, C::S2}},
  };
  // Weeks 3 and 4: one of each fortnight.
  const TypeDomaine domaine = Plage(3, 4);
  for (const Cas& c : cas) {
    SCOPED_TRACE(static_cast<int>(c.quinzaines));
    const std::vector<uint32_t> crees = Vecteur(Service->CreerCoursSimples(
        2, c.quinzaines, Hebdo(domaine), 3, Matiere, TOpenArray<uint32_t>(), TypeGenreRessource::Professeur, 0, true));
    ASSERT_EQ(crees.size(), 2u);
    for (const uint32_t numero : crees) {
      const TypeCours cours = LireCours(numero);
      EXPECT_EQ(cours.Periode, c.periode);
      EXPECT_TRUE(cours.ChoixSemaine == c.choix);
      EXPECT_EQ(cours.StatutCours, EnseignementNormal);
      EXPECT_EQ(cours.Parente, CoursSimple);
      EXPECT_EQ(cours.NumeroCoursPere, numero);
      EXPECT_EQ(cours.Place, cPlacesParSemaine);
      EXPECT_EQ(cours.Duree, 3u);
      EXPECT_EQ(cours.Etat, TypeEtatCours::APoser);
      EXPECT_EQ(cours.NumeroMatiere, Matiere);
      EXPECT_EQ(cours.NumeroCalendrier, 0u);
      EXPECT_TRUE(cours.DomainePotentiel == domaine);
      EXPECT_FALSE(cours.CoEnseignement);
      EXPECT_EQ(cours.StatusExportationViraMel, SJV_ExporterNotation);
      EXPECT_TRUE(RelationsDeCours(numero).empty());
    }
    // Two courses, not two fractions of one.
    EXPECT_NE(LireCours(crees[0]).IdentifiantCours, LireCours(crees[1]).IdentifiantCours);
  }
  // No resource: the course API was never asked.
  EXPECT_TRUE(D.Journal().empty());
}

TEST_F(CreationCours, CalendrierParDefautPourProfesseursEtSalles) {
  // Created second, first in rank order.
  const uint32_t deuxieme = Calendrier(2);
  const uint32_t premier = Calendrier(1);
  ASSERT_GT(premier, deuxieme);
  const TypeDomaine domaine = Plage(1, 6);
  struct Cas {
    const char* nom;
    TypeGenreRessource genre;
    std::vector<uint32_t> ressources;
    uint32_t calendrier;
    uint32_t attendu;
  };
  const Cas cas[] = {
      {"professeurs", TypeGenreRessource::Professeur, {Prof1, Prof2}, 0, premier},
      {"salle", TypeGenreRessource::Salle, {Salle}, 0, premier},
      {"sans ressource", TypeGenreRessource::Classe, {}, 0, premier},
      {"classe et calendrier donné", TypeGenreRessource::Classe, {Classe}, deuxieme, deuxieme},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    const std::vector<uint32_t> crees = Vecteur(Service->CreerCoursSimples(
        1, SemaineAB, Hebdo(domaine), 2, Matiere, TOpenArray<uint32_t>(c.ressources), c.genre, c.calendrier, true));
    ASSERT_EQ(crees.size(), 1u);
    EXPECT_EQ(LireCours(crees[0]).NumeroCalendrier, c.attendu);
    if (c.ressources.empty()) continue;
    // The resources of every course made, through the course API.
    EXPECT_EQ(D.Journal().back(), "IServiceRessourceCoursDirect.ModifierRessources(" + Liste(crees) + "," +
                                      N(static_cast<uint32_t>(c.genre)) + ",[]," + Liste(c.ressources) + "," +
                                      Semaines(domaine) + ",[])");
  }
  EXPECT_EQ(D.NombreAppels(), 3);
}

TEST_F(CreationCours, RessourceRefuseeNeLaisseAucunCours) {
  std::vector<uint32_t> demandes;
  Agir("IServiceRessourceCoursDirect.ModifierRessources", [&](void* const* A) {
    demandes = DoublesServicesEssai::Tableau(A, 1);
    ArgumentService<TypeRefusMultiple>(A, 0) = TypeRefusMultiple{{CODE_REFUS_COURS_VERROUILLE, 1}};
  });
  const std::string avant = Etat();
  const std::vector<uint32_t> profs{Prof1};
  EXPECT_EQ(Message<ERessourceRefuseeDansCours>([&] {
              Service->CreerCoursSimples(3, SemaineAB, Hebdo(Plage(1, 10)), 2, Matiere, TOpenArray<uint32_t>(profs),
                                         TypeGenreRessource::Professeur, 0, false);
            }),
            "Création de cours refusée car ressource refusée");
  EXPECT_EQ(Etat(), avant);
  EXPECT_TRUE(NumerosCours().empty());
  // The three courses were made, handed over at once, then undone.
  EXPECT_EQ(D.NombreAppels(), 1);
  ASSERT_EQ(demandes.size(), 3u);
  for (const uint32_t cours : demandes) EXPECT_FALSE(Base().XiCours()->ArticleExiste(cours));
}

TEST_F(CreationCours, EnSimulationLesLiensSontFaitsIci) {
  IPtr<ITransactionBase> simulation;
  Base().DebuterTransaction(true, simulation);
  ASSERT_TRUE(Base().EnSimulation());
  const TypeDomaine domaine = Plage(2, 9);
  const std::vector<uint32_t> profs{Prof1, Prof2};
  const std::vector<uint32_t> crees = Vecteur(Service->CreerCoursSimples(
      2, SemaineAB, Hebdo(domaine), 2, Matiere, TOpenArray<uint32_t>(profs), TypeGenreRessource::Professeur, 0, false));
  ASSERT_EQ(crees.size(), 2u);
  for (const uint32_t cours : crees) {
    SCOPED_TRACE(cours);
    const std::vector<TypeRelationCoursRessource> relations = RelationsDeCours(cours);
    ASSERT_EQ(relations.size(), 2u);
    for (size_t i = 0; i < relations.size(); ++i) {
      EXPECT_EQ(relations[i].NumeroRessource, profs[i]);
      EXPECT_EQ(relations[i].GenreRessource, TypeGenreRessource::Professeur);
      EXPECT_TRUE(relations[i].DomaineRelation == domaine);
    }
  }
  EXPECT_TRUE(D.Journal().empty());

  // A link refused there (the first change announced, once the two courses
  // and the first link are made): nothing is left of the call.
  const std::string avant = Etat();
  const IPtr<INotificationChgt> notification(new TNotificationRefusante(1));
  TSingletonDictionnaireExtensions::AjouterExtension(INotificationChgt::IID, notification);
  EXPECT_EQ(Message<ERessourceRefuseeDansCours>([&] {
              Service->CreerCoursSimples(2, SemaineAB, Hebdo(domaine), 2, Matiere, TOpenArray<uint32_t>(profs),
                                         TypeGenreRessource::Professeur, 0, false);
            }),
            "Création de cours en simulation refusée car ressource refusée");
  EXPECT_EQ(Etat(), avant);
  TSingletonDictionnaireExtensions::SupprimerExtension(INotificationChgt::IID);
  // A fault that is not a refusal reaches the caller as it is.
  const std::vector<uint32_t> inconnu{999};
  EXPECT_THROW(Service->CreerCoursSimples(1, SemaineAB, Hebdo(domaine), 2, Matiere, TOpenArray<uint32_t>(inconnu),
                                          TypeGenreRessource::Professeur, 0, false),
               EExceptionArticleInexistant);
  EXPECT_EQ(Etat(), avant);
  simulation->Annuler();
  EXPECT_TRUE(NumerosCours().empty());
}

// ---- Children

TEST_F(CreationCours, FilsJusquALaFinDuPere) {
  const uint32_t pere = CreerCours([](TypeCours& C) {
    C.Duree = 6;
    C.Place = 10;
    C.Periode = SemaineQ;
  });
  const TypeCours avant = LireCours(pere);
  const uint32_t fils = Service->CreerFils(pere, SemaineAB, 2, 0, 0, 0, 0);
  const TypeCours lu = LireCours(fils);
  EXPECT_EQ(lu.Place, 2u);
  EXPECT_EQ(lu.Duree, 4u);
  EXPECT_EQ(lu.Periode, SemaineAB);
  EXPECT_EQ(lu.Parente, CoursFils);
  EXPECT_EQ(lu.NumeroCoursPere, pere);
  EXPECT_EQ(lu.ModeRepartition, TypeModeRepartition::Aucun);
  EXPECT_EQ(lu.ModeRepartitionReel, TypeModeRepartition::Aucun);
  EXPECT_FALSE(lu.EstExtrait);
  EXPECT_FALSE(lu.InfosCours.Contient(0));
  EXPECT_EQ(lu.NumeroMatiere, avant.NumeroMatiere);
  EXPECT_EQ(lu.NumeroAlternance, avant.NumeroAlternance);
  EXPECT_EQ(lu.NumeroPonderation, avant.NumeroPonderation);
  EXPECT_NE(lu.IdentifiantCours, avant.IdentifiantCours);
  const TypeCours lePere = LireCours(pere);
  EXPECT_EQ(lePere.Parente, CoursPere);
  EXPECT_EQ(lePere.ModeRepartition, TypeModeRepartition::Personnalise);
  EXPECT_EQ(lePere.ModeRepartitionReel, TypeModeRepartition::Personnalise);
  EXPECT_EQ(lePere.Place, 10u);
  EXPECT_EQ(Base().XiRelationCours()->NumerosRelationsDeCoursFils(fils).Count(), 1);

  // A second child with its own subject, weighting and alternation, the
  // fortnight becoming week A; the father stays as it is.
  TypeMatiere autre{};
  autre.Code = u"AUTRE";
  const uint32_t matiere = LigneBrute(*Base().XiMatiere(), autre);
  const uint32_t ponderation = LigneBrute(*Base().XiPonderation(), TypePonderation{0, 2.0, 1.0, false});
  TypeAlternance alternanceAutre{};
  alternanceAutre.Code = u"ALT";
  const uint32_t alternance = LigneBrute(*Base().XiAlternance(), alternanceAutre);
  const TypeCours pereAvant = LireCours(pere);
  const uint32_t second = Service->CreerFils(pere, SemaineQ, 0, 2, matiere, alternance, ponderation);
  const TypeCours lu2 = LireCours(second);
  EXPECT_EQ(lu2.Place, 0u);
  EXPECT_EQ(lu2.Duree, 2u);
  EXPECT_EQ(lu2.Periode, SemaineA);
  EXPECT_EQ(lu2.NumeroMatiere, matiere);
  EXPECT_EQ(lu2.NumeroPonderation, ponderation);
  EXPECT_EQ(lu2.NumeroAlternance, alternance);
  EXPECT_EQ(LireCours(pere).DerniereModif, pereAvant.DerniereModif);
  EXPECT_EQ(NumerosCours(), (std::vector<uint32_t>{pere, fils, second}));
}

TEST_F(CreationCours, RefusDeFilsAvantToutChangement) {
  const uint32_t pere = CreerCours([](TypeCours& C) {
    C.Duree = 6;
    C.Periode = SemaineAB;
  });
  const uint32_t fils = Service->CreerFils(pere, SemaineAB, 0, 2, 0, 0, 0);
  const uint32_t simple = CreerCours([](TypeCours& C) { C.Duree = 6; });
  struct Cas {
    const char* nom;
    uint32_t pere;
    TypeGenrePeriode quinzaine;
    uint32_t place;
    uint32_t duree;
    const char* message;
  };
  const Cas cas[] = {
      {"père déjà fils", fils, SemaineAB, 0, 1, "Création de cours fils d'un cours déjà fils"},
      {"début à la fin du père", simple, SemaineAB, 6, 0, "Création de cours fils commençant après la fin du père"},
      {"fin après le père", simple, SemaineAB, 4, 3, "Création de cours fils finissant après son père"},
      {"durée qui ferait le tour", simple, SemaineAB, 2, 0xFFFFFFFFu,
       "Création de cours fils finissant après son père"},
      {"quinzaine dans un père AB", pere, SemaineQ, 0, 1, "Création de cours fils semaineQ dans père AB"},
  };
  const std::string avant = Etat();
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    EXPECT_EQ(Message<EArgumentInvalide>([&] { Service->CreerFils(c.pere, c.quinzaine, c.place, c.duree, 0, 0, 0); }),
              c.message);
    EXPECT_EQ(Etat(), avant);
  }
  const std::string absent = Message<EReferenceInvalide>([&] { Service->CreerFils(999, SemaineAB, 0, 1, 0, 0, 0); });
  EXPECT_NE(absent.find("999 invalide lors de : accès cours"), std::string::npos) << absent;
  EXPECT_THROW(Service->CreerFils(simple, SemaineAB, 0, 1, 0, 999, 0), EExceptionArticleInexistant);
  EXPECT_THROW(Service->CreerFils(simple, SemaineAB, 0, 1, 0, 0, 999), EExceptionArticleInexistant);
  EXPECT_THROW(Service->CreerFils(simple, SemaineAB, 0, 1, 999, 0, 0), EExceptionArticleInexistant);
  EXPECT_EQ(Etat(), avant);
  EXPECT_EQ(LireCours(simple).Parente, CoursSimple);
}

TEST_F(CreationCours, CoursSurModeleDansUneTransaction) {
  TypeCours modele;
  Base().XiCours()->InitialiserArticle(modele);
  modele.NumeroMatiere = Matiere;
  modele.Duree = 3;
  uint32_t cree = 0;
  Service->CreerSurModele(modele, cree);
  EXPECT_EQ(NumerosCours(), std::vector<uint32_t>{cree});
  EXPECT_EQ(LireCours(cree).Duree, 3u);
  EXPECT_NE(modele.IdentifiantCours, 0u);
  const std::string avant = Etat();
  modele.NumeroMatiere = 999;
  modele.IdentifiantCours = 0;
  uint32_t refuse = 0;
  EXPECT_THROW(Service->CreerSurModele(modele, refuse), EExceptionArticleInexistant);
  EXPECT_EQ(Etat(), avant);
}

// ---- Imports (wait on ModifierAlternance, ModifierModalite and
// ModifierCoEnseignement)

TEST_F(CreationCours, ImportsEnMorceauxDUneJournee) {
  const std::vector<uint32_t> classes{Classe};
  const std::vector<uint32_t> profs{Prof1, Prof2};
  const std::vector<uint32_t> aucune;
  const std::string tout = Semaines(DomaineComplet);

  // Co-teaching: every teacher on each piece of 9 places.
  const std::vector<uint32_t> co = Vecteur(
      Service->CreerCoursImportCoenseignement(9, Matiere, TOpenArray<uint32_t>(classes), TOpenArray<uint32_t>(profs),
                                              TOpenArray<uint32_t>(aucune), Modalite, u""));
  ASSERT_EQ(co.size(), 3u);
  EXPECT_EQ(co, NumerosCours());
  EXPECT_EQ(Durees(co), (std::vector<uint32_t>{4, 4, 1}));
  for (const uint32_t cours : co) {
    const TypeCours lu = LireCours(cours);
    EXPECT_EQ(lu.Periode, SemaineAB);
    EXPECT_EQ(lu.NumeroMatiere, Matiere);
    EXPECT_EQ(lu.NumeroModalite, Modalite);
    // Asked without a precise subject, refused by the rules.
    EXPECT_FALSE(lu.CoEnseignement);
  }
  const std::string classe = ",2,[]," + Liste(classes) + "," + tout + ",[])";
  EXPECT_EQ(D.Journal(), (V{"IServiceRessourceCoursDirect.ModifierRessources([" + N(co[0]) + "]" + classe,
                            "IServiceRessourceCoursDirect.ModifierRessources([" + N(co[1]) + "]" + classe,
                            "IServiceRessourceCoursDirect.ModifierRessources([" + N(co[2]) + "]" + classe,
                            "IServiceRessourceCoursDirect.ModifierRessources(" + Liste(co) + ",0,[]," + Liste(profs) +
                                "," + tout + ",[])"}));

  // Not co-teaching: the pieces of each teacher's duration, the last
  // duration unused; 8 places are two whole days.
  const std::vector<uint32_t> durees{9, 8, 5};
  const int32_t appels = D.NombreAppels();
  const std::vector<uint32_t> non = Vecteur(Service->CreerCoursImportNonCoenseignement(
      Matiere, TOpenArray<uint32_t>(aucune), TOpenArray<uint32_t>(profs), TOpenArray<uint32_t>(durees), Modalite, u""));
  ASSERT_EQ(non.size(), 5u);
  EXPECT_EQ(Durees(non), (std::vector<uint32_t>{4, 4, 1, 4, 4}));
  V attendu;
  for (size_t i = 0; i < non.size(); ++i)
    attendu.push_back("IServiceRessourceCoursDirect.ModifierRessources([" + N(non[i]) + "],0,[],[" +
                      N(i < 3 ? Prof1 : Prof2) + "]," + tout + ",[])");
  EXPECT_EQ(V(D.Journal().begin() + appels, D.Journal().end()), attendu);
  for (const uint32_t cours : non) EXPECT_EQ(LireCours(cours).NumeroModalite, Modalite);

  // Classes alone: the first duration, once.
  const std::vector<uint32_t> une{3};
  EXPECT_EQ(Durees(Vecteur(Service->CreerCoursImportNonCoenseignement(Matiere, TOpenArray<uint32_t>(classes),
                                                                      TOpenArray<uint32_t>(aucune),
                                                                      TOpenArray<uint32_t>(une), Modalite, u""))),
            std::vector<uint32_t>{3});
}

TEST_F(CreationCours, RefusDesImports) {
  const std::vector<uint32_t> classes{Classe};
  const std::vector<uint32_t> profs{Prof1};
  const std::vector<uint32_t> aucune;
  const std::vector<uint32_t> durees{5};
  const std::string avant = Etat();
  EXPECT_EQ(Message<EArgumentInvalide>([&] {
              Service->CreerCoursImportCoenseignement(3, Matiere, TOpenArray<uint32_t>(aucune),
                                                      TOpenArray<uint32_t>(aucune), TOpenArray<uint32_t>(aucune),
                                                      Modalite, u"");
            }),
            "Import cours coenseignement: vide de ressources");
  // More teachers than durations is checked first.
  EXPECT_EQ(Message<EArgumentInvalide>([&] {
              Service->CreerCoursImportNonCoenseignement(Matiere, TOpenArray<uint32_t>(classes),
                                                         TOpenArray<uint32_t>(profs), TOpenArray<uint32_t>(aucune),
                                                         Modalite, u"");
            }),
            "Import cours non coenseignement: plus de profs que de cours");
  EXPECT_EQ(Message<EArgumentInvalide>([&] {
              Service->CreerCoursImportNonCoenseignement(Matiere, TOpenArray<uint32_t>(aucune),
                                                         TOpenArray<uint32_t>(aucune), TOpenArray<uint32_t>(durees),
                                                         Modalite, u"");
            }),
            "Import cours non coenseignement: vide de ressources");
  EXPECT_TRUE(D.Journal().empty());
  EXPECT_EQ(Etat(), avant);

  // The teachers refused by the main server: every course made is undone
  // (waits on ModifierAlternance).
  RefuserRessources(TypeGenreRessource::Professeur);
  EXPECT_EQ(Message<EEtapeRefusee>([&] {
              Service->CreerCoursImportCoenseignement(9, Matiere, TOpenArray<uint32_t>(classes),
                                                      TOpenArray<uint32_t>(profs), TOpenArray<uint32_t>(aucune),
                                                      Modalite, u"");
            }),
            "Import cours coenseignement: ajout professeurs refusé");
  EXPECT_EQ(Etat(), avant);
  const std::vector<uint32_t> deux{4, 4};
  const std::vector<uint32_t> profs2{Prof1, Prof2};
  EXPECT_EQ(Message<EEtapeRefusee>([&] {
              Service->CreerCoursImportNonCoenseignement(Matiere, TOpenArray<uint32_t>(classes),
                                                         TOpenArray<uint32_t>(profs2), TOpenArray<uint32_t>(deux),
                                                         Modalite, u"");
            }),
            "Import cours non coenseignement: ajout professeur refusé");
  EXPECT_EQ(Etat(), avant);
  // A modality that does not exist: nothing left either.
  RefuserRessources(TypeGenreRessource::Salle);
  EXPECT_THROW(
      Service->CreerCoursImportNonCoenseignement(Matiere, TOpenArray<uint32_t>(classes), TOpenArray<uint32_t>(profs),
                                                 TOpenArray<uint32_t>(durees), 999, u""),
      EExceptionArticleInexistant);
  EXPECT_EQ(Etat(), avant);
}

TEST_F(CreationCours, ImportsAvecNomDeGroupe) {
  LierProfesseurs();
  const std::vector<uint32_t> classes{Classe};
  const std::vector<uint32_t> profs{Prof1, Prof2};
  const std::vector<uint32_t> precisees{Matiere};
  // Co-teaching: the first teacher's link of each course; a precise
  // subject given, co-teaching is not asked.
  const std::vector<uint32_t> co = Vecteur(
      Service->CreerCoursImportCoenseignement(5, Matiere, TOpenArray<uint32_t>(classes), TOpenArray<uint32_t>(profs),
                                              TOpenArray<uint32_t>(precisees), Modalite, u"G1"));
  ASSERT_EQ(co.size(), 2u);
  V precisions;
  for (const uint32_t cours : co) {
    const uint32_t relation =
        Base().XiRelationCoursRessource()->NumeroRelationCoursRessource(cours, TypeGenreRessource::Professeur, Prof1);
    ASSERT_NE(relation, 0u);
    precisions.push_back("IServiceRessourceCoursDirect.ModifierPrecisionDeRelation(" + N(relation) +
                         ",[3],0,0,0,\"G1\")");
  }
  V journal;
  for (const std::string& ligne : D.Journal())
    if (ligne.find("ModifierPrecisionDeRelation") != std::string::npos) journal.push_back(ligne);
  EXPECT_EQ(journal, precisions);

  // Not co-teaching: each course's own teacher.
  const std::vector<uint32_t> durees{2, 1};
  const int32_t appels = D.NombreAppels();
  const std::vector<uint32_t> non = Vecteur(
      Service->CreerCoursImportNonCoenseignement(Matiere, TOpenArray<uint32_t>(classes), TOpenArray<uint32_t>(profs),
                                                 TOpenArray<uint32_t>(durees), Modalite, u"G2"));
  ASSERT_EQ(non.size(), 2u);
  journal.clear();
  for (auto ligne = D.Journal().begin() + appels; ligne != D.Journal().end(); ++ligne)
    if (ligne->find("ModifierPrecisionDeRelation") != std::string::npos) journal.push_back(*ligne);
  TXiRelationCoursRessource& relations = *Base().XiRelationCoursRessource();
  EXPECT_EQ(journal, (V{"IServiceRessourceCoursDirect.ModifierPrecisionDeRelation(" +
                            N(relations.NumeroRelationCoursRessource(non[0], TypeGenreRessource::Professeur, Prof1)) +
                            ",[3],0,0,0,\"G2\")",
                        "IServiceRessourceCoursDirect.ModifierPrecisionDeRelation(" +
                            N(relations.NumeroRelationCoursRessource(non[1], TypeGenreRessource::Professeur, Prof2)) +
                            ",[3],0,0,0,\"G2\")"}));

  // The product's own course-resource service refuses precisions: the
  // import then makes nothing.
  Agir("IServiceRessourceCoursDirect.ModifierPrecisionDeRelation",
       [](void* const*) { throw EOperationNonApplicable(u"méthode de service non implémentée sur Viramel"); });
  const std::string avant = Etat();
  EXPECT_THROW(
      Service->CreerCoursImportCoenseignement(5, Matiere, TOpenArray<uint32_t>(classes), TOpenArray<uint32_t>(profs),
                                              TOpenArray<uint32_t>(precisees), Modalite, u"G1"),
      EOperationNonApplicable);
  EXPECT_EQ(Etat(), avant);
  EXPECT_THROW(
      Service->CreerCoursImportNonCoenseignement(Matiere, TOpenArray<uint32_t>(classes), TOpenArray<uint32_t>(profs),
                                                 TOpenArray<uint32_t>(durees), Modalite, u"G2"),
      EOperationNonApplicable);
  EXPECT_EQ(Etat(), avant);
}

}  // namespace ServicesCoursDirectCreationTest
