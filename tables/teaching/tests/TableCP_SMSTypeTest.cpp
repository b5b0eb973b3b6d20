// The common SMS templates: unique names per recipient kind and per
// subject, and the predefined templates that can be neither modified nor
// deleted.
#include "tables/communication/TableCP_SMSType.h"

#include <gtest/gtest.h>

#include "datacore/ExceptionsXi.h"
#include "tables/teaching/tests/MessagesEssai.h"

namespace TableCP_SMSTypeTest {

TEST(TableCP_SMSType, LibellesUniques) {
  TMessagesEssai essai;
  essai.CreerSMSType(u"Absence", GIM_Responsable, CM_Absence);
  // Same subject and name, other recipients: still refused.
  EXPECT_THROW(essai.CreerSMSType(u"Absence", GIM_Professeur, CM_Absence), EExceptionCreationImpossible);
  // Same recipients and name, other subject: refused by the first index.
  EXPECT_THROW(essai.CreerSMSType(u"Absence", GIM_Responsable, CM_Retard), EExceptionCreationImpossible);
  EXPECT_NE(essai.CreerSMSType(u"Absence", GIM_Professeur, CM_Retard), 0u);
  TypeSMSTypeCP sms;
  sms.Libelle = u"x";
  sms._Categorie = 4;
  sms.ProposeParDefaut = true;
  essai.SMSTypes->InitialiserArticle(sms);
  EXPECT_TRUE(sms.Libelle.empty());
  EXPECT_EQ(sms._Categorie, 0);
  EXPECT_FALSE(sms.ProposeParDefaut);
  EXPECT_TRUE(sms.ProduitsUtilisateurs.EstVide());
}

TEST(TableCP_SMSType, SMSTypesProteges) {
  TMessagesEssai essai;
  const uint32_t protege = essai.CreerSMSType(u"Absence", GIM_Responsable, CM_Absence);
  const uint32_t libre = essai.CreerSMSType(u"Rentrée", GIM_Professeur, CM_Divers);
  EXPECT_TRUE(essai.SMSTypes->AjouterSMSTypeProtege(protege));
  EXPECT_FALSE(essai.SMSTypes->AjouterSMSTypeProtege(protege));
  EXPECT_FALSE(essai.SMSTypes->EstModifiable(protege));
  EXPECT_FALSE(essai.SMSTypes->EstSupprimable(protege));
  EXPECT_TRUE(essai.SMSTypes->EstModifiable(libre));
  EXPECT_TRUE(essai.SMSTypes->EstSupprimable(libre));
  essai.SMSTypes->Vider();
  EXPECT_EQ(essai.SMSTypes->FSMSTypesProteges->Count(), 0);
  EXPECT_TRUE(essai.SMSTypes->EstModifiable(protege));
}

}  // namespace TableCP_SMSTypeTest
