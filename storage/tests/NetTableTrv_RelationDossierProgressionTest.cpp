#include <gtest/gtest.h>

#include <string>

#include "base/tests/BaseXiTrvEssai.h"
#include "storage/lesson-book/NetTableTrv_RelationDossierProgression.h"
#include "storage/tests/NetBaseStockageEssai.h"
#include "storage/tests/NetTableEssai.h"
#include "tables/reference/tests/LignesEssai.h"
#include "tables/lesson-book/TableTrv_DossierProgression.h"

namespace NetTableTrv_RelationDossierProgressionTest {

using namespace NetTableEssai;

namespace {

TClass RelationDossierProgressionEssaiClasse(TypeProduitMorvaneKelsa AProduit, uint8_t AMajeur) {
  TContexteStockageEssai contexte;
  contexte.Base->FInstancier = [](TNetBase* ANetBase) {
    TInstanciateurRelationDossierProgression::Instancier(ANetBase);
  };
  contexte.Base->Ouvrir(AProduit, {AMajeur, 0, 0, 0});
  TNetXi* net = contexte.Base->GetNetXiParNom(u"RELATIONDOSSIERPROGRESSION");
  return net != nullptr ? net->ClassType() : nullptr;
}

}  // namespace

TEST(NetTableTrv_RelationDossierProgression, EnregistrementOctets) {
  auto base = NouvelleBaseXiTrvEssai();
  TypeDossierProgression ligneIdentPere{};
  const uint32_t numeroIdentPere = CreerLigne(*base->XiDossierProgression(), ligneIdentPere);
  TypeDossierProgression ligneIdentFils{};
  const uint32_t numeroIdentFils = CreerLigne(*base->XiDossierProgression(), ligneIdentFils);
  auto net = Mapping<TNetRelationDossierProgression>(base.get(), base->XiRelationDossierProgression(),
                                                     u"RELATIONDOSSIERPROGRESSION");
  TypeRelationDossierProgression relation{};
  relation.Ident = 12;
  relation.NumeroPere = numeroIdentPere;
  relation.NumeroFils = numeroIdentFils;
  relation.Ordre = -2;
  const std::string hexa = std::string("0C000000") + std::string(Hexa32(ligneIdentPere.Ident)) +
                           std::string(Hexa32(ligneIdentFils.Ident)) + std::string("FEFFFFFF");
  EXPECT_EQ(Ecrire(*net, relation), hexa);
  const auto lu = Lire<TypeRelationDossierProgression>(*net, hexa);
  EXPECT_EQ(lu.Ident, 12u);
  EXPECT_EQ(lu.NumeroPere, numeroIdentPere);
  EXPECT_EQ(lu.NumeroFils, numeroIdentFils);
  EXPECT_EQ(lu.Ordre, -2);
}

TEST(NetTableTrv_RelationDossierProgression, ReferenceManquante) {
  auto base = NouvelleBaseXiTrvEssai();
  auto net = Mapping<TNetRelationDossierProgression>(base.get(), base->XiRelationDossierProgression(),
                                                     u"RELATIONDOSSIERPROGRESSION");
  TypeNetRelationDossierProgression stocke{};
  stocke.Ident = 4;
  stocke.IdentPere = 777;
  TypeRelationDossierProgression relation{};
  IPtr<IResultat> erreur;
  net->ConvertirDepuisNet(stocke, relation, erreur, 0);
  const std::string messages = Messages(erreur);
  EXPECT_EQ(relation.NumeroPere, 0u);
  EXPECT_NE(messages.find("Article inexistant TXiDossierProgression - IDENT = 777"), std::string::npos) << messages;
}

TEST(NetTableTrv_RelationDossierProgression, ChoixDuFormat) {
  EXPECT_EQ(RelationDossierProgressionEssaiClasse(PMK_QEL, 19), nullptr);
  EXPECT_EQ(RelationDossierProgressionEssaiClasse(PMK_QEL, 20), TNetRelationDossierProgression::StaticClass());
}

}  // namespace NetTableTrv_RelationDossierProgressionTest
