// The absences of the administrative export: the references (the reason by
// kind), the finders by pupil and by reason and kind, and the count of
// absences.
#include "tables/administrative-import/TableTrv_AbsenceFormatGEP.h"

#include <gtest/gtest.h>

#include "datacore/ExceptionsXi.h"
#include "tables/reference/tests/MiroirsElevesGEPEssai.h"
#include "tables/reference/tests/TexteNumerosEssai.h"

namespace TableTrv_AbsenceFormatGEPTest {

TEST(TableTrv_AbsenceFormatGEP, ReferencesParGenre) {
  TMiroirsElevesGEPEssai essai;
  const uint32_t eleve = essai.CreerEleve(u"Durand");
  const uint32_t maladie = essai.CreerMotifAbsence(u"Maladie");
  essai.CreerMotifAbsence(u"Famille");
  const uint32_t transport = essai.CreerMotifRetard(u"Transport");
  ASSERT_EQ(transport, 1u);
  EXPECT_NE(essai.CreerAbsence(eleve, T_Absence, maladie), 0u);
  EXPECT_NE(essai.CreerAbsence(eleve, T_Retard, transport), 0u);
  EXPECT_NE(essai.CreerAbsence(eleve, T_Absence, 0), 0u);
  // Reason 2 exists among absence reasons only.
  EXPECT_THROW(essai.CreerAbsence(eleve, T_Retard, 2), EExceptionReferencementInvalide);
  EXPECT_THROW(essai.CreerAbsence(0, T_Absence, 0), EExceptionReferencementInvalide);
  EXPECT_THROW(essai.CreerAbsence(999, T_Absence, 0), EExceptionReferencementInvalide);
  EXPECT_THROW(essai.MotifsRetard->Supprimer(transport), EExceptionReferencementArticleSurSuppression);
  EXPECT_THROW(essai.Eleves->Supprimer(eleve), EExceptionReferencementArticleSurSuppression);

  TypeAbsenceFormatGEP vide;
  vide.NumeroMotif = 3;
  vide.DjAjustees = 1.5f;
  vide.Genre = T_Retard;
  essai.Absences->InitialiserArticle(vide);
  EXPECT_EQ(vide.NumeroMotif, 0u);
  EXPECT_EQ(vide.DjAjustees, 0.0f);
  EXPECT_EQ(vide.Genre, T_Absence);
}

TEST(TableTrv_AbsenceFormatGEP, RecherchesEtNombre) {
  TMiroirsElevesGEPEssai essai;
  const uint32_t durand = essai.CreerEleve(u"Durand");
  const uint32_t martin = essai.CreerEleve(u"Martin");
  const uint32_t maladie = essai.CreerMotifAbsence(u"Maladie");
  const uint32_t famille = essai.CreerMotifAbsence(u"Famille");
  const uint32_t transport = essai.CreerMotifRetard(u"Transport");
  const uint32_t panne = essai.CreerMotifRetard(u"Panne");
  ASSERT_EQ(panne, famille);

  // Only latenesses: no absence counted.
  const uint32_t r1 = essai.CreerAbsence(durand, T_Retard, panne, 10);
  EXPECT_EQ(essai.Absences->NbAbsences(), 0u);
  const uint32_t a1 = essai.CreerAbsence(martin, T_Absence, maladie, 11);
  const uint32_t a2 = essai.CreerAbsence(durand, T_Absence, maladie, 12);
  const uint32_t r2 = essai.CreerAbsence(martin, T_Retard, transport, 13);
  EXPECT_EQ(essai.Absences->NbAbsences(), 2u);

  EXPECT_EQ(TexteNumerosEssai(essai.Absences->NumerosAbsencesDEleve(durand)), TexteNumerosEssai({r1, a2}));
  EXPECT_EQ(TexteNumerosEssai(essai.Absences->NumerosAbsencesDeMotif(maladie, T_Absence)),
            TexteNumerosEssai({a1, a2}));
  EXPECT_EQ(TexteNumerosEssai(essai.Absences->NumerosAbsencesDeMotif(panne, T_Retard)), TexteNumerosEssai({r1}));
  // The lateness reason's number asked as an absence reason: no absence
  // carries it.
  EXPECT_EQ(essai.Absences->NumerosAbsencesDeMotif(panne, T_Absence).Count(), 0);
  // Reasons of both kinds share numbers: the kind tells them apart.
  ASSERT_EQ(transport, maladie);
  EXPECT_EQ(TexteNumerosEssai(essai.Absences->NumerosAbsencesDeMotif(maladie, T_Retard)), TexteNumerosEssai({r2}));
}

}  // namespace TableTrv_AbsenceFormatGEPTest
