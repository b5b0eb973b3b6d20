#include "storage/people/NetTableTrv_RegimeEleve.h"

#include <gtest/gtest.h>

#include <string>

#include "base/tests/BaseXiTrvEssai.h"
#include "datacore/ListeProxiesServicesInvocables.h"
#include "foundation/ObjetInterfacable.h"
#include "services/interfaces/ServiceTrv_RegimeEleve.h"
#include "storage/tests/NetBaseStockageEssai.h"
#include "storage/tests/NetTableEssai.h"
#include "tables/reference/tests/LignesEssai.h"

namespace NetTableTrv_RegimeEleveTest {

using namespace NetTableEssai;

namespace {

// Creates the regimes directly in the table and notes each call.
class TServiceRegimeEleveEssai : public TObjetInterfacable, public IServiceRegimeEleve {
 public:
  explicit TServiceRegimeEleveEssai(TXiRegimeEleve* ATable) : TObjetInterfacable(true), FTable(ATable) {}
  void CreerSurModele(TypeRegimeEleve&, uint32_t& ANumeroCree) override { ANumeroCree = 0; }
  void Creer(const Chaine& ALibelleLong, TypeRepasEleve AGenreRegime, bool AInternat, uint32_t& ANumeroCree) override {
    FAppels += VersUtf8(ALibelleLong) + " " + std::to_string(AGenreRegime.Contient(RepasMidi)) +
               std::to_string(AGenreRegime.Contient(RepasSoir)) + std::to_string(AInternat) + ";";
    if (ALibelleLong == FRefus) throw Exception(u"refus");
    TypeRegimeEleve regime{};
    regime.LibelleLong = ALibelleLong;
    regime.GenreRegime = AGenreRegime;
    regime.Internat = AInternat;
    ANumeroCree = CreerLigne(*FTable, regime);
  }
  void ModifierLibelleLong(uint32_t, const Chaine&) override {}
  void ModifierLibelleCourt(uint32_t, const Chaine&) override {}
  void ModifierGenre(uint32_t, TypeRepasEleve) override {}
  void ModifierCodeSconet(uint32_t, const Chaine&) override {}
  void ModifierInternat(uint32_t, bool) override {}
  void Supprimer(uint32_t) override {}
  std::string FAppels;
  Chaine FRefus;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TServiceRegimeEleveEssai, IServiceRegimeEleve>(this, AIID, AObj) ||
           TObjetInterfacable::ChercherInterface(AIID, AObj);
  }

 private:
  TXiRegimeEleve* FTable;
};

// A single-byte short string of capacity N with its text, in hexadecimal.
std::string RegimeEleveEssaiAnsi(const std::string& ATexte, size_t N) {
  std::string hexa = Hexa({static_cast<uint8_t>(ATexte.size())});
  hexa += Hexa(std::vector<uint8_t>(ATexte.begin(), ATexte.end()));
  hexa += std::string(2 * (N - ATexte.size()), '0');
  return hexa;
}

// The class of the mapping the instanciator registers for that base.
TClass RegimeEleveEssaiClasse(TypeProduitMorvaneKelsa AProduit, std::initializer_list<uint8_t> AVersion) {
  TContexteStockageEssai contexte;
  contexte.Base->FInstancier = [](TNetBase* ANetBase) { TInstanciateurRegimeEleve::Instancier(ANetBase); };
  contexte.Base->Ouvrir(AProduit, AVersion);
  TNetXi* net = contexte.Base->GetNetXiParNom(u"REGIMEELEVE");
  return net != nullptr ? net->ClassType() : nullptr;
}

}  // namespace

TEST(NetTableTrv_RegimeEleve, EnregistrementCourantOctets) {
  auto base = NouvelleBaseXiTrvEssai();
  auto net = Mapping<TNetRegimeEleve>(base.get(), base->XiRegimeEleve(), u"REGIMEELEVE");
  TypeRegimeEleve regime{};
  regime.Ident = 5;
  regime.LibelleCourt = u"DP";
  regime.LibelleLong = u"DEMI";
  regime.GenreRegime = TypeRepasEleve{RepasMidi};
  regime.Internat = false;
  regime.CodeSconet = u"2";
  const std::string hexa = "05000000" "02000000" "4450" "04000000" "44454D49" "01" "00" "01000000" "32";
  EXPECT_EQ(Ecrire(*net, regime), hexa);
  const auto lu = Lire<TypeRegimeEleve>(*net, hexa);
  EXPECT_EQ(lu.Ident, 5u);
  EXPECT_EQ(lu.LibelleCourt, u"DP");
  EXPECT_EQ(lu.LibelleLong, u"DEMI");
  EXPECT_TRUE(lu.GenreRegime == TypeRepasEleve{RepasMidi});
  EXPECT_FALSE(lu.Internat);
  EXPECT_EQ(lu.CodeSconet, u"2");
}

TEST(NetTableTrv_RegimeEleve, EnregistrementBrutVLMAvant11) {
  auto base = NouvelleBaseXiTrvEssai();
  auto net = Mapping<TNetRegimeEleveVLMAvant11_0_0>(base.get(), base->XiRegimeEleve(), u"REGIMEELEVE");
  // Ident, the label (51 bytes), meals, boarding, the code (3 bytes).
  const std::string hexa = "07000000" + RegimeEleveEssaiAnsi("INTERNE", 50) + "03" "01" + RegimeEleveEssaiAnsi("21", 2);
  ASSERT_EQ(hexa.size(), 120u);
  const auto stocke = ChaineCourteEssai::LireStocke<TypeNetRegimeEleveVLMAvant11_0_0>(
      &TypeInfo_TypeNetRegimeEleveVLMAvant11_0_0, hexa, false);
  TypeRegimeEleve regime{};
  regime.LibelleCourt = u"reste";
  IPtr<IResultat> erreur;
  net->ConvertirDepuisNet(stocke, regime, erreur, 0);
  EXPECT_FALSE(erreur);
  EXPECT_EQ(regime.Ident, 7u);
  EXPECT_EQ(regime.LibelleLong, u"INTERNE");
  EXPECT_EQ(regime.LibelleCourt, u"");
  EXPECT_TRUE((regime.GenreRegime == TypeRepasEleve{RepasMidi, RepasSoir}));
  EXPECT_TRUE(regime.Internat);
  EXPECT_EQ(regime.CodeSconet, u"21");
}

TEST(NetTableTrv_RegimeEleve, EnregistrementVLMAvant12) {
  auto base = NouvelleBaseXiTrvEssai();
  auto net = Mapping<TNetRegimeEleveVLMAvant12_0_0>(base.get(), base->XiRegimeEleve(), u"REGIMEELEVE");
  TypeNetRegimeEleveVLMAvant12_0_0 stocke{};
  stocke.Ident = 3;
  stocke.LibelleLong = u"EXTERNE";
  stocke.CodeSconet = u"29";
  TypeRegimeEleve regime{};
  IPtr<IResultat> erreur;
  net->ConvertirDepuisNet(stocke, regime, erreur, 0);
  EXPECT_EQ(regime.LibelleLong, u"EXTERNE");
  EXPECT_EQ(regime.CodeSconet, u"29");
  EXPECT_TRUE(regime.GenreRegime == TypeRepasEleve{});
  // A stored length above the capacity stops the reading.
  stocke.CodeSconet.FLongueur = 3;
  EXPECT_THROW(net->ConvertirDepuisNet(stocke, regime, erreur, 0), Exception);
}

TEST(NetTableTrv_RegimeEleve, RegimeQELDuLibelle) {
  auto base = NouvelleBaseXiTrvEssai();
  auto net = Mapping<TNetRegimeQELAvant1600>(base.get(), base->XiRegimeEleve(), u"REGIMEELEVE");
  struct Cas {
    const char16_t* libelle;
    bool midi, soir, internat;
  };
  const Cas cas[] = {{u"interne", true, true, true},
                     {u"Demi-Pensionnaire", true, false, false},
                     {u"EXTERNE", false, false, false},
                     {u" INTERNE", false, false, false}};
  for (const Cas& c : cas) {
    TypeNetRegimeQELAvant1600 stocke{};
    stocke.Ident = 4;
    stocke.LibelleLong = c.libelle;
    stocke.LibelleCourt = u"court";
    stocke.CodeGEP = u"2";
    TypeRegimeEleve regime{};
    regime.Internat = true;
    IPtr<IResultat> erreur;
    net->ConvertirDepuisNet(stocke, regime, erreur, 0);
    EXPECT_EQ(regime.GenreRegime.Contient(RepasMidi), c.midi) << VersUtf8(c.libelle);
    EXPECT_EQ(regime.GenreRegime.Contient(RepasSoir), c.soir) << VersUtf8(c.libelle);
    EXPECT_EQ(static_cast<bool>(regime.Internat), c.internat) << VersUtf8(c.libelle);
    EXPECT_EQ(regime.LibelleCourt, u"court");
    EXPECT_EQ(regime.CodeSconet, u"2");
  }
}

TEST(NetTableTrv_RegimeEleve, ChoixDuFormat) {
  EXPECT_EQ(RegimeEleveEssaiClasse(PMK_VIRAMEL, {10, 5, 0, 0}), TNetRegimeEleveVLMAvant11_0_0::StaticClass());
  EXPECT_EQ(RegimeEleveEssaiClasse(PMK_VIRAMEL, {11, 5, 0, 0}), TNetRegimeEleveVLMAvant12_0_0::StaticClass());
  EXPECT_EQ(RegimeEleveEssaiClasse(PMK_VIRAMEL, {12, 0, 0, 0}), TNetRegimeEleve::StaticClass());
  EXPECT_EQ(RegimeEleveEssaiClasse(PMK_QEL, {15, 0, 0, 0}), TNetRegimeQELAvant1600::StaticClass());
  EXPECT_EQ(RegimeEleveEssaiClasse(PMK_QEL, {16, 0, 0, 0}), TNetRegimeEleve::StaticClass());
  EXPECT_EQ(RegimeEleveEssaiClasse(PMK_TARVIK, {20, 0, 0, 0}), TNetRegimeEleve::StaticClass());
  EXPECT_EQ(RegimeEleveEssaiClasse(PMK_TARVIK, {19, 0, 0, 0}), nullptr);
}

TEST(NetTableTrv_RegimeEleve, TroisRegimesPourUneTableVide) {
  auto base = NouvelleBaseXiTrvEssai();
  TListeProxiesServicesInvocables services;
  base->SetServices(&services);
  auto* service = new TServiceRegimeEleveEssai(base->XiRegimeEleve());
  services.RecenserProxy(IServiceRegimeEleve::IID, service->CommeInterface());
  TGestionnaireArticlesInitiauxRegimeEleve gestionnaire(base.get(), false);
  service->FRefus = u"EXTERNE";
  gestionnaire.InitialiserArticlesParDefaut(0);
  EXPECT_EQ(service->FAppels, "DEMI-PENSIONNAIRE 100;EXTERNE 000;INTERNE 111;");
  EXPECT_EQ(base->XiRegimeEleve()->NbArticles(), 2u);
  // Those already there are not asked for again.
  service->FAppels.clear();
  service->FRefus.clear();
  gestionnaire.InitialiserArticlesParDefaut(0);
  EXPECT_EQ(service->FAppels, "EXTERNE 000;");
  // A table that held rows once read gets none, even without the labels.
  service->FAppels.clear();
  gestionnaire.InitialiserArticlesParDefaut(1);
  EXPECT_EQ(service->FAppels, "");
  base->SetServices(nullptr);
  auto autre = NouvelleBaseXiTrvEssai();
  TGestionnaireArticlesInitiauxRegimeEleve sansService(autre.get(), false);
  EXPECT_NO_THROW(sansService.InitialiserArticlesParDefaut(0));
  EXPECT_EQ(autre->XiRegimeEleve()->NbArticles(), 0u);
}

}  // namespace NetTableTrv_RegimeEleveTest
