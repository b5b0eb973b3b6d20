// The internships' services on a small school base: the sessions (their
// date ranges of the current year, their deletion through the internship
// service), the internships (their date ranges with the planned meal
// absences they bring, the state and its interruption date, the references,
// the deletion's cascade) and the head offices (their contact record, made
// once, the fields that live there or on the head office, the deletion that
// detaches the companies). The internships' link services, the contact and
// company services are the real ones; the meal-absence service is a
// recording double (its calls are the point), and the follow-ups' a double
// whose deletion removes the rows as the real one would.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "base/BaseXiTrv.h"
#include "datacore/ExceptionsXi.h"
#include "datacore/NetBase.h"
#include "foundation/ExceptionResultat.h"
#include "foundation/ListeIntervalDatetime.h"
#include "link/ResultatsServices.h"
#include "platform/DateHeure.h"
#include "platform/Exceptions.h"
#include "platform/Texte.h"
#include "services/framework/ServiceLocal.h"
#include "services/interfaces/DeclarationsServices.h"
#include "services/interfaces/ServiceTrv_AbsenceRepas.h"
#include "services/interfaces/ServiceTrv_SessionDeStage.h"
#include "services/interfaces/ServiceTrv_SiegeSocial.h"
#include "services/interfaces/ServiceTrv_Stage.h"
#include "services/interfaces/ServiceTrv_SuiviStage.h"
#include "services/interfaces/TypesServices.h"
#include "services/internships/ImplServiceTrv_Entreprise.h"
#include "services/internships/ImplServiceTrv_RelationSessionDeStageRessource.h"
#include "services/internships/ImplServiceTrv_RelationStageMaitreDeStage.h"
#include "services/internships/ImplServiceTrv_RelationStageProfesseur.h"
#include "services/internships/ImplServiceTrv_SessionDeStage.h"
#include "services/internships/ImplServiceTrv_SiegeSocial.h"
#include "services/internships/ImplServiceTrv_Stage.h"
#include "services/people/ImplServiceTrv_Coordonnees.h"
#include "services/tests/BaseServicesEssai.h"
#include "services/tests/DoublesServicesEssai.h"
#include "services/tests/LignesEssai.h"
#include "services/tests/ResultatsServicesEssai.h"
#include "tables/settings/ParametresTrv_Annee.h"
#include "tables/structure/TableTrv_Classe.h"
#include "tables/people/TableTrv_CompagnieAssurance.h"
#include "tables/people/TableTrv_Coordonnees.h"
#include "tables/people/TableTrv_Eleve.h"
#include "tables/people/TableTrv_RegimeEleve.h"
#include "tables/structure/TableTrv_Ville.h"
#include "tables/school-life/TableTrv_AbsenceRepas.h"
#include "tables/meetings/TableTrv_DatesSession.h"
#include "tables/internships/TableTrv_DatesStage.h"
#include "tables/internships/TableTrv_Entreprise.h"
#include "tables/internships/TableTrv_MaitreDeStage.h"
#include "tables/internships/TableTrv_OffreDeStage.h"
#include "tables/internships/TableTrv_RelationSessionDeStageRessource.h"
#include "tables/internships/TableTrv_RelationStageMaitreDeStage.h"
#include "tables/internships/TableTrv_RelationStageProfesseur.h"
#include "tables/internships/TableTrv_SessionDeStage.h"
#include "tables/internships/TableTrv_SiegeSocial.h"
#include "tables/internships/TableTrv_Stage.h"
#include "tables/internships/TableTrv_SuiviStage.h"
#include "tables/internships/TableTrv_SujetDeStage.h"
#include "tables/internships/TableTrv_TypeDeStage.h"

namespace ServicesStagesTest {

using DoublesServicesEssai::Liste;
using DoublesServicesEssai::Methode;
using DoublesServicesEssai::Tableau;
using LignesEssai::Changer;
using LignesEssai::CreerLigne;
using LignesEssai::LigneBrute;
using LignesEssai::LigneRemplie;
using LignesEssai::Lire;
using ResultatsServicesEssai::MessageDe;
using ResultatsServicesEssai::Numeros;
using ResultatsServicesEssai::Partiel;
using VN = std::vector<uint32_t>;
using VS = std::vector<std::string>;

std::string N(uint32_t ANumero) { return std::to_string(ANumero); }

TDateTime Jour(int AMois, int AJour) { return EncodeDate(AMois >= 9 ? 2025 : 2026, AMois, AJour); }

class Stages : public ::testing::Test {
 protected:
  void SetUp() override {
    DeclarerServicesInterfaces();
    TBaseXiTrv& base = Base();
    D.Simuler(DescriptionServiceAbsenceRepas);
    TXiSuiviStage* suivis = base.XiSuiviStage();
    D.Simuler(DescriptionServiceSuiviStage, [suivis](int32_t ASlot, void* const* A) {
      if (!Methode(DescriptionServiceSuiviStage, ASlot, u"SupprimerTableau")) return;
      for (const uint32_t n : Tableau(A, 1)) ASSERT_TRUE(suivis->Supprimer(n));
    });
    CreerService<TServiceCoordonnees>(B.Liste(), &B.Base(), B.NetBase());
    CreerService<TServiceEntreprise>(B.Liste(), &B.Base(), B.NetBase());
    CreerService<TServiceRelationStageMaitreDeStage>(B.Liste(), &B.Base(), B.NetBase());
    CreerService<TServiceRelationStageProfesseur>(B.Liste(), &B.Base(), B.NetBase());
    CreerService<TServiceRelationSessionDeStageRessource>(B.Liste(), &B.Base(), B.NetBase());
    CreerService<TServiceSessionDeStage>(B.Liste(), &B.Base(), B.NetBase());
    CreerService<TServiceStage>(B.Liste(), &B.Base(), B.NetBase());
    CreerService<TServiceSiegeSocial>(B.Liste(), &B.Base(), B.NetBase());
    Sessions = ServicesInvocables::Service<IServiceSessionDeStage>(B.Liste());
    Internships = ServicesInvocables::Service<IServiceStage>(B.Liste());
    Sieges = ServicesInvocables::Service<IServiceSiegeSocial>(B.Liste());
    ASSERT_EQ(base.ParametresAnnee()->GetPremiereDate(), Jour(9, 1));

    TypeRegimeEleve regime{};
    regime.LibelleLong = u"Demi-pensionnaire";
    regime.GenreRegime = TypeRepasEleve{RepasMidi};
    const uint32_t demiPension = LigneBrute(*base.XiRegimeEleve(), regime);
    regime.LibelleLong = u"Interne";
    regime.GenreRegime = TypeRepasEleve{RepasMidi, RepasSoir};
    const uint32_t internat = LigneBrute(*base.XiRegimeEleve(), regime);
    // The grid's week begins on Monday; the half-boarder lunches on
    // Monday, Tuesday, Thursday and Friday, the boarder takes both meals
    // from Monday to Thursday and lunch on Friday.
    const TypeRepasEleve midi{RepasMidi};
    const TypeRepasEleve deux{RepasMidi, RepasSoir};
    DemiPensionnaire = B.CreerEleve(u"DURAND", 0);
    Changer(*base.XiEleve(), DemiPensionnaire, [&](TypeEleve& E) {
      E.ScolariteActive.NumeroRegimeEleve = demiPension;
      E.RegimeHebdomadaire = {midi, midi, {}, midi, midi, {}, {}};
    });
    Interne = B.CreerEleve(u"LEROY", 0);
    Changer(*base.XiEleve(), Interne, [&](TypeEleve& E) {
      E.ScolariteActive.NumeroRegimeEleve = internat;
      E.RegimeHebdomadaire = {deux, deux, deux, deux, midi, {}, {}};
    });
    Session = LigneRemplie<TypeSessionDeStage>(*base.XiSessionDeStage(), [](auto& S) { S.Libelle = u"Stage de 3e"; });
    Entreprise = CreerLigne<TypeEntreprise>(*base.XiEntreprise(), [](TypeEntreprise& E) { E.RaisonSociale = u"ACME"; });
  }
  void TearDown() override {
    Sessions.reset();
    Internships.reset();
    Sieges.reset();
    LibererHorloge();
  }

  TBaseXiTrv& Base() const { return B.Base(); }
  uint32_t Stage(uint32_t AEleve) {
    return LigneRemplie<TypeStage>(*Base().XiStage(), [&](auto& S) {
      S.NumeroEleve = AEleve;
      S.NumeroSessionDeStage = Session;
      S.NumeroEntreprise = Entreprise;
    });
  }
  uint32_t DatesStage(uint32_t AStage, TDateTime ADebut, TDateTime AFin) {
    return LigneRemplie<TypeDatesStage>(*Base().XiDatesStage(), [&](auto& D) {
      D.NumeroStage = AStage;
      D.DateDebut = ADebut;
      D.DateFin = AFin;
    });
  }
  uint32_t DatesSession(uint32_t ASession, TDateTime ADebut, TDateTime AFin) {
    return LigneRemplie<TypeDatesSession>(*Base().XiDatesSession(), [&](auto& D) {
      D.NumeroSession = ASession;
      D.DateDebut = ADebut;
      D.DateFin = AFin;
    });
  }
  // The ranges of the internship (of the session), "debut-fin" by first
  // day, each day as its serial number.
  template <class TTable>
  static VS Plages(TTable& ATable, TCardinalDynArray ANumeros) {
    VS plages;
    for (const uint32_t n : ANumeros) {
      const auto plage = Lire(ATable, n);
      plages.push_back(N(uint32_t(plage.DateDebut)) + "-" + N(uint32_t(plage.DateFin)));
    }
    return plages;
  }
  VS PlagesStage(uint32_t AStage) {
    return Plages(*Base().XiDatesStage(), Base().XiDatesStage()->NumerosDatesDeStage(AStage));
  }
  VS PlagesSession(uint32_t ASession) {
    return Plages(*Base().XiDatesSession(), Base().XiDatesSession()->NumerosDatesDeSession(ASession));
  }
  static std::string Plage(TDateTime ADebut, TDateTime AFin) { return N(uint32_t(ADebut)) + "-" + N(uint32_t(AFin)); }
  // The meal-absence call the journal shows for the pupil, day, meal and
  // action (a planned absence, a planned state always removable).
  static std::string Repas(uint32_t AEleve, TDateTime AJour, TypeGenreRepasEleve AGenre,
                           TypeGenreActionEtatAbsenceRepas AAction) {
    return "IServiceAbsenceRepas.CreerSupprimerOuModifierPourEleveNumeroALaDate(" + N(AEleve) + "," +
           TDoublesServices::Valeur(&AJour, &TypeInfo_TDateTime) + "," + N(AGenre) + ",0," + N(AAction) + ",1)";
  }
  std::string Etat() const {
    TBaseXiTrv& base = Base();
    return TBaseServicesEssai::Etat({base.XiSessionDeStage(), base.XiDatesSession(), base.XiStage(),
                                     base.XiDatesStage(), base.XiRelationStageMaitreDeStage(),
                                     base.XiRelationStageProfesseur(), base.XiRelationSessionDeStageRessource(),
                                     base.XiSuiviStage(), base.XiSiegeSocial(), base.XiCoordonnees(),
                                     base.XiEntreprise()});
  }

  TBaseServicesEssai B;
  TDoublesServices D{B.Liste()};
  IPtr<IServiceSessionDeStage> Sessions;
  IPtr<IServiceStage> Internships;
  IPtr<IServiceSiegeSocial> Sieges;
  uint32_t DemiPensionnaire = 0;
  uint32_t Interne = 0;
  uint32_t Session = 0;
  uint32_t Entreprise = 0;
};

// ---- sessions

// The ranges that begin before the year's first date stay; those from it
// on are replaced by the new ones, in their order; an empty list leaves
// only the earlier ones. A range that straddles the first date began before
// it: it stays too.
TEST_F(Stages, DatesDeSessionDeLAnneeRemplacees) {
  const TDateTime juin = EncodeDate(2025, 6, 2);
  DatesSession(Session, juin, juin + 4);
  DatesSession(Session, EncodeDate(2025, 8, 28), Jour(9, 3));
  DatesSession(Session, Jour(9, 1), Jour(9, 5));
  DatesSession(Session, Jour(1, 12), Jour(1, 23));
  const uint32_t autre =
      LigneRemplie<TypeSessionDeStage>(*Base().XiSessionDeStage(), [](auto& S) { S.Libelle = u"2de"; });
  DatesSession(autre, Jour(10, 6), Jour(10, 10));

  const TIntervalDatetimeDynArray dates{{Jour(3, 2), Jour(3, 13)}, {Jour(11, 17), Jour(11, 21)}};
  Sessions->ModifierDates(Session, dates);
  const std::string avant = Plage(juin, juin + 4);
  const std::string straddle = Plage(EncodeDate(2025, 8, 28), Jour(9, 3));
  EXPECT_EQ(PlagesSession(Session),
            (VS{avant, straddle, Plage(Jour(11, 17), Jour(11, 21)), Plage(Jour(3, 2), Jour(3, 13))}));
  EXPECT_EQ(PlagesSession(autre), (VS{Plage(Jour(10, 6), Jour(10, 10))}));

  Sessions->ModifierDates(Session, {});
  EXPECT_EQ(PlagesSession(Session), (VS{avant, straddle}));

  // A number of no session: nothing changes.
  const std::string etat = Etat();
  EXPECT_THROW(Sessions->ModifierDates(9999, dates), EExceptionArticleInexistant);
  EXPECT_EQ(Etat(), etat);
}

TEST_F(Stages, LibelleEtTypeDeSession) {
  Sessions->ModifierLibelle(Session, u"Stage de découverte");
  EXPECT_EQ(Lire(*Base().XiSessionDeStage(), Session).Libelle, u"Stage de découverte");
  EXPECT_THROW(Sessions->ModifierLibelle(9999, u"x"), EExceptionArticleInexistant);
  // A new session takes the built-in type "En entreprise".
  TXiTypeDeStage& types = *Base().XiTypeDeStage();
  const uint32_t enEntreprise = LigneRemplie<TypeTypeDeStage>(types, [](auto& T) { T.Libelle = u"En entreprise"; });
  types.SetNumeroTypeDeStageEnEntreprise(enEntreprise);
  const uint32_t ouvrier = LigneRemplie<TypeTypeDeStage>(types, [](auto& T) { T.Libelle = u"Ouvrier"; });
  uint32_t creee = 0;
  Sessions->Creer(u"Stage de 2de", creee);
  EXPECT_EQ(Lire(*Base().XiSessionDeStage(), creee).Libelle, u"Stage de 2de");
  EXPECT_EQ(Lire(*Base().XiSessionDeStage(), creee).NumeroTypeDeStage, enEntreprise);
  Sessions->ModifierTypeDeStage(creee, ouvrier);
  EXPECT_EQ(Lire(*Base().XiSessionDeStage(), creee).NumeroTypeDeStage, ouvrier);
  // The table refuses a type that is no row.
  EXPECT_ANY_THROW(Sessions->ModifierTypeDeStage(creee, 9999));
  EXPECT_EQ(Lire(*Base().XiSessionDeStage(), creee).NumeroTypeDeStage, ouvrier);
  EXPECT_THROW(Sessions->ModifierTypeDeStage(9999, ouvrier), EExceptionArticleInexistant);
}

// Every range goes, the earlier year's too; the internships go through
// their service, so that their ranges, supervisor and teacher links and
// follow-ups go with them; then the links to classes, then the session.
// A failure of the follow-ups' service undoes it all.
TEST_F(Stages, SuppressionDeSessionEnCascade) {
  DatesSession(Session, EncodeDate(2025, 6, 2), EncodeDate(2025, 6, 6));
  DatesSession(Session, Jour(1, 12), Jour(1, 23));
  const uint32_t stage = Stage(DemiPensionnaire);
  DatesStage(stage, Jour(1, 12), Jour(1, 23));
  const uint32_t maitre =
      LigneRemplie<TypeMaitreDeStage>(*Base().XiMaitreDeStage(), [](auto& M) { M.Nom = u"DUPONT"; });
  LigneRemplie<TypeRelationStageMaitreDeStage>(*Base().XiRelationStageMaitreDeStage(), [&](auto& R) {
    R.NumeroStage = stage;
    R.NumeroMaitreDeStage = maitre;
  });
  const uint32_t professeur = B.CreerProfesseur(u"MARTIN");
  LigneRemplie<TypeRelationStageProfesseur>(*Base().XiRelationStageProfesseur(), [&](auto& R) {
    R.NumeroStage = stage;
    R.NumeroProfesseur = professeur;
  });
  const uint32_t suivi = LigneRemplie<TypeSuiviStage>(*Base().XiSuiviStage(), [&](auto& S) { S.NumeroStage = stage; });
  const uint32_t classe = LigneRemplie<TypeClasse>(*Base().XiClasse(), [](auto& C) { C.Nom = u"3A"; });
  LigneRemplie<TypeRelationSessionDeStageRessource>(*Base().XiRelationSessionDeStageRessource(), [&](auto& R) {
    R.NumeroSessionDeStage = Session;
    R.GenreRessource = TypeGenreRessource::Classe;
    R.NumeroRessource = classe;
  });
  const uint32_t autre =
      LigneRemplie<TypeSessionDeStage>(*Base().XiSessionDeStage(), [](auto& S) { S.Libelle = u"2de"; });
  const uint32_t autreStage = LigneRemplie<TypeStage>(*Base().XiStage(), [&](auto& S) {
    S.NumeroEleve = Interne;
    S.NumeroSessionDeStage = autre;
  });

  // The internships' array deletion, under the cancelling option, raises
  // its partial result.
  const std::string etat = Etat();
  D.EchouerAuAppel(1, [] { throw Exception(u"refus"); });
  EXPECT_THROW(Sessions->Supprimer(Session), EResultat);
  EXPECT_EQ(Etat(), etat);
  EXPECT_EQ(D.Journal(), (VS{"IServiceSuiviStage.SupprimerTableau([" + N(suivi) + "],0)"}));

  D.EchouerAuAppel(0, {});
  Sessions->Supprimer(Session);
  EXPECT_FALSE(Base().XiSessionDeStage()->ArticleExiste(Session));
  EXPECT_EQ(Base().XiDatesSession()->NbArticles(), 0);
  EXPECT_EQ(Numeros(NumerosArticles(*Base().XiStage())), (VN{autreStage}));
  for (TXi* table : {static_cast<TXi*>(Base().XiDatesStage()), static_cast<TXi*>(Base().XiRelationStageMaitreDeStage()),
                     static_cast<TXi*>(Base().XiRelationStageProfesseur()), static_cast<TXi*>(Base().XiSuiviStage()),
                     static_cast<TXi*>(Base().XiRelationSessionDeStageRessource())})
    EXPECT_EQ(table->NbArticles(), 0);
  // The internship's ranges left no meal absence to remove.
  EXPECT_EQ(D.Journal().back(), "IServiceSuiviStage.SupprimerTableau([" + N(suivi) + "],0)");
  EXPECT_EQ(D.NombreAppels(), 2);

  EXPECT_THROW(Sessions->Supprimer(0), EExceptionArticleInexistant);
}

// The array counts the sessions deleted; the second of three missing, the
// others go under the continuing options, and the first stays done under
// the cancelling one.
TEST_F(Stages, SuppressionDeSessionsEnTableau) {
  const uint32_t autre =
      LigneRemplie<TypeSessionDeStage>(*Base().XiSessionDeStage(), [](auto& S) { S.Libelle = u"2de"; });
  const IPtr<IResultat> resultat = Sessions->SupprimerTableau({Session, 9999, autre}, OOT_ContinuerSiErreur);
  ASSERT_TRUE(Partiel(resultat));
  EXPECT_EQ(Partiel(resultat)->NombreReussites(), 2);
  EXPECT_EQ(Numeros(Partiel(resultat)->NumerosEnErreur()), (VN{9999}));
  EXPECT_EQ(Base().XiSessionDeStage()->NbArticles(), 0);
  EXPECT_FALSE(Sessions->SupprimerTableau({}, OOT_ContinuerSiErreur));
}

// ---- internships: date ranges and meals

// Removing a range gives back the planned absence of each meal the pupil
// takes that day (his regime and weekly attendance); adding one plans an
// absence for each meal of his regime on every calendar day of it, days off
// included. Meal kind first, then the days; the ranges of an earlier year
// stay and bring no call.
TEST_F(Stages, DatesDeStageEtAbsencesAuxRepas) {
  const TDateTime juin = EncodeDate(2025, 6, 2);
  struct Cas {
    const char* Nom;
    uint32_t Eleve;
    VS Attendu;
  };
  const auto midi = RepasMidi;
  const auto soir = RepasSoir;
  // Old range: Thursday 9 to Saturday 11 October; new ranges: Friday 14 to
  // Monday 17 November, then Monday 1 December.
  const std::vector<Cas> cas = {
      {"demi-pensionnaire",
       DemiPensionnaire,
       {Repas(DemiPensionnaire, Jour(10, 9), midi, tGEAR_Enleve),
        Repas(DemiPensionnaire, Jour(10, 10), midi, tGEAR_Enleve),
        Repas(DemiPensionnaire, Jour(11, 14), midi, tGEAR_Ajoute),
        Repas(DemiPensionnaire, Jour(11, 15), midi, tGEAR_Ajoute),
        Repas(DemiPensionnaire, Jour(11, 16), midi, tGEAR_Ajoute),
        Repas(DemiPensionnaire, Jour(11, 17), midi, tGEAR_Ajoute),
        Repas(DemiPensionnaire, Jour(12, 1), midi, tGEAR_Ajoute)}},
      {"interne",
       Interne,
       {Repas(Interne, Jour(10, 9), midi, tGEAR_Enleve), Repas(Interne, Jour(10, 10), midi, tGEAR_Enleve),
        Repas(Interne, Jour(10, 9), soir, tGEAR_Enleve), Repas(Interne, Jour(11, 14), midi, tGEAR_Ajoute),
        Repas(Interne, Jour(11, 15), midi, tGEAR_Ajoute), Repas(Interne, Jour(11, 16), midi, tGEAR_Ajoute),
        Repas(Interne, Jour(11, 17), midi, tGEAR_Ajoute), Repas(Interne, Jour(11, 14), soir, tGEAR_Ajoute),
        Repas(Interne, Jour(11, 15), soir, tGEAR_Ajoute), Repas(Interne, Jour(11, 16), soir, tGEAR_Ajoute),
        Repas(Interne, Jour(11, 17), soir, tGEAR_Ajoute), Repas(Interne, Jour(12, 1), midi, tGEAR_Ajoute),
        Repas(Interne, Jour(12, 1), soir, tGEAR_Ajoute)}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    const uint32_t stage = Stage(c.Eleve);
    DatesStage(stage, juin, juin + 4);
    DatesStage(stage, Jour(10, 9), Jour(10, 11));
    const size_t debut = D.Journal().size();
    const TIntervalDatetimeDynArray dates{{Jour(11, 14), Jour(11, 17)}, {Jour(12, 1), Jour(12, 1)}};
    Internships->ModifierDates(stage, dates);
    EXPECT_EQ(VS(D.Journal().begin() + static_cast<std::ptrdiff_t>(debut), D.Journal().end()), c.Attendu);
    EXPECT_EQ(PlagesStage(stage),
              (VS{Plage(juin, juin + 4), Plage(Jour(11, 14), Jour(11, 17)), Plage(Jour(12, 1), Jour(12, 1))}));
  }
}

// A pupil who no longer exists: the change is refused, the ranges stay as
// they were, no meal is touched and no transaction is left open.
TEST_F(Stages, DatesDeStageSansEleveRefusees) {
  const uint32_t stage = LigneRemplie<TypeStage>(*Base().XiStage(), [&](auto& S) {
    S.NumeroEleve = 9999;
    S.NumeroSessionDeStage = Session;
  });
  DatesStage(stage, Jour(10, 9), Jour(10, 11));
  const std::string etat = Etat();
  const TIntervalDatetimeDynArray dates{{Jour(11, 14), Jour(11, 17)}};
  EXPECT_THROW(Internships->ModifierDates(stage, dates), EExceptionArticleInexistant);
  EXPECT_EQ(Etat(), etat);
  EXPECT_TRUE(D.Journal().empty());
  EXPECT_FALSE(B.NetBase()->EnTransaction());
  // Nor for an internship that is no row.
  EXPECT_THROW(Internships->ModifierDates(9999, dates), EExceptionArticleInexistant);
}

// A failure of the meal-absence service undoes the ranges already changed.
TEST_F(Stages, DatesDeStageAnnuleesSurEchecDesRepas) {
  const uint32_t stage = Stage(DemiPensionnaire);
  DatesStage(stage, Jour(10, 9), Jour(10, 11));
  const std::string etat = Etat();
  D.EchouerAuAppel(3, [] { throw Exception(u"verrouillé"); });
  EXPECT_EQ(MessageDe([&] { Internships->ModifierDates(stage, {{Jour(11, 14), Jour(11, 17)}}); }), u"verrouillé");
  EXPECT_EQ(Etat(), etat);
}

// The interruption date follows the state: today (the program clock's day,
// without its time) for an interruption without one, kept by a second one,
// 0 again for any other state.
TEST_F(Stages, EtatEtDateDInterruption) {
  FixerHorloge(Jour(2, 10) + 0.625);
  const uint32_t stage = Stage(DemiPensionnaire);
  struct Cas {
    TypeEtatStage Etat;
    TDateTime Attendue;
  };
  const Cas cas[] = {
      {ST_EnCours, 0}, {ST_Interrompu, Jour(2, 10)}, {ST_Interrompu, Jour(2, 10)}, {ST_EnCours, 0}, {ST_Termine, 0},
  };
  for (const Cas& c : cas) {
    Internships->ModifierEtat(stage, c.Etat);
    const TypeStage lu = Lire(*Base().XiStage(), stage);
    EXPECT_EQ(lu.Etat, c.Etat);
    EXPECT_EQ(lu.DateInterruption, c.Attendue) << int(c.Etat);
    // The second interruption comes another day: the first date stays.
    if (c.Etat == ST_Interrompu) FixerHorloge(Jour(3, 2));
  }
  // A date given by hand is kept by an interruption.
  Internships->ModifierDateInterruption(stage, Jour(1, 5));
  Internships->ModifierEtat(stage, ST_Interrompu);
  EXPECT_EQ(Lire(*Base().XiStage(), stage).DateInterruption, Jour(1, 5));
  EXPECT_THROW(Internships->ModifierEtat(9999, ST_EnCours), EExceptionArticleInexistant);
}

// The subject and the company must be rows (0 refused); the offer may be
// none. A refusal leaves the internship as it was.
TEST_F(Stages, ReferencesDuStage) {
  const uint32_t sujet =
      LigneRemplie<TypeSujetDeStage>(*Base().XiSujetDeStage(), [](auto& S) { S.Libelle = u"Vente"; });
  const uint32_t offre = LigneRemplie<TypeOffreDeStage>(*Base().XiOffreDeStage(), [&](auto& O) {
    O.NumeroEntreprise = Entreprise;
    O.NumeroSujetDeStage = sujet;
  });
  const uint32_t autreEntreprise =
      CreerLigne<TypeEntreprise>(*Base().XiEntreprise(), [](TypeEntreprise& E) { E.RaisonSociale = u"BTP"; });
  const uint32_t stage = Stage(DemiPensionnaire);
  Internships->ModifierSujetDeStage(stage, sujet);
  Internships->ModifierEntreprise(stage, autreEntreprise);
  Internships->ModifierOffreDeStage(stage, offre);
  Internships->ModifierSujetDetaille(stage, u"Mise en rayon");
  Internships->ModifierSignatureConvention(stage, true);
  TypeStage lu = Lire(*Base().XiStage(), stage);
  EXPECT_EQ((VN{lu.NumeroSujetDeStage, lu.NumeroEntreprise, lu.NumeroOffreDeStage}),
            (VN{sujet, autreEntreprise, offre}));
  EXPECT_EQ(lu.SujetDetaille, u"Mise en rayon");
  EXPECT_TRUE(bool(lu.SignatureConvention));

  const std::string etat = Etat();
  for (const auto& refus : std::vector<std::function<void()>>{
           [&] { Internships->ModifierSujetDeStage(stage, 0); },
           [&] { Internships->ModifierSujetDeStage(stage, 9999); },
           [&] { Internships->ModifierEntreprise(stage, 0); },
           [&] { Internships->ModifierEntreprise(stage, 9999); },
           [&] { Internships->ModifierOffreDeStage(stage, 9999); },
           [&] { Internships->ModifierSujetDetaille(9999, u"x"); },
       })
    EXPECT_THROW(refus(), EExceptionArticleInexistant);
  EXPECT_EQ(Etat(), etat);

  Internships->ModifierOffreDeStage(stage, 0);
  EXPECT_EQ(Lire(*Base().XiStage(), stage).NumeroOffreDeStage, 0u);
}

// The subject given to many internships: the second of three missing,
// counted under the continuing option; the first done and the third left
// under the cancelling one.
TEST_F(Stages, SujetDeStagesEnTableau) {
  const uint32_t sujet =
      LigneRemplie<TypeSujetDeStage>(*Base().XiSujetDeStage(), [](auto& S) { S.Libelle = u"Vente"; });
  const uint32_t s1 = Stage(DemiPensionnaire);
  const uint32_t s3 = Stage(Interne);
  IPtr<IResultat> resultat = Internships->ModifierSujetDeStageTableau({s1, 9999, s3}, sujet, OOT_ContinuerSiErreur);
  ASSERT_TRUE(Partiel(resultat));
  EXPECT_EQ(Partiel(resultat)->NombreReussites(), 2);
  EXPECT_EQ(Numeros(Partiel(resultat)->NumerosEnErreur()), (VN{9999}));
  EXPECT_EQ(Lire(*Base().XiStage(), s3).NumeroSujetDeStage, sujet);

  const uint32_t autre =
      LigneRemplie<TypeSujetDeStage>(*Base().XiSujetDeStage(), [](auto& S) { S.Libelle = u"Accueil"; });
  EXPECT_THROW(Internships->ModifierSujetDeStageTableau({s1, 9999, s3}, autre, OOT_AnnulerSiErreur), EResultat);
  EXPECT_EQ(Lire(*Base().XiStage(), s1).NumeroSujetDeStage, autre);
  EXPECT_EQ(Lire(*Base().XiStage(), s3).NumeroSujetDeStage, sujet);
  resultat = Internships->ModifierSujetDeStageTableau({s1, s3}, autre, OOT_ContinuerSiErreurRetourSucces);
  ASSERT_TRUE(Partiel(resultat));
  EXPECT_EQ(Partiel(resultat)->NombreReussites(), 2);
}

// The ranges go without touching the meal absences; the supervisor and
// teacher links through their services, the follow-ups through theirs;
// a failure of the follow-ups' service undoes it all.
TEST_F(Stages, SuppressionDeStageEnCascade) {
  const uint32_t stage = Stage(DemiPensionnaire);
  const uint32_t autre = Stage(Interne);
  DatesStage(stage, Jour(10, 9), Jour(10, 11));
  DatesStage(autre, Jour(10, 9), Jour(10, 11));
  const uint32_t maitre =
      LigneRemplie<TypeMaitreDeStage>(*Base().XiMaitreDeStage(), [](auto& M) { M.Nom = u"DUPONT"; });
  for (const uint32_t s : {stage, autre})
    LigneRemplie<TypeRelationStageMaitreDeStage>(*Base().XiRelationStageMaitreDeStage(), [&](auto& R) {
      R.NumeroStage = s;
      R.NumeroMaitreDeStage = maitre;
    });
  const uint32_t professeur = B.CreerProfesseur(u"MARTIN");
  LigneRemplie<TypeRelationStageProfesseur>(*Base().XiRelationStageProfesseur(), [&](auto& R) {
    R.NumeroStage = stage;
    R.NumeroProfesseur = professeur;
  });
  const uint32_t s1 = LigneRemplie<TypeSuiviStage>(*Base().XiSuiviStage(), [&](auto& S) { S.NumeroStage = stage; });
  const uint32_t s2 = LigneRemplie<TypeSuiviStage>(*Base().XiSuiviStage(), [&](auto& S) { S.NumeroStage = stage; });

  const std::string etat = Etat();
  D.EchouerAuAppel(1, [] { throw Exception(u"refus"); });
  EXPECT_EQ(MessageDe([&] { Internships->Supprimer(stage); }), u"refus");
  EXPECT_EQ(Etat(), etat);

  D.EchouerAuAppel(0, {});
  Internships->Supprimer(stage);
  EXPECT_EQ(D.Journal().back(), "IServiceSuiviStage.SupprimerTableau(" + Liste({s1, s2}) + ",0)");
  EXPECT_EQ(D.NombreAppels(), 2);
  EXPECT_EQ(Numeros(NumerosArticles(*Base().XiStage())), (VN{autre}));
  EXPECT_EQ(Base().XiDatesStage()->NbArticles(), 1);
  EXPECT_EQ(Base().XiRelationStageMaitreDeStage()->NbArticles(), 1);
  EXPECT_EQ(Base().XiRelationStageProfesseur()->NbArticles(), 0);
  EXPECT_EQ(Base().XiSuiviStage()->NbArticles(), 0);

  // Without follow-ups, the follow-ups' service is not called.
  Internships->Supprimer(autre);
  EXPECT_EQ(D.NombreAppels(), 2);
  EXPECT_THROW(Internships->Supprimer(0), EExceptionArticleInexistant);
  const IPtr<IResultat> resultat = Internships->SupprimerTableau({9999}, OOT_ContinuerSiErreur);
  ASSERT_TRUE(Partiel(resultat));
  EXPECT_EQ(Numeros(Partiel(resultat)->NumerosEnErreur()), (VN{9999}));
}

TEST_F(Stages, CreationDeStage) {
  const uint32_t sujet =
      LigneRemplie<TypeSujetDeStage>(*Base().XiSujetDeStage(), [](auto& S) { S.Libelle = u"Vente"; });
  uint32_t cree = 0;
  Internships->Creer(Session, DemiPensionnaire, Entreprise, sujet, cree);
  const TypeStage lu = Lire(*Base().XiStage(), cree);
  EXPECT_EQ((VN{lu.NumeroSessionDeStage, lu.NumeroEleve, lu.NumeroEntreprise, lu.NumeroSujetDeStage}),
            (VN{Session, DemiPensionnaire, Entreprise, sujet}));
  EXPECT_EQ(lu.Etat, ST_AVenir);
}

// ---- head offices

// The first contact change creates the contact record and links it; the
// next ones change that same record.
TEST_F(Stages, CoordonneesDuSiegeCreeesUneFois) {
  uint32_t siege = 0;
  Sieges->Creer(u"ACME Holding", siege);
  TypeCoordonnees coordonnees{};
  coordonnees.Adresse1 = u"1 rue de la Paix";
  Sieges->ModifierCoordonnees(siege, coordonnees);
  const uint32_t numero = Lire(*Base().XiSiegeSocial(), siege).NumeroCoordonnees;
  ASSERT_NE(numero, 0u);
  EXPECT_EQ(Lire(*Base().XiCoordonnees(), numero).Adresse1, u"1 rue de la Paix");
  coordonnees.Adresse1 = u"2 place d'Italie";
  Sieges->ModifierCoordonnees(siege, coordonnees);
  EXPECT_EQ(Lire(*Base().XiSiegeSocial(), siege).NumeroCoordonnees, numero);
  EXPECT_EQ(Base().XiCoordonnees()->NbArticles(), 1);
  EXPECT_EQ(Lire(*Base().XiCoordonnees(), numero).Adresse1, u"2 place d'Italie");
  EXPECT_THROW(Sieges->ModifierCoordonnees(9999, coordonnees), EExceptionArticleInexistant);
}

// Each contact field is stored in the contact record, made by the first
// one; the legal numbers, the policy and the insurance company in the
// head office itself.
TEST_F(Stages, ChampsDuSiegeEnregistres) {
  uint32_t siege = 0;
  Sieges->Creer(u"ACME Holding", siege);
  const uint32_t ville = CreerLigne<TypeVille>(*Base().XiVille(), [](TypeVille& V) { V.Libelle = u"LYON"; });
  const uint32_t assureur =
      LigneRemplie<TypeCompagnieAssurance>(*Base().XiCompagnieAssurance(), [](auto& C) { C.Nom = u"MAIF"; });
  Sieges->ModifierAdresse1(siege, u"a1");
  const uint32_t numero = Lire(*Base().XiSiegeSocial(), siege).NumeroCoordonnees;
  ASSERT_NE(numero, 0u);
  Sieges->ModifierAdresse2(siege, u"a2");
  Sieges->ModifierAdresse3(siege, u"a3");
  Sieges->ModifierAdresse4(siege, u"a4");
  Sieges->ModifierCodePostal(siege, u"69001");
  Sieges->ModifierVille(siege, ville);
  Sieges->ModifierTelFixe(siege, u"0401");
  Sieges->ModifierTelMobile(siege, TypeTelephonePortable{u"33", u"0601"});
  Sieges->ModifierFax(siege, u"0402");
  Sieges->ModifierEMail(siege, u"siege@acme.fr");
  Sieges->ModifierNom(siege, u"ACME SA");
  Sieges->ModifierNoSIRET(siege, u"123");
  Sieges->ModifierNoURSSAF(siege, u"456");
  Sieges->ModifierPoliceAssurance(siege, u"P-789");
  Sieges->ModifierNumeroCompagnieAssurance(siege, assureur);
  EXPECT_EQ(Base().XiCoordonnees()->NbArticles(), 1);
  const TypeCoordonnees c = Lire(*Base().XiCoordonnees(), numero);
  EXPECT_EQ(
      (std::vector<Chaine>{c.Adresse1, c.Adresse2, c.Adresse3, c.Adresse4, c.CodePostal, c.TelephoneFixe,
                           c.TelephonePortable.Indicatif, c.TelephonePortable.Numero, c.AutreTelephone, c.Email}),
      (std::vector<Chaine>{u"a1", u"a2", u"a3", u"a4", u"69001", u"0401", u"33", u"0601", u"0402", u"siege@acme.fr"}));
  EXPECT_EQ(c.NumeroVille, ville);
  const TypeSiegeSocial s = Lire(*Base().XiSiegeSocial(), siege);
  EXPECT_EQ((std::vector<Chaine>{s.Nom, s.NoSIRET, s.NoURSSAF, s.PoliceAssurance}),
            (std::vector<Chaine>{u"ACME SA", u"123", u"456", u"P-789"}));
  EXPECT_EQ(s.NumeroCompagnieAssurance, assureur);
  Sieges->ModifierNumeroCompagnieAssurance(siege, 0);
  EXPECT_EQ(Lire(*Base().XiSiegeSocial(), siege).NumeroCompagnieAssurance, 0u);

  // A head office that is no row, a town or insurer that is none: refused,
  // nothing changed.
  const std::string etat = Etat();
  EXPECT_THROW(Sieges->ModifierAdresse1(9999, u"x"), EExceptionArticleInexistant);
  EXPECT_THROW(Sieges->ModifierNoSIRET(9999, u"x"), EExceptionArticleInexistant);
  EXPECT_ANY_THROW(Sieges->ModifierNumeroCompagnieAssurance(siege, 9999));
  EXPECT_EQ(Etat(), etat);
}

// The whole record replaces the row with its stored Ident.
TEST_F(Stages, SiegeSurModele) {
  uint32_t siege = 0;
  Sieges->Creer(u"ACME", siege);
  const uint32_t ident = Lire(*Base().XiSiegeSocial(), siege).Ident;
  TypeSiegeSocial record{};
  record.Ident = ident + 100;
  record.Nom = u"ACME Groupe";
  record.NoSIRET = u"42";
  Sieges->ModifierSurModele(siege, record);
  const TypeSiegeSocial lu = Lire(*Base().XiSiegeSocial(), siege);
  EXPECT_EQ(lu.Ident, ident);
  EXPECT_EQ(lu.Nom, u"ACME Groupe");
  EXPECT_EQ(lu.NoSIRET, u"42");
  EXPECT_THROW(Sieges->ModifierSurModele(9999, record), EExceptionArticleInexistant);
}

// The companies are detached one by one through their service, then the
// head office goes; its contact record stays. The array answers its
// partial result.
TEST_F(Stages, SuppressionDuSiege) {
  uint32_t siege = 0;
  Sieges->Creer(u"ACME Holding", siege);
  Sieges->ModifierAdresse1(siege, u"a1");
  const uint32_t coordonnees = Lire(*Base().XiSiegeSocial(), siege).NumeroCoordonnees;
  const uint32_t autre =
      CreerLigne<TypeEntreprise>(*Base().XiEntreprise(), [](TypeEntreprise& E) { E.RaisonSociale = u"BTP"; });
  for (const uint32_t e : {Entreprise, autre})
    Changer(*Base().XiEntreprise(), e, [&](TypeEntreprise& E) { E.NumeroSiegeSocial = siege; });
  Sieges->Supprimer(siege);
  EXPECT_FALSE(Base().XiSiegeSocial()->ArticleExiste(siege));
  EXPECT_EQ(Lire(*Base().XiEntreprise(), Entreprise).NumeroSiegeSocial, 0u);
  EXPECT_EQ(Lire(*Base().XiEntreprise(), autre).NumeroSiegeSocial, 0u);
  EXPECT_TRUE(Base().XiCoordonnees()->ArticleExiste(coordonnees));

  uint32_t s1 = 0;
  uint32_t s3 = 0;
  Sieges->Creer(u"A", s1);
  Sieges->Creer(u"C", s3);
  IPtr<IResultat> resultat = Sieges->SupprimerTableau({s1, 9999, s3}, OOT_ContinuerSiErreur);
  ASSERT_TRUE(Partiel(resultat));
  EXPECT_EQ(Partiel(resultat)->NombreReussites(), 2);
  EXPECT_EQ(Numeros(Partiel(resultat)->NumerosEnErreur()), (VN{9999}));
  EXPECT_EQ(Base().XiSiegeSocial()->NbArticles(), 0);
  Sieges->Creer(u"D", s1);
  resultat = Sieges->SupprimerTableau({s1}, OOT_ContinuerSiErreurRetourSucces);
  ASSERT_TRUE(Partiel(resultat));
  EXPECT_EQ(Partiel(resultat)->NombreReussites(), 1);
  EXPECT_FALSE(Sieges->SupprimerTableau({}, OOT_ContinuerSiErreur));
  EXPECT_THROW(Sieges->SupprimerTableau({9999}, OOT_AnnulerSiErreur), EResultat);
}

}  // namespace ServicesStagesTest
