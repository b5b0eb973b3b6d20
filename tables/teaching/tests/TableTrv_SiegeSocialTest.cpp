// The head offices: references to insurers and contact details (0 allowed),
// names that may repeat.
#include "tables/internships/TableTrv_SiegeSocial.h"

#include <gtest/gtest.h>

#include "datacore/ExceptionsXi.h"
#include "tables/common/CleIndex.h"
#include "tables/teaching/tests/MessagesEssai.h"

namespace TableTrv_SiegeSocialTest {

TEST(TableTrv_SiegeSocial, ReferencesEtNoms) {
  TMessagesEssai essai;
  TypeSiegeSocial siege;
  essai.Sieges->InitialiserArticle(siege);
  EXPECT_EQ(siege.NumeroCoordonnees, 0u);
  EXPECT_EQ(siege.NumeroCompagnieAssurance, 0u);
  siege.Nom = u"Siège";
  const uint32_t premier = essai.Sieges->Creer(siege);
  const uint32_t second = essai.Sieges->Creer(siege);
  EXPECT_EQ(NbArticlesDeCle(essai.Sieges->FIndexNom, {u"Siège"}), 2);
  essai.Sieges->LireArticle(premier, siege);
  siege.NumeroCoordonnees = essai.R.CreerCoordonnees(u"1 rue A");
  EXPECT_TRUE(essai.Sieges->Modifier(premier, siege));
  EXPECT_EQ(NumeroDeCle(essai.Sieges->FIndexCoordonnees, {siege.NumeroCoordonnees}), premier);
  essai.Sieges->LireArticle(second, siege);
  siege.NumeroCompagnieAssurance = 42;
  EXPECT_THROW(essai.Sieges->Modifier(second, siege), EExceptionReferencementInvalide);
}

}  // namespace TableTrv_SiegeSocialTest
