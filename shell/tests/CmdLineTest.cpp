#include "shell/CmdLine.h"

#include <gtest/gtest.h>

#include "shell/tests/ArgumentsEssai.h"

namespace CmdLineTest {

namespace {
const Chaine kProgramme = u"/opt/serveur/ServeurPublicationWeb";
}

TEST(CmdLine, ArgumentsSansSeparateur) {
  TCmdLine::DefinirArguments({kProgramme, u"-Identifiant", u"svc1", u"/Titre", u"Mon titre"});
  EXPECT_EQ(TCmdLine::ParamCount(), 4);
  EXPECT_EQ(TCmdLine::ParamStr(0), kProgramme);
  EXPECT_EQ(TCmdLine::ParamStr(4), u"Mon titre");
  EXPECT_EQ(TCmdLine::ParamStr(5), u"");
  EXPECT_TRUE(TCmdLine::IemeParametreEst(1, u"Identifiant"));
  EXPECT_TRUE(TCmdLine::IemeParametreEst(3, u"Titre"));
  EXPECT_FALSE(TCmdLine::IemeParametreEst(2, u"svc1"));
  EXPECT_TRUE(TCmdLine::ParamsDbg().empty());
}

TEST(CmdLine, ValeurParamAvecLaCasse) {
  TCmdLine::DefinirArguments({kProgramme, u"-Identifiant", u"svc1", u"-identifiant", u"autre"});
  Chaine valeur = u"inchangée";
  EXPECT_TRUE(TCmdLine::ValeurParam(u"Identifiant", valeur));
  EXPECT_EQ(valeur, u"svc1");
  EXPECT_TRUE(TCmdLine::ValeurParam(u"identifiant", valeur));
  EXPECT_EQ(valeur, u"autre");
  valeur = u"inchangée";
  EXPECT_FALSE(TCmdLine::ValeurParam(u"IDENTIFIANT", valeur));
  EXPECT_FALSE(TCmdLine::ValeurParam(u"Titre", valeur));
  EXPECT_EQ(valeur, u"inchangée");
}

TEST(CmdLine, SwitchEnDernierAUneValeurVide) {
  TCmdLine::DefinirArguments({kProgramme, u"-Groupe"});
  Chaine valeur = u"x";
  EXPECT_TRUE(TCmdLine::ValeurParam(u"Groupe", valeur));
  EXPECT_EQ(valeur, u"");
}

TEST(CmdLine, DoubleTiretCacheLaSuite) {
  TCmdLine::DefinirArguments({kProgramme, u"-Groupe", u"--", u"-Titre", u"t", u"--", u"z"});
  EXPECT_EQ(TCmdLine::ParamCount(), 1);
  EXPECT_EQ(TCmdLine::ParamStr(2), u"");
  EXPECT_EQ(TCmdLine::ParamStr(3), u"");
  EXPECT_FALSE(TCmdLine::IemeParametreEst(3, u"Titre"));
  Chaine valeur = u"x";
  EXPECT_TRUE(TCmdLine::ValeurParam(u"Groupe", valeur));
  EXPECT_EQ(valeur, u"");
  EXPECT_FALSE(TCmdLine::ValeurParam(u"Titre", valeur));
  EXPECT_EQ(TCmdLine::ParamsDbg(), (std::vector<Chaine>{u"-Titre", u"t", u"--", u"z"}));
}

TEST(CmdLine, PositionsHorsLimites) {
  TCmdLine::DefinirArguments({kProgramme});
  EXPECT_EQ(TCmdLine::ParamCount(), 0);
  EXPECT_EQ(TCmdLine::ParamStr(-1), u"");
  EXPECT_EQ(TCmdLine::ParamStr(1), u"");
  EXPECT_FALSE(TCmdLine::IemeParametreEst(1, u""));
  TCmdLine::DefinirArguments({kProgramme, u"-", u"/"});
  EXPECT_TRUE(TCmdLine::IemeParametreEst(1, u""));
  EXPECT_TRUE(TCmdLine::IemeParametreEst(2, u""));
}

}  // namespace CmdLineTest
