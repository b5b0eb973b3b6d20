// The places of incident files: names unique within a kind, built-in places
// unique by origin, the places of a kind in name order.
#include "tables/school-life/TableTrv_LieuDossier.h"

#include <gtest/gtest.h>

#include <vector>

#include "datacore/ExceptionsXi.h"
#include "tables/teaching/tests/DossiersEssai.h"

namespace TableTrv_LieuDossierTest {

TEST(TableTrv_LieuDossier, NomUniqueParGenre) {
  TDossiersEssai essai;
  essai.CreerLieu(u"Entreprise", LD_Stage, OCLD_Expl_Stage_Entreprise);
  // The same name in the other kind is another place.
  essai.CreerLieu(u"Entreprise", LD_VieScolaire);
  EXPECT_THROW(essai.CreerLieu(u"entreprise", LD_Stage), EExceptionCreationImpossible);
  EXPECT_THROW(essai.CreerLieu(u"Atelier", LD_Stage, OCLD_Expl_Stage_Entreprise), EExceptionCreationImpossible);
  essai.CreerLieu(u"Préau", LD_VieScolaire);
  EXPECT_EQ(essai.Lieux->FIndexOrigineCreation->NbArticles(), 1);
}

TEST(TableTrv_LieuDossier, LieuxDeGenreParNom) {
  TDossiersEssai essai;
  const uint32_t gymnase = essai.CreerLieu(u"Gymnase", LD_VieScolaire, OCLD_Expl_VieScolaire_Gymnase);
  const uint32_t lycee = essai.CreerLieu(u"Lycée", LD_Stage, OCLD_Expl_Stage_Lycee);
  const uint32_t cour = essai.CreerLieu(u"Cour de récréation", LD_VieScolaire);
  const uint32_t cantine = essai.CreerLieu(u"Cantine", LD_VieScolaire);
  EXPECT_EQ(VecteurDossiers(essai.Lieux->NumerosLieuxDeGenre(LD_VieScolaire)),
            (std::vector<uint32_t>{cantine, cour, gymnase}));
  EXPECT_EQ(VecteurDossiers(essai.Lieux->NumerosLieuxDeGenre(LD_Stage)), (std::vector<uint32_t>{lycee}));
  essai.Lieux->Vider();
  EXPECT_TRUE(VecteurDossiers(essai.Lieux->NumerosLieuxDeGenre(LD_Stage)).empty());
}

}  // namespace TableTrv_LieuDossierTest
