#include "storage/structure/NetTableTrv_Etablissement.h"

#include <gtest/gtest.h>

#include <string>

#include "base/tests/BaseXiTrvEssai.h"
#include "storage/tests/NetBaseStockageEssai.h"
#include "storage/tests/NetTableEssai.h"

namespace NetTableTrv_EtablissementTest {

using namespace NetTableEssai;

TEST(NetTableTrv_Etablissement, EnregistrementCourantOctets) {
  auto base = NouvelleBaseXiTrvEssai();
  auto net = Mapping<TNetEtablissement>(base.get(), base->XiEtablissement(), u"ETABLISSEMENT");
  TypeEtablissement etablissement{};
  etablissement.Ident = 2;
  etablissement.Nom = u"JEAN";
  etablissement.Utilisation = TypeUtilisationsEtablissement{UE_Eleve, UE_VSprof};
  etablissement.NumeroRNE = u"069";
  etablissement.Statut = SE_Prive;
  const std::string hexa = "02000000" "04000000" "4A45414E" "00000000" "00000000" "00000000" "00000000" "05"
                           "03000000" "303639" "00000000" "00000000" "01000000";
  EXPECT_EQ(Ecrire(*net, etablissement), hexa);
  const auto lu = Lire<TypeEtablissement>(*net, hexa);
  EXPECT_EQ(lu.Nom, u"JEAN");
  EXPECT_TRUE((lu.Utilisation == TypeUtilisationsEtablissement{UE_Eleve, UE_VSprof}));
  EXPECT_EQ(lu.NumeroRNE, u"069");
  EXPECT_EQ(lu.Statut, SE_Prive);
}

TEST(NetTableTrv_Etablissement, StatutSurLOctetBas) {
  auto base = NouvelleBaseXiTrvEssai();
  auto net = Mapping<TNetEtablissement>(base.get(), base->XiEtablissement(), u"ETABLISSEMENT");
  TypeNetEtablissement stocke{};
  stocke.Ident = 3;
  stocke.Statut = 0x101;
  TypeEtablissement etablissement{};
  IPtr<IResultat> erreur;
  net->ConvertirDepuisNet(stocke, etablissement, erreur, 0);
  EXPECT_FALSE(erreur);
  EXPECT_EQ(etablissement.Statut, SE_Prive);
  stocke.Statut = 7;
  stocke.IdentZone = 12;
  net->ConvertirDepuisNet(stocke, etablissement, erreur, 0);
  EXPECT_EQ(etablissement.Statut, SE_Public);
  const std::string messages = Messages(erreur);
  EXPECT_NE(messages.find("Valeur 7 inconnue pour le champ Statut"), std::string::npos) << messages;
  EXPECT_NE(messages.find("Article inexistant TXiZone - IDENT = 12"), std::string::npos) << messages;
}

TEST(NetTableTrv_Etablissement, VersionDExistence) {
  struct Cas {
    TypeProduitMorvaneKelsa produit;
    std::initializer_list<uint8_t> version;
    bool stockee;
  };
  const Cas cas[] = {{PMK_QEL, {15, 0, 0, 0}, false}, {PMK_QEL, {16, 0, 0, 0}, true},
                     {PMK_VIRAMEL, {11, 0, 0, 0}, false}, {PMK_VIRAMEL, {12, 0, 0, 0}, true},
                     {PMK_TARVIK, {19, 0, 0, 0}, false}, {PMK_GK, {1, 0, 0, 0}, true}};
  for (const Cas& c : cas) {
    TContexteStockageEssai contexte;
    contexte.Base->FInstancier = [](TNetBase* ANetBase) { TInstanciateurEtablissement::Instancier(ANetBase); };
    contexte.Base->Ouvrir(c.produit, c.version);
    EXPECT_EQ(contexte.Base->GetNetXiParNom(u"ETABLISSEMENT") != nullptr, c.stockee)
        << int(c.produit) << " " << int(*c.version.begin());
  }
}

}  // namespace NetTableTrv_EtablissementTest
