#include "storage/marks/NetTableTrv_RelationDevoirService.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/tests/BaseXiTrvEssai.h"
#include "datacore/ListeProxiesServicesInvocables.h"
#include "foundation/ObjetInterfacable.h"
#include "platform/Guid.h"
#include "services/interfaces/ServiceTrv_Devoir.h"
#include "storage/common/TypeNetCommande.h"
#include "storage/tests/NetBaseMatieresEssai.h"
#include "storage/tests/NetBaseStockageEssai.h"
#include "storage/tests/NetTableEssai.h"
#include "tables/settings/ParametresTrv_CompteurIdentBaseDOrigine.h"
#include "tables/settings/ParametresTrv_Tessarin.h"
#include "tables/reference/tests/LignesEssai.h"
#include "tables/marks/TableTrv_Devoir.h"
#include "tables/marks/TableTrv_PeriodeNotation.h"
#include "tables/marks/TableTrv_Service.h"

namespace NetTableTrv_RelationDevoirServiceTest {

using namespace NetTableEssai;

namespace {

TClass RelationDevoirServiceEssaiClasse(TypeProduitMorvaneKelsa AProduit, uint8_t AMajeur) {
  TContexteStockageEssai contexte;
  contexte.Base->FInstancier = [](TNetBase* ANetBase) { TInstanciateurRelationDevoirService::Instancier(ANetBase); };
  contexte.Base->Ouvrir(AProduit, {AMajeur, 0, 0, 0});
  TNetXi* net = contexte.Base->GetNetXiParNom(u"RELATIONDEVOIRSERVICE");
  return net != nullptr ? net->ClassType() : nullptr;
}

// Records the assessments marked as changed on the client side.
class TServiceDevoirEssai : public TObjetInterfacable, public IServiceDevoir {
 public:
  TServiceDevoirEssai() : TObjetInterfacable(false) {}
  void ModifierModificationClient(uint32_t ANumeroDevoir, bool AModificationClient) override {
    if (FEchec) throw Exception(u"refus du service");
    Devoirs.push_back(ANumeroDevoir);
    Valeurs.push_back(AModificationClient);
  }
  void ModifierService(uint32_t, uint32_t) override { throw Exception(u"non attendu"); }
  void Supprimer(uint32_t) override { throw Exception(u"non attendu"); }
  std::vector<uint32_t> Devoirs;
  std::vector<bool> Valeurs;
  bool FEchec = false;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TServiceDevoirEssai, IServiceDevoir>(this, AIID, AObj) ||
           TObjetInterfacable::ChercherInterface(AIID, AObj);
  }
};

uint32_t RelationDevoirServiceEssaiDevoir(TBaseXiTrv* ABase, uint32_t AIdent, bool AModificationClient) {
  TypeDevoir devoir{};
  devoir.IdentifiantGUID = NouveauGUID();
  devoir.ModificationClient = AModificationClient;
  devoir.Ident = AIdent;
  return ABase->XiDevoir()->CreerArticle(devoir);
}

uint32_t RelationDevoirServiceEssaiLien(TBaseXiTrv* ABase, uint32_t ANumeroDevoir) {
  TypeRelationDevoirService relation{};
  relation.NumeroDevoir = ANumeroDevoir;
  relation.NumeroService = 1;
  return CreerLigne(*ABase->XiRelationDevoirService(), relation);
}

}  // namespace

TEST(NetTableTrv_RelationDevoirService, EnregistrementOctets) {
  auto base = NouvelleBaseXiTrvEssai();
  TypeDevoir devoir{};
  const uint32_t numeroDevoir = CreerLigne(*base->XiDevoir(), devoir);
  TypeService service{};
  const uint32_t numeroService = CreerLigne(*base->XiService(), service);
  TypePeriodeNotation principale{};
  principale.Libelle = u"P1";
  const uint32_t numeroPrincipale = CreerLigne(*base->XiPeriodeNotation(), principale);
  TypePeriodeNotation secondaire{};
  secondaire.Libelle = u"P2";
  const uint32_t numeroSecondaire = CreerLigne(*base->XiPeriodeNotation(), secondaire);
  auto net = Mapping<TNetRelationDevoirService>(base.get(), base->XiRelationDevoirService(), u"RELATIONDEVOIRSERVICE");
  TypeRelationDevoirService relation{};
  relation.Ident = 31;
  relation.NumeroDevoir = numeroDevoir;
  relation.NumeroService = numeroService;
  relation.NumeroPeriodeNotationPrincipale = numeroPrincipale;
  relation.NumeroPeriodeNotationSecondaire = numeroSecondaire;
  const std::string hexa = "1F000000" + Hexa32(devoir.Ident) + Hexa32(service.Ident) + Hexa32(principale.Ident) +
                           Hexa32(secondaire.Ident);
  EXPECT_EQ(Ecrire(*net, relation), hexa);
  const auto lu = Lire<TypeRelationDevoirService>(*net, hexa);
  EXPECT_EQ(lu.Ident, 31u);
  EXPECT_EQ(lu.NumeroDevoir, numeroDevoir);
  EXPECT_EQ(lu.NumeroService, numeroService);
  EXPECT_EQ(lu.NumeroPeriodeNotationPrincipale, numeroPrincipale);
  EXPECT_EQ(lu.NumeroPeriodeNotationSecondaire, numeroSecondaire);

  // The second period is optional, the main one required.
  relation.NumeroPeriodeNotationSecondaire = 0;
  relation.NumeroPeriodeNotationPrincipale = 0;
  TypeNetRelationDevoirService stocke{};
  IPtr<IResultat> erreur;
  net->ConvertirVersNet(relation, stocke, erreur, 1, 0);
  EXPECT_EQ(uint32_t{stocke.IdentPeriodeSecondaire}, 0u);
  const std::string messages = Messages(erreur);
  const std::string detail = "Article inexistant TXiPeriodeNotation - Numero = 0";
  const size_t premiere = messages.find(detail);
  ASSERT_NE(premiere, std::string::npos) << messages;
  EXPECT_EQ(messages.find(detail, premiere + detail.size()), std::string::npos) << messages;
}

TEST(NetTableTrv_RelationDevoirService, SuppressionNeConvertitRien) {
  auto base = NouvelleBaseXiTrvEssai();
  const uint8_t suppression = static_cast<uint8_t>(TypeNetCommande::S);
  TypeNetRelationDevoirService stocke{};
  stocke.Ident = 8;
  stocke.IdentDevoir = 99;
  TypeRelationDevoirService relation{};
  relation.Ident = 3;
  IPtr<IResultat> erreur;
  auto net = Mapping<TNetRelationDevoirService>(base.get(), base->XiRelationDevoirService(), u"RELATIONDEVOIRSERVICE");
  net->ConvertirDepuisNet(stocke, relation, erreur, suppression);
  EXPECT_EQ(relation.Ident, 3u);
  EXPECT_FALSE(erreur);
  net->ConvertirVersNet(relation, stocke, erreur, 1, suppression);
  EXPECT_EQ(uint32_t{stocke.Ident}, 8u);
  EXPECT_FALSE(erreur);
  auto ancien = Mapping<TNetRelationDevoirServiceVLMAvant11_0_0>(base.get(), base->XiRelationDevoirService(),
                                                                 u"RELATIONDEVOIRSERVICE");
  TypeNetRelationDevoirServiceVLMAvant11_0_0 stockeAncien{};
  stockeAncien.Ident = 8;
  stockeAncien.IdentDevoir = 99;
  ancien->ConvertirDepuisNet(stockeAncien, relation, erreur, suppression);
  EXPECT_EQ(relation.Ident, 3u);
  EXPECT_FALSE(erreur);
  ancien->ConvertirDepuisNet(stockeAncien, relation, erreur, 0);
  EXPECT_EQ(relation.Ident, 8u);
  EXPECT_NE(Messages(erreur).find("Article inexistant TXiDevoir - IDENT = 99"), std::string::npos) << Messages(erreur);
}

TEST(NetTableTrv_RelationDevoirService, ChangementDuServeurMarqueLeDevoirDuCarnet) {
  auto declarer = [](TNetBase* ANetBase) { TInstanciateurRelationDevoirService::Instancier(ANetBase); };
  TContexteMatieresEssai carnet(PMK_TARVIK, Type_ProduitMorvaneKelsa::CreerVersion({21}), declarer, true);
  TBaseXiTrv* base = carnet.BaseXi.get();
  TServiceDevoirEssai service;
  TListeProxiesServicesInvocables liste;
  liste.RecenserProxy(IServiceDevoir::IID, static_cast<IServiceDevoir*>(&service));
  base->SetServices(&liste);
  base->ParametresTessarin()->GetCompteurIdentBaseDOrigine()->SetCompteur(u"TXiDevoir", 50);
  auto* net = dynamic_cast<TNetRelationDevoirService*>(carnet.NetXi(u"RELATIONDEVOIRSERVICE"));
  ASSERT_NE(net, nullptr);

  const uint32_t origine = RelationDevoirServiceEssaiDevoir(base, 50, false);
  const uint32_t nouveau = RelationDevoirServiceEssaiDevoir(base, 51, false);
  const uint32_t dejaMarque = RelationDevoirServiceEssaiDevoir(base, 12, true);
  const uint32_t lienOrigine = RelationDevoirServiceEssaiLien(base, origine);
  net->SignalerChangementArticle(GMA_Creation, lienOrigine, nullptr);
  net->SignalerChangementArticle(GMA_Modification, lienOrigine, nullptr);
  net->SignalerChangementArticle(GMA_Suppression, lienOrigine, nullptr);
  net->SignalerChangementArticle(GMA_Creation, RelationDevoirServiceEssaiLien(base, nouveau), nullptr);
  net->SignalerChangementArticle(GMA_Creation, RelationDevoirServiceEssaiLien(base, dejaMarque), nullptr);
  // A link to an assessment that does not exist, and a link that does not.
  net->SignalerChangementArticle(GMA_Creation, RelationDevoirServiceEssaiLien(base, 4000), nullptr);
  net->SignalerChangementArticle(GMA_Modification, 4001, nullptr);
  EXPECT_EQ(service.Devoirs, (std::vector<uint32_t>{origine, origine}));
  EXPECT_EQ(service.Valeurs, (std::vector<bool>{true, true}));

  // The service's refusal reaches the command.
  service.FEchec = true;
  EXPECT_THROW(net->SignalerChangementArticle(GMA_Modification, lienOrigine, nullptr), Exception);
  base->SetServices(nullptr);
}

TEST(NetTableTrv_RelationDevoirService, HorsCarnetRienNEstSignale) {
  auto declarer = [](TNetBase* ANetBase) { TInstanciateurRelationDevoirService::Instancier(ANetBase); };
  TContexteMatieresEssai serveur(PMK_TARVIK, Type_ProduitMorvaneKelsa::CreerVersion({21}), declarer, false);
  TBaseXiTrv* base = serveur.BaseXi.get();
  // No service is registered: asking for it would raise.
  TListeProxiesServicesInvocables liste;
  base->SetServices(&liste);
  base->ParametresTessarin()->GetCompteurIdentBaseDOrigine()->SetCompteur(u"TXiDevoir", 50);
  auto* net = dynamic_cast<TNetRelationDevoirService*>(serveur.NetXi(u"RELATIONDEVOIRSERVICE"));
  ASSERT_NE(net, nullptr);
  const uint32_t lien = RelationDevoirServiceEssaiLien(base, RelationDevoirServiceEssaiDevoir(base, 5, false));
  EXPECT_NO_THROW(net->SignalerChangementArticle(GMA_Creation, lien, nullptr));
  base->SetServices(nullptr);
}

TEST(NetTableTrv_RelationDevoirService, ChoixDuFormat) {
  EXPECT_EQ(RelationDevoirServiceEssaiClasse(PMK_VIRAMEL, 10), TNetRelationDevoirServiceVLMAvant11_0_0::StaticClass());
  EXPECT_EQ(RelationDevoirServiceEssaiClasse(PMK_VIRAMEL, 11), TNetRelationDevoirService::StaticClass());
  EXPECT_EQ(RelationDevoirServiceEssaiClasse(PMK_TARVIK, 19), nullptr);
  EXPECT_EQ(RelationDevoirServiceEssaiClasse(PMK_QEL, 20), TNetRelationDevoirService::StaticClass());
}

}  // namespace NetTableTrv_RelationDevoirServiceTest
