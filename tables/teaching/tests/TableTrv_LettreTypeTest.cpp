// The letter templates of the school product: the folder of the documents
// and the integer fields read as the product's enumerations.
#include "tables/communication/TableTrv_LettreType.h"

#include <gtest/gtest.h>

#include "platform/CheminsSysteme.h"
#include "platform/Exceptions.h"
#include "tables/teaching/tests/MessagesEssai.h"

namespace TableTrv_LettreTypeTest {

TEST(TableTrv_LettreType, RepertoireLettres) {
  TMessagesEssai essai;
  Chaine repertoire;
  essai.LettresTypes->RepertoireLettres(repertoire);
  EXPECT_EQ(repertoire, DepuisCheminNatif((essai.Dossier / "Courrier").string()));
  // Without external-file configuration there is no folder.
  TXiFichierExterne fichiers;
  TXiLettreType seule(nullptr, &fichiers);
  repertoire = u"x";
  seule.RepertoireLettres(repertoire);
  EXPECT_TRUE(repertoire.empty());
}

TEST(TableTrv_LettreType, EnumeresDuProduit) {
  TypeLettreTypeCP lettre{};
  lettre._Categorie = CM_Stage;
  lettre._GenreDestinataire = GIM_MaitreDeStage;
  EXPECT_EQ(TXiLettreType::CategorieDe(lettre), CM_Stage);
  EXPECT_EQ(TXiLettreType::GenreDestinataireDe(lettre), GIM_MaitreDeStage);
  lettre._Categorie = 23;
  lettre._GenreDestinataire = -1;
  EXPECT_THROW(TXiLettreType::CategorieDe(lettre), ERangeError);
  EXPECT_THROW(TXiLettreType::GenreDestinataireDe(lettre), ERangeError);
}

}  // namespace TableTrv_LettreTypeTest
