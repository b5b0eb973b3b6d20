#include "shell/TextStorage.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/Flux.h"

namespace TextStorageTest {

namespace {

class TMemoEssai : public TCustomMemo {
 public:
  void AjouterLigne(const Chaine& ALigne) override { Lignes.push_back(ALigne); }
  void DefilerEnBas() override { ++Defilements; }
  std::vector<Chaine> Lignes;
  int Defilements = 0;
};

std::string Octets(TMemoryStream& AFlux) {
  return std::string(reinterpret_cast<const char*>(AFlux.Memory()), static_cast<size_t>(AFlux.GetSize()));
}

}  // namespace

TEST(TextStorage, StringStorageAccumuleAvecCRLF) {
  TStringStorage stockage;
  stockage.ad(u"a");
  stockage.ad_();
  stockage.ad(u"b");
  stockage.adln();
  EXPECT_EQ(stockage.Texte(), u"a b\r\n");
  stockage.clear();
  EXPECT_EQ(stockage.Texte(), u"");
}

TEST(TextStorage, MemoParLigneEtResteALaLiberation) {
  TMemoEssai memo;
  {
    TMemoStorage stockage(memo);
    stockage.ad(u"ligne");
    stockage.ad_();
    stockage.ad(u"un");
    stockage.adln();
    stockage.ad(u"efface");
    stockage.clear();
    stockage.ad(u"sans fin de ligne");
    EXPECT_EQ(memo.Lignes, (std::vector<Chaine>{u"ligne un"}));
  }
  EXPECT_EQ(memo.Lignes, (std::vector<Chaine>{u"ligne un", u"sans fin de ligne"}));
  EXPECT_EQ(memo.Defilements, 2);
}

TEST(TextStorage, FluxUTF8) {
  TMemoryStream flux;
  TUTF8StreamStorage stockage(flux);
  stockage.ad(u"é");
  stockage.ad(u"");
  stockage.ad_();
  stockage.adln();
  EXPECT_EQ(Octets(flux), "\xC3\xA9 \r\n");
  stockage.clear();
  EXPECT_EQ(flux.GetSize(), 0);
}

TEST(TextStorage, DoubleEcritDansLesDeux) {
  TStringStorage premier;
  TStringStorage second;
  TDualStorage double_(&premier, &second);
  double_.ad(u"x");
  double_.ad_();
  double_.adln();
  EXPECT_EQ(premier.Texte(), u"x \r\n");
  EXPECT_EQ(second.Texte(), u"x \r\n");
  double_.clear();
  EXPECT_EQ(premier.Texte(), u"");
  EXPECT_EQ(second.Texte(), u"");
}

TEST(TextStorage, DbgStorageFinDeLigneEnAttente) {
  TMemoEssai memo;
  TDbgStorage stockage;
  stockage.SetSecond(new TMemoStorage(memo));
  stockage.ad(u"<log val=\"ok");
  stockage.SetLineEnd(u"\"/>");
  stockage.adln();
  stockage.ad(u"suite");
  stockage.adln();
  EXPECT_EQ(Octets(stockage.MemStream()), "<log val=\"ok\"/>\r\nsuite\r\n");
  EXPECT_EQ(memo.Lignes, (std::vector<Chaine>{u"<log val=\"ok\"/>", u"suite"}));
  stockage.SetSecond(new TNilStorage());
  stockage.ad(u"silence");
  stockage.adln();
  EXPECT_EQ(memo.Lignes.size(), 2u);
}

}  // namespace TextStorageTest
