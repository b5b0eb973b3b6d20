#include "storage/timetable/NetTableTrv_RelationCoursServiceGEP.h"

#include <gtest/gtest.h>

#include <string>

#include "base/tests/BaseXiTrvEssai.h"
#include "storage/tests/NetBaseStockageEssai.h"
#include "storage/tests/NetTableEssai.h"
#include "tables/administrative-import/TableTrv_ServiceGEP.h"
#include "tables/reference/tests/LignesEssai.h"
#include "tables/timetable/TableTrv_Cours.h"

namespace NetTableTrv_RelationCoursServiceGEPTest {

using namespace NetTableEssai;

namespace {

TClass RelationCoursServiceGEPEssaiClasse(TypeProduitMorvaneKelsa AProduit, uint8_t AMajeur) {
  TContexteStockageEssai contexte;
  contexte.Base->FInstancier = [](TNetBase* ANetBase) { TInstanciateurRelationCoursServiceGEP::Instancier(ANetBase); };
  contexte.Base->Ouvrir(AProduit, {AMajeur, 0, 0, 0});
  TNetXi* net = contexte.Base->GetNetXiParNom(u"RELATIONCOURSSERVICEGEP");
  return net != nullptr ? net->ClassType() : nullptr;
}

}  // namespace

TEST(NetTableTrv_RelationCoursServiceGEP, EnregistrementOctets) {
  auto base = NouvelleBaseXiTrvEssai();
  TypeCours cours{};
  const uint32_t numeroCours = CreerLigne(*base->XiCours(), cours);
  TypeServiceGEP service{};
  const uint32_t numeroService = CreerLigne(*base->XiServiceGEP(), service);
  auto net =
      Mapping<TNetRelationCoursServiceGEP>(base.get(), base->XiRelationCoursServiceGEP(), u"RELATIONCOURSSERVICEGEP");
  TypeRelationCoursServiceGEP relation{};
  relation.Ident = 0x101;
  relation.NumeroCoursQel = numeroCours;
  relation.NumeroServiceGEP = numeroService;
  const std::string hexa = "01010000" + Hexa32(cours.Ident) + Hexa32(service.Ident);
  EXPECT_EQ(Ecrire(*net, relation), hexa);
  const auto lu = Lire<TypeRelationCoursServiceGEP>(*net, hexa);
  EXPECT_EQ(lu.NumeroCoursQel, numeroCours);
  EXPECT_EQ(lu.NumeroServiceGEP, numeroService);
  // Writing a link to a missing service reports it.
  relation.NumeroServiceGEP = 999;
  TypeNetRelationCoursServiceGEP stocke{};
  IPtr<IResultat> erreur;
  net->ConvertirVersNet(relation, stocke, erreur, 1, 0);
  EXPECT_EQ(stocke.IdentServiceGEP, 0u);
  EXPECT_NE(Messages(erreur).find("Article inexistant TXiServiceGEP - Numero = 999"), std::string::npos)
      << Messages(erreur);
}

TEST(NetTableTrv_RelationCoursServiceGEP, ChoixDuFormat) {
  EXPECT_EQ(RelationCoursServiceGEPEssaiClasse(PMK_VIRAMEL, 19), nullptr);
  EXPECT_EQ(RelationCoursServiceGEPEssaiClasse(PMK_VIRAMEL, 20), TNetRelationCoursServiceGEP::StaticClass());
  EXPECT_EQ(RelationCoursServiceGEPEssaiClasse(PMK_QEL, 10), TNetRelationCoursServiceGEP::StaticClass());
}

}  // namespace NetTableTrv_RelationCoursServiceGEPTest
