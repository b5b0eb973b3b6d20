// The kept deleted articles of a grade-book base: taken from the block's
// copies by stored table NAME, serialised, read back and rebuilt into the
// block's copies.
#include "storage/NetParametresTrv_ArticlesSupprimesTessarin.h"

#include <gtest/gtest.h>

#include "base/BaseXiTrv.h"
#include "foundation/BinaryFormatter.h"
#include "platform/Encodage.h"
#include "platform/Flux.h"
#include "storage/tests/NetBaseStockageEssai.h"
#include "tables/reference/ParametresTrv_ArticlesSupprimes.h"
#include "tables/reference/ParametresTrv_Tessarin.h"

namespace NetParametresTrv_ArticlesSupprimesTessarinTest {

TEST(NetParametresTrv_ArticlesSupprimesTessarin, RafraichiEcritReluReconstruit) {
  TContexteStockageEssai source;
  source.Base->Ouvrir(PMK_TARVIK, {21, 0, 0, 0});
  ASSERT_NE(source.NetVilles(), nullptr);
  TypeVille ville{0, u"Lyon", 0, Chaine()};
  const uint32_t numero = source.Villes()->Creer(&ville);
  const uint32_t ident = source.Villes()->GetIdentDeNumero(numero);
  TArticlesSupprimes* supprimes = source.BaseXi->ParametresTessarin()->GetArticlesSupprimes();
  supprimes->AjouterArticleSupprime(source.Villes(), numero);

  TNetArticlesSupprimes articles(source.Base.get());
  articles.RafraichirDepuis(*supprimes);
  ASSERT_EQ(articles.Listes().size(), 1u);
  ASSERT_EQ(articles.Listes().count(u"VILLEESSAI"), 1u);
  EXPECT_EQ(articles.Listes().at(u"VILLEESSAI")->Nombre(), 1);

  TBytesStream flux;
  {
    TBinaryFormatter formatter(TEncoding::UTF8(), true, &flux, false, nullptr);
    articles.Serialiser(&formatter, TFSComplet::Classe());
  }
  // One table: I 1, then the NAME.
  EXPECT_EQ(HexStockage(flux.Bytes()).substr(0, 8), "01000000");

  TContexteStockageEssai cible;
  cible.Base->Ouvrir(PMK_TARVIK, {21, 0, 0, 0});
  flux.SetPosition(0);
  TNetArticlesSupprimes relus(cible.Base.get());
  {
    TBinaryFormatter formatter(TEncoding::UTF8(), true, &flux, false, nullptr);
    relus.Deserialiser(&formatter, TFSComplet::Classe());
  }
  EXPECT_EQ(flux.GetPosition(), flux.GetSize());
  TArticlesSupprimes* copies = cible.BaseXi->ParametresTessarin()->GetArticlesSupprimes();
  relus.ReconstruireDans(*copies);
  TXiClientServeur_* table = copies->GetArticles(cible.Villes());
  ASSERT_NE(table, nullptr);
  EXPECT_EQ(TXi::NbArticles(table), 1u);
  EXPECT_NE(table->GetNumeroDIdent(ident), 0u);
  // The live table itself is untouched.
  EXPECT_EQ(TXi::NbArticles(cible.Villes()), 0u);
}

}  // namespace NetParametresTrv_ArticlesSupprimesTessarinTest
