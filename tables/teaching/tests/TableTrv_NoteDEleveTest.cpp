#include "tables/marks/TableTrv_NoteDEleve.h"

#include <gtest/gtest.h>

#include "datacore/ExceptionsXi.h"
#include "tables/teaching/tests/DevoirsEtCoefficientsEssai.h"

namespace TableTrv_NoteDEleveTest {

namespace {

struct TNotesEssai : TDevoirsEtCoefficientsEssai {
  TNotesEssai() {
    Service = CreerServiceSimple(u"MATHS");
    Paul = CreerEleve(u"Paul");
    Lea = CreerEleve(u"Lea");
  }
  uint32_t Service = 0;
  uint32_t Paul = 0;
  uint32_t Lea = 0;
};

}  // namespace

TEST(TableTrv_NoteDEleve, NouvelleNote) {
  TNotesEssai essai;
  TypeNoteDEleve note;
  note.Note = cNoteAbsent;
  note.NumeroEleve = 4;
  essai.Notes->InitialiserArticle(note);
  EXPECT_EQ(uint16_t{note.Note}, 0);
  EXPECT_EQ(uint32_t{note.NumeroEleve}, 0u);
  EXPECT_EQ(uint32_t{note.NumeroDevoir}, 0u);
}

TEST(TableTrv_NoteDEleve, RefusEtRecherches) {
  TNotesEssai essai;
  const uint32_t d1 = essai.CreerDevoir(essai.Service, 46000);
  const uint32_t d2 = essai.CreerDevoir(essai.Service, 46001);
  const uint32_t n1 = essai.CreerNote(d1, essai.Lea, 0x0C00);
  const uint32_t n2 = essai.CreerNote(d1, essai.Paul, cNoteAbsent);
  const uint32_t n3 = essai.CreerNote(d2, essai.Paul, 0x0F80);
  EXPECT_THROW(essai.CreerNote(d1, essai.Paul, 0x0A00), EExceptionCreationImpossible);
  EXPECT_THROW(essai.CreerNote(0, essai.Paul, 0x0A00), EExceptionReferencementInvalide);
  EXPECT_THROW(essai.CreerNote(99, essai.Paul, 0x0A00), EExceptionReferencementInvalide);
  EXPECT_THROW(essai.CreerNote(d2, 0, 0x0A00), EExceptionReferencementInvalide);
  EXPECT_THROW(essai.CreerNote(d2, 99, 0x0A00), EExceptionReferencementInvalide);

  TXiNoteDEleve& notes = *essai.Notes;
  EXPECT_EQ(notes.NumeroNote(d1, essai.Paul), n2);
  EXPECT_EQ(notes.NumeroNote(d2, essai.Lea), 0u);
  EXPECT_EQ(TexteNumerosServices(notes.NumerosNotesDeDevoir(d1)), TexteNumerosServices({n2, n1}));
  EXPECT_EQ(TexteNumerosServices(notes.NumerosNotesDEleve(essai.Paul)), TexteNumerosServices({n2, n3}));
  EXPECT_EQ(TexteNumerosServices(notes.NumerosNotesDEleve(99)), "[]");
  EXPECT_EQ(TexteNumerosServices(notes.NumerosElevesDeDevoir(d1)), TexteNumerosServices({essai.Paul, essai.Lea}));
  EXPECT_EQ(TexteNumerosServices(notes.NumerosElevesDeDevoir(d2)), TexteNumerosServices({essai.Paul}));
}

TEST(TableTrv_NoteDEleve, DateDernierDevoirNonAbsentApres) {
  TNotesEssai essai;
  struct Cas {
    const char* nom;
    TypeNote note;
    TDateTime attendu;
  };
  // The latest assessment holds the mark of the case; an earlier one holds 12.
  const Cas kCas[] = {
      {"absent ignore", cNoteAbsent, 46000},
      {"dispense compte", cNoteDispense, 46010},
      {"non note compte", cNoteNonNote, 46010},
      {"note compte", 0x0800, 46010},
  };
  for (const Cas& c : kCas) {
    TNotesEssai e;
    e.CreerNote(e.CreerDevoir(e.Service, 46000), e.Paul, 0x0C00);
    e.CreerNote(e.CreerDevoir(e.Service, 46010), e.Paul, c.note);
    e.CreerNote(e.CreerDevoir(e.Service, 46020), e.Lea, 0x0C00);
    EXPECT_EQ(e.Notes->DateDernierDevoirNonAbsentApres(e.Paul, 45000), c.attendu) << c.nom;
  }
  // Strictly after the date.
  const uint32_t d = essai.CreerDevoir(essai.Service, 46000);
  essai.CreerNote(d, essai.Paul, 0x0C00);
  EXPECT_EQ(essai.Notes->DateDernierDevoirNonAbsentApres(essai.Paul, 45999.5), 46000.0);
  EXPECT_EQ(essai.Notes->DateDernierDevoirNonAbsentApres(essai.Paul, 46000), 0.0);
  EXPECT_EQ(essai.Notes->DateDernierDevoirNonAbsentApres(essai.Lea, 0), 0.0);
}

TEST(TableTrv_NoteDEleve, DateDernierDevoirDansIntervalle) {
  TNotesEssai essai;
  essai.CreerNote(essai.CreerDevoir(essai.Service, 46000), essai.Paul, cNoteAbsent);
  essai.CreerNote(essai.CreerDevoir(essai.Service, 46010), essai.Paul, 0x0C00);
  essai.CreerNote(essai.CreerDevoir(essai.Service, 46020), essai.Paul, cNoteNonNote);
  essai.CreerNote(essai.CreerDevoir(essai.Service, 46030), essai.Lea, 0x0C00);
  TXiNoteDEleve& notes = *essai.Notes;
  // Both bounds included, whatever the mark.
  EXPECT_EQ(notes.DateDernierDevoirDansIntervalle(essai.Paul, 46000, 46020), 46020.0);
  EXPECT_EQ(notes.DateDernierDevoirDansIntervalle(essai.Paul, 46000, 46019), 46010.0);
  EXPECT_EQ(notes.DateDernierDevoirDansIntervalle(essai.Paul, 45000, 46000), 46000.0);
  EXPECT_EQ(notes.DateDernierDevoirDansIntervalle(essai.Paul, 46021, 47000), 0.0);
  EXPECT_EQ(notes.DateDernierDevoirDansIntervalle(essai.Lea, 46000, 46020), 0.0);
}

}  // namespace TableTrv_NoteDEleveTest
