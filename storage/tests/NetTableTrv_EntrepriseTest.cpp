#include "storage/internships/NetTableTrv_Entreprise.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/tests/BaseXiTrvEssai.h"
#include "datacore/ListeProxiesServicesInvocables.h"
#include "foundation/DictionnaireConvertisseurs.h"
#include "foundation/ObjetInterfacable.h"
#include "services/interfaces/ServiceTrv_Coordonnees.h"
#include "storage/common/ConvertisseurVilleDepartement.h"
#include "storage/common/ConvertisseursNetXiTrv.h"
#include "storage/common/TypeNetCommande.h"
#include "storage/tests/NetBaseStockageEssai.h"
#include "storage/tests/NetTableEssai.h"
#include "tables/people/TableTrv_Civilite.h"
#include "tables/people/TableTrv_Coordonnees.h"
#include "tables/structure/TableTrv_Pays.h"
#include "tables/reference/tests/LignesEssai.h"
#include "tables/internships/TableTrv_FonctionEntreprise.h"

namespace NetTableTrv_EntrepriseTest {

using namespace NetTableEssai;

namespace {

// Creates the contact rows directly in the table and keeps them.
class TServiceCoordonneesEntrepriseEssai : public TObjetInterfacable, public IServiceCoordonnees {
 public:
  explicit TServiceCoordonneesEntrepriseEssai(TXiCoordonnees* ATable) : TObjetInterfacable(true), FTable(ATable) {}
  IServiceCoordonnees* CommeInterface() { return this; }
  void CreerSurModele(TypeCoordonnees& ACoordonnees, uint32_t& ANumeroCree) override {
    FCrees.push_back(ACoordonnees);
    ANumeroCree = CreerLigne(*FTable, ACoordonnees);
  }
  std::vector<TypeCoordonnees> FCrees;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TServiceCoordonneesEntrepriseEssai, IServiceCoordonnees>(this, AIID, AObj) ||
           TObjetInterfacable::ChercherInterface(AIID, AObj);
  }

 private:
  TXiCoordonnees* FTable;
};

// An old base of the product and version, read through the given
// instanciator, with the contact service and the converters an old
// company needs.
struct TContexteEntrepriseEssai {
  TContexteEntrepriseEssai(TypeProduitMorvaneKelsa AProduit, std::initializer_list<uint8_t> AVersion) {
    Contexte.Base->FInstancier = [](TNetBase* ANetBase) { TInstanciateurEntreprise::Instancier(ANetBase); };
    Contexte.Base->Ouvrir(AProduit, AVersion);
    Net = Contexte.Base->GetNetXiParNom(u"ENTREPRISE");
    Base()->SetServices(&Services);
    Service = new TServiceCoordonneesEntrepriseEssai(Base()->XiCoordonnees());
    Services.RecenserProxy(IServiceCoordonnees::IID, Service->CommeInterface());
  }
  ~TContexteEntrepriseEssai() { Base()->SetServices(nullptr); }
  TBaseXiTrv* Base() const { return Contexte.BaseXi.get(); }
  void AjouterConvertisseurs() {
    ConvertisseursNetXiTrv::AjouterTranslateur(Net, u"VilleDepartementAvantTarvik",
                                               new TConvertisseurVilleDepartement(Base()));
    ConvertisseursNetXiTrv::AjouterTranslateurCardinal(Net, u"FonctionVlmAvantTarvik");
  }

  TContexteStockageEssai Contexte;
  TNetXi* Net = nullptr;
  TListeProxiesServicesInvocables Services;
  TServiceCoordonneesEntrepriseEssai* Service = nullptr;
};

std::string EtrTexte(const std::string& AUtf8) {
  return Hexa32(static_cast<uint32_t>(AUtf8.size())) + Hexa(std::vector<uint8_t>(AUtf8.begin(), AUtf8.end()));
}

}  // namespace

TEST(NetTableTrv_Entreprise, EnregistrementCourantOctets) {
  auto base = NouvelleBaseXiTrvEssai();
  TypeCoordonnees coordonnees{};
  const uint32_t numeroCoordonnees = CreerLigne(*base->XiCoordonnees(), coordonnees);
  auto net = Mapping<TNetEntreprise>(base.get(), base->XiEntreprise(), u"ENTREPRISE");
  TypeEntreprise entreprise{};
  entreprise.Ident = 2;
  entreprise.NumeroCoordonnees = numeroCoordonnees;
  entreprise.RaisonSociale = u"SA";
  entreprise.NoAPE = u"1";
  entreprise.Hebergement = true;
  entreprise.TelephoneMobileResponsable.Indicatif = u"+33";
  entreprise.TelephoneMobileResponsable.Numero = u"6";
  entreprise.EstExtrait = true;
  const std::string vide = "00000000";
  const std::string hexa = "02000000" + Hexa32(coordonnees.Ident) + EtrTexte("SA") + vide + vide + vide + vide + vide +
                           vide + vide + vide + vide + vide + vide + EtrTexte("1") + vide + vide + "01" +
                           EtrTexte("6") + EtrTexte("+33") + vide;
  EXPECT_EQ(Ecrire(*net, entreprise), hexa);
  const auto lu = Lire<TypeEntreprise>(*net, hexa);
  EXPECT_EQ(lu.NumeroCoordonnees, numeroCoordonnees);
  EXPECT_EQ(lu.NoAPE, u"1");
  EXPECT_TRUE(lu.Hebergement);
  EXPECT_EQ(lu.TelephoneMobileResponsable.Indicatif, u"+33");
  EXPECT_EQ(lu.TelephoneMobileResponsable.Numero, u"6");
  EXPECT_TRUE(lu.EstExtrait);
  // A modification keeps the flag the row had.
  TypeNetEntreprise stocke{};
  TypeEntreprise modifiee{};
  modifiee.EstExtrait = false;
  IPtr<IResultat> erreur;
  net->ConvertirDepuisNet(stocke, modifiee, erreur, GenreDeNetCommande(TypeNetCommande::M));
  EXPECT_FALSE(modifiee.EstExtrait);
}

TEST(NetTableTrv_Entreprise, CoordonneesDesAnciennesEntreprises) {
  TContexteEntrepriseEssai c(PMK_VIRAMEL, {19, 0, 0, 0});
  auto* net = dynamic_cast<TNetEntrepriseVLMAvantTarvik*>(c.Net);
  ASSERT_NE(net, nullptr);
  TypeNetEntrepriseVLMAvantTarvik stocke{};
  stocke.Ident = 4;
  stocke.Raisonsociale = u"Garage";
  TypeEntreprise entreprise{};
  IPtr<IResultat> erreur;
  // Without the towns' converter the reading of the base fails.
  stocke.Adresse1 = u"1 rue";
  EXPECT_THROW(net->ConvertirDepuisNet(stocke, entreprise, erreur, 0), EListError);
  c.AjouterConvertisseurs();
  // Nothing to keep: no contact row.
  stocke.Adresse1.clear();
  net->ConvertirDepuisNet(stocke, entreprise, erreur, 0);
  EXPECT_EQ(entreprise.NumeroCoordonnees, 0u);
  EXPECT_TRUE(c.Service->FCrees.empty());
  // Only a country: a contact row.
  TypePays pays{};
  const uint32_t numeroPays = CreerLigne(*c.Base()->XiPays(), pays);
  stocke.IdentPays = pays.Ident;
  stocke.TelephoneFixe = u"01";
  stocke.NumeroFax = u"02";
  stocke.NumeroFaxResponsable = u"03";
  net->ConvertirDepuisNet(stocke, entreprise, erreur, 0);
  ASSERT_EQ(c.Service->FCrees.size(), 1u);
  EXPECT_NE(entreprise.NumeroCoordonnees, 0u);
  EXPECT_EQ(c.Service->FCrees[0].NumeroPays, numeroPays);
  EXPECT_EQ(c.Service->FCrees[0].TelephoneFixe, u"01");
  EXPECT_EQ(c.Service->FCrees[0].AutreTelephone, u"02");
  EXPECT_FALSE(c.Service->FCrees[0].EmailAutorise);
  EXPECT_EQ(entreprise.RaisonSociale, u"Garage");
  EXPECT_EQ(entreprise.FaxResponsable, u"03");
  EXPECT_TRUE(entreprise.EstExtrait);
}

TEST(NetTableTrv_Entreprise, CiviliteEtFonctionAvant12) {
  TContexteEntrepriseEssai c(PMK_VIRAMEL, {11, 0, 0, 0});
  auto* net = dynamic_cast<TNetEntrepriseVLMAvant12_0_0*>(c.Net);
  ASSERT_NE(net, nullptr);
  c.AjouterConvertisseurs();
  TypeCivilite sansNom{};
  const uint32_t numeroSansNom = CreerLigne(*c.Base()->XiCivilite(), sansNom);
  TypeCivilite madame{};
  madame.Nom = u"Mme";
  const uint32_t numeroMadame = CreerLigne(*c.Base()->XiCivilite(), madame);
  TypeFonctionEntreprise fonction{};
  const uint32_t numeroFonction = CreerLigne(*c.Base()->XiFonctionEntreprise(), fonction);
  ConvertisseursNetXiTrv::AjouterTranslation(net, u"FonctionVlmAvantTarvik", 70, fonction.Ident);
  TypeNetEntrepriseVLMAvant12_0_0 stocke{};
  stocke.Ident = 5;
  stocke.Raisonsociale = u"SARL";
  stocke.IdentCiviliteResponsable = sansNom.Ident;
  stocke.IdentFonctionResponsable = 70;
  TypeEntreprise entreprise{};
  IPtr<IResultat> erreur;
  net->ConvertirDepuisNet(stocke, entreprise, erreur, GenreDeNetCommande(TypeNetCommande::M));
  EXPECT_FALSE(erreur) << Messages(erreur);
  EXPECT_NE(numeroSansNom, 0u);
  EXPECT_EQ(entreprise.NumeroCiviliteResponsable, 0u);
  EXPECT_EQ(entreprise.NumeroFonctionResponsable, numeroFonction);
  EXPECT_EQ(entreprise.RaisonSociale, u"SARL");
  EXPECT_TRUE(entreprise.EstExtrait);
  stocke.IdentCiviliteResponsable = madame.Ident;
  net->ConvertirDepuisNet(stocke, entreprise, erreur, 0);
  EXPECT_EQ(entreprise.NumeroCiviliteResponsable, numeroMadame);
}

TEST(NetTableTrv_Entreprise, ChoixDuFormat) {
  const auto classe = [](TypeProduitMorvaneKelsa AProduit, std::initializer_list<uint8_t> AVersion) -> TClass {
    TContexteStockageEssai contexte;
    contexte.Base->FInstancier = [](TNetBase* ANetBase) { TInstanciateurEntreprise::Instancier(ANetBase); };
    contexte.Base->Ouvrir(AProduit, AVersion);
    TNetXi* net = contexte.Base->GetNetXiParNom(u"ENTREPRISE");
    return net != nullptr ? net->ClassType() : nullptr;
  };
  EXPECT_EQ(classe(PMK_VIRAMEL, {10, 0, 0, 0}), TNetEntrepriseVLMAvant11_0_0::StaticClass());
  EXPECT_EQ(classe(PMK_VIRAMEL, {11, 0, 0, 0}), TNetEntrepriseVLMAvant12_0_0::StaticClass());
  EXPECT_EQ(classe(PMK_VIRAMEL, {12, 0, 0, 0}), TNetEntrepriseVLMAvantTarvik::StaticClass());
  EXPECT_EQ(classe(PMK_VIRAMEL, {20, 0, 0, 0}), TNetEntreprise::StaticClass());
  EXPECT_EQ(classe(PMK_QEL, {19, 0, 0, 0}), nullptr);
}

}  // namespace NetTableTrv_EntrepriseTest
