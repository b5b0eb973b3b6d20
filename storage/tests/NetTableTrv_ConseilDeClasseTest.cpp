#include "storage/meetings/NetTableTrv_ConseilDeClasse.h"

#include <gtest/gtest.h>

#include <string>

#include "base/tests/BaseXiTrvEssai.h"
#include "storage/tests/NetBaseStockageEssai.h"
#include "storage/tests/NetTableEssai.h"
#include "tables/timetable/TableTrv_Cours.h"
#include "tables/meetings/TableTrv_SessionConseil.h"

namespace NetTableTrv_ConseilDeClasseTest {

using namespace NetTableEssai;

TEST(NetTableTrv_ConseilDeClasse, EnregistrementOctets) {
  auto base = NouvelleBaseXiTrvEssai();
  TypeSessionConseil session{};
  session.Ident = 4;
  const uint32_t numeroSession = base->XiSessionConseil()->CreerArticle(session);
  TypeCours cours{};
  cours.Ident = 9;
  const uint32_t numeroCours = base->XiCours()->CreerArticle(cours);
  auto net = Mapping<TNetConseilDeClasse>(base.get(), base->XiConseilDeClasse(), u"CONSEILDECLASSE");
  TypeConseilDeClasse conseil{};
  conseil.Ident = 1;
  conseil.NumeroSession = numeroSession;
  conseil.NumeroCours = numeroCours;
  conseil.ClotureNotes = 45000.5;
  conseil.CouleurConseil = 0x00FF00;
  conseil.EstExtrait = true;
  const std::string hexa = "01000000" "04000000" "09000000" "0000000010F9E540" "00FF0000";
  EXPECT_EQ(Ecrire(*net, conseil), hexa);
  const auto lu = Lire<TypeConseilDeClasse>(*net, hexa);
  EXPECT_EQ(lu.NumeroSession, numeroSession);
  EXPECT_EQ(lu.NumeroCours, numeroCours);
  EXPECT_EQ(lu.ClotureNotes, 45000.5);
  EXPECT_EQ(lu.CouleurConseil, 0x00FF00);
  EXPECT_FALSE(lu.EstExtrait);
  // Both references are required.
  TypeNetConseilDeClasse stocke{};
  stocke.IdentSession = 4;
  TypeConseilDeClasse article{};
  IPtr<IResultat> erreur;
  net->ConvertirDepuisNet(stocke, article, erreur, 0);
  const std::string messages = Messages(erreur);
  EXPECT_NE(messages.find("Article inexistant TXiCours - IDENT = 0"), std::string::npos) << messages;
  EXPECT_EQ(article.NumeroSession, numeroSession);
}

}  // namespace NetTableTrv_ConseilDeClasseTest
