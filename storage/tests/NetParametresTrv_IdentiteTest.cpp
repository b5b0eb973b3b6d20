// The stored group "PID": pictures as bitmap files with their size.
#include "storage/NetParametresTrv_Identite.h"

#include <gtest/gtest.h>

#include "base/BaseXiTrv.h"
#include "platform/Bitmap.h"
#include "storage/tests/NetParametresTrvEssai.h"
#include "tables/reference/ParametresTrv_Identite.h"
#include "tables/reference/TableTrv_Entete.h"

namespace NetParametresTrv_IdentiteTest {

TEST(NetParametresTrv_Identite, ImagesEcritesPuisRelues) {
  TContexteParametresTrv source;
  TBitmap image;
  image.SetSize(2, 1);
  image.SetPixel(1, 0, 0xFF112233);
  source.Xi->ParametresIdentite()->SetBitmapCachet(image);
  TFluxParametresTrv ecriture;
  source.Groupe(u"PID")->Ecrire(&ecriture.Formatter);
  // No signature: two sizes 0 before the stamp.
  EXPECT_EQ(ecriture.Hex().substr(14, 16), "0000000000000000");

  TContexteParametresTrv cible;
  TFluxParametresTrv lecture(ecriture.Octets());
  cible.Groupe(u"PID")->Lire(&lecture.Formatter);
  EXPECT_TRUE(cible.Xi->ParametresIdentite()->GetBitmapCachet().Egale(image));
}

TEST(NetParametresTrv_Identite, TailleZeroLaisseLImage) {
  TContexteParametresTrv c(PMK_TARVIK, {20, 0, 0, 0});
  TBitmap image;
  image.SetSize(1, 1);
  c.Xi->ParametresIdentite()->SetBitmapSignature(image);
  TFluxParametresTrv lecture(HexTexteParametresTrv("PID") + "00000000");
  c.Groupe(u"PID")->Lire(&lecture.Formatter);
  EXPECT_EQ(lecture.Flux.GetPosition(), lecture.Flux.GetSize());
  EXPECT_TRUE(c.Xi->ParametresIdentite()->GetBitmapSignature().Egale(image));
}

TEST(NetParametresTrv_Identite, TailleAuDelaDuFlux) {
  TContexteParametresTrv c;
  TFluxParametresTrv lecture(HexTexteParametresTrv("PID") + "FFFFFF7F0000");
  EXPECT_THROW(c.Groupe(u"PID")->Lire(&lecture.Formatter), EReadError);
}

TEST(NetParametresTrv_Identite, Avant20EnteteDevientLaPrincipale) {
  TContexteParametresTrv c(PMK_TARVIK, {19, 0, 0, 0});
  std::string hex = HexTexteParametresTrv("PID") + "01" + "54000000" + "54000000" + "01000101";
  hex += HexTexteParametresTrv("Lycée Essai");
  for (int i = 0; i < 4; ++i) hex += HexTexteParametresTrv("");
  hex += "0101010101" + HexTexteParametresTrv("Arial") + HexTexteParametresTrv("Arial");
  hex += "09000900080008000800" "02000200000001000000";
  hex += "000000000000000000000000000000000000000000";
  hex = hex.substr(0, hex.size() - 2);  // five Integers
  hex += "01000000" "00000000";          // alignment, no logo
  hex += "00000000";                     // picture 1: none
  TFluxParametresTrv lecture(hex);
  c.Groupe(u"PID")->Lire(&lecture.Formatter);
  EXPECT_EQ(lecture.Flux.GetPosition(), lecture.Flux.GetSize());
  TXiEntete* entetes = c.Xi->XiEntete();
  const uint32_t principal = entetes->NumeroEntetePrincipal();
  ASSERT_NE(principal, 0u);
  TypeEnteteCP entete;
  entetes->LireArticle(principal, entete);
  EXPECT_EQ(entete.Libelle, u"Principal");
  EXPECT_EQ(entete.OrigineCreation, OCE_Pre_Principal);
  EXPECT_EQ(entete.Texte[0], u"Lycée Essai");
  EXPECT_EQ(entete.AlignementTexte, at_Centre);

  // Read again: the main row is replaced, not duplicated.
  const uint32_t lignes = TXi::NbArticles(entetes);
  TFluxParametresTrv relecture(hex);
  c.Groupe(u"PID")->Lire(&relecture.Formatter);
  EXPECT_EQ(TXi::NbArticles(entetes), lignes);
  EXPECT_EQ(entetes->NumeroEntetePrincipal(), principal);

  // A logo of the old parameter file goes to the main row.
  auto* groupe = dynamic_cast<TNetParametresIdentite*>(c.Groupe(u"PID"));
  TFluxParametresTrv logo("03000000" "424D00");
  groupe->LireLogoEntetePrincipale(&logo.Formatter);
  entetes->LireArticle(principal, entete);
  EXPECT_EQ(entete.Logo, (std::vector<uint8_t>{0x42, 0x4D, 0x00}));
}

}  // namespace NetParametresTrv_IdentiteTest
