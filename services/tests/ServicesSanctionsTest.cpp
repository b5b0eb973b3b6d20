// The sanctions' service over the discipline fixture (a ten-place grid
// open from Monday to Friday, today Wednesday 14 January 2026 at ten, both
// meals in use; a half-boarder who lunches every weekday but Wednesday, a
// boarder who takes both meals from Monday to Thursday and lunch on
// Friday): the meals an exclusion plans as absences (with the real
// meal-absence service, or a recording double for the order of the calls
// and its refusals), the rules of the dates and durations, a definitive
// exclusion's year end and pupil's leaving date, the incident files that
// follow a sanction, and every change undone whole when its write is
// refused.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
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
#include "services/interfaces/TypesServices.h"
#include "services/school-life/ImplServiceTrv_Sanction.h"
#include "services/tests/DisciplineEssai.h"
#include "services/tests/LignesEssai.h"
#include "services/tests/ResultatsServicesEssai.h"
#include "tables/settings/ParametresTrv_Annee.h"
#include "tables/settings/ParametresTrv_Configuration.h"
#include "tables/people/TableTrv_Eleve.h"
#include "tables/school-life/TableTrv_AbsenceRepas.h"
#include "tables/school-life/TableTrv_ControleDemiPension.h"
#include "tables/school-life/TableTrv_Dossier.h"
#include "tables/school-life/TableTrv_ElementDossier.h"
#include "tables/school-life/TableTrv_ObjetDossier.h"
#include "tables/school-life/TableTrv_Punition.h"
#include "tables/school-life/TableTrv_Sanction.h"

namespace ServicesSanctionsTest {

using LignesEssai::Changer;
using LignesEssai::CreerLigne;
using LignesEssai::LigneBrute;
using LignesEssai::Lire;
using ResultatsServicesEssai::Numeros;
using ResultatsServicesEssai::Partiel;

using TLignes = std::vector<std::string>;

const TDateTime cDerniereDate = EncodeDate(2026, 7, 3);

std::string Texte(TDateTime ADate) { return TDoublesServices::Valeur(&ADate, &TypeInfo_TDateTime); }

// A meal as the tests name it: "15 midi", "16 soir".
std::string Repas(TDateTime ADate, TypeGenreRepasEleve ARepas) {
  int annee = 0, mois = 0, jour = 0;
  DecodeDate(ADate, annee, mois, jour);
  return std::to_string(jour) + (ARepas == RepasMidi ? " midi" : " soir");
}

class Sanctions : public TDisciplineEssai {
 protected:
  void SetUp() override {
    TDisciplineEssai::SetUp();
    CreerService<TServiceSanction>(B.Liste(), &Base(), B.NetBase());
    ServiceTrv_Sanction::ServiceSanction(B.Liste(), S);
    // The leaving date written as the pupils' service would (its own
    // repercussions on the pupil's memberships are its business).
    D.Simuler(DescriptionServiceEleve, [this](int32_t ASlot, void* const* A) {
      if (DoublesServicesEssai::Methode(DescriptionServiceEleve, ASlot, u"ModifierDateSortieEtablissement"))
        Changer(*Base().XiEleve(), ArgumentService<uint32_t>(A, 0),
                [&](TypeEleve& E) { E.DateSortieEtablissement = ArgumentService<TDateTime>(A, 1); });
    });
    TypeObjetDossier sante{};
    sante.GenreCategorieDossier = CD_Sante;
    sante.Libelle = u"Malaise";
    Sante = LigneBrute(*Base().XiObjetDossier(), sante);
  }
  void TearDown() override {
    S.reset();
    TDisciplineEssai::TearDown();
  }

  TXiSanction& Table() const { return *Base().XiSanction(); }
  TXiAbsenceRepas& Absences() const { return *Base().XiAbsenceRepas(); }
  TXiDossier& Dossiers() const { return *Base().XiDossier(); }
  TXiElementDossier& Elements() const { return *Base().XiElementDossier(); }
  TypeSanction Ligne(uint32_t AEleve, uint32_t ANature, TDateTime ADebut, TDateTime AFin, float ADuree,
                     TypeGenreDureeSanction AGenre = DS_Jour) const {
    TypeSanction sanction{};
    sanction.NumeroEleve = AEleve;
    sanction.NumeroNatureSanction = ANature;
    sanction.NumeroObjetDossier = ObjetSansDossier;
    sanction.DateDemande = cLundi12;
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
  // An incident file of the half-boarder, and an element of it.
  uint32_t Dossier(uint32_t AObjet) {
    return CreerLigne<TypeDossier>(Dossiers(), [&](TypeDossier& ADossier) {
      ADossier.GenreCategorieDossier = CD_Comportement;
      ADossier.NumeroEleve = Eleve;
      ADossier.NumeroObjetDossier = AObjet;
      ADossier.DateDossier = cLundi12;
    });
  }
  uint32_t Element(uint32_t ADossier, TypeGenreElementDossier AGenre, uint32_t AElement) {
    return CreerLigne<TypeElementDossier>(Elements(), [&](TypeElementDossier& AElementDossier) {
      AElementDossier.NumeroDossier = ADossier;
      AElementDossier.GenreElement = AGenre;
      AElementDossier.NumeroElement = AElement;
    });
  }
  uint32_t Punition() {
    TypePunition punition{};
    punition.NumeroEleve = Eleve;
    punition.NumeroObjetDossier = ObjetSansDossier;
    return LigneBrute(*Base().XiPunition(), punition);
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

  // The school week of today and the next one.
  const TDateTime cLundi12 = Lundi(20);
  const TDateTime cMardi13 = cLundi12 + 1;
  const TDateTime cMercredi14 = cLundi12 + 2;
  const TDateTime cJeudi15 = cLundi12 + 3;
  const TDateTime cVendredi16 = cLundi12 + 4;
  const TDateTime cLundi19 = Lundi(21);
  const TDateTime cMardi20 = cLundi19 + 1;
  const TDateTime cMercredi21 = cLundi19 + 2;

  IPtr<IServiceSanction> S;
  uint32_t Sante = 0;  // an incident object of another category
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
      {"un jour où il mange: ce midi seul, quelle que soit la fin", false, NatureExclusionTemporaire, cJeudi15, cLundi19,
       1, DS_Jour, {"15 midi"}},
      {"un jour où il ne mange pas: tous les jours jusqu'à la fin", false, NatureExclusionTemporaire, cMercredi14,
       cVendredi16, 1, DS_Jour, {"15 midi", "16 midi"}},
      {"une semaine d'un jour reste une période", false, NatureExclusionTemporaire, cJeudi15, cLundi19, 1, DS_Semaine,
       {"15 midi", "16 midi", "19 midi"}},
      {"avant aujourd'hui: aucun repas", true, NatureExclusionTemporaire, cLundi12, cMardi13, 2, DS_Jour, {}},
      {"à cheval sur aujourd'hui: aujourd'hui et après", true, NatureExclusionTemporaire, cMardi13, cJeudi15, 3, DS_Jour,
       {"14 midi", "14 soir", "15 midi", "15 soir"}},
      {"exclusion de l'internat: les soirs où il dîne", true, NatureExclusionInternat, cJeudi15, cVendredi16, 2,
       DS_Jour, {"15 soir"}},
      {"exclusion de la demi-pension: les midis", true, NatureExclusionDP, cJeudi15, cVendredi16, 2, DS_Jour,
       {"15 midi", "16 midi"}},
      {"avertissement: rien", true, NatureAvertissement, cJeudi15, cVendredi16, 2, DS_Jour, {}},
      {"sans début: rien", true, NatureExclusionTemporaire, 0, cVendredi16, 2, DS_Jour, {}},
  };
  for (const Cas& c : cas) {
    const uint32_t eleve = c.Interne ? Interne : Eleve;
    const uint32_t sanction = Creee(eleve, c.Nature, c.Debut, c.Fin, c.Duree, c.Genre);
    EXPECT_EQ(Prevus(eleve), c.Prevus) << c.Nom;
    // Deleted, it takes its meals with it.
    S->Supprimer(sanction);
    EXPECT_EQ(Prevus(eleve), TLignes{}) << c.Nom;
  }
}

TEST_F(Sanctions, LesRepasSontSuivisJourParJourLeMidiAvantLeSoir) {
  SimulerAbsencesRepas();
  Creee(Interne, NatureExclusionTemporaire, cLundi19, cMardi20, 2);
  EXPECT_EQ(AppelsRepas(), (TLignes{Appel(Interne, cLundi19, RepasMidi, tGEAR_Ajoute),
                                    Appel(Interne, cLundi19, RepasSoir, tGEAR_Ajoute),
                                    Appel(Interne, cMardi20, RepasMidi, tGEAR_Ajoute),
                                    Appel(Interne, cMardi20, RepasSoir, tGEAR_Ajoute)}));
}

TEST_F(Sanctions, UnRepasVerrouilleOuNonGereNEstPasTouche) {
  TypeControleDemiPension controle{};
  controle.Date = cJeudi15;
  controle.Verrouille = {true, false};
  LigneBrute(*Base().XiControleDemiPension(), controle);
  SimulerAbsencesRepas();
  Creee(Interne, NatureExclusionTemporaire, cJeudi15, cJeudi15, 2);
  EXPECT_EQ(AppelsRepas(), TLignes{Appel(Interne, cJeudi15, RepasSoir, tGEAR_Ajoute)});
  // With no meal in use, nothing is followed.
  Base().ParametresConfiguration()->SetActivationParGenreRepas(RepasMidi, false);
  Base().ParametresConfiguration()->SetActivationParGenreRepas(RepasSoir, false);
  Creee(Interne, NatureExclusionTemporaire, cVendredi16, cVendredi16, 1);
  EXPECT_EQ(AppelsRepas().size(), 1u);
}

TEST_F(Sanctions, UnRepasRefuseNArretePasLesAutres) {
  SimulerAbsencesRepas();
  D.EchouerAuAppel(1, [] { throw Exception(u"refusé"); });
  const uint32_t sanction = Creee(Eleve, NatureExclusionTemporaire, cJeudi15, cLundi19, 3);
  EXPECT_TRUE(Table().ArticleExiste(sanction));
  EXPECT_EQ(AppelsRepas(), (TLignes{Appel(Eleve, cJeudi15, RepasMidi, tGEAR_Ajoute),
                                    Appel(Eleve, cVendredi16, RepasMidi, tGEAR_Ajoute),
                                    Appel(Eleve, cLundi19, RepasMidi, tGEAR_Ajoute)}));
}

TEST_F(Sanctions, UnDebutDeplaceEnleveLAnciennePeriodeAvantDAjouterLaNouvelle) {
  const uint32_t sanction = Brute(Eleve, NatureExclusionTemporaire, cJeudi15, cVendredi16, 2);
  SimulerAbsencesRepas();
  S->ModifierDateDebut(sanction, cLundi19);
  EXPECT_EQ(AppelsRepas(), (TLignes{Appel(Eleve, cJeudi15, RepasMidi, tGEAR_Enleve),
                                    Appel(Eleve, cVendredi16, RepasMidi, tGEAR_Enleve),
                                    Appel(Eleve, cLundi19, RepasMidi, tGEAR_Ajoute),
                                    Appel(Eleve, cMardi20, RepasMidi, tGEAR_Ajoute)}));
  EXPECT_EQ(Lire(Table(), sanction).DateFin, cMardi20);
}

TEST_F(Sanctions, LesChangementsDeplacentLesRepasPrevus) {
  const uint32_t sanction = Creee(Interne, NatureExclusionTemporaire, cLundi19, cMardi20, 2);
  ASSERT_EQ(Prevus(Interne), (TLignes{"19 midi", "19 soir", "20 midi", "20 soir"}));
  S->ModifierNature(sanction, NatureExclusionInternat);
  EXPECT_EQ(Prevus(Interne), (TLignes{"19 soir", "20 soir"}));
  S->ModifierDateFin(sanction, cLundi19);
  EXPECT_EQ(Prevus(Interne), (TLignes{"19 soir"}));
  TypeSanction ligne = Lire(Table(), sanction);
  ligne.NumeroNatureSanction = NatureExclusionDP;
  ligne.DateFin = cMercredi21;
  ligne.Duree = 3;
  ligne.Ident = 0;
  S->Modifier(sanction, ligne);
  EXPECT_EQ(ligne.Ident, Lire(Table(), sanction).Ident);
  EXPECT_EQ(Prevus(Interne), (TLignes{"19 midi", "20 midi", "21 midi"}));
  S->ModifierNature(sanction, NatureAvertissement);
  EXPECT_EQ(Prevus(Interne), TLignes{});
}

// Each change of a sanction with its meals is whole: a refused write gives
// the planned absences back as they were.
TEST_F(Sanctions, UneEcritureRefuseeLaisseLesRepasPrevus) {
  const uint32_t sanction = Creee(Eleve, NatureExclusionTemporaire, cJeudi15, cVendredi16, 2);
  ASSERT_EQ(Prevus(Eleve), (TLignes{"15 midi", "16 midi"}));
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
    EXPECT_EQ(Prevus(Eleve), (TLignes{"15 midi", "16 midi"})) << c.Nom;
    EXPECT_EQ(Etat(), avant) << c.Nom;
  }
}

// ---------------------------------------------------------------- dates and durations

TEST_F(Sanctions, CreerCompteLesJoursEtPrendLesModelesDeLaNature) {
  TypeSanction ligne = Ligne(0, NatureExclusionTemporaire, cLundi12, cVendredi16, 0);
  ligne.GenreDuree = DS_Mois;
  uint32_t cree = 0;
  S->Creer(ligne, cree);
  const TypeSanction stockee = Lire(Table(), cree);
  EXPECT_EQ(stockee.Duree, 5.0f);
  EXPECT_EQ(stockee.GenreDuree, DS_Jour);
  EXPECT_EQ(stockee.NumeroLettreType, LettreSanction);
  EXPECT_EQ(stockee.NumeroSMSType, SMSSanction);
  EXPECT_EQ(ligne.Ident, stockee.Ident);

  // A duration given, or an end missing, is kept.
  ligne = Ligne(0, NatureExclusionTemporaire, cLundi12, 0, 0, DS_Semaine);
  S->Creer(ligne, cree);
  EXPECT_EQ(Lire(Table(), cree).Duree, 0.0f);
  EXPECT_EQ(Lire(Table(), cree).GenreDuree, DS_Semaine);
  // A broken reference is refused before anything is made.
  const std::string avant = Etat();
  ligne = Ligne(Interne, NatureExclusionTemporaire, cJeudi15, cVendredi16, 2);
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
    const uint32_t sanction = Brute(0, NatureAvertissement, c.Debut, c.Fin, 1);
    S->ModifierDuree(sanction, c.Duree, c.Genre);
    const TypeSanction ligne = Lire(Table(), sanction);
    EXPECT_EQ(ligne.DateFin, c.FinAttendue) << c.Nom;
    EXPECT_EQ(ligne.Duree, c.DureeAttendue) << c.Nom;
    EXPECT_EQ(ligne.GenreDuree, c.GenreAttendu) << c.Nom;
  }
  // The unit alone moves the end by the same rule.
  const uint32_t sanction = Brute(0, NatureAvertissement, cLundi12, cLundi12, 1);
  S->ModifierGenreDuree(sanction, DS_Semaine);
  EXPECT_EQ(Lire(Table(), sanction).DateFin, cLundi12 + 6);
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
      {"exclusion de la demi-pension", NatureExclusionDP, cVendredi16, 5, DS_Jour},
      {"le jour même", NatureExclusionDP, cLundi12 + 0.5, 1, DS_Jour},
      {"exclusion temporaire: durée gardée", NatureExclusionTemporaire, cVendredi16, 2, DS_Semaine},
      // An end cleared while the start stays has no day count.
      {"fin effacée: durée gardée", NatureExclusionDP, 0, 2, DS_Semaine},
  };
  for (const Cas& c : cas) {
    const uint32_t sanction = Brute(0, c.Nature, cLundi12, cMardi13, 2, DS_Semaine);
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
      {"sans fin: la durée en jours", 0, 3, cLundi19, cLundi19 + 2},
      {"fin dépassée: la durée en jours", cVendredi16, 2, cLundi19, cMardi20},
      {"fin dépassée, durée sous un jour", cVendredi16, 0.5, cLundi19, cLundi19},
      {"fin encore après le début: gardée", cMardi20, 2, cLundi19, cMardi20},
      {"début effacé: la fin aussi", cVendredi16, 2, 0, 0},
  };
  for (const Cas& c : cas) {
    const uint32_t sanction = Brute(Interne, NatureAvertissement, cJeudi15, c.Fin, c.Duree, DS_Semaine);
    S->ModifierDateDebut(sanction, c.Debut);
    EXPECT_EQ(Lire(Table(), sanction).DateDebut, c.Debut) << c.Nom;
    EXPECT_EQ(Lire(Table(), sanction).DateFin, c.FinAttendue) << c.Nom;
  }
  EXPECT_TRUE(D.Journal().empty());
}

TEST_F(Sanctions, UneExclusionDefinitiveFinitLAnneeEtFaitSortirLEleve) {
  const uint32_t sanction = Creee(Interne, NatureExclusionDefinitive, cJeudi15, 0, 0);
  TypeSanction ligne = Lire(Table(), sanction);
  EXPECT_EQ(ligne.DateFin, cDerniereDate);
  EXPECT_EQ(ligne.Duree, static_cast<float>(cDerniereDate - cJeudi15 + 1));
  EXPECT_EQ(ligne.GenreDuree, DS_Jour);
  EXPECT_EQ(DateSortie(Interne), cJeudi15);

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
  const auto sortie = [&](TDateTime ADate) {
    return "IServiceEleve.ModifierDateSortieEtablissement(" + std::to_string(Interne) + "," + Texte(ADate) + ",1)";
  };
  EXPECT_EQ(D.Journal(), (TLignes{sortie(cJeudi15), sortie(0)}));

  // Without pupil, the end alone: nobody to see leave.
  const uint32_t anonyme = Creee(0, NatureExclusionDefinitive, cJeudi15, 0, 0);
  EXPECT_EQ(Lire(Table(), anonyme).DateFin, cDerniereDate);
  EXPECT_EQ(D.Journal().size(), 2u);
}

// ---------------------------------------------------------------- incident files

TEST_F(Sanctions, UneSanctionSeuleDansSonDossierLEmporte) {
  const uint32_t seule = Brute(Eleve, NatureAvertissement, 0, 0, 0);
  const uint32_t dossierSeul = Dossier(ObjetSansDossier);
  Element(dossierSeul, GE_Sanction, seule);
  const uint32_t accompagnee = Brute(Eleve, NatureAvertissement, 0, 0, 0);
  const uint32_t dossierPartage = Dossier(ObjetSansDossier);
  const uint32_t elementSanction = Element(dossierPartage, GE_Sanction, accompagnee);
  const uint32_t elementPunition = Element(dossierPartage, GE_Punition, Punition());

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
  const uint32_t autreObjet = ObjetAvecDossier;
  const uint32_t sanction = Brute(Eleve, NatureAvertissement, 0, 0, 0);
  const uint32_t dossierMeme = Dossier(ObjetSansDossier);
  Element(dossierMeme, GE_Sanction, sanction);
  const uint32_t dossierAutre = Dossier(autreObjet);
  Element(dossierAutre, GE_Sanction, sanction);
  S->ModifierObjetDossier(sanction, Sante);
  EXPECT_EQ(Lire(Table(), sanction).NumeroObjetDossier, Sante);
  EXPECT_EQ(Lire(Dossiers(), dossierMeme).NumeroObjetDossier, Sante);
  EXPECT_EQ(Lire(Dossiers(), dossierAutre).NumeroObjetDossier, autreObjet);
  // An object that does not exist undoes the files' change too.
  const std::string avant = Etat();
  EXPECT_THROW(S->ModifierObjetDossier(sanction, 999), Exception);
  EXPECT_EQ(Etat(), avant);
}

TEST_F(Sanctions, LaDepersonnalisationEstEntiereOuNulle) {
  const uint32_t a = Creee(Eleve, NatureExclusionTemporaire, cJeudi15, cVendredi16, 2);
  const uint32_t dossier = Dossier(ObjetSansDossier);
  Element(dossier, GE_Sanction, a);
  const std::string avant = Etat();
  EXPECT_THROW(S->DepersonnaliserTableau({a, a + 40}, OOT_ContinuerSiErreur), EExceptionArticleInexistant);
  EXPECT_EQ(Etat(), avant);

  S->DepersonnaliserTableau({a}, OOT_AnnulerSiErreur);
  EXPECT_EQ(Lire(Table(), a).NumeroEleve, 0u);
  EXPECT_FALSE(Dossiers().ArticleExiste(dossier));
  EXPECT_EQ(Prevus(Eleve), TLignes{});
}

// ---------------------------------------------------------------- plain fields and arrays

TEST_F(Sanctions, LesChampsSimplesEtLeursTableaux) {
  const uint32_t a = Brute(Eleve, NatureAvertissement, 0, 0, 0);
  const uint32_t b = Brute(Interne, NatureAvertissement, 0, 0, 0);
  S->ModifierLettreType(a, LettreSanction);
  S->ModifierSMSType(a, SMSSanction);
  S->ModifierCommentaire(a, u"Insolence");
  S->ModifierDate(a, cMardi13);
  S->ModifierDemiJourneeDebut(a, TypeDemiJournee::ApresMidi);
  S->ModifierEtatLettreEnvoyee(a, true);
  S->ModifierEtatSMSEnvoye(a, true);
  TypeSanction ligne = Lire(Table(), a);
  EXPECT_EQ(ligne.NumeroLettreType, LettreSanction);
  EXPECT_EQ(ligne.NumeroSMSType, SMSSanction);
  EXPECT_EQ(ligne.Commentaire, u"Insolence");
  EXPECT_EQ(ligne.DateDemande, cMardi13);
  EXPECT_EQ(ligne.DemiJourneeDebut, TypeDemiJournee::ApresMidi);
  EXPECT_TRUE(ligne.LettreEnvoyee);
  EXPECT_TRUE(ligne.SMSEnvoye);
  EXPECT_THROW(S->ModifierLettreType(a, LettreSanction + 50), EExceptionArticleInexistant);
  EXPECT_THROW(S->ModifierSMSType(a, SMSSanction + 50), EExceptionArticleInexistant);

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
