// The reasons of lateness: defaults, the unique label, the always empty
// index of origins, the modification and deletion predicates, the finders
// by template and the older labels.
#include "tables/school-life/TableTrv_MotifRetard.h"

#include <gtest/gtest.h>

#include "datacore/ExceptionsXi.h"
#include "tables/common/CleIndex.h"
#include "tables/teaching/tests/AbsencesElevesEssai.h"

namespace TableTrv_MotifRetardTest {

TEST(TableTrv_MotifRetard, ValeursParDefaut) {
  TAbsencesElevesEssai essai;
  TypeMotifRetard motif;
  motif.Couleur = 3;
  motif.Dispense = true;
  essai.MotifsRetard->InitialiserArticle(motif);
  EXPECT_EQ(motif.OrigineCreation, OCMR_Utilisateur);
  EXPECT_EQ(motif.Couleur, 0);
  EXPECT_FALSE(static_cast<bool>(motif.Dispense));
  EXPECT_EQ(motif.NumeroLettreType, 0u);
  EXPECT_EQ(motif.NumeroSMSType, 0u);
  EXPECT_TRUE(motif.Libelle.empty());
}

TEST(TableTrv_MotifRetard, LibelleUniqueEtOriginesNonIndexees) {
  TAbsencesElevesEssai essai;
  const uint32_t divers = essai.CreerMotifRetard(u"Divers", OCMR_Expl_Divers);
  EXPECT_THROW(essai.CreerMotifRetard(u"Divers"), EExceptionCreationImpossible);
  // Two rows of the same built-in origin are accepted.
  const uint32_t autre = essai.CreerMotifRetard(u"Divers (2)", OCMR_Expl_Divers);
  EXPECT_NE(autre, 0u);
  essai.CreerMotifRetard(u"Sans excuses", OCMR_Expl_SansExcuses);
  EXPECT_EQ(essai.MotifsRetard->FIndexOrigineCreation->NbArticles(), 0);
  for (auto origine : {OCMR_Utilisateur, OCMR_Expl_Divers, OCMR_Expl_SansExcuses})
    EXPECT_EQ(NumeroDeCle(essai.MotifsRetard->FIndexOrigineCreation, {origine}), 0u);
  EXPECT_EQ(NumeroDeCle(essai.MotifsRetard->FIndexLibelle, {u"divers"}), divers);
}

TEST(TableTrv_MotifRetard, ModifiableEtSupprimable) {
  TAbsencesElevesEssai essai;
  const uint32_t motifs[] = {essai.CreerMotifRetard(u"A"), essai.CreerMotifRetard(u"B", OCMR_Expl_RDVCOP),
                             essai.CreerMotifRetard(u"C", OCMR_Expl_SansExcuses)};
  for (uint32_t motif : motifs) {
    EXPECT_TRUE(essai.MotifsRetard->EstModifiable(motif));
    EXPECT_TRUE(essai.MotifsRetard->EstSupprimable(motif));
  }
  EXPECT_FALSE(essai.MotifsRetard->EstModifiable(motifs[2] + 100));
  EXPECT_FALSE(essai.MotifsRetard->EstSupprimable(motifs[2] + 100));
  EXPECT_TRUE(essai.MotifsRetard->Supprimer(motifs[1]));
}

TEST(TableTrv_MotifRetard, FindersParModele) {
  TAbsencesElevesEssai essai;
  const uint32_t lettre = essai.CreerLettreType(u"Retard");
  const uint32_t sms = essai.CreerSMSType(u"Retard");
  auto creer = [&](const char16_t* ALibelle, uint32_t ALettre, uint32_t ASMS) {
    TypeMotifRetard motif;
    essai.MotifsRetard->InitialiserArticle(motif);
    motif.Libelle = ALibelle;
    motif.NumeroLettreType = ALettre;
    motif.NumeroSMSType = ASMS;
    return essai.MotifsRetard->Creer(motif);
  };
  const uint32_t a = creer(u"A", lettre, sms);
  const uint32_t b = creer(u"B", 0, sms);
  const uint32_t c = creer(u"C", lettre, 0);
  EXPECT_EQ(TexteNumerosEssai(essai.MotifsRetard->NumerosMotifsDeLettreType(lettre)), TexteNumerosEssai({a, c}));
  EXPECT_EQ(TexteNumerosEssai(essai.MotifsRetard->NumerosMotifsDeSMSType(sms)), TexteNumerosEssai({a, b}));
  EXPECT_EQ(TexteNumerosEssai(essai.MotifsRetard->NumerosMotifsDeSMSType(sms + 9)), "[]");
  EXPECT_THROW(creer(u"D", lettre + 9, 0), EExceptionReferencementInvalide);
  EXPECT_THROW(essai.M.LettresTypes->Supprimer(lettre), EExceptionReferencementArticleSurSuppression);
}

TEST(TableTrv_MotifRetard, OrigineCreationDeLibelle) {
  const struct {
    const char16_t* libelle;
    TypeOrigineCreationMotifRetard origine;
  } cas[] = {
      {u"CONVOCATION ADMINISTRATIVE", OCMR_Expl_ConvocationAdministrative},
      {u"Probleme de reveil", OCMR_Expl_ProblemeDeReveil},
      {u"RAISONS FAMILIALES", OCMR_Expl_RaisonFamilliale},
      {u"RAISON FAMILIALE", OCMR_Utilisateur},
      {u"RDV MEDECIN SCOLAIRE", OCMR_Expl_RDVMedecinScolaire},
      {u"reunion delegue", OCMR_Expl_ReunionDelegues},
      {u"REUNION DELEGUES", OCMR_Utilisateur},
      {u"SANS EXCUSES", OCMR_Expl_SansExcuses},
      {u"", OCMR_Utilisateur},
  };
  for (const auto& c : cas)
    EXPECT_EQ(TXiMotifRetard::OrigineCreationDeLibelle(c.libelle), c.origine) << VersUtf8(c.libelle);
}

}  // namespace TableTrv_MotifRetardTest
