#include "shell/Logger.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "DossierEssaiJournaux.h"

namespace LoggerTest {

namespace {

class TMemoEssai : public TCustomMemo {
 public:
  void AjouterLigne(const Chaine& ALigne) override { Lignes.push_back(ALigne); }
  void DefilerEnBas() override {}
  std::vector<Chaine> Lignes;
};

}  // namespace

TEST(Logger, PrefixesEnTeteDeChaqueLigne) {
  auto* stockage = new TStringStorage();
  TLogger logger(stockage);
  logger.PushPrefixe(u"A").PushPrefixe(u"B");
  logger.ad(u"x").adln().ad(u"y").adln();
  EXPECT_EQ(stockage->Texte(), u"ABx\r\nABy\r\n");
}

TEST(Logger, PushPrefixeEnDebutDeLigneEcritAussitot) {
  auto* stockage = new TStringStorage();
  TLogger logger(stockage);
  logger.PushPrefixe(u"> ");
  EXPECT_EQ(stockage->Texte(), u"> ");
  logger.ad(u"texte");
  logger.PushPrefixe(u"[pas sur cette ligne]");
  logger.adln();
  logger.PopPrefixe();
  EXPECT_EQ(stockage->Texte(), u"> texte\r\n> ");
  logger.adln(u"suite").PopPrefixe().PopPrefixe().adln(u"nu");
  EXPECT_EQ(stockage->Texte(), u"> texte\r\n> suite\r\nnu\r\n");
}

TEST(Logger, ValeursEtFormats) {
  auto* stockage = new TStringStorage();
  TLogger logger(stockage);
  logger.ad(int32_t{-12}).ad_().ad(int64_t{5000000000}).ad_(uint16_t{65535}).ad(true).ad_(false).adln(1.5);
  logger.adfln(u"%s=%d", {u"n", 3});
  logger.ad_(u"mot").adln(int32_t{7});
  EXPECT_EQ(stockage->Texte(), u"-12 500000000065535 truefalse 1,5\r\nn=3\r\nmot 7\r\n");
  logger.ad(u"x");
  logger.Clear();
  logger.ad(u"y");
  EXPECT_EQ(stockage->Texte(), u"y");
}

TEST(Logger, StyleXML) {
  TDebugLogger logger;
  logger.IndentXML();
  {
    IPtr<IIndentInterface> bloc = logger.push(u"calc");
    logger.logln(u"ok");
  }
  EXPECT_EQ(logger.Contenu(), u"<node name=\"calc\">\r\n  <log val=\"ok\"/>\r\n</node> <!-- calc -->\r\n");
}

TEST(Logger, StyleFleches) {
  TDebugLogger logger;
  logger.IndentArrow();
  {
    IPtr<IIndentInterface> bloc = logger.push(u"calc");
    logger.log_(u"a").adln(u"b");
  }
  EXPECT_EQ(logger.Contenu(), u"--> calc\r\n  *** a b\r\n<-- calc\r\n");
}

TEST(Logger, StyleYAMLFermetureSansLigne) {
  TDebugLogger logger;
  logger.IndentYAML();
  {
    IPtr<IIndentInterface> bloc = logger.push(u"calc");
    logger.logln(u"dedans");
  }
  logger.logln(u"dehors");
  EXPECT_EQ(logger.Contenu(), u"calc\r\n  log : dedans\r\nlog : dehors\r\n");
  logger.FermerBloc();
  EXPECT_EQ(logger.Contenu(), u"calc\r\n  log : dedans\r\nlog : dehors\r\n");
}

TEST(Logger, ObjetsMarques) {
  TDebugLogger logger;
  logger.IndentYAML();
  TObject marque;
  TObject autre;
  logger.Tag(&marque);
  EXPECT_TRUE(logger.isTagged(&marque));
  EXPECT_TRUE(logger.isNotTagged(&autre));
  logger.log(&autre, u"perdu").ad(u" et la suite aussi").adln();
  EXPECT_FALSE(logger.push(&autre, u"bloc"));
  logger.logln(&marque, u"garde");
  EXPECT_EQ(logger.Contenu(), u"log : garde\r\n");
  EXPECT_EQ(&logger.log(&autre, u"x"), &TNilLogger::Instance());
  logger.Untag(&marque);
  logger.logln(&marque, u"perdu");
  logger.Tag(&autre);
  logger.ClearTags();
  logger.log_(&autre, u"perdu");
  EXPECT_EQ(logger.Contenu(), u"log : garde\r\n");
}

TEST(Logger, SecondeDestinationEtDump) {
  DossierEssaiJournaux dossier;
  TMemoEssai memo;
  TDebugLogger logger;
  logger.ToMemo(memo);
  logger.adln(u"vers le memo");
  logger.Silent();
  logger.adln(u"silence");
  EXPECT_EQ(memo.Lignes, (std::vector<Chaine>{u"vers le memo"}));
  logger.Dump(dossier.CheminU("dump.txt"));
  EXPECT_EQ(DossierEssaiJournaux::Lire(dossier.Chemin("dump.txt")), "vers le memo\r\nsilence\r\n");
  EXPECT_EQ(DossierEssaiJournaux::Mode(dossier.Chemin("dump.txt")), 0600u);
  EXPECT_NO_THROW(logger.Dump(dossier.CheminU("absent/dump.txt")));
}

TEST(Logger, LoggerGlobalYAMLSilencieux) {
  TDebugLogger& global = TDebugLogger::Global();
  EXPECT_EQ(&global, &TDebugLogger::Global());
  EXPECT_EQ(global.IndentStyle(), TDbgIndenter::TypeIndentStyle::indYAML);
  TNilLogger::Instance().adln(u"nulle part");
}

}  // namespace LoggerTest
