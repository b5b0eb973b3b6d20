// Medical information: the unique kind and label, built-in rows unique by
// origin, and the protected set filled by the initial-row manager and
// emptied with the table.
#include <gtest/gtest.h>

#include "datacore/ExceptionsXi.h"
#include "tables/common/CleIndex.h"
#include "tables/school-life/TableTrv_InfoMedicale.h"
#include "tables/teaching/tests/InfirmerieEssai.h"

namespace TableTrv_InfoMedicaleTest {

TEST(TableTrv_InfoMedicale, CleGenreEtLibelle) {
  TInfirmerieEssai essai;
  EXPECT_NE(essai.CreerInfo(u"Pénicilline", IFM_Allergie), 0u);
  // Once as an allergy and once as a vaccination.
  EXPECT_NE(essai.CreerInfo(u"Pénicilline", IFM_Vaccination), 0u);
  EXPECT_THROW(essai.CreerInfo(u"PÉNICILLINE", IFM_Allergie), EExceptionCreationImpossible);
  EXPECT_NE(essai.CreerInfo(u"Tétanos", IFM_Vaccination, OCIFM_Pre_Vaccin_Tetanos), 0u);
  EXPECT_THROW(essai.CreerInfo(u"Antitétanique", IFM_Vaccination, OCIFM_Pre_Vaccin_Tetanos),
               EExceptionCreationImpossible);
  const uint32_t vegetarien = essai.CreerInfo(u"Végétarien", IFM_Restriction, OCIFM_Pre_Restriction_Vegetarien);
  EXPECT_EQ(NumeroDeCle(essai.Infos->FIndexOrigineCreation, {OCIFM_Pre_Restriction_Vegetarien}), vegetarien);
  EXPECT_EQ(essai.Infos->FIndexOrigineCreation->NbArticles(), 2);
  TypeInfoMedicale info;
  info.OrigineCreation = OCIFM_Pre_Allergene_Lait;
  info.Alimentaire = true;
  essai.Infos->InitialiserArticle(info);
  EXPECT_EQ(info.OrigineCreation, OCIFM_Utilisateur);
  EXPECT_FALSE(static_cast<bool>(info.Alimentaire));
}

TEST(TableTrv_InfoMedicale, ArticlesProteges) {
  TInfirmerieEssai essai;
  const uint32_t bcg = essai.CreerInfo(u"BCG", IFM_Vaccination, OCIFM_Pre_Vaccin_BCG);
  const uint32_t propre = essai.CreerInfo(u"Asthme", IFM_Allergie);
  TXiInfoMedicale& infos = *essai.Infos;
  // Protected by its number, not by its origin.
  EXPECT_TRUE(infos.EstModifiable(bcg));
  infos.AjouterArticleProtege(bcg);
  infos.AjouterArticleProtege(bcg);
  EXPECT_FALSE(infos.EstModifiable(bcg));
  EXPECT_FALSE(infos.EstSupprimable(bcg));
  EXPECT_TRUE(infos.EstModifiable(propre));
  EXPECT_TRUE(infos.EstSupprimable(propre));
  infos.Vider();
  EXPECT_TRUE(infos.EstModifiable(bcg));
  EXPECT_TRUE(infos.EstSupprimable(bcg));
}

}  // namespace TableTrv_InfoMedicaleTest
