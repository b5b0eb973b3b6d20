#include <gtest/gtest.h>

#include <string>

#include "base/tests/BaseXiTrvEssai.h"
#include "storage/forecast/NetTableTrv_AlignementPrevisionnel.h"
#include "storage/tests/NetBaseStockageEssai.h"
#include "storage/tests/NetTableEssai.h"
#include "tables/structure/TableTrv_Matiere.h"
#include "tables/reference/tests/LignesEssai.h"

namespace NetTableTrv_AlignementPrevisionnelTest {

using namespace NetTableEssai;

TEST(NetTableTrv_AlignementPrevisionnel, EnregistrementOctets) {
  auto base = NouvelleBaseXiTrvEssai();
  TypeMatiere matiere{};
  const uint32_t numeroMatiere = CreerLigne(*base->XiMatiere(), matiere);
  auto net =
      Mapping<TNetAlignementPrevisionnel>(base.get(), base->XiAlignementPrevisionnel(), u"ALIGNEMENTPREVISIONNEL");
  TypeAlignementPrevisionnel alignement{};
  alignement.Ident = 2;
  alignement.NumeroMatiere = numeroMatiere;
  alignement.Couleur = 0x00FF8040;
  const std::string hexa = "02000000" + Hexa32(matiere.Ident) + "4080FF00";
  EXPECT_EQ(Ecrire(*net, alignement), hexa);
  const auto lu = Lire<TypeAlignementPrevisionnel>(*net, hexa);
  EXPECT_EQ(lu.NumeroMatiere, numeroMatiere);
  EXPECT_EQ(lu.Couleur, 0x00FF8040);
}

TEST(NetTableTrv_AlignementPrevisionnel, MatiereObligatoire) {
  auto base = NouvelleBaseXiTrvEssai();
  auto net =
      Mapping<TNetAlignementPrevisionnel>(base.get(), base->XiAlignementPrevisionnel(), u"ALIGNEMENTPREVISIONNEL");
  TypeNetAlignementPrevisionnel stocke{};
  stocke.Ident = 2;
  stocke.IdentMatiere = 0;
  TypeAlignementPrevisionnel alignement{};
  IPtr<IResultat> erreur;
  net->ConvertirDepuisNet(stocke, alignement, erreur, 0);
  std::string messages = Messages(erreur);
  EXPECT_NE(messages.find("Article inexistant TXiMatiere - IDENT = 0"), std::string::npos) << messages;
  TypeNetAlignementPrevisionnel ecrit{};
  net->ConvertirVersNet(alignement, ecrit, erreur, 1, 1);
  messages = Messages(erreur);
  EXPECT_NE(messages.find("Erreur conversion sérialisation TXiAlignementPrevisionnel"), std::string::npos) << messages;
  EXPECT_NE(messages.find("Numero = 0"), std::string::npos) << messages;
}

TEST(NetTableTrv_AlignementPrevisionnel, Existence) {
  struct Cas {
    TypeProduitMorvaneKelsa produit;
    uint8_t majeur;
    bool existe;
  };
  const Cas cas[] = {{PMK_VIRAMEL, 19, false},
                     {PMK_VIRAMEL, 20, true},
                     {PMK_QEL, 12, true},
                     {PMK_TARVIK, 19, false},
                     {PMK_TARVIK, 20, true}};
  for (const Cas& c : cas) {
    TContexteStockageEssai contexte;
    contexte.Base->FInstancier = [](TNetBase* ANetBase) { TInstanciateurAlignementPrevisionnel::Instancier(ANetBase); };
    contexte.Base->Ouvrir(c.produit, {c.majeur, 0, 0, 0});
    EXPECT_EQ(contexte.Base->GetNetXiParNom(u"ALIGNEMENTPREVISIONNEL") != nullptr, c.existe)
        << static_cast<int>(c.produit) << " " << static_cast<int>(c.majeur);
  }
}

}  // namespace NetTableTrv_AlignementPrevisionnelTest
