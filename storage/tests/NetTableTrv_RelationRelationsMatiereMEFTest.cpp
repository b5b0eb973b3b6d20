#include "storage/forecast/NetTableTrv_RelationRelationsMatiereMEF.h"

#include <gtest/gtest.h>

#include <string>

#include "base/tests/BaseXiTrvEssai.h"
#include "storage/tests/NetBaseStockageEssai.h"
#include "storage/tests/NetTableEssai.h"
#include "tables/reference/tests/LignesEssai.h"
#include "tables/forecast/TableTrv_RelationMatiereMEF.h"

namespace NetTableTrv_RelationRelationsMatiereMEFTest {

using namespace NetTableEssai;

namespace {

TClass RelationRelationsMatiereMEFEssaiClasse(TypeProduitMorvaneKelsa AProduit, uint8_t AMajeur) {
  TContexteStockageEssai contexte;
  contexte.Base->FInstancier = [](TNetBase* ANetBase) {
    TInstanciateurRelationRelationsMatiereMEF::Instancier(ANetBase);
  };
  contexte.Base->Ouvrir(AProduit, {AMajeur, 0, 0, 0});
  TNetXi* net = contexte.Base->GetNetXiParNom(u"RELATIONRELATIONSMATIEREMEF");
  return net != nullptr ? net->ClassType() : nullptr;
}

}  // namespace

TEST(NetTableTrv_RelationRelationsMatiereMEF, EnregistrementOctetsEtMereDeLaFille) {
  auto base = NouvelleBaseXiTrvEssai();
  TypeRelationMatiereMEF mere{}, fille{};
  const uint32_t numeroMere = CreerLigne(*base->XiRelationMatiereMEF(), mere);
  const uint32_t numeroFille = CreerLigne(*base->XiRelationMatiereMEF(), fille);
  auto net = Mapping<TNetRelationRelationsMatiereMEF>(base.get(), base->XiRelationRelationsMatiereMEF(),
                                                      u"RELATIONRELATIONSMATIEREMEF");
  TypeRelationRelationsMatiereMEF lien{};
  lien.Ident = 8;
  lien.NumeroRelationMere = numeroMere;
  lien.NumeroRelationFille = numeroFille;
  const std::string hexa = "08000000" + Hexa32(mere.Ident) + Hexa32(fille.Ident);
  EXPECT_EQ(Ecrire(*net, lien), hexa);
  const auto lu = Lire<TypeRelationRelationsMatiereMEF>(*net, hexa);
  EXPECT_EQ(lu.NumeroRelationMere, numeroMere);
  EXPECT_EQ(lu.NumeroRelationFille, numeroFille);

  // Once the link is inserted, the daughter refers to its mother.
  const uint32_t numeroLien = CreerLigne(*base->XiRelationRelationsMatiereMEF(), lien);
  IPtr<IResultat> erreur;
  net->ApresLectureArticle(nullptr, numeroLien, erreur, nullptr);
  EXPECT_FALSE(erreur);
  TypeRelationMatiereMEF relu;
  base->XiRelationMatiereMEF()->LireArticle(numeroFille, relu);
  EXPECT_EQ(relu.NumeroRelationMere, numeroMere);
  base->XiRelationMatiereMEF()->LireArticle(numeroMere, relu);
  EXPECT_EQ(relu.NumeroRelationMere, 0u);

  // A missing daughter: nothing changes, nothing is reported.
  TypeNetRelationRelationsMatiereMEF stocke{};
  stocke.IdentRelationMere = mere.Ident;
  stocke.IdentRelationFille = 4242;
  TypeRelationRelationsMatiereMEF orphelin{};
  net->ConvertirDepuisNet(stocke, orphelin, erreur, 0);
  EXPECT_NE(Messages(erreur).find("Article inexistant TXiRelationMatiereMEF - IDENT = 4242"), std::string::npos)
      << Messages(erreur);
  const uint32_t numeroOrphelin = CreerLigne(*base->XiRelationRelationsMatiereMEF(), orphelin);
  net->ApresLectureArticle(nullptr, numeroOrphelin, erreur, nullptr);
  EXPECT_FALSE(erreur);
}

TEST(NetTableTrv_RelationRelationsMatiereMEF, ChoixDuFormat) {
  EXPECT_EQ(RelationRelationsMatiereMEFEssaiClasse(PMK_TARVIK, 19), nullptr);
  EXPECT_EQ(RelationRelationsMatiereMEFEssaiClasse(PMK_VIRAMEL, 20), TNetRelationRelationsMatiereMEF::StaticClass());
  EXPECT_EQ(RelationRelationsMatiereMEFEssaiClasse(PMK_QEL, 10), TNetRelationRelationsMatiereMEF::StaticClass());
}

}  // namespace NetTableTrv_RelationRelationsMatiereMEFTest
