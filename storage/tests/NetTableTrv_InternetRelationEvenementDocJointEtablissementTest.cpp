#include <gtest/gtest.h>

#include <string>

#include "base/tests/BaseXiTrvEssai.h"
#include "storage/communication/NetTableTrv_InternetRelationEvenementDocJointEtablissement.h"
#include "storage/tests/NetBaseStockageEssai.h"
#include "storage/tests/NetTableEssai.h"
#include "tables/communication/TableTrv_DocJointEtablissement.h"
#include "tables/communication/TableTrv_InternetEvenement.h"
#include "tables/reference/tests/LignesEssai.h"

namespace NetTableTrv_InternetRelationEvenementDocJointEtablissementTest {

using namespace NetTableEssai;

TEST(NetTableTrv_InternetRelationEvenementDocJointEtablissement, EnregistrementOctets) {
  auto base = NouvelleBaseXiTrvEssai();
  TypeDocJointEtablissement document{};
  const uint32_t numeroDocument = CreerLigne(*base->XiDocJointEtablissement(), document);
  TypeInternetEvenement evenement{};
  const uint32_t numeroEvenement = CreerLigne(*base->XiInternetEvenement(), evenement);
  auto net = Mapping<TNetInternetRelationEvenementDocJointEtablissement>(
      base.get(), base->XiInternetRelationEvenementDocJointEtablissement(),
      u"INTERNETRELATIONEVENEMENTDOCJOINTETABLISSEMENT");
  TypeInternetRelationEvenementDocJointEtablissement relation{};
  relation.Ident = 6;
  relation.NumeroDocJointEtablissement = numeroDocument;
  relation.NumeroInternetEvenement = numeroEvenement;
  const std::string hexa = "06000000" + Hexa32(document.Ident) + Hexa32(evenement.Ident);
  EXPECT_EQ(Ecrire(*net, relation), hexa);
  const auto lu = Lire<TypeInternetRelationEvenementDocJointEtablissement>(*net, hexa);
  EXPECT_EQ(lu.NumeroDocJointEtablissement, numeroDocument);
  EXPECT_EQ(lu.NumeroInternetEvenement, numeroEvenement);
}

TEST(NetTableTrv_InternetRelationEvenementDocJointEtablissement, EvenementManquante) {
  auto base = NouvelleBaseXiTrvEssai();
  TypeDocJointEtablissement document{};
  const uint32_t numeroDocument = CreerLigne(*base->XiDocJointEtablissement(), document);
  auto net = Mapping<TNetInternetRelationEvenementDocJointEtablissement>(
      base.get(), base->XiInternetRelationEvenementDocJointEtablissement(),
      u"INTERNETRELATIONEVENEMENTDOCJOINTETABLISSEMENT");
  TypeNetInternetRelationEvenementDocJointEtablissement stocke{};
  stocke.Ident = 1;
  stocke.IdentDocJointEtablissement = document.Ident;
  stocke.IdentInternetEvenement = 404;
  TypeInternetRelationEvenementDocJointEtablissement relation{};
  IPtr<IResultat> erreur;
  net->ConvertirDepuisNet(stocke, relation, erreur, 0);
  EXPECT_EQ(relation.NumeroDocJointEtablissement, numeroDocument);
  EXPECT_EQ(relation.NumeroInternetEvenement, 0u);
  const std::string messages = Messages(erreur);
  EXPECT_NE(messages.find("Erreur conversion déserialisation TXiInternetRelationEvenementDocJointEtablissement"),
            std::string::npos)
      << messages;
  EXPECT_NE(messages.find("Article inexistant TXiInternetEvenement - IDENT = 404"), std::string::npos) << messages;
}

TEST(NetTableTrv_InternetRelationEvenementDocJointEtablissement, DansLeFichierPrincipal) {
  struct Cas {
    TypeProduitMorvaneKelsa produit;
    uint8_t majeur, mineur;
    bool existe;
  };
  const Cas cas[] = {{PMK_VIRAMEL, 11, 9, false}, {PMK_VIRAMEL, 12, 0, true}, {PMK_QEL, 19, 0, false},
                     {PMK_QEL, 20, 0, true},      {PMK_TARVIK, 20, 0, true},  {PMK_GK, 3, 0, true}};
  for (const Cas& c : cas) {
    TContexteStockageEssai contexte;
    contexte.Base->FInstancier = [](TNetBase* ANetBase) {
      TInstanciateurInternetRelationEvenementDocJointEtablissement::Instancier(ANetBase);
    };
    contexte.Base->Ouvrir(c.produit, {c.majeur, c.mineur, 0, 0});
    TNetXi* net = contexte.Base->GetNetXiParNom(u"INTERNETRELATIONEVENEMENTDOCJOINTETABLISSEMENT");
    EXPECT_EQ(net != nullptr, c.existe) << static_cast<int>(c.produit) << " " << static_cast<int>(c.majeur);
  }
}

}  // namespace NetTableTrv_InternetRelationEvenementDocJointEtablissementTest
