// The mentions: unique labels, each built-in origin held once, the
// predicates and the origin of a label of an old stored format.
#include "tables/marks/TableTrv_Mention.h"

#include <gtest/gtest.h>

#include "datacore/ExceptionsXi.h"
#include "tables/teaching/tests/AppreciationsEssai.h"

namespace TableTrv_MentionTest {

TEST(TableTrv_Mention, LibellesEtOriginesUniques) {
  TAppreciationsEssai essai;
  TypeMention vide;
  vide.OrigineCreation = OCMent_Expl_Encouragements;
  vide.Libelle = u"x";
  essai.Mentions->InitialiserArticle(vide);
  EXPECT_EQ(vide.OrigineCreation, OCMent_Utilisateur);
  EXPECT_EQ(vide.Libelle, u"");

  const uint32_t encouragements = essai.CreerMention(u"Encouragements", OCMent_Expl_Encouragements);
  EXPECT_THROW(essai.CreerMention(u"Bravo", OCMent_Expl_Encouragements), EExceptionCreationImpossible);
  EXPECT_THROW(essai.CreerMention(u"ENCOURAGEMENTS"), EExceptionCreationImpossible);
  const uint32_t u1 = essai.CreerMention(u"Bravo");
  const uint32_t u2 = essai.CreerMention(u"Tableau d'honneur");
  EXPECT_NE(u1, u2);

  // Every existing mention may change or go, built in or not.
  EXPECT_TRUE(essai.Mentions->EstModifiable(encouragements));
  EXPECT_TRUE(essai.Mentions->EstSupprimable(encouragements));
  EXPECT_TRUE(essai.Mentions->EstModifiable(u1));
  EXPECT_FALSE(essai.Mentions->EstModifiable(0));
  EXPECT_FALSE(essai.Mentions->EstSupprimable(999));
  essai.Mentions->Supprimer(u2);
  EXPECT_FALSE(essai.Mentions->EstModifiable(u2));
  EXPECT_FALSE(essai.Mentions->EstSupprimable(u2));
}

TEST(TableTrv_Mention, OrigineCreationDeLibelle) {
  struct Cas {
    const char16_t* libelle;
    TypeOrigineCreationMention attendu;
  };
  const Cas cas[] = {
      {u"Félicitations", OCMent_Expl_Felicitations},
      {u"FÉLICITATIONS", OCMent_Expl_Felicitations},
      {u" Félicitations", OCMent_Utilisateur},
      {u"Encouragements", OCMent_Expl_Encouragements},
      {u"avertissement de travail", OCMent_Expl_AvertissementDeTravail},
      {u"Avertissement de conduite", OCMent_Expl_AvertissementDeConduite},
      {u"Avertissement", OCMent_Utilisateur},
      {u"", OCMent_Utilisateur},
  };
  for (const Cas& c : cas) EXPECT_EQ(TXiMention::OrigineCreationDeLibelle(c.libelle), c.attendu) << VersUtf8(c.libelle);
}

}  // namespace TableTrv_MentionTest
