// Meal absences: one row per pupil and day holding both meals, the
// references, and the finders on the announced and validated states.
#include <gtest/gtest.h>

#include "datacore/ExceptionsXi.h"
#include "tables/school-life/TableTrv_AbsenceRepas.h"
#include "tables/teaching/tests/VieScolaireEssai.h"

namespace TableTrv_AbsenceRepasTest {

using V = std::vector<uint32_t>;

namespace {

uint32_t CreerAbsenceRepas(TVieScolaireEssai& AEssai, uint32_t AEleve, TDateTime ADate, TypeSetEtatAbsenceRepas AMidi,
                           TypeSetEtatAbsenceRepas ASoir, uint32_t ALettre = 0, uint32_t ASMS = 0) {
  TypeAbsenceRepas absence;
  AEssai.AbsencesRepas->InitialiserArticle(absence);
  absence.NumeroEleve = AEleve;
  absence.DateRepas = ADate;
  absence.GenreAbsenceRepas[RepasMidi] = AMidi;
  absence.GenreAbsenceRepas[RepasSoir] = ASoir;
  absence.NumeroLettreType = ALettre;
  absence.NumeroSMSType = ASMS;
  return AEssai.AbsencesRepas->Creer(absence);
}

}  // namespace

TEST(TableTrv_AbsenceRepas, EtatsSurUnOctet) {
  // Bit value 1 announced, 2 observed, 4 validated; lunch then dinner.
  TypeGenreAbsenceRepas etats{TypeSetEtatAbsenceRepas{EAR_Prevue, EAR_Validee}, TypeSetEtatAbsenceRepas{EAR_Effective}};
  EXPECT_EQ(etats[RepasMidi].FOctets[0], 5);
  EXPECT_EQ(etats[RepasSoir].FOctets[0], 2);
  EXPECT_EQ(TypeInfo_TypeAbsenceRepas.Taille, sizeof(TypeAbsenceRepas));
}

TEST(TableTrv_AbsenceRepas, UneLigneParEleveEtJour) {
  TVieScolaireEssai essai;
  const uint32_t eleve = essai.CreerEleve(u"DURAND");
  const uint32_t numero = CreerAbsenceRepas(essai, eleve, 45000, {EAR_Prevue}, {EAR_Prevue, EAR_Effective});
  EXPECT_NE(numero, 0u);
  EXPECT_THROW(CreerAbsenceRepas(essai, eleve, 45000, {}, {EAR_Prevue}), EExceptionCreationImpossible);
  EXPECT_NE(CreerAbsenceRepas(essai, eleve, 45001, {}, {EAR_Prevue}), 0u);
  EXPECT_THROW(CreerAbsenceRepas(essai, 0, 45002, {EAR_Prevue}, {}), EExceptionReferencementInvalide);
  EXPECT_THROW(CreerAbsenceRepas(essai, eleve, 45003, {EAR_Prevue}, {}, 77), EExceptionReferencementInvalide);
  TypeAbsenceRepas lue;
  essai.AbsencesRepas->LireArticle(numero, lue);
  EXPECT_TRUE(lue.GenreAbsenceRepas[RepasMidi] == TypeSetEtatAbsenceRepas{EAR_Prevue});
  EXPECT_TRUE((lue.GenreAbsenceRepas[RepasSoir] == TypeSetEtatAbsenceRepas{EAR_Prevue, EAR_Effective}));
}

TEST(TableTrv_AbsenceRepas, FindersParEleveEtDate) {
  TVieScolaireEssai essai;
  const uint32_t eleve = essai.CreerEleve(u"DURAND");
  const uint32_t lettre = essai.A.CreerLettreType(u"Cantine");
  const uint32_t sms = essai.A.CreerSMSType(u"Cantine");
  const uint32_t c = CreerAbsenceRepas(essai, eleve, 45010, {}, {EAR_Prevue}, lettre);
  const uint32_t a = CreerAbsenceRepas(essai, eleve, 45000, {EAR_Prevue}, {}, 0, sms);
  const uint32_t b = CreerAbsenceRepas(essai, eleve, 45005.5, {EAR_Effective}, {EAR_Validee}, lettre);
  TXiAbsenceRepas& absences = *essai.AbsencesRepas;
  EXPECT_EQ(absences.NumeroAbsenceRepasDEleveALaDate(eleve, 45000), a);
  // The date must match to the time of day.
  EXPECT_EQ(absences.NumeroAbsenceRepasDEleveALaDate(eleve, 45005), 0u);
  EXPECT_EQ(absences.NumeroAbsenceRepasDEleveALaDate(eleve, 45005.5), b);
  EXPECT_EQ(absences.NumeroAbsenceRepasDEleveALaDate(eleve + 1, 45000), 0u);
  EXPECT_EQ(VecteurVieScolaire(absences.NumerosAbsencesRepasDEleve(eleve)), (V{a, b, c}));
  EXPECT_EQ(VecteurVieScolaire(absences.NumerosAbsencesRepasDeLettreType(lettre)), (V{c, b}));
  EXPECT_EQ(VecteurVieScolaire(absences.NumerosAbsencesRepasDeSMSType(sms)), (V{a}));
  EXPECT_EQ(VecteurVieScolaire(absences.NumerosAbsencesRepasDeSMSType(0)), (V{c, b}));
}

TEST(TableTrv_AbsenceRepas, EtatsPrevusEtValides) {
  TVieScolaireEssai essai;
  const uint32_t eleve = essai.CreerEleve(u"DURAND");
  const uint32_t autre = essai.CreerEleve(u"MARTIN");
  const uint32_t midi = CreerAbsenceRepas(essai, eleve, 45000, {EAR_Prevue}, {});
  const uint32_t soirValide = CreerAbsenceRepas(essai, eleve, 45001, {EAR_Effective}, {EAR_Prevue, EAR_Validee});
  const uint32_t effective = CreerAbsenceRepas(essai, eleve, 45002, {EAR_Effective}, {EAR_Effective});
  const uint32_t plusTard = CreerAbsenceRepas(essai, eleve, 45003, {EAR_Prevue}, {EAR_Prevue});
  CreerAbsenceRepas(essai, autre, 45001, {EAR_Prevue}, {EAR_Prevue});
  TXiAbsenceRepas& absences = *essai.AbsencesRepas;
  EXPECT_TRUE(absences.EstAbsencePrevueAuRepas(eleve, RepasMidi, 45000));
  EXPECT_FALSE(absences.EstAbsencePrevueAuRepas(eleve, RepasSoir, 45000));
  EXPECT_TRUE(absences.EstAbsencePrevueAuRepas(eleve, RepasSoir, 45001));
  EXPECT_FALSE(absences.EstAbsencePrevueAuRepas(eleve, RepasMidi, 45009));
  EXPECT_TRUE(absences.EstPrevueMidi(midi));
  EXPECT_FALSE(absences.EstPrevueSoir(midi));
  EXPECT_TRUE(absences.EstPrevueSoir(soirValide));
  EXPECT_FALSE(absences.EstPrevueMidi(soirValide));
  EXPECT_FALSE(absences.EstPrevueMidi(999));
  EXPECT_FALSE(absences.EstPrevueSoir(999));
  // Validated for dinner only.
  EXPECT_TRUE(absences.EstAbsenceValidee(soirValide));
  EXPECT_FALSE(absences.EstAbsenceValidee(midi));
  EXPECT_FALSE(absences.EstAbsenceValidee(999));
  EXPECT_EQ(VecteurVieScolaire(absences.NumerosAbsencesPrevuesDEleveDepuis(eleve, 45000)),
            (V{midi, soirValide, plusTard}));
  EXPECT_EQ(VecteurVieScolaire(absences.NumerosAbsencesPrevuesDEleveDepuis(eleve, 45000.5)), (V{soirValide, plusTard}));
  EXPECT_EQ(VecteurVieScolaire(absences.NumerosAbsencesPrevuesDEleveDepuisPourRepas(eleve, RepasMidi, 45000)),
            (V{midi, plusTard}));
  EXPECT_EQ(VecteurVieScolaire(absences.NumerosAbsencesPrevuesDEleveDepuisPourRepas(eleve, RepasSoir, 45000)),
            (V{soirValide, plusTard}));
  EXPECT_EQ(VecteurVieScolaire(absences.NumerosAbsencesPrevuesDEleveDepuis(eleve, 45004)), V{});
  EXPECT_FALSE(absences.EstAbsenceValidee(effective));
}

}  // namespace TableTrv_AbsenceRepasTest
