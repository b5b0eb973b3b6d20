// Date texts of pupils' absences; an open absence ends at the current
// teaching place.
#include "queries/RequetesVisu_AbsenceEleve.h"

#include <gtest/gtest.h>

#include "queries/tests/AbsencesVieScolaireEssai.h"
#include "tables/school-life/TableTrv_AbsenceEleve.h"

namespace RequetesVisu_AbsenceEleveTest {

namespace {

TEST(RequetesVisu_AbsenceEleve, DatesDeDebutEtDeFin) {
  TAbsencesVieScolaireEssai essai;
  TRequetesVisuAbsenceEleve& visu = *essai.VisuAbsenceEleve;
  const uint32_t eleve = essai.CreerEleve();
  const uint32_t close = essai.CreerAbsence(eleve, essai.Place(EncodeDate(2025, 9, 3), 4),
                                            essai.Place(EncodeDate(2025, 9, 16), 9));
  const uint32_t ouverte = essai.CreerAbsence(eleve, essai.Place(EncodeDate(2025, 9, 29), 0),
                                              TXiAbsenceEleve::cPlaceFinAbsenceOuverte);
  EXPECT_EQ(visu.DateDebutAbsence(close), u"03/09/2025");
  EXPECT_EQ(visu.DateFinAbsence(close), u"16/09/2025");
  // Sunday 5 October: the last teaching place is Friday's.
  THorlogeFixeeEssai horloge(EncodeDate(2025, 10, 5) + EncodeTime(11, 0, 0, 0));
  EXPECT_EQ(visu.DateDebutAbsence(ouverte), u"29/09/2025");
  EXPECT_EQ(visu.DateFinAbsence(ouverte), u"03/10/2025");
  EXPECT_EQ(visu.DateDebutAbsence(99), u"");
  EXPECT_EQ(visu.DateFinAbsence(99), u"");
}

}  // namespace

}  // namespace RequetesVisu_AbsenceEleveTest
