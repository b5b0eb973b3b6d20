#include <gtest/gtest.h>

#include <string>

#include "base/tests/BaseXiTrvEssai.h"
#include "storage/forecast/NetTableTrv_AlignementMatierePrevisionnel.h"
#include "storage/tests/NetBaseStockageEssai.h"
#include "storage/tests/NetTableEssai.h"
#include "tables/structure/TableTrv_Matiere.h"
#include "tables/reference/tests/LignesEssai.h"
#include "tables/forecast/TableTrv_AlignementPrevisionnel.h"

namespace NetTableTrv_AlignementMatierePrevisionnelTest {

using namespace NetTableEssai;

TEST(NetTableTrv_AlignementMatierePrevisionnel, EnregistrementOctets) {
  auto base = NouvelleBaseXiTrvEssai();
  TypeMatiere matiere{};
  const uint32_t numeroMatiere = CreerLigne(*base->XiMatiere(), matiere);
  TypeAlignementPrevisionnel alignement{};
  alignement.NumeroMatiere = numeroMatiere;
  const uint32_t numeroAlignement = CreerLigne(*base->XiAlignementPrevisionnel(), alignement);
  auto net = Mapping<TNetAlignementMatierePrevisionnel>(base.get(), base->XiAlignementMatierePrevisionnel(),
                                                        u"ALIGNEMENTMATIEREPREVISIONNEL");
  TypeAlignementMatierePrevisionnel lien{};
  lien.Ident = 0x10;
  lien.NumeroMatiere = numeroMatiere;
  lien.NumeroAlignementPrev = numeroAlignement;
  const std::string hexa = "10000000" + Hexa32(matiere.Ident) + Hexa32(alignement.Ident);
  EXPECT_EQ(Ecrire(*net, lien), hexa);
  const auto lu = Lire<TypeAlignementMatierePrevisionnel>(*net, hexa);
  EXPECT_EQ(lu.NumeroMatiere, numeroMatiere);
  EXPECT_EQ(lu.NumeroAlignementPrev, numeroAlignement);
}

TEST(NetTableTrv_AlignementMatierePrevisionnel, ReferencesObligatoires) {
  auto base = NouvelleBaseXiTrvEssai();
  auto net = Mapping<TNetAlignementMatierePrevisionnel>(base.get(), base->XiAlignementMatierePrevisionnel(),
                                                        u"ALIGNEMENTMATIEREPREVISIONNEL");
  TypeNetAlignementMatierePrevisionnel stocke{};
  stocke.Ident = 1;
  stocke.IdentMatiere = 12;
  stocke.IdentAlignementPrevisionnel = 0;
  TypeAlignementMatierePrevisionnel lien{};
  lien.NumeroMatiere = 9;
  IPtr<IResultat> erreur;
  net->ConvertirDepuisNet(stocke, lien, erreur, 0);
  EXPECT_EQ(lien.NumeroMatiere, 0u);
  EXPECT_EQ(lien.NumeroAlignementPrev, 0u);
  const std::string messages = Messages(erreur);
  EXPECT_NE(messages.find("Article inexistant TXiMatiere - IDENT = 12"), std::string::npos) << messages;
  EXPECT_NE(messages.find("Article inexistant TXiAlignementPrevisionnel - IDENT = 0"), std::string::npos) << messages;
}

}  // namespace NetTableTrv_AlignementMatierePrevisionnelTest
