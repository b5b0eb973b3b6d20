#include "storage/forecast/NetTableTrv_SecteurDActivite.h"

#include <gtest/gtest.h>

#include <string>

#include "base/tests/BaseXiTrvEssai.h"
#include "datacore/ListeProxiesServicesInvocables.h"
#include "foundation/ObjetInterfacable.h"
#include "services/interfaces/ServiceTrv_SecteurDActivite.h"
#include "storage/common/TypeNetCommande.h"
#include "storage/tests/NetBaseStockageEssai.h"
#include "storage/tests/NetTableEssai.h"
#include "tables/reference/tests/LignesEssai.h"

namespace NetTableTrv_SecteurDActiviteTest {

using namespace NetTableEssai;

namespace {

class TServiceSecteurDActiviteEssai : public TObjetInterfacable, public IServiceSecteurDActivite {
 public:
  explicit TServiceSecteurDActiviteEssai(TXiSecteurDActivite* ATable) : TObjetInterfacable(true), FTable(ATable) {}
  IServiceSecteurDActivite* CommeInterface() { return this; }
  void Creer(const Chaine& ALibelle, uint32_t& ANumeroCree) override {
    ++FCreations;
    TypeSecteurDActivite secteur{};
    secteur.Libelle = ALibelle;
    ANumeroCree = CreerLigne(*FTable, secteur);
  }
  int FCreations = 0;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TServiceSecteurDActiviteEssai, IServiceSecteurDActivite>(this, AIID, AObj) ||
           TObjetInterfacable::ChercherInterface(AIID, AObj);
  }

 private:
  TXiSecteurDActivite* FTable;
};

}  // namespace

TEST(NetTableTrv_SecteurDActivite, FormatsOctets) {
  auto base = NouvelleBaseXiTrvEssai();
  auto net = Mapping<TNetSecteurDActivite>(base.get(), base->XiSecteurDActivite(), u"SECTEURDACTIVITE");
  TypeSecteurDActivite secteur{};
  secteur.Ident = 1;
  secteur.OrigineCreation = OCSDA_Expl_EnsGeneral;
  secteur.Libelle = u"G";
  secteur.Ordre = 4;
  const std::string hexa = "01000000" "02" "01000000" "47" "04000000";
  EXPECT_EQ(Ecrire(*net, secteur), hexa);
  const auto lu = Lire<TypeSecteurDActivite>(*net, hexa);
  EXPECT_EQ(lu.OrigineCreation, OCSDA_Expl_EnsGeneral);
  EXPECT_EQ(lu.Ordre, 4u);
  // A deletion command converts nothing.
  TypeSecteurDActivite intact{};
  intact.Ident = 50;
  IPtr<IResultat> erreur;
  TypeNetSecteurDActivite stocke{};
  net->ConvertirDepuisNet(stocke, intact, erreur, GenreDeNetCommande(TypeNetCommande::S));
  EXPECT_EQ(intact.Ident, 50u);

  // Grades product below 11: the origin from the trimmed label, any case.
  auto vlm = Mapping<TNetSecteurDActiviteVLMAvant11_0_0>(base.get(), base->XiSecteurDActivite(), u"SECTEURDACTIVITE");
  const std::string libelle = "  ens. g\xC9n\xC9ral ";
  std::string hexaLibelle = ChaineCourteEssai::Hexa(std::vector<uint8_t>(libelle.begin(), libelle.end()));
  const auto brut = ChaineCourteEssai::LireStocke<TypeNetSecteurDActiviteVLMAvant11_0_0>(
      &TypeInfo_TypeNetSecteurDActiviteVLMAvant11_0_0,
      "07000000" + Hexa32(static_cast<uint32_t>(libelle.size())).substr(0, 2) + hexaLibelle +
          std::string(static_cast<size_t>(2 * (31 - libelle.size())), '0'),
      false);
  TypeSecteurDActivite article{};
  vlm->ConvertirDepuisNet(brut, article, erreur, 0);
  EXPECT_EQ(article.Ident, 7u);
  EXPECT_EQ(article.OrigineCreation, OCSDA_Expl_EnsGeneral);
  // A teacher's grade book below 11 also keeps the order.
  auto tessarin = Mapping<TNetSecteurDActiviteTessarinVLMAvant11_0_0>(base.get(), base->XiSecteurDActivite(),
                                                                      u"SECTEURDACTIVITE");
  TypeNetSecteurDActiviteTessarinVLMAvant11_0_0 carnet{};
  carnet.Libelle = u"Autre";
  carnet.Ordre = 3;
  tessarin->ConvertirDepuisNet(carnet, article, erreur, 0);
  EXPECT_EQ(article.Libelle, u"Autre");
  EXPECT_EQ(article.OrigineCreation, OCSDA_Utilisateur);
  EXPECT_EQ(article.Ordre, 3u);
}

TEST(NetTableTrv_SecteurDActivite, SecteursParDefautDeLaTableVide) {
  auto base = NouvelleBaseXiTrvEssai();
  TListeProxiesServicesInvocables services;
  base->SetServices(&services);
  auto* service = new TServiceSecteurDActiviteEssai(base->XiSecteurDActivite());
  services.RecenserProxy(IServiceSecteurDActivite::IID, service->CommeInterface());
  TGestionnaireArticlesInitiauxSecteurDActivite gestionnaire(base.get(), false);
  gestionnaire.InitialiserArticlesParDefaut(1);
  EXPECT_EQ(service->FCreations, 0);
  gestionnaire.InitialiserArticlesParDefaut(0);
  EXPECT_EQ(service->FCreations, 5);
  TypeSecteurDActivite cle{};
  cle.Libelle = u"Ens. techn. hôtelier";
  EXPECT_NE(base->XiSecteurDActivite()->FIndexLibelle->NumeroPremierEgal(cle, 1), 0u);
  gestionnaire.InitialiserArticlesParDefaut(0);
  EXPECT_EQ(service->FCreations, 5);
  base->SetServices(nullptr);
}

TEST(NetTableTrv_SecteurDActivite, ChoixDuFormat) {
  const auto classe = [](TypeProduitMorvaneKelsa AProduit, std::initializer_list<uint8_t> AVersion) -> TClass {
    TContexteStockageEssai contexte;
    contexte.Base->FInstancier = [](TNetBase* ANetBase) { TInstanciateurSecteurDActivite::Instancier(ANetBase); };
    contexte.Base->Ouvrir(AProduit, AVersion);
    TNetXi* net = contexte.Base->GetNetXiParNom(u"SECTEURDACTIVITE");
    return net != nullptr ? net->ClassType() : nullptr;
  };
  EXPECT_EQ(classe(PMK_VIRAMEL, {10, 0, 0, 0}), TNetSecteurDActiviteVLMAvant11_0_0::StaticClass());
  EXPECT_EQ(classe(PMK_VIRAMEL, {11, 0, 0, 0}), TNetSecteurDActiviteVlmAvantTarvik::StaticClass());
  EXPECT_EQ(classe(PMK_VIRAMEL, {20, 0, 0, 0}), TNetSecteurDActivite::StaticClass());
  EXPECT_EQ(classe(PMK_QEL, {11, 0, 0, 0}), nullptr);
}

}  // namespace NetTableTrv_SecteurDActiviteTest
