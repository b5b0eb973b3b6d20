// The exam marks: one per pupil and subject whatever the period, the
// references (the period may be 0).
#include "tables/marks/TableTrv_NoteExamen.h"

#include <gtest/gtest.h>

#include "datacore/ExceptionsXi.h"
#include "tables/teaching/tests/ResultatsExamensEssai.h"

namespace TableTrv_NoteExamenTest {

TEST(TableTrv_NoteExamen, UneNoteParEleveEtMatiere) {
  TResultatsExamensEssai essai;
  const uint32_t eleve = essai.A.SP.CreerEleve(u"Durand");
  const uint32_t maths = essai.A.CreerMetaMatiere(u"Mathématiques");
  const uint32_t t1 = essai.A.CreerPeriodePlain(u"Trimestre 1");
  const uint32_t t2 = essai.A.CreerPeriodePlain(u"Trimestre 2");
  const uint32_t note = essai.CreerNote(eleve, maths, t1, 1400);
  EXPECT_NE(note, 0u);
  EXPECT_THROW(essai.CreerNote(eleve, maths, t2), EExceptionCreationImpossible);
  EXPECT_THROW(essai.CreerNote(eleve, maths, 0), EExceptionCreationImpossible);
  // Without a grading period.
  const uint32_t francais = essai.A.CreerMetaMatiere(u"Français");
  EXPECT_NE(essai.CreerNote(eleve, francais, 0), 0u);
  const uint32_t histoire = essai.A.CreerMetaMatiere(u"Histoire");
  EXPECT_THROW(essai.CreerNote(0, histoire, 0), EExceptionReferencementInvalide);
  EXPECT_THROW(essai.CreerNote(eleve, 0, 0), EExceptionReferencementInvalide);
  EXPECT_THROW(essai.CreerNote(eleve, histoire, 999), EExceptionReferencementInvalide);
  EXPECT_THROW(essai.A.MetaMatieres->Supprimer(maths), EExceptionReferencementArticleSurSuppression);
  TypeNoteExamen lue;
  essai.NotesExamen->LireArticle(note, lue);
  EXPECT_EQ(lue.Note, 1400);
}

}  // namespace TableTrv_NoteExamenTest
