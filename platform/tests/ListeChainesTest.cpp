#include <gtest/gtest.h>

#include "platform/Encodage.h"
#include "platform/Exceptions.h"
#include "platform/Flux.h"
#include "platform/ListeChaines.h"

namespace ListeChainesTest {

namespace {

using Octets = std::vector<uint8_t>;

}  // namespace

TEST(ListeChaines, AjoutInsertionSuppressionEtIndices) {
  TStringList liste;
  EXPECT_EQ(liste.Add(u"b"), 0);
  liste.Insert(0, u"a");
  liste.Insert(2, u"Élève");
  ASSERT_EQ(liste.Count(), 3);
  EXPECT_EQ(liste[0], u"a");
  EXPECT_EQ(liste.IndexOf(u"élève"), 2);
  EXPECT_EQ(liste.IndexOf(u"z"), -1);
  liste.Delete(1);
  EXPECT_EQ(liste.Strings(1), u"Élève");
  try {
    liste.Strings(2);
    FAIL() << "EListError attendue";
  } catch (const EListError& e) {
    EXPECT_EQ(e.Message(), u"Indice de liste hors limites (2)");
  }
  EXPECT_THROW(liste.Insert(5, u"x"), EListError);
}

TEST(ListeChaines, TexteEnLignes) {
  TStringList liste;
  liste.SetText(u"a\r\nb\nc\rd\r\n");
  ASSERT_EQ(liste.Count(), 4);
  EXPECT_EQ(liste[3], u"d");
  EXPECT_EQ(liste.Text(), u"a\r\nb\r\nc\r\nd\r\n");
  liste.SetText(u"a\r\n\r\nb");
  ASSERT_EQ(liste.Count(), 3);
  EXPECT_EQ(liste[1], u"");
  liste.SetText(u"");
  EXPECT_EQ(liste.Count(), 0);
}

TEST(ListeChaines, SauvegardeAvecMarqueEtRelecture) {
  TStringList liste;
  liste.Add(u"é");
  TMemoryStream flux;
  liste.SaveToStream(flux, TEncoding::UTF8());
  EXPECT_EQ(flux.Octets(), (Octets{0xEF, 0xBB, 0xBF, 0xC3, 0xA9, 0x0D, 0x0A}));
  TMemoryStream ansi;
  liste.SaveToStream(ansi);
  EXPECT_EQ(ansi.Octets(), (Octets{0xE9, 0x0D, 0x0A}));
  liste.SetWriteBOM(false);
  TMemoryStream sansMarque;
  liste.SaveToStream(sansMarque, TEncoding::UTF8());
  EXPECT_EQ(sansMarque.Octets(), (Octets{0xC3, 0xA9, 0x0D, 0x0A}));

  TStringList relue;
  flux.SetPosition(0);
  relue.LoadFromStream(flux);
  ASSERT_EQ(relue.Count(), 1);
  EXPECT_EQ(relue[0], u"é");
  // Without a mark, the encoding given (here code page 1252 by default).
  ansi.SetPosition(0);
  relue.LoadFromStream(ansi);
  EXPECT_EQ(relue[0], u"é");
}

}  // namespace ListeChainesTest
