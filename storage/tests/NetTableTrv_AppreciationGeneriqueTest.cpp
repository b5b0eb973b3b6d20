#include "storage/marks/NetTableTrv_AppreciationGenerique.h"

#include <gtest/gtest.h>

#include <string>

#include "base/tests/BaseXiTrvEssai.h"
#include "storage/tests/NetBaseStockageEssai.h"
#include "storage/tests/NetTableEssai.h"
#include "tables/reference/tests/LignesEssai.h"
#include "tables/structure/TableTrv_FamilleGenerique.h"

namespace NetTableTrv_AppreciationGeneriqueTest {

using namespace NetTableEssai;

TEST(NetTableTrv_AppreciationGenerique, EnregistrementCourantOctets) {
  auto base = NouvelleBaseXiTrvEssai();
  const uint32_t famille = CreerLigneAvec(*base->XiFamilleGenerique(), &TypeFamilleGenerique::Libelle, Chaine(u"F"));
  ASSERT_NE(famille, 0u);
  const uint32_t identFamille = base->XiFamilleGenerique()->GetIdentDeNumero(famille);
  auto net = Mapping<TNetAppreciationGenerique>(base.get(), base->XiAppreciationGenerique(), u"APPRECIATIONGENERIQUE");
  const TypeAppreciationGenerique appreciation{7, famille, u"Soigné", 0};
  const std::string hexa = "07000000" + Hexa32(identFamille) + "07000000" "536F69676EC3A9" "00000000";
  EXPECT_EQ(Ecrire(*net, appreciation), hexa);
  const auto lu = Lire<TypeAppreciationGenerique>(*net, hexa);
  EXPECT_EQ(lu.NumeroFamilleGenerique, famille);
  EXPECT_EQ(lu.Libelle, u"Soigné");
  EXPECT_EQ(lu.NumeroProfesseur, 0u);
}

TEST(NetTableTrv_AppreciationGenerique, EnregistrementBrutVLMAvant11) {
  auto base = NouvelleBaseXiTrvEssai();
  auto net = Mapping<TNetAppreciationGeneriqueVLMAvant11_0_0>(base.get(), base->XiAppreciationGenerique(),
                                                              u"APPRECIATIONGENERIQUE");
  const std::string hexa = "09000000" "01" "000000" "2A000000" "03416964" + std::string(2 * 252, '0') + "00000000";
  ASSERT_EQ(hexa.size(), 544u);
  const auto stocke = ChaineCourteEssai::LireStocke<TypeNetAppreciationGeneriqueVLMAvant11_0_0>(
      &TypeInfo_TypeNetAppreciationGeneriqueVLMAvant11_0_0, hexa, false);
  TypeAppreciationGenerique appreciation{};
  IPtr<IResultat> erreur;
  net->ConvertirDepuisNet(stocke, appreciation, erreur, 0);
  EXPECT_EQ(appreciation.Ident, 9u);
  EXPECT_EQ(appreciation.Libelle, u"Aid");
  EXPECT_EQ(appreciation.NumeroFamilleGenerique, 0u);
  // The family is required: its unknown ident is reported.
  EXPECT_EQ(Messages(erreur),
            "Erreur conversion déserialisation TXiAppreciationGenerique / Article inexistant TXiFamilleGenerique - "
            "IDENT = 42");
}

TEST(NetTableTrv_AppreciationGenerique, ChoixDuFormat) {
  struct Cas {
    TypeProduitMorvaneKelsa produit;
    std::initializer_list<uint8_t> version;
    TClass classe;
  };
  const Cas cas[] = {{PMK_VIRAMEL, {10, 9, 0, 0}, TNetAppreciationGeneriqueVLMAvant11_0_0::StaticClass()},
                     {PMK_VIRAMEL, {11, 0, 0, 0}, TNetAppreciationGenerique::StaticClass()},
                     {PMK_QEL, {19, 0, 0, 0}, nullptr},
                     {PMK_TARVIK, {21, 0, 0, 0}, TNetAppreciationGenerique::StaticClass()}};
  for (const Cas& c : cas) {
    TContexteStockageEssai contexte;
    contexte.Base->FInstancier = [](TNetBase* ANetBase) { TInstanciateurAppreciationGenerique::Instancier(ANetBase); };
    contexte.Base->Ouvrir(c.produit, c.version);
    TNetXi* net = contexte.Base->GetNetXiParNom(u"APPRECIATIONGENERIQUE");
    EXPECT_EQ(net != nullptr ? net->ClassType() : nullptr, c.classe) << int(c.produit) << " " << int(*c.version.begin());
  }
}

}  // namespace NetTableTrv_AppreciationGeneriqueTest
