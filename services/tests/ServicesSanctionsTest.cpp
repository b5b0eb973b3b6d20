// The sanctions' service on a grid of ten places a day open from Monday to
// Friday, today fixed on Wednesday 13 January 2027 at ten, both meals in
// use: a half-boarder who eats at noon every weekday but Wednesday and a
// boarder who takes both meals every weekday. The meals an exclusion plans
// as absences (with the real meal-absence service, or a recording double
// for the order of the calls and its refusals), the rules of the dates and
// durations, a definitive exclusion's year end and pupil's leaving date,
// the incident files that follow a sanction, and every change undone whole
// when its write is refused.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "base/BaseXiTrv.h"
#include "datacore/ExceptionsXi.h"
#include "foundation/ExceptionResultat.h"
#include "platform/DateHeure.h"
#include "platform/Exceptions.h"
#include "services/interfaces/ServiceTrv_AbsenceRepas.h"
#include "services/interfaces/ServiceTrv_Eleve.h"
#include "services/interfaces/ServiceTrv_Sanction.h"
#include "services/interfaces/ServiceTrv_SuiviAbsenceRetard.h"
#include "services/interfaces/TypesServices.h"
#include "services/s17-school-life/ImplServiceTrv_AbsenceRepas.h"
#include "services/s17-school-life/ImplServiceTrv_ControleDemiPension.h"
#include "services/s17-school-life/ImplServiceTrv_Dossier.h"
#include "services/s17-school-life/ImplServiceTrv_ElementDossier.h"
#include "services/s19-relations/ImplServiceTrv_Sanction.h"
#include "services/tests/DossiersEssai.h"
#include "services/tests/ResultatsServicesEssai.h"
#include "tables/reference/ParametresTrv_Annee.h"
#include "tables/reference/ParametresTrv_Configuration.h"
#include "tables/reference/ParametresTrv_Grille.h"
#include "tables/reference/TableTrv_Eleve.h"
#include "tables/reference/TableTrv_RegimeEleve.h"
#include "tables/teaching/TableTrv_AbsenceRepas.h"
#include "tables/teaching/TableTrv_ControleDemiPension.h"
#include "tables/teaching/TableTrv_LettreType.h"
#include "tables/teaching/TableTrv_NatureSanction.h"
#include "tables/teaching/TableTrv_SMSType.h"

namespace ServicesSanctionsTest {

using LignesEssai::Changer;
using LignesEssai::LigneBrute;
using LignesEssai::Lire;
using ResultatsServicesEssai::Numeros;
using ResultatsServicesEssai::Partiel;

const TDateTime cLundi11 = EncodeDate(2027, 1, 11);
const TDateTime cMardi12 = EncodeDate(2027, 1, 12);
const TDateTime cMercredi13 = EncodeDate(2027, 1, 13);
const TDateTime cJeudi14 = EncodeDate(2027, 1, 14);
const TDateTime cVendredi15 = EncodeDate(2027, 1, 15);
const TDateTime cLundi18 = EncodeDate(2027, 1, 18);
const TDateTime cMardi19 = EncodeDate(2027, 1, 19);
const TDateTime cPremiereDate = EncodeDate(2026, 9, 1);
const TDateTime cDerniereDate = EncodeDate(2027, 7, 4);

const TypeRepasEleve cMidi{RepasMidi};
const TypeRepasEleve cDeuxRepas{RepasMidi, RepasSoir};

using TLignes = std::vector<std::string>;

std::string Texte(TDateTime ADate) { return TDoublesServices::Valeur(&ADate, &TypeInfo_TDateTime); }

// A meal as the tests name it: "14 midi", "15 soir".
std::string Repas(TDateTime ADate, TypeGenreRepasEleve ARepas) {
  int annee = 0, mois = 0, jour = 0;
  DecodeDate(ADate, annee, mois, jour);
  return std::to_string(jour) + (ARepas == RepasMidi ? " midi" : " soir");
}

class Sanctions : public TDossiersEssai {
 protected:
  void SetUp() override {
    TDossiersEssai::SetUp();
    TBaseXiTrv& b = Base();
    CreerService<TServiceSanction>(B.Liste(), &b, B.NetBase());
    CreerService<TServiceAbsenceRepas>(B.Liste(), &b, B.NetBase());
    CreerService<TServiceControleDemiPension>(B.Liste(), &b, B.NetBase());
    CreerService<TServiceDossier>(B.Liste(), &b, B.NetBase());
    CreerService<TServiceElementDossier>(B.Liste(), &b, B.NetBase());
    ServiceTrv_Sanction::ServiceSanction(B.Liste(), S);
    D.Simuler(DescriptionServiceSuiviAbsenceRetard);
    // The leaving date written as the pupils' service would.
    D.Simuler(DescriptionServiceEleve, [this](int32_t ASlot, void* const* A) {
      if (DoublesServicesEssai::Methode(DescriptionServiceEleve, ASlot, u"ModifierDateSortieEtablissement"))
        Changer(*Base().XiEleve(), ArgumentService<uint32_t>(A, 0),
                [&](TypeEleve& E) { E.DateSortieEtablissement = ArgumentService<TDateTime>(A, 1); });
    });

    TParametresGrille& grille = *b.ParametresGrille();
    grille.SetPremierJourSemaine(2);  // Monday: rank 0
    grille.SetJoursOuvres(TypeDrapeauxJours{true, true, true, true, true, false, false});
    grille.SetPlacesParSequence(1);
    grille.SetSequencesParJour(10);
    grille.SetPlaceDemiJourneeAbsence(5);
    b.ParametresAnnee()->SetPremiereEtDerniereDate(cPremiereDate, cDerniereDate, false);
    b.ParametresConfiguration()->SetActivationParGenreRepas(RepasMidi, true);
    b.ParametresConfiguration()->SetActivationParGenreRepas(RepasSoir, true);
    FixerHorloge(cMercredi13 + 10.0 / 24);

    TypeRegimeEleve demiPension{};
    demiPension.LibelleLong = u"Demi-pensionnaire";
    demiPension.GenreRegime = cMidi;
    TypeRegimeEleve internat{};
    internat.LibelleLong = u"Interne";
    internat.GenreRegime = cDeuxRepas;
    const uint32_t regimeDP = LigneBrute(*b.XiRegimeEleve(), demiPension);
    const uint32_t regimeInterne = LigneBrute(*b.XiRegimeEleve(), internat);
    DemiPensionnaire = Eleve;
    Interne = B.CreerEleve(u"DURAND", 0);
    Changer(*b.XiEleve(), DemiPensionnaire, [&](TypeEleve& E) {
      E.ScolariteActive.NumeroRegimeEleve = regimeDP;
      E.RegimeHebdomadaire = {cMidi, cMidi, {}, cMidi, cMidi, {}, {}};
    });
    Changer(*b.XiEleve(), Interne, [&](TypeEleve& E) {
      E.ScolariteActive.NumeroRegimeEleve = regimeInterne;
      E.RegimeHebdomadaire = {cDeuxRepas, cDeuxRepas, cDeuxRepas, cDeuxRepas, cDeuxRepas, {}, {}};
    });

    Lettre = LigneBrute(*b.XiLettreType(), TypeLettreTypeCP{});
    SMS = LigneBrute(*b.XiSMSType(), TypeSMSTypeCP{});
    Temporaire = Nature(GS_ExclusionTemporaire, Lettre, SMS);
    ExclusionInternat = Nature(GS_ExclusionInternat);
    ExclusionDP = Nature(GS_ExclusionDP);
    Avertissement = Nature(GS_Avertissement);
    Definitive = Nature(GS_ExclusionDefinitive);
    Comportement = Objet(CD_Comportement);
  }
  void TearDown() override {
    S.reset();
    LibererHorloge();
  }

  TXiSanction& Table() const { return *Base().XiSanction(); }
  TXiAbsenceRepas& Absences() const { return *Base().XiAbsenceRepas(); }
  uint32_t Nature(TypeGenreSanction AGenre, uint32_t ALettre = 0, uint32_t ASMS = 0) {
    TypeNatureSanction nature{};
    nature.Libelle = u"Nature " + std::u16string(1, static_cast<char16_t>(u'A' + AGenre));
    nature.GenreSanction = AGenre;
    nature.NumeroLettreType = ALettre;
    nature.NumeroSMSType = ASMS;
    return LigneBrute(*Base().XiNatureSanction(), nature);
  }
  TypeSanction Ligne(uint32_t AEleve, uint32_t ANature, TDateTime ADebut, TDateTime AFin, float ADuree,
                     TypeGenreDureeSanction AGenre = DS_Jour) const {
    TypeSanction sanction{};
    sanction.NumeroEleve = AEleve;
    sanction.NumeroNatureSanction = ANature;
    sanction.NumeroObjetDossier = Comportement;
    sanction.DateDemande = cLundi11;
    sanction.DateDebut = ADebut;
    sanction.DateFin = AFin;
    sanction.Duree = ADuree;
    sanction.GenreDuree = AGenre;
    return sanction;
  }
  // A sanction made straight in its table: no meal planned for it.
  uint32_t Brute(uint32_t AEleve, uint32_t ANature, TDateTime ADebut, TDateTime AFin, float ADuree,
                 TypeGenreDureeSanction AGenre = DS_Jour) {
    return LigneBrute(Table(), Ligne(AEleve, ANature, ADebut, AFin, ADuree, AGenre));
  }
  // A sanction made by the service, its meals planned.
  uint32_t Creee(uint32_t AEleve, uint32_t ANature, TDateTime ADebut, TDateTime AFin, float ADuree,
                 TypeGenreDureeSanction AGenre = DS_Jour) {
    TypeSanction sanction = Ligne(AEleve, ANature, ADebut, AFin, ADuree, AGenre);
    uint32_t cree = 0;
    S->Creer(sanction, cree);
    return cree;
  }
  // The pupil's meals planned as absences, by date, lunch first.
  TLignes Prevus(uint32_t AEleve) const {
    TLignes prevus;
    for (const uint32_t numero : Absences().NumerosAbsencesRepasDEleve(AEleve)) {
      const TypeAbsenceRepas absence = Lire(Absences(), numero);
      for (const TypeGenreRepasEleve repas : {RepasMidi, RepasSoir})
        if (absence.GenreAbsenceRepas[repas].Contient(EAR_Prevue)) prevus.push_back(Repas(absence.DateRepas, repas));
    }
    return prevus;
  }
  // The meal-absence service replaced by a recording double.
  void SimulerAbsencesRepas() { D.Simuler(DescriptionServiceAbsenceRepas); }
  static std::string Appel(uint32_t AEleve, TDateTime ADate, TypeGenreRepasEleve ARepas,
                           TypeGenreActionEtatAbsenceRepas AAction) {
    return "IServiceAbsenceRepas.CreerSupprimerOuModifierPourEleveNumeroALaDate(" + std::to_string(AEleve) + "," +
           Texte(ADate) + "," + std::to_string(ARepas) + ",0," + std::to_string(AAction) + ",1)";
  }
  // The journal's lines of the meal-absence double.
  TLignes AppelsRepas() const {
    TLignes appels;
    for (const std::string& ligne : D.Journal())
      if (ligne.rfind("IServiceAbsenceRepas.", 0) == 0) appels.push_back(ligne);
    return appels;
  }
  TDateTime DateSortie(uint32_t AEleve) const { return Lire(*Base().XiEleve(), AEleve).DateSortieEtablissement; }
  std::string Etat() const {
    return TBaseServicesEssai::Etat({&Table(), &Absences(), &Dossiers(), &Elements(), Base().XiEleve()});
  }

  IPtr<IServiceSanction> S;
  uint32_t DemiPensionnaire = 0, Interne = 0;
  uint32_t Lettre = 0, SMS = 0;
  uint32_t Temporaire = 0, ExclusionInternat = 0, ExclusionDP = 0, Avertissement = 0, Definitive = 0;
  uint32_t Comportement = 0;
};

// ---------------------------------------------------------------- meals

TEST_F(Sanctions, LesRepasPrevusSuiventLeGenreLesJoursEtAujourdhui) {
  struct Cas {
    const char* Nom;
    bool Interne;
    uint32_t Nature;
    TDateTime Debut, Fin;
    float Duree;
    TypeGenreDureeSanction Genre;
    TLignes Prevus;
  };
  const Cas cas[] = {
      {"un jour où il mange: ce midi seul, quelle que soit la fin", false, Temporaire, cJeudi14, cLundi18,
       1, DS_Jour, {"14 midi"}},
      {"un jour où il ne mange pas: tous les jours jusqu'à la fin", false, Temporaire, cMercredi13,
       cVendredi15, 1, DS_Jour, {"14 midi", "15 midi"}},
      {"une semaine d'un jour reste une période", false, Temporaire, cJeudi14, cLundi18, 1, DS_Semaine,
       {"14 midi", "15 midi", "18 midi"}},
      {"avant aujourd'hui: aucun repas", true, Temporaire, cLundi11, cMardi12, 2, DS_Jour, {}},
      {"à cheval sur aujourd'hui: aujourd'hui et après", true, Temporaire, cMardi12, cJeudi14, 3, DS_Jour,
       {"13 midi", "13 soir", "14 midi", "14 soir"}},
      {"exclusion de l'internat: les soirs", true, ExclusionInternat, cJeudi14, cVendredi15, 2, DS_Jour,
       {"14 soir", "15 soir"}},
      {"exclusion de la demi-pension: les midis", true, ExclusionDP, cJeudi14, cVendredi15, 2, DS_Jour,
       {"14 midi", "15 midi"}},
      {"avertissement: rien", true, Avertissement, cJeudi14, cVendredi15, 2, DS_Jour, {}},
      {"sans début: rien", true, Temporaire, 0, cVendredi15, 2, DS_Jour, {}},
  };
  for (const Cas& c : cas) {
    const uint32_t eleve = c.Interne ? Interne : DemiPensionnaire;
    const uint32_t sanction = Creee(eleve, c.Nature, c.Debut, c.Fin, c.Duree, c.Genre);
    EXPECT_EQ(Prevus(eleve), c.Prevus) << c.Nom;
    // Deleted, it takes its meals with it.
    S->Supprimer(sanction);
    EXPECT_EQ(Prevus(eleve), TLignes{}) << c.Nom;
  }
}

TEST_F(Sanctions, LesRepasSontSuivisJourParJourLeMidiAvantLeSoir) {
  SimulerAbsencesRepas();
  Creee(Interne, Temporaire, cJeudi14, cVendredi15, 2);
  EXPECT_EQ(AppelsRepas(), (TLignes{Appel(Interne, cJeudi14, RepasMidi, tGEAR_Ajoute),
                                    Appel(Interne, cJeudi14, RepasSoir, tGEAR_Ajoute),
                                    Appel(Interne, cVendredi15, RepasMidi, tGEAR_Ajoute),
                                    Appel(Interne, cVendredi15, RepasSoir, tGEAR_Ajoute)}));
}

TEST_F(Sanctions, UnRepasVerrouilleOuNonGereNEstPasTouche) {
  TypeControleDemiPension controle{};
  controle.Date = cJeudi14;
  controle.Verrouille = {true, false};
  LigneBrute(*Base().XiControleDemiPension(), controle);
  SimulerAbsencesRepas();
  Creee(Interne, Temporaire, cJeudi14, cJeudi14, 2);
  EXPECT_EQ(AppelsRepas(), TLignes{Appel(Interne, cJeudi14, RepasSoir, tGEAR_Ajoute)});
  // With no meal in use, nothing is followed.
  Base().ParametresConfiguration()->SetActivationParGenreRepas(RepasMidi, false);
  Base().ParametresConfiguration()->SetActivationParGenreRepas(RepasSoir, false);
  Creee(Interne, Temporaire, cVendredi15, cVendredi15, 1);
  EXPECT_EQ(AppelsRepas().size(), 1u);
}

TEST_F(Sanctions, UnRepasRefuseNArretePasLesAutres) {
  SimulerAbsencesRepas();
  D.EchouerAuAppel(1, [] { throw Exception(u"refusé"); });
  const uint32_t sanction = Creee(DemiPensionnaire, Temporaire, cJeudi14, cLundi18, 3);
  EXPECT_TRUE(Table().ArticleExiste(sanction));
  EXPECT_EQ(AppelsRepas(), (TLignes{Appel(DemiPensionnaire, cJeudi14, RepasMidi, tGEAR_Ajoute),
                                    Appel(DemiPensionnaire, cVendredi15, RepasMidi, tGEAR_Ajoute),
                                    Appel(DemiPensionnaire, cLundi18, RepasMidi, tGEAR_Ajoute)}));
}

TEST_F(Sanctions, UnDebutDeplaceEnleveLAnciennePeriodeAvantDAjouterLaNouvelle) {
  const uint32_t sanction = Brute(DemiPensionnaire, Temporaire, cJeudi14, cVendredi15, 2);
  SimulerAbsencesRepas();
  S->ModifierDateDebut(sanction, cLundi18);
  EXPECT_EQ(AppelsRepas(), (TLignes{Appel(DemiPensionnaire, cJeudi14, RepasMidi, tGEAR_Enleve),
                                    Appel(DemiPensionnaire, cVendredi15, RepasMidi, tGEAR_Enleve),
                                    Appel(DemiPensionnaire, cLundi18, RepasMidi, tGEAR_Ajoute),
                                    Appel(DemiPensionnaire, cMardi19, RepasMidi, tGEAR_Ajoute)}));
  EXPECT_EQ(Lire(Table(), sanction).DateFin, cMardi19);
}

TEST_F(Sanctions, LesChangementsDeplacentLesRepasPrevus) {
  const uint32_t sanction = Creee(Interne, Temporaire, cJeudi14, cVendredi15, 2);
  S->ModifierNature(sanction, ExclusionInternat);
  EXPECT_EQ(Prevus(Interne), (TLignes{"14 soir", "15 soir"}));
  S->ModifierDateFin(sanction, cJeudi14);
  EXPECT_EQ(Prevus(Interne), (TLignes{"14 soir"}));
  TypeSanction ligne = Lire(Table(), sanction);
  ligne.NumeroNatureSanction = ExclusionDP;
  ligne.DateFin = cLundi18;
  ligne.Duree = 3;
  ligne.Ident = 0;
  S->Modifier(sanction, ligne);
  EXPECT_EQ(ligne.Ident, Lire(Table(), sanction).Ident);
  EXPECT_EQ(Prevus(Interne), (TLignes{"14 midi", "15 midi", "18 midi"}));
  S->ModifierNature(sanction, Avertissement);
  EXPECT_EQ(Prevus(Interne), TLignes{});
}

// Each change of a sanction with its meals is whole: a refused write gives
// the planned absences back as they were.
TEST_F(Sanctions, UneEcritureRefuseeLaisseLesRepasPrevus) {
  const uint32_t sanction = Creee(DemiPensionnaire, Temporaire, cJeudi14, cVendredi15, 2);
  ASSERT_EQ(Prevus(DemiPensionnaire), (TLignes{"14 midi", "15 midi"}));
  struct Cas {
    const char* Nom;
    std::function<void()> Appel;
  };
  const Cas cas[] = {
      {"Modifier vers un objet absent",
       [&] {
         TypeSanction ligne = Lire(Table(), sanction);
         ligne.NumeroObjetDossier = 999;
         S->Modifier(sanction, ligne);
       }},
      {"ModifierNature vers une nature absente", [&] { S->ModifierNature(sanction, 999); }},
  };
  const std::string avant = Etat();
  for (const Cas& c : cas) {
    EXPECT_THROW(c.Appel(), Exception) << c.Nom;
    EXPECT_EQ(Prevus(DemiPensionnaire), (TLignes{"14 midi", "15 midi"})) << c.Nom;
    EXPECT_EQ(Etat(), avant) << c.Nom;
  }
}

// ---------------------------------------------------------------- dates and durations

TEST_F(Sanctions, CreerCompteLesJoursEtPrendLesModelesDeLaNature) {
  TypeSanction ligne = Ligne(0, Temporaire, cLundi11, cVendredi15, 0);
  ligne.GenreDuree = DS_Mois;
  uint32_t cree = 0;
  S->Creer(ligne, cree);
  const TypeSanction stockee = Lire(Table(), cree);
  EXPECT_EQ(stockee.Duree, 5.0f);
  EXPECT_EQ(stockee.GenreDuree, DS_Jour);
  EXPECT_EQ(stockee.NumeroLettreType, Lettre);
  EXPECT_EQ(stockee.NumeroSMSType, SMS);
  EXPECT_EQ(ligne.Ident, stockee.Ident);

  // A duration given, or an end missing, is kept.
  ligne = Ligne(0, Temporaire, cLundi11, 0, 0, DS_Semaine);
  S->Creer(ligne, cree);
  EXPECT_EQ(Lire(Table(), cree).Duree, 0.0f);
  EXPECT_EQ(Lire(Table(), cree).GenreDuree, DS_Semaine);
  // A broken reference is refused before anything is made.
  const std::string avant = Etat();
  ligne = Ligne(Interne, Temporaire, cJeudi14, cVendredi15, 2);
  ligne.NumeroPersonnel = 999;
  EXPECT_THROW(S->Creer(ligne, cree), EExceptionReferencementInvalide);
  EXPECT_EQ(Etat(), avant);
}

TEST_F(Sanctions, LaDureeDeplaceLaFinSansDepasserLAnnee) {
  struct Cas {
    const char* Nom;
    TDateTime Debut, Fin;
    float Duree;
    TypeGenreDureeSanction Genre;
    TDateTime FinAttendue;
    float DureeAttendue;
    TypeGenreDureeSanction GenreAttendu;
  };
  const TDateTime debut = cDerniereDate - 9;
  const Cas cas[] = {
      {"deux semaines à neuf jours de la fin de l'année", debut, debut + 1, 2, DS_Semaine, cDerniereDate, 10, DS_Jour},
      {"trois jours", debut, debut + 1, 3, DS_Jour, debut + 2, 3, DS_Jour},
      {"un jour finit le premier", debut, debut + 5, 1, DS_Jour, debut, 1, DS_Jour},
      {"déjà à sa fin", debut, debut + 6, 1, DS_Semaine, debut + 6, 1, DS_Semaine},
      {"sans fin", debut, 0, 2, DS_Semaine, 0, 2, DS_Semaine},
  };
  for (const Cas& c : cas) {
    const uint32_t sanction = Brute(0, Avertissement, c.Debut, c.Fin, 1);
    S->ModifierDuree(sanction, c.Duree, c.Genre);
    const TypeSanction ligne = Lire(Table(), sanction);
    EXPECT_EQ(ligne.DateFin, c.FinAttendue) << c.Nom;
    EXPECT_EQ(ligne.Duree, c.DureeAttendue) << c.Nom;
    EXPECT_EQ(ligne.GenreDuree, c.GenreAttendu) << c.Nom;
  }
  // The unit alone moves the end by the same rule.
  const uint32_t sanction = Brute(0, Avertissement, cLundi11, cLundi11, 1);
  S->ModifierGenreDuree(sanction, DS_Semaine);
  EXPECT_EQ(Lire(Table(), sanction).DateFin, cLundi11 + 6);
  EXPECT_EQ(Lire(Table(), sanction).GenreDuree, DS_Semaine);
}

TEST_F(Sanctions, LaFinCompteLesJoursSaufPourUneExclusionTemporaire) {
  struct Cas {
    const char* Nom;
    uint32_t Nature;
    TDateTime Fin;
    float Duree;
    TypeGenreDureeSanction Genre;
  };
  const Cas cas[] = {
      {"exclusion de la demi-pension", ExclusionDP, cVendredi15, 5, DS_Jour},
      {"le jour même", ExclusionDP, cLundi11 + 0.5, 1, DS_Jour},
      {"exclusion temporaire: durée gardée", Temporaire, cVendredi15, 2, DS_Semaine},
      // An end cleared while the start stays has no day count.
      {"fin effacée: durée gardée", ExclusionDP, 0, 2, DS_Semaine},
  };
  for (const Cas& c : cas) {
    const uint32_t sanction = Brute(0, c.Nature, cLundi11, cMardi12, 2, DS_Semaine);
    S->ModifierDateFin(sanction, c.Fin);
    const TypeSanction ligne = Lire(Table(), sanction);
    EXPECT_EQ(ligne.DateFin, c.Fin) << c.Nom;
    EXPECT_EQ(ligne.Duree, c.Duree) << c.Nom;
    EXPECT_EQ(ligne.GenreDuree, c.Genre) << c.Nom;
  }
}

TEST_F(Sanctions, LeDebutEntraineLaFin) {
  struct Cas {
    const char* Nom;
    TDateTime Fin;
    float Duree;
    TDateTime Debut;
    TDateTime FinAttendue;
  };
  const Cas cas[] = {
      {"sans fin: la durée en jours", 0, 3, cLundi18, cLundi18 + 2},
      {"fin dépassée: la durée en jours", cVendredi15, 2, cLundi18, cMardi19},
      {"fin dépassée, durée sous un jour", cVendredi15, 0.5, cLundi18, cLundi18},
      {"fin encore après le début: gardée", cMardi19, 2, cLundi18, cMardi19},
      {"début effacé: la fin aussi", cVendredi15, 2, 0, 0},
  };
  for (const Cas& c : cas) {
    const uint32_t sanction = Brute(Interne, Avertissement, cJeudi14, c.Fin, c.Duree, DS_Semaine);
    S->ModifierDateDebut(sanction, c.Debut);
    EXPECT_EQ(Lire(Table(), sanction).DateDebut, c.Debut) << c.Nom;
    EXPECT_EQ(Lire(Table(), sanction).DateFin, c.FinAttendue) << c.Nom;
  }
  EXPECT_TRUE(D.Journal().empty());
}

TEST_F(Sanctions, UneExclusionDefinitiveFinitLAnneeEtFaitSortirLEleve) {
  const uint32_t sanction = Creee(Interne, Definitive, cJeudi14, 0, 0);
  TypeSanction ligne = Lire(Table(), sanction);
  EXPECT_EQ(ligne.DateFin, cDerniereDate);
  EXPECT_EQ(ligne.Duree, static_cast<float>(cDerniereDate - cJeudi14 + 1));
  EXPECT_EQ(ligne.GenreDuree, DS_Jour);
  EXPECT_EQ(DateSortie(Interne), cJeudi14);

  S->ModifierDateDebut(sanction, 0);
  ligne = Lire(Table(), sanction);
  EXPECT_EQ(ligne.DateDebut, 0);
  EXPECT_EQ(ligne.DateFin, 0);
  EXPECT_EQ(DateSortie(Interne), 0);

  // A start outside the year touches neither.
  Changer(*Base().XiEleve(), Interne, [](TypeEleve& E) { E.DateSortieEtablissement = 46000; });
  S->ModifierDateDebut(sanction, cDerniereDate + 3);
  EXPECT_EQ(Lire(Table(), sanction).DateFin, cDerniereDate + 3);
  EXPECT_EQ(DateSortie(Interne), 46000);
}

// ---------------------------------------------------------------- incident files

TEST_F(Sanctions, UneSanctionSeuleDansSonDossierLEmporte) {
  const uint32_t seule = Brute(DemiPensionnaire, Avertissement, 0, 0, 0);
  const uint32_t dossierSeul = Dossier(Comportement);
  Element(dossierSeul, GE_Sanction, seule);
  const uint32_t accompagnee = Brute(DemiPensionnaire, Avertissement, 0, 0, 0);
  const uint32_t dossierPartage = Dossier(Comportement);
  const uint32_t elementSanction = Element(dossierPartage, GE_Sanction, accompagnee);
  const uint32_t elementPunition = Element(dossierPartage, GE_Punition, Punition(Comportement));

  S->Supprimer(seule);
  EXPECT_FALSE(Table().ArticleExiste(seule));
  EXPECT_FALSE(Dossiers().ArticleExiste(dossierSeul));

  S->Supprimer(accompagnee);
  EXPECT_TRUE(Dossiers().ArticleExiste(dossierPartage));
  EXPECT_FALSE(Elements().ArticleExiste(elementSanction));
  EXPECT_EQ(Numeros(Elements().NumerosElementsDeDossier(dossierPartage)), (std::vector<uint32_t>{elementPunition}));

  EXPECT_THROW(S->Supprimer(0), EExceptionArticleInexistant);
  EXPECT_THROW(S->Supprimer(seule), EExceptionArticleInexistant);
}

TEST_F(Sanctions, LObjetDuDossierSuitCeluiDeLaSanction) {
  const uint32_t sante = Objet(CD_Sante);
  const uint32_t autreObjet = Objet(CD_Comportement);
  const uint32_t sanction = Brute(DemiPensionnaire, Avertissement, 0, 0, 0);
  const uint32_t dossierMeme = Dossier(Comportement);
  Element(dossierMeme, GE_Sanction, sanction);
  const uint32_t dossierAutre = Dossier(autreObjet);
  Element(dossierAutre, GE_Sanction, sanction);
  S->ModifierObjetDossier(sanction, sante);
  EXPECT_EQ(Lire(Table(), sanction).NumeroObjetDossier, sante);
  EXPECT_EQ(Lire(Dossiers(), dossierMeme).NumeroObjetDossier, sante);
  EXPECT_EQ(Lire(Dossiers(), dossierAutre).NumeroObjetDossier, autreObjet);
  // An object that does not exist undoes the files' change too.
  const std::string avant = Etat();
  EXPECT_THROW(S->ModifierObjetDossier(sanction, 999), Exception);
  EXPECT_EQ(Etat(), avant);
}

TEST_F(Sanctions, LaDepersonnalisationEstEntiereOuNulle) {
  const uint32_t a = Creee(DemiPensionnaire, Temporaire, cJeudi14, cVendredi15, 2);
  const uint32_t dossier = Dossier(Comportement);
  Element(dossier, GE_Sanction, a);
  const std::string avant = Etat();
  EXPECT_THROW(S->DepersonnaliserTableau({a, a + 40}, OOT_ContinuerSiErreur), EExceptionArticleInexistant);
  EXPECT_EQ(Etat(), avant);

  S->DepersonnaliserTableau({a}, OOT_AnnulerSiErreur);
  EXPECT_EQ(Lire(Table(), a).NumeroEleve, 0u);
  EXPECT_FALSE(Dossiers().ArticleExiste(dossier));
  EXPECT_EQ(Prevus(DemiPensionnaire), TLignes{});
}

// ---------------------------------------------------------------- plain fields and arrays

TEST_F(Sanctions, LesChampsSimplesEtLeursTableaux) {
  const uint32_t a = Brute(DemiPensionnaire, Avertissement, 0, 0, 0);
  const uint32_t b = Brute(Interne, Avertissement, 0, 0, 0);
  S->ModifierLettreType(a, Lettre);
  S->ModifierSMSType(a, SMS);
  S->ModifierCommentaire(a, u"Insolence");
  S->ModifierDate(a, cMardi12);
  S->ModifierDemiJourneeDebut(a, TypeDemiJournee::ApresMidi);
  S->ModifierEtatLettreEnvoyee(a, true);
  S->ModifierEtatSMSEnvoye(a, true);
  TypeSanction ligne = Lire(Table(), a);
  EXPECT_EQ(ligne.NumeroLettreType, Lettre);
  EXPECT_EQ(ligne.NumeroSMSType, SMS);
  EXPECT_EQ(ligne.Commentaire, u"Insolence");
  EXPECT_EQ(ligne.DateDemande, cMardi12);
  EXPECT_EQ(ligne.DemiJourneeDebut, TypeDemiJournee::ApresMidi);
  EXPECT_TRUE(ligne.LettreEnvoyee);
  EXPECT_TRUE(ligne.SMSEnvoye);
  EXPECT_THROW(S->ModifierLettreType(a, Lettre + 50), EExceptionArticleInexistant);
  EXPECT_THROW(S->ModifierSMSType(a, SMS + 50), EExceptionArticleInexistant);

  const auto partiel = Partiel(S->ModifierEtatLettreEnvoyeeDuTableau({a, b + 40, b}, false, OOT_ContinuerSiErreur));
  ASSERT_TRUE(partiel);
  EXPECT_EQ(partiel->NombreReussites(), 2);
  EXPECT_EQ(Numeros(partiel->NumerosEnErreur()), (std::vector<uint32_t>{b + 40}));
  EXPECT_FALSE(Lire(Table(), a).LettreEnvoyee);
  EXPECT_FALSE(S->ModifierLettreTypeTableau({a, b}, 0, OOT_ContinuerSiErreur));
  EXPECT_EQ(Lire(Table(), b).NumeroLettreType, 0u);

  const auto toutes = Partiel(S->SupprimerToutes(OOT_ContinuerSiErreurRetourSucces));
  ASSERT_TRUE(toutes);
  EXPECT_EQ(toutes->NombreReussites(), 2);
  EXPECT_EQ(Table().NbArticles(), 0u);
}

}  // namespace ServicesSanctionsTest
