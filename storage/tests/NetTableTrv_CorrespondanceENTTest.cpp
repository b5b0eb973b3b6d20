#include <gtest/gtest.h>

#include <string>

#include "base/tests/BaseXiTrvEssai.h"
#include "platform/Exceptions.h"
#include "storage/people/NetTableTrv_CorrespondanceENT.h"
#include "storage/tests/NetBaseStockageEssai.h"
#include "storage/tests/NetTableEssai.h"
#include "tables/reference/tests/LignesEssai.h"

namespace NetTableTrv_CorrespondanceENTTest {

using namespace NetTableEssai;
using ChaineCourteEssai::ChaineFormatee;

namespace {

TClass CorrespondanceENTEssaiClasse(TypeProduitMorvaneKelsa AProduit, std::initializer_list<uint8_t> AVersion) {
  TContexteStockageEssai contexte;
  contexte.Base->FInstancier = [](TNetBase* ANetBase) { TInstanciateurCorrespondanceENT::Instancier(ANetBase); };
  contexte.Base->Ouvrir(AProduit, AVersion);
  TNetXi* net = contexte.Base->GetNetXiParNom(u"CORRESPONDANCEENT");
  return net != nullptr ? net->ClassType() : nullptr;
}

}  // namespace

TEST(NetTableTrv_CorrespondanceENT, Formes) {
  auto base = NouvelleBaseXiTrvEssai();
  auto net = Mapping<TNetCorrespondanceENT>(base.get(), base->XiCorrespondanceENT(), u"CORRESPONDANCEENT");
  TypeCorrespondanceENT correspondance{};
  correspondance.Ident = 2;
  correspondance.IdentVIRAMEL.SetLogin(u"DUPONT");
  correspondance.GenreRessource = GRCE_Responsable;
  correspondance.IdentENT = u"ent-42";
  const std::string hexa =
      "02000000" + ChaineCourteEssai::HexaDe(correspondance.IdentVIRAMEL) + "03" + ChaineFormatee(u"ent-42");
  EXPECT_EQ(Ecrire(*net, correspondance), hexa);
  const auto lu = Lire<TypeCorrespondanceENT>(*net, hexa);
  EXPECT_EQ(lu.IdentVIRAMEL.GetLogin(), u"DUPONT");
  EXPECT_EQ(lu.GenreRessource, GRCE_Responsable);
  EXPECT_EQ(lu.IdentENT, u"ent-42");
  // Below 11: the old single-byte scrambled login becomes today's form.
  auto brut = Mapping<TNetCorrespondanceENTVLMAvant11_0_0>(base.get(), base->XiCorrespondanceENT(), u"C");
  TypeNetCorrespondanceENTVLMAvant11_0_0 stocke{};
  stocke.Ident = 3;
  stocke.IdentVIRAMEL = u"MARTIN";
  stocke.GenreRessource = GRCE_Eleve;
  stocke.IdentENT = u"abc";
  TypeCorrespondanceENT ancien{};
  IPtr<IResultat> erreur;
  brut->ConvertirDepuisNet(stocke, ancien, erreur, 0);
  EXPECT_FALSE(erreur);
  TypeLoginCrypte attendu;
  attendu.DepuisAncienFormatChaine("MARTIN");
  EXPECT_EQ(ancien.IdentVIRAMEL.GetLogin(), attendu.GetLogin());
  EXPECT_EQ(ancien.GenreRessource, GRCE_Eleve);
  EXPECT_EQ(ancien.IdentENT, u"abc");
  stocke.IdentVIRAMEL.FLongueur = 36;
  EXPECT_THROW(brut->ConvertirDepuisNet(stocke, ancien, erreur, 0), Exception);
  EXPECT_EQ(CorrespondanceENTEssaiClasse(PMK_VIRAMEL, {10, 0, 0, 0}),
            TNetCorrespondanceENTVLMAvant11_0_0::StaticClass());
  EXPECT_EQ(CorrespondanceENTEssaiClasse(PMK_VIRAMEL, {12, 0, 0, 0}),
            TNetCorrespondanceENTVLMAvantTarvik::StaticClass());
  EXPECT_EQ(CorrespondanceENTEssaiClasse(PMK_TARVIK, {20, 0, 0, 0}), TNetCorrespondanceENT::StaticClass());
}

}  // namespace NetTableTrv_CorrespondanceENTTest
