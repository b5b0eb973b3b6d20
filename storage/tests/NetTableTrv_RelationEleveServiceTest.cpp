#include "storage/marks/NetTableTrv_RelationEleveService.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "base/tests/BaseXiTrvEssai.h"
#include "storage/common/TypeNetCommande.h"
#include "storage/tests/NetTableEssai.h"
#include "tables/people/TableTrv_Eleve.h"
#include "tables/reference/tests/LignesEssai.h"
#include "tables/marks/TableTrv_RelationPeriodeNotationService.h"

namespace NetTableTrv_RelationEleveServiceTest {

using namespace NetTableEssai;

namespace {

struct TRelationEleveServiceEssai {
  std::unique_ptr<TBaseXiTrvEssai> Base = NouvelleBaseXiTrvEssai();
  uint32_t Eleve = 0, Relation = 0;
  uint32_t IdentEleve = 0, IdentRelation = 0;

  TRelationEleveServiceEssai() {
    TypeEleve eleve{};
    Eleve = CreerLigne(*Base->XiEleve(), eleve);
    IdentEleve = eleve.Ident;
    TypeRelationPeriodeNotationService relation{};
    Relation = CreerLigne(*Base->XiRelationPeriodeNotationService(), relation);
    IdentRelation = relation.Ident;
  }
  template <class TNet>
  std::unique_ptr<TNet> Net() {
    return Mapping<TNet>(Base.get(), Base->XiRelationEleveService(), u"RELATIONELEVESERVICE");
  }
};

}  // namespace

TEST(NetTableTrv_RelationEleveService, EnregistrementOctetsEtAncienFormat) {
  TRelationEleveServiceEssai essai;
  auto net = essai.Net<TNetRelationEleveService>();
  TypeRelationEleveService lien{};
  lien.Ident = 0x41;
  lien.NumeroEleve = essai.Eleve;
  lien.NumeroRelationPeriodeNotationService = essai.Relation;
  lien.Bonus = 0x0506;
  const std::string hexa = "41000000" + Hexa32(essai.IdentEleve) + Hexa32(essai.IdentRelation) + "0605";
  EXPECT_EQ(Ecrire(*net, lien), hexa);
  const auto lu = Lire<TypeRelationEleveService>(*net, hexa);
  EXPECT_EQ(lu.NumeroEleve, essai.Eleve);
  EXPECT_EQ(lu.NumeroRelationPeriodeNotationService, essai.Relation);
  EXPECT_EQ(lu.Bonus, 0x0506);
  auto net11 = essai.Net<TNetRelationEleveServiceVLMAvant11_0_0>();
  const auto lu11 = Lire<TypeRelationEleveService>(*net11, hexa + "CCCC");
  EXPECT_EQ(lu11.Ident, 0x41u);
  EXPECT_EQ(lu11.NumeroRelationPeriodeNotationService, essai.Relation);
  EXPECT_EQ(lu11.Bonus, 0x0506);
}

TEST(NetTableTrv_RelationEleveService, SuppressionNeConvertitRienEtReferencesObligatoires) {
  TRelationEleveServiceEssai essai;
  auto net = essai.Net<TNetRelationEleveService>();
  TypeNetRelationEleveService stocke{};
  stocke.Ident = 3;
  stocke.IdentEleve = 0x77;
  TypeRelationEleveService lien{};
  lien.Ident = 55;
  IPtr<IResultat> erreur;
  net->ConvertirDepuisNet(stocke, lien, erreur, static_cast<uint8_t>(TypeNetCommande::S));
  EXPECT_EQ(lien.Ident, 55u);
  EXPECT_FALSE(erreur);
  net->ConvertirDepuisNet(stocke, lien, erreur, 0);
  const std::string messages = Messages(erreur);
  EXPECT_NE(messages.find("Article inexistant TXiEleve - IDENT = 119"), std::string::npos) << messages;
  EXPECT_NE(messages.find("Article inexistant TXiRelationPeriodeNotationService - IDENT = 0"), std::string::npos)
      << messages;
}

}  // namespace NetTableTrv_RelationEleveServiceTest
