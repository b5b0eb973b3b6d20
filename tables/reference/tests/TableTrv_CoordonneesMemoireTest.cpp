// The contact details in memory: several rows may share an ident, the
// references are checked, and the rows are found by country and town.
#include <gtest/gtest.h>

#include "datacore/ExceptionsXi.h"
#include "tables/administrative-import/TableTrv_CoordonneesMemoire.h"
#include "tables/reference/tests/BaseListesEssai.h"
#include "tables/reference/tests/BaseTrvEssai.h"

namespace TableTrv_CoordonneesMemoireTest {

namespace {
std::string Numeros(const TypeListeCardinal& AListe) {
  std::string texte = "[";
  for (int32_t i = 0; i < AListe.Count(); ++i) texte += (i > 0 ? ", " : "") + std::to_string(AListe.Element(i));
  return texte + "]";
}
}  // namespace

TEST(TableTrv_CoordonneesMemoire, DeuxLignesPeuventPorterLeMemeIdent) {
  TBaseListesEssai base;
  TXiCoordonneesMemoire* table = base.B->CoordonneesMemoire;
  EXPECT_EQ(table->ModeIndexationIdent(), modeNonUnique);
  EXPECT_EQ(base.CreerCoordonneesMemoire(7, 0, 0), 1u);
  EXPECT_EQ(base.CreerCoordonneesMemoire(5, 0, 0), 2u);
  EXPECT_EQ(base.CreerCoordonneesMemoire(7, 0, 0), 3u);
  // The first in article-number order.
  EXPECT_EQ(table->GetNumeroDIdent(7), 1u);
  EXPECT_EQ(table->GetNumeroDIdent(5), 2u);
  EXPECT_TRUE(table->Supprimer(1));
  EXPECT_EQ(table->GetNumeroDIdent(7), 3u);
  // The client/server creation gives fresh idents as for any table.
  TypeCoordonnees r;
  table->InitialiserArticle(r);
  EXPECT_NE(table->Creer(r), 0u);
}

TEST(TableTrv_CoordonneesMemoire, ReferencesEtRecherches) {
  TBaseListesEssai base;
  TXiCoordonneesMemoire* table = base.B->CoordonneesMemoire;
  const uint32_t nantes = base.CreerVille(u"Nantes");
  const uint32_t brest = base.CreerVille(u"Brest");
  const uint32_t france = base.CreerPays(u"France");
  const uint32_t belgique = base.CreerPays(u"Belgique");

  TypeCoordonnees r;
  table->InitialiserArticle(r);
  r.NumeroVille = brest;
  r.NumeroPays = france;
  const uint32_t a = table->Creer(r);
  r.NumeroVille = nantes;
  const uint32_t b = table->Creer(r);
  r.NumeroVille = 0;
  r.NumeroPays = 0;
  EXPECT_NE(table->Creer(r), 0u);  // no reference: null allowed
  r.NumeroVille = brest;
  r.NumeroPays = belgique;
  const uint32_t d = table->Creer(r);

  EXPECT_EQ(Numeros(table->GetCoordonneesDePays(france)), "[" + std::to_string(a) + ", " + std::to_string(b) + "]");
  EXPECT_EQ(Numeros(table->GetCoordonneesDePays(belgique)), "[" + std::to_string(d) + "]");
  EXPECT_EQ(Numeros(table->GetCoordonneesDeVille(brest)), "[" + std::to_string(a) + ", " + std::to_string(d) + "]");
  EXPECT_EQ(Numeros(table->GetCoordonneesDeVille(99)), "[]");

  r.NumeroVille = 99;
  EXPECT_THROW(table->Creer(r), EExceptionReferencementInvalide);
  r.NumeroVille = 0;
  r.NumeroDepartement = 12;
  EXPECT_THROW(table->Creer(r), EExceptionReferencementInvalide);
  EXPECT_THROW(base.B->Villes->Supprimer(nantes), EExceptionReferencementArticleSurSuppression);
}

}  // namespace TableTrv_CoordonneesMemoireTest
