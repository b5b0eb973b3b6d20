#include "storage/people/NetTableVlm_LieuAvantTarvik.h"

#include <gtest/gtest.h>

#include <string>

#include "base/tests/BaseXiTrvEssai.h"
#include "datacore/ListeProxiesServicesInvocables.h"
#include "foundation/ObjetInterfacable.h"
#include "services/interfaces/ServiceTrv_Ville.h"
#include "storage/people/NetTableVlm_Responsables.h"
#include "storage/tests/ChaineCourteEssai.h"
#include "storage/tests/NetBaseStockageEssai.h"
#include "tables/structure/TableTrv_Departement.h"
#include "tables/structure/TableTrv_Pays.h"
#include "tables/structure/TableTrv_Ville.h"
#include "tables/reference/tests/LignesEssai.h"

namespace NetTableVlm_LieuAvantTarvikTest {

namespace {

class TServiceVilleLieuEssai : public TObjetInterfacable, public IServiceVille {
 public:
  explicit TServiceVilleLieuEssai(TXiVille* AVilles) : TObjetInterfacable(true), FVilles(AVilles) {}
  void Creer(const Chaine& ALibelle, uint32_t ANumeroDepartement, uint32_t& ANumeroCree) override {
    ++FAppels;
    TypeVille ville{};
    ville.Libelle = ALibelle;
    ville.NumeroDepartement = ANumeroDepartement;
    ANumeroCree = CreerLigne(*FVilles, ville);
  }
  void Recenser(TListeProxiesServicesInvocables& AListe) {
    AListe.RecenserProxy(IServiceVille::IID, static_cast<IServiceVille*>(this));
  }
  int FAppels = 0;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TServiceVilleLieuEssai, IServiceVille>(this, AIID, AObj) ||
           TObjetInterfacable::ChercherInterface(AIID, AObj);
  }

 private:
  TXiVille* FVilles;
};

// The classes registered for the places and the guardian groups.
std::pair<std::string, std::string> LieuEssaiClasses(TypeProduitMorvaneKelsa AProduit,
                                                     std::initializer_list<uint8_t> AVersion) {
  TContexteStockageEssai contexte;
  contexte.Base->FInstancier = [](TNetBase* ANetBase) {
    TInstanciateurLieuVlmAvantTarvik::Instancier(ANetBase);
    TInstanciateurResponsables::Instancier(ANetBase);
  };
  contexte.Base->Ouvrir(AProduit, AVersion);
  auto nom = [&](const Chaine& ANom) {
    TNetXi* net = contexte.Base->GetNetXiParNom(ANom);
    return net != nullptr ? VersUtf8(net->ClassType()->Nom) : std::string("nil");
  };
  const bool lieux = contexte.BaseXi->GetTable(TXiLieu::StaticClass()) != nullptr;
  const bool groupes = contexte.BaseXi->GetTable(TXiResponsables::StaticClass()) != nullptr;
  EXPECT_EQ(lieux, nom(u"LIEUVLMAVANTTARVIK") != "nil");
  EXPECT_EQ(groupes, nom(u"RESPONSABLES") != "nil");
  return {nom(u"LIEUVLMAVANTTARVIK"), nom(u"RESPONSABLES")};
}

}  // namespace

TEST(NetTableVlm_LieuAvantTarvik, ChoixDesFormats) {
  EXPECT_EQ(LieuEssaiClasses(PMK_VIRAMEL, {19, 0, 0, 0}),
            std::make_pair(std::string("TNetLieuVlmAvantTarvik"), std::string("nil")));
  EXPECT_EQ(LieuEssaiClasses(PMK_VIRAMEL, {11, 2, 0, 0}),
            std::make_pair(std::string("TNetLieuVLMAvant12_0_0"), std::string("nil")));
  EXPECT_EQ(LieuEssaiClasses(PMK_VIRAMEL, {10, 0, 0, 0}),
            std::make_pair(std::string("TNetLieuVLMAvant11_0_0"), std::string("TNetResponsablesVLMAvant11_0_0")));
  EXPECT_EQ(LieuEssaiClasses(PMK_QEL, {10, 0, 0, 0}),
            std::make_pair(std::string("nil"), std::string("TNetResponsablesVLMAvant11_0_0")));
  EXPECT_EQ(LieuEssaiClasses(PMK_VIRAMEL, {20, 0, 0, 0}), std::make_pair(std::string("nil"), std::string("nil")));
}

TEST(NetTableVlm_LieuAvantTarvik, VilleCreeeUneFoisParLibelle) {
  auto base = NouvelleBaseXiTrvEssai();
  TListeProxiesServicesInvocables services;
  base->SetServices(&services);
  auto* service = new TServiceVilleLieuEssai(base->XiVille());
  service->Recenser(services);
  TypeDepartement departement{};
  departement.Code = u"075";
  const uint32_t numeroDepartement = CreerLigne(*base->XiDepartement(), departement);
  TypePays pays{};
  pays.Nom = u"France";
  const uint32_t numeroPays = CreerLigne(*base->XiPays(), pays);
  auto* table = new TXiLieu(base.get(), base->XiDepartement(), base->XiPays());
  base->AjouterTable(table);
  TXiLieu& lieux = *table;
  std::unique_ptr<TNetLieuVLMAvant11_0_0> net(
      new TNetLieuVLMAvant11_0_0(nullptr, {}, u"LIEUVLMAVANTTARVIK", table, base.get()));
  // Two places of one department; the town of the second exists already
  // (its label in another case).
  TypeVille lyon{};
  lyon.Libelle = u"LYON";
  lyon.NumeroDepartement = numeroDepartement;
  const uint32_t numeroLyon = CreerLigne(*base->XiVille(), lyon);
  for (const auto& [ident, libelle] : {std::pair<uint32_t, const char16_t*>{1, u"Paris"}, {2, u"Lyon"}}) {
    TypeNetLieuVLMAvant11_0_0 stocke{};
    stocke.Ident = ident;
    stocke.IdentDepartement = departement.Ident;
    stocke.IdentPays = pays.Ident;
    stocke.Libelle = libelle;
    stocke.CodeCommuneInsee = u"75056";
    const std::string brut = ChaineCourteEssai::EcrireStocke(&TypeInfo_TypeNetLieuVLMAvant11_0_0, stocke, false);
    ASSERT_EQ(brut.size(), 2u * 52);
    EXPECT_EQ(ChaineCourteEssai::EcrireStocke(&TypeInfo_TypeNetLieuVLMAvant11_0_0, stocke, true), brut);
    TypeLieu lieu{};
    IPtr<IResultat> erreur;
    net->ConvertirDepuisNet(stocke, lieu, erreur, 0);
    EXPECT_FALSE(erreur);
    EXPECT_EQ(lieu.NumeroDepartement, numeroDepartement);
    EXPECT_EQ(lieu.CodeCommuneInsee, u"75056");
    lieux.CreerArticle(lieu);
  }
  uint32_t paysLu = 0;
  uint32_t ville1 = 0;
  uint32_t ville2 = 0;
  lieux.VilleEtPays(1, paysLu, ville1);
  EXPECT_EQ(paysLu, numeroPays);
  ASSERT_NE(ville1, 0u);
  EXPECT_EQ(service->FAppels, 1);
  EXPECT_EQ(base->XiVille()->GetLibelle(ville1), u"Paris");
  lieux.VilleEtPays(2, paysLu, ville2);
  EXPECT_EQ(ville2, numeroLyon);
  EXPECT_EQ(service->FAppels, 1);
  // Cached: asked again, the town is not created twice.
  uint32_t encore = 0;
  lieux.VilleEtPays(1, paysLu, encore);
  EXPECT_EQ(encore, ville1);
  EXPECT_EQ(service->FAppels, 1);
  // An unknown place gives nothing.
  lieux.VilleEtPays(9, paysLu, ville1);
  EXPECT_EQ(paysLu, 0u);
  EXPECT_EQ(ville1, 0u);
  net.reset();
  base->SetServices(nullptr);
}

}  // namespace NetTableVlm_LieuAvantTarvikTest
