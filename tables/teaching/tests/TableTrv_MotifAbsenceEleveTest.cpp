// The reasons of pupils' absences: defaults, the unique label, the built-in
// origins kept unique, the finders by template, the older labels and the
// references that keep a used reason.
#include "tables/school-life/TableTrv_MotifAbsenceEleve.h"

#include <gtest/gtest.h>

#include "datacore/ExceptionsXi.h"
#include "tables/teaching/tests/AbsencesElevesEssai.h"

namespace TableTrv_MotifAbsenceEleveTest {

TEST(TableTrv_MotifAbsenceEleve, ValeursParDefaut) {
  TAbsencesElevesEssai essai;
  TypeMotifAbsenceEleve motif;
  motif.Couleur = 5;
  motif.Sante = true;
  essai.MotifsAbsence->InitialiserArticle(motif);
  EXPECT_EQ(motif.OrigineCreation, OCMAE_Utilisateur);
  EXPECT_EQ(motif.Couleur, 0);
  EXPECT_FALSE(static_cast<bool>(motif.Sante));
  EXPECT_FALSE(static_cast<bool>(motif.Recevable));
  EXPECT_FALSE(static_cast<bool>(motif.HorsEtablissement));
  EXPECT_FALSE(static_cast<bool>(motif.Dispense));
  EXPECT_EQ(motif.NumeroLettreType, 0u);
  EXPECT_EQ(motif.NumeroSMSType, 0u);
  EXPECT_TRUE(motif.Libelle.empty());
  EXPECT_TRUE(motif.Code.empty());
}

TEST(TableTrv_MotifAbsenceEleve, LibelleEtOrigineUniques) {
  TAbsencesElevesEssai essai;
  const uint32_t infirmerie = essai.CreerMotifAbsence(u"Infirmerie", OCMAE_Expl_Infirmerie);
  EXPECT_NE(infirmerie, 0u);
  EXPECT_THROW(essai.CreerMotifAbsence(u"Infirmerie"), EExceptionCreationImpossible);
  EXPECT_THROW(essai.CreerMotifAbsence(u"Infirmerie bis", OCMAE_Expl_Infirmerie), EExceptionCreationImpossible);
  // The school's own reasons are out of the conditional index.
  EXPECT_NE(essai.CreerMotifAbsence(u"Match"), 0u);
  EXPECT_NE(essai.CreerMotifAbsence(u"Concert"), 0u);
  EXPECT_NE(essai.CreerMotifAbsence(u"Stage", OCMAE_Expl_StageEntreprise), 0u);
  EXPECT_EQ(essai.MotifsAbsence->FIndexOrigineCreation->NbArticles(), 2);
  // No reason is refused modification or deletion.
  EXPECT_TRUE(essai.MotifsAbsence->EstModifiable(infirmerie));
  EXPECT_TRUE(essai.MotifsAbsence->EstSupprimable(infirmerie));
  EXPECT_TRUE(essai.MotifsAbsence->Supprimer(infirmerie));
  EXPECT_NE(essai.CreerMotifAbsence(u"Infirmerie", OCMAE_Expl_Infirmerie), 0u);
}

TEST(TableTrv_MotifAbsenceEleve, FindersParModele) {
  TAbsencesElevesEssai essai;
  const uint32_t lettre = essai.CreerLettreType(u"Absence");
  const uint32_t sms = essai.CreerSMSType(u"Absence");
  auto creer = [&](const char16_t* ALibelle, uint32_t ALettre, uint32_t ASMS) {
    TypeMotifAbsenceEleve motif;
    essai.MotifsAbsence->InitialiserArticle(motif);
    motif.Libelle = ALibelle;
    motif.NumeroLettreType = ALettre;
    motif.NumeroSMSType = ASMS;
    return essai.MotifsAbsence->Creer(motif);
  };
  const uint32_t a = creer(u"A", lettre, 0);
  const uint32_t b = creer(u"B", 0, sms);
  const uint32_t c = creer(u"C", lettre, sms);
  TXiMotifAbsenceEleve& motifs = *essai.MotifsAbsence;
  EXPECT_EQ(TexteNumerosEssai(motifs.NumerosMotifsDeLettreType(lettre)), TexteNumerosEssai({a, c}));
  EXPECT_EQ(TexteNumerosEssai(motifs.NumerosMotifsDeSMSType(sms)), TexteNumerosEssai({b, c}));
  EXPECT_EQ(TexteNumerosEssai(motifs.NumerosMotifsDeLettreType(lettre + 100)), "[]");
  // Templates must exist; a template still proposed cannot go.
  EXPECT_THROW(creer(u"D", lettre + 100, 0), EExceptionReferencementInvalide);
  EXPECT_THROW(creer(u"E", 0, sms + 100), EExceptionReferencementInvalide);
  EXPECT_THROW(essai.M.SMSTypes->Supprimer(sms), EExceptionReferencementArticleSurSuppression);
}

TEST(TableTrv_MotifAbsenceEleve, OrigineCreationDeLibelle) {
  const struct {
    const char16_t* libelle;
    TypeOrigineCreationMotifAbsenceEleve origine;
  } cas[] = {
      {u"INFIRMERIE", OCMAE_Expl_Infirmerie},
      {u"infirmerie", OCMAE_Expl_Infirmerie},
      {u"Maladie avec certificat", OCMAE_Expl_MaladieAvecCertificat},
      {u"CONVOCATION ADMINISTRATIV", OCMAE_Expl_ConvocationAdministrative},
      {u"CONVOCATION ADMINISTRATIVE", OCMAE_Utilisateur},
      {u"RAISON FAMILIALE", OCMAE_Expl_RaisonFamilliale},
      {u"REUNION (AUTRE)", OCMAE_Expl_ReunionAutre},
      {u"REUNION DELEGUES", OCMAE_Expl_ReunionDelegues},
      {u"SORTIE SCOLAIRE OU PEDAGO", OCMAE_Expl_SortieScolaire},
      {u"STAGE EN ENTREPRISE", OCMAE_Expl_StageEntreprise},
      {u"", OCMAE_Utilisateur},
      {u"INFIRMERIE ", OCMAE_Utilisateur},
  };
  for (const auto& c : cas)
    EXPECT_EQ(TXiMotifAbsenceEleve::OrigineCreationDeLibelle(c.libelle), c.origine) << VersUtf8(c.libelle);
}

TEST(TableTrv_MotifAbsenceEleve, MotifUtiliseNonSupprimable) {
  TAbsencesElevesEssai essai;
  const uint32_t motif = essai.CreerMotifAbsence(u"Maladie");
  const uint32_t absence = essai.CreerAbsence(essai.CreerEleve(u"DURAND"), 10, 12, motif);
  EXPECT_THROW(essai.MotifsAbsence->Supprimer(motif), EExceptionReferencementArticleSurSuppression);
  EXPECT_TRUE(essai.Absences->Supprimer(absence));
  EXPECT_TRUE(essai.MotifsAbsence->Supprimer(motif));
}

}  // namespace TableTrv_MotifAbsenceEleveTest
