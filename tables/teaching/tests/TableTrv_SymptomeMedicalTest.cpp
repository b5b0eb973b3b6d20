// Symptoms: unique labels, built-in symptoms unique by origin and protected,
// and the origin of an older label.
#include <gtest/gtest.h>

#include "datacore/ExceptionsXi.h"
#include "tables/common/CleIndex.h"
#include "tables/school-life/TableTrv_SymptomeMedical.h"
#include "tables/teaching/tests/InfirmerieEssai.h"

namespace TableTrv_SymptomeMedicalTest {

TEST(TableTrv_SymptomeMedical, OriginesEtProtection) {
  TInfirmerieEssai essai;
  const uint32_t fievre = essai.CreerSymptome(u"Fièvre", OCSM_Pre_Fievre);
  EXPECT_THROW(essai.CreerSymptome(u"Température", OCSM_Pre_Fievre), EExceptionCreationImpossible);
  EXPECT_THROW(essai.CreerSymptome(u"FIÈVRE"), EExceptionCreationImpossible);
  const uint32_t toux = essai.CreerSymptome(u"Toux");
  TXiSymptomeMedical& symptomes = *essai.Symptomes;
  EXPECT_EQ(NumeroDeCle(symptomes.FIndexOrigineCreation, {OCSM_Pre_Fievre}), fievre);
  // A user row is not in the conditional index.
  EXPECT_EQ(NumeroDeCle(symptomes.FIndexOrigineCreation, {OCSM_Utilisateur}), 0u);
  EXPECT_FALSE(symptomes.EstModifiable(fievre));
  EXPECT_FALSE(symptomes.EstSupprimable(fievre));
  EXPECT_TRUE(symptomes.EstModifiable(toux));
  EXPECT_TRUE(symptomes.EstSupprimable(toux));
  EXPECT_FALSE(symptomes.EstModifiable(toux + 1));
  EXPECT_FALSE(symptomes.EstSupprimable(toux + 1));
  // A built-in symptom given back to the school leaves the index.
  TypeSymptomeMedical symptome;
  symptomes.LireArticle(fievre, symptome);
  symptome.OrigineCreation = OCSM_Utilisateur;
  symptomes.Modifier(fievre, &symptome);
  EXPECT_EQ(NumeroDeCle(symptomes.FIndexOrigineCreation, {OCSM_Pre_Fievre}), 0u);
  EXPECT_TRUE(symptomes.EstModifiable(fievre));
}

TEST(TableTrv_SymptomeMedical, OrigineCreationDeLibelle) {
  const struct {
    const char16_t* libelle;
    TypeOrigineCreationSymptomeMedical origine;
  } cas[] = {
      {u"Brûlure", OCSM_Pre_Brulure},
      {u"coupure", OCSM_Pre_Coupure},
      {u"FIÈVRE", OCSM_Pre_Fievre},
      {u"Foulure", OCSM_Pre_Foulure},
      {u"Maux de tête", OCSM_Pre_MauxDeTete},
      {u"maux de ventre", OCSM_Pre_MauxDeVentre},
      {u"Membre cassé", OCSM_Pre_MembreCasse},
      {u"Foulure ", OCSM_Utilisateur},
      {u" Coupure", OCSM_Utilisateur},
      {u"Toux", OCSM_Utilisateur},
  };
  for (const auto& c : cas)
    EXPECT_EQ(TXiSymptomeMedical::OrigineCreationDeLibelle(c.libelle), c.origine) << VersUtf8(c.libelle);
}

}  // namespace TableTrv_SymptomeMedicalTest
