#include "storage/structure/NetTableTrv_EtablissementVSQELAvantTarvik.h"

#include <gtest/gtest.h>

#include <string>

#include "base/tests/BaseXiTrvEssai.h"
#include "storage/common/ConvertisseursNetXiTrv.h"
#include "storage/tests/NetBaseStockageEssai.h"
#include "storage/tests/NetTableEssai.h"
#include "storage/tests/ServicesAnciensPersonnelsEssai.h"
#include "tables/structure/TableTrv_Etablissement.h"

namespace NetTableTrv_EtablissementVSQELAvantTarvikTest {

using namespace NetTableEssai;
using ServicesAnciensPersonnelsEssai::TServicesAnciensAutresEssai;

// Below 16 only; each row becomes an establishment used for teachers'
// other services, translated old ident -> new ident; a refusal leaves no
// translation and the reading goes on.
TEST(NetTableTrv_EtablissementVSQELAvantTarvik, LectureEtRefus) {
  for (uint8_t majeur : {uint8_t(16), uint8_t(20)}) {
    TContexteStockageEssai contexte;
    contexte.Base->FInstancier = [](TNetBase* ANetBase) {
      TInstanciateurEtablissementVSQELAvantTarvik::Instancier(ANetBase);
    };
    contexte.Base->Ouvrir(PMK_QEL, {majeur, 0, 0, 0});
    EXPECT_EQ(contexte.Base->GetNetXiParNom(u"ETABLISSEMENTVSQELAVANTTARVIK"), nullptr);
  }
  TListeProxiesServicesInvocables liste;
  TContexteStockageEssai contexte;
  TBaseXiTrv* base = contexte.BaseXi.get();
  base->SetServices(&liste);
  auto* services = new TServicesAnciensAutresEssai(base);
  services->Recenser(liste);
  contexte.Base->FInstancier = [](TNetBase* ANetBase) {
    TInstanciateurEtablissementVSQELAvantTarvik::Instancier(ANetBase);
  };
  contexte.Base->Ouvrir(PMK_QEL, {15, 0, 0, 0});
  TNetXi* net = contexte.Base->GetNetXiParNom(u"ETABLISSEMENTVSQELAVANTTARVIK");
  ASSERT_NE(dynamic_cast<TNetEtablissementVSQELAvant1600*>(net), nullptr);

  TypeNetEtablissementVSQELAvant1600 stocke{};
  stocke.Ident = 21;
  stocke.Nom = u"Collège Sand";
  const std::string hexa = ChaineCourteEssai::EcrireStocke(&TypeInfo_TypeNetEtablissementVSQELAvant1600, stocke, false);
  ASSERT_EQ(hexa.size(), 2u * 206);
  EXPECT_EQ(hexa.substr(0, 16), "15000000" "0C004300");
  Lire<TypeEtablissementQELLu>(*net, hexa);
  ASSERT_EQ(base->XiEtablissement()->NbArticles(), 1u);
  TypeEtablissement etablissement;
  base->XiEtablissement()->LireArticle(*base->XiEtablissement()->begin(), etablissement);
  EXPECT_EQ(etablissement.Nom, u"Collège Sand");
  EXPECT_TRUE(etablissement.NumeroRNE.empty());
  EXPECT_TRUE(etablissement.Utilisation.Contient(UE_VSprof));
  EXPECT_FALSE(etablissement.Utilisation.Contient(UE_Eleve));
  EXPECT_EQ(ConvertisseursNetXiTrv::Translater(net, u"SuppressionEtablissementVSAvantTarvik", 21), etablissement.Ident);

  services->FRefus = {"EtablissementCreer"};
  stocke.Ident = 22;
  EXPECT_NO_THROW(Lire<TypeEtablissementQELLu>(
      *net, ChaineCourteEssai::EcrireStocke(&TypeInfo_TypeNetEtablissementVSQELAvant1600, stocke, false)));
  EXPECT_EQ(ConvertisseursNetXiTrv::Translater(net, u"SuppressionEtablissementVSAvantTarvik", 22), 0u);
  base->SetServices(nullptr);
}

}  // namespace NetTableTrv_EtablissementVSQELAvantTarvikTest
