// The predefined periods of a class and the default orientation dates.
#include "queries/Requetes_Classe.h"

#include <gtest/gtest.h>

#include "queries/tests/NotationEssai.h"
#include "tables/settings/ParametresTrv_Annee.h"
#include "tables/structure/TableTrv_Classe.h"
#include "tables/reference/tests/LignesEssai.h"
#include "tables/timetable/TableTrv_JourFerie.h"

namespace Requetes_ClasseTest {

namespace {

TDateTime D(int AAnnee, int AMois, int AJour) { return EncodeDate(AAnnee, AMois, AJour); }

class Requetes_ClasseTest : public ::testing::Test {
 protected:
  Requetes_ClasseTest() {
    TParametresAnnee& annee = *e.Base->ParametresAnnee();
    annee.SetDateFinPeriodeNotationOfficielle(TypePeriodeNotationOfficielle::PremierTrimestre, D(2025, 11, 28));
    annee.SetDateFinPeriodeNotationOfficielle(TypePeriodeNotationOfficielle::SecondTrimestre, D(2026, 3, 6));
    annee.SetDateFinPeriodeNotationOfficielle(TypePeriodeNotationOfficielle::TroisiemeTrimestre, D(2026, 6, 12));
    annee.SetDateFinPeriodeNotationOfficielle(TypePeriodeNotationOfficielle::PremierSemestre, D(2026, 1, 23));
    annee.SetDateFinPeriodeNotationOfficielle(TypePeriodeNotationOfficielle::SecondSemestre, D(2026, 6, 19));
  }

  TDateTime Date(uint32_t AClasse, TypeDateSaisieOrientation AEtape) {
    return e.Classes->DateSaisieOrientationParDefaut(AClasse, AEtape);
  }

  TNotationEssai e;
};

}  // namespace

TEST_F(Requetes_ClasseTest, PeriodesSelonLeGenreDeNotation) {
  TypeListeCardinal periodes;
  e.Classes->PeriodesDeClasse(e.ClasseNotee(u"S", TypeGenreNotation::Semestrielle), periodes);
  ASSERT_EQ(periodes.Count(), 2);
  EXPECT_EQ(periodes.Element(0), e.Predefinies[pnSemestre1]);
  EXPECT_EQ(periodes.Element(1), e.Predefinies[pnSemestre2]);
  e.Classes->PeriodesDeClasse(e.ClasseNotee(u"T", TypeGenreNotation::Trimestrielle), periodes);
  ASSERT_EQ(periodes.Count(), 3);
  EXPECT_EQ(periodes.Element(2), e.Predefinies[pnTrimestre3]);
  e.Classes->PeriodesDeClasse(e.ClasseNotee(u"A", TypeGenreNotation::Annuelle), periodes);
  ASSERT_EQ(periodes.Count(), 1);
  EXPECT_EQ(periodes.Element(0), e.Predefinies[pnAnnuelle]);
  e.Classes->PeriodesDeClasse(9999, periodes);
  EXPECT_EQ(periodes.Count(), 0);
}

TEST_F(Requetes_ClasseTest, DatesParDefautSansConseil) {
  const uint32_t t = e.ClasseNotee(u"T", TypeGenreNotation::Trimestrielle);
  const uint32_t s = e.ClasseNotee(u"S", TypeGenreNotation::Semestrielle);
  const uint32_t a = e.ClasseNotee(u"A", TypeGenreNotation::Annuelle);
  const uint32_t aucun = e.ClasseNotee(u"X", TypeGenreNotation::Aucun);
  struct Cas {
    uint32_t Classe;
    TypeDateSaisieOrientation Etape;
    TDateTime Attendue;
  };
  const Cas cas[] = {
      {t, DSO_Debut1iereDemandeFamille, D(2025, 11, 28)}, {t, DSO_Fin1iereDemandeFamille, D(2026, 3, 6)},
      {t, DSO_Debut2iemeDemandeFamille, D(2026, 3, 6)},   {t, DSO_Fin2iemeDemandeFamille, D(2026, 6, 12)},
      {t, DSO_Avis, D(2026, 3, 6)},                       {t, DSO_Decision, D(2026, 6, 12)},
      {s, DSO_Debut1iereDemandeFamille, D(2025, 9, 1)},   {s, DSO_Fin1iereDemandeFamille, D(2026, 1, 23)},
      {s, DSO_Avis, D(2026, 1, 22)},                      {s, DSO_Decision, D(2026, 6, 19)},
      {a, DSO_Debut1iereDemandeFamille, 0},               {a, DSO_Avis, 0},
      {a, DSO_Debut2iemeDemandeFamille, D(2025, 9, 1)},   {a, DSO_Decision, D(2026, 7, 3)},
      {aucun, DSO_Decision, D(2025, 9, 1)},               {9999, DSO_Avis, D(2025, 9, 1)},
  };
  for (const Cas& c : cas) EXPECT_EQ(Date(c.Classe, c.Etape), c.Attendue) << c.Classe << " " << int(c.Etape);
}

TEST_F(Requetes_ClasseTest, LendemainDuConseilAuJourOuvreSuivant) {
  const uint32_t t = e.ClasseNotee(u"T", TypeGenreNotation::Trimestrielle);
  // A council on a Thursday: the Friday after.
  e.LierPeriodeClasse(e.Predefinies[pnTrimestre2], t, false, false, D(2026, 3, 12));
  EXPECT_EQ(Date(t, DSO_Avis), D(2026, 3, 13));
  // A council on a Friday before a holiday Monday: the Tuesday after.
  TypeJourFerie ferie;
  e.Base->XiJourFerie()->InitialiserArticle(ferie);
  ferie.DateDebut = D(2026, 6, 15);
  ferie.DateFin = D(2026, 6, 15);
  e.Base->XiJourFerie()->Creer(ferie);
  e.LierPeriodeClasse(e.Predefinies[pnTrimestre3], t, false, false, D(2026, 6, 12));
  EXPECT_EQ(Date(t, DSO_Decision), D(2026, 6, 16));
  // A council at the end of the year: the day after the year.
  const uint32_t a = e.ClasseNotee(u"A", TypeGenreNotation::Annuelle);
  e.LierPeriodeClasse(e.Predefinies[pnAnnuelle], a, false, false, D(2026, 7, 3));
  EXPECT_EQ(Date(a, DSO_Decision), D(2026, 7, 4));
}

}  // namespace Requetes_ClasseTest
