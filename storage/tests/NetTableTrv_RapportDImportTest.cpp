#include <gtest/gtest.h>

#include <string>

#include "storage/administrative-import/NetTableTrv_RapportDImport.h"
#include "storage/tests/NetBaseMatieresEssai.h"

namespace NetTableTrv_RapportDImportTest {

using Type_ProduitMorvaneKelsa::CreerVersion;

TEST(NetTableTrv_RapportDImport, ExistenceSelonLeProduit) {
  const struct {
    TypeProduitMorvaneKelsa Produit;
    std::initializer_list<uint8_t> Version;
    const char* Classe;
  } cas[] = {
      {PMK_GK, {9, 9}, "nil"},
      {PMK_GK, {10, 0, 0, 0}, "TNetRapportDImport"},
      {PMK_VIRAMEL, {19}, "nil"},
      {PMK_VIRAMEL, {20, 0, 0, 0}, "TNetRapportDImport"},
      {PMK_QEL, {16}, "nil"},
      {PMK_TARVIK, {20, 0, 0, 0}, "TNetRapportDImport"},
      {PMK_BASEUTILISATEUR, {1}, "TNetRapportDImport"},
  };
  for (const auto& c : cas) {
    TContexteMatieresEssai contexte(c.Produit, CreerVersion(c.Version),
                                    [](TNetBase* ANetBase) { TInstanciateurRapportDImport::Instancier(ANetBase); });
    EXPECT_EQ(contexte.ClasseNetXi(u"RAPPORTDIMPORT"), c.Classe) << int(c.Produit);
  }
}

}  // namespace NetTableTrv_RapportDImportTest
