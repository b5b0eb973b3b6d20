#include "foundation/Calendrier.h"

#include <gtest/gtest.h>

#include "platform/Exceptions.h"

namespace CalendrierTest {

namespace {

std::string U8(const Chaine& ATexte) { return VersUtf8(ATexte); }

TDateTime Jour(int AAnnee, int AMois, int AJour) { return EncodeDate(AAnnee, AMois, AJour); }

// The year whose first date is Monday 5 September 2011 at 00:00.
const TDateTime kPremiere = Jour(2011, 9, 5);

TEST(Calendrier, TableDesSemaines) {
  struct Cas {
    TDateTime date;
    int32_t semaine;
    int32_t jour;
  };
  const Cas cas[] = {
      {kPremiere + EncodeTime(23, 59, 0, 0), 1, 0},
      {Jour(2011, 9, 11), 1, 6},
      {Jour(2011, 9, 12), 2, 0},
      {Jour(2011, 9, 4), 0, 6},
      {Jour(2011, 8, 29), 0, 0},
      {Jour(2011, 8, 28), -1, 6},
      {Jour(2011, 11, 7), 10, 0},
      {Jour(2012, 8, 27), 52, 0},
      {Jour(2012, 9, 3), 53, 0},
  };
  for (const Cas& c : cas) {
    EXPECT_EQ(TMethodesCalendrier::NumeroSemaine(c.date, kPremiere, false), c.semaine) << c.date;
    // The first date's time of day does not matter either.
    EXPECT_EQ(TMethodesCalendrier::NumeroSemaine(c.date, kPremiere + 0.75, false), c.semaine) << c.date;
    int32_t semaine = -100, jour = -100;
    TMethodesCalendrier::DateEnSemaineEtJour(c.date, kPremiere, semaine, jour);
    EXPECT_EQ(semaine, c.semaine) << c.date;
    EXPECT_EQ(jour, c.jour) << c.date;
  }
}

TEST(Calendrier, SemainesIso) {
  EXPECT_EQ(TMethodesCalendrier::NumeroSemaine(kPremiere, 0, true), 36);
  // Sunday 1 January 2012 is in the last ISO week of 2011.
  EXPECT_EQ(TMethodesCalendrier::NumeroSemaine(Jour(2012, 1, 1), kPremiere, true), 52);
  EXPECT_EQ(TMethodesCalendrier::NumeroSemaine(Jour(2012, 1, 2), kPremiere, true), 1);
  EXPECT_EQ(U8(TMethodesCalendrier::NumeroSemaineEnChaine(10, kPremiere, false)), "10");
  // School week 10 begins on 7 November 2011, ISO week 45.
  EXPECT_EQ(U8(TMethodesCalendrier::NumeroSemaineEnChaine(10, kPremiere, true)), "45");
  EXPECT_EQ(U8(TMethodesCalendrier::NumeroSemaineEnChaine(18, kPremiere, true)), "1");
}

TEST(Calendrier, JoursLesPlusProches) {
  struct Cas {
    TDateTime date;
    TDateTime lundi;
  };
  const Cas cas[] = {
      {Jour(2011, 9, 5) + 0.5, Jour(2011, 9, 5)},  // Monday
      {Jour(2011, 9, 6), Jour(2011, 9, 5)},        // Tuesday
      {Jour(2011, 9, 8), Jour(2011, 9, 5)},        // Thursday
      {Jour(2011, 9, 9), Jour(2011, 9, 12)},       // Friday
      {Jour(2011, 9, 10), Jour(2011, 9, 12)},      // Saturday
      {Jour(2011, 9, 11), Jour(2011, 9, 12)},      // Sunday
  };
  for (const Cas& c : cas) {
    EXPECT_EQ(TMethodesCalendrier::LundiLePlusProche(c.date), c.lundi) << c.date;
    EXPECT_EQ(TMethodesCalendrier::PremierJourSemaineLePlusProche(2, c.date), c.lundi) << c.date;
  }
  // The last day of a week that begins on Monday is a Sunday.
  EXPECT_EQ(TMethodesCalendrier::DernierJourSemaineLePlusProche(2, Jour(2011, 9, 8)), Jour(2011, 9, 11));
  EXPECT_EQ(TMethodesCalendrier::DernierJourSemaineLePlusProche(2, Jour(2011, 9, 7)), Jour(2011, 9, 4));
  // Weeks that begin on Saturday (7).
  EXPECT_EQ(TMethodesCalendrier::PremierJourSemaineLePlusProche(7, Jour(2011, 9, 6)), Jour(2011, 9, 3));
  EXPECT_EQ(TMethodesCalendrier::PremierJourSemaineLePlusProche(7, Jour(2011, 9, 7)), Jour(2011, 9, 10));
}

TEST(Calendrier, PremierJourAnneeScolaireParDefaut) {
  struct Cas {
    TDateTime date;
    TDateTime premier;
  };
  const Cas cas[] = {
      {Jour(2012, 3, 15), Jour(2011, 9, 5)},   // 1 September 2011 is a Thursday
      {Jour(2013, 10, 15), Jour(2013, 9, 2)},  // a Sunday
      {Jour(2014, 10, 1), Jour(2014, 9, 1)},   // a Monday
      {Jour(2015, 8, 1), Jour(2015, 8, 31)},   // a Tuesday: back to Monday
      {Jour(2015, 7, 31), Jour(2014, 9, 1)},
  };
  for (const Cas& c : cas) EXPECT_EQ(TMethodesCalendrier::PremierJourAnneeScolaireParDefaut(c.date), c.premier);
}

TEST(Calendrier, AnneeEtTextes) {
  EXPECT_EQ(U8(TMethodesCalendrier::StrAnneeScolaire(Jour(2011, 3, 15))), "2011-2012");
  EXPECT_EQ(U8(TMethodesCalendrier::StrAnneeScolaire(Jour(2011, 12, 31))), "2011-2012");
  EXPECT_EQ(U8(TMethodesCalendrier::PlusXSemainesEnChaine(kPremiere, 2)), "19/09/2011");
  EXPECT_EQ(TMethodesCalendrier::ChaineEnDate(u"12/03/2012"), Jour(2012, 3, 12));
  EXPECT_EQ(TMethodesCalendrier::ChaineEnDate(u"pas une date"), -1);
  EXPECT_EQ(U8(TMethodesCalendrier::JourSemaineToStr(1, true)), "dimanche");
  EXPECT_EQ(U8(TMethodesCalendrier::JourSemaineToStr(2, false)), "lun.");
  EXPECT_THROW(TMethodesCalendrier::JourSemaineToStr(8, true), ERangeError);
  EXPECT_EQ(U8(TMethodesCalendrier::StrNumeroMoisEnFrancais(3, true, false)), "mars");
  EXPECT_EQ(U8(TMethodesCalendrier::StrNumeroMoisEnFrancais(2, true, true)), "Février");
  EXPECT_EQ(U8(TMethodesCalendrier::StrNumeroMoisEnFrancais(2, false, true)), "Févr.");
  EXPECT_THROW(TMethodesCalendrier::StrNumeroMoisEnFrancais(13, true, false), ERangeError);

  Chaine date = u"12 03 2012";
  TMethodesCalendrier::ConvertirLeMoisEnFrancais(date, true, false);
  EXPECT_EQ(U8(date), "12 mars 2012");
  date = u"1 12 2011";
  TMethodesCalendrier::ConvertirLeMoisEnFrancais(date, false, true);
  EXPECT_EQ(U8(date), "1 Déc. 2011");
  date = u"12 xx 2012";
  EXPECT_THROW(TMethodesCalendrier::ConvertirLeMoisEnFrancais(date, true, false), EConvertError);
  date = u"12 13 2012";
  EXPECT_THROW(TMethodesCalendrier::ConvertirLeMoisEnFrancais(date, true, false), ERangeError);
}

TEST(Calendrier, JoursEtDatesDesSemaines) {
  EXPECT_EQ(TMethodesCalendrier::NombreJours(2012, 2), 29);
  EXPECT_EQ(TMethodesCalendrier::NombreJours(2011, 2), 28);
  EXPECT_EQ(TMethodesCalendrier::NombreJours(2011, 12), 31);
  EXPECT_THROW(TMethodesCalendrier::NombreJours(2011, 13), ERangeError);

  // A first date on a Wednesday: the Monday of week 1 is five days later,
  // and the first date's time of day stays.
  const TDateTime mercredi = Jour(2011, 9, 7) + 0.25;
  EXPECT_EQ(TMethodesCalendrier::Date(1, 2, mercredi), Jour(2011, 9, 12) + 0.25);
  EXPECT_EQ(TMethodesCalendrier::Date(2, 4, mercredi), Jour(2011, 9, 14) + 0.25);
  EXPECT_EQ(TMethodesCalendrier::Date(10, 6, kPremiere), Jour(2011, 11, 11));
}

TEST(Calendrier, MoisDeLAnnee) {
  struct Rang {
    uint32_t rang;
    TypeNombreMois mois;
  };
  for (const Rang r : {Rang{1, 9}, Rang{4, 12}, Rang{5, 1}, Rang{13, 9}})
    EXPECT_EQ(TMethodesCalendrier::NumeroDuMoisDeRang(kPremiere, r.rang), r.mois) << r.rang;

  EXPECT_EQ(TMethodesCalendrier::PremierJourDuMois(kPremiere, 3, false), Jour(2011, 11, 1));
  EXPECT_EQ(TMethodesCalendrier::PremierJourDuMois(kPremiere, 3, true), Jour(2011, 10, 31));
  EXPECT_EQ(TMethodesCalendrier::PremierJourDuMois(kPremiere, 5, true), Jour(2011, 12, 26));
  EXPECT_EQ(TMethodesCalendrier::PremierJourDuMois(kPremiere, 5, false), Jour(2012, 1, 1));
  EXPECT_THROW(TMethodesCalendrier::PremierJourDuMois(kPremiere, 40, false), EConvertError);

  struct Mois {
    uint8_t relatif;
    uint16_t annee, mois, premier, dernier;
  };
  const Mois table[] = {{1, 2011, 9, 5, 30}, {4, 2011, 12, 1, 31}, {5, 2012, 1, 1, 31},
                        {6, 2012, 2, 1, 29}, {13, 2012, 9, 1, 4}};
  for (const Mois& m : table) {
    uint16_t annee, mois, premier, dernier;
    TMethodesCalendrier::AnalyserMois(m.relatif, kPremiere, annee, mois, premier, dernier);
    EXPECT_EQ(annee, m.annee) << int(m.relatif);
    EXPECT_EQ(mois, m.mois) << int(m.relatif);
    EXPECT_EQ(premier, m.premier) << int(m.relatif);
    EXPECT_EQ(dernier, m.dernier) << int(m.relatif);
    uint16_t annee2, mois2;
    TMethodesCalendrier::AnalyserMois(m.relatif, kPremiere, annee2, mois2);
    EXPECT_EQ(annee2, m.annee);
    EXPECT_EQ(mois2, m.mois);
    EXPECT_EQ(TMethodesCalendrier::GetNumeroMoisAbsolu(m.relatif, kPremiere), m.mois);
  }
}

TEST(Calendrier, SemainesDesMois) {
  struct Cas {
    TypeNombreMois mois;
    bool corriger;
    int32_t debut, fin;
  };
  const Cas cas[] = {{1, false, 1, 4}, {2, false, 4, 9}, {3, false, 9, 13}, {13, false, 52, 56}, {13, true, 52, 52}};
  for (const Cas& c : cas) {
    int32_t debut = 0, fin = 0;
    TMethodesCalendrier::CalculerSemainesDuMoisNumero(c.mois, kPremiere, debut, fin, c.corriger);
    EXPECT_EQ(debut, c.debut) << int(c.mois);
    EXPECT_EQ(fin, c.fin) << int(c.mois);
  }
}

TEST(Calendrier, MoisDUneSemaine) {
  struct Cas {
    uint32_t semaine;
    int32_t debut, fin;
    TypeNombreMois mois, numeroMois;
  };
  const Cas cas[] = {
      {1, 1, 4, 9, 1},      // September 2011
      {9, 9, 12, 11, 3},    // 31 October to 6 November: November; 28 November's week goes to December
      {13, 13, 17, 12, 4},  // 28 November to 4 December: December
      {17, 13, 17, 12, 4},  // 26 December to 1 January: December
      {18, 18, 21, 1, 5},   // January 2012 begins on a Sunday, ends on a Tuesday
      {52, 48, 52, 8, 12},  // 27 August to 2 September 2012: August
  };
  for (const Cas& c : cas) {
    int32_t debut = 0, fin = 0;
    TypeNombreMois mois = 0, numeroMois = 0;
    TMethodesCalendrier::CalculerSemainesEtMoisPourLaSemaineNumero(c.semaine, kPremiere, debut, fin, mois, numeroMois);
    EXPECT_EQ(debut, c.debut) << c.semaine;
    EXPECT_EQ(fin, c.fin) << c.semaine;
    EXPECT_EQ(mois, c.mois) << c.semaine;
    EXPECT_EQ(numeroMois, c.numeroMois) << c.semaine;
  }
}

}  // namespace

}  // namespace CalendrierTest
