#include "storage/administrative-import/NetTableCP_RapportDImport.h"

#include <gtest/gtest.h>

#include <string>

#include "base/tests/BaseXiTrvEssai.h"
#include "storage/tests/NetTableEssai.h"
#include "tables/communication/TableCP_FichierExterne.h"
#include "tables/reference/tests/LignesEssai.h"

namespace NetTableCP_RapportDImportTest {

using namespace NetTableEssai;

// 25 bytes field by field: ident, label (count then UTF-8), date, creator,
// the outside file's ident, the products' set.
TEST(NetTableCP_RapportDImport, EnregistrementOctetsEtRetour) {
  auto base = NouvelleBaseXiTrvEssai();
  TypeFichierExterne fichier{};
  const uint32_t numeroFichier = CreerLigne(*base->XiFichierExterne(), fichier);
  auto net = Mapping<TNetRapportDImport>(base.get(), base->XiRapportDImport(), u"RAPPORTDIMPORT");
  TypeRapportDImport rapport{};
  rapport.Ident = 3;
  rapport.Libelle = u"Import é";
  rapport.Date = 45000.5;
  rapport.Createur = 7;
  rapport.NumeroFichierExterne = numeroFichier;
  rapport.ProduitsUtilisateurs = TypeProduitsMessage{PMK_QEL, PMK_GK};
  const std::string hexa = "03000000" "09000000" "496D706F727420C3A9" "0000000010F9E540" "07000000" +
                           Hexa32(fichier.Ident) + "14";
  EXPECT_EQ(Ecrire(*net, rapport), hexa);
  const auto lu = Lire<TypeRapportDImport>(*net, hexa);
  EXPECT_EQ(lu.Ident, 3u);
  EXPECT_EQ(lu.Libelle, u"Import é");
  EXPECT_EQ(lu.Date, 45000.5);
  EXPECT_EQ(lu.Createur, 7u);
  EXPECT_EQ(lu.NumeroFichierExterne, numeroFichier);
  EXPECT_TRUE(lu.ProduitsUtilisateurs == (TypeProduitsMessage{PMK_QEL, PMK_GK}));
}

// The outside file is required both ways.
TEST(NetTableCP_RapportDImport, FichierExterneObligatoire) {
  auto base = NouvelleBaseXiTrvEssai();
  auto net = Mapping<TNetRapportDImport>(base.get(), base->XiRapportDImport(), u"RAPPORTDIMPORT");
  TypeNetRapportDImport stocke{};
  stocke.Ident = 4;
  stocke.IdentFichierExterne = 321;
  TypeRapportDImport rapport{};
  IPtr<IResultat> erreur;
  net->ConvertirDepuisNet(stocke, rapport, erreur, 0);
  EXPECT_NE(Messages(erreur).find("Article inexistant TXiFichierExterne - IDENT = 321"), std::string::npos)
      << Messages(erreur);
  EXPECT_EQ(rapport.NumeroFichierExterne, 0u);
  TypeNetRapportDImport ecrit{};
  net->ConvertirVersNet(rapport, ecrit, erreur, 1, 0);
  EXPECT_NE(Messages(erreur).find("Article inexistant TXiFichierExterne - Numero = 0"), std::string::npos)
      << Messages(erreur);
  EXPECT_EQ(ecrit.IdentFichierExterne, 0u);
}

}  // namespace NetTableCP_RapportDImportTest
