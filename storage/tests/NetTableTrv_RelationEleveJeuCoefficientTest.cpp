#include "storage/marks/NetTableTrv_RelationEleveJeuCoefficient.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "base/tests/BaseXiTrvEssai.h"
#include "storage/common/TypeNetCommande.h"
#include "storage/tests/NetTableEssai.h"
#include "tables/people/TableTrv_Eleve.h"
#include "tables/reference/tests/LignesEssai.h"
#include "tables/marks/TableTrv_JeuCoefficient.h"
#include "tables/marks/TableTrv_PeriodeNotation.h"

namespace NetTableTrv_RelationEleveJeuCoefficientTest {

using namespace NetTableEssai;

TEST(NetTableTrv_RelationEleveJeuCoefficient, EnregistrementOctetsEtErreurs) {
  auto base = NouvelleBaseXiTrvEssai();
  TypeEleve eleve{};
  const uint32_t numeroEleve = CreerLigne(*base->XiEleve(), eleve);
  TypeJeuCoefficient jeu{};
  const uint32_t numeroJeu = CreerLigne(*base->XiJeuCoefficient(), jeu);
  TypePeriodeNotation periode{};
  const uint32_t numeroPeriode = CreerLigne(*base->XiPeriodeNotation(), periode);
  auto net = Mapping<TNetRelationEleveJeuCoefficient>(base.get(), base->XiRelationEleveJeuCoefficient(),
                                                      u"RELATIONELEVEJEUCOEFFICIENT");
  TypeRelationEleveJeuCoefficient lien{};
  lien.Ident = 0x51;
  lien.NumeroEleve = numeroEleve;
  lien.NumeroJeuCoefficient = numeroJeu;
  lien.NumeroPeriodeNotation = numeroPeriode;
  const std::string hexa = "51000000" + Hexa32(eleve.Ident) + Hexa32(jeu.Ident) + Hexa32(periode.Ident);
  EXPECT_EQ(Ecrire(*net, lien), hexa);
  auto net11 = Mapping<TNetRelationEleveJeuCoefficientVLMAvant11_0_0>(base.get(), base->XiRelationEleveJeuCoefficient(),
                                                                      u"RELATIONELEVEJEUCOEFFICIENT");
  for (TNetXi* mapping : {static_cast<TNetXi*>(net.get()), static_cast<TNetXi*>(net11.get())}) {
    const auto lu = Lire<TypeRelationEleveJeuCoefficient>(*mapping, hexa);
    EXPECT_EQ(lu.Ident, 0x51u);
    EXPECT_EQ(lu.NumeroEleve, numeroEleve);
    EXPECT_EQ(lu.NumeroJeuCoefficient, numeroJeu);
    EXPECT_EQ(lu.NumeroPeriodeNotation, numeroPeriode);
  }
  TypeNetRelationEleveJeuCoefficient stocke{};
  stocke.IdentEleve = eleve.Ident;
  stocke.IdentJeuCoefficient = 0x99;
  TypeRelationEleveJeuCoefficient article{};
  IPtr<IResultat> erreur;
  net->ConvertirDepuisNet(stocke, article, erreur, static_cast<uint8_t>(TypeNetCommande::S));
  EXPECT_FALSE(erreur);
  EXPECT_EQ(article.NumeroEleve, 0u);
  net->ConvertirDepuisNet(stocke, article, erreur, 0);
  const std::string messages = Messages(erreur);
  EXPECT_NE(messages.find("Article inexistant TXiJeuCoefficient - IDENT = 153"), std::string::npos) << messages;
  EXPECT_NE(messages.find("Article inexistant TXiPeriodeNotation - IDENT = 0"), std::string::npos) << messages;
  EXPECT_EQ(article.NumeroEleve, numeroEleve);
}

}  // namespace NetTableTrv_RelationEleveJeuCoefficientTest
