// The timetable labels block: the reset from 08:00, the numbered operations
// (what each records, that a peer's replay gives the same labels), the
// shifting of typed times, the full-hour afternoons, the label getters and
// the conversions between times and their texts.
#include "tables/settings/ParametresTrv_Libelle.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "foundation/ExceptionNet.h"
#include "platform/Conversions.h"
#include "platform/Exceptions.h"
#include "tables/settings/ParametresTrv_Grille.h"
#include "tables/reference/tests/ParametresEssai.h"

namespace ParametresTrv_LibelleTest {

namespace {

constexpr double cMinute = 1.0 / 1440;

// Minutes since midnight, rounded (times are sums of fractions of a day).
long Minutes(TDateTime AHeure) { return std::lround(AHeure / cMinute); }

std::string Drapeaux(const TBooleanArraySortie& ADrapeaux) {
  return std::string(ADrapeaux[0] ? "E" : "-") + (ADrapeaux[1] ? "I" : "-");
}

// Every entry as "label@minutes:flags", then the sequences.
std::string EtatLibelle(const TParametresLibelle& ABloc) {
  std::string etat = "A=" + VersUtf8(ABloc.GetLibelleSemaineA()) + " B=" + VersUtf8(ABloc.GetLibelleSemaineB());
  for (TypePositionPlage position : {H_Debut, H_Fin}) {
    etat += position == H_Debut ? " D" : " F";
    for (const TypeInfosLibelleHoraire& entree : ABloc.GetLibellesHoraire()[position])
      etat += " " + VersUtf8(entree.StrHeure) + "@" + std::to_string(Minutes(entree.Heure)) + ":" +
              Drapeaux(entree.AffichageHeure);
  }
  etat += " S";
  for (const TypeSequence& sequence : ABloc.GetSequences())
    etat += " " + VersUtf8(sequence.StrSequence) + ":" + Drapeaux(sequence.AffichageSequence);
  return etat;
}

// The default grid: 2 places of 30 minutes per sequence, 10 sequences, 20
// places a day; the labels block reset on it.
struct TLibelleEssai {
  TLibelleEssai() : Libelles(&Grille), Persistance(new TPersistanceParametresEssai()) {
    Grille.Initialiser();
    Libelles.Initialiser();
    Libelles.SetPersistance(IPtr<IPersistanceParametresBase>(Persistance.get()));
  }
  ~TLibelleEssai() { Libelles.SetPersistance(nullptr); }

  TParametresGrille Grille;
  TParametresLibelle Libelles;
  IPtr<TPersistanceParametresEssai> Persistance;
};

std::string Debut(const TParametresLibelle& ABloc, uint32_t APlace) {
  return VersUtf8(ABloc.GetStrLibelleHoraire(H_Debut, APlace));
}
std::string Fin(const TParametresLibelle& ABloc, uint32_t APlace) {
  return VersUtf8(ABloc.GetStrLibelleHoraire(H_Fin, APlace));
}

}  // namespace

TEST(ParametresLibelle, InitialiserDepuisHuitHeures) {
  TLibelleEssai e;
  const TParametresLibelle& l = e.Libelles;
  EXPECT_EQ(VersUtf8(l.GetLibelleSemaineA()), "Q1");
  EXPECT_EQ(VersUtf8(l.GetLibelleSemaineB()), "Q2");
  ASSERT_EQ(l.GetLibellesHoraire()[H_Debut].size(), 21u);
  ASSERT_EQ(l.GetLibellesHoraire()[H_Fin].size(), 21u);
  EXPECT_EQ(Debut(l, 0), "08:00");
  EXPECT_EQ(Fin(l, 0), "08:30");
  EXPECT_EQ(Debut(l, 19), "17:30");
  EXPECT_EQ(Fin(l, 19), "18:00");
  // The entry after the last place.
  EXPECT_EQ(Debut(l, 20), "18:00");
  EXPECT_EQ(Fin(l, 20), "18:30");
  EXPECT_EQ(Minutes(l.GetHoraire(H_Debut, 3)), 9 * 60 + 30);
  // A start is shown at the start of a sequence, an end at its end.
  for (uint32_t place : {0u, 2u, 18u}) {
    EXPECT_TRUE(l.GetAfficherHeureLibelleHoraire(H_Debut, place, TypeSortie::Ecran)) << place;
    EXPECT_TRUE(l.GetAfficherHeureLibelleHoraire(H_Debut, place, TypeSortie::Imprimante)) << place;
    EXPECT_FALSE(l.GetAfficherHeureLibelleHoraire(H_Fin, place, TypeSortie::Ecran)) << place;
    EXPECT_TRUE(l.GetAfficherHeureLibelleHoraire(H_Fin, place + 1, TypeSortie::Imprimante)) << place;
    EXPECT_FALSE(l.GetAfficherHeureLibelleHoraire(H_Debut, place + 1, TypeSortie::Ecran)) << place;
  }
  ASSERT_EQ(l.GetSequences().size(), 10u);
  EXPECT_EQ(VersUtf8(l.GetSequences()[0].StrSequence), "1");
  EXPECT_EQ(VersUtf8(l.GetSequences()[9].StrSequence), "10");
  EXPECT_TRUE(l.GetSequences()[9].AffichageSequence[1]);

  // A new block waits for its reset: no sequence yet.
  TParametresLibelle neuf(&e.Grille);
  EXPECT_TRUE(neuf.GetSequences().empty());
}

TEST(ParametresLibelle, OperationsEnregistrees) {
  TLibelleEssai e;
  TParametresLibelle& l = e.Libelles;
  auto& journal = e.Persistance->FJournal;
  l.SetLibelleSemaineA(u"Sem. A");
  EXPECT_EQ(journal, "avant ? op0[=s\"Sem. A\"] ");
  journal.clear();
  l.SetLibelleSemaineA(u"Sem. A");
  l.SetLibelleSemaineB(u"Q2");
  l.SetHeureLibelleHoraire(H_Debut, 0, 1.0 / 3);
  l.SetStrSequence(0, u"1");
  l.SetAffichageSequence(0, TypeSortie::Imprimante, true);
  l.SetAfficherHeureLibelleHoraire(H_Debut, 0, TypeSortie::Ecran, true);
  EXPECT_EQ(journal, "") << "unchanged values record nothing";

  l.SetLibelleSemaineB(u"B");
  EXPECT_EQ(journal, "avant ? op1[=s\"B\"] ");
  journal.clear();
  l.SetHeureLibelleHoraire(H_Fin, 2, 0.5);
  EXPECT_EQ(journal, "avant ? op4[HORAIREPOS=c1,HORAIREPLACE=c2,HORAIREHEURE=d0.5] ");
  EXPECT_EQ(Fin(l, 2), "12:00");
  journal.clear();
  l.SetAfficherHeureLibelleHoraire(H_Fin, 2, TypeSortie::Imprimante, true);
  EXPECT_EQ(journal, "avant ? op5[HORAIREPOS=c1,HORAIREPLACE=c2,HORAIRESORTIE=c1,HORAIREVISIBLE=b1] ");
  journal.clear();
  l.SetStrLibelleHoraire(H_Debut, 4, u"midi");
  EXPECT_EQ(journal, "avant ? op7[HORAIREPOS=c0,HORAIREPLACE=c4,HORAIRESTRHEURE=s\"midi\"] ");
  EXPECT_EQ(Minutes(l.GetHoraire(H_Debut, 4)), 10 * 60) << "the time stays";
  journal.clear();
  l.SetStrSequence(3, u"M4");
  EXPECT_EQ(journal, "avant ? op8[PL=c3,ST=s\"M4\"] ");
  journal.clear();
  l.SetAffichageSequence(3, TypeSortie::Ecran, false);
  EXPECT_EQ(journal, "avant ? op9[PL=c3,TS=c0,AF=b0] ");

  // Emptying and the default sequences record every time.
  for (int fois = 0; fois < 2; ++fois) {
    journal.clear();
    l.RemplirSequencesParDefaut();
    EXPECT_EQ(journal, "avant ? op10[] ");
    journal.clear();
    l.ViderLibellesHoraire();
    EXPECT_EQ(journal, "avant ? op3[] ");
  }
  EXPECT_EQ(Debut(l, 20), "");
  EXPECT_EQ(l.GetHoraire(H_Fin, 20), 0);
  EXPECT_FALSE(l.GetAfficherHeureLibelleHoraire(H_Debut, 0, TypeSortie::Ecran));
}

TEST(ParametresLibelle, RejeuDonneLesMemesLibelles) {
  TLibelleEssai a;
  TParametresLibelle& l = a.Libelles;
  l.SetLibelleSemaineA(u"Paire");
  l.SetStrLibelleHoraire(H_Fin, 5, u"11h");
  l.SetAfficherHeureLibelleHoraire(H_Debut, 1, TypeSortie::Ecran, true);
  l.SetStrSequence(2, u"III");
  l.SetAffichageSequence(2, TypeSortie::Imprimante, false);
  l.RemplirLibelleHeures(6, H_Debut, true, true, 11.5 / 24);
  l.RemplirLibelleHeures(12, H_Fin, false, true, 15.0 / 24);
  l.RemplirLibelleHeures(15, H_Debut, false, false, 16.0 / 24);
  TLibelleEssai b;
  RejouerOperations(a.Persistance->FOperations, b.Libelles);
  EXPECT_EQ(EtatLibelle(b.Libelles), EtatLibelle(a.Libelles));
  EXPECT_NE(EtatLibelle(b.Libelles), EtatLibelle(TLibelleEssai().Libelles));
}

TEST(ParametresLibelle, HeureSaisieDejaEnPlace) {
  TLibelleEssai e;
  const std::string avant = EtatLibelle(e.Libelles);
  e.Libelles.RemplirLibelleHeures(3, H_Fin, true, true, e.Libelles.GetHoraire(H_Fin, 3));
  EXPECT_EQ(e.Persistance->FJournal, "");
  EXPECT_EQ(EtatLibelle(e.Libelles), avant);
}

TEST(ParametresLibelle, FinDePlaceDecaleLaSuite) {
  TLibelleEssai e;
  TParametresLibelle& l = e.Libelles;
  l.RemplirLibelleHeures(3, H_Fin, true, true, l.GetHoraire(H_Fin, 3) + 10 * cMinute);
  EXPECT_EQ(Debut(l, 3), "09:30") << "the start of the place edited stays";
  EXPECT_EQ(Fin(l, 3), "10:10");
  EXPECT_EQ(Debut(l, 4), "10:10");
  EXPECT_EQ(Fin(l, 4), "10:40");
  EXPECT_EQ(Debut(l, 20), "18:10");
  EXPECT_EQ(Fin(l, 20), "18:40");
  EXPECT_EQ(Fin(l, 2), "09:30");
  // The moves first, then the operation that caused them.
  const auto& operations = e.Persistance->FOperations;
  ASSERT_EQ(operations.size(), 1u + 17 * 2 + 1);
  EXPECT_EQ(operations.front().Numero, TParametresLibelle::cOperationHeureLibelleHoraire);
  EXPECT_EQ(operations.back().Numero, TParametresLibelle::cOperationRemplirLibelleHeures);
  EXPECT_NE(e.Persistance->FJournal.find(
                "op6[HORAIREPLACE=c3,HORAIREPOS=c1,HORAIREREPERCUTER=b1,HORAIREDEPUISSAISIE=b1,HORAIREHEURE=d"),
            std::string::npos);

  // Typed without passing it on: that boundary alone.
  TLibelleEssai f;
  f.Libelles.RemplirLibelleHeures(3, H_Debut, false, true, 9.0 / 24);
  EXPECT_EQ(Debut(f.Libelles, 3), "09:00");
  EXPECT_EQ(Fin(f.Libelles, 3), "10:00");
  EXPECT_EQ(Debut(f.Libelles, 4), "10:00");
  ASSERT_EQ(f.Persistance->FOperations.size(), 2u);
  EXPECT_EQ(f.Persistance->FOperations[0].Numero, TParametresLibelle::cOperationHeureLibelleHoraire);
  EXPECT_EQ(f.Persistance->FOperations[1].Numero, TParametresLibelle::cOperationRemplirLibelleHeures);
}

TEST(ParametresLibelle, HeuresPleinesApresMidi) {
  TLibelleEssai e;
  e.Grille.SetDemiPensionDebutFin(4, 5);
  e.Grille.SetAvecHeuresPleinesApresMidi(true);
  TParametresLibelle& l = e.Libelles;
  l.RemplirLibelleHeures(0, H_Debut, false, false, 1.0 / 3);
  for (TypeSortie sortie : {TypeSortie::Ecran, TypeSortie::Imprimante}) {
    for (uint32_t i = 0; i < 5; ++i) {
      EXPECT_EQ(l.GetAfficherHeureLibelleHoraire(H_Debut, i, sortie), i % 2 == 0) << i;
      if (i < 4) {
        EXPECT_EQ(l.GetAfficherHeureLibelleHoraire(H_Fin, i, sortie), i % 2 == 1) << i;
      }
    }
    for (uint32_t i = 5; i <= 20; ++i) {
      EXPECT_EQ(l.GetAfficherHeureLibelleHoraire(H_Debut, i, sortie), i % 2 == 1) << i;
      EXPECT_EQ(l.GetAfficherHeureLibelleHoraire(H_Fin, i, sortie), i % 2 == 0) << i;
    }
  }
  // The end of the half-board period: on the printer only.
  EXPECT_TRUE(l.GetAfficherHeureLibelleHoraire(H_Fin, 4, TypeSortie::Imprimante));
  EXPECT_FALSE(l.GetAfficherHeureLibelleHoraire(H_Fin, 4, TypeSortie::Ecran));
  EXPECT_EQ(Debut(l, 5), "10:30");
}

TEST(ParametresLibelle, LibellesDeDebutEtDeFin) {
  TLibelleEssai e;
  TParametresLibelle& l = e.Libelles;
  l.SetStrLibelleHoraire(H_Fin, 3, u"fin 3");
  EXPECT_EQ(VersUtf8(l.GetLibelleHoraire(20)), "18:00") << "the end of the last place";
  EXPECT_EQ(VersUtf8(l.GetLibelleHoraire(3)), "09:30");
  EXPECT_EQ(VersUtf8(l.GetLibelleFinPlace(19)), "18:00");
  EXPECT_EQ(VersUtf8(l.GetLibelleFinPlace(20)), "18:00");
  EXPECT_EQ(VersUtf8(l.GetLibelleFinPlace(3)), "10:00") << "the start of the next place";
  // Outside the arrays: empty, 0, False.
  EXPECT_EQ(VersUtf8(l.GetStrLibelleHoraire(H_Debut, 21)), "");
  EXPECT_EQ(l.GetHoraire(H_Fin, 99), 0);
  EXPECT_FALSE(l.GetAfficherHeureLibelleHoraire(H_Debut, 21, TypeSortie::Ecran));
  EXPECT_EQ(VersUtf8(l.GetLibelleHoraire(25)), "");
}

TEST(ParametresLibelle, IndicesHorsTableauxRefuses) {
  TLibelleEssai e;
  TParametresLibelle& l = e.Libelles;
  const std::string avant = EtatLibelle(l);
  EXPECT_THROW(l.SetHeureLibelleHoraire(H_Debut, 21, 0.5), ERangeError);
  EXPECT_THROW(l.SetAfficherHeureLibelleHoraire(H_Fin, 21, TypeSortie::Ecran, true), ERangeError);
  EXPECT_THROW(l.SetStrLibelleHoraire(H_Fin, 100, u"x"), ERangeError);
  EXPECT_THROW(l.RemplirLibelleHeures(21, H_Debut, false, false, 0.5), ERangeError);
  EXPECT_THROW(l.SetStrSequence(10, u"11"), ERangeError);
  EXPECT_THROW(l.SetAffichageSequence(10, TypeSortie::Ecran, false), ERangeError);
  // A position or an output that no enumeration value names.
  TDictionnaireParametres valeurs;
  valeurs.Add(u"HORAIREPOS", TParametresBase::CreerParametreCardinal(2, u"HORAIREPOS"));
  valeurs.Add(u"HORAIREPLACE", TParametresBase::CreerParametreCardinal(1, u"HORAIREPLACE"));
  valeurs.Add(u"HORAIRESTRHEURE", TParametresBase::CreerParametreChaine(u"x", u"HORAIRESTRHEURE"));
  EXPECT_THROW(l.ExecuterOperation(TParametresLibelle::cOperationStrLibelleHoraire, valeurs), ERangeError);
  TDictionnaireParametres sequence;
  sequence.Add(u"PL", TParametresBase::CreerParametreCardinal(1, u"PL"));
  sequence.Add(u"TS", TParametresBase::CreerParametreCardinal(7, u"TS"));
  sequence.Add(u"AF", TParametresBase::CreerParametreBooleen(false, u"AF"));
  EXPECT_THROW(l.ExecuterOperation(TParametresLibelle::cOperationAffichageSequence, sequence), ERangeError);
  EXPECT_EQ(EtatLibelle(l), avant);
  EXPECT_EQ(e.Persistance->FJournal, "");
}

TEST(ParametresLibelle, RejeuIncomplet) {
  TLibelleEssai e;
  TParametresLibelle& l = e.Libelles;
  const std::string avant = EtatLibelle(l);
  // Operations 4 to 7 need every value: nothing without.
  for (uint32_t operation : {4u, 5u, 6u, 7u}) {
    TDictionnaireParametres valeurs;
    valeurs.Add(u"HORAIREPOS", TParametresBase::CreerParametreCardinal(0, u"HORAIREPOS"));
    valeurs.Add(u"HORAIREPLACE", TParametresBase::CreerParametreCardinal(1, u"HORAIREPLACE"));
    l.ExecuterOperation(operation, valeurs);
  }
  // 0, 1, 8 and 9 raise.
  for (uint32_t operation : {0u, 1u, 8u, 9u}) {
    TDictionnaireParametres valeurs;
    valeurs.Add(u"PL", TParametresBase::CreerParametreCardinal(0, u"PL"));
    try {
      l.ExecuterOperation(operation, valeurs);
      ADD_FAILURE() << operation;
    } catch (const EExceptionLectureFichier& erreur) {
      EXPECT_EQ(VersUtf8(erreur.Message()), "Nom de paramètres inconnu") << operation;
    }
  }
  TDictionnaireParametres vide;
  for (uint32_t operation : {2u, 11u, 99u}) l.ExecuterOperation(operation, vide);
  EXPECT_EQ(EtatLibelle(l), avant);
  EXPECT_EQ(e.Persistance->FJournal, "");
}

TEST(ParametresLibelle, SequencesEtRegenerationSansOperation) {
  TLibelleEssai e;
  TParametresLibelle& l = e.Libelles;
  TSequenceDynArray lues(12);
  for (size_t i = 0; i < lues.size(); ++i) lues[i].StrSequence = u"S" + IntToStr(int32_t(i));
  l.SetSequences(lues);
  ASSERT_EQ(l.GetSequences().size(), 10u) << "cut to the sequences of the day";
  EXPECT_EQ(VersUtf8(l.GetSequences()[9].StrSequence), "S9");
  l.SetSequences(TSequenceDynArray(2));
  ASSERT_EQ(l.GetSequences().size(), 10u);
  EXPECT_EQ(VersUtf8(l.GetSequences()[5].StrSequence), "");

  l.InitialiserLibellesHeures(7.75 / 24);
  EXPECT_EQ(Debut(l, 0), "07:45");
  EXPECT_EQ(Fin(l, 19), "17:45");
  EXPECT_EQ(Fin(l, 20), "18:15");
  EXPECT_TRUE(l.GetAfficherHeureLibelleHoraire(H_Fin, 1, TypeSortie::Imprimante));
  EXPECT_FALSE(l.GetAfficherHeureLibelleHoraire(H_Debut, 1, TypeSortie::Ecran));
  // Announced (for a rollback), never recorded.
  EXPECT_EQ(e.Persistance->FJournal, "avant avant avant ");
}

TEST(ParametresLibelle, HeureDepuisLibelle) {
  struct Cas {
    const char16_t* libelle;
    long minutes;
  };
  const Cas cas[] = {{u"", 0},          {u"8h", 480},      {u"8", 480},     {u"8h30", 510}, {u" 9 h 15 ", 555},
                     {u"x", 0},         {u"8hx", 0},       {u"23h59", 1439}, {u"25h", 1440}, {u"0h", 0}};
  for (const Cas& c : cas)
    EXPECT_EQ(Minutes(TParametresLibelle::HeureDepuisLibelle(c.libelle)), c.minutes) << VersUtf8(c.libelle);
  EXPECT_EQ(TParametresLibelle::HeureDepuisLibelle(u"25h"), 1.0);
  EXPECT_THROW(TParametresLibelle::HeureDepuisLibelle(u"8h75"), EConvertError);
  EXPECT_THROW(TParametresLibelle::HeureDepuisLibelle(u"-1h"), EConvertError);
  EXPECT_EQ(VersUtf8(TParametresLibelle::FormaterHeure(8.5 / 24)), "08:30");
}

TEST(ParametresLibelle, NormaliserLibelleHeure) {
  struct Cas {
    const char16_t* avant;
    const char* apres;
  };
  const Cas cas[] = {{u"8:30", "08h30"}, {u"9h15", "09h15"}, {u"08:30", "08h30"}, {u"08h30", "08h30"},
                     {u"830", "830"},     {u"", ""},           {u"10h305", "10h305"}};
  for (const Cas& c : cas) {
    Chaine libelle = c.avant;
    TParametresLibelle::NormaliserLibelleHeure(libelle);
    EXPECT_EQ(VersUtf8(libelle), c.apres) << VersUtf8(c.avant);
  }
}

}  // namespace ParametresTrv_LibelleTest
