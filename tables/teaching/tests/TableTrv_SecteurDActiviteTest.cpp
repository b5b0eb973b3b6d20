// The business sectors: labels unique, built-in origins held once and found
// by origin, user sectors outside the origin index, built-in sectors left
// changeable, and the origins of old stored labels.
#include <gtest/gtest.h>

#include "datacore/ExceptionsXi.h"
#include "tables/forecast/TableTrv_SecteurDActivite.h"
#include "tables/teaching/tests/OrientationsEssai.h"

namespace TableTrv_SecteurDActiviteTest {

TEST(TableTrv_SecteurDActivite, OriginesEtLibelles) {
  TOrientationsEssai essai;
  const uint32_t agricole = essai.CreerSecteur(u"Ens. agricole", OCSDA_Expl_EnsAgricole, 1);
  const uint32_t tertiaire = essai.CreerSecteur(u"Ens. techn. tertiaire", OCSDA_Expl_EnsTechTertiaire, 5);
  const uint32_t commerce = essai.CreerSecteur(u"Commerce");
  essai.CreerSecteur(u"Artisanat");
  EXPECT_THROW(essai.CreerSecteur(u"Autre agricole", OCSDA_Expl_EnsAgricole), EExceptionCreationImpossible);
  EXPECT_THROW(essai.CreerSecteur(u"COMMERCE"), EExceptionCreationImpossible);
  TXiSecteurDActivite& t = *essai.Secteurs;
  EXPECT_EQ(t.NumeroDOrigineCreation(OCSDA_Expl_EnsAgricole), agricole);
  EXPECT_EQ(t.NumeroDOrigineCreation(OCSDA_Expl_EnsTechTertiaire), tertiaire);
  EXPECT_EQ(t.NumeroDOrigineCreation(OCSDA_Expl_EnsGeneral), 0u);
  // User sectors exist, yet the user origin finds none.
  EXPECT_EQ(t.NumeroDOrigineCreation(OCSDA_Utilisateur), 0u);
  // Built-in sectors, unlike built-in layouts, may be changed and deleted.
  EXPECT_TRUE(t.EstModifiable(agricole));
  EXPECT_TRUE(t.EstSupprimable(agricole));
  EXPECT_TRUE(t.Supprimer(agricole));
  EXPECT_EQ(t.NumeroDOrigineCreation(OCSDA_Expl_EnsAgricole), 0u);
  EXPECT_NE(commerce, 0u);
}

TEST(TableTrv_SecteurDActivite, OrigineCreationDeLibelle) {
  const struct {
    const char16_t* libelle;
    TypeOrigineCreationSecteurDActivite origine;
  } cas[] = {{u"Ens. agricole", OCSDA_Expl_EnsAgricole},
             {u"ENS. AGRICOLE", OCSDA_Expl_EnsAgricole},
             {u"  Ens. général\t", OCSDA_Expl_EnsGeneral},
             {u"ens. techn. hôtelier", OCSDA_Expl_EnsTechHotelier},
             {u"Ens. techn. industriel", OCSDA_Expl_EnsTechIndustriel},
             {u"Ens. techn. tertiaire", OCSDA_Expl_EnsTechTertiaire},
             {u"Ens. general", OCSDA_Utilisateur},
             {u"Commerce", OCSDA_Utilisateur},
             {u"", OCSDA_Utilisateur}};
  for (const auto& c : cas) EXPECT_EQ(TXiSecteurDActivite::OrigineCreationDeLibelle(c.libelle), c.origine);
}

}  // namespace TableTrv_SecteurDActiviteTest
