#include "storage/structure/NetTableTrv_Ville.h"

#include <gtest/gtest.h>

#include <string>

#include "base/tests/BaseXiTrvEssai.h"
#include "datacore/ListeProxiesServicesInvocables.h"
#include "foundation/ObjetInterfacable.h"
#include "services/interfaces/ServiceTrv_Departement.h"
#include "storage/tests/NetBaseStockageEssai.h"
#include "storage/tests/NetTableEssai.h"
#include "tables/structure/TableTrv_Departement.h"
#include "tables/reference/tests/LignesEssai.h"

namespace NetTableTrv_VilleTest {

using namespace NetTableEssai;

namespace {

class TServiceDepartementEssai : public TObjetInterfacable, public IServiceDepartement {
 public:
  explicit TServiceDepartementEssai(TXiDepartement* ATable) : TObjetInterfacable(true), FTable(ATable) {}
  void CreerSurModele(TypeDepartement&, uint32_t& ANumeroCree) override { ANumeroCree = 0; }
  void Creer(const Chaine& ACode, const Chaine& ALibelle, uint32_t& ANumeroCree) override {
    FAppels += VersUtf8(ACode) + ":" + VersUtf8(ALibelle) + ";";
    if (FRefuser) throw Exception(u"refus");
    TypeDepartement departement{0, ACode, ALibelle};
    ANumeroCree = CreerLigne(*FTable, departement);
  }
  void Modifier(uint32_t, TypeDepartement&) override {}
  void ModifierCode(uint32_t, const Chaine&) override {}
  void ModifierLibelle(uint32_t, const Chaine&) override {}
  void Supprimer(uint32_t) override {}
  std::string FAppels;
  bool FRefuser = false;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TServiceDepartementEssai, IServiceDepartement>(this, AIID, AObj) ||
           TObjetInterfacable::ChercherInterface(AIID, AObj);
  }

 private:
  TXiDepartement* FTable;
};

TypeVille VilleEssaiLireQEL(TNetVilleQELAvantTarvik& ANet, const char16_t* ACode, IPtr<IResultat>& AErreur) {
  TypeNetVilleQELAvantTarvik stocke{};
  stocke.Ident = 30;
  stocke.Libelle = u"NICE";
  stocke.CodeDepartement = ACode;
  stocke.CodeCommuneInsee = u"06088";
  TypeVille ville{};
  ANet.ConvertirDepuisNet(stocke, ville, AErreur, 0);
  return ville;
}

}  // namespace

TEST(NetTableTrv_Ville, EnregistrementCourantOctets) {
  auto base = NouvelleBaseXiTrvEssai();
  TypeDepartement departement{0, u"069", u"RHONE"};
  const uint32_t numeroDepartement = CreerLigne(*base->XiDepartement(), departement);
  const uint32_t identDepartement = base->XiDepartement()->GetIdentDeNumero(numeroDepartement);
  auto net = Mapping<TNetVille>(base.get(), base->XiVille(), u"VILLE");
  const TypeVille ville{12, u"LYON", numeroDepartement, u"69123"};
  const std::string hexa = "0C000000" "04000000" "4C594F4E" + Hexa32(identDepartement) + "05000000" "3639313233";
  EXPECT_EQ(Ecrire(*net, ville), hexa);
  const auto lu = Lire<TypeVille>(*net, hexa);
  EXPECT_EQ(lu.Libelle, u"LYON");
  EXPECT_EQ(lu.NumeroDepartement, numeroDepartement);
  EXPECT_EQ(lu.CodeCommuneInsee, u"69123");
}

TEST(NetTableTrv_Ville, DepartementInconnuSignale) {
  auto base = NouvelleBaseXiTrvEssai();
  auto net = Mapping<TNetVille>(base.get(), base->XiVille(), u"VILLE");
  TypeNetVille stocke{};
  stocke.Ident = 2;
  stocke.Libelle = u"X";
  stocke.IdentDepartement = 99;
  TypeVille ville{};
  IPtr<IResultat> erreur;
  net->ConvertirDepuisNet(stocke, ville, erreur, 0);
  EXPECT_EQ(ville.NumeroDepartement, 0u);
  EXPECT_EQ(Messages(erreur), "Erreur conversion déserialisation TXiVille / Article inexistant TXiDepartement - IDENT = 99");
  // No department: no error.
  stocke.IdentDepartement = 0;
  net->ConvertirDepuisNet(stocke, ville, erreur, 0);
  EXPECT_FALSE(erreur);
}

TEST(NetTableTrv_Ville, DepartementQELParCodeOuCree) {
  auto base = NouvelleBaseXiTrvEssai();
  TListeProxiesServicesInvocables services;
  base->SetServices(&services);
  auto* service = new TServiceDepartementEssai(base->XiDepartement());
  services.RecenserProxy(IServiceDepartement::IID, service->CommeInterface());
  TypeDepartement rhone{0, u"069", u"RHONE"};
  const uint32_t numeroRhone = CreerLigne(*base->XiDepartement(), rhone);
  auto net = Mapping<TNetVilleQELAvantTarvik>(base.get(), base->XiVille(), u"VILLE");
  IPtr<IResultat> erreur;

  // Found by its normalised code.
  TypeVille ville = VilleEssaiLireQEL(*net, u" 69", erreur);
  EXPECT_EQ(ville.NumeroDepartement, numeroRhone);
  EXPECT_EQ(ville.Libelle, u"NICE");
  EXPECT_EQ(ville.CodeCommuneInsee, u"06088");

  // Code 6: department 006 made with the label 6; the second town finds it.
  ville = VilleEssaiLireQEL(*net, u"6", erreur);
  const uint32_t numeroAlpes = ville.NumeroDepartement;
  ASSERT_NE(numeroAlpes, 0u);
  TypeDepartement alpes{};
  base->XiDepartement()->LireArticle(numeroAlpes, alpes);
  EXPECT_EQ(alpes.Code, u"006");
  EXPECT_EQ(alpes.Libelle, u"6");
  ville = VilleEssaiLireQEL(*net, u"6", erreur);
  EXPECT_EQ(ville.NumeroDepartement, numeroAlpes);
  EXPECT_EQ(service->FAppels, "006:6;");

  // No code: no department, nothing made.
  ville = VilleEssaiLireQEL(*net, u"", erreur);
  EXPECT_EQ(ville.NumeroDepartement, 0u);
  EXPECT_EQ(service->FAppels, "006:6;");

  // A refused creation is not swallowed: it ends the reading of the file.
  service->FRefuser = true;
  EXPECT_THROW(VilleEssaiLireQEL(*net, u"2a", erreur), Exception);
  EXPECT_EQ(service->FAppels, "006:6;2A:2a;");
  base->SetServices(nullptr);
}

TEST(NetTableTrv_Ville, ChoixDuFormat) {
  struct Cas {
    TypeProduitMorvaneKelsa produit;
    std::initializer_list<uint8_t> version;
    TClass classe;
  };
  const Cas cas[] = {{PMK_QEL, {15, 0, 0, 0}, TNetVilleQELAvantTarvik::StaticClass()},
                     {PMK_QEL, {16, 0, 0, 0}, TNetVille::StaticClass()},
                     {PMK_VIRAMEL, {11, 0, 0, 0}, nullptr},
                     {PMK_VIRAMEL, {12, 0, 0, 0}, TNetVille::StaticClass()},
                     {PMK_TARVIK, {20, 0, 0, 0}, TNetVille::StaticClass()}};
  for (const Cas& c : cas) {
    TContexteStockageEssai contexte;
    contexte.Base->FInstancier = [](TNetBase* ANetBase) { TInstanciateurVille::Instancier(ANetBase); };
    contexte.Base->Ouvrir(c.produit, c.version);
    TNetXi* net = contexte.Base->GetNetXiParNom(u"VILLE");
    EXPECT_EQ(net != nullptr ? net->ClassType() : nullptr, c.classe) << int(c.produit) << " " << int(*c.version.begin());
    // Always in the base's only (main) file.
    if (net != nullptr) {
      EXPECT_EQ(contexte.Base->NbFichiers(), 1);
    }
  }
}

}  // namespace NetTableTrv_VilleTest
