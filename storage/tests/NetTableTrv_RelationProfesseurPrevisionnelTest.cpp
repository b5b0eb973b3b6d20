#include <gtest/gtest.h>

#include <string>

#include "base/tests/BaseXiTrvEssai.h"
#include "storage/forecast/NetTableTrv_RelationProfesseurPrevisionnel.h"
#include "storage/tests/NetBaseStockageEssai.h"
#include "storage/tests/NetTableEssai.h"
#include "tables/reference/tests/LignesEssai.h"
#include "tables/forecast/TableTrv_ProfesseurPrevisionnel.h"

namespace NetTableTrv_RelationProfesseurPrevisionnelTest {

using namespace NetTableEssai;

namespace {

TClass RelationProfesseurPrevisionnelEssaiClasse(TypeProduitMorvaneKelsa AProduit, uint8_t AMajeur) {
  TContexteStockageEssai contexte;
  contexte.Base->FInstancier = [](TNetBase* ANetBase) {
    TInstanciateurRelationProfesseurPrevisionnel::Instancier(ANetBase);
  };
  contexte.Base->Ouvrir(AProduit, {AMajeur, 0, 0, 0});
  TNetXi* net = contexte.Base->GetNetXiParNom(u"RELATIONPROFESSEURPREVISIONNEL");
  return net != nullptr ? net->ClassType() : nullptr;
}

}  // namespace

TEST(NetTableTrv_RelationProfesseurPrevisionnel, EnregistrementOctets) {
  auto base = NouvelleBaseXiTrvEssai();
  TypeProfesseurPrevisionnel ligne1{};
  const uint32_t numero1 = CreerLigne(*base->XiProfesseurPrevisionnel(), ligne1);
  TypeProfesseurPrevisionnel ligne2{};
  const uint32_t numero2 = CreerLigne(*base->XiProfesseurPrevisionnel(), ligne2);
  auto net = Mapping<TNetRelationProfesseurPrevisionnel>(base.get(), base->XiRelationProfesseurPrevisionnel(),
                                                         u"RELATIONPROFESSEURPREVISIONNEL");
  TypeRelationProfesseurPrevisionnel relation{};
  relation.Ident = 0x1234;
  relation.NumeroPere = numero1;
  relation.NumeroFils = numero2;
  const std::string hexa = "34120000" + Hexa32(ligne1.Ident) + Hexa32(ligne2.Ident);
  EXPECT_EQ(Ecrire(*net, relation), hexa);
  const auto lu = Lire<TypeRelationProfesseurPrevisionnel>(*net, hexa);
  EXPECT_EQ(lu.Ident, 0x1234u);
  EXPECT_EQ(lu.NumeroPere, numero1);
  EXPECT_EQ(lu.NumeroFils, numero2);
}

TEST(NetTableTrv_RelationProfesseurPrevisionnel, ReferencesObligatoires) {
  auto base = NouvelleBaseXiTrvEssai();
  auto net = Mapping<TNetRelationProfesseurPrevisionnel>(base.get(), base->XiRelationProfesseurPrevisionnel(),
                                                         u"RELATIONPROFESSEURPREVISIONNEL");
  TypeNetRelationProfesseurPrevisionnel stocke{};
  stocke.Ident = 4;
  stocke.IdentPere = 777;
  TypeRelationProfesseurPrevisionnel relation{};
  IPtr<IResultat> erreur;
  net->ConvertirDepuisNet(stocke, relation, erreur, 0);
  const std::string messages = Messages(erreur);
  EXPECT_EQ(relation.NumeroPere, 0u);
  EXPECT_EQ(relation.NumeroFils, 0u);
  EXPECT_NE(messages.find("Article inexistant TXiProfesseurPrevisionnel - IDENT = 777"), std::string::npos) << messages;
  EXPECT_NE(messages.find("Article inexistant TXiProfesseurPrevisionnel - IDENT = 0"), std::string::npos) << messages;
  TypeNetRelationProfesseurPrevisionnel ecrit{};
  net->ConvertirVersNet(relation, ecrit, erreur, 1, 0);
  EXPECT_NE(Messages(erreur).find("Article inexistant TXiProfesseurPrevisionnel - Numero = 0"), std::string::npos)
      << Messages(erreur);
}

TEST(NetTableTrv_RelationProfesseurPrevisionnel, ChoixDuFormat) {
  EXPECT_EQ(RelationProfesseurPrevisionnelEssaiClasse(PMK_TARVIK, 19), nullptr);
  EXPECT_EQ(RelationProfesseurPrevisionnelEssaiClasse(PMK_TARVIK, 20),
            TNetRelationProfesseurPrevisionnel::StaticClass());
  EXPECT_EQ(RelationProfesseurPrevisionnelEssaiClasse(PMK_VIRAMEL, 19), nullptr);
  EXPECT_EQ(RelationProfesseurPrevisionnelEssaiClasse(PMK_QEL, 12), TNetRelationProfesseurPrevisionnel::StaticClass());
}

}  // namespace NetTableTrv_RelationProfesseurPrevisionnelTest
