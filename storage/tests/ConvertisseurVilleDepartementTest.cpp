#include <gtest/gtest.h>

#include <memory>

#include "base/tests/BaseXiTrvEssai.h"
#include "datacore/ListeProxiesServicesInvocables.h"
#include "foundation/ObjetInterfacable.h"
#include "platform/Exceptions.h"
#include "services/interfaces/ServiceTrv_Departement.h"
#include "services/interfaces/ServiceTrv_Ville.h"
#include "storage/common/ConvertisseurVilleDepartement.h"
#include "tables/structure/TableTrv_Departement.h"
#include "tables/structure/TableTrv_Ville.h"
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
  void ModifierDepartement(uint32_t ANumeroVille, uint32_t ANumeroDepartement) override {
    ++FDeplacements;
    TypeVille ville;
    FTable->LireArticle(ANumeroVille, ville);
    ville.NumeroDepartement = ANumeroDepartement;
    FTable->ModifierArticle(ANumeroVille, ville);
  }
  int FCreations = 0;
  int FDeplacements = 0;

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
    if (FRefuser) throw Exception(u"refusé");
    TypeDepartement departement{0, ACode, ALibelle};
    ANumeroCree = CreerLigne(*FTable, departement);
  }
  void Modifier(uint32_t, TypeDepartement&) override {}
  void ModifierCode(uint32_t, const Chaine&) override {}
  void ModifierLibelle(uint32_t, const Chaine&) override {}
  void Supprimer(uint32_t) override {}
  int FCreations = 0;
  bool FRefuser = false;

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
  convertisseur.ConvertirDepuisLibelles(u" 75 ", u"Paris", departement, ville);
  EXPECT_NE(departement, 0u);
  EXPECT_EQ(base->XiDepartement()->NumeroDepartementDeCode(u"075"), departement);
  EXPECT_EQ(base->XiVille()->ChercherVille(u"Paris", departement), ville);
  // Found the second time.
  uint32_t ville2 = 0;
  uint32_t departement2 = 0;
  convertisseur.ConvertirDepuisLibelles(u"75", u"PARIS", departement2, ville2);
  EXPECT_EQ(ville2, ville);
  EXPECT_EQ(departement2, departement);
  EXPECT_EQ(villes->FCreations, 1);
  EXPECT_EQ(departements->FCreations, 1);

  // A town known without department joins the department named, through
  // the towns' service.
  TypeVille lyon{};
  lyon.Libelle = u"Lyon";
  const uint32_t numeroLyon = CreerLigne(*base->XiVille(), lyon);
  convertisseur.ConvertirDepuisLibelles(u"69", u"LYON", departement, ville);
  EXPECT_EQ(ville, numeroLyon);
  TypeVille relue;
  base->XiVille()->LireArticle(numeroLyon, relue);
  EXPECT_EQ(relue.NumeroDepartement, departement);
  EXPECT_EQ(villes->FDeplacements, 1);
  // Without department only a town without department is the one: the
  // Paris of department 75 is not, a Paris without department is made.
  convertisseur.ConvertirDepuisLibelles(u"", u"Paris", departement, ville);
  EXPECT_EQ(departement, 0u);
  EXPECT_NE(ville, ville2);
  base->XiVille()->LireArticle(ville, relue);
  EXPECT_EQ(relue.NumeroDepartement, 0u);
  EXPECT_EQ(villes->FCreations, 2);

  // Nothing to convert, and no service at all: no row, no exception.
  convertisseur.ConvertirDepuisLibelles(u" ", u"", departement, ville);
  EXPECT_EQ(ville, 0u);
  EXPECT_EQ(departement, 0u);
  base->SetServices(nullptr);
  convertisseur.ConvertirDepuisLibelles(u"13", u"Marseille", departement, ville);
  EXPECT_EQ(ville, 0u);
  EXPECT_EQ(departement, 0u);
}

TEST(ConvertisseurVilleDepartement, DecouperLieu) {
  const struct {
    const char16_t* Lieu;
    bool Resultat;
    const char* Ville;
    const char* Code;
  } cas[] = {
      {u"Lyon (69)", true, "Lyon", "69"},         {u"Lyon (69", true, "Lyon", ""},
      {u"(69) Lyon", false, "", "69"},            {u"  Saint-Étienne  ", true, "Saint-Étienne", ""},
      {u"Ajaccio ( 2a )", true, "Ajaccio", "2a"}, {u"", false, "", ""},
      {u"Pau ) (64", true, "Pau )", ""},
  };
  for (const auto& c : cas) {
    Chaine ville = u"x", code = u"y";
    EXPECT_EQ(TConvertisseurVilleDepartement::DecouperLieu(c.Lieu, ville, code), c.Resultat) << VersUtf8(c.Lieu);
    EXPECT_EQ(VersUtf8(ville), c.Ville) << VersUtf8(c.Lieu);
    EXPECT_EQ(VersUtf8(code), c.Code) << VersUtf8(c.Lieu);
  }
}

struct TBaseVillesEssai {
  TBaseVillesEssai() : Base(NouvelleBaseXiTrvEssai()) {
    Villes = new TVilleDepartementServiceVilleEssai(Base->XiVille());
    Departements = new TVilleDepartementServiceDepartementEssai(Base->XiDepartement());
    Services.RecenserProxy(IServiceVille::IID, Villes->CommeInterface());
    Services.RecenserProxy(IServiceDepartement::IID, Departements->CommeInterface());
    Base->SetServices(&Services);
  }
  ~TBaseVillesEssai() { Base->SetServices(nullptr); }
  std::unique_ptr<TBaseXiTrvEssai> Base;
  TListeProxiesServicesInvocables Services;
  TVilleDepartementServiceVilleEssai* Villes;
  TVilleDepartementServiceDepartementEssai* Departements;
};

TEST(ConvertisseurVilleDepartement, CodeNumeriqueCompleteAvantRechercheEtCreation) {
  TBaseVillesEssai e;
  TConvertisseurVilleDepartement convertisseur(e.Base.get());
  uint32_t departement = 0, ville = 0;
  convertisseur.ConvertirDepuisLieu(u"Bourg (1)", departement, ville);
  TypeDepartement cree;
  e.Base->XiDepartement()->LireArticle(departement, cree);
  EXPECT_EQ(VersUtf8(cree.Code), "001");
  EXPECT_EQ(VersUtf8(cree.Libelle), "");
  // "01" finds it.
  uint32_t encore = 0;
  convertisseur.ConvertirDepuisLibelles(u"01", u"", encore, ville);
  EXPECT_EQ(encore, departement);
  EXPECT_EQ(ville, 0u);
  EXPECT_EQ(e.Departements->FCreations, 1);
  // A text that cannot be cut gives nothing.
  convertisseur.ConvertirDepuisLieu(u"(01) Bourg", departement, ville);
  EXPECT_EQ(departement, 0u);
  EXPECT_EQ(ville, 0u);
}

TEST(ConvertisseurVilleDepartement, DepartementRefuseVilleSansDepartement) {
  TBaseVillesEssai e;
  e.Departements->FRefuser = true;
  TConvertisseurVilleDepartement convertisseur(e.Base.get());
  uint32_t departement = 9, ville = 9;
  convertisseur.ConvertirDepuisLieu(u"Lyon (69)", departement, ville);
  EXPECT_EQ(departement, 0u);
  ASSERT_NE(ville, 0u);
  TypeVille creee;
  e.Base->XiVille()->LireArticle(ville, creee);
  EXPECT_EQ(VersUtf8(creee.Libelle), "Lyon");
  EXPECT_EQ(creee.NumeroDepartement, 0u);
  // The next time the town without department is found, not made again.
  uint32_t encore = 0;
  convertisseur.ConvertirDepuisLieu(u"Lyon (69)", departement, encore);
  EXPECT_EQ(encore, ville);
  EXPECT_EQ(e.Villes->FCreations, 1);
  EXPECT_EQ(e.Villes->FDeplacements, 0);
}

}  // namespace ConvertisseurVilleDepartementTest
