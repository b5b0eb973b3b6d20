#include "storage/structure/NetTableTrv_RelationGroupeEleveVLMAvantTarvik.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/BaseXiTrv.h"
#include "datacore/ListeProxiesServicesInvocables.h"
#include "foundation/ObjetInterfacable.h"
#include "services/interfaces/ServiceTrv_RelationRessourceEleve.h"
#include "storage/tests/NetBaseMatieresEssai.h"
#include "tables/people/TableTrv_Eleve.h"
#include "tables/structure/TableTrv_Groupe.h"
#include "tables/reference/tests/LignesEssai.h"

namespace NetTableTrv_RelationGroupeEleveVLMAvantTarvikTest {

using Type_ProduitMorvaneKelsa::CreerVersion;

namespace {

class TServiceRelationGroupeEleveEssai : public TObjetInterfacable, public IServiceRelationRessourceEleveTrv {
 public:
  TServiceRelationGroupeEleveEssai() : TObjetInterfacable(true) {}
  IServiceRelationRessourceEleveTrv* CommeInterface() { return this; }
  void CreerAvecDates(uint32_t ANumeroRessource, TypeGenreRessource AGenreRessource, uint32_t ANumeroEleve,
                      TDateTime ADateDebut, TDateTime ADateFin, uint32_t& ANumeroCree) override {
    FAppels.push_back({ANumeroRessource, ANumeroEleve});
    EXPECT_EQ(AGenreRessource, TypeGenreRessource::Groupe);
    EXPECT_EQ(ADateDebut, 38400.0);
    EXPECT_EQ(ADateFin, 38401.0);
    ANumeroCree = 1;
  }
  std::vector<std::pair<uint32_t, uint32_t>> FAppels;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TServiceRelationGroupeEleveEssai, IServiceRelationRessourceEleveTrv>(this, AIID,
                                                                                                    AObj) ||
           TObjetInterfacable::ChercherInterface(AIID, AObj);
  }
};

void RelationGroupeEleveDeclarer(TNetBase* ANetBase) {
  TInstanciateurRelationGroupeEleveVLMAvantTarvik::Instancier(ANetBase);
}

}  // namespace

TEST(NetTableTrv_RelationGroupeEleveVLMAvantTarvik, ChoixDuFormat) {
  const struct {
    TypeProduitMorvaneKelsa Produit;
    std::initializer_list<uint8_t> Version;
    const char* Classe;
  } cas[] = {
      {PMK_VIRAMEL, {10}, "TNetRelationGroupeEleveVLMAvant11_0_0"},
      {PMK_VIRAMEL, {11}, "TNetRelationGroupeEleveVLMAvantTarvik"},
      {PMK_VIRAMEL, {19, 9}, "TNetRelationGroupeEleveVLMAvantTarvik"},
      {PMK_VIRAMEL, {20}, "nil"},
      {PMK_TARVIK, {19}, "nil"},
  };
  for (const auto& c : cas) {
    TContexteMatieresEssai contexte(c.Produit, CreerVersion(c.Version), RelationGroupeEleveDeclarer);
    EXPECT_EQ(contexte.ClasseNetXi(u"RELATIONGROUPEELEVEVLMAVANTTARVIK"), c.Classe);
  }
}

// Below 11 the record is 32 aligned bytes; the membership is created once,
// and a group that is unknown is reported (nothing comes back from the
// history for groups).
TEST(NetTableTrv_RelationGroupeEleveVLMAvantTarvik, AvantOnzeAppartenanceCreee) {
  TListeProxiesServicesInvocables services;
  TContexteMatieresEssai contexte(PMK_VIRAMEL, CreerVersion({10}), RelationGroupeEleveDeclarer);
  contexte.BaseXi->SetServices(&services);
  auto* service = new TServiceRelationGroupeEleveEssai();
  services.RecenserProxy(IServiceRelationRessourceEleveTrv::IID, service->CommeInterface());
  TypeGroupe groupe{};
  const uint32_t numeroGroupe = CreerLigne(*contexte.BaseXi->XiGroupe(), groupe);
  TypeEleve eleve{};
  const uint32_t numeroEleve = CreerLigne(*contexte.BaseXi->XiEleve(), eleve);
  const auto enregistrement = [&](uint32_t AIdentGroupe) {
    return "07000000" + HexCardinal(AIdentGroupe) + HexCardinal(eleve.Ident) + "00000000" +
           "0000000000C0E240"   // 38400.0
           "0000000020C0E240";  // 38401.0
  };
  ASSERT_EQ(enregistrement(1).size(), 2u * 32);
  IPtr<IResultat> erreur;
  contexte.LireArticle(u"RELATIONGROUPEELEVEVLMAVANTTARVIK", enregistrement(groupe.Ident), erreur);
  EXPECT_FALSE(erreur) << MessagesErreur(erreur);
  ASSERT_EQ(service->FAppels.size(), 1u);
  EXPECT_EQ(service->FAppels[0].first, numeroGroupe);
  EXPECT_EQ(service->FAppels[0].second, numeroEleve);
  contexte.LireArticle(u"RELATIONGROUPEELEVEVLMAVANTTARVIK", enregistrement(555), erreur);
  EXPECT_NE(MessagesErreur(erreur).find("Article inexistant TXiGroupe - IDENT = 555"), std::string::npos)
      << MessagesErreur(erreur);
  ASSERT_EQ(service->FAppels.size(), 2u);
  EXPECT_EQ(service->FAppels[1].first, 0u);
  contexte.BaseXi->SetServices(nullptr);
}

}  // namespace NetTableTrv_RelationGroupeEleveVLMAvantTarvikTest
