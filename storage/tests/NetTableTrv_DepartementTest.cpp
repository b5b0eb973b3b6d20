#include <gtest/gtest.h>

#include <string>

#include "base/tests/BaseXiTrvEssai.h"
#include "storage/structure/NetTableTrv_Departement.h"
#include "storage/tests/NetBaseStockageEssai.h"
#include "storage/tests/NetTableEssai.h"

namespace NetTableTrv_DepartementTest {

using namespace NetTableEssai;

namespace {

TClass DepartementEssaiClasse(TypeProduitMorvaneKelsa AProduit, uint8_t AMajeur) {
  TContexteStockageEssai contexte;
  contexte.Base->FInstancier = [](TNetBase* ANetBase) { TInstanciateurDepartement::Instancier(ANetBase); };
  contexte.Base->Ouvrir(AProduit, {AMajeur, 0, 0, 0});
  TNetXi* net = contexte.Base->GetNetXiParNom(u"DEPARTEMENT");
  return net != nullptr ? net->ClassType() : nullptr;
}

}  // namespace

TEST(NetTableTrv_Departement, EnregistrementCourantOctets) {
  auto base = NouvelleBaseXiTrvEssai();
  auto net = Mapping<TNetDepartement>(base.get(), base->XiDepartement(), u"DEPARTEMENT");
  TypeDepartement departement{};
  departement.Ident = 5;
  departement.Code = u"005";
  departement.Libelle = u"Ain";
  const std::string hexa =
      "05000000"
      "03000000"
      "303035"
      "03000000"
      "41696E";
  EXPECT_EQ(Ecrire(*net, departement), hexa);
  const auto lu = Lire<TypeDepartement>(*net, hexa);
  EXPECT_EQ(lu.Code, u"005");
  EXPECT_EQ(lu.Libelle, u"Ain");
}

TEST(NetTableTrv_Departement, CodesDesAnciennesBasesDeNotes) {
  struct Cas {
    const char16_t* numero;
    const char16_t* code;
  };
  const Cas cas[] = {{u"5", u"005"}, {u" 7", u"007"}, {u"2a", u"2A"}, {u"", u""}};
  auto base = NouvelleBaseXiTrvEssai();
  auto avantTarvik = Mapping<TNetDepartementVLMAvantTarvik>(base.get(), base->XiDepartement(), u"DEPARTEMENT");
  auto avant11 = Mapping<TNetDepartementVLMAvant11_0_0>(base.get(), base->XiDepartement(), u"DEPARTEMENT");
  for (const Cas& c : cas) {
    TypeNetDepartementVLMAvantTarvik stocke{};
    stocke.Ident = 1;
    stocke.Numero = c.numero;
    stocke.Libelle = u"Lib";
    TypeDepartement departement{};
    IPtr<IResultat> erreur;
    avantTarvik->ConvertirDepuisNet(stocke, departement, erreur, 0);
    EXPECT_EQ(departement.Code, c.code) << VersUtf8(c.numero);
    EXPECT_EQ(departement.Libelle, u"Lib");
    TypeNetDepartementVLMAvant11_0_0 ancien{};
    ancien.Ident = 1;
    ancien.Numero = c.numero;
    ancien.Libelle = u"Lib";
    avant11->ConvertirDepuisNet(ancien, departement, erreur, 0);
    EXPECT_EQ(departement.Code, c.code) << VersUtf8(c.numero);
  }
  // The integrated base below 20 keeps its code as stored.
  auto trv = Mapping<TNetDepartementTrvAvant2000>(base.get(), base->XiDepartement(), u"DEPARTEMENT");
  TypeNetDepartementTrvAvant2000 stocke{};
  stocke.Ident = 1;
  stocke.Code = u" 7";
  TypeDepartement departement{};
  IPtr<IResultat> erreur;
  trv->ConvertirDepuisNet(stocke, departement, erreur, 0);
  EXPECT_EQ(departement.Code, u" 7");
}

TEST(NetTableTrv_Departement, EnregistrementVLMAvant11Octets) {
  // Ident, "7 " then the label "Ain" on 33 bytes.
  const std::string hexa =
      "09000000"
      "02"
      "3720"
      "03"
      "41696E" +
      std::string(2 * 29, '0');
  ASSERT_EQ(hexa.size(), 2u * 40);
  const auto stocke = ChaineCourteEssai::LireStocke<TypeNetDepartementVLMAvant11_0_0>(
      &TypeInfo_TypeNetDepartementVLMAvant11_0_0, hexa, false);
  auto base = NouvelleBaseXiTrvEssai();
  auto net = Mapping<TNetDepartementVLMAvant11_0_0>(base.get(), base->XiDepartement(), u"DEPARTEMENT");
  TypeDepartement departement{};
  IPtr<IResultat> erreur;
  net->ConvertirDepuisNet(stocke, departement, erreur, 0);
  EXPECT_EQ(departement.Ident, 9u);
  EXPECT_EQ(departement.Code, u"007");
  EXPECT_EQ(departement.Libelle, u"Ain");
}

TEST(NetTableTrv_Departement, ChoixDuFormat) {
  EXPECT_EQ(DepartementEssaiClasse(PMK_VIRAMEL, 10), TNetDepartementVLMAvant11_0_0::StaticClass());
  EXPECT_EQ(DepartementEssaiClasse(PMK_VIRAMEL, 11), TNetDepartementVLMAvantTarvik::StaticClass());
  EXPECT_EQ(DepartementEssaiClasse(PMK_VIRAMEL, 12), TNetDepartementTrvAvant2000::StaticClass());
  EXPECT_EQ(DepartementEssaiClasse(PMK_QEL, 15), nullptr);
  EXPECT_EQ(DepartementEssaiClasse(PMK_QEL, 16), TNetDepartementTrvAvant2000::StaticClass());
  EXPECT_EQ(DepartementEssaiClasse(PMK_TARVIK, 20), TNetDepartement::StaticClass());
}

}  // namespace NetTableTrv_DepartementTest
