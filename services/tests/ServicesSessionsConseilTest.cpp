// The class-council sessions' service on a small school base (Monday to
// Friday open, ten one-place sequences a day; a session of Monday 6 to
// Friday 10 October 2025 whose day starts at place 4 and holds 6 places),
// with the real services of the council courses, hindering courses, times
// and unavailabilities, and a recording double of the councils' service.
// The changes of dates (signed shifts in open days counted at both ends,
// the unavailabilities moved, cut or deleted, the councils outside the new
// dates unplaced, a council that cannot follow undoing it all), of the
// daily span (a council keeps its day and place in the day, is set to
// place when it no longer fits, unavailabilities rebuilt day by day), of
// the school year, the duplication, the deletion, the one-field changes
// and the declaration.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "base/BaseXiTrv.h"
#include "datacore/ExceptionsXi.h"
#include "foundation/ExceptionResultat.h"
#include "foundation/ResultatOperationTableau.h"
#include "platform/DateHeure.h"
#include "platform/Exceptions.h"
#include "platform/Guid.h"
#include "platform/Texte.h"
#include "platform/TypeInfo.h"
#include "services/interfaces/DeclarationsServices.h"
#include "services/interfaces/ServiceTrv_ConseilDeClasse.h"
#include "services/interfaces/ServiceTrv_CoursConseilDeClasse.h"
#include "services/interfaces/ServiceTrv_RelationCoursEtiquette.h"
#include "services/interfaces/ServiceTrv_SessionConseil.h"
#include "services/meetings/ImplServiceTrv_ConseilDeClasse.h"
#include "services/meetings/ImplServiceTrv_CoursConseilDeClasse.h"
#include "services/meetings/ImplServiceTrv_CoursGenantSession.h"
#include "services/meetings/ImplServiceTrv_HoraireSession.h"
#include "services/meetings/ImplServiceTrv_IndisponibiliteConseil.h"
#include "services/meetings/ImplServiceTrv_IndisponibiliteParticipantConseil.h"
#include "services/meetings/ImplServiceTrv_SessionConseil.h"
#include "services/tests/BaseServicesEssai.h"
#include "services/tests/CoursConseilEssai.h"
#include "services/tests/DoublesServicesEssai.h"
#include "services/tests/LignesEssai.h"
#include "services/tests/ResultatsServicesEssai.h"
#include "tables/settings/ParametresTrv_Annee.h"
#include "tables/settings/ParametresTrv_Grille.h"
#include "tables/structure/TableTrv_Matiere.h"
#include "tables/people/TableTrv_Professeur.h"
#include "tables/settings/TypeValeursParDefautGrille.h"
#include "tables/timetable/TableTrv_Alternance.h"
#include "tables/meetings/TableTrv_ConseilDeClasse.h"
#include "tables/timetable/TableTrv_Cours.h"
#include "tables/meetings/TableTrv_CoursGenantSession.h"
#include "tables/meetings/TableTrv_HoraireSession.h"
#include "tables/meetings/TableTrv_IndisponibiliteConseil.h"
#include "tables/meetings/TableTrv_IndisponibiliteParticipantConseil.h"
#include "tables/structure/TableTrv_Modalite.h"
#include "tables/marks/TableTrv_PeriodeNotation.h"
#include "tables/timetable/TableTrv_Ponderation.h"
#include "tables/meetings/TableTrv_SessionConseil.h"

namespace ServicesSessionsConseilTest {

using DoublesServicesEssai::Effets;
using DoublesServicesEssai::Liste;
using DoublesServicesEssai::Tableau;
using LignesEssai::LigneBrute;
using LignesEssai::Lire;
using ResultatsServicesEssai::MessageDe;
using ResultatsServicesEssai::Numeros;
using ResultatsServicesEssai::Partiel;
using V = std::vector<std::string>;
using VN = std::vector<uint32_t>;

const Chaine cInexistant = u"Article inexistant";
const Chaine cContexteIncorrect = u"Contexte d'appel incorrect";
constexpr uint32_t cSansPlace = 65535;

std::string N(uint32_t ANumero) { return std::to_string(ANumero); }
// A date as the doubles' journal prints it.
std::string D(TDateTime ADate) { return TDoublesServices::Valeur(&ADate, &TypeInfo_TDateTime); }
TDateTime Octobre(int AJour) { return EncodeDate(2025, 10, AJour); }

class SessionsConseil : public ::testing::Test {
 protected:
  void SetUp() override {
    DeclarerServicesInterfaces();
    B.AppliquerGrilleSemaine(10);
    Base().ParametresAnnee()->SetPremiereEtDerniereDate(EncodeDate(2025, 9, 1), EncodeDate(2026, 7, 3), Boolean(true));
    FixerHorloge(cMaintenant);

    Doubles.Simuler(DescriptionServiceConseilDeClasse, EffetsConseils());
    Doubles.Simuler(DescriptionServiceRelationCoursEtiquette);
    CreerService<TServiceCoursConseilDeClasse>(B.Liste(), &B.Base(), B.NetBase());
    CreerService<TServiceCoursGenantSession>(B.Liste(), &B.Base(), B.NetBase());
    CreerService<TServiceHoraireSession>(B.Liste(), &B.Base(), B.NetBase());
    CreerService<TServiceIndisponibiliteConseil>(B.Liste(), &B.Base(), B.NetBase());
    CreerService<TServiceIndisponibiliteParticipantConseil>(B.Liste(), &B.Base(), B.NetBase());
    CreerService<TServiceSessionConseil>(B.Liste(), &B.Base(), B.NetBase());
    S = ServicesInvocables::Service<IServiceSessionConseil>(B.Liste());

    Periode = B.CreerPeriodePredefinie(pnAnnuelle, u"Année");
    Periode2 = B.CreerPeriodePredefinie(pnTrimestre1, u"Trimestre 1");
    References.CreerReferences(Base());
    Professeur = B.CreerProfesseur(u"DURAND");
  }
  void TearDown() override {
    S.reset();
    LibererHorloge();
  }

  // The councils' service: journaled; its deletion removes the rows so
  // that the session may go after them.
  TDoublesServices::TAction EffetsConseils() {
    return Effets(DescriptionServiceConseilDeClasse, {{u"SupprimerTableau", [this](void* const* A) {
                                                         for (const uint32_t n : Tableau(A, 1))
                                                           ASSERT_TRUE(Base().XiConseilDeClasse()->Supprimer(n));
                                                       }}});
  }

  TBaseXiTrv& Base() const { return B.Base(); }
  TXiSessionConseil& Sessions() const { return *Base().XiSessionConseil(); }
  TXiCours& Cours() const { return *Base().XiCours(); }
  TXiIndisponibiliteParticipantConseil& IndisposP() const { return *Base().XiIndisponibiliteParticipantConseil(); }
  TXiIndisponibiliteConseil& IndisposC() const { return *Base().XiIndisponibiliteConseil(); }

  // A session of its own label from ADebut to AFin (five open days by
  // default), its day from place 4 over 6 places.
  uint32_t Session(TDateTime ADebut = Octobre(6), TDateTime AFin = Octobre(10), uint32_t AJours = 5) {
    TypeSessionConseil session{};
    session.Libelle = u"Session " + DepuisUtf8(std::to_string(++FSessions));
    session.DateDebut = ADebut;
    session.DateFin = AFin;
    session.PlaceRelativeAQeL = 4;
    session.PlacesParSequence = 1;
    session.DureeParJour = 6;
    session.JoursDansSession = AJours;
    session.PlacesDansSession = AJours * 6;
    session.DureeParDefaut = 2;
    session.NumeroPeriodeNotation = Periode;
    session.NbMaxConseils = 3;
    return LigneBrute(Sessions(), session);
  }
  // A course of the fixture's references, stamped long ago.
  uint32_t NouveauCours(TypeStatutCours AStatut, TypeEtatCours AEtat, uint32_t APlace, uint32_t ADuree) {
    return References.Creer(Base(), AStatut, AEtat, APlace, ADuree);
  }
  // A council of the session held in a new council course.
  uint32_t Conseil(uint32_t ASession, TypeEtatCours AEtat = TypeEtatCours::Pose, uint32_t APlace = 1,
                   uint32_t ADuree = 2) {
    TypeConseilDeClasse conseil{};
    conseil.NumeroSession = ASession;
    conseil.NumeroCours = NouveauCours(ConseilDeClasse, AEtat, APlace, ADuree);
    return LigneBrute(*Base().XiConseilDeClasse(), conseil);
  }
  uint32_t CoursDe(uint32_t AConseil) const { return Lire(*Base().XiConseilDeClasse(), AConseil).NumeroCours; }
  // The state, place and duration of a council's course, and whether it
  // was written now.
  std::string Resume(uint32_t AConseil) const {
    const TypeCours cours = Lire(Cours(), CoursDe(AConseil));
    return N(static_cast<uint32_t>(cours.Etat)) + " " + N(cours.Place) + " " + N(cours.Duree) +
           (cours.DerniereModif == cMaintenant ? " maintenant" : "");
  }
  uint32_t IndispoP(uint32_t ASession, uint32_t ADebut, uint32_t AFin) {
    TypeIndisponibiliteParticipantConseil ligne{};
    ligne.NumeroSession = ASession;
    ligne.PlaceDebut = ADebut;
    ligne.PlaceFin = AFin;
    ligne.GenreParticipant = PC_Professeur;
    ligne.NumeroParticipant = Professeur;
    return LigneBrute(IndisposP(), ligne);
  }
  uint32_t IndispoC(uint32_t AConseil, uint32_t ADebut, uint32_t AFin) {
    TypeIndisponibiliteConseil ligne{};
    ligne.NumeroConseil = AConseil;
    ligne.PlaceDebut = ADebut;
    ligne.PlaceFin = AFin;
    return LigneBrute(IndisposC(), ligne);
  }
  static std::string Plage(uint32_t A, uint32_t C) { return "[" + N(A) + "," + N(C) + "]"; }
  // The participants' rows of the session by last place, as "[a,c]".
  std::string PlagesP(uint32_t ASession) const {
    std::string texte;
    for (const uint32_t n : IndisposP().NumerosIndisponibilitesDeSession(ASession).VersTableau()) {
      const TypeIndisponibiliteParticipantConseil l = Lire(IndisposP(), n);
      texte += (texte.empty() ? "" : " ") + Plage(l.PlaceDebut, l.PlaceFin);
    }
    return texte;
  }
  std::string PlagesC(uint32_t AConseil) const {
    TCardinalDynArray numeros;
    IndisposC().NumerosIndisponibilitesDeConseil(AConseil, numeros);
    std::string texte;
    for (const uint32_t n : numeros) {
      const TypeIndisponibiliteConseil l = Lire(IndisposC(), n);
      texte += (texte.empty() ? "" : " ") + Plage(l.PlaceDebut, l.PlaceFin);
    }
    return texte;
  }
  // The session's dates, days and places.
  std::string Etendue(uint32_t ASession) const {
    const TypeSessionConseil s = Lire(Sessions(), ASession);
    return D(s.DateDebut) + " " + D(s.DateFin) + " " + N(s.JoursDansSession) + " " + N(s.PlacesDansSession);
  }
  std::string Etat() const {
    return TBaseServicesEssai::Etat({Base().XiSessionConseil(), Base().XiConseilDeClasse(), Base().XiCours(),
                                     Base().XiIndisponibiliteParticipantConseil(), Base().XiIndisponibiliteConseil(),
                                     Base().XiCoursGenantSession(), Base().XiHoraireSession()});
  }
  // The calls journaled since the last look, but the course labels' (the
  // council courses' service keeps their labels in step with every write).
  V Journal() {
    V journal;
    for (size_t i = FLus; i < Doubles.Journal().size(); ++i)
      if (Doubles.Journal()[i].rfind("IServiceRelationCoursEtiquette.", 0) != 0)
        journal.push_back(Doubles.Journal()[i]);
    FLus = Doubles.Journal().size();
    return journal;
  }
  // The councils' service refusing AMethode, journaled as before.
  void RefuserConseils(const Chaine& AMethode) {
    Doubles.Simuler(
        DescriptionServiceConseilDeClasse,
        Effets(DescriptionServiceConseilDeClasse, {{AMethode, [](void* const*) { throw EResultat(u"refusé"); }}}));
  }

  static constexpr TDateTime cMaintenant = TCoursConseilEssai::cMaintenant;
  static constexpr TDateTime cAutrefois = TCoursConseilEssai::cAutrefois;
  TBaseServicesEssai B;
  TDoublesServices Doubles{B.Liste()};
  IPtr<IServiceSessionConseil> S;
  uint32_t Periode = 0;
  uint32_t Periode2 = 0;
  TCoursConseilEssai References;
  uint32_t Professeur = 0;

 private:
  int32_t FSessions = 0;
  size_t FLus = 0;
};

// ---- The dates

struct TCasDates {
  const char* Nom;
  TDateTime Debut;
  TDateTime Fin;
  int32_t DecalageDebut;
  int32_t DecalageFin;
  uint32_t Jours;
  // The participants' rows [0,5] [14,21] [24,29] after.
  const char* Indispos;
  // The Monday council's course after.
  const char* ConseilDuLundi;
};

const TCasDates kCasDates[] = {
    // Two open days off the front (Monday, Tuesday) and two added at the
    // back over the weekend (Monday 13, Tuesday 14): the rows move back
    // twelve places, the first one falls before the session; the Monday
    // council is now outside.
    {"PlusTardDesDeuxCotes", Octobre(8), Octobre(14), 2, 2, 5, "[2,9] [12,17]", "3 65535 2 maintenant"},
    // Thursday 2 and Friday 3 added at the front, Thursday 9 and Friday 10
    // taken off the back: the rows move forward; one is cut at the end,
    // one is past it.
    {"PlusTotDesDeuxCotes", Octobre(2), Octobre(8), -2, -2, 5, "[12,17] [26,29]", "2 1 2"},
    // The end taken back to Wednesday: the row past the new end goes, the
    // one across it is cut.
    {"FinRaccourcie", Octobre(6), Octobre(8), 0, -2, 3, "[0,5] [14,17]", "2 1 2"},
    {"FinAllongee", Octobre(6), Octobre(17), 0, 5, 10, "[0,5] [14,21] [24,29]", "2 1 2"},
    {"MemesDates", Octobre(6), Octobre(10), 0, 0, 5, "[0,5] [14,21] [24,29]", "2 1 2"},
};

TEST_F(SessionsConseil, ModificationDesDatesDecaleConseilsEtIndisponibilites) {
  for (const TCasDates& c : kCasDates) {
    const uint32_t session = Session();
    const uint32_t lundi = Conseil(session, TypeEtatCours::Pose, 1);
    IndispoP(session, 0, 5);
    IndispoP(session, 14, 21);
    IndispoP(session, 24, 29);
    S->TraiterSurModificationPlageDates(session, c.Debut, c.Fin, false);
    EXPECT_EQ(Journal(),
              (V{"IServiceConseilDeClasse.TraiterTableauSurModificationPlageDates([" + N(lundi) + "]," + D(c.Debut) +
                 "," + D(c.Fin) + "," + std::to_string(c.DecalageDebut) + "," + std::to_string(c.DecalageFin) + ",0)"}))
        << c.Nom;
    EXPECT_EQ(PlagesP(session), c.Indispos) << c.Nom;
    EXPECT_EQ(Resume(lundi), c.ConseilDuLundi) << c.Nom;
    EXPECT_EQ(Etendue(session), D(c.Debut) + " " + D(c.Fin) + " " + N(c.Jours) + " " + N(c.Jours * 6)) << c.Nom;
  }
}

// With the councils' own service: the council left inside the dates
// follows the start by its two open days, with its unavailabilities; the
// one left outside is unplaced and stays so. Then the next school year
// unplaces the councils asked to be.
TEST_F(SessionsConseil, AvecLeServiceDesConseils) {
  CreerService<TServiceConseilDeClasse>(B.Liste(), &B.Base(), B.NetBase());
  const uint32_t session = Session();
  const uint32_t lundi = Conseil(session, TypeEtatCours::Pose, 1);
  const uint32_t mercredi = Conseil(session, TypeEtatCours::Pose, 2 * 6 + 1);
  IndispoC(mercredi, 12, 17);
  IndispoP(session, 14, 21);
  S->TraiterSurModificationPlageDates(session, Octobre(8), Octobre(14), false);
  EXPECT_EQ(Resume(lundi), "3 65535 2 maintenant");
  EXPECT_EQ(Lire(Cours(), CoursDe(mercredi)).Place, 1u);
  EXPECT_EQ(PlagesC(mercredi), "[0,5]");
  EXPECT_EQ(PlagesP(session), "[2,9]");

  Base().ParametresAnnee()->SetPremiereEtDerniereDate(EncodeDate(2026, 8, 31), EncodeDate(2027, 7, 2), Boolean(true));
  S->TraiterSurChangementAnneeScolaire(session, true, true, EncodeDate(2025, 9, 1));
  EXPECT_EQ(Etendue(session), D(EncodeDate(2026, 10, 7)) + " " + D(EncodeDate(2026, 10, 13)) + " 5 30");
  EXPECT_EQ(Lire(Cours(), CoursDe(mercredi)).Etat, TypeEtatCours::APoser);
  EXPECT_EQ(Journal(), V{});
}

// Locked councils outside the new dates are unplaced only without the
// lock check.
TEST_F(SessionsConseil, ConseilsVerrouillesHorsDatesSelonLaVerification) {
  Doubles.Simuler(DescriptionServiceCoursConseilDeClasse);
  const uint32_t session = Session();
  const uint32_t impose = Conseil(session, TypeEtatCours::Impose, 1);
  const uint32_t pose = Conseil(session, TypeEtatCours::Pose, 7);
  const uint32_t dedans = Conseil(session, TypeEtatCours::Pose, 13);
  const std::string conseils = "[" + N(impose) + "," + N(pose) + "," + N(dedans) + "]";
  S->TraiterSurModificationPlageDates(session, Octobre(8), Octobre(10), false);
  EXPECT_EQ(Journal(), (V{"IServiceCoursConseilDeClasse.DepositionnerTableau([" + N(CoursDe(pose)) + "],0)",
                          "IServiceConseilDeClasse.TraiterTableauSurModificationPlageDates(" + conseils + "," +
                              D(Octobre(8)) + "," + D(Octobre(10)) + ",2,0,0)"}));
  const uint32_t autre = Session();
  const uint32_t impose2 = Conseil(autre, TypeEtatCours::Impose, 1);
  S->TraiterSurModificationPlageDates(autre, Octobre(8), Octobre(10), true);
  EXPECT_EQ(Journal(), (V{"IServiceCoursConseilDeClasse.DepositionnerTableau([" + N(CoursDe(impose2)) + "],0)",
                          "IServiceConseilDeClasse.TraiterTableauSurModificationPlageDates([" + N(impose2) + "]," +
                              D(Octobre(8)) + "," + D(Octobre(10)) + ",2,0,0)"}));
}

TEST_F(SessionsConseil, UnConseilQuiNePeutSuivreDefaitTout) {
  const uint32_t session = Session();
  Conseil(session, TypeEtatCours::Pose, 1);
  IndispoP(session, 0, 5);
  IndispoP(session, 14, 21);
  const std::string avant = Etat();
  RefuserConseils(u"TraiterTableauSurModificationPlageDates");
  EXPECT_THROW(S->TraiterSurModificationPlageDates(session, Octobre(8), Octobre(14), false), EResultat);
  EXPECT_EQ(Journal().size(), 1u);
  // The course unplaced before the councils' refusal is placed again.
  EXPECT_EQ(Etat(), avant);
  EXPECT_EQ(MessageDe([&] { S->TraiterSurModificationPlageDates(999, Octobre(8), Octobre(14), false); }), cInexistant);
}

// ---- The daily span

struct TCasPlage {
  const char* Nom;
  uint32_t Debut;
  uint32_t Fin;
  uint32_t PlacesParSequence;
  TypeEtatCours Etat;
  uint32_t Place;
  uint32_t Duree;
  const char* Apres;
};

const TCasPlage kCasPlages[] = {
    // Four places a day, the day's start unchanged.
    {"PlusCourtNeTientPlus", 4, 8, 1, TypeEtatCours::Pose, 2 * 6 + 3, 2, "3 65535 2 maintenant"},
    {"PlusCourtTientEncore", 4, 8, 1, TypeEtatCours::Pose, 2 * 6 + 1, 2, "2 9 2 maintenant"},
    {"PlusLongQueLaJournee", 4, 8, 1, TypeEtatCours::Impose, 0, 6, "3 65535 4 maintenant"},
    {"APoserRaccourci", 4, 8, 1, TypeEtatCours::APoser, cSansPlace, 6, "3 65535 4 maintenant"},
    // The day starts one place later: everything slides one place back.
    {"DebutPlusTardSortDuJour", 5, 10, 1, TypeEtatCours::Pose, 6, 2, "3 65535 2 maintenant"},
    {"DebutPlusTardTient", 5, 10, 1, TypeEtatCours::Impose, 6 + 3, 2, "1 7 2 maintenant"},
    // Two places earlier: the shift is negative.
    {"DebutPlusTot", 2, 10, 1, TypeEtatCours::Pose, 3 * 6 + 5, 1, "2 31 1 maintenant"},
    {"Inchange", 4, 10, 1, TypeEtatCours::Pose, 6 + 2, 2, "2 8 2"},
    // In a grid of two places a sequence the session's day starts at 8.
    {"DeuxPlacesParSequence", 8, 20, 2, TypeEtatCours::Pose, 6 + 2, 2, "2 14 2 maintenant"},
};

TEST_F(SessionsConseil, LaPlageHoraireGardeJourEtCreneauDesConseils) {
  for (const TCasPlage& c : kCasPlages) {
    const uint32_t session = Session();
    const uint32_t conseil = Conseil(session, c.Etat, c.Place, c.Duree);
    S->TraiterSurModificationPlageHoraire(session, c.Debut, c.Fin, c.PlacesParSequence);
    EXPECT_EQ(Resume(conseil), c.Apres) << c.Nom;
  }
}

struct TCasIndispos {
  const char* Nom;
  uint32_t Debut;
  uint32_t Fin;
  const char* Apres;
};

const TCasIndispos kCasIndispos[] = {
    {"MemePlage", 4, 10, "[4,5] [6,9]"},
    {"DebutPlusTard", 5, 11, "[3,4] [6,8]"},
    {"PlusCourte", 4, 8, "[4,7]"},
};

// [4,9]: the end of the first day and the start of the second.
TEST_F(SessionsConseil, UneIndisponibiliteSurDeuxJoursDevientUneParJour) {
  for (const TCasIndispos& c : kCasIndispos) {
    const uint32_t session = Session();
    const uint32_t conseil = Conseil(session, TypeEtatCours::APoser, cSansPlace, 2);
    IndispoP(session, 4, 9);
    IndispoC(conseil, 4, 9);
    S->TraiterSurModificationPlageHoraire(session, c.Debut, c.Fin, 1);
    EXPECT_EQ(PlagesP(session), c.Apres) << c.Nom;
    EXPECT_EQ(PlagesC(conseil), c.Apres) << c.Nom;
    for (const uint32_t n : IndisposP().NumerosIndisponibilitesDeSession(session).VersTableau())
      EXPECT_EQ(Lire(IndisposP(), n).NumeroParticipant, Professeur) << c.Nom;
  }
}

TEST_F(SessionsConseil, UnePlageInverseeEstRefuseeSansRienChanger) {
  const uint32_t session = Session();
  Conseil(session, TypeEtatCours::Pose, 8, 2);
  IndispoP(session, 4, 9);
  const std::string avant = Etat();
  EXPECT_EQ(MessageDe([&] { S->TraiterSurModificationPlageHoraire(session, 10, 4, 1); }), cContexteIncorrect);
  EXPECT_EQ(MessageDe([&] { S->TraiterSurModification(session, Lire(Sessions(), session), -1, 4); }),
            cContexteIncorrect);
  EXPECT_EQ(Etat(), avant);
  EXPECT_EQ(MessageDe([&] { S->TraiterSurModificationPlageHoraire(999, 4, 10, 1); }), cInexistant);
}

TEST_F(SessionsConseil, LesTableauxDePlageNeComptentAucunSucces) {
  const uint32_t a = Session();
  const uint32_t conseil = Conseil(a, TypeEtatCours::Pose, 3, 2);
  IPtr<IResultatOperationTableau> partiel =
      Partiel(S->TraiterTableauSurModificationPlageHoraire({a, 999}, 4, 8, 1, OOT_ContinuerSiErreur));
  ASSERT_NE(partiel, nullptr);
  EXPECT_EQ(partiel->NombreReussites(), 0);
  EXPECT_EQ(Numeros(partiel->NumerosEnErreur()), VN{999});
  EXPECT_EQ(Resume(conseil), "3 65535 2 maintenant");
  EXPECT_EQ(S->TraiterTableauSurModificationPlageHoraire({}, 4, 8, 1, OOT_AnnulerSiErreur), nullptr);
}

// The dates, then the span in the record's places per sequence, then the
// record itself, its Ident kept.
TEST_F(SessionsConseil, TraiterSurModificationEnchaineDatesPlageEtEnregistrement) {
  const uint32_t session = Session();
  const uint32_t conseil = Conseil(session, TypeEtatCours::Pose, 2 * 6 + 3, 2);
  TypeSessionConseil nouvelle = Lire(Sessions(), session);
  const uint32_t ident = nouvelle.Ident;
  nouvelle.Ident = ident + 100;
  nouvelle.Libelle = u"Conseils renommés";
  nouvelle.DateDebut = Octobre(8);
  nouvelle.DureeParJour = 4;
  nouvelle.JoursDansSession = 3;
  nouvelle.PlacesDansSession = 12;
  S->TraiterSurModification(session, nouvelle, 4, 8);
  EXPECT_EQ(Journal(), (V{"IServiceConseilDeClasse.TraiterTableauSurModificationPlageDates([" + N(conseil) + "]," +
                          D(Octobre(8)) + "," + D(Octobre(10)) + ",2,0,0)"}));
  EXPECT_EQ(Resume(conseil), "3 65535 2 maintenant");
  const TypeSessionConseil apres = Lire(Sessions(), session);
  EXPECT_EQ(apres.Ident, ident);
  EXPECT_EQ(apres.Libelle, u"Conseils renommés");
  EXPECT_EQ(Etendue(session), D(Octobre(8)) + " " + D(Octobre(10)) + " 3 12");
  EXPECT_EQ(apres.DureeParJour, 4u);
}

// ---- The school year

TEST_F(SessionsConseil, ChangementDAnneeDeplaceOuSupprimeLaSession) {
  const TDateTime anciennePremiere = EncodeDate(2025, 9, 1);
  // The next year starts on Monday 31 August 2026: 364 days later.
  Base().ParametresAnnee()->SetPremiereEtDerniereDate(EncodeDate(2026, 8, 31), EncodeDate(2027, 7, 2), Boolean(true));
  const uint32_t session = Session();
  const uint32_t conseil = Conseil(session);
  IndispoP(session, 0, 5);
  IndispoP(session, 26, 31);
  IndispoP(session, 33, 35);
  S->TraiterSurChangementAnneeScolaire(session, true, true, anciennePremiere);
  EXPECT_EQ(Etendue(session), D(EncodeDate(2026, 10, 5)) + " " + D(EncodeDate(2026, 10, 9)) + " 5 30");
  EXPECT_EQ(Journal(),
            (V{"IServiceConseilDeClasse.TraiterTableauSurChangementAnneeScolaire([" + N(conseil) + "],1,30,0)"}));
  // Past the session's places: deleted, or cut at its last place.
  EXPECT_EQ(PlagesP(session), "[0,5] [26,29]");

  // Without keeping the councils, the session goes with them.
  const uint32_t sansConseils = Session();
  const uint32_t conseil2 = Conseil(sansConseils);
  S->TraiterSurChangementAnneeScolaire(sansConseils, false, false, anciennePremiere);
  EXPECT_EQ(Journal(), (V{"IServiceConseilDeClasse.SupprimerTableau([" + N(conseil2) + "],0)"}));
  EXPECT_FALSE(Sessions().ArticleExiste(sansConseils));
}

TEST_F(SessionsConseil, ChangementDAnneeALaFinDeLAnnee) {
  const TDateTime anciennePremiere = EncodeDate(2025, 9, 1);
  const uint32_t fin = Session(EncodeDate(2026, 6, 29), EncodeDate(2026, 7, 3));
  const uint32_t apres = Session(EncodeDate(2026, 6, 29), EncodeDate(2026, 7, 3));
  const uint32_t unJour = Session(EncodeDate(2025, 10, 6), EncodeDate(2025, 10, 6), 1);
  // Moved to Monday 28 June 2027, its end cut to the year's last date:
  // Wednesday 30 June; it keeps its five open days.
  Base().ParametresAnnee()->SetPremiereEtDerniereDate(EncodeDate(2026, 8, 31), EncodeDate(2027, 6, 30), Boolean(true));
  S->TraiterSurChangementAnneeScolaire(fin, true, false, anciennePremiere);
  EXPECT_EQ(Etendue(fin), D(EncodeDate(2027, 6, 28)) + " " + D(EncodeDate(2027, 6, 30)) + " 5 30");
  // A one-day session is moved, not deleted.
  S->TraiterSurChangementAnneeScolaire(unJour, true, false, anciennePremiere);
  EXPECT_EQ(Etendue(unJour), D(EncodeDate(2026, 10, 5)) + " " + D(EncodeDate(2026, 10, 5)) + " 1 6");
  // A year ending before the session would start: it is deleted.
  Base().ParametresAnnee()->SetPremiereEtDerniereDate(EncodeDate(2026, 8, 31), EncodeDate(2027, 6, 25), Boolean(true));
  S->TraiterSurChangementAnneeScolaire(apres, true, false, anciennePremiere);
  EXPECT_FALSE(Sessions().ArticleExiste(apres));
  EXPECT_EQ(Journal(), V{});

  IPtr<IResultatOperationTableau> partiel =
      Partiel(S->TraiterTableauSurChangementAnneeScolaire({999}, true, false, anciennePremiere, OOT_ContinuerSiErreur));
  ASSERT_NE(partiel, nullptr);
  EXPECT_EQ(partiel->NombreReussites(), 0);
  EXPECT_EQ(Numeros(partiel->NumerosEnErreur()), VN{999});
}

// ---- Duplication

struct TCasDuplication {
  const char* Nom;
  TDateTime Date;
  bool SupprimerIndispos;
  TDateTime Fin;
  bool IndisposGardees;
};

const TCasDuplication kCasDuplications[] = {
    {"MemeJour", EncodeDate(2025, 11, 3), false, EncodeDate(2025, 11, 7), true},
    // On a Tuesday the places would fall on other week days.
    {"AutreJour", EncodeDate(2025, 11, 4), false, EncodeDate(2025, 11, 10), false},
    {"IndisposSupprimees", EncodeDate(2025, 11, 3), true, EncodeDate(2025, 11, 7), false},
};

TEST_F(SessionsConseil, DupliquerCopieLaSessionEtSesLignes) {
  const uint32_t session = Session();
  const uint32_t conseil = Conseil(session);
  const uint32_t cours = NouveauCours(EnseignementNormal, TypeEtatCours::Pose, 12, 2);
  TypeCoursGenantSession genant{};
  genant.NumeroSession = session;
  genant.NumeroCours = cours;
  genant.Priorite = pcgAnnule;
  LigneBrute(*Base().XiCoursGenantSession(), genant);
  TypeHoraireSession horaire{};
  horaire.NumeroSession = session;
  horaire.PlaceDansJour = 2;
  horaire.PositionPlage = H_Fin;
  horaire.Horaire = 0.625;
  LigneBrute(*Base().XiHoraireSession(), horaire);
  IndispoP(session, 3, 8);
  const TypeSessionConseil modele = Lire(Sessions(), session);

  int32_t rang = 0;
  for (const TCasDuplication& c : kCasDuplications) {
    const Chaine libelle = u"Copie " + DepuisUtf8(std::to_string(++rang));
    uint32_t copie = 0;
    S->Dupliquer(session, libelle, c.Date, c.SupprimerIndispos, true, copie);
    ASSERT_NE(copie, 0u) << c.Nom;
    const TypeSessionConseil s = Lire(Sessions(), copie);
    EXPECT_EQ(s.Libelle, libelle) << c.Nom;
    EXPECT_EQ(D(s.DateDebut) + " " + D(s.DateFin), D(c.Date) + " " + D(c.Fin)) << c.Nom;
    EXPECT_EQ(s.DureeParJour, modele.DureeParJour) << c.Nom;
    EXPECT_EQ(s.PlacesDansSession, modele.PlacesDansSession) << c.Nom;
    EXPECT_EQ(s.NbMaxConseils, modele.NbMaxConseils) << c.Nom;
    const TypeListeCardinal genants = Base().XiCoursGenantSession()->NumerosCoursGenantsDeSession(copie);
    ASSERT_EQ(genants.Count(), 1) << c.Nom;
    EXPECT_EQ(Lire(*Base().XiCoursGenantSession(), genants.Element(0)).NumeroCours, cours) << c.Nom;
    EXPECT_EQ(Lire(*Base().XiCoursGenantSession(), genants.Element(0)).Priorite, pcgAnnule) << c.Nom;
    const TypeListeCardinal horaires = Base().XiHoraireSession()->NumerosHorairesDeSession(copie);
    ASSERT_EQ(horaires.Count(), 1) << c.Nom;
    EXPECT_EQ(Lire(*Base().XiHoraireSession(), horaires.Element(0)).Horaire, 0.625) << c.Nom;
    EXPECT_EQ(PlagesP(copie), c.IndisposGardees ? "[3,8]" : "") << c.Nom;
    EXPECT_EQ(Journal(), (V{"IServiceConseilDeClasse.DupliquerDansSession(" + N(conseil) + "," + N(copie) + ",1," +
                            (c.IndisposGardees ? "1" : "0") + ")"}))
        << c.Nom;
  }
  uint32_t copie = 7;
  EXPECT_EQ(MessageDe([&] { S->Dupliquer(0, u"Rien", Octobre(13), false, false, copie); }), cInexistant);
  EXPECT_EQ(copie, 7u);
}

TEST_F(SessionsConseil, UneDuplicationQuiEchoueNeLaisseRien) {
  const uint32_t session = Session();
  Conseil(session);
  IndispoP(session, 3, 8);
  const std::string avant = Etat();
  RefuserConseils(u"DupliquerDansSession");
  uint32_t copie = 0;
  EXPECT_THROW(S->Dupliquer(session, u"Copie", Octobre(13), false, false, copie), EResultat);
  EXPECT_EQ(Journal().size(), 1u);
  EXPECT_EQ(Etat(), avant);
}

// ---- Deletion

TEST_F(SessionsConseil, SupprimerEmporteSesLignes) {
  const uint32_t session = Session();
  const uint32_t conseil = Conseil(session);
  TypeCoursGenantSession genant{};
  genant.NumeroSession = session;
  genant.NumeroCours = NouveauCours(EnseignementNormal, TypeEtatCours::Pose, 12, 2);
  LigneBrute(*Base().XiCoursGenantSession(), genant);
  TypeHoraireSession horaire{};
  horaire.NumeroSession = session;
  LigneBrute(*Base().XiHoraireSession(), horaire);
  IndispoP(session, 3, 8);
  const uint32_t autre = Session();
  IndispoP(autre, 0, 1);

  // A council that cannot go keeps everything.
  const std::string avant = Etat();
  RefuserConseils(u"SupprimerTableau");
  EXPECT_THROW(S->Supprimer(session), EResultat);
  EXPECT_EQ(Journal().size(), 1u);
  EXPECT_EQ(Etat(), avant);
  Doubles.Simuler(DescriptionServiceConseilDeClasse, EffetsConseils());

  S->Supprimer(session);
  EXPECT_EQ(Journal(), (V{"IServiceConseilDeClasse.SupprimerTableau([" + N(conseil) + "],0)"}));
  EXPECT_FALSE(Sessions().ArticleExiste(session));
  EXPECT_EQ(Base().XiCoursGenantSession()->NumerosCoursGenantsDeSession(session).Count(), 0);
  EXPECT_EQ(Base().XiHoraireSession()->NumerosHorairesDeSession(session).Count(), 0);
  EXPECT_EQ(PlagesP(session), "");
  EXPECT_EQ(PlagesP(autre), "[0,1]");

  for (const uint32_t numero : {0u, 999u}) EXPECT_EQ(MessageDe([&] { S->Supprimer(numero); }), cInexistant) << numero;
}

// ---- Creation and one-field changes

TEST_F(SessionsConseil, CreationEtModificationsSimples) {
  uint32_t session = 0;
  S->Creer(u"Conseils d'hiver", Octobre(6), Octobre(10), 4, 2, 8, 5, 40, session);
  ASSERT_NE(session, 0u);
  TypeSessionConseil s = Lire(Sessions(), session);
  EXPECT_EQ(s.Libelle, u"Conseils d'hiver");
  EXPECT_EQ(Etendue(session), D(Octobre(6)) + " " + D(Octobre(10)) + " 5 40");
  EXPECT_EQ(s.PlaceRelativeAQeL, 4u);
  EXPECT_EQ(s.PlacesParSequence, 2u);
  EXPECT_EQ(s.DureeParJour, 8u);
  // The table's defaults for the rest.
  EXPECT_EQ(s.NumeroPeriodeNotation, Periode);

  S->ModifierLibelle(session, u"Conseils du printemps");
  S->ModifierDates(session, Octobre(13), Octobre(15));
  S->ModifierJoursEtPlaces(session, 3, 24);
  S->ModifierPeriodeNotation(session, Periode2);
  S->ModifierProfsObligatoiresSurAjoutConseil(session, false);
  s = Lire(Sessions(), session);
  EXPECT_EQ(s.Libelle, u"Conseils du printemps");
  EXPECT_EQ(Etendue(session), D(Octobre(13)) + " " + D(Octobre(15)) + " 3 24");
  EXPECT_EQ(s.NumeroPeriodeNotation, Periode2);
  EXPECT_FALSE(static_cast<bool>(s.ProfsObligatoiresSurAjoutConseil));
  S->ModifierProfsObligatoiresSurAjoutConseil(session, true);
  EXPECT_TRUE(static_cast<bool>(Lire(Sessions(), session).ProfsObligatoiresSurAjoutConseil));

  // A whole record keeps the stored Ident.
  TypeSessionConseil remplacant = s;
  remplacant.Ident = s.Ident + 50;
  remplacant.NbMaxConseils = 9;
  S->ModifierSurModele(session, remplacant);
  EXPECT_EQ(Lire(Sessions(), session).Ident, s.Ident);
  EXPECT_EQ(Lire(Sessions(), session).NbMaxConseils, 9u);

  uint32_t copie = 0;
  TypeSessionConseil modele = Lire(Sessions(), session);
  modele.Libelle = u"Copie";
  S->CreerSurModele(modele, copie);
  EXPECT_EQ(Lire(Sessions(), copie).Libelle, u"Copie");
  EXPECT_EQ(Lire(Sessions(), copie).NbMaxConseils, 9u);
}

TEST_F(SessionsConseil, LesModificationsRefusentCeQuiNExistePas) {
  const uint32_t session = Session();
  const std::string avant = Etat();
  TypeSessionConseil modele = Lire(Sessions(), session);
  struct TCas {
    const char* Nom;
    std::function<void()> Appel;
  };
  const TCas cas[] = {
      {"Libelle", [&] { S->ModifierLibelle(999, u"X"); }},
      {"Dates", [&] { S->ModifierDates(999, Octobre(6), Octobre(7)); }},
      {"JoursEtPlaces", [&] { S->ModifierJoursEtPlaces(999, 1, 6); }},
      {"PeriodeInexistante", [&] { S->ModifierPeriodeNotation(session, 999); }},
      {"PeriodeDeSessionInexistante", [&] { S->ModifierPeriodeNotation(999, Periode2); }},
      {"ProfsObligatoires", [&] { S->ModifierProfsObligatoiresSurAjoutConseil(0, true); }},
      {"SurModele", [&] { S->ModifierSurModele(999, modele); }},
      {"ChangementAnnee", [&] { S->TraiterSurChangementAnneeScolaire(999, true, true, Octobre(1)); }},
  };
  for (const TCas& c : cas) EXPECT_EQ(MessageDe(c.Appel), cInexistant) << c.Nom;
  EXPECT_EQ(Etat(), avant);

  IPtr<IResultatOperationTableau> partiel =
      Partiel(S->ModifierPeriodeNotationTableau({session, 999}, Periode2, OOT_ContinuerSiErreur));
  ASSERT_NE(partiel, nullptr);
  EXPECT_EQ(partiel->NombreReussites(), 0);
  EXPECT_EQ(Numeros(partiel->NumerosEnErreur()), VN{999});
  EXPECT_EQ(Lire(Sessions(), session).NumeroPeriodeNotation, Periode2);
}

// ---- Declaration

TEST(DeclarationSessionConseil, GuidMethodesEtEnregistrement) {
  DeclarerServicesInterfaces();
  EXPECT_EQ(DescriptionServiceSessionConseil.Guid, "{39C9C7E0-45BA-4240-B1BF-93D030E30D2C}"_guid);
  ASSERT_EQ(DescriptionServiceSessionConseil.NombreMethodes, 17);
  const char16_t* const noms[] = {u"CreerSurModele",
                                  u"Creer",
                                  u"ModifierSurModele",
                                  u"ModifierLibelle",
                                  u"ModifierDates",
                                  u"ModifierJoursEtPlaces",
                                  u"ModifierPeriodeNotation",
                                  u"ModifierPeriodeNotationTableau",
                                  u"ModifierProfsObligatoiresSurAjoutConseil",
                                  u"TraiterSurModificationPlageDates",
                                  u"TraiterSurModificationPlageHoraire",
                                  u"TraiterTableauSurModificationPlageHoraire",
                                  u"TraiterSurChangementAnneeScolaire",
                                  u"TraiterTableauSurChangementAnneeScolaire",
                                  u"TraiterSurModification",
                                  u"Dupliquer",
                                  u"Supprimer"};
  for (int32_t i = 0; i < 17; ++i) {
    EXPECT_EQ(Chaine(DescriptionServiceSessionConseil.Methodes[i].Nom), Chaine(noms[i])) << i;
    EXPECT_EQ(Chaine(IServiceSessionConseil::cOperations[i]), Chaine(noms[i])) << i;
  }

  TBaseServicesEssai base;
  CreerService<TServiceSessionConseil>(base.Liste(), &base.Base(), base.NetBase());
  IPtr<IServiceSessionConseil> service;
  ServiceTrv_SessionConseil::ServiceSessionConseil(base.Liste(), service);
  EXPECT_TRUE(service);
}

}  // namespace ServicesSessionsConseilTest
