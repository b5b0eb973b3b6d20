#include <gtest/gtest.h>

#include <string>

#include "base/tests/BaseXiTrvEssai.h"
#include "storage/lesson-book/NetTableTrv_DossierProgression.h"
#include "storage/tests/NetBaseStockageEssai.h"
#include "storage/tests/NetTableEssai.h"
#include "tables/reference/tests/LignesEssai.h"
#include "tables/lesson-book/TableTrv_Progression.h"

namespace NetTableTrv_DossierProgressionTest {

using namespace NetTableEssai;

TEST(NetTableTrv_DossierProgression, EnregistrementOctets) {
  auto base = NouvelleBaseXiTrvEssai();
  TypeProgression progression{};
  const uint32_t numeroProgression = CreerLigne(*base->XiProgression(), progression);
  auto net = Mapping<TNetDossierProgression>(base.get(), base->XiDossierProgression(), u"DOSSIERPROGRESSION");
  TypeDossierProgression dossier{};
  dossier.Ident = 3;
  dossier.NumeroProgression = numeroProgression;
  dossier.Titre = u"T1";
  dossier.Ordre = -1;
  const std::string hexa = "03000000" + Hexa32(progression.Ident) +
                           "02000000"
                           "5431"
                           "FFFFFFFF";
  EXPECT_EQ(Ecrire(*net, dossier), hexa);
  const auto lu = Lire<TypeDossierProgression>(*net, hexa);
  EXPECT_EQ(lu.NumeroProgression, numeroProgression);
  EXPECT_EQ(lu.Titre, u"T1");
  EXPECT_EQ(lu.Ordre, -1);
}

TEST(NetTableTrv_DossierProgression, ProgressionObligatoire) {
  auto base = NouvelleBaseXiTrvEssai();
  auto net = Mapping<TNetDossierProgression>(base.get(), base->XiDossierProgression(), u"DOSSIERPROGRESSION");
  TypeNetDossierProgression stocke{};
  stocke.Ident = 3;
  TypeDossierProgression dossier{};
  IPtr<IResultat> erreur;
  net->ConvertirDepuisNet(stocke, dossier, erreur, 0);
  const std::string messages = Messages(erreur);
  EXPECT_NE(messages.find("Article inexistant TXiProgression - IDENT = 0"), std::string::npos) << messages;
}

TEST(NetTableTrv_DossierProgression, ExisteDepuis20PourTousLesProduits) {
  for (TypeProduitMorvaneKelsa produit : {PMK_TARVIK, PMK_QEL, PMK_VIRAMEL, PMK_GK}) {
    for (uint8_t majeur : {19, 20}) {
      TContexteStockageEssai contexte;
      contexte.Base->FInstancier = [](TNetBase* ANetBase) { TInstanciateurDossierProgression::Instancier(ANetBase); };
      contexte.Base->Ouvrir(produit, {majeur, 0, 0, 0});
      EXPECT_EQ(contexte.Base->GetNetXiParNom(u"DOSSIERPROGRESSION") != nullptr, majeur == 20)
          << static_cast<int>(produit);
    }
  }
}

}  // namespace NetTableTrv_DossierProgressionTest
