// Averages of mark tables (net and raw, optional and bonus marks, mixed scales,
// special codes), roundings and the statistics of report cards.
#include <gtest/gtest.h>

#include <initializer_list>

#include "queries/Requetes_CalculMoyenne.h"
#include "tables/settings/ParametresTrv_Notation.h"

namespace Requetes_CalculMoyenneTest {

namespace {

using Type_Arrondi::TypeArrondi;

constexpr TypeNote N(uint8_t AEntiere, uint8_t ACentiemes = 0) {
  return Type_Note::ConstruireNote(AEntiere, ACentiemes);
}
constexpr TypeNote cUn = N(1);
constexpr TypeNote cVingt = N(20);

struct TNoteEssai {
  TypeNote Note;
  TypeNote Coefficient = cUn;
  bool Facultatif = false;
  bool Bonus = false;
  bool SiSuperieure = false;
  TypeNote Bareme = cVingt;
  bool Ramener = false;
};

class Requetes_CalculMoyenneTest : public ::testing::Test {
 protected:
  Requetes_CalculMoyenneTest() : FRequetes(&FParametres) {}

  TypeTableauDeNotes Tableau(std::initializer_list<TNoteEssai> ANotes) const {
    TypeTableauDeNotes tableau;
    for (const TNoteEssai& n : ANotes)
      FRequetes.AjouterNote(n.Note, n.Coefficient, n.Facultatif, n.Bonus, n.SiSuperieure, n.Bareme, n.Ramener, tableau);
    return tableau;
  }
  TypeNote Nette(const TypeTableauDeNotes& ATableau, TypeArrondi AArrondi = TypeArrondi::PasDArrondi) const {
    return FRequetes.CalculerMoyenne(ATableau, true, cUn, cUn, AArrondi);
  }
  TypeNote Brute(const TypeTableauDeNotes& ATableau) const {
    return FRequetes.CalculerMoyenne(ATableau, false, cUn, cUn, TypeArrondi::PasDArrondi);
  }

  TParametresNotation FParametres;
  TRequetesCalculMoyenne FRequetes;
};

TEST_F(Requetes_CalculMoyenneTest, BaremeParDefautEtSesFractions) {
  EXPECT_EQ(FRequetes.BaremeParDefaut(), cVingt);
  EXPECT_EQ(FRequetes.MoitieBaremeParDefaut(), N(10));
  EXPECT_EQ(FRequetes.DeuxCinquiemesBaremeParDefaut(), N(8));
  EXPECT_EQ(FRequetes.TroisCinquiemesBaremeParDefaut(), N(12));
  EXPECT_EQ(FRequetes.PartieEntiereBaremeParDefaut(), 20);
  EXPECT_EQ(FRequetes.MoitieBareme(N(15)), N(7, 50));
  FParametres.SetBaremeServiceNotation(N(10));
  EXPECT_EQ(FRequetes.BaremeParDefaut(), N(10));
  EXPECT_EQ(FRequetes.MoitieBaremeParDefaut(), N(5));
}

TEST_F(Requetes_CalculMoyenneTest, AjouterNoteTientLesCompteursEtGrandit) {
  TypeTableauDeNotes tableau = Tableau({{N(12)},
                                        {N(13), cUn, true},
                                        {N(14), cUn, false, true},
                                        {N(15), cUn, true, true},
                                        {cNoteAbsent, N(3), false, false, false, N(10)},
                                        {N(8), cUn, false, false, false, N(10)}});
  EXPECT_EQ(tableau.NombreTotalNotes, 6);
  EXPECT_EQ(tableau.NombreMaxNotes, 10);
  EXPECT_EQ(tableau.NombreNotes, 2);
  EXPECT_EQ(tableau.NombreNotesFacultativesNotes, 2);
  EXPECT_EQ(tableau.NombreNotesFacultativesBonus, 2);
  EXPECT_EQ(tableau.NombreNotesSurBaremeAutreQue20, 2);
  // A special code never weighs.
  EXPECT_EQ(tableau.Coefficient(5), 0);
  EXPECT_EQ(tableau.Bareme(6), N(10));
}

struct TCasMoyenne {
  const char* Nom;
  std::initializer_list<TNoteEssai> Notes;
  TypeNote Attendue;
};

TEST_F(Requetes_CalculMoyenneTest, MoyennesNettes) {
  const TCasMoyenne cas[] = {
      {"aucune note", {}, cNoteIndefinie},
      {"une note", {{N(12)}}, N(12)},
      {"une note sous la moitie exigee", {{N(10), cUn, false, false, true}}, cNoteIndefinie},
      {"une note au-dessus de la moitie exigee", {{N(10, 1), cUn, false, false, true}}, N(10, 1)},
      {"une note sur 10", {{N(8), cUn, false, false, false, N(10)}}, N(16)},
      {"deux absences", {{cNoteAbsent}, {cNoteAbsent}}, cNoteAbsent},
      {"absence et dispense", {{cNoteAbsent}, {cNoteDispense}}, cNoteIndefinie},
      {"absence et non notee", {{cNoteAbsent}, {cNoteNonNotee}}, cNoteAbsent},
      {"non notees", {{cNoteNonNotee}, {cNoteNonNotee}}, cNoteNonNotee},
      {"facultative qui n'eleve pas", {{N(10)}, {N(14)}, {N(11), cUn, true}}, N(12)},
      {"facultative qui eleve", {{N(10)}, {N(14)}, {N(13), cUn, true}}, N(12, 33)},
      {"deux facultatives comparees a la meme moyenne",
       {{N(10)}, {N(14)}, {N(13), cUn, true}, {N(15), cUn, true}},
       N(13)},
      {"bonus au-dessus de la moitie", {{N(10)}, {N(16), cUn, false, true}}, N(16)},
      {"bonus sous la moitie", {{N(10)}, {N(9), cUn, false, true}}, N(10)},
      {"bonus seuls", {{N(12), cUn, false, true}, {N(14), cUn, false, true}}, N(13)},
      {"facultatives seules", {{N(12), cUn, true}, {N(15), cUn, true}}, N(13, 50)},
      {"coefficients", {{N(10), N(3)}, {N(16)}}, N(11, 50)},
      {"baremes melanges", {{N(8), cUn, false, false, false, N(10)}, {N(12)}}, N(13, 33)},
      {"ramenee sur 20", {{N(8), cUn, false, false, false, N(10), true}, {N(12)}}, N(14)},
      {"note seuil ecartee", {{N(12)}, {N(9), cUn, false, false, true}}, N(12)},
      {"absence a cote d'une note", {{N(12)}, {cNoteAbsent}}, N(12)},
  };
  for (const TCasMoyenne& c : cas) EXPECT_EQ(Nette(Tableau(c.Notes)), c.Attendue) << c.Nom;
}

TEST_F(Requetes_CalculMoyenneTest, MoyenneNetteArrondie) {
  EXPECT_EQ(Nette(Tableau({{N(10)}, {N(14)}, {N(13), cUn, true}}), TypeArrondi::DemiPointSuperieur), N(12, 50));
  EXPECT_EQ(Nette(Tableau({{N(12, 10)}}), TypeArrondi::PointSuperieur), N(13));
}

TEST_F(Requetes_CalculMoyenneTest, NotesExtremesPonderees) {
  const TypeTableauDeNotes tableau = Tableau({{N(10)}, {N(14)}, {N(12)}});
  // The highest mark counts twice: (10 + 28 + 12) / 4.
  EXPECT_EQ(FRequetes.CalculerMoyenne(tableau, true, N(2), cUn, TypeArrondi::PasDArrondi), N(12, 50));
  // The lowest mark counts for nothing: (14 + 12) / 2.
  EXPECT_EQ(FRequetes.CalculerMoyenne(tableau, true, cUn, 0, TypeArrondi::PasDArrondi), N(13));
  // The source table is left as it was.
  EXPECT_EQ(tableau.Coefficient(2), cUn);
}

TEST_F(Requetes_CalculMoyenneTest, MoyenneBrute) {
  EXPECT_EQ(Brute(Tableau({{N(10)}, {N(15), N(3)}})), N(12, 50));
  EXPECT_EQ(Brute(Tableau({{N(10)}, {N(11), cUn, true}, {N(15), cUn, false, true}})), N(12));
  // The raw average is never rounded, even with a kind asked.
  EXPECT_EQ(FRequetes.CalculerMoyenne(Tableau({{N(10)}, {N(15)}}), false, cUn, cUn, TypeArrondi::PointSuperieur),
            N(12, 50));
  // A single mark on another scale is brought to the default scale.
  EXPECT_EQ(Brute(Tableau({{N(8), cUn, false, false, false, N(10)}})), N(16));
}

struct TCasArrondi {
  TypeNote Note;
  TypeArrondi Arrondi;
  TypeNote Attendue;
};

TEST_F(Requetes_CalculMoyenneTest, Arrondir) {
  const TCasArrondi cas[] = {
      {N(12, 30), TypeArrondi::DixiemePointSuperieur, N(12, 30)},
      {N(12, 31), TypeArrondi::DixiemePointSuperieur, N(12, 40)},
      {N(12, 25), TypeArrondi::DemiPointLePlusProche, N(12, 50)},
      {N(12, 24), TypeArrondi::DemiPointLePlusProche, N(12)},
      {N(12, 1), TypeArrondi::DemiPointSuperieur, N(12, 50)},
      {N(12, 50), TypeArrondi::DemiPointSuperieur, N(12, 50)},
      {N(12, 1), TypeArrondi::PointSuperieur, N(13)},
      {N(12, 50), TypeArrondi::PointLePlusProche, N(13)},
      {N(12, 45), TypeArrondi::DixiemePointLePlusProche, N(12, 50)},
      {N(12, 37), TypeArrondi::PasDArrondi, N(12, 37)},
      {N(19, 80), TypeArrondi::PointSuperieur, cVingt},
      {N(20, 40), TypeArrondi::PasDArrondi, cVingt},
      // A negative mark is below the scale, never capped to it.
      {Type_Note::NoteNegative(N(2, 30)), TypeArrondi::PasDArrondi, Type_Note::NoteNegative(N(2, 30))},
      {cNoteAbsent, TypeArrondi::PointSuperieur, cNoteAbsent},
      {cNoteIndefinie, TypeArrondi::PointSuperieur, cNoteIndefinie},
  };
  for (const TCasArrondi& c : cas) {
    TypeNote note = c.Note;
    FRequetes.Arrondir(note, c.Arrondi);
    EXPECT_EQ(note, c.Attendue) << c.Note << " " << static_cast<int>(c.Arrondi);
  }
}

TEST_F(Requetes_CalculMoyenneTest, AppliquerPoints) {
  EXPECT_EQ(FRequetes.AppliquerPoints(N(12), N(2)), N(14));
  EXPECT_EQ(FRequetes.AppliquerPoints(N(12), Type_Note::NoteNegative(N(2, 50))), N(9, 50));
  EXPECT_EQ(FRequetes.AppliquerPoints(N(1), Type_Note::NoteNegative(N(3))), 0);
  EXPECT_EQ(FRequetes.AppliquerPoints(N(19), N(3)), cVingt);
  EXPECT_EQ(FRequetes.AppliquerPoints(cNoteAbsent, N(3)), cNoteAbsent);
  EXPECT_EQ(FRequetes.AppliquerPoints(N(12), cNoteIndefinie), N(12));
}

TEST_F(Requetes_CalculMoyenneTest, CalculerEcarts) {
  const TypeTableauDeNotes tableau = Tableau({{N(8)}, {N(11)}, {N(12)}, {N(15)}, {N(16)}, {cNoteAbsent}});
  TypeNote superieur = 1;
  TypeNote inferieur = 1;
  FRequetes.CalculerEcarts(tableau, superieur, inferieur, N(12), TypeArrondi::PasDArrondi);
  EXPECT_EQ(superieur, N(3, 50));  // (3 + 4) / 2
  EXPECT_EQ(inferieur, N(2, 50));  // (4 + 1) / 2
  FRequetes.CalculerEcarts(tableau, superieur, inferieur, N(12), TypeArrondi::PointSuperieur);
  EXPECT_EQ(superieur, N(4));
  EXPECT_EQ(inferieur, N(3));
  FRequetes.CalculerEcarts(tableau, superieur, inferieur, cNoteAbsent, TypeArrondi::PasDArrondi);
  EXPECT_EQ(superieur, 0);
  EXPECT_EQ(inferieur, 0);
  // Without normal marks there is nothing to measure.
  FRequetes.CalculerEcarts(Tableau({{N(14), cUn, true}}), superieur, inferieur, N(12), TypeArrondi::PasDArrondi);
  EXPECT_EQ(superieur, 0);
}

TEST_F(Requetes_CalculMoyenneTest, NotesLesPlusHauteEtBasse) {
  EXPECT_EQ(FRequetes.NoteLaPlusHaute(TypeTableauDeNotes{}), cNoteIndefinie);
  EXPECT_EQ(FRequetes.NoteLaPlusBasse(TypeTableauDeNotes{}), cNoteNonNotee);
  const TypeTableauDeNotes tableau = Tableau({{N(9)}, {N(15)}, {N(18), cUn, false, true}, {cNoteAbsent}});
  // The bonus mark is left out while ordinary marks are there.
  EXPECT_EQ(FRequetes.NoteLaPlusHaute(tableau), N(15));
  EXPECT_EQ(FRequetes.NoteLaPlusBasse(tableau), N(9));
  // Mixed scales compare the share of the scale: 9/10 beats 15/20.
  const TypeTableauDeNotes mixte =
      Tableau({{N(15)}, {N(9), cUn, false, false, false, N(10)}, {N(2), cUn, false, false, false, N(5)}});
  EXPECT_EQ(FRequetes.NoteLaPlusHaute(mixte), N(9));
  EXPECT_EQ(FRequetes.NoteLaPlusBasse(mixte), N(2));
  EXPECT_EQ(FRequetes.NoteLaPlusBasse(Tableau({{cNoteAbsent, cUn, false, false, false, N(10)}, {cNoteAbsent}})),
            cVingt);
  EXPECT_EQ(FRequetes.NoteLaPlusHaute(Tableau({{cNoteAbsent}})), 0);
}

TEST_F(Requetes_CalculMoyenneTest, NotesDansUneTranche) {
  const TypeTableauDeNotes tableau = Tableau({{N(5)}, {N(9)}, {N(15)}, {N(6), cUn, false, false, false, N(10)}});
  const TypeNote deuxCinquiemes = FRequetes.DeuxCinquiemesBaremeParDefaut();
  const TypeNote troisCinquiemes = FRequetes.TroisCinquiemesBaremeParDefaut();
  EXPECT_EQ(FRequetes.NombreNotesEntre(tableau, 0, deuxCinquiemes - 1), 1);
  EXPECT_EQ(FRequetes.NombreNotesEntre(tableau, deuxCinquiemes, troisCinquiemes - 1), 1);
  // 6 on 10 is 12 on 20, at the band's lower bound.
  EXPECT_EQ(FRequetes.NombreNotesEntre(tableau, troisCinquiemes, cVingt), 2);
  const TypeTableauDeNotes trois = Tableau({{N(5)}, {N(11)}, {N(15)}});
  EXPECT_DOUBLE_EQ(FRequetes.PourcentageNotesEntre(trois, 0, deuxCinquiemes - 1, 2), 33.33);
  EXPECT_DOUBLE_EQ(FRequetes.PourcentageNotesEntre(trois, 0, deuxCinquiemes - 1, 0), 33);
  EXPECT_DOUBLE_EQ(FRequetes.PourcentageNotesEntre(Tableau({{N(5), cUn, true}}), 0, cVingt, 2), 0);
}

TEST_F(Requetes_CalculMoyenneTest, ExtraireNotes) {
  const TypeTableauDeNotes source = Tableau({{N(12)},
                                             {N(13), cUn, true},
                                             {N(16), cUn, false, true},
                                             {N(8), cUn, false, true},
                                             {N(9), cUn, false, false, true}});
  TypeTableauDeNotes normales;
  FRequetes.ExtraireNotes(source, normales, false, true, false, false, true);
  EXPECT_EQ(normales.NombreTotalNotes, 1);
  EXPECT_EQ(normales.Note(1), N(12));
  TypeTableauDeNotes sansSeuil;
  FRequetes.ExtraireNotes(source, sansSeuil, false, true, false, false, false);
  EXPECT_EQ(sansSeuil.NombreTotalNotes, 2);
  TypeTableauDeNotes bonus;
  FRequetes.ExtraireNotes(source, bonus, false, false, false, true, true);
  EXPECT_EQ(bonus.NombreTotalNotes, 1);
  EXPECT_EQ(bonus.NombreNotesFacultativesBonus, 1);
  TypeTableauDeNotes tout;
  FRequetes.ExtraireNotes(source, tout, true, false, false, false, false);
  EXPECT_EQ(tout.NombreTotalNotes, 5);
  EXPECT_EQ(tout.NombreNotes, 2);
}

TEST_F(Requetes_CalculMoyenneTest, TransposerNote) {
  // Pivot 10 to 12; above, gaps 5 -> 4; below, gaps 4 -> 6.
  EXPECT_EQ(FRequetes.TransposerNote(N(10), N(10), N(5), N(4), N(12), N(4), N(6)), N(12));
  EXPECT_EQ(FRequetes.TransposerNote(N(15), N(10), N(5), N(4), N(12), N(4), N(6)), N(16));
  EXPECT_EQ(FRequetes.TransposerNote(N(20), N(10), N(5), N(4), N(12), N(4), N(6)), cVingt);
  EXPECT_EQ(FRequetes.TransposerNote(N(8), N(10), N(5), N(4), N(12), N(4), N(6)), N(9));
  EXPECT_EQ(FRequetes.TransposerNote(0, N(10), N(5), N(1), N(12), N(4), N(6)), 0);
  EXPECT_EQ(FRequetes.TransposerNote(N(15), N(10), 0, N(4), N(12), N(4), N(6)), N(12));
  EXPECT_EQ(FRequetes.TransposerNote(cNoteAbsent, N(10), N(5), N(4), N(12), N(4), N(6)), cNoteAbsent);
  TypeNote transposee = 0;
  TypeNote a = 0;
  TypeNote b = 0;
  FRequetes.TransposerNoteEtEcarts(N(15), N(5), N(2), N(10), N(5), N(4), N(12), N(4), N(6), transposee, a, b);
  EXPECT_EQ(transposee, N(16));
  EXPECT_EQ(a, N(4));
  EXPECT_EQ(b, N(3));
  FRequetes.TransposerNoteEtEcarts(N(15), N(5), N(2), N(10), 0, 0, N(12), N(4), N(6), transposee, a, b);
  EXPECT_EQ(a, 0);
  EXPECT_EQ(b, 0);
}

}  // namespace

}  // namespace Requetes_CalculMoyenneTest
