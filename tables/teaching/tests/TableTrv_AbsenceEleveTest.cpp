// The absences of pupils: defaults, the unique key per pupil and first
// place, the references, the finders by pupil, range and referred row, and
// the open absences.
#include "tables/school-life/TableTrv_AbsenceEleve.h"

#include <gtest/gtest.h>

#include "datacore/ExceptionsXi.h"
#include "tables/teaching/tests/AbsencesElevesEssai.h"

namespace TableTrv_AbsenceEleveTest {

namespace {
constexpr uint32_t cOuverte = TXiAbsenceEleve::cPlaceFinAbsenceOuverte;
}

TEST(TableTrv_AbsenceEleve, ValeursParDefaut) {
  TAbsencesElevesEssai essai;
  TypeAbsenceEleve absence;
  absence.PlaceFin = 7;
  absence.Reglee = true;
  essai.Absences->InitialiserArticle(absence);
  EXPECT_TRUE(static_cast<bool>(absence.HorsEtablissement));
  EXPECT_EQ(absence.PlaceDebut, 0u);
  EXPECT_EQ(absence.PlaceFin, 0u);
  EXPECT_EQ(absence.NumeroEleve, 0u);
  EXPECT_EQ(absence.NumeroMotif, 0u);
  EXPECT_EQ(absence.DemiJourneesBulletin, 0);
  EXPECT_FALSE(static_cast<bool>(absence.CauseSante));
  EXPECT_FALSE(static_cast<bool>(absence.MotifRecevable));
  EXPECT_FALSE(static_cast<bool>(absence.Reglee));
  EXPECT_FALSE(static_cast<bool>(absence.EnvoyerLettre));
  EXPECT_FALSE(static_cast<bool>(absence.EnvoyerLettreEntreprise));
  EXPECT_FALSE(static_cast<bool>(absence.EnvoyerSMS));
  EXPECT_EQ(absence.DateEcheance, 0.0);
  EXPECT_EQ(absence.NumeroLettreType, 0u);
  EXPECT_EQ(absence.NumeroLettreTypeEntreprise, 0u);
  EXPECT_EQ(absence.NumeroSMSType, 0u);
  EXPECT_EQ(absence.NumeroProfesseur, 0u);
}

TEST(TableTrv_AbsenceEleve, CleUniqueEtReferences) {
  TAbsencesElevesEssai essai;
  const uint32_t eleve = essai.CreerEleve(u"DURAND");
  const uint32_t autre = essai.CreerEleve(u"MARTIN");
  EXPECT_NE(essai.CreerAbsence(eleve, 10, 20), 0u);
  EXPECT_THROW(essai.CreerAbsence(eleve, 10, 12), EExceptionCreationImpossible);
  // One place later is accepted although the spans overlap.
  EXPECT_NE(essai.CreerAbsence(eleve, 11, 12), 0u);
  EXPECT_NE(essai.CreerAbsence(autre, 10, 20), 0u);
  // The pupil is required and must exist.
  EXPECT_THROW(essai.CreerAbsence(0, 30, 40), EExceptionReferencementInvalide);
  EXPECT_THROW(essai.CreerAbsence(autre + 100, 30, 40), EExceptionReferencementInvalide);
  EXPECT_THROW(essai.CreerAbsence(eleve, 30, 40, 999), EExceptionReferencementInvalide);
  // A pupil who is still absent somewhere cannot go.
  EXPECT_THROW(essai.M.R.Eleves.X->Eleves->Supprimer(autre), EExceptionReferencementArticleSurSuppression);
}

TEST(TableTrv_AbsenceEleve, FindersParLigneReferencee) {
  TAbsencesElevesEssai essai;
  const uint32_t eleve = essai.CreerEleve(u"DURAND");
  const uint32_t lettre = essai.CreerLettreType(u"Famille");
  const uint32_t lettreEntreprise = essai.CreerLettreType(u"Entreprise");
  const uint32_t sms = essai.CreerSMSType(u"Absence");
  const uint32_t motif = essai.CreerMotifAbsence(u"Maladie");
  const uint32_t prof = essai.CreerProfesseur(u"DUPONT");
  auto creer = [&](uint32_t ADebut, auto ARemplir) {
    TypeAbsenceEleve absence;
    essai.Absences->InitialiserArticle(absence);
    absence.NumeroEleve = eleve;
    absence.PlaceDebut = ADebut;
    absence.PlaceFin = ADebut;
    ARemplir(absence);
    return essai.Absences->Creer(absence);
  };
  const uint32_t a = creer(1, [&](TypeAbsenceEleve& A) {
    A.NumeroLettreType = lettre;
    A.NumeroMotif = motif;
  });
  const uint32_t b = creer(2, [&](TypeAbsenceEleve& A) {
    A.NumeroLettreTypeEntreprise = lettreEntreprise;
    A.NumeroProfesseur = prof;
  });
  const uint32_t c = creer(3, [&](TypeAbsenceEleve& A) {
    A.NumeroSMSType = sms;
    A.NumeroMotif = motif;
    A.NumeroLettreType = lettre;
  });
  TXiAbsenceEleve& absences = *essai.Absences;
  EXPECT_EQ(TexteNumerosEssai(absences.NumerosAbsencesDeLettreType(lettre)), TexteNumerosEssai({a, c}));
  EXPECT_EQ(TexteNumerosEssai(absences.NumerosAbsencesDeLettreTypeEntreprise(lettreEntreprise)),
            TexteNumerosEssai({b}));
  EXPECT_EQ(TexteNumerosEssai(absences.NumerosAbsencesDeMotif(motif)), TexteNumerosEssai({a, c}));
  EXPECT_EQ(TexteNumerosEssai(absences.NumerosAbsencesDeProfesseur(prof)), TexteNumerosEssai({b}));
  EXPECT_EQ(TexteNumerosEssai(absences.NumerosAbsencesDeSMSType(sms)), TexteNumerosEssai({c}));
  EXPECT_EQ(TexteNumerosEssai(absences.NumerosAbsencesDeLettreTypeEntreprise(lettre)), "[]");
  EXPECT_EQ(TexteNumerosEssai(absences.NumerosAbsencesDeProfesseur(prof + 50)), "[]");
  // Referred rows stay while an absence refers to them.
  EXPECT_THROW(essai.Profs.Professeurs->Supprimer(prof), EExceptionReferencementArticleSurSuppression);
  EXPECT_THROW(essai.M.SMSTypes->Supprimer(sms), EExceptionReferencementArticleSurSuppression);
}

TEST(TableTrv_AbsenceEleve, AbsencesDEleveEntrePlaces) {
  TAbsencesElevesEssai essai;
  const uint32_t eleve = essai.CreerEleve(u"DURAND");
  const uint32_t autre = essai.CreerEleve(u"MARTIN");
  const uint32_t c = essai.CreerAbsence(eleve, 30, 35);
  const uint32_t a = essai.CreerAbsence(eleve, 5, 9);
  const uint32_t b = essai.CreerAbsence(eleve, 10, 20);
  const uint32_t ouverte = essai.CreerAbsence(eleve, 40, cOuverte);
  const uint32_t d = essai.CreerAbsence(autre, 12, 14);
  TXiAbsenceEleve& absences = *essai.Absences;
  EXPECT_EQ(TexteNumerosEssai(absences.NumerosAbsencesDEleve(eleve)), TexteNumerosEssai({a, b, c, ouverte}));
  EXPECT_EQ(TexteNumerosEssai(absences.NumerosAbsencesDEleve(autre + 1)), "[]");
  const struct {
    uint32_t debut, fin;
    std::string attendu;
  } cas[] = {
      {0, 4, "[]"},
      {0, 5, TexteNumerosEssai({a})},
      {9, 10, TexteNumerosEssai({a, b})},
      {21, 29, "[]"},
      {12, 100, TexteNumerosEssai({b, c, ouverte})},
      {1000000, 2000000, TexteNumerosEssai({ouverte})},
      {0, cOuverte, TexteNumerosEssai({a, b, c, ouverte})},
      // A reversed range: only the absences that straddle both bounds.
      {18, 12, TexteNumerosEssai({b})},
      {50, 39, "[]"},
      {50, 45, TexteNumerosEssai({ouverte})},
  };
  for (const auto& k : cas)
    EXPECT_EQ(TexteNumerosEssai(absences.NumerosAbsencesDEleveEntrePlaces(eleve, k.debut, k.fin)), k.attendu)
        << k.debut << "-" << k.fin;
  EXPECT_EQ(TexteNumerosEssai(absences.NumerosAbsencesDEleveEntrePlaces(autre, 0, 100)), TexteNumerosEssai({d}));
}

TEST(TableTrv_AbsenceEleve, EstAbsenceOuverte) {
  TAbsencesElevesEssai essai;
  const uint32_t eleve = essai.CreerEleve(u"DURAND");
  const uint32_t ouverte = essai.CreerAbsence(eleve, 3, cOuverte);
  const uint32_t fermee = essai.CreerAbsence(eleve, 0, 0);
  const uint32_t presque = essai.CreerAbsence(eleve, 1, cOuverte - 1);
  EXPECT_TRUE(essai.Absences->EstAbsenceOuverte(ouverte));
  EXPECT_FALSE(essai.Absences->EstAbsenceOuverte(fermee));
  EXPECT_FALSE(essai.Absences->EstAbsenceOuverte(presque));
  EXPECT_THROW(essai.Absences->EstAbsenceOuverte(ouverte + 100), EExceptionArticleInexistant);
}

}  // namespace TableTrv_AbsenceEleveTest
