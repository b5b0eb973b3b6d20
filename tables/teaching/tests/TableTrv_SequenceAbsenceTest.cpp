// The time slots of absences: codes unique, built-in slots held once, the
// hour separator read from the first row, the origins of old stored codes.
#include <gtest/gtest.h>

#include "datacore/ExceptionsXi.h"
#include "tables/school-life/TableTrv_SequenceAbsence.h"

namespace TableTrv_SequenceAbsenceTest {

namespace {

uint32_t Creer(TXiSequenceAbsence& ATable, const char16_t* ACode, const char16_t* ADebut,
               TypeOrigineCreationSequenceAbsence AOrigine = OCSA_Utilisateur, TypeGenreSequence AGenre = SeqMatin) {
  TypeSequenceAbsence sequence;
  ATable.InitialiserArticle(sequence);
  sequence.CodeSequence = ACode;
  sequence.ChaineHeureDebut = ADebut;
  sequence.OrigineCreation = AOrigine;
  sequence.GenreSequence = AGenre;
  return ATable.Creer(sequence);
}

}  // namespace

TEST(TableTrv_SequenceAbsence, UnicitesEtOrigines) {
  TXiSequenceAbsence table;
  Creer(table, u"M1", u"08H00", OCSA_Expl_M1);
  Creer(table, u"X1", u"07H00");
  Creer(table, u"X2", u"07H30");
  EXPECT_THROW(Creer(table, u"m1", u"09H00"), EExceptionCreationImpossible);
  EXPECT_THROW(Creer(table, u"M1bis", u"09H00", OCSA_Expl_M1), EExceptionCreationImpossible);
  EXPECT_NE(Creer(table, u"S4", u"17H00", OCSA_Expl_S4, SeqSoir), 0u);
}

TEST(TableTrv_SequenceAbsence, SeparateurHeure) {
  TXiSequenceAbsence vide;
  EXPECT_EQ(vide.SeparateurHeure(), u":");

  TXiSequenceAbsence predefinies;
  Creer(predefinies, u"M1", u"08H00", OCSA_Expl_M1);
  Creer(predefinies, u"M2", u"09:00", OCSA_Expl_M2);
  EXPECT_EQ(predefinies.SeparateurHeure(), u"H");

  // Only the first row counts: a four-character text gives ":".
  TXiSequenceAbsence courte;
  const uint32_t premiere = Creer(courte, u"A", u"8H00");
  Creer(courte, u"B", u"09h00");
  EXPECT_EQ(courte.SeparateurHeure(), u":");
  // Once the first row is gone, the next one tells.
  courte.Supprimer(premiere);
  EXPECT_EQ(courte.SeparateurHeure(), u"h");
}

TEST(TableTrv_SequenceAbsence, OrigineCreationDeCode) {
  const struct {
    const char16_t* code;
    TypeOrigineCreationSequenceAbsence origine;
  } cas[] = {{u"M1", OCSA_Expl_M1}, {u" m3 ", OCSA_Expl_M3},   {u"M5", OCSA_Expl_M5},    {u"s0", OCSA_Expl_S0},
             {u"S4", OCSA_Expl_S4}, {u"M6", OCSA_Utilisateur}, {u"S", OCSA_Utilisateur}, {u"", OCSA_Utilisateur}};
  for (const auto& c : cas) EXPECT_EQ(TXiSequenceAbsence::OrigineCreationDeCode(c.code), c.origine);
}

}  // namespace TableTrv_SequenceAbsenceTest
