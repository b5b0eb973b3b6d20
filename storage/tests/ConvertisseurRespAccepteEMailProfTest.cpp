#include <gtest/gtest.h>

#include "foundation/DictionnaireConvertisseurs.h"
#include "storage/common/ConvertisseurRespAccepteEMailProf.h"

namespace ConvertisseurRespAccepteEMailProfTest {

TEST(ConvertisseurRespAccepteEMailProf, ParLeDictionnaire) {
  TDictionnaireConvertisseurs dictionnaire;
  dictionnaire.AjouterTranslateur(u"ResponsableAccepteEMailProf", new TConvertisseurRespAccepteEMailProf());
  dictionnaire.AjouterTranslation(u"ResponsableAccepteEMailProf", 12, 1);
  dictionnaire.AjouterTranslation(u"ResponsableAccepteEMailProf", 13, 0);
  EXPECT_EQ(dictionnaire.Translater(u"ResponsableAccepteEMailProf", 12), 1u);
  EXPECT_EQ(dictionnaire.Translater(u"ResponsableAccepteEMailProf", 13), 0u);
  EXPECT_EQ(dictionnaire.Translater(u"ResponsableAccepteEMailProf", 14), 0u);
  auto* convertisseur =
      dynamic_cast<TConvertisseurRespAccepteEMailProf*>(dictionnaire.Get(u"ResponsableAccepteEMailProf"));
  ASSERT_NE(convertisseur, nullptr);
  // A guardian recorded again keeps the last value.
  convertisseur->AjouterTranslation(12, 0);
  EXPECT_FALSE(convertisseur->AccepteEMail(12));
  convertisseur->AjouterTranslation(13, 7);
  EXPECT_TRUE(convertisseur->AccepteEMail(13));
  EXPECT_TRUE(dictionnaire.ListePostLecture().Count() == 0);
}

}  // namespace ConvertisseurRespAccepteEMailProfTest
