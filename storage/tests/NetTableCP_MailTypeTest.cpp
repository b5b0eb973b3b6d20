#include "storage/communication/NetTableCP_MailType.h"

#include <gtest/gtest.h>

#include <string>

#include "base/tests/BaseXiTrvEssai.h"
#include "storage/tests/NetTableEssai.h"
#include "tables/communication/TableTrv_MailType.h"

namespace NetTableCP_MailTypeTest {

using namespace NetTableEssai;

TEST(NetTableCP_MailType, EnregistrementOctets) {
  auto base = NouvelleBaseXiTrvEssai();
  auto net = Mapping<TNetMailTypeCP>(base.get(), base->XiMailType(), u"MAILTYPE");
  TypeMailTypeCP mail{};
  mail.Ident = 1;
  mail._OrigineCreation = 0;
  mail._Categorie = 3;
  mail.Libelle = u"L";
  mail.Objet = u"O";
  mail.Texte = u"T";
  mail.ProduitsUtilisateurs = TypeProduitsMessage{PMK_VIRAMEL};
  mail._OptionsVisibilite = 0x0102;
  const std::string hexa = "01000000" "00000000" "03000000" "01000000" "4C" "01000000" "4F" "01000000" "54" +
                           Hexa({static_cast<uint8_t>(1u << (PMK_VIRAMEL - PMK_QEL))}) + "02010000";
  const std::string ecrit = Ecrire(*net, mail);
  // The set takes one byte whose bit image the set type gives.
  EXPECT_EQ(ecrit.size(), hexa.size());
  EXPECT_EQ(ecrit.substr(0, 54), hexa.substr(0, 54));
  EXPECT_EQ(ecrit.substr(56), "02010000");
  const auto lu = Lire<TypeMailTypeCP>(*net, ecrit);
  EXPECT_EQ(lu.Ident, 1u);
  EXPECT_EQ(lu._Categorie, 3);
  EXPECT_EQ(lu.Libelle, u"L");
  EXPECT_EQ(lu.Objet, u"O");
  EXPECT_EQ(lu.Texte, u"T");
  EXPECT_TRUE(lu.ProduitsUtilisateurs == TypeProduitsMessage{PMK_VIRAMEL});
  EXPECT_EQ(lu._OptionsVisibilite, 0x0102u);
}

}  // namespace NetTableCP_MailTypeTest
