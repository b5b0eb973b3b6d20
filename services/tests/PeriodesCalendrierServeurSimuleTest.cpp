// The calendar periods on the real path: the simulated main server serves a
// generated base with the program's own services (--services-base), the
// client's copy calls them through the published base's list. A quarterly
// calendar made there gets its quarters and its T alternations from its
// model, as the year's taught weeks cut them; the base's own trimester
// periods, in the school year's calendar over other weeks, stay beside
// them. The year's start moved a week later renumbers every week of the
// periods in a calendar (the quarters, the school's own periods) and of
// the quarters' alternations; moved back, each has its first weeks again.
// Both copies then agree, no row naming one that is gone. Without a weekly
// calendar, bringing a period in line with the year's frequencies is
// refused with its message there, nothing changed, nothing sent.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "foundation/Calendrier.h"
#include "foundation/Domaine.h"
#include "foundation/ExceptionResultat.h"
#include "foundation/JeuxCouleurs.h"
#include "platform/Conversions.h"
#include "queries/Requetes_Domaines.h"
#include "services/interfaces/ServiceTrv_Calendrier.h"
#include "services/interfaces/ServiceTrv_PeriodeCalendrier.h"
#include "services/interfaces/Types_Domaines.h"
#include "services/tests/ServicesServeurSimuleEssai.h"
#include "tables/settings/ParametresTrv_Annee.h"
#include "tables/structure/TableTrv_Calendrier.h"
#include "tables/settings/Type_ParametresCalculateur.h"
#include "tables/timetable/TableTrv_Alternance.h"
#include "tables/timetable/TableTrv_PeriodeCalendrier.h"
#include "tables/timetable/TableTrv_RelationAlternancePeriodeCalendrierCalendrier.h"

namespace PeriodesCalendrierServeurSimuleTest {

using CopiesServeurSimule::Debutant;
using V = std::vector<std::string>;

// The weeks 1 to 52 of a domain as runs, "1-12,27-44"; "-" when none.
std::string Semaines(const TypeDomaine& ADomaine) {
  std::string texte;
  for (uint32_t s = 1; s <= 52; ++s) {
    if (!ADomaine.Contient(s)) continue;
    uint32_t fin = s;
    while (fin < 52 && ADomaine.Contient(fin + 1)) ++fin;
    texte += (texte.empty() ? "" : ",") + std::to_string(s) + (fin > s ? "-" + std::to_string(fin) : "");
    s = fin;
  }
  return texte.empty() ? "-" : texte;
}

class PeriodesCalendrierServeurSimule : public ServicesServeurSimuleEssai {
 protected:
  TXiPeriodeCalendrier& Periodes() const { return *FBase->XiPeriodeCalendrier(); }
  TXiAlternance& Alternances() const { return *FBase->XiAlternance(); }
  TXiRelationAlternancePeriodeCalendrierCalendrier& Liens() const {
    return *FBase->XiRelationAlternancePeriodeCalendrierCalendrier();
  }
  const TParametresAnnee& Annee() const { return *FBase->ParametresAnnee(); }

  // The year's frequency domains, every week, weeks A, weeks B, as the
  // year's settings give them to the periods' operations.
  TDomaineDynArray Frequences() const {
    return TDomaineDynArray{Annee().GetDomaineFrequence(TypeFrequencePlace::H),
                            Annee().GetDomaineFrequence(TypeFrequencePlace::QZ1),
                            Annee().GetDomaineFrequence(TypeFrequencePlace::QZ2)};
  }
  // The week of the year's last date, counted from its first.
  int32_t DerniereSemaine() const {
    return TMethodesCalendrier::NumeroSemaine(Annee().GetDerniereDate(), Annee().GetPremiereDate(), false);
  }

  std::string Code(uint32_t AAlternance) const {
    TypeAlternance ligne;
    if (!Alternances().TryLireArticle(AAlternance, ligne)) return "?" + std::to_string(AAlternance);
    return ligne.Code.empty() ? std::string("vide") : VersUtf8(ligne.Code);
  }

  // The periods that calendar ACalendrier links, in name order, each as
  // "<name> <weeks> <abbreviation> <root name> couleur=<colour> : <the
  // codes of its alternations in that calendar>".
  V PeriodesDuCalendrier(uint32_t ACalendrier) const {
    std::map<uint32_t, std::set<std::string>> codes;
    for (const uint32_t lien : Liens().NumerosRelationsPeriodesDeCalendrier(ACalendrier)) {
      TypeRelationAlternancePeriodeCalendrierCalendrier ligne;
      Liens().LireArticle(lien, ligne);
      codes[ligne.NumeroPeriodeCalendrier].insert(Code(ligne.NumeroAlternance));
    }
    V periodes;
    for (const auto& [periode, siens] : codes) {
      TypePeriodeCalendrier ligne;
      if (!Periodes().TryLireArticle(periode, ligne)) {
        periodes.push_back("période absente " + std::to_string(periode));
        continue;
      }
      std::string texte = VersUtf8(ligne.Libelle) + " " + Semaines(ligne.DomainePeriode) + " " +
                          VersUtf8(ligne.Abreviation) + " " + VersUtf8(ligne.LibelleRacine) +
                          " couleur=" + std::to_string(ligne.Couleur) + " :";
      for (const std::string& code : siens) texte += " " + code;
      periodes.push_back(texte);
    }
    std::sort(periodes.begin(), periodes.end());
    return periodes;
  }

  // Every period named "Trimestre <n>", in name then week order, as "<name>
  // <weeks> <origin> calendriers=<the number of calendars it is linked in>".
  V Trimestres() const {
    V trimestres;
    TDynArray<uint32_t> numeros;
    Periodes().GetNumerosArticles(numeros);
    for (const uint32_t numero : numeros) {
      TypePeriodeCalendrier ligne;
      Periodes().LireArticle(numero, ligne);
      if (ligne.Libelle.rfind(u"Trimestre ", 0) != 0) continue;
      trimestres.push_back(VersUtf8(ligne.Libelle) + " " + Semaines(ligne.DomainePeriode) + " origine=" +
                           std::to_string(static_cast<int>(ligne.OrigineCreation)) + " calendriers=" +
                           std::to_string(Liens().NumerosCalendriersDePeriode(numero).Length()));
    }
    std::sort(trimestres.begin(), trimestres.end());
    return trimestres;
  }

  // The T alternations, each as "<code> <weeks> n=<numerator>
  // origine=<origin> <H when its only frequency is every week>"; "<code>
  // absente" for one the base does not hold.
  V AlternancesT() const {
    V alternances;
    for (const char16_t* code : {u"T1", u"T2", u"T3", u"T12", u"T13", u"T23"}) {
      uint32_t numero = 0;
      TypeAlternance ligne;
      if (!Alternances().TryNumeroAlternanceDeCode(code, numero) || !Alternances().TryLireArticle(numero, ligne)) {
        alternances.push_back(VersUtf8(code) + " absente");
        continue;
      }
      alternances.push_back(
          VersUtf8(ligne.Code) + " " + Semaines(ligne.DomaineAlternance) + " n=" + std::to_string(ligne.Numerateur) +
          " origine=" + std::to_string(static_cast<int>(ligne.OrigineCreation)) +
          (ligne.ChoixFrequence == TypeChoixFrequencePlace{TypeFrequencePlace::H} ? " H" : " autre"));
    }
    return alternances;
  }
};

// The quarters of a quarterly calendar, generated there, renumbered with
// the year's start and back.
TEST_F(PeriodesCalendrierServeurSimule, TrimestresGeneresPuisDecalesEtRetablisDesDeuxCotes) {
  // The year the quarters are cut from: 44 weeks from Monday 1 September,
  // the Christmas weeks 17 and 18 closed, 36 weeks of lessons, quarters of
  // 12 taught weeks; the school year's calendar alone, of the quarterly
  // model at the first rank, holding the base's own trimesters (the
  // grading trimesters' dates).
  ASSERT_EQ(DerniereSemaine(), 44);
  ASSERT_EQ(Semaines(FBase->RequetesDomaines()->SemainesFermees() * Annee().GetDomaineAnnee()), "17-18");
  ASSERT_EQ(Annee().GetNombreSemaines(), 36u);
  TypeParametresSelonPays pays;
  InitialiserParametresSelonPays(pays);
  ASSERT_EQ(pays.NbSemainesT1, 12);
  ASSERT_EQ(pays.NbSemainesT2, 12);
  ASSERT_EQ(FBase->XiCalendrier()->NbArticles(), 1u);
  const uint32_t calendrierAnnee = FBase->XiCalendrier()->NumeroCalendrierParDefaut();
  TypeCalendrier annee;
  FBase->XiCalendrier()->LireArticle(calendrierAnnee, annee);
  ASSERT_EQ(annee.ModeleCalendrier, TypeModeleCalendrier::Trimestriel);
  ASSERT_EQ(annee.Rang, 1u);
  // The tables keep the full-year period and the empty alternation, which
  // the links and the quarters' operations name.
  ASSERT_NE(Periodes().NumeroPeriodeAnneeComplete(), 0u);
  ASSERT_NE(Alternances().NumeroAlternancePredefinie(OCA_Vide), 0u);
  const V trimestresDeLaBase{"Trimestre 1 1-13 origine=2 calendriers=1", "Trimestre 2 14-27 origine=2 calendriers=1",
                             "Trimestre 3 28-44 origine=2 calendriers=1"};
  ASSERT_EQ(Trimestres(), trimestresDeLaBase);
  // Its periods, each by the empty alternation: the whole year (by the
  // built-in weekly and fortnightly alternations too), the trimesters and
  // the week of the parents' meetings.
  const V periodesAnnee = PeriodesDuCalendrier(calendrierAnnee);
  ASSERT_EQ(periodesAnnee.size(), 5u) << ::testing::PrintToString(periodesAnnee);
  for (const std::string& periode : periodesAnnee)
    EXPECT_EQ(periode.substr(periode.find(" : ")),
              periode.find(" 1-52 ") != std::string::npos ? " : H Q Q1 Q2 vide" : " : vide")
        << periode;
  ASSERT_EQ(AlternancesT(), (V{"T1 absente", "T2 absente", "T3 absente", "T12 absente", "T13 absente", "T23 absente"}));
  LignesServeur();

  uint32_t calendrier = 0;
  Service<IServiceCalendrier>()->Creer(u"Trimestres", TypeModeleCalendrier::Trimestriel, 2, calendrier);
  ASSERT_NE(calendrier, 0u);
  const std::string identCalendrier = std::to_string(FBase->XiCalendrier()->GetIdentDeNumero(calendrier));
  Service<IServicePeriodeCalendrier>()->CreerPourCalendrier(TypeModeleCalendrier::Trimestriel, calendrier,
                                                            Annee().GetPremiereDate(), Annee().GetDerniereDate(),
                                                            Frequences());
  // Quarter 1 ends with its 12th taught week, quarter 2 with its 12th
  // after the two closed weeks, quarter 3 with the year; each quarter its
  // alternation and the two combined ones it is part of, numerators shared
  // out of the 36 weeks, and the empty alternation, which made it in the
  // calendar and stands for every week elsewhere (the whole year), keeps
  // its link to it.
  const TJeuxCouleurs& jeu = JeuxCouleurs::JeuCourant();
  const auto trimestre = [](int ARang, const std::string& ASemaines, TColor ACouleur, const std::string& AAlternances) {
    const std::string rang = std::to_string(ARang);
    return "Trimestre " + rang + " " + ASemaines + " T" + rang + " Trimestre " + rang +
           " couleur=" + std::to_string(ACouleur) + " : " + AAlternances;
  };
  const V quarts{trimestre(1, "1-12", jeu.CouleurClaire, "T1 T12 T13 vide"),
                 trimestre(2, "13-26", jeu.CouleurMoyen1, "T12 T2 T23 vide"),
                 trimestre(3, "27-44", jeu.CouleurMoyen2, "T13 T23 T3 vide")};
  const V alternances{"T1 1-12 n=12 origine=6 H",      "T2 13-26 n=12 origine=7 H",
                      "T3 27-44 n=12 origine=8 H",     "T12 1-26 n=24 origine=9 H",
                      "T13 1-12,27-44 n=24 origine=10 H", "T23 13-44 n=24 origine=11 H"};
  EXPECT_EQ(PeriodesDuCalendrier(calendrier), quarts);
  EXPECT_EQ(AlternancesT(), alternances);
  // The base's own trimesters, found by name and weeks, are not the
  // quarters: new periods of the same names are made beside them.
  const V trimestresEtQuarts{
      "Trimestre 1 1-12 origine=2 calendriers=1", "Trimestre 1 1-13 origine=2 calendriers=1",
      "Trimestre 2 13-26 origine=2 calendriers=1", "Trimestre 2 14-27 origine=2 calendriers=1",
      "Trimestre 3 27-44 origine=2 calendriers=1", "Trimestre 3 28-44 origine=2 calendriers=1"};
  EXPECT_EQ(Trimestres(), trimestresEtQuarts);
  std::vector<std::string> lignes = LignesServeur();
  EXPECT_EQ(Debutant(lignes, "SERVICE "),
            (V{"SERVICE IServiceCalendrier.Creer", "SERVICE IServicePeriodeCalendrier.CreerPourCalendrier " + identCalendrier}));
  EXPECT_FALSE(Debutant(lignes, "NOTIFICATION MA:").empty());

  // The year starts a week later: old week 2 is week 1, the year's last
  // week is 43. The school's trimesters lie a week after the quarters of
  // the same names and come first: each takes, for a while, the name and
  // weeks of a quarter not yet moved, and waits for it to move.
  const int32_t fin = DerniereSemaine();
  Service<IServicePeriodeCalendrier>()->MettreAJourSurModificationAnneeScolaireEnCours(
      2, fin, fin, Annee().GetPremiereDate() + 7, Annee().GetDerniereDate(), Frequences());
  EXPECT_EQ(PeriodesDuCalendrier(calendrier), (V{trimestre(1, "1-11", jeu.CouleurClaire, "T1 T12 T13 vide"),
                                                 trimestre(2, "12-25", jeu.CouleurMoyen1, "T12 T2 T23 vide"),
                                                 trimestre(3, "26-43", jeu.CouleurMoyen2, "T13 T23 T3 vide")}));
  EXPECT_EQ(AlternancesT(), (V{"T1 1-11 n=12 origine=6 H", "T2 12-25 n=12 origine=7 H", "T3 26-43 n=12 origine=8 H",
                               "T12 1-25 n=24 origine=9 H", "T13 1-11,26-43 n=24 origine=10 H",
                               "T23 12-43 n=24 origine=11 H"}));
  // The school's own trimesters, in its calendar, move with the year too.
  EXPECT_EQ(Trimestres(), (V{"Trimestre 1 1-11 origine=2 calendriers=1", "Trimestre 1 1-12 origine=2 calendriers=1",
                             "Trimestre 2 12-25 origine=2 calendriers=1", "Trimestre 2 13-26 origine=2 calendriers=1",
                             "Trimestre 3 26-43 origine=2 calendriers=1", "Trimestre 3 27-43 origine=2 calendriers=1"}));

  // Back: old week 0 is week 1 again, the last week 44; the periods' first
  // week comes back with the week the year gains before them, and the
  // last trimesters, which ran to the year's end, its last week.
  Service<IServicePeriodeCalendrier>()->MettreAJourSurModificationAnneeScolaireEnCours(
      0, fin - 1, fin - 1, Annee().GetPremiereDate(), Annee().GetDerniereDate(), Frequences());
  EXPECT_EQ(PeriodesDuCalendrier(calendrier), quarts);
  EXPECT_EQ(AlternancesT(), alternances);
  EXPECT_EQ(Trimestres(), trimestresEtQuarts);
  EXPECT_EQ(PeriodesDuCalendrier(calendrierAnnee), periodesAnnee);
  lignes = LignesServeur();
  EXPECT_EQ(Debutant(lignes, "SERVICE "),
            (V{"SERVICE IServicePeriodeCalendrier.MettreAJourSurModificationAnneeScolaireEnCours",
               "SERVICE IServicePeriodeCalendrier.MettreAJourSurModificationAnneeScolaireEnCours"}));
  EXPECT_EQ(LignesAReferencesInvalides(), std::set<std::string>{});
  EXPECT_EQ(ComparerCopies(), V{"COMPARAISON egales"});
}

// Without a weekly calendar a period cannot follow the year's frequencies:
// refused there, its result back whole, nothing sent, the period as it was.
TEST_F(PeriodesCalendrierServeurSimule, HebdoSelonFrequenceSansCalendrierHebdomadaireRefusee) {
  // The school year's calendar alone, of the quarterly model.
  ASSERT_EQ(FBase->XiCalendrier()->NbArticles(), 1u);
  ASSERT_EQ(FBase->XiCalendrier()->NumeroCalendrierUniqueDeModele(TypeModeleCalendrier::Hebdomadaire), 0u);
  // The base's own first trimester, over the first grading trimester's
  // dates.
  const TypeDomaine premier = Annee().GetDomaineDeDates(
      Annee().GetPremiereDate(),
      Annee().GetDateFinPeriodeNotationOfficielle(TypePeriodeNotationOfficielle::PremierTrimestre) - 1);
  const uint32_t periode = Periodes().NumeroPeriodeDeDomaineEtLibelle(premier, u"Trimestre 1");
  ASSERT_NE(periode, 0u);
  TypePeriodeCalendrier avant;
  Periodes().LireArticle(periode, avant);
  LignesServeur();
  try {
    Service<IServicePeriodeCalendrier>()->MettreAJourHebdoSelonFrequence(periode);
    ADD_FAILURE() << "aucune exception";
  } catch (EResultat& e) {
    EXPECT_EQ(e.Message(), u"Modification impossible");
    ASSERT_TRUE(e.GetResultat());
    EXPECT_TRUE(e.GetResultat()->EstErreur());
  }
  const std::vector<std::string> lignes = LignesServeur();
  EXPECT_EQ(Debutant(lignes, "SERVICE "),
            V{"SERVICE IServicePeriodeCalendrier.MettreAJourHebdoSelonFrequence " +
              std::to_string(Periodes().GetIdentDeNumero(periode))});
  EXPECT_EQ(Debutant(lignes, "NOTIFICATION"), V{}) << ::testing::PrintToString(lignes);
  TypePeriodeCalendrier apres;
  Periodes().LireArticle(periode, apres);
  EXPECT_EQ(apres.Libelle, avant.Libelle);
  EXPECT_EQ(apres.DomainePeriode, avant.DomainePeriode);
  EXPECT_EQ(apres.Couleur, avant.Couleur);
}

}  // namespace PeriodesCalendrierServeurSimuleTest
