#include "tables/marks/TableTrv_PeriodeNotation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "datacore/ExceptionsXi.h"
#include "platform/Exceptions.h"
#include "tables/common/ArticlesProteges.h"
#include "tables/teaching/tests/ServicesEtPeriodesEssai.h"

namespace TableTrv_PeriodeNotationTest {

namespace {

// The six predefined periods registered, and the year's official dates set.
struct TPeriodesEssai : TServicesEtPeriodesEssai {
  TPeriodesEssai() {
    Annee->SetPremiereEtDerniereDate(EncodeDate(2026, 9, 1), EncodeDate(2027, 7, 4), true);
    Annee->SetDateFinPeriodeNotationOfficielle(TypePeriodeNotationOfficielle::PremierTrimestre,
                                               EncodeDate(2026, 12, 1));
    Annee->SetDateFinPeriodeNotationOfficielle(TypePeriodeNotationOfficielle::SecondTrimestre, EncodeDate(2027, 3, 9));
    Annee->SetDateFinPeriodeNotationOfficielle(TypePeriodeNotationOfficielle::TroisiemeTrimestre,
                                               EncodeDate(2027, 6, 20));
    Annee->SetDateFinPeriodeNotationOfficielle(TypePeriodeNotationOfficielle::PremierSemestre,
                                               EncodeDate(2027, 1, 26));
    Annee->SetDateFinPeriodeNotationOfficielle(TypePeriodeNotationOfficielle::SecondSemestre, EncodeDate(2027, 6, 21));
    Annee->SetDateFinPeriodeNotationOfficielle(TypePeriodeNotationOfficielle::PeriodeContinue,
                                               EncodeDate(2027, 6, 22));
    CreerPeriodesPredefinies();
  }
  uint32_t Predefinie(TypeGenrePeriodeNotation AGenre) const { return Periodes->NumeroPeriodePredefinie(AGenre); }
};

}  // namespace

TEST(TableTrv_PeriodeNotation, LesPeriodesPredefiniesSontProtegees) {
  TPeriodesEssai essai;
  for (uint8_t genre = pnTrimestre1; genre <= pnAnnuelle; ++genre) {
    const uint32_t periode = essai.Predefinie(static_cast<TypeGenrePeriodeNotation>(genre));
    EXPECT_NE(periode, 0u);
    EXPECT_FALSE(essai.Periodes->EstModifiable(periode)) << int(genre);
    EXPECT_FALSE(essai.Periodes->EstSupprimable(periode)) << int(genre);
  }
  const uint32_t ecole = essai.CreerPeriode(u"Bac blanc", OCPN_Expl_BacBlanc);
  EXPECT_TRUE(essai.Periodes->EstModifiable(ecole));
  EXPECT_TRUE(essai.Periodes->EstSupprimable(ecole));
}

TEST(TableTrv_PeriodeNotation, OriginesEtLibellesUniques) {
  TPeriodesEssai essai;
  EXPECT_NE(essai.CreerPeriode(u"Période A"), 0u);
  EXPECT_NE(essai.CreerPeriode(u"Période B"), 0u);
  EXPECT_NE(essai.CreerPeriode(u"Brevet blanc", OCPN_Expl_BrevetBlanc), 0u);
  EXPECT_THROW(essai.CreerPeriode(u"Brevet blanc 2", OCPN_Expl_BrevetBlanc), EExceptionCreationImpossible);
  EXPECT_THROW(essai.CreerPeriode(u"PÉRIODE A"), EExceptionCreationImpossible);
  EXPECT_THROW(essai.CreerPeriode(u"Autre trimestre 1", OCPN_Pre_Trimestre1), EExceptionCreationImpossible);
  TypePeriodeNotation nouvelle;
  nouvelle.OrigineCreation = OCPN_Expl_HorsPeriode;
  essai.Periodes->InitialiserArticle(nouvelle);
  EXPECT_EQ(nouvelle.OrigineCreation, OCPN_Utilisateur);
}

TEST(TableTrv_PeriodeNotation, GenreDesPeriodes) {
  TPeriodesEssai essai;
  const uint32_t ecole = essai.CreerPeriode(u"Hors période", OCPN_Expl_HorsPeriode, TypeGenreNotation::Trimestrielle);
  const struct {
    uint32_t Periode;
    TypeGenrePeriodeNotation Genre;
    TypeGenrePeriodeNotation GenrePredefini;
  } cas[] = {
      {essai.Predefinie(pnTrimestre1), pnTrimestre1, pnTrimestre1},
      {essai.Predefinie(pnTrimestre2), pnTrimestre2, pnTrimestre2},
      {essai.Predefinie(pnTrimestre3), pnTrimestre3, pnTrimestre3},
      {essai.Predefinie(pnSemestre1), pnSemestre1, pnSemestre1},
      {essai.Predefinie(pnSemestre2), pnSemestre2, pnSemestre2},
      {essai.Predefinie(pnAnnuelle), pnAnnuelle, pnAnnuelle},
      // Not a main period: annual, whatever its place in the year.
      {ecole, pnAnnuelle, pnUtilisateur},
      {0, pnAnnuelle, pnUtilisateur},
      {99, pnAnnuelle, pnUtilisateur},
  };
  for (const auto& c : cas) {
    EXPECT_EQ(essai.Periodes->GenrePeriodeNotation(c.Periode), c.Genre) << c.Periode;
    EXPECT_EQ(essai.Periodes->GenrePeriodePredefinie(c.Periode), c.GenrePredefini) << c.Periode;
    EXPECT_EQ(essai.Periodes->EstPeriodePredefinie(c.Periode), c.GenrePredefini != pnUtilisateur) << c.Periode;
  }
  EXPECT_EQ(essai.Periodes->GenreNotationDePeriode(essai.Predefinie(pnSemestre2)), TypeGenreNotation::Semestrielle);
  EXPECT_EQ(essai.Periodes->GenreNotationDePeriode(99), TypeGenreNotation::Aucun);
}

TEST(TableTrv_PeriodeNotation, PeriodesPredefiniesEtNormalisation) {
  TServicesEtPeriodesEssai vide;
  EXPECT_EQ(vide.Periodes->NumeroPeriodePredefinie(pnTrimestre1), 0u);
  EXPECT_THROW(vide.Periodes->SetNumeroPeriodePredefinie(1, pnUtilisateur), ERangeError);

  TPeriodesEssai essai;
  TXiPeriodeNotation& p = *essai.Periodes;
  const uint32_t t1 = essai.Predefinie(pnTrimestre1);
  const uint32_t ecole = essai.CreerPeriode(u"Brevet blanc", OCPN_Expl_BrevetBlanc);
  const uint32_t autre = essai.CreerPeriode(u"Autre");
  EXPECT_EQ(TexteNumerosServices(p.NumerosPeriodesPredefinies({pnAnnuelle, pnTrimestre1, pnUtilisateur})),
            TexteNumerosServices({essai.Predefinie(pnAnnuelle), t1, 0u}));
  uint32_t periode = 0;
  p.NormaliserPeriode(periode);
  EXPECT_EQ(periode, t1);
  periode = essai.Predefinie(pnSemestre2);
  p.NormaliserPeriode(periode);
  EXPECT_EQ(periode, t1);
  periode = ecole;
  p.NormaliserPeriode(periode);
  EXPECT_EQ(periode, ecole);
  EXPECT_EQ(p.PremierePeriodeDeGenreNotation(TypeGenreNotation::Semestrielle), essai.Predefinie(pnSemestre1));
  EXPECT_EQ(p.PremierePeriodeDeGenreNotation(TypeGenreNotation::Annuelle), essai.Predefinie(pnAnnuelle));
  EXPECT_EQ(p.PremierePeriodeDeGenreNotation(TypeGenreNotation::Multiple), t1);
  EXPECT_EQ(TexteNumerosServices(p.NumerosPeriodesNonPredefinies()), TexteNumerosServices({ecole, autre}));
  EXPECT_EQ(p.NumeroPeriodeDeLibelle(u"brevet BLANC"), ecole);
  EXPECT_EQ(p.NumeroPeriodeDeLibelle(u"Brevet"), 0u);
  EXPECT_EQ(VersUtf8(p.LibellePeriode(t1)), "Trimestre 1");
  EXPECT_TRUE(p.LibellePeriode(99).empty());
}

TEST(TableTrv_PeriodeNotation, Dates) {
  TPeriodesEssai essai;
  TXiPeriodeNotation& p = *essai.Periodes;
  const struct {
    TypeGenrePeriodeNotation Genre;
    TDateTime Debut;
    TDateTime Fin;
  } cas[] = {
      {pnTrimestre1, EncodeDate(2026, 9, 1), EncodeDate(2026, 11, 30)},
      {pnTrimestre2, EncodeDate(2026, 12, 1), EncodeDate(2027, 3, 8)},
      {pnTrimestre3, EncodeDate(2027, 3, 9), EncodeDate(2027, 6, 20)},
      {pnSemestre1, EncodeDate(2026, 9, 1), EncodeDate(2027, 1, 25)},
      {pnSemestre2, EncodeDate(2027, 1, 26), EncodeDate(2027, 6, 21)},
      {pnAnnuelle, EncodeDate(2026, 9, 1), EncodeDate(2027, 6, 22)},
  };
  for (const auto& c : cas) {
    EXPECT_EQ(p.DateDebutPeriodePredefinie(c.Genre), c.Debut) << int(c.Genre);
    EXPECT_EQ(p.DateFinPeriodePredefinie(c.Genre), c.Fin) << int(c.Genre);
    // A predefined period's own dates are not read.
    const uint32_t periode = essai.Predefinie(c.Genre);
    EXPECT_EQ(p.DateDebutPeriode(periode), c.Debut) << int(c.Genre);
    EXPECT_EQ(p.DateFinPeriode(periode), c.Fin) << int(c.Genre);
  }
  EXPECT_EQ(p.DateDebutPeriodePredefinie(pnUtilisateur), 0);
  TypePeriodeNotation blanc;
  p.InitialiserArticle(blanc);
  blanc.Libelle = u"Brevet blanc";
  blanc.DateDebut = EncodeDate(2027, 4, 1);
  blanc.DateFin = EncodeDate(2027, 4, 2);
  const uint32_t ecole = p.Creer(blanc);
  EXPECT_EQ(p.DateDebutPeriode(ecole), EncodeDate(2027, 4, 1));
  EXPECT_EQ(p.DateFinPeriode(ecole), EncodeDate(2027, 4, 2));
  EXPECT_EQ(p.DateDebutPeriode(99), 0);
  EXPECT_EQ(p.DateFinPeriode(0), 0);
}

TEST(TableTrv_PeriodeNotation, EstPeriodeDeGenreOrientation) {
  TPeriodesEssai essai;
  TXiPeriodeNotation& p = *essai.Periodes;
  const uint32_t t1 = essai.Predefinie(pnTrimestre1), t2 = essai.Predefinie(pnTrimestre2),
                 t3 = essai.Predefinie(pnTrimestre3), s1 = essai.Predefinie(pnSemestre1),
                 s2 = essai.Predefinie(pnSemestre2), an = essai.Predefinie(pnAnnuelle);
  const struct {
    TypeGenreOrientation Genre;
    std::vector<uint32_t> Periodes;  // those where the step takes place
  } cas[] = {
      {CO_DemandeFamilleT2, {t2, s1}}, {CO_AvisConseil, {t2, s1}},      {CO_DemandeFamilleT3, {t3, s2, an}},
      {CO_DecisionConseil, {t3, s2, an}}, {CO_Aucune, {}},              {CO_DecisionDefinitive, {}},
      {CO_OrientationEffective, {}},
  };
  for (const auto& c : cas)
    for (const uint32_t periode : {t1, t2, t3, s1, s2, an}) {
      const bool attendu = std::find(c.Periodes.begin(), c.Periodes.end(), periode) != c.Periodes.end();
      EXPECT_EQ(p.EstPeriodeDeGenreOrientation(periode, c.Genre), attendu) << int(c.Genre) << " " << periode;
    }
  EXPECT_FALSE(p.EstPeriodeDeGenreOrientation(99, CO_AvisConseil));
}

TEST(TableTrv_PeriodeNotation, IndexDesPlacesDansLAnnee) {
  TServicesEtPeriodesEssai essai;
  using T = TypeNotationTrimestrielle;
  using S = TypeNotationSemestrielle;
  const struct {
    const char16_t* Libelle;
    TypePeriodeDeNotation Infos;
  } periodes[] = {
      {u"a", {TypeGenreNotation::Annuelle, T::Trimestre1, S::Semestre1}},
      {u"b", {TypeGenreNotation::Semestrielle, T::Trimestre1, S::Semestre2}},
      {u"c", {TypeGenreNotation::Semestrielle, T::Trimestre1, S::Semestre1}},
      {u"d", {TypeGenreNotation::Trimestrielle, T::Trimestre3, S::Semestre1}},
      {u"e", {TypeGenreNotation::Trimestrielle, T::Trimestre1, S::Semestre2}},
  };
  for (const auto& periode : periodes) {
    TypePeriodeNotation record;
    essai.Periodes->InitialiserArticle(record);
    record.Libelle = periode.Libelle;
    record.InfosPeriodeNotation = periode.Infos;
    essai.Periodes->Creer(record);
  }
  // Walked in the order of the place in the year: marking kind, trimester,
  // semester.
  TParcoursIndex parcours;
  InitParcoursIndex(parcours, essai.Periodes->FIndexInfosPeriodeNotation);
  std::string libelles;
  while (ParcoursSuivant(parcours)) libelles += VersUtf8(essai.Periodes->LibellePeriode(parcours.NumeroCourant));
  EXPECT_EQ(libelles, "edcba");
}

TEST(TableTrv_PeriodeNotation, ViderGardeLesNumerosPredefinis) {
  TPeriodesEssai essai;
  const uint32_t t1 = essai.Predefinie(pnTrimestre1);
  essai.Periodes->Vider();
  EXPECT_EQ(essai.Periodes->FPeriodesProtegees->Count(), 0);
  EXPECT_EQ(essai.Periodes->NumeroPeriodePredefinie(pnTrimestre1), t1);
  EXPECT_TRUE(essai.Periodes->EstModifiable(t1));
}

}  // namespace TableTrv_PeriodeNotationTest
