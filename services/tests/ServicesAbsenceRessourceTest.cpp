// The absence service of teachers, classes and rooms on a grid of ten places
// a day (a morning of five), open from Monday to Friday, with a holiday on
// Wednesday 11 November 2026 (week 11; week 1 starts on Monday 31 August
// 2026, so week w starts at place 70 (w - 1)). A teacher, two more for the
// outings, a class with two groups. The accompaniment links and the course
// cancellations are recording doubles that apply their changes to the rows.
// Covered: the holes cut week by week, the entry that cuts the resource's
// other absences, the merges, the accompanying teachers of an outing, the
// deletion's cascade, the change notification, the entry over a weekly slot,
// and random entries that never leave two absences of a teacher on one place
// nor a broken reference.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "base/BaseXiTrv.h"
#include "datacore/CommandeReseauComposee.h"
#include "foundation/DictionnaireExtensions.h"
#include "foundation/ExceptionResultat.h"
#include "foundation/ResultatOperationTableau.h"
#include "platform/DateHeure.h"
#include "services/interfaces/DeclarationsServices.h"
#include "services/interfaces/ServiceTrv_AbsenceRessource.h"
#include "services/interfaces/ServiceTrv_AnnulationCours_Direct.h"
#include "services/interfaces/ServiceTrv_RelationAbsenceRessourceProf.h"
#include "services/school-life/ImplServiceTrv_AbsenceRessource.h"
#include "services/tests/BaseServicesEssai.h"
#include "services/tests/DoublesServicesEssai.h"
#include "services/tests/LignesEssai.h"
#include "services/tests/NotificationEssai.h"
#include "services/tests/ResultatsServicesEssai.h"
#include "tables/settings/ParametresTrv_Annee.h"
#include "tables/settings/ParametresTrv_Grille.h"
#include "tables/structure/TableTrv_Classe.h"
#include "tables/structure/TableTrv_Groupe.h"
#include "tables/structure/TableTrv_PartieDeClasse.h"
#include "tables/people/TableTrv_Professeur.h"
#include "tables/settings/TypeValeursParDefautGrille.h"
#include "tables/school-life/TableTrv_AbsenceRessource.h"
#include "tables/timetable/TableTrv_AnnulationCours.h"
#include "tables/timetable/TableTrv_Cours.h"
#include "tables/timetable/TableTrv_JourFerie.h"
#include "tables/school-life/TableTrv_MotifAbsenceRessource.h"
#include "tables/school-life/TableTrv_RelationAbsenceRessourceProf.h"

namespace ServicesAbsenceRessourceTest {

using DoublesServicesEssai::Methode;
using DoublesServicesEssai::Tableau;
using LignesEssai::LigneBrute;
using LignesEssai::Lire;
using ResultatsServicesEssai::MessageDe;

constexpr uint32_t cParJour = 10;
constexpr uint32_t cParSemaine = 7 * cParJour;
constexpr TypeGenreRessource cProf = TypeGenreRessource::Professeur;
constexpr TypeGenreRessource cClasse = TypeGenreRessource::Classe;

// The absolute place of a slot of a day (0 Monday .. 6 Sunday) of a week.
constexpr uint32_t P(uint32_t ASemaine, uint32_t AJour, uint32_t ATranche) {
  return (ASemaine - 1) * cParSemaine + AJour * cParJour + ATranche;
}
// A week place (open days only: Monday .. Friday).
constexpr uint32_t Q(uint32_t AJour, uint32_t ATranche) { return AJour * cParJour + ATranche; }

TypeDomaine Semaines(std::initializer_list<uint8_t> ASemaines) {
  TypeDomaine domaine;
  for (const uint8_t semaine : ASemaines) domaine.Inclure(semaine);
  return domaine;
}

class AbsenceRessource : public ::testing::Test {
 protected:
  void SetUp() override {
    DeclarerServicesInterfaces();
    TBaseXiTrv& b = B.Base();
    TypeValeursParDefautGrille valeurs;
    for (int rang = 0; rang < 5; ++rang) valeurs.JoursOuvres[size_t(rang)] = Boolean(true);
    valeurs.PremierJourSemaine = 2;  // Monday: rank 0
    valeurs.PlacesParSequence = 1;
    valeurs.SequencesParJour = cParJour;
    valeurs.DureeSequence = TypeDuree::DepuisReel(55.0 / 1440);
    TParametresGrille& grille = *b.ParametresGrille();
    grille.AppliquerValeursParDefaut(valeurs);
    grille.SetPlaceDemiJourneeAbsence(5);
    for (uint32_t jour = 0; jour <= 6; ++jour) {
      grille.SetJourLibre(TypeDemiJournee::Matin, jour, Boolean(false));
      grille.SetJourLibre(TypeDemiJournee::ApresMidi, jour, Boolean(false));
    }
    b.ParametresAnnee()->SetPremiereEtDerniereDate(EncodeDate(2026, 9, 1), EncodeDate(2027, 7, 4), Boolean(true));
    TypeJourFerie ferie{};
    ferie.DateDebut = EncodeDate(2026, 11, 11);
    ferie.DateFin = ferie.DateDebut;
    ferie.Libelle = u"Armistice";
    LigneBrute(*b.XiJourFerie(), ferie);

    Doubles.Simuler(DescriptionServiceRelationAbsenceRessourceProf, [this](int32_t ASlot, void* const* A) {
      TXiRelationAbsenceRessourceProf& relations = *B.Base().XiRelationAbsenceRessourceProf();
      const TDescriptionService& d = DescriptionServiceRelationAbsenceRessourceProf;
      if (Methode(d, ASlot, u"Creer"))
        ArgumentService<uint32_t>(A, 2) = LigneBrute(
            relations,
            TypeRelationAbsenceRessourceProf{0, ArgumentService<uint32_t>(A, 0), ArgumentService<uint32_t>(A, 1)});
      if (Methode(d, ASlot, u"Supprimer")) ASSERT_TRUE(relations.Supprimer(ArgumentService<uint32_t>(A, 0)));
      if (Methode(d, ASlot, u"SupprimerTableau"))
        for (const uint32_t numero : Tableau(A, 1)) ASSERT_TRUE(relations.Supprimer(numero));
    });
    Doubles.Simuler(DescriptionServiceAnnulationCoursDirect, [this](int32_t ASlot, void* const* A) {
      if (Methode(DescriptionServiceAnnulationCoursDirect, ASlot, u"SupprimerTableau"))
        for (const uint32_t numero : Tableau(A, 1)) ASSERT_TRUE(B.Base().XiAnnulationCours()->Supprimer(numero));
    });
    CreerService<TServiceAbsenceRessource>(B.Liste(), &b, B.NetBase());
    S = ServicesInvocables::Service<IServiceAbsenceRessource>(B.Liste());

    Prof = Professeur(u"DURAND");
    Prof2 = Professeur(u"MARTIN");
    Prof3 = Professeur(u"PETIT");
    Classe = LigneBrute(*b.XiClasse(), TypeClasse{});
    for (const char16_t* nom : {u"G1", u"G2"}) {
      TypeGroupe groupe{};
      groupe.NomQEL = nom;
      LigneBrute(*b.XiGroupe(), groupe);
    }
    Maladie = Motif(u"Maladie", TypeStatutMotif::Personnel);
    Formation = Motif(u"Formation", TypeStatutMotif::Administratif);
    Sortie = Motif(u"Sortie", TypeStatutMotif::Accompagnateur);
  }
  void TearDown() override {
    TSingletonDictionnaireExtensions::SupprimerExtension(INotificationChgt::IID);
    S.reset();
  }

  TBaseXiTrv& Base() const { return B.Base(); }
  TXiAbsenceRessource& Xi() const { return *Base().XiAbsenceRessource(); }
  TXiRelationAbsenceRessourceProf& Relations() const { return *Base().XiRelationAbsenceRessourceProf(); }
  uint32_t Professeur(const Chaine& ANom) {
    TypeProfesseur professeur{};
    professeur.Nom = ANom;
    return LigneBrute(*Base().XiProfesseur(), professeur);
  }
  uint32_t Motif(const Chaine& ALibelle, TypeStatutMotif AStatutProf) {
    TypeMotifAbsenceRessource motif{};
    motif.Libelle = ALibelle;
    motif.StatutMotif[0] = AStatutProf;
    return LigneBrute(*Base().XiMotifAbsenceRessource(), motif);
  }
  // A row made straight in the table (no service involved).
  uint32_t Absence(TypeGenreRessource AGenre, uint32_t ARessource, uint32_t ADebut, uint32_t AFin, uint32_t AMotif,
                   const Chaine& AMemo = Chaine()) {
    return LigneBrute(Xi(), TypeAbsenceRessource{0, ADebut, AFin, AMotif, AGenre, ARessource, AMemo});
  }
  uint32_t Lien(uint32_t AAbsence, uint32_t AProf) {
    return LigneBrute(Relations(), TypeRelationAbsenceRessourceProf{0, AAbsence, AProf});
  }
  // The resource's absences, by first place: "debut-fin:motif:memo".
  std::vector<std::string> AbsencesDe(TypeGenreRessource AGenre, uint32_t ARessource) const {
    std::vector<std::string> lignes;
    const TDynArray<uint32_t> numeros = Xi().NumerosAbsencesDeRessourceParDebut(ARessource, AGenre).VersTableau();
    for (const uint32_t numero : numeros) {
      const TypeAbsenceRessource a = Lire(Xi(), numero);
      lignes.push_back(std::to_string(a.PlaceDebut) + "-" + std::to_string(a.PlaceFin) + ":" +
                       std::to_string(a.NumeroMotif) + ":" + VersUtf8(a.MemoAbsence));
    }
    return lignes;
  }
  std::string Etat() const { return TBaseServicesEssai::Etat({&Xi(), &Relations(), Base().XiAnnulationCours()}); }
  std::string Span(uint32_t ADebut, uint32_t AFin, uint32_t AMotif, const char* AMemo = "") const {
    return std::to_string(ADebut) + "-" + std::to_string(AFin) + ":" + std::to_string(AMotif) + ":" + AMemo;
  }
  // A notification registered until the test ends (the registry holds it).
  TNotificationEssai* Notification() {
    auto* notification = new TNotificationEssai;
    const IPtr<INotificationChgt> inscrite(notification);
    TSingletonDictionnaireExtensions::AjouterExtension(INotificationChgt::IID, inscrite);
    return notification;
  }

  TBaseServicesEssai B;
  TDoublesServices Doubles{B.Liste()};
  IPtr<IServiceAbsenceRessource> S;
  uint32_t Prof = 0, Prof2 = 0, Prof3 = 0, Classe = 0;
  uint32_t Maladie = 0, Formation = 0, Sortie = 0;
};

// ------------------------------------------------------------ holes and entry

TEST_F(AbsenceRessource, TrouerUnePieceParSemaineAvecLeMemo) {
  const uint32_t absence = Absence(cProf, Prof, P(10, 0, 0), P(12, 4, 9), Maladie, u"stage");
  // A hole on Tuesday from the third to the sixth place, in week 11 alone.
  const uint32_t ident = Lire(Xi(), absence).Ident;
  S->Trouer(absence, Q(1, 2), Q(1, 5), Semaines({11}).FSemaines, true, true);
  // Deleted, then pieces made anew (a freed number may come again; an
  // ident never does).
  EXPECT_FALSE(Xi().ArticleExiste(absence) && Lire(Xi(), absence).Ident == ident);
  EXPECT_EQ(AbsencesDe(cProf, Prof),
            (std::vector<std::string>{
                Span(P(10, 0, 0), P(10, 4, 9), Maladie, "stage"), Span(P(11, 0, 0), P(11, 1, 1), Maladie, "stage"),
                Span(P(11, 1, 6), P(11, 4, 9), Maladie, "stage"), Span(P(12, 0, 0), P(12, 4, 9), Maladie, "stage")}));
  // Out of the hole's weeks every week stays whole and nothing is merged
  // again: one piece per week.
  const uint32_t autre = Absence(cProf, Prof2, P(10, 2, 0), P(11, 2, 9), Maladie);
  S->Trouer(autre, Q(0, 0), Q(0, 0), Semaines({20}).FSemaines, false, false);
  EXPECT_EQ(AbsencesDe(cProf, Prof2), (std::vector<std::string>{Span(P(10, 2, 0), P(10, 4, 9), Maladie),
                                                                Span(P(11, 0, 0), P(11, 2, 9), Maladie)}));
}

TEST_F(AbsenceRessource, TrouerRefuseUnTrouInverseEtUneAbsenceInexistante) {
  const uint32_t absence = Absence(cProf, Prof, P(10, 0, 0), P(10, 4, 9), Maladie);
  const std::string avant = Etat();
  EXPECT_EQ(MessageDe([&] { S->Trouer(absence, Q(2, 5), Q(2, 1), Semaines({10}).FSemaines, false, false); }),
            u"Modification impossible");
  EXPECT_NE(MessageDe([&] { S->Trouer(absence + 100, Q(2, 1), Q(2, 5), Semaines({10}).FSemaines, false, false); }),
            u"");
  EXPECT_EQ(Etat(), avant);
}

TEST_F(AbsenceRessource, AjouterAuMilieuLaisseDeuxMorceauxSansMemo) {
  Absence(cProf, Prof, P(10, 0, 0), P(10, 4, 9), Maladie, u"memo");
  TypeAbsenceRessource nouvelle{0, P(10, 2, 0), P(10, 2, 9), Formation, cProf, Prof, u""};
  uint32_t numero = 0;
  S->Ajouter(nouvelle, numero);
  ASSERT_TRUE(Xi().ArticleExiste(numero));
  EXPECT_EQ(AbsencesDe(cProf, Prof), (std::vector<std::string>{Span(P(10, 0, 0), P(10, 1, 9), Maladie),
                                                               Span(P(10, 2, 0), P(10, 2, 9), Formation),
                                                               Span(P(10, 3, 0), P(10, 4, 9), Maladie)}));
  EXPECT_EQ(Lire(Xi(), numero).PlaceDebut, P(10, 2, 0));
  // An inverted span is refused before anything changes.
  const std::string avant = Etat();
  nouvelle.PlaceDebut = P(10, 3, 5);
  nouvelle.PlaceFin = P(10, 3, 1);
  EXPECT_EQ(MessageDe([&] { S->Ajouter(nouvelle, numero); }), u"Modification impossible");
  EXPECT_EQ(Etat(), avant);
}

TEST_F(AbsenceRessource, AjouterFusionneAvecLAbsenceQuiLeContinue) {
  Absence(cProf, Prof, P(10, 0, 0), P(10, 0, 9), Maladie, u"lundi");
  TypeAbsenceRessource mardi{0, P(10, 1, 0), P(10, 1, 9), Maladie, cProf, Prof, u""};
  uint32_t numero = 0;
  S->Ajouter(mardi, numero);
  // The new row is the one kept, over both days, with the memo of the
  // earlier.
  EXPECT_EQ(AbsencesDe(cProf, Prof), (std::vector<std::string>{Span(P(10, 0, 0), P(10, 1, 9), Maladie, "lundi")}));
  EXPECT_TRUE(Xi().ArticleExiste(numero));
}

TEST_F(AbsenceRessource, SaisieSurUnCreneauHebdomadaire) {
  // Thursday's whole day in weeks 10 and 11, then removed from its third to
  // its sixth place in week 10 alone.
  S->TraiterSaisieDeRessourceNumeroDuGenre(Prof, cProf, Maladie, Q(3, 0), Q(3, 9), Semaines({10, 11}), false, false,
                                           false);
  EXPECT_EQ(AbsencesDe(cProf, Prof), (std::vector<std::string>{Span(P(10, 3, 0), P(10, 3, 9), Maladie),
                                                               Span(P(11, 3, 0), P(11, 3, 9), Maladie)}));
  S->TraiterSaisieDeRessourceNumeroDuGenre(Prof, cProf, Maladie, Q(3, 2), Q(3, 5), Semaines({10}), true, false, false);
  EXPECT_EQ(AbsencesDe(cProf, Prof),
            (std::vector<std::string>{Span(P(10, 3, 0), P(10, 3, 1), Maladie), Span(P(10, 3, 6), P(10, 3, 9), Maladie),
                                      Span(P(11, 3, 0), P(11, 3, 9), Maladie)}));
  // Wednesday of week 11 is a holiday: no absence is entered there.
  S->TraiterSaisieDeRessourceNumeroDuGenre(Prof2, cProf, Maladie, Q(2, 0), Q(2, 9), Semaines({11}), false, false,
                                           false);
  EXPECT_TRUE(AbsencesDe(cProf, Prof2).empty());
  // Weeks 53 to 55 lie past the year: nothing to enter there.
  S->TraiterSaisieDeRessourceNumeroDuGenre(Prof2, cProf, Maladie, Q(0, 0), Q(4, 9), Semaines({53, 54, 55}), false,
                                           false, false);
  EXPECT_TRUE(AbsencesDe(cProf, Prof2).empty());
  // A resource that does not exist is refused.
  EXPECT_NE(MessageDe([&] {
              S->TraiterSaisieDeRessourceNumeroDuGenre(Prof3 + 100, cProf, Maladie, Q(3, 0), Q(3, 9), Semaines({10}),
                                                       false, false, false);
            }),
            u"");
}

TEST_F(AbsenceRessource, SaisieDUneClasseRemplaceLesAbsencesDeSesParties) {
  TypePartieDeClasse ligne{};
  ligne.Nom = u"3A1";
  ligne.NumeroClasse = Classe;
  const uint32_t partie = LigneBrute(*Base().XiPartieDeClasse(), ligne);
  constexpr TypeGenreRessource cPartie = TypeGenreRessource::PartieDivision;
  Absence(cPartie, partie, P(10, 3, 0), P(10, 3, 9), Maladie);
  // The class's outing from the third to the sixth place of Thursday takes
  // that slot out of its part's absence.
  S->TraiterSaisieDeRessourceNumeroDuGenre(Classe, cClasse, Formation, Q(3, 2), Q(3, 5), Semaines({10}), false, false,
                                           false);
  EXPECT_EQ(AbsencesDe(cClasse, Classe), (std::vector<std::string>{Span(P(10, 3, 2), P(10, 3, 5), Formation)}));
  EXPECT_EQ(AbsencesDe(cPartie, partie), (std::vector<std::string>{Span(P(10, 3, 0), P(10, 3, 1), Maladie),
                                                                   Span(P(10, 3, 6), P(10, 3, 9), Maladie)}));
  // Removing the class's absences over the whole day removes its part's too.
  S->TraiterSaisieDeRessourceNumeroDuGenre(Classe, cClasse, 0, Q(3, 0), Q(3, 9), Semaines({10}), true, false, false);
  EXPECT_TRUE(AbsencesDe(cClasse, Classe).empty());
  EXPECT_TRUE(AbsencesDe(cPartie, partie).empty());
}

TEST_F(AbsenceRessource, SaisieDeSuppressionDUnAccompagnateurRetireSesLiens) {
  const uint32_t sortie = Absence(cClasse, Classe, P(10, 3, 0), P(10, 3, 9), Sortie);
  Absence(cProf, Prof, P(10, 3, 0), P(10, 3, 9), Sortie);
  const uint32_t lien = Lien(sortie, Prof);
  S->TraiterSaisieDeRessourceNumeroDuGenre(Prof, cProf, 0, Q(3, 0), Q(3, 9), Semaines({10}), true, true, false);
  EXPECT_TRUE(AbsencesDe(cProf, Prof).empty());
  EXPECT_FALSE(Relations().ArticleExiste(lien));
  EXPECT_TRUE(Xi().ArticleExiste(sortie));
  EXPECT_EQ(Doubles.Journal().back(),
            "IServiceRelationAbsenceRessourceProf.SupprimerTableau([" + std::to_string(lien) + "],1)");
}

// ------------------------------------------------------------ merges

TEST_F(AbsenceRessource, RegroupementsDuVendrediAuLundi) {
  struct Cas {
    const char* nom;
    bool autreMotif;
    int conserver;  // 0: none, 1: the earlier, 2: the later
    const char16_t* memo1;
    const char16_t* memo2;
    std::vector<std::string> attendu;  // filled below with the places
  };
  const uint32_t vendredi = P(10, 4, 5);
  const uint32_t lundi = P(11, 0, 3);
  const std::string fusion = Span(vendredi, lundi, Maladie);
  const Cas cas[] = {
      {"nouvelle ligne", false, 0, u"", u"", {fusion}},
      {"la plus tardive gardee", false, 2, u"", u"", {fusion}},
      {"la plus tot gardee", false, 1, u"", u"", {fusion}},
      {"memos differents", false, 0, u"a", u"b", {Span(vendredi, lundi, Maladie, "a\r\nb")}},
      {"memos egaux", false, 0, u"a", u"a", {Span(vendredi, lundi, Maladie, "a")}},
      {"premier memo vide", false, 0, u"", u"b", {Span(vendredi, lundi, Maladie, "b")}},
      {"autre motif", true, 0, u"", u"", {Span(vendredi, P(10, 4, 9), Maladie), Span(P(11, 0, 0), lundi, Formation)}},
  };
  for (const Cas& c : cas) {
    for (const uint32_t numero : Xi().NumerosAbsencesDeRessourceParDebut(Prof, cProf).VersTableau())
      ASSERT_TRUE(Xi().Supprimer(numero));
    const uint32_t a1 = Absence(cProf, Prof, vendredi, P(10, 4, 9), Maladie, c.memo1);
    const uint32_t a2 = Absence(cProf, Prof, P(11, 0, 0), lundi, c.autreMotif ? Formation : Maladie, c.memo2);
    const uint32_t garde = c.conserver == 1 ? a1 : c.conserver == 2 ? a2 : 0;
    const uint32_t ident1 = Lire(Xi(), a1).Ident;
    const uint32_t ident2 = Lire(Xi(), a2).Ident;
    S->RegrouperContinues(Prof, cProf, garde);
    EXPECT_EQ(AbsencesDe(cProf, Prof), c.attendu) << c.nom;
    if (c.autreMotif) continue;
    // The survivor by its ident: the kept row's, or a new one (a freed
    // number may come again).
    const TDynArray<uint32_t> reste = Xi().NumerosAbsencesDeRessourceParDebut(Prof, cProf).VersTableau();
    ASSERT_EQ(reste.Length(), 1) << c.nom;
    const uint32_t survivant = Lire(Xi(), reste[0]).Ident;
    EXPECT_EQ(survivant == ident1, c.conserver == 1) << c.nom;
    EXPECT_EQ(survivant == ident2, c.conserver == 2) << c.nom;
    if (c.conserver != 0) EXPECT_EQ(reste[0], garde) << c.nom;
  }
  EXPECT_NE(MessageDe([&] { S->RegrouperContinues(0, cProf, 0); }), u"");
}

TEST_F(AbsenceRessource, ModifierPlaceFinFusionneEtModifierLesPlacesRefuseUnIntervalleInverse) {
  const uint32_t a1 = Absence(cProf, Prof, P(10, 0, 0), P(10, 0, 4), Maladie);
  Absence(cProf, Prof, P(10, 0, 6), P(10, 0, 9), Maladie);
  S->ModifierPlaceFin(a1, P(10, 0, 5));
  EXPECT_EQ(AbsencesDe(cProf, Prof), (std::vector<std::string>{Span(P(10, 0, 0), P(10, 0, 9), Maladie)}));
  EXPECT_TRUE(Xi().ArticleExiste(a1));
  const std::string avant = Etat();
  EXPECT_EQ(MessageDe([&] { S->ModifierLesPlaces(a1, P(10, 0, 5), P(10, 0, 4)); }), u"Modification impossible");
  EXPECT_EQ(MessageDe([&] { S->ModifierPlaceFin(a1, P(9, 0, 0)); }), u"Modification impossible");
  EXPECT_EQ(Etat(), avant);
  S->ModifierLesPlaces(a1, P(10, 1, 0), P(10, 1, 9));
  S->ModifierMemo(a1, u"note");
  EXPECT_EQ(AbsencesDe(cProf, Prof), (std::vector<std::string>{Span(P(10, 1, 0), P(10, 1, 9), Maladie, "note")}));
}

// ------------------------------------------------------------ accompanying teachers

TEST_F(AbsenceRessource, AccompagnateursRetiresToutAFait) {
  const uint32_t sortie = Absence(cClasse, Classe, P(10, 3, 0), P(10, 3, 9), Sortie);
  Absence(cProf, Prof2, P(10, 3, 0), P(10, 3, 9), Sortie);
  Absence(cProf, Prof, P(10, 3, 0), P(10, 3, 9), Sortie);
  Lien(sortie, Prof2);
  Lien(sortie, Prof);
  TCardinalDynArray modifies;
  S->AffecterAccompagnateursANumero(sortie, {}, true, false, modifies);
  EXPECT_EQ(std::vector<uint32_t>(modifies.begin(), modifies.end()),
            (std::vector<uint32_t>{std::min(Prof, Prof2), std::max(Prof, Prof2)}));
  EXPECT_TRUE(AbsencesDe(cProf, Prof).empty());
  EXPECT_TRUE(AbsencesDe(cProf, Prof2).empty());
  EXPECT_EQ(Relations().NbArticles(), 0);
  EXPECT_TRUE(Xi().ArticleExiste(sortie));
}

TEST_F(AbsenceRessource, AccompagnateurRemplace) {
  const uint32_t sortie = Absence(cClasse, Classe, P(10, 3, 2), P(10, 3, 7), Sortie);
  Absence(cProf, Prof, P(10, 3, 0), P(10, 3, 9), Sortie);
  Lien(sortie, Prof);
  TCardinalDynArray modifies;
  S->AffecterAccompagnateursANumero(sortie, {Prof3}, false, false, modifies);
  EXPECT_EQ(std::vector<uint32_t>(modifies.begin(), modifies.end()), (std::vector<uint32_t>{Prof, Prof3}));
  // The former teacher keeps his day around the outing, the new one is
  // absent over the outing and linked to it.
  EXPECT_EQ(AbsencesDe(cProf, Prof),
            (std::vector<std::string>{Span(P(10, 3, 0), P(10, 3, 1), Sortie), Span(P(10, 3, 8), P(10, 3, 9), Sortie)}));
  EXPECT_EQ(AbsencesDe(cProf, Prof3), (std::vector<std::string>{Span(P(10, 3, 2), P(10, 3, 7), Sortie)}));
  EXPECT_EQ(Relations().NumeroRelationAbsenceProf(sortie, Prof), 0u);
  EXPECT_NE(Relations().NumeroRelationAbsenceProf(sortie, Prof3), 0u);
}

// An outing over two weeks: the former teacher's absence, cut into week
// pieces by the first week's hole, loses its second week's piece too; the
// new teacher's two week pieces are merged over the weekend.
TEST_F(AbsenceRessource, AccompagnateurRemplaceSurDeuxSemaines) {
  const uint32_t sortie = Absence(cClasse, Classe, P(10, 3, 0), P(11, 1, 9), Sortie);
  Absence(cProf, Prof, P(10, 3, 0), P(11, 1, 9), Sortie);
  Lien(sortie, Prof);
  TCardinalDynArray modifies;
  S->AffecterAccompagnateursANumero(sortie, {Prof3}, false, false, modifies);
  EXPECT_EQ(std::vector<uint32_t>(modifies.begin(), modifies.end()), (std::vector<uint32_t>{Prof, Prof3}));
  EXPECT_TRUE(AbsencesDe(cProf, Prof).empty());
  EXPECT_EQ(AbsencesDe(cProf, Prof3), (std::vector<std::string>{Span(P(10, 3, 0), P(11, 1, 9), Sortie)}));
  EXPECT_NE(Relations().NumeroRelationAbsenceProf(sortie, Prof3), 0u);
}

TEST_F(AbsenceRessource, AccompagnateursSurUneAbsenceQuiNEstPasUneSortie) {
  const uint32_t absence = Absence(cProf, Prof, P(10, 3, 0), P(10, 3, 9), Maladie);
  const uint32_t classe = Absence(cClasse, Classe, P(10, 3, 0), P(10, 3, 9), Maladie);
  const std::string avant = Etat();
  for (const uint32_t numero : {absence, classe}) {
    TCardinalDynArray modifies;
    EXPECT_EQ(MessageDe([&] { S->AffecterAccompagnateursANumero(numero, {Prof2}, true, false, modifies); }),
              u"Modification impossible");
    EXPECT_EQ(modifies.Length(), 0);
  }
  EXPECT_EQ(Etat(), avant);
  EXPECT_EQ(Doubles.NombreAppels(), 0);
}

// ------------------------------------------------------------ deletions

TEST_F(AbsenceRessource, SupprimerUneSortieEnCascade) {
  const uint32_t sortie = Absence(cClasse, Classe, P(10, 3, 0), P(10, 3, 9), Sortie);
  const uint32_t accompagnante = Absence(cProf, Prof, P(10, 3, 0), P(10, 3, 9), Sortie);
  const uint32_t lien = Lien(sortie, Prof);
  const uint32_t cours = LigneBrute(*Base().XiCours(), TypeCours{});
  const uint32_t annulation =
      LigneBrute(*Base().XiAnnulationCours(), TypeAnnulationCours{0, cours, cacAbsence, sortie, Semaines({10})});
  const uint32_t autreAnnulation =
      LigneBrute(*Base().XiAnnulationCours(), TypeAnnulationCours{0, cours, cacManuelle, 0, Semaines({10})});
  S->Supprimer(sortie);
  EXPECT_EQ(Doubles.Journal(),
            (std::vector<std::string>{
                "IServiceAnnulationCoursDirect.SupprimerTableau([" + std::to_string(annulation) + "],0)",
                "IServiceRelationAbsenceRessourceProf.SupprimerTableau([" + std::to_string(lien) + "],0)"}));
  EXPECT_FALSE(Xi().ArticleExiste(sortie));
  EXPECT_FALSE(Xi().ArticleExiste(accompagnante));
  EXPECT_TRUE(Base().XiAnnulationCours()->ArticleExiste(autreAnnulation));
  EXPECT_NE(MessageDe([&] { S->Supprimer(0); }), u"");
}

TEST_F(AbsenceRessource, UneSuppressionQuiEchoueNeChangeRien) {
  const uint32_t sortie = Absence(cClasse, Classe, P(10, 3, 0), P(10, 3, 9), Sortie);
  Absence(cProf, Prof, P(10, 3, 0), P(10, 3, 9), Sortie);
  Lien(sortie, Prof);
  const std::string avant = Etat();
  Doubles.EchouerAuAppel(1, [] { throw Exception(u"refusé"); });
  EXPECT_EQ(MessageDe([&] { S->Supprimer(sortie); }), u"refusé");
  EXPECT_EQ(Etat(), avant);
}

TEST_F(AbsenceRessource, SupprimerTableauSauteLesNumerosDisparus) {
  const uint32_t a1 = Absence(cProf, Prof, P(10, 0, 0), P(10, 0, 9), Maladie);
  const uint32_t a2 = Absence(cProf, Prof, P(10, 2, 0), P(10, 2, 9), Maladie);
  ASSERT_TRUE(Xi().Supprimer(a2));
  const IPtr<IResultat> resultat = S->SupprimerTableau({a1, a2}, OOT_ContinuerSiErreurRetourSucces);
  ASSERT_TRUE(resultat);
  const IPtr<IResultatOperationTableau> partiel = ResultatsServicesEssai::Partiel(resultat);
  ASSERT_TRUE(partiel);
  EXPECT_EQ(partiel->NombreReussites(), 0);
  EXPECT_EQ(resultat->NombreResultats(), 0);
  EXPECT_FALSE(Xi().ArticleExiste(a1));
  EXPECT_FALSE(S->SupprimerTableau({a2}, OOT_AnnulerSiErreur));
  Absence(cProf, Prof, P(10, 0, 0), P(10, 0, 9), Maladie);
  Absence(cProf, Prof2, P(10, 0, 0), P(10, 0, 9), Maladie);
  EXPECT_FALSE(S->SupprimerToutes(OOT_AnnulerSiErreur));
  EXPECT_EQ(Xi().NbArticles(), 0);
}

TEST_F(AbsenceRessource, TraiterSuppressionEtCreerSurModele) {
  TypeAbsenceRessource modele{0, P(10, 0, 0), P(10, 0, 9), Maladie, cProf, Prof, u"tel quel"};
  uint32_t numero = 0;
  EXPECT_FALSE(S->CreerSurModele(modele, numero));
  EXPECT_EQ(AbsencesDe(cProf, Prof), (std::vector<std::string>{Span(P(10, 0, 0), P(10, 0, 9), Maladie, "tel quel")}));
  S->TraiterSuppression(numero, true, true);
  EXPECT_FALSE(Xi().ArticleExiste(numero));
  EXPECT_NE(MessageDe([&] { S->TraiterSuppression(0, false, false); }), u"");
  // The cancellation step changes nothing.
  Absence(cProf, Prof, P(10, 0, 0), P(10, 0, 9), Maladie);
  const std::string avant = Etat();
  S->CreerLesAnnulationsCoursManquantesDues();
  S->CreerLesAnnulationsCoursManquantesDuesDeLaRessourceDuGenre(Prof, cProf);
  EXPECT_EQ(Etat(), avant);
}

// ------------------------------------------------------------ notification

TEST_F(AbsenceRessource, NotificationApresChaqueChangement) {
  TNotificationEssai* notification = Notification();
  const uint32_t absence = Absence(cProf, Prof, P(10, 0, 0), P(12, 4, 9), Maladie);
  S->ModifierLesPlaces(absence, P(10, 0, 0), P(12, 4, 8));
  EXPECT_EQ(notification->Codes, std::vector<int32_t>{1});
  notification->Codes.clear();
  S->ModifierMemo(absence, u"m");
  EXPECT_TRUE(notification->Codes.empty());
  // Trouer: the deletion, three pieces, then the end.
  S->Trouer(absence, Q(0, 0), Q(0, 0), Semaines({20}).FSemaines, false, false);
  EXPECT_EQ(notification->Codes, std::vector<int32_t>(5, 1));
  notification->Codes.clear();
  // The entry of a day: one creation.
  S->TraiterSaisieDeRessourceNumeroDuGenre(Prof2, cProf, Maladie, Q(3, 0), Q(3, 9), Semaines({10}), false, false,
                                           false);
  EXPECT_EQ(notification->Codes, std::vector<int32_t>{1});
}

// ------------------------------------------------------------ random entries

TEST_F(AbsenceRessource, SaisiesAleatoiresSansChevauchement) {
  std::mt19937 hasard(91);
  const uint32_t profs[] = {Prof, Prof2, Prof3};
  const uint32_t motifs[] = {Maladie, Formation};
  const auto entre = [&](uint32_t A, uint32_t B) { return std::uniform_int_distribution<uint32_t>(A, B)(hasard); };
  for (int32_t pas = 0; pas < 120; ++pas) {
    const uint32_t prof = profs[entre(0, 2)];
    const uint32_t motif = motifs[entre(0, 1)];
    const uint32_t genre = entre(0, 2);
    if (genre == 0) {
      const uint32_t debut = P(10, 0, 0) + entre(0, 3 * cParSemaine);
      TypeAbsenceRessource absence{0, debut, debut + entre(0, 2 * cParSemaine), motif, cProf, prof, u""};
      uint32_t numero = 0;
      S->Ajouter(absence, numero);
      ASSERT_TRUE(Xi().ArticleExiste(numero)) << pas;
    } else if (genre == 1) {
      const TDynArray<uint32_t> siennes = Xi().NumerosAbsencesDeRessourceParDebut(prof, cProf).VersTableau();
      if (siennes.Length() == 0) continue;
      const uint32_t debut = entre(0, 49);
      TypeDomaine domaine;
      for (uint8_t semaine = 10; semaine <= 14; ++semaine)
        if (entre(0, 1) == 1) domaine.Inclure(semaine);
      S->Trouer(siennes[int32_t(entre(0, uint32_t(siennes.Length() - 1)))], debut, entre(debut, 49), domaine.FSemaines,
                entre(0, 1) == 1, false);
    } else {
      const uint32_t debut = entre(0, 49);
      TypeDomaine domaine;
      for (uint8_t semaine = 9; semaine <= 14; ++semaine)
        if (entre(0, 2) == 0) domaine.Inclure(semaine);
      S->TraiterSaisieDeRessourceNumeroDuGenre(prof, cProf, motif, debut, entre(debut, 49), domaine, entre(0, 3) == 0,
                                               false, false);
    }
    for (const uint32_t p : profs) {
      const TDynArray<uint32_t> siennes = Xi().NumerosAbsencesDeRessourceParDebut(p, cProf).VersTableau();
      for (int32_t i = 0; i < siennes.Length(); ++i) {
        TypeAbsenceRessource a = Lire(Xi(), siennes[i]);
        EXPECT_LE(a.PlaceDebut, a.PlaceFin) << pas;
        EXPECT_NO_THROW(Xi().VerifierReferences(&a)) << pas;
        if (i == 0) continue;
        const TypeAbsenceRessource precedente = Lire(Xi(), siennes[i - 1]);
        ASSERT_LT(precedente.PlaceFin, a.PlaceDebut) << "pas " << pas << " prof " << p;
      }
    }
  }
  EXPECT_GT(Xi().NbArticles(), 0);
}

}  // namespace ServicesAbsenceRessourceTest
