#include <gtest/gtest.h>

#include <string>

#include "base/tests/BaseXiTrvEssai.h"
#include "storage/communication/NetTableTrv_DocJointEtablissement.h"
#include "storage/tests/NetBaseStockageEssai.h"
#include "storage/tests/NetTableEssai.h"
#include "tables/communication/TableCP_FichierExterne.h"
#include "tables/reference/tests/LignesEssai.h"

namespace NetTableTrv_DocJointEtablissementTest {

using namespace NetTableEssai;

TEST(NetTableTrv_DocJointEtablissement, EnregistrementOctets) {
  auto base = NouvelleBaseXiTrvEssai();
  TypeFichierExterne fichier{};
  const uint32_t numeroFichier = CreerLigne(*base->XiFichierExterne(), fichier);
  auto net = Mapping<TNetDocJointEtablissement>(base.get(), base->XiDocJointEtablissement(), u"DOCJOINTETABLISSEMENT");
  TypeDocJointEtablissement document{};
  document.Ident = 3;
  document.LienExterne.NatureDocument = DJ_Fichier;
  document.LienExterne.LibellePublie = u"Menu";
  document.LienExterne.AdressePhysique = u"m.pdf";
  document.LienExterne.NumeroFichierExterne = numeroFichier;
  const std::string hexa =
      "03000000"
      "0100"
      "04000000"
      "4D656E75"
      "05000000"
      "6D2E706466" +
      Hexa32(fichier.Ident);
  EXPECT_EQ(Ecrire(*net, document), hexa);
  const auto lu = Lire<TypeDocJointEtablissement>(*net, hexa);
  EXPECT_EQ(lu.LienExterne.NatureDocument, DJ_Fichier);
  EXPECT_EQ(lu.LienExterne.LibellePublie, u"Menu");
  EXPECT_EQ(lu.LienExterne.AdressePhysique, u"m.pdf");
  EXPECT_EQ(lu.LienExterne.NumeroFichierExterne, numeroFichier);
  // A link to the web: the nature is the Word 0, and no external file.
  document.LienExterne.NatureDocument = DJ_URL;
  document.LienExterne.NumeroFichierExterne = 0;
  const std::string url =
      "03000000"
      "0000"
      "04000000"
      "4D656E75"
      "05000000"
      "6D2E706466"
      "00000000";
  EXPECT_EQ(Ecrire(*net, document), url);
  EXPECT_EQ(Lire<TypeDocJointEtablissement>(*net, url).LienExterne.NatureDocument, DJ_URL);
}

TEST(NetTableTrv_DocJointEtablissement, NatureDuPoidsFaible) {
  auto base = NouvelleBaseXiTrvEssai();
  auto net = Mapping<TNetDocJointEtablissement>(base.get(), base->XiDocJointEtablissement(), u"DOCJOINTETABLISSEMENT");
  TypeNetDocJointEtablissement stocke{};
  stocke.Ident = 1;
  stocke.LienExterne.NatureDocument = 0x0101;
  TypeDocJointEtablissement document{};
  IPtr<IResultat> erreur;
  net->ConvertirDepuisNet(stocke, document, erreur, 0);
  EXPECT_FALSE(erreur) << Messages(erreur);
  EXPECT_EQ(document.LienExterne.NatureDocument, DJ_Fichier);
  stocke.LienExterne.NatureDocument = 2;
  stocke.LienExterne.IdentFichierExterne = 8;
  net->ConvertirDepuisNet(stocke, document, erreur, 0);
  EXPECT_EQ(document.LienExterne.NatureDocument, DJ_URL);
  const std::string messages = Messages(erreur);
  EXPECT_NE(messages.find("Valeur 2 inconnue pour le champ NatureDocument"), std::string::npos) << messages;
  EXPECT_NE(messages.find("Article inexistant TXiFichierExterne - IDENT = 8"), std::string::npos) << messages;
}

TEST(NetTableTrv_DocJointEtablissement, Existence) {
  struct Cas {
    TypeProduitMorvaneKelsa produit;
    uint8_t majeur;
    bool existe;
  };
  const Cas cas[] = {{PMK_VIRAMEL, 11, false},
                     {PMK_VIRAMEL, 12, true},
                     {PMK_QEL, 19, false},
                     {PMK_QEL, 20, true},
                     {PMK_TARVIK, 20, true}};
  for (const Cas& c : cas) {
    TContexteStockageEssai contexte;
    contexte.Base->FInstancier = [](TNetBase* ANetBase) { TInstanciateurDocJointEtablissement::Instancier(ANetBase); };
    contexte.Base->Ouvrir(c.produit, {c.majeur, 0, 0, 0});
    EXPECT_EQ(contexte.Base->GetNetXiParNom(u"DOCJOINTETABLISSEMENT") != nullptr, c.existe)
        << static_cast<int>(c.produit) << " " << static_cast<int>(c.majeur);
  }
}

}  // namespace NetTableTrv_DocJointEtablissementTest
