#include <gtest/gtest.h>

#include <string>
#include <tuple>

#include "base/tests/BaseXiTrvEssai.h"
#include "datacore/ListeProxiesServicesInvocables.h"
#include "foundation/ObjetInterfacable.h"
#include "services/interfaces/ServiceTrv_AvisChefDEtablissement.h"
#include "storage/marks/NetTableTrv_AvisChefDEtablissement.h"
#include "storage/tests/NetBaseStockageEssai.h"
#include "storage/tests/NetTableEssai.h"
#include "tables/reference/tests/LignesEssai.h"

namespace NetTableTrv_AvisChefDEtablissementTest {

using namespace NetTableEssai;

namespace {

// Makes the opinions directly in the table and notes each call.
class TServiceAvisChefDEtablissementEssai : public TObjetInterfacable, public IServiceAvisChefDEtablissement {
 public:
  explicit TServiceAvisChefDEtablissementEssai(TXiAvisChefDEtablissement* ATable)
      : TObjetInterfacable(true), FTable(ATable) {}
  void CreerSurModele(TypeAvisChefDEtablissement& AAvis, uint32_t& ANumeroCree) override {
    FAppels += "C " + VersUtf8(AAvis.Libelle) + " " + std::to_string(AAvis.OrigineCreation) + " " +
               std::to_string(AAvis.Ordre) + ";";
    if (AAvis.Libelle == FRefus) throw Exception(u"refus");
    TypeAvisChefDEtablissement avis = AAvis;
    ANumeroCree = CreerLigne(*FTable, avis);
  }
  // The initial rows' manager creates only.
  void ModifierSurModele(uint32_t, TypeAvisChefDEtablissement&) override { throw Exception(u"inattendu"); }
  void ModifierLibelle(uint32_t, const Chaine&) override { throw Exception(u"inattendu"); }
  void ModifierOrdre(uint32_t, int32_t) override { throw Exception(u"inattendu"); }
  void ModifierActivation(uint32_t, bool) override { throw Exception(u"inattendu"); }
  void Supprimer(uint32_t) override { throw Exception(u"inattendu"); }
  IPtr<IResultat> SupprimerTableau(TOpenArray<uint32_t>, TypeOptionOperationTableau) override {
    throw Exception(u"inattendu");
  }
  std::string FAppels;
  Chaine FRefus;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TServiceAvisChefDEtablissementEssai, IServiceAvisChefDEtablissement>(this, AIID, AObj) ||
           TObjetInterfacable::ChercherInterface(AIID, AObj);
  }

 private:
  TXiAvisChefDEtablissement* FTable;
};

}  // namespace

TEST(NetTableTrv_AvisChefDEtablissement, EnregistrementOctets) {
  auto base = NouvelleBaseXiTrvEssai();
  auto net =
      Mapping<TNetAvisChefDEtablissement>(base.get(), base->XiAvisChefDEtablissement(), u"AVISCHEFDETABLISSEMENT");
  TypeAvisChefDEtablissement avis{};
  avis.Ident = 3;
  avis.OrigineCreation = OCACDE_Favorable;
  avis.Libelle = u"Favorable";
  avis.Ordre = 2;
  avis.Actif = true;
  const std::string hexa =
      "03000000"
      "02"
      "09000000"
      "4661766F7261626C65"
      "02000000"
      "01";
  EXPECT_EQ(Ecrire(*net, avis), hexa);
  const auto lu = Lire<TypeAvisChefDEtablissement>(*net, hexa);
  EXPECT_EQ(lu.OrigineCreation, OCACDE_Favorable);
  EXPECT_EQ(lu.Libelle, u"Favorable");
  EXPECT_EQ(lu.Ordre, 2);
  EXPECT_TRUE(lu.Actif);
  TypeNetAvisChefDEtablissement stocke{};
  stocke.OrigineCreation = 6;
  TypeAvisChefDEtablissement article{};
  IPtr<IResultat> erreur;
  net->ConvertirDepuisNet(stocke, article, erreur, 0);
  EXPECT_EQ(article.OrigineCreation, OCACDE_NonRempli);
  const std::string messages = Messages(erreur);
  EXPECT_NE(messages.find("Valeur 6 inconnue pour le champ OrigineCreation"), std::string::npos) << messages;
}

TEST(NetTableTrv_AvisChefDEtablissement, AvisIntegres) {
  auto base = NouvelleBaseXiTrvEssai();
  TListeProxiesServicesInvocables services;
  base->SetServices(&services);
  TXiAvisChefDEtablissement* table = base->XiAvisChefDEtablissement();
  auto* service = new TServiceAvisChefDEtablissementEssai(table);
  IServiceAvisChefDEtablissement& interfaceService = *service;
  services.RecenserProxy(IServiceAvisChefDEtablissement::IID, &interfaceService);
  TGestionnaireArticlesInitiauxAvisChefDEtablissement gestionnaire(base.get(), false);
  TypeAvisChefDEtablissement favorable{};
  favorable.Libelle = u"Favorable";
  const uint32_t numeroFavorable = CreerLigne(*table, favorable);
  // The main server's base: nothing created, the row found by label protected.
  gestionnaire.InitialiserArticlesPredefinis(true);
  EXPECT_EQ(service->FAppels, "");
  EXPECT_FALSE(table->EstModifiable(numeroFavorable));
  service->FRefus = u"Cas soumis au jury";
  gestionnaire.InitialiserArticlesPredefinis(false);
  EXPECT_EQ(service->FAppels,
            "C Très favorable 1 2;C Doit faire ses preuves à l'examen 3 3;C Cas soumis au jury 4 4;"
            "C Défavorable 5 4;");
  // The row found by its label keeps its origin.
  TypeAvisChefDEtablissement lu;
  table->LireArticle(numeroFavorable, lu);
  EXPECT_EQ(lu.OrigineCreation, OCACDE_NonRempli);
  const uint32_t numeroDefavorable = table->NumeroAvisDOrigine(OCACDE_Defavorable);
  ASSERT_NE(numeroDefavorable, 0u);
  table->LireArticle(numeroDefavorable, lu);
  EXPECT_TRUE(lu.Actif);
  EXPECT_FALSE(table->EstModifiable(numeroDefavorable));
  EXPECT_FALSE(table->EstSupprimable(numeroDefavorable));
  EXPECT_EQ(table->NumeroAvisDOrigine(OCACDE_CasSoumisAuJury), 0u);
  base->SetServices(nullptr);
}

TEST(NetTableTrv_AvisChefDEtablissement, Enregistrement) {
  for (const auto& [produit, majeur, present] :
       {std::tuple{PMK_TARVIK, 20, false}, std::tuple{PMK_TARVIK, 21, true}, std::tuple{PMK_QEL, 21, true}}) {
    TContexteStockageEssai contexte;
    contexte.Base->FInstancier = [](TNetBase* ANetBase) { TInstanciateurAvisChefDEtablissement::Instancier(ANetBase); };
    contexte.Base->Ouvrir(produit, {static_cast<uint8_t>(majeur), 0, 0, 0});
    EXPECT_EQ(contexte.Base->GetNetXiParNom(u"AVISCHEFDETABLISSEMENT") != nullptr, present) << majeur;
  }
}

}  // namespace NetTableTrv_AvisChefDEtablissementTest
