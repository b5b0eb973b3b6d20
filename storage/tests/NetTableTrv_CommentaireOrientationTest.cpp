#include "storage/forecast/NetTableTrv_CommentaireOrientation.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>

#include "base/tests/BaseXiTrvEssai.h"
#include "storage/tests/NetBaseStockageEssai.h"
#include "storage/tests/NetTableEssai.h"

namespace NetTableTrv_CommentaireOrientationTest {

using namespace NetTableEssai;

TEST(NetTableTrv_CommentaireOrientation, EnregistrementOctets) {
  auto base = NouvelleBaseXiTrvEssai();
  auto net = Mapping<TNetCommentaireOrientation>(base.get(), base->XiCommentaireOrientation(), u"COMMENTAIREORIENTATION");
  TypeCommentaireOrientation commentaire{};
  commentaire.Ident = 2;
  commentaire.Libelle = u"Bac pro";
  const std::string hexa = "02000000" "07000000" "4261632070726F";
  EXPECT_EQ(Ecrire(*net, commentaire), hexa);
  const auto lu = Lire<TypeCommentaireOrientation>(*net, hexa);
  EXPECT_EQ(lu.Ident, 2u);
  EXPECT_EQ(lu.Libelle, u"Bac pro");
  for (const auto& [produit, majeur, present] : {std::tuple{PMK_VIRAMEL, 20, false}, std::tuple{PMK_VIRAMEL, 21, true},
                                                 std::tuple{PMK_QEL, 21, true}}) {
    TContexteStockageEssai contexte;
    contexte.Base->FInstancier = [](TNetBase* ANetBase) { TInstanciateurCommentaireOrientation::Instancier(ANetBase); };
    contexte.Base->Ouvrir(produit, {static_cast<uint8_t>(majeur), 0, 0, 0});
    EXPECT_EQ(contexte.Base->GetNetXiParNom(u"COMMENTAIREORIENTATION") != nullptr, present) << majeur;
  }
}

}  // namespace NetTableTrv_CommentaireOrientationTest
