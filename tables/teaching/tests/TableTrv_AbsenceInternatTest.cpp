// Boarding absences: the unique start per boarder, the references, and the
// finders by pupil, referred row and period.
#include <gtest/gtest.h>

#include "datacore/ExceptionsXi.h"
#include "tables/school-life/TableTrv_AbsenceInternat.h"
#include "tables/school-life/TableTrv_MotifAbsenceEleve.h"
#include "tables/teaching/tests/VieScolaireEssai.h"

namespace TableTrv_AbsenceInternatTest {

using V = std::vector<uint32_t>;

namespace {

uint32_t CreerAbsenceInternat(TVieScolaireEssai& AEssai, uint32_t AEleve, TDateTime ADebut, TDateTime AFin,
                              uint32_t AMotif = 0, uint32_t ALettre = 0, uint32_t ASMS = 0) {
  TypeAbsenceInternat absence;
  AEssai.AbsencesInternat->InitialiserArticle(absence);
  absence.NumeroEleve = AEleve;
  absence.DateDebut = ADebut;
  absence.DateFin = AFin;
  absence.NumeroMotif = AMotif;
  absence.NumeroLettreType = ALettre;
  absence.NumeroSMSType = ASMS;
  return AEssai.AbsencesInternat->Creer(absence);
}

}  // namespace

TEST(TableTrv_AbsenceInternat, CleUniqueEtReferences) {
  TVieScolaireEssai essai;
  const uint32_t eleve = essai.CreerEleve(u"DURAND");
  const uint32_t motif = essai.A.CreerMotifAbsence(u"Maladie");
  EXPECT_NE(CreerAbsenceInternat(essai, eleve, 45000.75, 45001.3, motif), 0u);
  EXPECT_THROW(CreerAbsenceInternat(essai, eleve, 45000.75, 45002), EExceptionCreationImpossible);
  EXPECT_NE(CreerAbsenceInternat(essai, essai.CreerEleve(u"MARTIN"), 45000.75, 45002), 0u);
  EXPECT_THROW(CreerAbsenceInternat(essai, 0, 45003, 45004), EExceptionReferencementInvalide);
  EXPECT_THROW(CreerAbsenceInternat(essai, eleve, 45003, 45004, motif + 40), EExceptionReferencementInvalide);
  EXPECT_THROW(essai.A.MotifsAbsence->Supprimer(motif), EExceptionReferencementArticleSurSuppression);
}

TEST(TableTrv_AbsenceInternat, Finders) {
  TVieScolaireEssai essai;
  const uint32_t eleve = essai.CreerEleve(u"DURAND");
  const uint32_t motif = essai.A.CreerMotifAbsence(u"Maladie");
  const uint32_t lettre = essai.A.CreerLettreType(u"Internat");
  const uint32_t sms = essai.A.CreerSMSType(u"Internat");
  const uint32_t a = CreerAbsenceInternat(essai, eleve, 45000, 45010, motif);
  const uint32_t b = CreerAbsenceInternat(essai, eleve, 45005, 45006, 0, lettre, sms);
  const uint32_t c = CreerAbsenceInternat(essai, eleve, 44990, 45002, motif, lettre);
  TXiAbsenceInternat& absences = *essai.AbsencesInternat;
  EXPECT_EQ(VecteurVieScolaire(absences.NumerosAbsencesInternatDEleve(eleve)), (V{c, b, a}));
  EXPECT_EQ(VecteurVieScolaire(absences.NumerosAbsencesInternatDeMotif(motif)), (V{a, c}));
  EXPECT_EQ(VecteurVieScolaire(absences.NumerosAbsencesInternatDeLettreType(lettre)), (V{b, c}));
  EXPECT_EQ(VecteurVieScolaire(absences.NumerosAbsencesInternatDeSMSType(sms)), (V{b}));
  EXPECT_EQ(VecteurVieScolaire(absences.NumerosAbsencesInternatDeSMSType(sms + 3)), V{});
}

TEST(TableTrv_AbsenceInternat, EntreDates) {
  TVieScolaireEssai essai;
  const uint32_t eleve = essai.CreerEleve(u"DURAND");
  const uint32_t autre = essai.CreerEleve(u"MARTIN");
  // Began before the period and ends inside it.
  const uint32_t avant = CreerAbsenceInternat(essai, eleve, 44995, 45001.5);
  // Ended the day before the period starts.
  CreerAbsenceInternat(essai, eleve, 44990, 44999);
  const uint32_t dedans = CreerAbsenceInternat(essai, eleve, 45002, 45003);
  // Starts after the period.
  CreerAbsenceInternat(essai, eleve, 45006, 45007);
  CreerAbsenceInternat(essai, autre, 45001, 45002);
  const uint32_t englobe = CreerAbsenceInternat(essai, eleve, 44998, 45009);
  EXPECT_EQ(VecteurVieScolaire(essai.AbsencesInternat->NumerosAbsencesInternatDEleveEntreDates(eleve, 45000, 45005)),
            (V{avant, englobe, dedans}));
  EXPECT_EQ(
      VecteurVieScolaire(essai.AbsencesInternat->NumerosAbsencesInternatDEleveEntreDates(eleve + 9, 45000, 45005)),
      V{});
}

}  // namespace TableTrv_AbsenceInternatTest
