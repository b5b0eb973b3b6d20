// Punishment natures: labels unique across kinds, built-in natures unique by
// origin and protected, the default kind, the finders and the origin of an
// older label.
#include <gtest/gtest.h>

#include "datacore/ExceptionsXi.h"
#include "tables/school-life/TableTrv_NaturePunition.h"
#include "tables/teaching/tests/VieScolaireEssai.h"

namespace TableTrv_NaturePunitionTest {

using V = std::vector<uint32_t>;

TEST(TableTrv_NaturePunition, ValeursParDefaut) {
  TVieScolaireEssai essai;
  TypeNaturePunition nature;
  nature.OrigineCreation = OCNP_Pre_TIG;
  nature.NumeroLettreType = 4;
  essai.NaturesPunition->InitialiserArticle(nature);
  EXPECT_EQ(nature.GenrePunition, GP_Autre);
  EXPECT_EQ(nature.OrigineCreation, OCNP_Utilisateur);
  EXPECT_EQ(nature.NumeroLettreType, 0u);
  EXPECT_TRUE(nature.Libelle.empty());
}

TEST(TableTrv_NaturePunition, LibelleUniqueEtOrigines) {
  TVieScolaireEssai essai;
  const uint32_t retenue = essai.CreerNaturePunition(u"Retenue", GP_Retenues, OCNP_Pre_Retenue);
  // Same label under another kind, or in another case: refused.
  EXPECT_THROW(essai.CreerNaturePunition(u"Retenue", GP_Autre), EExceptionCreationImpossible);
  EXPECT_THROW(essai.CreerNaturePunition(u"RETENUE", GP_Retenues), EExceptionCreationImpossible);
  // A second row of the same built-in origin: refused.
  EXPECT_THROW(essai.CreerNaturePunition(u"Colle", GP_Retenues, OCNP_Pre_Retenue), EExceptionCreationImpossible);
  const uint32_t colle = essai.CreerNaturePunition(u"Colle", GP_Retenues);
  const uint32_t exclusion =
      essai.CreerNaturePunition(u"Exclusion de cours", GP_ExclusionCours, OCNP_Pre_ExclusionCours);
  TXiNaturePunition& natures = *essai.NaturesPunition;
  EXPECT_EQ(natures.NumeroNatureDOrigine(OCNP_Pre_Retenue), retenue);
  EXPECT_EQ(natures.NumeroNatureDOrigine(OCNP_Pre_TIG), 0u);
  EXPECT_EQ(natures.NumeroNatureDOrigine(OCNP_Utilisateur), 0u);
  EXPECT_EQ(natures.NumeroNatureDOrigine(static_cast<TypeOrigineCreationNaturePunition>(9)), 0u);
  EXPECT_EQ(natures.NumeroNatureExclusionCours(), exclusion);
  // Built-in natures can be neither modified nor deleted; a missing one neither.
  EXPECT_FALSE(natures.EstModifiable(retenue));
  EXPECT_FALSE(natures.EstSupprimable(exclusion));
  EXPECT_TRUE(natures.EstModifiable(colle));
  EXPECT_TRUE(natures.EstSupprimable(colle));
  EXPECT_FALSE(natures.EstModifiable(colle + 10));
  EXPECT_FALSE(natures.EstSupprimable(colle + 10));
}

TEST(TableTrv_NaturePunition, LecturesEtFinders) {
  TVieScolaireEssai essai;
  const uint32_t lettre = essai.A.CreerLettreType(u"Punition");
  const uint32_t sms = essai.A.CreerSMSType(u"Punition");
  TypeNaturePunition nature;
  essai.NaturesPunition->InitialiserArticle(nature);
  nature.Libelle = u"TIG";
  nature.GenrePunition = GP_TIG;
  nature.NumeroLettreType = lettre;
  nature.NumeroSMSType = sms;
  const uint32_t tig = essai.NaturesPunition->Creer(nature);
  const uint32_t devoir = essai.CreerNaturePunition(u"Devoir", GP_Devoir);
  TXiNaturePunition& natures = *essai.NaturesPunition;
  EXPECT_EQ(natures.GenrePunitionDeNature(tig), GP_TIG);
  EXPECT_EQ(natures.GenrePunitionDeNature(devoir + 5), GP_Autre);
  EXPECT_EQ(natures.NumeroLettreTypeDeNature(tig), lettre);
  EXPECT_EQ(natures.NumeroLettreTypeDeNature(devoir + 5), 0u);
  EXPECT_EQ(natures.NumeroSMSTypeDeNature(tig), sms);
  EXPECT_EQ(natures.NumeroSMSTypeDeNature(devoir), 0u);
  EXPECT_EQ(VecteurVieScolaire(natures.NumerosNaturesDeLettreType(lettre)), (V{tig}));
  EXPECT_EQ(VecteurVieScolaire(natures.NumerosNaturesDeSMSType(0)), (V{devoir}));
  EXPECT_THROW(essai.A.M.LettresTypes->Supprimer(lettre), EExceptionReferencementArticleSurSuppression);
}

TEST(TableTrv_NaturePunition, OrigineCreationDeLibelle) {
  const struct {
    const char16_t* libelle;
    TypeOrigineCreationNaturePunition origine;
  } cas[] = {
      {u"Exclusion de cours", OCNP_Pre_ExclusionCours},
      {u"EXCLUSION DE COURS", OCNP_Pre_ExclusionCours},
      {u"retenue", OCNP_Pre_Retenue},
      {u"TIG", OCNP_Pre_TIG},
      {u"Devoir supplémentaires", OCNP_Pre_DevoirsSupp},
      {u"DEVOIR SUPPLÉMENTAIRES", OCNP_Pre_DevoirsSupp},
      {u"Devoir supplementaires", OCNP_Utilisateur},
      {u"Devoirs supplémentaires", OCNP_Utilisateur},
      {u"Retenue ", OCNP_Utilisateur},
      {u"", OCNP_Utilisateur},
  };
  for (const auto& c : cas)
    EXPECT_EQ(TXiNaturePunition::OrigineCreationDeLibelle(c.libelle), c.origine) << VersUtf8(c.libelle);
}

}  // namespace TableTrv_NaturePunitionTest
