// The classes of meeting sessions: one link per session and class, and the
// lists both ways.
#include "tables/meetings/TableTrv_RelationClasseSessionRencontre.h"

#include <gtest/gtest.h>

#include "datacore/ExceptionsXi.h"
#include "tables/teaching/tests/ConseilsEtRencontresEssai.h"

namespace TableTrv_RelationClasseSessionRencontreTest {

namespace {

using V = std::vector<uint32_t>;

uint32_t Lier(TConseilsEtRencontresEssai& AEssai, uint32_t AClasse, uint32_t ASession) {
  TypeRelationClasseSessionRencontre relation;
  AEssai.RelationsClasses->InitialiserArticle(relation);
  relation.NumeroClasse = AClasse;
  relation.NumeroSession = ASession;
  return AEssai.RelationsClasses->Creer(relation);
}

}  // namespace

TEST(TableTrv_RelationClasseSessionRencontre, LiensEtListes) {
  TConseilsEtRencontresEssai essai;
  const uint32_t s1 = essai.CreerSessionRencontre(u"S1");
  const uint32_t s2 = essai.CreerSessionRencontre(u"S2");
  const uint32_t c6 = essai.Services.CreerClasse(u"6A");
  const uint32_t c5 = essai.Services.CreerClasse(u"5A");
  const uint32_t a = Lier(essai, c5, s1);
  const uint32_t b = Lier(essai, c6, s1);
  const uint32_t c = Lier(essai, c6, s2);
  EXPECT_THROW(Lier(essai, c6, s1), EExceptionCreationImpossible);
  EXPECT_THROW(Lier(essai, 0, s1), EExceptionReferencementInvalide);
  EXPECT_THROW(Lier(essai, c6, 999), EExceptionReferencementInvalide);
  TCardinalDynArray numeros;
  essai.RelationsClasses->NumerosRelationsDeClasse(c6, numeros);
  EXPECT_EQ(Vecteur(numeros), (V{b, c}));
  essai.RelationsClasses->NumerosRelationsDeSession(s1, numeros);
  EXPECT_EQ(Vecteur(numeros), (V{b, a}));
  essai.RelationsClasses->NumerosClassesDeSession(s1, numeros);
  EXPECT_EQ(Vecteur(numeros), (V{c6, c5}));
  essai.RelationsClasses->NumerosClassesDeSession(999, numeros);
  EXPECT_TRUE(Vecteur(numeros).empty());
  EXPECT_TRUE(essai.RelationsClasses->EstClasseDeSession(c5, s1));
  EXPECT_FALSE(essai.RelationsClasses->EstClasseDeSession(c5, s2));
  EXPECT_THROW(essai.SessionsRencontre->Supprimer(s2), EExceptionReferencementArticleSurSuppression);
}

}  // namespace TableTrv_RelationClasseSessionRencontreTest
