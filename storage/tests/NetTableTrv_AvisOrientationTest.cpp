#include <gtest/gtest.h>

#include <string>

#include "base/tests/BaseXiTrvEssai.h"
#include "datacore/ListeProxiesServicesInvocables.h"
#include "foundation/ObjetInterfacable.h"
#include "services/interfaces/ServiceTrv_AvisOrientation.h"
#include "storage/forecast/NetTableTrv_AvisOrientation.h"
#include "storage/tests/NetBaseStockageEssai.h"
#include "storage/tests/NetTableEssai.h"
#include "tables/reference/tests/LignesEssai.h"

namespace NetTableTrv_AvisOrientationTest {

using namespace NetTableEssai;
using TableTrv_AvisOrientation::TypeAvisOrientation;

namespace {

class TServiceAvisOrientationEssai : public TObjetInterfacable, public IServiceAvisOrientation {
 public:
  explicit TServiceAvisOrientationEssai(TXiAvisOrientation* ATable) : TObjetInterfacable(true), FTable(ATable) {}
  void Creer(const Chaine& ALibelle, uint32_t& ANumeroCree) override {
    FAppels += "C " + VersUtf8(ALibelle) + ";";
    if (ALibelle == FRefus) throw Exception(u"refus");
    TypeAvisOrientation avis{};
    avis.Libelle = ALibelle;
    ANumeroCree = CreerLigne(*FTable, avis);
  }
  // The initial rows' manager creates only.
  void CreerSurModele(TypeAvisOrientation&, uint32_t&) override { throw Exception(u"inattendu"); }
  void ModifierLibelle(uint32_t, const Chaine&) override { throw Exception(u"inattendu"); }
  void Supprimer(uint32_t) override { throw Exception(u"inattendu"); }
  IPtr<IResultat> SupprimerTableau(TOpenArray<uint32_t>, TypeOptionOperationTableau) override {
    throw Exception(u"inattendu");
  }
  std::string FAppels;
  Chaine FRefus;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TServiceAvisOrientationEssai, IServiceAvisOrientation>(this, AIID, AObj) ||
           TObjetInterfacable::ChercherInterface(AIID, AObj);
  }

 private:
  TXiAvisOrientation* FTable;
};

}  // namespace

TEST(NetTableTrv_AvisOrientation, EnregistrementOctets) {
  auto base = NouvelleBaseXiTrvEssai();
  auto net = Mapping<TNetAvisOrientation>(base.get(), base->XiAvisOrientation(), u"AVISORIENTATION");
  TypeAvisOrientation avis{};
  avis.Ident = 7;
  avis.Libelle = u"Réservé";
  const std::string hexa =
      "07000000"
      "09000000"
      "52C3A973657276C3A9";
  EXPECT_EQ(Ecrire(*net, avis), hexa);
  EXPECT_EQ(Lire<TypeAvisOrientation>(*net, hexa).Libelle, u"Réservé");
}

TEST(NetTableTrv_AvisOrientation, AvisParDefaut) {
  auto base = NouvelleBaseXiTrvEssai();
  TListeProxiesServicesInvocables services;
  base->SetServices(&services);
  TXiAvisOrientation* table = base->XiAvisOrientation();
  auto* service = new TServiceAvisOrientationEssai(table);
  IServiceAvisOrientation& interfaceService = *service;
  services.RecenserProxy(IServiceAvisOrientation::IID, &interfaceService);
  TypeAvisOrientation favorable{};
  favorable.Libelle = u"Favorable";
  CreerLigne(*table, favorable);
  TGestionnaireArticlesInitiauxAvisOrientation gestionnaire(base.get(), false);
  service->FRefus = u"Très réservé";
  gestionnaire.InitialiserArticlesParDefaut(1);
  EXPECT_EQ(service->FAppels, "C Très favorable;C Doit faire ses preuves;C Réservé;C Très réservé;C Défavorable;");
  EXPECT_EQ(table->NbArticles(), 5u);
  base->SetServices(nullptr);
  // Without a service nothing raises.
  EXPECT_NO_THROW(gestionnaire.InitialiserArticlesParDefaut(0));
}

}  // namespace NetTableTrv_AvisOrientationTest
