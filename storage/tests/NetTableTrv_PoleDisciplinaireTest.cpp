#include "storage/structure/NetTableTrv_PoleDisciplinaire.h"

#include <gtest/gtest.h>

#include "base/BaseXiTrv.h"
#include "datacore/ListeProxiesServicesInvocables.h"
#include "foundation/ObjetInterfacable.h"
#include "platform/Exceptions.h"
#include "services/interfaces/ServiceTrv_PoleDisciplinaire.h"
#include "storage/tests/NetBaseMatieresEssai.h"
#include "tables/common/CleIndex.h"

namespace NetTableTrv_PoleDisciplinaireTest {

using Type_ProduitMorvaneKelsa::CreerVersion;

namespace {

void DeclarerPoles(TNetBase* ANetBase) { TInstanciateurPoleDisciplinaire::Instancier(ANetBase); }

class TServicePoleDisciplinaireEssai : public TObjetInterfacable, public IServicePoleDisciplinaire {
 public:
  explicit TServicePoleDisciplinaireEssai(TXiPoleDisciplinaire* ATable) : TObjetInterfacable(true), FTable(ATable) {}
  void CreerSurModele(TypePoleDisciplinaire& APole, uint32_t& ANumeroCree) override { ANumeroCree = FTable->Creer(APole); }
  void Creer(const Chaine& ALibelle, uint32_t& ANumeroCree) override {
    TypePoleDisciplinaire pole;
    FTable->InitialiserArticle(pole);
    pole.Libelle = ALibelle;
    ANumeroCree = FTable->Creer(pole);
  }
  void ModifierLibelle(uint32_t, const Chaine&) override {}
  void ModifierCoordinateur(uint32_t, uint32_t) override {}
  void Supprimer(uint32_t) override {}

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TServicePoleDisciplinaireEssai, IServicePoleDisciplinaire>(this, AIID, AObj) ||
           TObjetInterfacable::ChercherInterface(AIID, AObj);
  }

 private:
  TXiPoleDisciplinaire* FTable;
};

uint32_t PoleEssaiDOrigine(TXiPoleDisciplinaire* ATable, TypeOrigineCreationPoleDisciplinaire AOrigine) {
  return NumeroDeCle(ATable->FIndexOrigineCreation, {AOrigine});
}

// Through references: no null check on the way to the virtual base.
void RecenserServicePoleEssai(TListeProxiesServicesInvocables& AServices, TXiPoleDisciplinaire* ATable) {
  IServicePoleDisciplinaire& service = *new TServicePoleDisciplinaireEssai(ATable);
  IInterface& proxy = service;
  AServices.RecenserProxy(IServicePoleDisciplinaire::IID, &proxy);
}

struct CasClassePole {
  TypeProduitMorvaneKelsa Produit;
  std::initializer_list<uint8_t> Version;
  const char* Classe;
};

}  // namespace

TEST(NetTableTrv_PoleDisciplinaire, ClasseSelonProduitEtVersion) {
  const CasClassePole cas[] = {
      {PMK_TARVIK, {19}, "nil"},
      {PMK_TARVIK, {20, 0, 0, 0}, "TNetPoleDisciplinaire"},
      {PMK_QEL, {10}, "TNetPoleDisciplinaireQELAvantTarvik"},
      {PMK_QEL, {19, 9}, "TNetPoleDisciplinaireQELAvantTarvik"},
      {PMK_QEL, {20}, "TNetPoleDisciplinaire"},
      {PMK_VIRAMEL, {19}, "nil"},
      {PMK_VIRAMEL, {20, 0, 0, 0}, "TNetPoleDisciplinaire"},
  };
  for (const CasClassePole& c : cas) {
    TContexteMatieresEssai contexte(c.Produit, CreerVersion(c.Version), DeclarerPoles);
    EXPECT_EQ(contexte.ClasseNetXi(u"POLEDISCIPLINAIRE"), c.Classe) << static_cast<int>(c.Produit);
  }
}

TEST(NetTableTrv_PoleDisciplinaire, EnregistrementCourantEcritEtRelu) {
  TContexteMatieresEssai contexte(PMK_TARVIK, CreerVersion({21, 0, 0, 0}), DeclarerPoles);
  TypePoleDisciplinaire pole{};
  pole.Ident = 3;
  pole.OrigineCreation = OCPD_Expl_Litteraire;
  pole.Libelle = u"Lettres";
  const std::string hex = contexte.Ecrire(u"POLEDISCIPLINAIRE", &pole);
  TypePoleDisciplinaire relu{};
  contexte.Lire(u"POLEDISCIPLINAIRE", hex, &relu);
  EXPECT_EQ(relu.OrigineCreation, OCPD_Expl_Litteraire);
  EXPECT_EQ(relu.Libelle, u"Lettres");
  EXPECT_EQ(relu.NumeroCoordinateur, 0u);
  // A coordinator nobody holds is a conversion error.
  EXPECT_THROW(contexte.Lire(u"POLEDISCIPLINAIRE", "03000000" "03" "00000000" "2A000000", &relu), Exception);
}

TEST(NetTableTrv_PoleDisciplinaire, AncienFormatOrigineDuLibelleSansCasse) {
  using NetTableTrv_PoleDisciplinaire::OrigineDeLibelle;
  EXPECT_EQ(OrigineDeLibelle(u"pôle SCIENTIFIQUE"), OCPD_Expl_Scientifique);
  EXPECT_EQ(OrigineDeLibelle(u"Pôle artistique"), OCPD_Expl_Artistique);
  EXPECT_EQ(OrigineDeLibelle(u"PÔLE LITTÉRAIRE"), OCPD_Expl_Litteraire);
  EXPECT_EQ(OrigineDeLibelle(u"Pôle sportif"), OCPD_Utilisateur);

  TContexteMatieresEssai contexte(PMK_QEL, CreerVersion({19}), DeclarerPoles);
  // Ident 2, "pôle SCIENTIFIQUE" in a short string of 30, no coordinator.
  std::string hex = "02000000" "1100";
  const char16_t texte[] = u"pôle SCIENTIFIQUE";
  char tampon[8];
  for (int i = 0; i < 30; ++i) {
    const char16_t c = i < 17 ? texte[i] : 0;
    std::snprintf(tampon, sizeof tampon, "%02X%02X", c & 0xFF, c >> 8);
    hex += tampon;
  }
  hex += "00000000";
  TypePoleDisciplinaire lu{};
  contexte.Lire(u"POLEDISCIPLINAIRE", hex, &lu);
  EXPECT_EQ(lu.Libelle, u"pôle SCIENTIFIQUE");
  EXPECT_EQ(lu.OrigineCreation, OCPD_Expl_Scientifique);
}

TEST(NetTableTrv_PoleDisciplinaire, TableVideRecoitQuatrePoles) {
  std::unique_ptr<TBaseXiTrvEssai> base = NouvelleBaseXiTrvEssai();
  TXiPoleDisciplinaire* table = base->XiPoleDisciplinaire();
  TListeProxiesServicesInvocables services;
  RecenserServicePoleEssai(services, table);
  base->SetServices(&services);
  std::unique_ptr<TGestionnaireArticlesInitiauxPoleDisciplinaire> gestionnaire(
      new TGestionnaireArticlesInitiauxPoleDisciplinaire(base.get(), false));
  gestionnaire->PreparerArticlesInitiaux(false);
  gestionnaire->CreerArticlesInitiaux(false);
  gestionnaire->CompleterArticlesInitiaux(0);
  base->SetServices(nullptr);
  EXPECT_EQ(table->NbArticles(), 4u);
  const uint32_t vide = PoleEssaiDOrigine(table, OCPD_Vide);
  ASSERT_NE(vide, 0u);
  EXPECT_EQ(table->GetNumeroPoleVide(), vide);
  const uint32_t scientifique = PoleEssaiDOrigine(table, OCPD_Expl_Scientifique);
  ASSERT_NE(scientifique, 0u);
  TypePoleDisciplinaire lu;
  table->LireArticle(scientifique, lu);
  EXPECT_EQ(lu.Libelle, u"Pôle scientifique");
  EXPECT_NE(PoleEssaiDOrigine(table, OCPD_Expl_Artistique), 0u);
  EXPECT_NE(PoleEssaiDOrigine(table, OCPD_Expl_Litteraire), 0u);
}

TEST(NetTableTrv_PoleDisciplinaire, TableDejaRemplieNeRecoitQueLePoleVide) {
  std::unique_ptr<TBaseXiTrvEssai> base = NouvelleBaseXiTrvEssai();
  TXiPoleDisciplinaire* table = base->XiPoleDisciplinaire();
  TypePoleDisciplinaire pole;
  table->InitialiserArticle(pole);
  pole.Libelle = u"Sciences";
  table->Creer(pole);
  TListeProxiesServicesInvocables services;
  RecenserServicePoleEssai(services, table);
  base->SetServices(&services);
  std::unique_ptr<TGestionnaireArticlesInitiauxPoleDisciplinaire> gestionnaire(
      new TGestionnaireArticlesInitiauxPoleDisciplinaire(base.get(), false));
  gestionnaire->PreparerArticlesInitiaux(false);
  gestionnaire->CompleterArticlesInitiaux(1);
  base->SetServices(nullptr);
  EXPECT_EQ(table->NbArticles(), 2u);
  EXPECT_NE(table->GetNumeroPoleVide(), 0u);
  EXPECT_EQ(table->GetNumeroPoleVide(), PoleEssaiDOrigine(table, OCPD_Vide));
  EXPECT_EQ(PoleEssaiDOrigine(table, OCPD_Expl_Artistique), 0u);
}

TEST(NetTableTrv_PoleDisciplinaire, CopieDuServeurNeCreeRien) {
  std::unique_ptr<TBaseXiTrvEssai> base = NouvelleBaseXiTrvEssai();
  TXiPoleDisciplinaire* table = base->XiPoleDisciplinaire();
  std::unique_ptr<TGestionnaireArticlesInitiauxPoleDisciplinaire> gestionnaire(
      new TGestionnaireArticlesInitiauxPoleDisciplinaire(base.get(), false));
  // No service at all: nothing would be created anyway, and nothing raises.
  gestionnaire->PreparerArticlesInitiaux(true);
  EXPECT_EQ(table->NbArticles(), 0u);
  EXPECT_EQ(table->GetNumeroPoleVide(), 0u);
  gestionnaire->PreparerArticlesInitiaux(false);
  EXPECT_EQ(table->NbArticles(), 0u);
}

TEST(NetTableTrv_PoleDisciplinaire, PoleSansLibelleAdopteCommePoleVide) {
  std::unique_ptr<TBaseXiTrvEssai> base = NouvelleBaseXiTrvEssai();
  TXiPoleDisciplinaire* table = base->XiPoleDisciplinaire();
  TypePoleDisciplinaire pole;
  table->InitialiserArticle(pole);
  const uint32_t sansLibelle = table->Creer(pole);
  ASSERT_NE(sansLibelle, 0u);
  std::unique_ptr<TGestionnaireArticlesInitiauxPoleDisciplinaire> gestionnaire(
      new TGestionnaireArticlesInitiauxPoleDisciplinaire(base.get(), false));
  // While the server's copy is read the pole is only looked up.
  gestionnaire->PreparerArticlesInitiaux(true);
  EXPECT_EQ(PoleEssaiDOrigine(table, OCPD_Vide), 0u);
  gestionnaire->PreparerArticlesInitiaux(false);
  EXPECT_EQ(table->NbArticles(), 1u);
  EXPECT_EQ(PoleEssaiDOrigine(table, OCPD_Vide), sansLibelle);
  EXPECT_EQ(table->GetNumeroPoleVide(), sansLibelle);
}

}  // namespace NetTableTrv_PoleDisciplinaireTest
