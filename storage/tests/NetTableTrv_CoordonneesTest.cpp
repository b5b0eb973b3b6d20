#include <gtest/gtest.h>

#include <string>

#include "base/tests/BaseXiTrvEssai.h"
#include "platform/Exceptions.h"
#include "storage/people/NetTableTrv_Coordonnees.h"
#include "storage/tests/NetBaseStockageEssai.h"
#include "storage/tests/NetTableEssai.h"
#include "tables/structure/TableTrv_Pays.h"
#include "tables/reference/tests/LignesEssai.h"

namespace NetTableTrv_CoordonneesTest {

using namespace NetTableEssai;
using ChaineCourteEssai::ChaineFormatee;

namespace {

TClass CoordonneesEssaiClasse(TypeProduitMorvaneKelsa AProduit, std::initializer_list<uint8_t> AVersion) {
  TContexteStockageEssai contexte;
  contexte.Base->FInstancier = [](TNetBase* ANetBase) { TInstanciateurCoordonnees::Instancier(ANetBase); };
  contexte.Base->Ouvrir(AProduit, AVersion);
  TNetXi* net = contexte.Base->GetNetXiParNom(u"COORDONNEES");
  return net != nullptr ? net->ClassType() : nullptr;
}

}  // namespace

TEST(NetTableTrv_Coordonnees, EnregistrementCourantOctets) {
  auto base = NouvelleBaseXiTrvEssai();
  auto net = Mapping<TNetCoordonnees>(base.get(), base->XiCoordonnees(), u"COORDONNEES");
  TypePays pays{};
  const uint32_t numeroPays = CreerLigne(*base->XiPays(), pays);
  TypeCoordonnees coordonnees{};
  coordonnees.Ident = 4;
  coordonnees.Adresse1 = u"1 rue";
  coordonnees.CodePostal = u"75001";
  coordonnees.NumeroPays = numeroPays;
  coordonnees.AdressePrivee = true;
  coordonnees.TelephonePortable.Indicatif = u"+33";
  coordonnees.TelephonePortable.Numero = u"06";
  coordonnees.Email = u"a@b";
  coordonnees.EmailAutorise = true;
  coordonnees.SiteInternet = u"w";
  const std::string hexa = "04000000" + ChaineFormatee(u"1 rue") +
                           "00000000"
                           "00000000"
                           "00000000" +
                           ChaineFormatee(u"75001") +
                           "00000000"
                           "00000000" +
                           Hexa32(pays.Ident) +
                           "01"
                           "00000000" +
                           ChaineFormatee(u"+33") + ChaineFormatee(u"06") +
                           "00"
                           "00000000" +
                           ChaineFormatee(u"a@b") +
                           "01"
                           "00" +
                           ChaineFormatee(u"w");
  EXPECT_EQ(Ecrire(*net, coordonnees), hexa);
  const auto lu = Lire<TypeCoordonnees>(*net, hexa);
  EXPECT_EQ(lu.Adresse1, u"1 rue");
  EXPECT_EQ(lu.NumeroPays, numeroPays);
  EXPECT_EQ(lu.TelephonePortable.Indicatif, u"+33");
  EXPECT_EQ(lu.Email, u"a@b");
  EXPECT_TRUE(lu.EmailAutorise && lu.AdressePrivee);
  EXPECT_EQ(lu.SiteInternet, u"w");
  // A town that does not exist: an optional reference, reported, left 0.
  TypeNetCoordonnees stocke{};
  stocke.IdentVille = 77;
  TypeCoordonnees relu{};
  IPtr<IResultat> erreur;
  net->ConvertirDepuisNet(stocke, relu, erreur, 0);
  EXPECT_EQ(relu.NumeroVille, 0u);
  EXPECT_NE(Messages(erreur).find("IDENT = 77"), std::string::npos);
  EXPECT_EQ(CoordonneesEssaiClasse(PMK_QEL, {15, 0, 0, 0}), nullptr);
  EXPECT_EQ(CoordonneesEssaiClasse(PMK_VIRAMEL, {12, 0, 0, 0}), TNetCoordonnees::StaticClass());
}

}  // namespace NetTableTrv_CoordonneesTest
