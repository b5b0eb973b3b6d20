// The answer lists: a unique name and the multiple-choice flag.
#include "tables/communication/TableTrv_InternetEnumere.h"

#include <gtest/gtest.h>

#include "datacore/ExceptionsXi.h"
#include "tables/reference/tests/InternetEssai.h"

namespace TableTrv_InternetEnumereTest {

TEST(TableTrv_InternetEnumere, NomUnique) {
  TInternetEssai essai;
  const uint32_t couleurs = essai.CreerEnumere(u"Couleurs", true);
  EXPECT_THROW(essai.CreerEnumere(u"Couleurs"), EExceptionCreationImpossible);
  EXPECT_NE(essai.CreerEnumere(u"Jours"), 0u);
  TypeInternetEnumere lu;
  essai.Enumeres->LireArticle(couleurs, lu);
  EXPECT_EQ(lu.Nom, u"Couleurs");
  EXPECT_TRUE(lu.ChoixMultiple);
}

}  // namespace TableTrv_InternetEnumereTest
