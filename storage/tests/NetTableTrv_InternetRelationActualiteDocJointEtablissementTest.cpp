#include <gtest/gtest.h>

#include <string>

#include "base/tests/BaseXiTrvEssai.h"
#include "storage/communication/NetTableTrv_InternetRelationActualiteDocJointEtablissement.h"
#include "storage/tests/NetBaseStockageEssai.h"
#include "storage/tests/NetTableEssai.h"
#include "tables/communication/TableTrv_DocJointEtablissement.h"
#include "tables/communication/TableTrv_InternetInfosDiverses.h"
#include "tables/reference/tests/LignesEssai.h"

namespace NetTableTrv_InternetRelationActualiteDocJointEtablissementTest {

using namespace NetTableEssai;

TEST(NetTableTrv_InternetRelationActualiteDocJointEtablissement, EnregistrementOctets) {
  auto base = NouvelleBaseXiTrvEssai();
  TypeDocJointEtablissement document{};
  const uint32_t numeroDocument = CreerLigne(*base->XiDocJointEtablissement(), document);
  TypeInternetInfosDiverses actualite{};
  const uint32_t numeroActualite = CreerLigne(*base->XiInternetInfosDiverses(), actualite);
  auto net = Mapping<TNetInternetRelationActualiteDocJointEtablissement>(
      base.get(), base->XiInternetRelationActualiteDocJointEtablissement(),
      u"INTERNETRELATIONACTUALITEDOCJOINTETABLISSEMENT");
  TypeInternetRelationActualiteDocJointEtablissement relation{};
  relation.Ident = 6;
  relation.NumeroDocJointEtablissement = numeroDocument;
  relation.NumeroInternetActualite = numeroActualite;
  const std::string hexa = "06000000" + Hexa32(document.Ident) + Hexa32(actualite.Ident);
  EXPECT_EQ(Ecrire(*net, relation), hexa);
  const auto lu = Lire<TypeInternetRelationActualiteDocJointEtablissement>(*net, hexa);
  EXPECT_EQ(lu.NumeroDocJointEtablissement, numeroDocument);
  EXPECT_EQ(lu.NumeroInternetActualite, numeroActualite);
}

TEST(NetTableTrv_InternetRelationActualiteDocJointEtablissement, ActualiteManquante) {
  auto base = NouvelleBaseXiTrvEssai();
  TypeDocJointEtablissement document{};
  const uint32_t numeroDocument = CreerLigne(*base->XiDocJointEtablissement(), document);
  auto net = Mapping<TNetInternetRelationActualiteDocJointEtablissement>(
      base.get(), base->XiInternetRelationActualiteDocJointEtablissement(),
      u"INTERNETRELATIONACTUALITEDOCJOINTETABLISSEMENT");
  TypeNetInternetRelationActualiteDocJointEtablissement stocke{};
  stocke.Ident = 1;
  stocke.IdentDocJointEtablissement = document.Ident;
  stocke.IdentInternetActualite = 404;
  TypeInternetRelationActualiteDocJointEtablissement relation{};
  IPtr<IResultat> erreur;
  net->ConvertirDepuisNet(stocke, relation, erreur, 0);
  EXPECT_EQ(relation.NumeroDocJointEtablissement, numeroDocument);
  EXPECT_EQ(relation.NumeroInternetActualite, 0u);
  const std::string messages = Messages(erreur);
  EXPECT_NE(messages.find("Erreur conversion déserialisation TXiInternetRelationActualiteDocJointEtablissement"),
            std::string::npos)
      << messages;
  EXPECT_NE(messages.find("Article inexistant TXiInternetInfosDiverses - IDENT = 404"), std::string::npos) << messages;
}

TEST(NetTableTrv_InternetRelationActualiteDocJointEtablissement, DansLeFichierPrincipal) {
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
      TInstanciateurInternetRelationActualiteDocJointEtablissement::Instancier(ANetBase);
    };
    contexte.Base->Ouvrir(c.produit, {c.majeur, c.mineur, 0, 0});
    TNetXi* net = contexte.Base->GetNetXiParNom(u"INTERNETRELATIONACTUALITEDOCJOINTETABLISSEMENT");
    EXPECT_EQ(net != nullptr, c.existe) << static_cast<int>(c.produit) << " " << static_cast<int>(c.majeur);
  }
}

}  // namespace NetTableTrv_InternetRelationActualiteDocJointEtablissementTest
