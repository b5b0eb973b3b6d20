// The lateness of pupils: defaults, the unique key per pupil and place, the
// references, the finders by pupil and referred row, and the exemption read
// through the reason.
#include "tables/school-life/TableTrv_Retard.h"

#include <gtest/gtest.h>

#include "datacore/ExceptionsXi.h"
#include "tables/teaching/tests/AbsencesElevesEssai.h"

namespace TableTrv_RetardTest {

TEST(TableTrv_Retard, ValeursParDefaut) {
  TAbsencesElevesEssai essai;
  TypeRetard retard;
  retard.Duree = 12;
  retard.Regle = true;
  essai.Retards->InitialiserArticle(retard);
  EXPECT_EQ(retard.Place, 0u);
  EXPECT_EQ(retard.NumeroEleve, 0u);
  EXPECT_EQ(retard.Duree, 0u);
  EXPECT_FALSE(static_cast<bool>(retard.Regle));
  EXPECT_FALSE(static_cast<bool>(retard.EnvoyerLettre));
  EXPECT_FALSE(static_cast<bool>(retard.EnvoyerLettreEntreprise));
  EXPECT_FALSE(static_cast<bool>(retard.EnvoyerSMS));
  EXPECT_EQ(retard.DateEcheance, 0.0);
}

TEST(TableTrv_Retard, CleUniqueEtReferences) {
  TAbsencesElevesEssai essai;
  const uint32_t eleve = essai.CreerEleve(u"DURAND");
  const uint32_t autre = essai.CreerEleve(u"MARTIN");
  EXPECT_NE(essai.CreerRetard(eleve, 8), 0u);
  EXPECT_THROW(essai.CreerRetard(eleve, 8), EExceptionCreationImpossible);
  EXPECT_NE(essai.CreerRetard(autre, 8), 0u);
  EXPECT_NE(essai.CreerRetard(eleve, 9), 0u);
  EXPECT_THROW(essai.CreerRetard(0, 20), EExceptionReferencementInvalide);
  EXPECT_THROW(essai.CreerRetard(autre + 100, 20), EExceptionReferencementInvalide);
  EXPECT_THROW(essai.CreerRetard(eleve, 20, 999), EExceptionReferencementInvalide);
  const uint32_t motif = essai.CreerMotifRetard(u"Transport");
  EXPECT_NE(essai.CreerRetard(eleve, 20, motif), 0u);
  EXPECT_THROW(essai.MotifsRetard->Supprimer(motif), EExceptionReferencementArticleSurSuppression);
}

TEST(TableTrv_Retard, Finders) {
  TAbsencesElevesEssai essai;
  const uint32_t eleve = essai.CreerEleve(u"DURAND");
  const uint32_t lettre = essai.CreerLettreType(u"Famille");
  const uint32_t lettreEntreprise = essai.CreerLettreType(u"Entreprise");
  const uint32_t sms = essai.CreerSMSType(u"Retard");
  const uint32_t motif = essai.CreerMotifRetard(u"Transport");
  const uint32_t prof = essai.CreerProfesseur(u"DUPONT");
  auto creer = [&](uint32_t APlace, auto ARemplir) {
    TypeRetard retard;
    essai.Retards->InitialiserArticle(retard);
    retard.NumeroEleve = eleve;
    retard.Place = APlace;
    ARemplir(retard);
    return essai.Retards->Creer(retard);
  };
  const uint32_t c = creer(30, [&](TypeRetard& R) {
    R.NumeroLettreType = lettre;
    R.NumeroProfesseur = prof;
  });
  const uint32_t a = creer(10, [&](TypeRetard& R) {
    R.NumeroMotif = motif;
    R.NumeroSMSType = sms;
  });
  const uint32_t b = creer(20, [&](TypeRetard& R) {
    R.NumeroLettreTypeEntreprise = lettreEntreprise;
    R.NumeroLettreType = lettre;
  });
  TXiRetard& retards = *essai.Retards;
  EXPECT_EQ(TexteNumerosEssai(retards.NumerosRetardsDEleve(eleve)), TexteNumerosEssai({a, b, c}));
  EXPECT_EQ(TexteNumerosEssai(retards.NumerosRetardsDEleve(eleve + 100)), "[]");
  EXPECT_EQ(TexteNumerosEssai(retards.NumerosRetardsDeLettreType(lettre)), TexteNumerosEssai({c, b}));
  EXPECT_EQ(TexteNumerosEssai(retards.NumerosRetardsDeLettreTypeEntreprise(lettreEntreprise)), TexteNumerosEssai({b}));
  EXPECT_EQ(TexteNumerosEssai(retards.NumerosRetardsDeMotif(motif)), TexteNumerosEssai({a}));
  EXPECT_EQ(TexteNumerosEssai(retards.NumerosRetardsDeProfesseur(prof)), TexteNumerosEssai({c}));
  EXPECT_EQ(TexteNumerosEssai(retards.NumerosRetardsDeSMSType(sms)), TexteNumerosEssai({a}));
  EXPECT_EQ(TexteNumerosEssai(retards.NumerosRetardsDeSMSType(sms + 7)), "[]");
}

TEST(TableTrv_Retard, EstMotifDispense) {
  TAbsencesElevesEssai essai;
  const uint32_t eleve = essai.CreerEleve(u"DURAND");
  const uint32_t dispense = essai.CreerMotifRetard(u"Convocation", OCMR_Expl_ConvocationAdministrative, true);
  const uint32_t ordinaire = essai.CreerMotifRetard(u"Transport");
  const uint32_t avecDispense = essai.CreerRetard(eleve, 1, dispense);
  const uint32_t sansDispense = essai.CreerRetard(eleve, 2, ordinaire);
  const uint32_t sansMotif = essai.CreerRetard(eleve, 3);
  EXPECT_TRUE(essai.Retards->EstMotifDispense(avecDispense));
  EXPECT_FALSE(essai.Retards->EstMotifDispense(sansDispense));
  EXPECT_FALSE(essai.Retards->EstMotifDispense(sansMotif));
  EXPECT_FALSE(essai.Retards->EstMotifDispense(sansMotif + 100));
}

}  // namespace TableTrv_RetardTest
