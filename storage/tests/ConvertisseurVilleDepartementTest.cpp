#include <gtest/gtest.h>

#include "base/tests/BaseXiTrvEssai.h"
#include "datacore/ListeProxiesServicesInvocables.h"
#include "foundation/ObjetInterfacable.h"
#include "storage/ConvertisseurVilleDepartement.h"
#include "storage/ServiceTrv_Departement.h"
#include "storage/ServiceTrv_Ville.h"
#include "tables/reference/TableTrv_Departement.h"
#include "tables/reference/TableTrv_Ville.h"
#include "tables/reference/tests/LignesEssai.h"

namespace ConvertisseurVilleDepartementTest {

namespace {

class TVilleDepartementServiceVilleEssai : public TObjetInterfacable, public IServiceVille {
 public:
  explicit TVilleDepartementServiceVilleEssai(TXiVille* ATable) : TObjetInterfacable(true), FTable(ATable) {}
  void Creer(const Chaine& ALibelle, uint32_t ANumeroDepartement, uint32_t& ANumeroCree) override {
    ++FCreations;
    TypeVille ville{};
    ville.Libelle = ALibelle;
    ville.NumeroDepartement = ANumeroDepartement;
    ANumeroCree = CreerLigne(*FTable, ville);
  }
  int FCreations = 0;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TVilleDepartementServiceVilleEssai, IServiceVille>(this, AIID, AObj) ||
           TObjetInterfacable::ChercherInterface(AIID, AObj);
  }

 private:
  TXiVille* FTable;
};

class TVilleDepartementServiceDepartementEssai : public TObjetInterfacable, public IServiceDepartement {
 public:
  explicit TVilleDepartementServiceDepartementEssai(TXiDepartement* ATable)
      : TObjetInterfacable(true), FTable(ATable) {}
  void CreerSurModele(TypeDepartement&, uint32_t&) override {}
  void Creer(const Chaine& ACode, const Chaine& ALibelle, uint32_t& ANumeroCree) override {
    ++FCreations;
    TypeDepartement departement{0, ACode, ALibelle};
    ANumeroCree = CreerLigne(*FTable, departement);
  }
  void Modifier(uint32_t, TypeDepartement&) override {}
  void ModifierCode(uint32_t, const Chaine&) override {}
  void ModifierLibelle(uint32_t, const Chaine&) override {}
  void Supprimer(uint32_t) override {}
  int FCreations = 0;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TVilleDepartementServiceDepartementEssai, IServiceDepartement>(this, AIID, AObj) ||
           TObjetInterfacable::ChercherInterface(AIID, AObj);
  }

 private:
  TXiDepartement* FTable;
};

}  // namespace

TEST(ConvertisseurVilleDepartement, TrouveOuCree) {
  auto base = NouvelleBaseXiTrvEssai();
  TListeProxiesServicesInvocables services;
  auto* villes = new TVilleDepartementServiceVilleEssai(base->XiVille());
  auto* departements = new TVilleDepartementServiceDepartementEssai(base->XiDepartement());
  services.RecenserProxy(IServiceVille::IID, villes->CommeInterface());
  services.RecenserProxy(IServiceDepartement::IID, departements->CommeInterface());
  base->SetServices(&services);
  TConvertisseurVilleDepartement convertisseur(base.get());

  uint32_t ville = 9;
  uint32_t departement = 9;
  convertisseur.ConvertirDepuisLibelles(u" 75 ", u"Paris", ville, departement);
  EXPECT_NE(departement, 0u);
  EXPECT_EQ(base->XiDepartement()->NumeroDepartementDeCode(u"075"), departement);
  EXPECT_EQ(base->XiVille()->ChercherVille(u"Paris", departement), ville);
  // Found the second time.
  uint32_t ville2 = 0;
  uint32_t departement2 = 0;
  convertisseur.ConvertirDepuisLibelles(u"75", u"PARIS", ville2, departement2);
  EXPECT_EQ(ville2, ville);
  EXPECT_EQ(departement2, departement);
  EXPECT_EQ(villes->FCreations, 1);
  EXPECT_EQ(departements->FCreations, 1);

  // A town known without department joins the department named; an
  // address without department leaves a town's own department in place.
  TypeVille lyon{};
  lyon.Libelle = u"Lyon";
  const uint32_t numeroLyon = CreerLigne(*base->XiVille(), lyon);
  convertisseur.ConvertirDepuisLibelles(u"69", u"LYON", ville, departement);
  EXPECT_EQ(ville, numeroLyon);
  TypeVille relue;
  base->XiVille()->LireArticle(numeroLyon, relue);
  EXPECT_EQ(relue.NumeroDepartement, departement);
  convertisseur.ConvertirDepuisLibelles(u"", u"Paris", ville, departement);
  EXPECT_EQ(departement, 0u);
  EXPECT_EQ(ville, ville2);
  EXPECT_EQ(villes->FCreations, 1);

  // Nothing to convert, and no service at all: no row, no exception.
  convertisseur.ConvertirDepuisLibelles(u" ", u"", ville, departement);
  EXPECT_EQ(ville, 0u);
  EXPECT_EQ(departement, 0u);
  base->SetServices(nullptr);
  convertisseur.ConvertirDepuisLibelles(u"13", u"Marseille", ville, departement);
  EXPECT_EQ(ville, 0u);
  EXPECT_EQ(departement, 0u);
}

}  // namespace ConvertisseurVilleDepartementTest
