// The class councils on a small school base: one council per class with a
// failing class in the middle, the colour of the classes, the
// unavailabilities of the grid's free half-days, the session's start moved
// later, the obligatory flags (a principal teacher and the president stay
// obligatory; a conflict unplaces the council when allowed, leaves the flag
// otherwise; the out arrays set even when an exception leaves), and the
// deletion with its convocations, unavailabilities and (locked) course.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "base/BaseXiTrv.h"
#include "datacore/ExceptionsXi.h"
#include "foundation/DictionnaireExtensions.h"
#include "foundation/ExceptionResultat.h"
#include "foundation/ResultatOperationTableau.h"
#include "link/ResultatsServices.h"
#include "platform/DateHeure.h"
#include "platform/Exceptions.h"
#include "platform/Texte.h"
#include "services/interfaces/DeclarationsServices.h"
#include "services/interfaces/ServiceTrv_ConseilDeClasse.h"
#include "services/interfaces/ServiceTrv_Cours.h"
#include "services/interfaces/ServiceTrv_RelationCoursEtiquette.h"
#include "services/meetings/ImplServiceTrv_ConseilDeClasse.h"
#include "services/meetings/ImplServiceTrv_ConvocationConseil.h"
#include "services/meetings/ImplServiceTrv_CoursConseilDeClasse.h"
#include "services/meetings/ImplServiceTrv_IndisponibiliteConseil.h"
#include "services/meetings/ImplServiceTrv_IndisponibiliteParticipantConseil.h"
#include "services/tests/BaseServicesEssai.h"
#include "services/tests/DoublesServicesEssai.h"
#include "services/tests/LignesEssai.h"
#include "services/tests/ResultatsServicesEssai.h"
#include "shell/I_JournalEvenements.h"
#include "shell/tests/JournauxEvenementsEssai.h"
#include "tables/settings/ParametresTrv_Grille.h"
#include "tables/structure/TableTrv_Classe.h"
#include "tables/structure/TableTrv_ContraintesClasse.h"
#include "tables/people/TableTrv_Eleve.h"
#include "tables/structure/TableTrv_Matiere.h"
#include "tables/people/TableTrv_Personnel.h"
#include "tables/people/TableTrv_Professeur.h"
#include "tables/structure/TableTrv_RelationRessourceEleve.h"
#include "tables/settings/TypeValeursParDefautGrille.h"
#include "tables/timetable/TableTrv_Alternance.h"
#include "tables/meetings/TableTrv_ConseilDeClasse.h"
#include "tables/meetings/TableTrv_ConvocationConseil.h"
#include "tables/timetable/TableTrv_Cours.h"
#include "tables/meetings/TableTrv_IndisponibiliteConseil.h"
#include "tables/structure/TableTrv_Modalite.h"
#include "tables/timetable/TableTrv_Ponderation.h"
#include "tables/timetable/TableTrv_RelationCoursRessource.h"
#include "tables/meetings/TableTrv_SessionConseil.h"

namespace ServicesConseilsDeClasseTest {

using LignesEssai::Changer;
using LignesEssai::CreerLigne;
using LignesEssai::LigneBrute;
using LignesEssai::Lire;
using ResultatsServicesEssai::MessageDe;
using ResultatsServicesEssai::Numeros;
using ResultatsServicesEssai::Partiel;
using V = std::vector<uint32_t>;

constexpr uint32_t cSansPlace = 65535;
// Grid: one place per sequence, ten a day, the canteen at places 5 and 6.
// Session: two places per grid place, so a session day holds 20 places and
// the canteen runs from session place 10 to 12.
constexpr uint32_t cPlacesParJourGrille = 10;
constexpr uint32_t cDureeParJour = 20;
// Monday 7 to Friday 18 September 2026: ten open days.
const TDateTime cDebutSession = EncodeDate(2026, 9, 7);
const TDateTime cFinSession = EncodeDate(2026, 9, 18);

class ConseilsDeClasse : public ::testing::Test {
 protected:
  void SetUp() override {
    DeclarerServicesInterfaces();
    TBaseXiTrv& b = Base();
    TypeValeursParDefautGrille valeurs;
    for (int rang = 0; rang < 5; ++rang) valeurs.JoursOuvres[size_t(rang)] = Boolean(true);
    valeurs.PremierJourSemaine = 2;  // Monday: rank 0
    valeurs.PlacesParSequence = 1;
    valeurs.SequencesParJour = cPlacesParJourGrille;
    valeurs.DureeSequence = TypeDuree::DepuisReel(55.0 / 1440);
    TParametresGrille& grille = *b.ParametresGrille();
    grille.AppliquerValeursParDefaut(valeurs);
    grille.SetDemiPensionDebutFin(5, 6);
    for (uint32_t jour = 0; jour <= 6; ++jour) {
      grille.SetJourLibre(TypeDemiJournee::Matin, jour, Boolean(false));
      grille.SetJourLibre(TypeDemiJournee::ApresMidi, jour, Boolean(false));
    }
    // Every course write tells the labels; nothing to label here.
    D.Simuler(DescriptionServiceRelationCoursEtiquette);
    // The course API deletes the council's course: recorded, the row
    // removed, and what was left of the council at that moment noted.
    D.Simuler(DescriptionServiceCours, [this](int32_t ASlot, void* const* AArguments) {
      if (ASlot != 3) return;
      const uint32_t cours = *static_cast<const uint32_t*>(AArguments[1]);
      CoursSupprimes.push_back(cours);
      AuMomentDuCours = Etat();
      if (RefuserCours) {
        TypeRefus refus;
        refus.Inclure(1);
        *static_cast<TypeRefus*>(AArguments[0]) = refus;
        return;
      }
      // As the course API would: the links, then the course.
      const TypeListeCardinal liens = Base().XiRelationCoursRessource()->NumerosRelationsDeCours(cours);
      for (int32_t i = 0; i < liens.Count(); ++i) Base().XiRelationCoursRessource()->Supprimer(liens.Element(i));
      Cours().Supprimer(cours);
    });
    CreerService<TServiceCoursConseilDeClasse>(B.Liste(), &b, B.NetBase());
    CreerService<TServiceConvocationConseil>(B.Liste(), &b, B.NetBase());
    CreerService<TServiceIndisponibiliteConseil>(B.Liste(), &b, B.NetBase());
    CreerService<TServiceIndisponibiliteParticipantConseil>(B.Liste(), &b, B.NetBase());
    Impl = CreerService<TServiceConseilDeClasse>(B.Liste(), &b, B.NetBase());
    S = ServicesInvocables::Service<IServiceConseilDeClasse>(B.Liste());
    B.CreerLignesRequisesClasse();
    // The rows a new course refers to by default.
    b.XiMatiere()->SetNumeroMatiereVide(LigneBrute(*b.XiMatiere(), TypeMatiere{}));
    b.XiPonderation()->SetNumeroPonderationParDefaut(LigneBrute(*b.XiPonderation(), TypePonderation{}));
    b.XiAlternance()->SetNumeroAlternancePredefinie(OCA_Vide, LigneBrute(*b.XiAlternance(), TypeAlternance{}));
    b.XiModalite()->SetNumeroModaliteCG(LigneBrute(*b.XiModalite(), TypeModalite{}));
    TypeSessionConseil session{};
    session.Libelle = u"Premier trimestre";
    session.DateDebut = cDebutSession;
    session.DateFin = cFinSession;
    session.PlaceRelativeAQeL = 0;
    session.PlacesParSequence = 2;
    session.DureeParJour = cDureeParJour;
    session.JoursDansSession = 10;
    session.PlacesDansSession = 10 * cDureeParJour;
    session.DureeParDefaut = 3;
    session.NumeroPeriodeNotation = 1;
    session.NbMaxConseils = 2;
    session.ProfsObligatoiresSurAjoutConseil = Boolean(false);
    Session = LigneBrute(*b.XiSessionConseil(), session);
  }
  void TearDown() override { S.reset(); }

  TBaseXiTrv& Base() const { return B.Base(); }
  TXiCours& Cours() const { return *Base().XiCours(); }
  TXiConseilDeClasse& Conseils() const { return *Base().XiConseilDeClasse(); }

  uint32_t Classe(const Chaine& ANom, int32_t ACouleur, uint32_t APrincipal = 0) {
    TypeContraintesClasse contraintes;
    Base().XiContraintesClasse()->InitialiserArticle(contraintes);
    const uint32_t numeroContraintes = Base().XiContraintesClasse()->Creer(contraintes);
    return CreerLigne<TypeClasse>(*Base().XiClasse(), [&](TypeClasse& C) {
      C.Nom = ANom;
      C.Couleur = ACouleur;
      C.NumeroContraintes = numeroContraintes;
      C.NumeroProfPrincipal = APrincipal;
    });
  }
  // A class whose principal teacher does not exist (written past the
  // table's checks): its council's links are refused.
  uint32_t ClasseCassee(const Chaine& ANom) {
    TypeClasse classe = Lire(*Base().XiClasse(), Classe(ANom, 0x123456));
    classe.NumeroProfPrincipal = 9999;
    return LigneBrute(*Base().XiClasse(), classe);
  }
  // Staff and teachers as plain rows: the services here only read them.
  uint32_t Personnel(const Chaine& ANom, bool APresident) {
    TypePersonnel personnel{};
    personnel.Nom = ANom;
    personnel.PresidentConseil = Boolean(APresident);
    return LigneBrute(*Base().XiPersonnel(), personnel);
  }
  uint32_t Professeur(const Chaine& ANom) {
    TypeProfesseur professeur{};
    professeur.Nom = ANom;
    return LigneBrute(*Base().XiProfesseur(), professeur);
  }
  // A council for the classes through the service.
  uint32_t Nouveau(std::initializer_list<uint32_t> AClasses) {
    uint32_t conseil = 0;
    S->NouveauAvecClasses(Session, AClasses, {}, 0, false, false, conseil);
    return conseil;
  }
  // Two councils placed over one another (places 20-22 and 21-23).
  std::pair<uint32_t, uint32_t> DeuxConseilsQuiSeChevauchent() {
    const uint32_t premier = Nouveau({});
    const uint32_t second = Nouveau({});
    Placer(premier, 20);
    Placer(second, 21);
    return {premier, second};
  }
  void Placer(uint32_t AConseil, uint32_t APlace) {
    Changer(Cours(), CoursDe(AConseil), [&](TypeCours& C) {
      C.Etat = TypeEtatCours::Pose;
      C.Place = APlace;
    });
  }
  // The teacher linked to the council, not obligatory.
  void Lier(uint32_t AProfesseur, uint32_t AConseil) {
    ASSERT_NE(CreerLigne<TypeRelationCoursRessource>(*Base().XiRelationCoursRessource(),
                                                     [&](TypeRelationCoursRessource& L) {
                                                       L.NumeroCours = CoursDe(AConseil);
                                                       L.NumeroRessource = AProfesseur;
                                                       L.GenreRessource = TypeGenreRessource::Professeur;
                                                       L.DomaineRelation = DomaineComplet;
                                                       L.RessourceObligatoire = Boolean(false);
                                                     }),
              0u);
  }
  uint32_t Convoquer(uint32_t AConseil, TypeGenreConvocationConseil AGenre, uint32_t APersonnel) {
    uint32_t convocation = 0;
    ServicesInvocables::Service<IServiceConvocationConseil>(B.Liste())->Creer(AConseil, AGenre, APersonnel,
                                                                              convocation);
    return convocation;
  }
  uint32_t CoursDe(uint32_t AConseil) const { return Lire(Conseils(), AConseil).NumeroCours; }
  // The council's unavailabilities as "[a,b]", ascending.
  std::string Indisponibilites(uint32_t AConseil) const {
    TCardinalDynArray numeros;
    Base().XiIndisponibiliteConseil()->NumerosIndisponibilitesDeConseil(AConseil, numeros);
    std::string texte;
    for (const uint32_t numero : numeros) {
      const TypeIndisponibiliteConseil ligne = Lire(*Base().XiIndisponibiliteConseil(), numero);
      texte += (texte.empty() ? "" : " ") + std::string("[") + std::to_string(ligne.PlaceDebut) + "," +
               std::to_string(ligne.PlaceFin) + "]";
    }
    return texte;
  }
  // The teachers' links of the council's course: "number:obligatory".
  std::string Professeurs(uint32_t AConseil) const {
    TXiRelationCoursRessource& liens = *Base().XiRelationCoursRessource();
    const TypeListeCardinal numeros =
        liens.NumerosRelationsDeCoursEtGenre(CoursDe(AConseil), TypeGenreRessource::Professeur);
    std::string texte;
    for (int32_t i = 0; i < numeros.Count(); ++i) {
      const TypeRelationCoursRessource lien = Lire(liens, numeros.Element(i));
      texte += (texte.empty() ? "" : " ") + std::to_string(lien.NumeroRessource) + ":" +
               (lien.RessourceObligatoire ? "1" : "0");
    }
    return texte;
  }
  std::string Etat() const {
    return TBaseServicesEssai::Etat({Base().XiConseilDeClasse(), Base().XiCours(), Base().XiConvocationConseil(),
                                     Base().XiIndisponibiliteConseil(), Base().XiRelationCoursRessource()});
  }

  TBaseServicesEssai B;
  TDoublesServices D{B.Liste()};
  TServiceConseilDeClasse* Impl = nullptr;
  IPtr<IServiceConseilDeClasse> S;
  uint32_t Session = 0;
  std::vector<uint32_t> CoursSupprimes;
  std::string AuMomentDuCours;
  bool RefuserCours = false;
};

// ---- Creation

TEST_F(ConseilsDeClasse, UnConseilParClasseLaDeuxiemeEchoueLesAutresRestent) {
  const uint32_t a = Classe(u"6A", 0x123456);
  // A principal teacher who does not exist: the link is refused.
  const uint32_t b = ClasseCassee(u"6B");
  const uint32_t c = Classe(u"6C", 0x654321);
  TCardinalDynArray crees;
  const IPtr<IResultat> resultat =
      S->NouveauxParClasseTableau(Session, {a, b, c}, {}, 0, false, false, crees, OOT_ContinuerSiErreur);
  ASSERT_EQ(crees.Length(), 2);
  EXPECT_EQ(Numeros(NumerosArticles(Conseils())), Numeros(crees));
  const IPtr<IResultatOperationTableau> partiel = Partiel(resultat);
  ASSERT_TRUE(partiel);
  EXPECT_EQ(resultat->GetMessage(), u"Problème de construction de conseil pour classe");
  EXPECT_EQ(Numeros(partiel->NumerosEnErreur()), V{b});
  // Each council: its course, to place, of the session's default length,
  // its class obligatory and its class's colour.
  const uint32_t classes[] = {a, c};
  const int32_t couleurs[] = {0x123456, 0x654321};
  for (int32_t i = 0; i < 2; ++i) {
    const TypeConseilDeClasse conseil = Lire(Conseils(), crees[i]);
    EXPECT_EQ(conseil.NumeroSession, Session);
    EXPECT_EQ(conseil.CouleurConseil, couleurs[i]);
    const TypeCours cours = Lire(Cours(), conseil.NumeroCours);
    EXPECT_EQ(cours.StatutCours, ConseilDeClasse);
    EXPECT_EQ(cours.Etat, TypeEtatCours::APoser);
    EXPECT_EQ(cours.Place, cSansPlace);
    EXPECT_EQ(cours.Duree, 3u);
    const uint32_t lien = Base().XiRelationCoursRessource()->NumeroRelationCoursRessource(
        conseil.NumeroCours, TypeGenreRessource::Classe, classes[i]);
    ASSERT_NE(lien, 0u);
    EXPECT_TRUE(Lire(*Base().XiRelationCoursRessource(), lien).RessourceObligatoire);
  }
  // Only the two councils' courses are left: the failing class's was
  // rolled back.
  EXPECT_EQ(NumerosArticles(Cours()).Length(), 2);
}

TEST_F(ConseilsDeClasse, AnnulerSiErreurLeveEtRendLesConseilsDejaCrees) {
  const uint32_t a = Classe(u"6A", 1);
  const uint32_t b = ClasseCassee(u"6B");
  const uint32_t c = Classe(u"6C", 1);
  TCardinalDynArray crees{77};
  EXPECT_THROW(S->NouveauxParClasseTableau(Session, {a, b, c}, {}, 0, false, false, crees, OOT_AnnulerSiErreur),
               EResultat);
  EXPECT_EQ(Numeros(crees), Numeros(NumerosArticles(Conseils())));
  EXPECT_EQ(crees.Length(), 1);
  // An absent session: nothing made, the out array emptied.
  crees = TCardinalDynArray{77};
  EXPECT_EQ(
      MessageDe([&] { S->NouveauxParClasseTableau(999, {a}, {}, 0, false, false, crees, OOT_ContinuerSiErreur); }),
      u"Article inexistant");
  EXPECT_EQ(crees.Length(), 0);
}

TEST_F(ConseilsDeClasse, CouleurCommuneDesClassesSinon99FFFF) {
  const uint32_t a = Classe(u"6A", 0x0000FF);
  const uint32_t b = Classe(u"6B", 0x0000FF);
  const uint32_t c = Classe(u"6C", 0x00FF00);
  struct {
    std::vector<uint32_t> Classes;
    int32_t Couleur;
  } const cas[] = {{{a}, 0x0000FF}, {{a, b}, 0x0000FF}, {{a, c}, 0x99FFFF}, {{}, 0x99FFFF}};
  for (const auto& k : cas) {
    uint32_t conseil = 0;
    S->NouveauAvecClasses(Session, k.Classes, {}, 0, false, false, conseil);
    EXPECT_EQ(Lire(Conseils(), conseil).CouleurConseil, k.Couleur) << k.Classes.size();
  }
  // An absent class fails the whole creation, which leaves nothing.
  const int32_t avant = NumerosArticles(Conseils()).Length();
  uint32_t conseil = 5;
  EXPECT_EQ(MessageDe([&] {
              S->NouveauAvecClasses(Session, {a, 9999}, {}, 0, false, false, conseil);
            }),
            u"Article inexistant");
  EXPECT_EQ(conseil, 0u);
  EXPECT_EQ(NumerosArticles(Conseils()).Length(), avant);
}

TEST_F(ConseilsDeClasse, DemiJourneesLibresDeLaGrilleIndisponibles) {
  TParametresGrille& grille = *Base().ParametresGrille();
  // Wednesday afternoon: from the canteen start (session place 10) to the
  // day's end, each Wednesday (the 3rd and 8th open days).
  grille.SetJourLibre(TypeDemiJournee::ApresMidi, 2, Boolean(true));
  const uint32_t mercredi = Nouveau({});
  EXPECT_EQ(Indisponibilites(mercredi), "[50,59] [150,159]");
  // Monday morning: from the day's first place to the canteen end.
  grille.SetJourLibre(TypeDemiJournee::ApresMidi, 2, Boolean(false));
  grille.SetJourLibre(TypeDemiJournee::Matin, 0, Boolean(true));
  const uint32_t lundi = Nouveau({});
  EXPECT_EQ(Indisponibilites(lundi), "[0,11] [100,111]");
}

TEST_F(ConseilsDeClasse, ProfesseursPrincipauxEtSessionModele) {
  const uint32_t principal = Professeur(u"PRINCIPAL");
  const uint32_t a = Classe(u"6A", 1, principal);
  // A delegate who left the class long ago is convoked too; a pupil who is
  // no delegate is not.
  uint32_t eleves[2] = {};
  for (int i = 0; i < 2; ++i) {
    TypeEleve eleve{};
    eleve.Nom = i == 0 ? u"DELEGUE" : u"AUTRE";
    eleve.EstDelegue = Boolean(i == 0);
    eleves[i] = LigneBrute(*Base().XiEleve(), eleve);
    TypeRelationRessourceEleve relation{};
    relation.GenreRessource = TypeGenreRessource::Classe;
    relation.NumeroRessource = a;
    relation.NumeroEleve = eleves[i];
    relation.DateDebut = EncodeDate(2020, 9, 1);
    relation.DateFin = EncodeDate(2021, 7, 1);
    LigneBrute(*Base().XiRelationRessourceEleve(), relation);
  }
  const uint32_t conseil = Nouveau({a});
  EXPECT_EQ(Professeurs(conseil), std::to_string(principal) + ":1");
  EXPECT_NE(Base().XiConvocationConseil()->NumeroConvocation(GCC_Eleve, eleves[0], conseil), 0u);
  EXPECT_EQ(Base().XiConvocationConseil()->NumeroConvocation(GCC_Eleve, eleves[1], conseil), 0u);
  // Adding the class again from a model session: the principal teacher's
  // link stays obligatory, the model's other teacher keeps his flag.
  const uint32_t autre = Professeur(u"AUTRE");
  ASSERT_NE(CreerLigne<TypeRelationCoursRessource>(*Base().XiRelationCoursRessource(),
                                                   [&](TypeRelationCoursRessource& L) {
                                                     L.NumeroCours = CoursDe(conseil);
                                                     L.NumeroRessource = autre;
                                                     L.GenreRessource = TypeGenreRessource::Professeur;
                                                     L.DomaineRelation = DomaineComplet;
                                                     L.RessourceObligatoire = Boolean(true);
                                                   }),
            0u);
  uint32_t copie = 0;
  S->NouveauAvecClasses(Session, {a}, {}, Session, false, true, copie);
  EXPECT_EQ(Professeurs(copie), std::to_string(principal) + ":1 " + std::to_string(autre) + ":1");
  uint32_t sansCritere = 0;
  S->NouveauAvecClasses(Session, {a}, {}, Session, false, false, sansCritere);
  EXPECT_EQ(Professeurs(sansCritere), std::to_string(principal) + ":1 " + std::to_string(autre) + ":0");
}

// ---- Dates and year

TEST_F(ConseilsDeClasse, DebutDeSessionDeuxJoursPlusTard) {
  TParametresGrille& grille = *Base().ParametresGrille();
  grille.SetJourLibre(TypeDemiJournee::ApresMidi, 2, Boolean(true));
  grille.SetJourLibre(TypeDemiJournee::Matin, 0, Boolean(true));
  const uint32_t conseil = Nouveau({});
  ASSERT_EQ(Indisponibilites(conseil), "[0,11] [50,59] [100,111] [150,159]");
  Changer(Cours(), CoursDe(conseil), [](TypeCours& C) {
    C.Etat = TypeEtatCours::Pose;
    C.Place = 100;
  });
  const uint32_t aPoser = Nouveau({});
  S->TraiterTableauSurModificationPlageDates({conseil, aPoser}, cDebutSession + 2, cFinSession + 2, 2, 2,
                                             OOT_AnnulerSiErreur);
  EXPECT_EQ(Lire(Cours(), CoursDe(conseil)).Place, 100 - 2 * cDureeParJour);
  EXPECT_EQ(Indisponibilites(conseil), "[10,19] [60,71] [110,119]");
  // A council to place keeps no place.
  EXPECT_EQ(Lire(Cours(), CoursDe(aPoser)).Place, cSansPlace);
  // The end one day earlier: the last day's places go.
  S->TraiterSurModificationPlageDates(conseil, cDebutSession, cFinSession - 1, 0, -1);
  EXPECT_EQ(Indisponibilites(conseil), "[10,19] [60,71] [110,119]");
  S->TraiterSurModificationPlageDates(conseil, cDebutSession, cFinSession - 8, 0, -8);
  EXPECT_EQ(Indisponibilites(conseil), "[10,19]");
}

TEST_F(ConseilsDeClasse, ChangementDAnneeDepositionneCeQuiDepasse) {
  TParametresGrille& grille = *Base().ParametresGrille();
  grille.SetJourLibre(TypeDemiJournee::ApresMidi, 2, Boolean(true));
  const uint32_t conseil = Nouveau({});
  Changer(Cours(), CoursDe(conseil), [](TypeCours& C) {
    C.Etat = TypeEtatCours::Pose;
    C.Place = 98;
  });
  S->TraiterSurChangementAnneeScolaire(conseil, false, 100);
  EXPECT_EQ(Lire(Cours(), CoursDe(conseil)).Place, cSansPlace);
  EXPECT_EQ(Indisponibilites(conseil), "[50,59]");
  S->TraiterSurChangementAnneeScolaire(conseil, false, 55);
  EXPECT_EQ(Indisponibilites(conseil), "[50,54]");
}

// ---- Obligatory flags

TEST_F(ConseilsDeClasse, ProfesseurPrincipalEtPresidentRestentObligatoires) {
  const uint32_t principal = Professeur(u"PRINCIPAL");
  const uint32_t a = Classe(u"6A", 1, principal);
  const uint32_t conseil = Nouveau({a});
  TCardinalDynArray depositionnes;
  EXPECT_FALSE(S->SetObligatoireTableauProfsDansTableau({principal}, {conseil}, false, {}, false, depositionnes,
                                                        OOT_AnnulerSiErreur));
  EXPECT_EQ(Professeurs(conseil), std::to_string(principal) + ":1");

  const uint32_t president = Personnel(u"PRESIDENT", true);
  const uint32_t autre = Personnel(u"AUTRE", false);
  uint32_t convocationPresident = 0;
  uint32_t convocationAutre = 0;
  ServicesInvocables::Service<IServiceConvocationConseil>(B.Liste())->Creer(conseil, GCC_President, president,
                                                                            convocationPresident);
  ServicesInvocables::Service<IServiceConvocationConseil>(B.Liste())->Creer(conseil, GCC_AutrePersonnel, autre,
                                                                            convocationAutre);
  S->SetObligatoireTableauPersonnelsDansTableau({president}, {conseil}, false, {}, false, depositionnes,
                                                OOT_AnnulerSiErreur);
  EXPECT_TRUE(Lire(*Base().XiConvocationConseil(), convocationPresident).EstObligatoire);
  // Other staff follow the flag both ways.
  S->SetObligatoireTableauPersonnelsDansTableau({autre}, {conseil}, true, {}, false, depositionnes,
                                                OOT_AnnulerSiErreur);
  EXPECT_TRUE(Lire(*Base().XiConvocationConseil(), convocationAutre).EstObligatoire);
  S->SetObligatoireTableauPersonnelsDansTableau({autre}, {conseil}, false, {}, false, depositionnes,
                                                OOT_AnnulerSiErreur);
  EXPECT_FALSE(Lire(*Base().XiConvocationConseil(), convocationAutre).EstObligatoire);
  EXPECT_EQ(depositionnes.Length(), 0);
}

TEST_F(ConseilsDeClasse, RendreObligatoireEnAjoutantEtTableauxDeSortieMemeSurException) {
  const uint32_t prof = Professeur(u"PROF");
  const uint32_t conseil = Nouveau({});
  TCardinalDynArray depositionnes{5};
  // Not a resource and not to add: nothing.
  S->RendreObligatoireEnLAjoutantSiNecessaireProfesseurDansTableau({conseil}, prof, false, {}, depositionnes,
                                                                   OOT_AnnulerSiErreur);
  EXPECT_EQ(Professeurs(conseil), "");
  EXPECT_EQ(depositionnes.Length(), 0);
  S->RendreObligatoireEnLAjoutantSiNecessaireProfesseurDansTableau({conseil}, prof, true, {}, depositionnes,
                                                                   OOT_AnnulerSiErreur);
  EXPECT_EQ(Professeurs(conseil), std::to_string(prof) + ":1");
  // An absent council raises under OOT_AnnulerSiErreur; the out array is
  // still set.
  depositionnes = TCardinalDynArray{5};
  EXPECT_THROW(S->SetObligatoireTableauProfsDansTableau({prof}, {conseil, 9999}, true, {}, true, depositionnes,
                                                        OOT_AnnulerSiErreur),
               EResultat);
  EXPECT_EQ(depositionnes.Length(), 0);
  const IPtr<IResultat> resultat = S->SetObligatoireTableauProfsDansTableau({prof}, {9999, conseil}, true, {}, true,
                                                                            depositionnes, OOT_ContinuerSiErreur);
  ASSERT_TRUE(Partiel(resultat));
  EXPECT_EQ(Numeros(Partiel(resultat)->NumerosEnErreur()), V{9999});
}

TEST_F(ConseilsDeClasse, ConflitDepositionneSiPermisSinonDrapeauInchange) {
  const auto [premier, second] = DeuxConseilsQuiSeChevauchent();
  const uint32_t prof = Professeur(u"PROF");
  Lier(prof, premier);
  Lier(prof, second);
  const TypeDiagnosticsConseil conseils{DConseil};
  TCardinalDynArray depositionnes{5};
  // Not allowed to unplace: nothing changes, silently.
  EXPECT_FALSE(S->SetObligatoireTableauProfsDansTableau({prof}, {premier}, true, conseils, false, depositionnes,
                                                        OOT_AnnulerSiErreur));
  EXPECT_EQ(Professeurs(premier), std::to_string(prof) + ":0");
  EXPECT_EQ(Lire(Cours(), CoursDe(premier)).Place, 20u);
  EXPECT_EQ(depositionnes.Length(), 0);
  // A constraint the diagnosis does not meet: the flag is set, the council
  // stays.
  S->SetObligatoireTableauProfsDansTableau({prof}, {premier}, true, {DIndisponible}, true, depositionnes,
                                           OOT_AnnulerSiErreur);
  EXPECT_EQ(Professeurs(premier), std::to_string(prof) + ":1");
  EXPECT_EQ(Lire(Cours(), CoursDe(premier)).Place, 20u);
  S->SetObligatoireTableauProfsDansTableau({prof}, {premier}, false, {}, true, depositionnes, OOT_AnnulerSiErreur);
  // Allowed: unplaced, then obligatory. A second pair of councils later in
  // the session; the councils asked in descending order, twice: each
  // unplaced one listed once, ascending.
  const auto [troisieme, quatrieme] = DeuxConseilsQuiSeChevauchent();
  Placer(troisieme, 40);
  Placer(quatrieme, 41);
  Lier(prof, troisieme);
  Lier(prof, quatrieme);
  S->SetObligatoireTableauProfsDansTableau({prof, prof}, {quatrieme, premier}, true, conseils, true, depositionnes,
                                           OOT_AnnulerSiErreur);
  EXPECT_EQ(Professeurs(premier), std::to_string(prof) + ":1");
  EXPECT_EQ(Professeurs(quatrieme), std::to_string(prof) + ":1");
  const TypeCours cours = Lire(Cours(), CoursDe(premier));
  EXPECT_EQ(cours.Place, cSansPlace);
  EXPECT_EQ(cours.Etat, TypeEtatCours::APoser);
  EXPECT_EQ(Lire(Cours(), CoursDe(quatrieme)).Place, cSansPlace);
  // The other council of each pair no longer meets it.
  EXPECT_EQ(Lire(Cours(), CoursDe(second)).Place, 21u);
  EXPECT_EQ(Numeros(depositionnes), (V{premier, quatrieme}));
}

TEST_F(ConseilsDeClasse, PersonnelObligatoireDepositionnementRefuseJournalise) {
  const auto [premier, second] = DeuxConseilsQuiSeChevauchent();
  const uint32_t autre = Personnel(u"AUTRE", false);
  const uint32_t convocation = Convoquer(premier, GCC_AutrePersonnel, autre);
  Convoquer(second, GCC_AutrePersonnel, autre);
  // A staff member convoked to neither: nothing.
  const uint32_t absent = Personnel(u"ABSENT", false);
  TCardinalDynArray depositionnes;
  S->SetObligatoireTableauPersonnelsDansTableau({absent}, {premier}, true, {}, true, depositionnes,
                                                OOT_AnnulerSiErreur);
  // The unplacing refused: the flag is still set, the refusal journaled.
  std::vector<TEvenementEssai> evenements;
  {
    const TJournauxEvenementsRemplaces journaux;
    D.Simuler(DescriptionServiceCoursConseilDeClasse, [](int32_t, void* const*) {
      throw EResultat(IPtr<IResultat>(new TResultatBaseModificationElementImpossible()));
    });
    S->SetObligatoireTableauPersonnelsDansTableau({autre}, {premier}, true, {DConseil}, true, depositionnes,
                                                  OOT_AnnulerSiErreur);
    evenements = journaux.Evenements();
  }
  EXPECT_TRUE(Lire(*Base().XiConvocationConseil(), convocation).EstObligatoire);
  EXPECT_EQ(depositionnes.Length(), 0);
  ASSERT_EQ(evenements.size(), 1u);
  EXPECT_NE(VersUtf8(evenements[0].Detail).find("Modification impossible"), std::string::npos)
      << VersUtf8(evenements[0].Detail);
  EXPECT_EQ(Lire(Cours(), CoursDe(premier)).Place, 20u);
}

// ---- Deletion

TEST_F(ConseilsDeClasse, SuppressionConvocationsIndisponibilitesPuisCoursMemeVerrouille) {
  TParametresGrille& grille = *Base().ParametresGrille();
  grille.SetJourLibre(TypeDemiJournee::ApresMidi, 2, Boolean(true));
  const uint32_t a = Classe(u"6A", 1);
  const uint32_t conseil = Nouveau({a});
  const uint32_t president = Personnel(u"PRESIDENT", true);
  uint32_t convocation = 0;
  ServicesInvocables::Service<IServiceConvocationConseil>(B.Liste())->Creer(conseil, GCC_President, president,
                                                                            convocation);
  const uint32_t cours = CoursDe(conseil);
  Changer(Cours(), cours, [](TypeCours& C) {
    C.Etat = TypeEtatCours::Impose;
    C.Place = 20;
  });
  const std::string avant = Etat();
  // The course refused: the whole deletion rolled back.
  ASSERT_NE(Etat().find("TXiConvocationConseil"), std::string::npos);
  ASSERT_NE(Etat().find("TXiIndisponibiliteConseil"), std::string::npos);
  RefuserCours = true;
  EXPECT_EQ(MessageDe([&] { S->Supprimer(conseil); }), u"Erreur(s) lors de la suppression d'un article");
  EXPECT_EQ(Etat(), avant);
  RefuserCours = false;
  CoursSupprimes.clear();
  EXPECT_FALSE(S->SupprimerTous(OOT_AnnulerSiErreur));
  EXPECT_EQ(CoursSupprimes, V{cours});
  // By then the convocations, the unavailabilities and the council had
  // gone; the course's own links were still there.
  EXPECT_EQ(AuMomentDuCours.find("TXiConvocationConseil"), std::string::npos) << AuMomentDuCours;
  EXPECT_EQ(AuMomentDuCours.find("TXiIndisponibiliteConseil"), std::string::npos) << AuMomentDuCours;
  EXPECT_EQ(AuMomentDuCours.find("TXiConseilDeClasse"), std::string::npos) << AuMomentDuCours;
  EXPECT_EQ(NumerosArticles(Conseils()).Length(), 0);
  EXPECT_FALSE(Cours().ArticleExiste(cours));
  EXPECT_EQ(MessageDe([&] { S->Supprimer(conseil); }), u"Article inexistant");
  EXPECT_FALSE(S->SupprimerTous(OOT_ContinuerSiErreur));
}

}  // namespace ServicesConseilsDeClasseTest
