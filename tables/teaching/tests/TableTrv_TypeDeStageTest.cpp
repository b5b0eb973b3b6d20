// The internship types: unique names, the conditional index of the built-in
// types, the protected types and the "En entreprise" type, and the origin
// of a name of an older stored format.
#include <gtest/gtest.h>

#include "datacore/ExceptionsXi.h"
#include "tables/reference/tests/TexteNumerosEssai.h"
#include "tables/internships/TableTrv_TypeDeStage.h"
#include "tables/teaching/tests/StagesEssai.h"

namespace TableTrv_TypeDeStageTest {

TEST(TableTrv_TypeDeStage, NouveauType) {
  TXiTypeDeStage types;
  TypeTypeDeStage type;
  type.Libelle = u"x";
  type.OrigineCreation = OCTDS_Pre_Ouvrier;
  types.InitialiserArticle(type);
  EXPECT_TRUE(type.Libelle.empty());
  EXPECT_EQ(type.OrigineCreation, OCTDS_Utilisateur);
  EXPECT_EQ(types.NumeroTypeDeStageEnEntreprise(), 0u);
}

TEST(TableTrv_TypeDeStage, LibellesUniques) {
  TStagesEssai essai;
  essai.CreerType(u"Observation");
  EXPECT_THROW(essai.CreerType(u"Observation"), EExceptionCreationImpossible);
  EXPECT_NE(essai.CreerType(u"Immersion"), 0u);
}

TEST(TableTrv_TypeDeStage, IndexConditionnelDesTypesIntegres) {
  TStagesEssai essai;
  const uint32_t ouvrier = essai.CreerType(u"Ouvrier", OCTDS_Pre_Ouvrier);
  essai.CreerType(u"Observation");
  essai.CreerType(u"Immersion");
  EXPECT_EQ(TexteNumerosIndexEssai(essai.Types->FIndexOrigineCreation), TexteNumerosEssai({ouvrier}));
  // A second row of the same built-in origin is refused.
  EXPECT_THROW(essai.CreerType(u"Ouvrier bis", OCTDS_Pre_Ouvrier), EExceptionCreationImpossible);
  const uint32_t entreprise = essai.CreerType(u"En entreprise", OCTDS_Pre_EnEntreprise);
  EXPECT_EQ(TexteNumerosIndexEssai(essai.Types->FIndexOrigineCreation), TexteNumerosEssai({ouvrier, entreprise}));
}

TEST(TableTrv_TypeDeStage, TypesPredefinisProteges) {
  TStagesEssai essai;
  const uint32_t entreprise = essai.CreerType(u"En entreprise", OCTDS_Pre_EnEntreprise);
  const uint32_t autre = essai.CreerType(u"Observation");
  EXPECT_TRUE(essai.Types->AjouterTypePredefini(entreprise));
  EXPECT_FALSE(essai.Types->AjouterTypePredefini(entreprise));
  essai.Types->SetNumeroTypeDeStageEnEntreprise(entreprise);
  EXPECT_FALSE(essai.Types->EstSupprimable(entreprise));
  EXPECT_FALSE(essai.Types->EstModifiable(entreprise));
  EXPECT_TRUE(essai.Types->EstSupprimable(autre));
  EXPECT_TRUE(essai.Types->EstModifiable(autre));
  EXPECT_TRUE(essai.Types->EstSupprimable(999));
  EXPECT_EQ(essai.Types->NumeroTypeDeStageEnEntreprise(), entreprise);

  essai.Types->Vider();
  EXPECT_TRUE(essai.Types->EstSupprimable(entreprise));
  EXPECT_TRUE(essai.Types->EstModifiable(entreprise));
  EXPECT_EQ(essai.Types->NumeroTypeDeStageEnEntreprise(), 0u);
}

TEST(TableTrv_TypeDeStage, OrigineCreationDeLibelle) {
  const struct {
    const char16_t* libelle;
    TypeOrigineCreationTypeDeStage origine;
  } cas[] = {
      {u"Domaine professionnel", OCTDS_Pre_DomaineProfessionnel},
      {u"DOMAINE PROFESSIONNEL", OCTDS_Pre_DomaineProfessionnel},
      {u"Ouvrier", OCTDS_Pre_Ouvrier},
      {u"En entreprise", OCTDS_Pre_EnEntreprise},
      {u"  en entreprise  ", OCTDS_Pre_EnEntreprise},
      {u"\tOuvrier\r\n", OCTDS_Pre_Ouvrier},
      {u"En  entreprise", OCTDS_Utilisateur},
      {u"Ouvriers", OCTDS_Utilisateur},
      {u"", OCTDS_Utilisateur},
  };
  for (const auto& c : cas)
    EXPECT_EQ(TXiTypeDeStage::OrigineCreationDeLibelle(c.libelle), c.origine) << VersUtf8(c.libelle);
}

TEST(TableTrv_TypeDeStage, EtatHorsTransactions) {
  TStagesEssai essai;
  const uint32_t ouvrier = essai.CreerType(u"Ouvrier", OCTDS_Pre_Ouvrier);
  essai.Types->DebuterTransaction();
  const uint32_t entreprise = essai.CreerType(u"En entreprise", OCTDS_Pre_EnEntreprise);
  essai.Types->AjouterTypePredefini(ouvrier);
  essai.Types->SetNumeroTypeDeStageEnEntreprise(entreprise);
  essai.Types->Rollback();
  // The rollback undoes the creation, not the table's own state.
  EXPECT_FALSE(essai.Types->ArticleExiste(entreprise));
  EXPECT_FALSE(essai.Types->EstSupprimable(ouvrier));
  EXPECT_EQ(essai.Types->NumeroTypeDeStageEnEntreprise(), entreprise);
}

}  // namespace TableTrv_TypeDeStageTest
