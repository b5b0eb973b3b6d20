#include "storage/communication/NetTableTrv_Entete.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/tests/BaseXiTrvEssai.h"
#include "datacore/ListeProxiesServicesInvocables.h"
#include "foundation/ObjetInterfacable.h"
#include "services/interfaces/ServiceTrv_Entete.h"
#include "storage/tests/NetBaseStockageEssai.h"
#include "storage/tests/NetTableEssai.h"
#include "tables/communication/TableTrv_Entete.h"
#include "tables/reference/tests/LignesEssai.h"

namespace NetTableTrv_EnteteTest {

using namespace NetTableEssai;

namespace {

TClass EnteteEssaiClasse(TypeProduitMorvaneKelsa AProduit, uint8_t AMajeur) {
  TContexteStockageEssai contexte;
  contexte.Base->FInstancier = [](TNetBase* ANetBase) { TInstanciateurEntete::Instancier(ANetBase); };
  contexte.Base->Ouvrir(AProduit, {AMajeur, 0, 0, 0});
  TNetXi* net = contexte.Base->GetNetXiParNom(u"ENTETE");
  return net != nullptr ? net->ClassType() : nullptr;
}

// Creates the headers asked for in the table itself.
class TServiceEnteteEssai : public TObjetInterfacable, public IServiceEntete {
 public:
  explicit TServiceEnteteEssai(TXiEntete* ATable) : TObjetInterfacable(false), FTable(ATable) {}
  void CreerSurModele(TypeEnteteCP& AEntete, uint32_t& ANumeroCree) override {
    Modeles.push_back(AEntete);
    ANumeroCree = CreerLigne(*FTable, AEntete);
  }
  void ModifierSurModele(uint32_t ANumeroEntete, TypeEnteteCP&) override { Remplaces.push_back(ANumeroEntete); }
  std::vector<TypeEnteteCP> Modeles;
  std::vector<uint32_t> Remplaces;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TServiceEnteteEssai, IServiceEntete>(this, AIID, AObj) ||
           TObjetInterfacable::ChercherInterface(AIID, AObj);
  }

 private:
  TXiEntete* FTable;
};

}  // namespace

TEST(NetTableTrv_Entete, EnregistrementOctetsEtRelecture) {
  auto base = NouvelleBaseXiTrvEssai();
  auto net = Mapping<TNetEntete>(base.get(), base->XiEntete(), u"ENTETE");
  TypeEnteteCP entete;
  base->XiEntete()->InitialiserArticle(entete);
  entete.Ident = 2;
  entete.OrigineCreation = OCE_Pre_Principal;
  entete.Libelle = u"Pé";
  entete.Texte[0] = u"a";
  entete.Police[0] = u"Arial";
  entete.Couleur[4] = -1;
  entete.AlignementTexte = at_Droit;
  entete.Logo = {0x89, 0x50};
  const std::string hexa = Ecrire(*net, entete);
  // Ident, origin, label (byte count then UTF-8), logo shown, sizes 84 and
  // 84, the four display flags, then the first text line.
  const std::string debut = "02000000" "01" "03000000" "50C3A9" "01" "54000000" "54000000" "01" "01" "01" "01" "01000000"
                            "61";
  EXPECT_EQ(hexa.substr(0, debut.size()), debut) << hexa;
  const auto lu = Lire<TypeEnteteCP>(*net, hexa);
  EXPECT_EQ(lu.Ident, 2u);
  EXPECT_EQ(lu.OrigineCreation, OCE_Pre_Principal);
  EXPECT_EQ(lu.Libelle, u"Pé");
  EXPECT_EQ(lu.Texte, entete.Texte);
  EXPECT_EQ(lu.AutorisationTexte[4], entete.AutorisationTexte[4]);
  EXPECT_EQ(lu.Police, entete.Police);
  EXPECT_EQ(lu.Height, entete.Height);
  EXPECT_EQ(lu.Style, entete.Style);
  EXPECT_EQ(lu.Couleur, entete.Couleur);
  EXPECT_EQ(lu.AlignementTexte, at_Droit);
  EXPECT_EQ(lu.Logo, entete.Logo);
}

TEST(NetTableTrv_Entete, EnumerationsInconnues) {
  auto base = NouvelleBaseXiTrvEssai();
  auto net = Mapping<TNetEntete>(base.get(), base->XiEntete(), u"ENTETE");
  TypeNetEnteteCP stocke{};
  stocke.Ident = 4;
  stocke.OrigineCreation = 5;
  stocke.AlignementTexte = 9;
  TypeEnteteCP entete;
  IPtr<IResultat> erreur;
  net->ConvertirDepuisNet(stocke, entete, erreur, 0);
  EXPECT_EQ(entete.OrigineCreation, OCE_Utilisateur);
  EXPECT_EQ(entete.AlignementTexte, at_Gauche);
  const std::string messages = Messages(erreur);
  EXPECT_NE(messages.find("Valeur 5 inconnue pour le champ OrigineCreation"), std::string::npos) << messages;
  EXPECT_NE(messages.find("Valeur 9 inconnue pour le champ AlignementTexte"), std::string::npos) << messages;
}

TEST(NetTableTrv_Entete, EntetePrincipale) {
  auto base = NouvelleBaseXiTrvEssai();
  TXiEntete* table = base->XiEntete();
  TServiceEnteteEssai service(table);
  TListeProxiesServicesInvocables liste;
  liste.RecenserProxy(IServiceEntete::IID, static_cast<IServiceEntete*>(&service));
  base->SetServices(&liste);
  TGestionnaireArticlesInitiauxEntete gestionnaire(base.get(), false);
  // The server's copy only looks.
  gestionnaire.InitialiserArticlesPredefinis(true);
  EXPECT_TRUE(service.Modeles.empty());
  EXPECT_EQ(table->NumeroEntetePrincipal(), 0u);
  gestionnaire.InitialiserArticlesPredefinis(false);
  ASSERT_EQ(service.Modeles.size(), 1u);
  EXPECT_EQ(service.Modeles[0].OrigineCreation, OCE_Pre_Principal);
  EXPECT_EQ(service.Modeles[0].Libelle, u"Principal");
  EXPECT_EQ(service.Modeles[0].TailleR, 84u);
  const uint32_t principale = table->NumeroEntetePrincipal();
  EXPECT_NE(principale, 0u);
  // Found again, not created twice.
  table->SetNumeroEntetePrincipal(0);
  gestionnaire.InitialiserArticlesPredefinis(true);
  EXPECT_EQ(table->NumeroEntetePrincipal(), principale);
  EXPECT_EQ(service.Modeles.size(), 1u);
  EXPECT_TRUE(service.Remplaces.empty());
  // Without the service, a new base has no main header and the read goes on.
  auto autre = NouvelleBaseXiTrvEssai();
  TGestionnaireArticlesInitiauxEntete sansService(autre.get(), false);
  EXPECT_NO_THROW(sansService.InitialiserArticlesPredefinis(false));
  EXPECT_EQ(autre->XiEntete()->NumeroEntetePrincipal(), 0u);
  base->SetServices(nullptr);
}

TEST(NetTableTrv_Entete, ChoixDuFormat) {
  for (TypeProduitMorvaneKelsa produit : {PMK_TARVIK, PMK_QEL, PMK_VIRAMEL, PMK_GK}) {
    EXPECT_EQ(EnteteEssaiClasse(produit, 19), nullptr) << produit;
    EXPECT_EQ(EnteteEssaiClasse(produit, 20), TNetEntete::StaticClass()) << produit;
  }
}

}  // namespace NetTableTrv_EnteteTest
