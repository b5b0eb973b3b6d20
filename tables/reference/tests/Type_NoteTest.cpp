// The parts of a mark value: whole part, hundredths, and the word built from
// them.
#include "tables/types/Type_Note.h"

#include <gtest/gtest.h>

#include <limits>

#include "platform/Exceptions.h"

namespace Type_NoteTest {

TEST(FormatNote, PartiesDUneValeur) {
  const struct {
    uint32_t note;
    uint32_t entiere;
    uint8_t centiemes;
  } cas[] = {
      {5120, 20, 0},      // 20.00, the default scale
      {3122, 12, 50},     // 12.50
      {256, 1, 0},        // 1.00, the neutral coefficient
      {0x8319, 0x83, 25}, // -3.25: bit 15 stays in the whole part
      {0xFFFF, 0xFF, 0xFF},
      {0x12345, 0x123, 0x45},  // a long word
  };
  for (const auto& k : cas) {
    EXPECT_EQ(Type_Note::PartieEntiere(k.note), k.entiere) << k.note;
    EXPECT_EQ(Type_Note::Centiemes(k.note), k.centiemes) << k.note;
  }
}

TEST(FormatNote, ConstruireNote) {
  static_assert(Type_Note::ConstruireNote(20, 0) == 5120);
  EXPECT_EQ(Type_Note::ConstruireNote(12, 50), 3122);
  EXPECT_EQ(Type_Note::ConstruireNote(1, 0), 256);
  EXPECT_EQ(Type_Note::ConstruireNote(255, 99), 0xFF63);
  EXPECT_EQ(Type_Note::ConstruireNote(0, 0), 0);
}

namespace {

// A mark written as its whole part and hundredths.
constexpr TypeNote N(uint8_t AEntiere, uint8_t ACentiemes = 0) { return Type_Note::ConstruireNote(AEntiere, ACentiemes); }

}  // namespace

TEST(FormatNote, CodesSpeciaux) {
  const struct {
    TypeNote note;
    bool numerique;
    bool renseignee;
    int8_t signe;
  } cas[] = {
      {0xFFFF, false, false, 0}, {0xFFFE, false, false, 0}, {0xFFFD, false, true, 0}, {0xFFFC, false, true, 0},
      {0xFFFB, false, true, 0},  {0xFFFA, false, true, 0},  {0xFFF9, false, true, 0}, {0xFFF8, true, true, -1},
      {0x8319, true, true, -1},  {0, true, true, 1},        {5120, true, true, 1},
  };
  for (const auto& k : cas) {
    EXPECT_EQ(Type_Note::EstNoteNumerique(k.note), k.numerique) << k.note;
    EXPECT_EQ(Type_Note::EstNoteRenseignee(k.note), k.renseignee) << k.note;
    EXPECT_EQ(Type_Note::SigneNote(k.note), k.signe) << k.note;
  }
  EXPECT_EQ(cNoteNonNotee, 65535);
  EXPECT_EQ(cNoteNonRendu, 65529);
}

TEST(FormatNote, SigneEtLongNote) {
  EXPECT_EQ(Type_Note::NoteNegative(N(3, 25)), 33561);
  EXPECT_EQ(Type_Note::ValeurAbsolue(33561), N(3, 25));
  EXPECT_EQ(Type_Note::ConstruireLongNote(128, 50), 32818u);
  EXPECT_EQ(Type_Note::ConstruireLongNote(16777215, 99), 0xFFFFFF63u);
}

TEST(FormatNote, Addition) {
  EXPECT_EQ(Type_Note::AjouterNotes(N(12, 75), N(8, 50)), 5401u);  // 21.25
  EXPECT_EQ(Type_Note::AjouterNotes(N(0, 99), N(0, 1)), 256u);
  EXPECT_EQ(Type_Note::AjouterNotes(N(127, 50), N(1, 0)), 32818u);  // 128.50 in the long form
  EXPECT_EQ(Type_Note::AjouterNotes(TypeLongNote{0x10000}, TypeLongNote{N(0, 50)}), 0x10032u);
}

TEST(FormatNote, Ecart) {
  EXPECT_EQ(Type_Note::EcartNotes(N(12, 30), N(8, 50)), N(3, 80));
  EXPECT_EQ(Type_Note::EcartNotes(N(8, 50), N(12, 30)), N(3, 80));
  EXPECT_EQ(Type_Note::EcartNotes(N(14, 20), N(14, 20)), 0);
  EXPECT_EQ(Type_Note::EcartNotes(TypeLongNote{0x10032}, TypeLongNote{N(1, 60)}), 0xFE5Au);  // 256.50 - 1.60 = 254.90
}

TEST(FormatNote, Produits) {
  EXPECT_EQ(Type_Note::MultiplierNotes(N(12, 50), N(1, 50)), N(18, 75));
  EXPECT_EQ(Type_Note::MultiplierNotes(N(0, 33), N(0, 33)), N(0, 10));  // truncated toward zero
  EXPECT_EQ(Type_Note::MultiplierNotes(N(15, 0), N(2, 0)), N(30, 0));
  EXPECT_EQ(Type_Note::MultiplierNotes(Type_Note::ConstruireLongNote(300, 25), N(3, 0)), Type_Note::ConstruireLongNote(900, 75));
  EXPECT_EQ(Type_Note::MultiplierNotesEnReel(N(2, 0), N(1, 50)), N(3, 0));
  EXPECT_EQ(Type_Note::MultiplierNotesEnReel(N(200, 0), N(2, 0)), 400u * 256);
}

TEST(FormatNote, Divisions) {
  EXPECT_EQ(Type_Note::DiviserNoteParEntier(N(25, 0), 3), N(8, 33));
  EXPECT_EQ(Type_Note::DiviserNoteParEntier(N(25, 0), 2), N(12, 50));
  EXPECT_EQ(Type_Note::DiviserNoteParEntier(N(3, 99), 2), 512u);  // never a hundredths byte of 100
  EXPECT_EQ(Type_Note::DiviserNoteParEntier(N(3, 99), 1), N(3, 99));
  EXPECT_EQ(Type_Note::DiviserNoteParEntier(N(3, 99), 0), 65534u);
  EXPECT_EQ(Type_Note::DiviserNotes(N(15, 0), N(20, 0)), N(0, 75));
  EXPECT_EQ(Type_Note::DiviserNotes(N(5, 99), N(3, 0)), N(2, 0));
  EXPECT_EQ(Type_Note::DiviserNotes(N(1, 0), N(3, 0)), N(0, 33));
  EXPECT_EQ(Type_Note::DiviserNotes(N(2, 0), N(3, 0)), N(0, 67));
  EXPECT_EQ(Type_Note::DiviserNotes(N(5, 0), 0), 65534u);
}

TEST(FormatNote, Conversions) {
  for (TypeNote code = 0xFFF9; code != 0; ++code) EXPECT_EQ(Type_Note::NoteEnReel(code), 0.0) << code;
  EXPECT_DOUBLE_EQ(Type_Note::NoteEnReel(33561), -3.25);
  EXPECT_DOUBLE_EQ(Type_Note::NoteEnReel(N(12, 50)), 12.5);
  EXPECT_EQ(Type_Note::ReelEnNote(-3.25), 33561);
  EXPECT_EQ(Type_Note::ReelEnNote(12.345), N(12, 34));
  EXPECT_EQ(Type_Note::ReelEnNote(12.3 - 1e-6), N(12, 30));
  EXPECT_EQ(Type_Note::ReelEnNote(13 - 1e-6), N(13, 0));
  EXPECT_EQ(Type_Note::ReelEnNote(0), 0);
  EXPECT_DOUBLE_EQ(Type_Note::LongNoteEnReel(32818), 128.5);
  EXPECT_EQ(Type_Note::ReelEnLongNote(300.75), Type_Note::ConstruireLongNote(300, 75));
  EXPECT_EQ(Type_Note::ReelEnLongNote(-3.25), 33561u);  // the short form of the negative value
  EXPECT_DOUBLE_EQ(Type_Note::NoteEnReelSansSigne(0xFF63), 255.99);
  EXPECT_DOUBLE_EQ(Type_Note::NoteEnReelSansSigne(0x8319), 131.25);
  EXPECT_EQ(Type_Note::ReelEnNoteSansSigne(131.25), 0x8319);
  EXPECT_EQ(Type_Note::ReelEnLongNoteSansSigne(1000.5), Type_Note::ConstruireLongNote(1000, 50));
}

TEST(FormatNote, ConversionsDeValeursSansNombre) {
  const double valeurs[] = {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
                            -std::numeric_limits<double>::infinity()};
  for (double valeur : valeurs) {
    EXPECT_EQ(Type_Note::ReelEnNote(valeur), cNoteIndefinie);
    EXPECT_EQ(Type_Note::ReelEnLongNote(valeur), cNoteIndefinie);
    EXPECT_EQ(Type_Note::ReelEnNoteSansSigne(valeur), cNoteIndefinie);
    EXPECT_EQ(Type_Note::ReelEnLongNoteSansSigne(valeur), cNoteIndefinie);
  }
  // Out of range values are cut to the word, never undefined.
  EXPECT_EQ(Type_Note::ReelEnNoteSansSigne(1e300), 0);
  EXPECT_EQ(Type_Note::ReelEnNoteSansSigne(257.5), N(1, 50));
}

TEST(FormatNote, NoteEnChaine) {
  EXPECT_EQ(VersUtf8(Type_Note::NoteEnChaine(N(20, 0), true)), "20,00");
  EXPECT_EQ(VersUtf8(Type_Note::NoteEnChaine(N(20, 0), false)), "20");
  EXPECT_EQ(VersUtf8(Type_Note::NoteEnChaine(N(12, 50), false)), "13");
  EXPECT_EQ(VersUtf8(Type_Note::NoteEnChaine(N(0, 5), true)), "0,05");
  EXPECT_EQ(Type_Note::NoteEnChaine(0xFFFF, true), u"");
  EXPECT_EQ(Type_Note::NoteEnChaine(0xFFFE, false), u"");
}

TEST(FormatNote, Arrondis) {
  using A = Type_Arrondi::TypeArrondi;
  using Arrondi = void (*)(TypeNote&);
  const struct {
    const char* nom;
    Arrondi arrondir;
    Type_Arrondi::TypeArrondi genre;
    TypeNote avant;
    TypeNote apres;
  } cas[] = {
      {"dixième supérieur", Type_Note::ArrondirDixiemePointSuperieur, A::DixiemePointSuperieur, N(12, 31), N(12, 40)},
      {"dixième supérieur", Type_Note::ArrondirDixiemePointSuperieur, A::DixiemePointSuperieur, N(12, 30), N(12, 30)},
      {"demi supérieur", Type_Note::ArrondirDemiPointSuperieur, A::DemiPointSuperieur, N(12, 1), N(12, 50)},
      {"demi supérieur", Type_Note::ArrondirDemiPointSuperieur, A::DemiPointSuperieur, N(12, 50), N(12, 50)},
      {"demi supérieur", Type_Note::ArrondirDemiPointSuperieur, A::DemiPointSuperieur, N(12, 51), N(13, 0)},
      {"point supérieur", Type_Note::ArrondirPointSuperieur, A::PointSuperieur, N(12, 1), N(13, 0)},
      {"point supérieur", Type_Note::ArrondirPointSuperieur, A::PointSuperieur, N(12, 0), N(12, 0)},
      {"demi proche", Type_Note::ArrondirDemiPointLePlusProche, A::DemiPointLePlusProche, N(12, 24), N(12, 0)},
      {"demi proche", Type_Note::ArrondirDemiPointLePlusProche, A::DemiPointLePlusProche, N(12, 25), N(12, 50)},
      {"demi proche", Type_Note::ArrondirDemiPointLePlusProche, A::DemiPointLePlusProche, N(12, 75), N(13, 0)},
      {"point proche", Type_Note::ArrondirPointLePlusProche, A::PointLePlusProche, N(12, 49), N(12, 0)},
      {"point proche", Type_Note::ArrondirPointLePlusProche, A::PointLePlusProche, N(12, 50), N(13, 0)},
      {"dixième proche", Type_Note::ArrondirDixiemePointLePlusProche, A::DixiemePointLePlusProche, N(12, 34), N(12, 30)},
      {"dixième proche", Type_Note::ArrondirDixiemePointLePlusProche, A::DixiemePointLePlusProche, N(12, 35), N(12, 40)},
  };
  for (const auto& k : cas) {
    TypeNote note = k.avant;
    k.arrondir(note);
    EXPECT_EQ(note, k.apres) << k.nom << " " << k.avant;
    note = k.avant;
    Type_Note::Arrondir(note, k.genre);
    EXPECT_EQ(note, k.apres) << k.nom << " " << k.avant;
    // A special code is never turned into a number.
    note = cNoteAbsent;
    k.arrondir(note);
    EXPECT_EQ(note, cNoteAbsent) << k.nom;
  }
  TypeNote note = N(12, 34);
  Type_Note::Arrondir(note, A::PasDArrondi);
  EXPECT_EQ(note, N(12, 34));
  TypeLongNote longue = Type_Note::ConstruireLongNote(300, 74);
  Type_Note::ArrondirLongNoteDemiPointLePlusProche(longue);
  EXPECT_EQ(longue, Type_Note::ConstruireLongNote(300, 50));
  longue = Type_Note::ConstruireLongNote(300, 75);
  Type_Note::ArrondirLongNoteDemiPointLePlusProche(longue);
  EXPECT_EQ(longue, Type_Note::ConstruireLongNote(301, 0));
}

namespace {

struct TypeNoteEssai {
  TypeNote Note;
  uint16_t Coefficient = cNoteCoefficientNeutre;
  uint16_t Bareme = cNoteBaremeParDefaut;
  bool Bonus = false;
  bool Facultative = false;
};

// Appends the marks and keeps the counters, as the averages do (5 more
// slots whenever the table is full; special codes with coefficient 0).
TypeTableauDeNotes Tableau(std::initializer_list<TypeNoteEssai> ANotes) {
  TypeTableauDeNotes tableau;
  tableau.Reinitialiser();
  for (const TypeNoteEssai& n : ANotes) {
    if (tableau.NombreTotalNotes == tableau.NombreMaxNotes) tableau.SetNombreMaxNotes(tableau.NombreMaxNotes + 5);
    const int32_t position = ++tableau.NombreTotalNotes;
    const bool numerique = Type_Note::EstNoteNumerique(n.Note);
    tableau.SetNote(position, n.Note);
    tableau.SetCoefficient(position, numerique ? n.Coefficient : 0);
    tableau.SetBareme(position, n.Bareme);
    tableau.SetFacultatifBonus(position, n.Bonus);
    tableau.SetFacultatifNote(position, n.Facultative);
    if (n.Bareme != cNoteBaremeParDefaut) ++tableau.NombreNotesSurBaremeAutreQue20;
    if (!numerique) continue;
    if (n.Bonus)
      ++tableau.NombreNotesFacultativesBonus;
    else if (n.Facultative)
      ++tableau.NombreNotesFacultativesNotes;
    else
      ++tableau.NombreNotes;
  }
  return tableau;
}

constexpr uint16_t C(uint8_t AEntiere) { return Type_Note::ConstruireNote(AEntiere, 0); }

}  // namespace

TEST(FormatNote, TableauCapaciteEtVidage) {
  TypeTableauDeNotes tableau;
  EXPECT_TRUE(tableau.EstVide());
  tableau.Reinitialiser();
  EXPECT_FALSE(tableau.EstVide());
  EXPECT_EQ(tableau.NombreMaxNotes, 5);
  EXPECT_EQ(tableau.FTableRamenerSur20.Length(), 5);
  tableau.SetNote(1, N(12));
  tableau.SetRamenerSur20(5, true);
  tableau.SetNombreMaxNotes(10);
  EXPECT_EQ(tableau.Note(1), N(12));
  EXPECT_TRUE(tableau.RamenerSur20(5));
  EXPECT_EQ(tableau.Note(10), 0);
  EXPECT_FALSE(tableau.SiSuperieureA10(10));
  EXPECT_EQ(tableau.FTableSiSuperieuresA10.Length(), 10);
  tableau.Initialiser();
  EXPECT_TRUE(tableau.EstVide());
  EXPECT_EQ(tableau.NombreMaxNotes, 0);
  // A position outside the slots is a caller's error.
  EXPECT_THROW(tableau.Note(1), EAssertionFailed);
  tableau.Reinitialiser();
  EXPECT_THROW(tableau.SetNote(0, N(1)), EAssertionFailed);
  EXPECT_THROW(tableau.SetCoefficient(6, N(1)), EAssertionFailed);
}

TEST(FormatNote, TableauCopieIndependante) {
  TypeTableauDeNotes source = Tableau({{N(12)}, {N(15)}});
  TypeTableauDeNotes copie = Tableau({{N(1)}, {N(2)}, {N(3)}, {N(4)}, {N(5)}, {N(6)}});
  TypeTableauDeNotes::Copier(source, copie);
  EXPECT_EQ(copie.NombreMaxNotes, 5);
  EXPECT_EQ(copie.NombreTotalNotes, 2);
  EXPECT_EQ(copie.NombreNotes, 2);
  EXPECT_EQ(copie.Note(2), N(15));
  copie.SetNote(1, N(3));
  copie.SetFacultatifBonus(1, true);
  EXPECT_EQ(source.Note(1), N(12));
  EXPECT_FALSE(source.FacultatifBonus(1));
  TypeTableauDeNotes vide;
  TypeTableauDeNotes::Copier(vide, copie);
  EXPECT_TRUE(copie.EstVide());
  EXPECT_EQ(copie.NombreTotalNotes, 0);
}

TEST(FormatNote, SommeCoefficients) {
  const TypeTableauDeNotes ordinaires = Tableau({{N(12), C(2)}, {cNoteAbsent}, {N(15), C(1), cNoteBaremeParDefaut, true}, {N(8), C(3)}});
  EXPECT_EQ(TypeTableauDeNotes::SommeCoefficients(ordinaires), C(5));
  // Bonus marks count only without ordinary and optional marks.
  const TypeTableauDeNotes bonus = Tableau({{N(12), C(2), cNoteBaremeParDefaut, true}, {N(15), N(1, 50), cNoteBaremeParDefaut, true}});
  EXPECT_EQ(TypeTableauDeNotes::SommeCoefficients(bonus), N(3, 50));
  const TypeTableauDeNotes facultatives = Tableau({{N(12), C(2), cNoteBaremeParDefaut, true}, {N(15), C(1), cNoteBaremeParDefaut, false, true}});
  EXPECT_EQ(TypeTableauDeNotes::SommeCoefficients(facultatives), C(1));
  EXPECT_EQ(TypeTableauDeNotes::SommeCoefficients(Tableau({})), 0u);
}

TEST(FormatNote, NotesHauteEtBasse) {
  EXPECT_EQ(TypeTableauDeNotes::IndiceNoteHaute(Tableau({{N(12), C(1)}, {N(15), C(1)}, {N(15), C(2)}, {N(15), C(2)}})), 4);
  EXPECT_EQ(TypeTableauDeNotes::IndiceNoteBasse(Tableau({{N(9), C(2)}, {N(9), C(2)}, {N(14)}})), 1);
  EXPECT_EQ(TypeTableauDeNotes::IndiceNoteBasse(Tableau({{N(9), C(1)}, {N(9), C(2)}, {N(14)}})), 2);
  EXPECT_EQ(TypeTableauDeNotes::IndiceNoteHaute(Tableau({{cNoteAbsent}, {cNoteDispense}})), -1);
  EXPECT_EQ(TypeTableauDeNotes::IndiceNoteBasse(Tableau({})), -1);
  // A bonus mark is no candidate beside ordinary marks.
  EXPECT_EQ(TypeTableauDeNotes::IndiceNoteHaute(Tableau({{N(12)}, {N(19), C(1), cNoteBaremeParDefaut, true}})), 1);
  // On different scales marks compare by their share: 8/10 beats 15/20.
  EXPECT_EQ(TypeTableauDeNotes::IndiceNoteHaute(Tableau({{N(15)}, {N(8), C(1), C(10)}})), 2);
  EXPECT_EQ(TypeTableauDeNotes::IndiceNoteBasse(Tableau({{N(15)}, {N(8), C(1), C(10)}})), 1);
}

TEST(FormatNote, CoefficientsNotesHauteEtBasse) {
  TypeTableauDeNotes tableau = Tableau({{N(12)}, {N(18)}, {N(7)}, {cNoteAbsent}});
  TypeTableauDeNotes::AppliquerCoefficientsNotesHauteEtBasse(tableau, C(2), N(0, 50));
  EXPECT_EQ(tableau.Coefficient(1), C(1));
  EXPECT_EQ(tableau.Coefficient(2), C(2));
  EXPECT_EQ(tableau.Coefficient(3), N(0, 50));
  EXPECT_EQ(tableau.Coefficient(4), 0);
  // The only numeric mark is both the highest and the lowest.
  TypeTableauDeNotes seule = Tableau({{N(12)}, {cNoteAbsent}});
  TypeTableauDeNotes::AppliquerCoefficientsNotesHauteEtBasse(seule, C(2), C(3));
  EXPECT_EQ(seule.Coefficient(1), C(6));
  // Neutral factors and tables without ordinary marks change nothing.
  TypeTableauDeNotes neutre = Tableau({{N(12)}, {N(18)}});
  TypeTableauDeNotes::AppliquerCoefficientsNotesHauteEtBasse(neutre, C(1), C(1));
  EXPECT_EQ(neutre.Coefficient(1), C(1));
  EXPECT_EQ(neutre.Coefficient(2), C(1));
  TypeTableauDeNotes bonus = Tableau({{N(12), C(1), cNoteBaremeParDefaut, true}});
  TypeTableauDeNotes::AppliquerCoefficientsNotesHauteEtBasse(bonus, C(2), C(2));
  EXPECT_EQ(bonus.Coefficient(1), C(1));
}

TEST(FormatNote, RangDeNote) {
  const TypeTableauDeNotes tableau = Tableau({{N(16)}, {N(14)}, {N(14)}, {cNoteAbsent}});
  EXPECT_EQ(TypeTableauDeNotes::RangDeNote(N(14), cNoteBaremeParDefaut, tableau), 2);
  EXPECT_EQ(TypeTableauDeNotes::RangDeNote(N(16), cNoteBaremeParDefaut, tableau), 1);
  EXPECT_EQ(TypeTableauDeNotes::RangDeNote(N(10), cNoteBaremeParDefaut, tableau), 4);
  EXPECT_EQ(TypeTableauDeNotes::RangDeNote(cNoteAbsent, cNoteBaremeParDefaut, tableau), 0);
  // Bonus and optional marks take part; other scales compare by share.
  const TypeTableauDeNotes autres = Tableau({{N(9), C(1), C(10), true}, {N(15)}, {N(12), C(1), cNoteBaremeParDefaut, false, true}});
  EXPECT_EQ(TypeTableauDeNotes::RangDeNote(N(15), cNoteBaremeParDefaut, autres), 2);
  EXPECT_EQ(TypeTableauDeNotes::RangDeNote(N(5), C(10), autres), 4);
}

}  // namespace Type_NoteTest
