#include "storage/structure/NetTableTrv_Zone.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "base/tests/BaseXiTrvEssai.h"
#include "datacore/ListeProxiesServicesInvocables.h"
#include "foundation/ObjetInterfacable.h"
#include "services/interfaces/ServiceTrv_Zone.h"
#include "storage/common/I_NetBaseTessarin.h"
#include "storage/common/TypeNetCommande.h"
#include "storage/tests/NetBaseStockageEssai.h"
#include "storage/tests/NetTableEssai.h"
#include "tables/reference/tests/LignesEssai.h"

namespace NetTableTrv_ZoneTest {

using namespace NetTableEssai;

namespace {

// Creates the zones directly in the table, as users' zones.
class TServiceZoneEssai : public TObjetInterfacable, public IServiceZone {
 public:
  IServiceZone* CommeInterface() { return this; }
  explicit TServiceZoneEssai(TXiZone* ATable) : TObjetInterfacable(true), FTable(ATable) {}
  void Creer(const Chaine& ALibelle, uint32_t& ANumeroCree) override {
    ++FAppels;
    TypeZone zone{};
    zone.Libelle = ALibelle;
    ANumeroCree = CreerLigne(*FTable, zone);
  }
  int FAppels = 0;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TServiceZoneEssai, IServiceZone>(this, AIID, AObj) ||
           TObjetInterfacable::ChercherInterface(AIID, AObj);
  }

 private:
  TXiZone* FTable;
};

// The base of a teacher's grade book.
class TNetBaseTessarinZoneEssai : public TNetBaseStockageEssai, public INetBaseTessarin {
 public:
  using TNetBaseStockageEssai::TNetBaseStockageEssai;
  void DeclarerNetParametres() override {}
  TNetParametresTessarin* GetNetParametres() override { return nullptr; }

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TNetBaseTessarinZoneEssai, INetBaseTessarin>(this, AIID, AObj) ||
           TNetBaseStockageEssai::ChercherInterface(AIID, AObj);
  }
};

TClass ZoneEssaiClasse(TypeProduitMorvaneKelsa AProduit, std::initializer_list<uint8_t> AVersion,
                       bool ATessarin = false) {
  TContexteStockageEssai contexte;
  if (ATessarin) contexte.Base = std::make_unique<TNetBaseTessarinZoneEssai>(contexte.BaseXi.get());
  contexte.Base->FInstancier = [](TNetBase* ANetBase) { TInstanciateurZone::Instancier(ANetBase); };
  contexte.Base->Ouvrir(AProduit, AVersion);
  TNetXi* net = contexte.Base->GetNetXiParNom(u"ZONE");
  return net != nullptr ? net->ClassType() : nullptr;
}

// A single-byte label of 23 characters at most, in hexadecimal (24 bytes).
std::string ZoneEssaiAnsi(const std::string& ATexte) {
  std::string hexa = Hexa({static_cast<uint8_t>(ATexte.size())});
  hexa += Hexa(std::vector<uint8_t>(ATexte.begin(), ATexte.end()));
  hexa += std::string(2 * (23 - ATexte.size()), '0');
  return hexa;
}

}  // namespace

TEST(NetTableTrv_Zone, OrigineDuLibelle) {
  struct Cas {
    const char16_t* libelle;
    TypeOrigineCreationZone origine;
  };
  const Cas cas[] = {{u"PR Académie", OCZ_Pre_PRAcademie},   {u"étranger", OCZ_Pre_Etranger},
                     {u"PU ACADÉMIE", OCZ_Pre_PUAcademie},   {u"pu hors académie", OCZ_Pre_PUHorsAcademie},
                     {u"PU Hors Secteur", OCZ_Pre_PUHorsSecteur}, {u"pu secteur", OCZ_Pre_PUSecteur},
                     {u"PU Secteurs", OCZ_Utilisateur},      {u"", OCZ_Utilisateur}};
  for (const Cas& c : cas)
    EXPECT_EQ(NetTableTrv_Zone::OrigineCreationDeLibelle(c.libelle), c.origine) << VersUtf8(c.libelle);
}

TEST(NetTableTrv_Zone, EnregistrementCourantOctets) {
  auto base = NouvelleBaseXiTrvEssai();
  auto net = Mapping<TNetZone>(base.get(), base->XiZone(), u"ZONE");
  TypeZone zone{};
  zone.Ident = 3;
  zone.OrigineCreation = OCZ_Pre_PUSecteur;
  zone.Ordre = 7;
  zone.Libelle = u"Z";
  const std::string hexa = "03000000" "06" "01000000" "5A";
  EXPECT_EQ(Ecrire(*net, zone), hexa);
  const auto lu = Lire<TypeZone>(*net, hexa);
  EXPECT_EQ(lu.Ident, 3u);
  EXPECT_EQ(lu.OrigineCreation, OCZ_Pre_PUSecteur);
  EXPECT_EQ(lu.Ordre, 0u);
  EXPECT_EQ(lu.Libelle, u"Z");
}

TEST(NetTableTrv_Zone, SuppressionSansConversion) {
  auto base = NouvelleBaseXiTrvEssai();
  auto net = Mapping<TNetZone>(base.get(), base->XiZone(), u"ZONE");
  TypeNetZone stocke{};
  stocke.Ident = 3;
  stocke.OrigineCreation = static_cast<TypeOrigineCreationZone>(9);
  stocke.Libelle = u"Z";
  TypeZone zone{};
  IPtr<IResultat> erreur;
  net->ConvertirDepuisNet(stocke, zone, erreur, GenreDeNetCommande(TypeNetCommande::S));
  EXPECT_FALSE(erreur);
  EXPECT_EQ(zone.Ident, 0u);
  EXPECT_EQ(zone.Libelle, u"");
  // The same record for a creation: the unknown origin is reported.
  net->ConvertirDepuisNet(stocke, zone, erreur, GenreDeNetCommande(TypeNetCommande::C));
  ASSERT_TRUE(erreur);
  EXPECT_EQ(zone.OrigineCreation, OCZ_Utilisateur);
  TypeNetZone ecrit{};
  net->ConvertirVersNet(zone, ecrit, erreur, 1, GenreDeNetCommande(TypeNetCommande::S));
  EXPECT_EQ(ecrit.Ident, 0u);
}

TEST(NetTableTrv_Zone, FormatsSansOrigine) {
  auto base = NouvelleBaseXiTrvEssai();
  // Grades product below 12: a short string.
  auto net12 = Mapping<TNetZoneVLMAvant12_0_0>(base.get(), base->XiZone(), u"ZONE");
  TypeNetZoneVLMAvant12_0_0 stocke12{};
  stocke12.Ident = 1;
  stocke12.Libelle = u"pu secteur";
  TypeZone zone{};
  IPtr<IResultat> erreur;
  net12->ConvertirDepuisNet(stocke12, zone, erreur, 0);
  EXPECT_EQ(zone.OrigineCreation, OCZ_Pre_PUSecteur);
  stocke12.Libelle = u"PU Secteurx";
  net12->ConvertirDepuisNet(stocke12, zone, erreur, 0);
  EXPECT_EQ(zone.OrigineCreation, OCZ_Utilisateur);
  // Grades product below 11, read raw: a single-byte label in the system code page.
  auto net11 = Mapping<TNetZoneVLMAvant11_0_0>(base.get(), base->XiZone(), u"ZONE");
  const std::string hexa11 = "02000000" + ZoneEssaiAnsi("\xC9tranger");
  ASSERT_EQ(hexa11.size(), 56u);
  const auto stocke11 =
      ChaineCourteEssai::LireStocke<TypeNetZoneVLMAvant11_0_0>(&TypeInfo_TypeNetZoneVLMAvant11_0_0, hexa11, false);
  net11->ConvertirDepuisNet(stocke11, zone, erreur, 0);
  EXPECT_FALSE(erreur);
  EXPECT_EQ(zone.Ident, 2u);
  EXPECT_EQ(zone.Libelle, u"Étranger");
  EXPECT_EQ(zone.OrigineCreation, OCZ_Pre_Etranger);
  // The grade book's format: its display order is read and not kept.
  auto netT = Mapping<TNetZoneTessarinVLMAvant11_0_0>(base.get(), base->XiZone(), u"ZONE");
  const std::string hexaT = "04000000" "05000000" + ZoneEssaiAnsi("Ville");
  ASSERT_EQ(hexaT.size(), 64u);
  const auto stockeT = ChaineCourteEssai::LireStocke<TypeNetZoneTessarinVLMAvant11_0_0>(
      &TypeInfo_TypeNetZoneTessarinVLMAvant11_0_0, hexaT, false);
  zone.Ordre = 9;
  netT->ConvertirDepuisNet(stockeT, zone, erreur, 0);
  EXPECT_EQ(zone.Ident, 4u);
  EXPECT_EQ(zone.Ordre, 0u);
  EXPECT_EQ(zone.Libelle, u"Ville");
  EXPECT_EQ(zone.OrigineCreation, OCZ_Utilisateur);
  // Below 20: the stored origin is kept.
  auto net20 = Mapping<TNetZoneTrvAvant20_0_0>(base.get(), base->XiZone(), u"ZONE");
  TypeNetZoneTrvAvant20_0_0 stocke20{};
  stocke20.Ident = 6;
  stocke20.OrigineCreation = OCZ_Pre_PUAcademie;
  stocke20.Libelle = u"Autre";
  net20->ConvertirDepuisNet(stocke20, zone, erreur, 0);
  EXPECT_EQ(zone.OrigineCreation, OCZ_Pre_PUAcademie);
  EXPECT_EQ(zone.Libelle, u"Autre");
}

TEST(NetTableTrv_Zone, ChoixDuFormat) {
  EXPECT_EQ(ZoneEssaiClasse(PMK_VIRAMEL, {10, 5, 0, 0}), TNetZoneVLMAvant11_0_0::StaticClass());
  EXPECT_EQ(ZoneEssaiClasse(PMK_VIRAMEL, {10, 5, 0, 0}, true), TNetZoneTessarinVLMAvant11_0_0::StaticClass());
  EXPECT_EQ(ZoneEssaiClasse(PMK_VIRAMEL, {11, 0, 0, 0}, true), TNetZoneVLMAvant12_0_0::StaticClass());
  EXPECT_EQ(ZoneEssaiClasse(PMK_VIRAMEL, {11, 0, 0, 0}), TNetZoneVLMAvant12_0_0::StaticClass());
  EXPECT_EQ(ZoneEssaiClasse(PMK_VIRAMEL, {13, 0, 0, 0}), TNetZoneTrvAvant20_0_0::StaticClass());
  EXPECT_EQ(ZoneEssaiClasse(PMK_QEL, {17, 0, 0, 0}), TNetZoneTrvAvant20_0_0::StaticClass());
  EXPECT_EQ(ZoneEssaiClasse(PMK_QEL, {15, 0, 0, 0}), nullptr);
  EXPECT_EQ(ZoneEssaiClasse(PMK_TARVIK, {20, 0, 0, 0}), TNetZone::StaticClass());
}

TEST(NetTableTrv_Zone, SixZonesPredefinies) {
  auto base = NouvelleBaseXiTrvEssai();
  TListeProxiesServicesInvocables services;
  base->SetServices(&services);
  auto* service = new TServiceZoneEssai(base->XiZone());
  services.RecenserProxy(IServiceZone::IID, service->CommeInterface());
  TGestionnaireArticlesInitiauxZone gestionnaire(base.get(), false);
  gestionnaire.InitialiserArticlesPredefinis(false);
  EXPECT_EQ(base->XiZone()->NbArticles(), 6u);
  for (int origine = 1; origine <= 6; ++origine)
    EXPECT_NE(base->XiZone()->NumeroZoneDeOrigine(static_cast<TypeOrigineCreationZone>(origine)), 0u) << origine;
  // Nothing more the second time.
  gestionnaire.InitialiserArticlesPredefinis(false);
  EXPECT_EQ(service->FAppels, 6);
  base->SetServices(nullptr);
}

TEST(NetTableTrv_Zone, ZoneUtilisateurAdopteeEnLectureSeule) {
  auto base = NouvelleBaseXiTrvEssai();
  TypeZone etranger{};
  etranger.Libelle = TXiZone::LibelleDeOrigine(OCZ_Pre_Etranger);
  const uint32_t numero = CreerLigne(*base->XiZone(), etranger);
  TGestionnaireArticlesInitiauxZone gestionnaire(base.get(), false);
  gestionnaire.InitialiserArticlesPredefinis(true);
  EXPECT_EQ(base->XiZone()->NbArticles(), 1u);
  EXPECT_EQ(base->XiZone()->NumeroZoneDeOrigine(OCZ_Pre_Etranger), numero);
  TypeZone lue;
  base->XiZone()->LireArticle(numero, lue);
  EXPECT_EQ(lue.OrigineCreation, OCZ_Pre_Etranger);
}

TEST(NetTableTrv_Zone, GestionnaireDeclareMemeSansStockage) {
  TContexteStockageEssai contexte;
  contexte.Base->FInstancier = [](TNetBase* ANetBase) { TInstanciateurZone::Instancier(ANetBase); };
  // Too old for the table to be stored: the manager is declared all the same.
  contexte.Base->Ouvrir(PMK_TARVIK, {19, 0, 0, 0});
  EXPECT_EQ(contexte.Base->GetNetXiParNom(u"ZONE"), nullptr);
  EXPECT_NE(dynamic_cast<TGestionnaireArticlesInitiauxZone*>(
                contexte.BaseXi->GetGestionnaireArticlesInitiaux(TXiZone::StaticClass())),
            nullptr);
}

}  // namespace NetTableTrv_ZoneTest
