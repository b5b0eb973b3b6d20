#include "foundation/DictionnaireConvertisseurs.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Exceptions.h"

namespace DictionnaireConvertisseursTest {

namespace {

std::vector<std::string> gJournal;

// A cardinal translator with a last pass, as the base's conversions derive
// theirs.
class TTranslateurPostLecture : public TTranslateurCardinal, public IConvertisseurPostLecture {
 public:
  TTranslateurPostLecture(std::string ANom, bool AEchoue) : FNom(std::move(ANom)), FEchoue(AEchoue) {}
  void TraiterPostLecture() override {
    gJournal.push_back(FNom);
    if (FEchoue) throw Exception(u"échec");
  }

 private:
  std::string FNom;
  bool FEchoue;
};

// Neither a cardinal translator nor a post-read step.
class TAutreTranslateur : public TObject {
 public:
  ~TAutreTranslateur() override { ++gDetruits; }
  static inline int gDetruits = 0;
};

}  // namespace

TEST(DictionnaireConvertisseurs, TranslateurCardinal) {
  TTranslateurCardinal t;
  t.AjouterTranslation(0, 9);
  t.AjouterTranslation(5, 50);
  EXPECT_EQ(t.Translater(5), 50u);
  EXPECT_EQ(t.Translater(6), 0u);
  EXPECT_EQ(t.Translater(0), 0u);
  EXPECT_THROW(t.AjouterTranslation(5, 51), EListError);
  EXPECT_EQ(t.Translater(5), 50u);
  t.AffecterTranslation(5, 52);
  t.AffecterTranslation(7, 70);
  EXPECT_EQ(t.Translater(5), 52u);
  EXPECT_EQ(t.Translater(7), 70u);
}

TEST(DictionnaireConvertisseurs, TraductionParNom) {
  TDictionnaireConvertisseurs d;
  d.AjouterTranslateurCardinal(u"Salles");
  d.AjouterTranslation(u"Salles", 3, 30);
  EXPECT_EQ(d.Translater(u"Salles", 3), 30u);
  EXPECT_EQ(d.Translater(u"Salles", 4), 0u);
  EXPECT_NE(d.Get(u"Salles"), nullptr);
  // Case counts.
  EXPECT_EQ(d.Get(u"salles"), nullptr);
  try {
    d.Translater(u"salles", 3);
    FAIL();
  } catch (const EListError& e) {
    EXPECT_EQ(e.Message(), u"Elément introuvable");
  }
  EXPECT_THROW(d.AjouterTranslation(u"Profs", 1, 2), EListError);
  EXPECT_THROW(d.AjouterTranslateurCardinal(u"Salles"), EListError);
  EXPECT_EQ(d.Count(), 1);
  // The values already read stay.
  EXPECT_EQ(d.Translater(u"Salles", 3), 30u);
}

TEST(DictionnaireConvertisseurs, TranslateurSansInterfaceCardinale) {
  TAutreTranslateur::gDetruits = 0;
  {
    TDictionnaireConvertisseurs d;
    d.AjouterTranslateur(u"Autre", new TAutreTranslateur());
    d.AjouterTranslation(u"Autre", 1, 2);
    EXPECT_EQ(d.Translater(u"Autre", 1), 0u);
    EXPECT_TRUE(d.ListePostLecture().Count() == 0);
    // A duplicate handed over is not leaked.
    EXPECT_THROW(d.AjouterTranslateur(u"Autre", new TAutreTranslateur()), EListError);
    EXPECT_EQ(TAutreTranslateur::gDetruits, 1);
  }
  EXPECT_EQ(TAutreTranslateur::gDetruits, 2);
}

TEST(DictionnaireConvertisseurs, PassesApresLectureDansLOrdre) {
  gJournal.clear();
  TDictionnaireConvertisseurs d;
  d.AjouterTranslateur(u"B", new TTranslateurPostLecture("B", true));
  d.AjouterTranslateurCardinal(u"Simple");
  d.AjouterTranslateur(u"A", new TTranslateurPostLecture("A", false));
  d.AjouterTranslateur(u"C", new TTranslateurPostLecture("C", false));
  EXPECT_EQ(d.ListePostLecture().Count(), 3);
  EXPECT_TRUE(d.Remove(u"C"));
  EXPECT_FALSE(d.Remove(u"C"));
  d.TraiterPostLecture();
  // B fails; A still runs; C is no longer registered.
  EXPECT_EQ(gJournal, (std::vector<std::string>{"B", "A"}));
  // A post-read translator is a cardinal translator too.
  d.AjouterTranslation(u"A", 1, 11);
  EXPECT_EQ(d.Translater(u"A", 1), 11u);
}

}  // namespace DictionnaireConvertisseursTest
