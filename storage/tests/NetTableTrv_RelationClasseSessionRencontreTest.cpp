#include <gtest/gtest.h>

#include <string>

#include "base/tests/BaseXiTrvEssai.h"
#include "storage/meetings/NetTableTrv_RelationClasseSessionRencontre.h"
#include "storage/tests/NetBaseStockageEssai.h"
#include "storage/tests/NetTableEssai.h"
#include "tables/structure/TableTrv_Classe.h"
#include "tables/reference/tests/LignesEssai.h"
#include "tables/meetings/TableTrv_SessionRencontre.h"

namespace NetTableTrv_RelationClasseSessionRencontreTest {

using namespace NetTableEssai;

namespace {

TClass RelationClasseSessionRencontreEssaiClasse(TypeProduitMorvaneKelsa AProduit, uint8_t AMajeur) {
  TContexteStockageEssai contexte;
  contexte.Base->FInstancier = [](TNetBase* ANetBase) {
    TInstanciateurRelationClasseSessionRencontre::Instancier(ANetBase);
  };
  contexte.Base->Ouvrir(AProduit, {AMajeur, 0, 0, 0});
  TNetXi* net = contexte.Base->GetNetXiParNom(u"RELATIONCLASSESESSIONRENCONTRE");
  return net != nullptr ? net->ClassType() : nullptr;
}

}  // namespace

TEST(NetTableTrv_RelationClasseSessionRencontre, EnregistrementOctets) {
  auto base = NouvelleBaseXiTrvEssai();
  TypeClasse ligneIdentClasse{};
  const uint32_t numeroIdentClasse = CreerLigne(*base->XiClasse(), ligneIdentClasse);
  TypeSessionRencontre ligneIdentSession{};
  const uint32_t numeroIdentSession = CreerLigne(*base->XiSessionRencontre(), ligneIdentSession);
  auto net = Mapping<TNetRelationClasseSessionRencontre>(base.get(), base->XiRelationClasseSessionRencontre(),
                                                         u"RELATIONCLASSESESSIONRENCONTRE");
  TypeRelationClasseSessionRencontre relation{};
  relation.Ident = 12;
  relation.NumeroClasse = numeroIdentClasse;
  relation.NumeroSession = numeroIdentSession;
  const std::string hexa = std::string("0C000000") + std::string(Hexa32(ligneIdentClasse.Ident)) +
                           std::string(Hexa32(ligneIdentSession.Ident));
  EXPECT_EQ(Ecrire(*net, relation), hexa);
  const auto lu = Lire<TypeRelationClasseSessionRencontre>(*net, hexa);
  EXPECT_EQ(lu.Ident, 12u);
  EXPECT_EQ(lu.NumeroClasse, numeroIdentClasse);
  EXPECT_EQ(lu.NumeroSession, numeroIdentSession);
}

TEST(NetTableTrv_RelationClasseSessionRencontre, ReferenceManquante) {
  auto base = NouvelleBaseXiTrvEssai();
  auto net = Mapping<TNetRelationClasseSessionRencontre>(base.get(), base->XiRelationClasseSessionRencontre(),
                                                         u"RELATIONCLASSESESSIONRENCONTRE");
  TypeNetRelationClasseSessionRencontre stocke{};
  stocke.Ident = 4;
  stocke.IdentClasse = 777;
  TypeRelationClasseSessionRencontre relation{};
  IPtr<IResultat> erreur;
  net->ConvertirDepuisNet(stocke, relation, erreur, 0);
  const std::string messages = Messages(erreur);
  EXPECT_EQ(relation.NumeroClasse, 0u);
  EXPECT_NE(messages.find("Article inexistant TXiClasse - IDENT = 777"), std::string::npos) << messages;
}

TEST(NetTableTrv_RelationClasseSessionRencontre, ChoixDuFormat) {
  EXPECT_EQ(RelationClasseSessionRencontreEssaiClasse(PMK_TARVIK, 20),
            TNetRelationClasseSessionRencontre::StaticClass());
  EXPECT_EQ(RelationClasseSessionRencontreEssaiClasse(PMK_TARVIK, 19), nullptr);
}

}  // namespace NetTableTrv_RelationClasseSessionRencontreTest
