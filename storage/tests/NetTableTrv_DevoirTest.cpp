#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/BaseXiTrv.h"
#include "datacore/ListeProxiesServicesInvocables.h"
#include "foundation/ObjetInterfacable.h"
#include "platform/Exceptions.h"
#include "platform/Guid.h"
#include "services/interfaces/ServiceTrv_Devoir.h"
#include "storage/marks/NetTableTrv_Devoir.h"
#include "storage/common/TypeNetCommande.h"
#include "storage/tests/NetBaseMatieresEssai.h"
#include "tables/settings/ParametresTrv_CompteurIdentBaseDOrigine.h"
#include "tables/settings/ParametresTrv_Tessarin.h"
#include "tables/reference/tests/LignesEssai.h"
#include "tables/marks/TableTrv_Service.h"

namespace NetTableTrv_DevoirTest {

using Type_ProduitMorvaneKelsa::CreerVersion;

namespace {

void DevoirEssaiDeclarer(TNetBase* ANetBase) { TInstanciateurDevoir::Instancier(ANetBase); }

// The base of the product and version given, with one teaching service.
struct TDevoirEssai {
  TDevoirEssai(TypeProduitMorvaneKelsa AProduit, std::initializer_list<uint8_t> AVersion, bool ATessarin = false)
      : Contexte(AProduit, CreerVersion(AVersion), DevoirEssaiDeclarer, ATessarin) {
    NumeroService = CreerLigne(*Contexte.BaseXi->XiService(), Service);
  }
  TNetXi* Net() const { return Contexte.NetXi(u"DEVOIR"); }

  TContexteMatieresEssai Contexte;
  TypeService Service{};
  uint32_t NumeroService = 0;
};

// Records the assessments marked as changed by the grade book.
class TServiceDevoirEssai : public TObjetInterfacable, public IServiceDevoir {
 public:
  TServiceDevoirEssai() : TObjetInterfacable(false) {}
  void ModifierModificationClient(uint32_t ANumeroDevoir, bool AModificationClient) override {
    if (FEchec) throw Exception(u"refus du service");
    Devoirs.push_back(ANumeroDevoir);
    Valeurs.push_back(AModificationClient);
  }
  void ModifierService(uint32_t, uint32_t) override { throw Exception(u"non attendu"); }
  void Supprimer(uint32_t) override { throw Exception(u"non attendu"); }
  std::vector<uint32_t> Devoirs;
  std::vector<bool> Valeurs;
  bool FEchec = false;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TServiceDevoirEssai, IServiceDevoir>(this, AIID, AObj) ||
           TObjetInterfacable::ChercherInterface(AIID, AObj);
  }
};

}  // namespace

TEST(NetTableTrv_Devoir, ClasseSelonProduitEtVersion) {
  struct Cas {
    TypeProduitMorvaneKelsa Produit;
    std::initializer_list<uint8_t> Version;
    bool Tessarin;
    const char* Classe;
  };
  const Cas cas[] = {{PMK_VIRAMEL, {10}, false, "TNetDevoirVLMAvant11_0_0"},
                     {PMK_VIRAMEL, {10}, true, "TNetDevoirTessarinVLMAvant11_0_0"},
                     {PMK_VIRAMEL, {15}, false, "TNetDevoirVLMAvantTarvik"},
                     {PMK_VIRAMEL, {20, 5}, false, "TNetDevoirVLMAvant21_0_0"},
                     {PMK_TARVIK, {20, 5}, false, "TNetDevoirVLMAvant21_0_0"},
                     {PMK_TARVIK, {19}, false, "nil"},
                     {PMK_QEL, {21, 0, 0, 0}, false, "TNetDevoir"},
                     {PMK_TARVIK, {21, 0, 0, 0}, false, "TNetDevoir"}};
  for (const Cas& c : cas) {
    TDevoirEssai essai(c.Produit, c.Version, c.Tessarin);
    EXPECT_EQ(essai.Contexte.ClasseNetXi(u"DEVOIR"), c.Classe) << c.Produit << " " << c.Tessarin;
  }
}

TEST(NetTableTrv_Devoir, EnregistrementOctetsEtRelecture) {
  TDevoirEssai essai(PMK_TARVIK, {21, 0, 0, 0});
  TypeDevoir devoir{};
  devoir.Ident = 9;
  devoir.IdentifiantGUID = "{00112233-4455-6677-8899-AABBCCDDEEFF}"_guid;
  devoir.NumeroService = essai.NumeroService;
  devoir.DateDevoir = 45000.5;
  devoir.Coefficient = 2;
  devoir.NatureDevoir = u"DS";
  devoir.Moyenne = 0x1234;
  devoir.EcartSup = 3;
  devoir.EcartInf = 4;
  devoir.Verrouille = true;
  devoir.Bonus = true;
  devoir.Commentaire = u"é";
  devoir.Bareme = 20;
  devoir.ModificationClient = true;
  devoir.DateCreation = 45001.25;
  devoir.DatePublication = 45002.0;
  const std::string hex =
      "09000000"
      "33221100"
      "5544"
      "7766"
      "8899AABBCCDDEEFF" +
      HexCardinal(essai.Service.Ident) +
      "0000000010F9E540"
      "0200"
      "02000000"
      "4453"
      "3412"
      "0300"
      "0400"
      "01"
      "00"
      "01"
      "02000000"
      "C3A9"
      "1400"
      "00"
      "01"
      "0000000028F9E540"
      "0000000040F9E540";
  EXPECT_EQ(essai.Contexte.Ecrire(u"DEVOIR", &devoir), hex);
  TypeDevoir lu{};
  lu.EstExtraitPeriode = true;
  essai.Contexte.Lire(u"DEVOIR", hex, &lu);
  EXPECT_EQ(lu.Ident, 9u);
  EXPECT_EQ(GUIDToString(lu.IdentifiantGUID), GUIDToString(devoir.IdentifiantGUID));
  EXPECT_EQ(lu.NumeroService, essai.NumeroService);
  EXPECT_EQ(lu.DateDevoir, 45000.5);
  EXPECT_EQ(lu.Coefficient, 2);
  EXPECT_EQ(lu.NatureDevoir, u"DS");
  EXPECT_EQ(lu.Moyenne, 0x1234);
  EXPECT_EQ(lu.EcartSup, 3);
  EXPECT_EQ(lu.EcartInf, 4);
  EXPECT_TRUE(lu.Verrouille);
  EXPECT_FALSE(lu.Facultatif);
  EXPECT_TRUE(lu.Bonus);
  EXPECT_EQ(lu.Commentaire, u"é");
  EXPECT_EQ(lu.Bareme, 20);
  EXPECT_FALSE(lu.RamenerSur20);
  EXPECT_TRUE(lu.ModificationClient);
  EXPECT_EQ(lu.DateCreation, 45001.25);
  EXPECT_EQ(lu.DatePublication, 45002.0);
  // A new row is selected in the list, not in the period.
  EXPECT_TRUE(lu.EstExtraitListe);
  EXPECT_FALSE(lu.EstExtraitPeriode);
}

TEST(NetTableTrv_Devoir, SuppressionNeConvertitRien) {
  TDevoirEssai essai(PMK_TARVIK, {21, 0, 0, 0});
  auto* net = dynamic_cast<TNetDevoir*>(essai.Net());
  ASSERT_NE(net, nullptr);
  const uint8_t suppression = GenreDeNetCommande(TypeNetCommande::S);
  TypeNetDevoir stocke{};
  stocke.Ident = 8;
  stocke.IdentService = 999;
  TypeDevoir devoir{};
  devoir.Ident = 3;
  IPtr<IResultat> erreur;
  net->ConvertirDepuisNet(stocke, devoir, erreur, suppression);
  EXPECT_EQ(devoir.Ident, 3u);
  EXPECT_FALSE(erreur);
  net->ConvertirVersNet(devoir, stocke, erreur, 1, suppression);
  EXPECT_EQ(stocke.Ident, 8u);
  EXPECT_EQ(stocke.IdentService, 999u);
  EXPECT_FALSE(erreur);
  // A missing service is reported otherwise.
  net->ConvertirDepuisNet(stocke, devoir, erreur, GenreDeNetCommande(TypeNetCommande::M));
  EXPECT_EQ(devoir.NumeroService, 0u);
  EXPECT_NE(MessagesErreur(erreur).find("TXiService - IDENT = 999"), std::string::npos) << MessagesErreur(erreur);
}

TEST(NetTableTrv_Devoir, AvantVingtEtUnSansGUID) {
  TDevoirEssai essai(PMK_VIRAMEL, {20, 5});
  const std::string hex = "05000000" + HexCardinal(essai.Service.Ident) +
                          "0000000010F9E540"
                          "0100" +
                          HexCourte("DM", 10) +
                          "0A00"
                          "0000"
                          "0000"
                          "00"
                          "01"
                          "00" +
                          HexCourte("Rendu", 20) + "1400" +
                          "01"
                          "00"
                          "0000000028F9E540"
                          "0000000040F9E540";
  ASSERT_EQ(hex.size(), 2u * 111);
  TypeDevoir lu{};
  const TGUID guid = "{00112233-4455-6677-8899-AABBCCDDEEFF}"_guid;
  lu.IdentifiantGUID = guid;
  essai.Contexte.Lire(u"DEVOIR", hex, &lu);
  EXPECT_EQ(lu.Ident, 5u);
  EXPECT_EQ(lu.NumeroService, essai.NumeroService);
  EXPECT_EQ(lu.NatureDevoir, u"DM");
  EXPECT_EQ(lu.Moyenne, 10);
  EXPECT_TRUE(lu.Facultatif);
  EXPECT_EQ(lu.Commentaire, u"Rendu");
  EXPECT_EQ(lu.Bareme, 20);
  EXPECT_TRUE(lu.RamenerSur20);
  EXPECT_EQ(lu.DateCreation, 45001.25);
  EXPECT_EQ(GUIDToString(lu.IdentifiantGUID), GUIDToString(guid));
}

TEST(NetTableTrv_Devoir, NotesAvantVingtDateDeCreationUnique) {
  struct Cas {
    std::initializer_list<uint8_t> Version;
    bool Unique;
  };
  const Cas cas[] = {{{15}, true}, {{20, 5}, false}};
  for (const Cas& c : cas) {
    TDevoirEssai essai(PMK_VIRAMEL, c.Version);
    auto* net = dynamic_cast<TNetDevoirVLMAvant21_0_0*>(essai.Net());
    ASSERT_NE(net, nullptr);
    TypeNetDevoirVLMAvant21_0_0 stocke{};
    stocke.IdentService = essai.Service.Ident;
    stocke.DateCreation = 45001.25;
    TXiDevoir* devoirs = essai.Contexte.BaseXi->XiDevoir();
    TypeDevoir premier{};
    premier.IdentifiantGUID = NouveauGUID();
    stocke.Ident = 1;
    IPtr<IResultat> erreur;
    net->ConvertirDepuisNet(stocke, premier, erreur, GenreDeNetCommande(TypeNetCommande::C));
    devoirs->CreerArticle(premier);
    TypeDevoir second{};
    second.IdentifiantGUID = NouveauGUID();
    stocke.Ident = 2;
    net->ConvertirDepuisNet(stocke, second, erreur, GenreDeNetCommande(TypeNetCommande::C));
    EXPECT_FALSE(erreur) << MessagesErreur(erreur);
    EXPECT_EQ(premier.DateCreation, 45001.25);
    EXPECT_EQ(second.DateCreation != 45001.25, c.Unique) << second.DateCreation;
  }
}

TEST(NetTableTrv_Devoir, NotesAvantOnzeEtCarnet) {
  // Ident, service, date, coefficient, nature and padding, average, gaps.
  auto debut = [](uint32_t AService) {
    return "07000000" + HexCardinal(AService) +
           "0000000010F9E540"
           "0100" +
           HexCourteAnsi("DS", 10) +
           "00"
           "0C00" +
           "0100"
           "0200";
  };
  const std::string fin =
      "1400"
      "01"
      "00";
  const std::string dates =
      "0000000028F9E540"
      "0000000040F9E540";
  {
    TDevoirEssai essai(PMK_VIRAMEL, {10});
    // Deleted by the client, locked, optional, bonus, imported, comment,
    // scale, brought to 20, changed by the client, padding.
    const std::string hex = debut(essai.Service.Ident) +
                            "01"
                            "01"
                            "01"
                            "00"
                            "01" +
                            HexCourteAnsi("Bien", 20) + fin + "000000000000" + dates;
    ASSERT_EQ(hex.size(), 2u * 88);
    TypeDevoir lu{};
    essai.Contexte.Lire(u"DEVOIR", hex, &lu);
    EXPECT_EQ(lu.NumeroService, essai.NumeroService);
    EXPECT_EQ(lu.NatureDevoir, u"DS");
    EXPECT_EQ(lu.Moyenne, 12);
    EXPECT_EQ(lu.EcartSup, 1);
    EXPECT_EQ(lu.EcartInf, 2);
    EXPECT_TRUE(lu.Verrouille);
    EXPECT_TRUE(lu.Facultatif);
    EXPECT_FALSE(lu.Bonus);
    EXPECT_EQ(lu.Commentaire, u"Bien");
    EXPECT_EQ(lu.Bareme, 20);
    EXPECT_TRUE(lu.RamenerSur20);
    EXPECT_EQ(lu.DatePublication, 45002.0);
  }
  {
    TDevoirEssai essai(PMK_VIRAMEL, {10}, true);
    // Deleted by the client, locked, optional, bonus, not in the list but
    // in the period, imported, comment, scale, brought to 20, changed by the
    // client, padding.
    const std::string hex = debut(essai.Service.Ident) +
                            "00"
                            "01"
                            "00"
                            "01"
                            "00"
                            "01"
                            "01" +
                            HexCourteAnsi("Bien", 20) + fin + "00000000" + dates;
    ASSERT_EQ(hex.size(), 2u * 88);
    TypeDevoir lu{};
    essai.Contexte.Lire(u"DEVOIR", hex, &lu);
    EXPECT_EQ(lu.Commentaire, u"Bien");
    EXPECT_TRUE(lu.Bonus);
    EXPECT_EQ(lu.DateCreation, 45001.25);
    // Whatever the grade book stored, a new row takes the new rows'
    // selection.
    EXPECT_TRUE(lu.EstExtraitListe);
    EXPECT_FALSE(lu.EstExtraitPeriode);
    // A modification keeps the stored selection.
    auto* net = dynamic_cast<TNetDevoirTessarinVLMAvant11_0_0*>(essai.Net());
    ASSERT_NE(net, nullptr);
    TypeNetDevoirTessarinVLMAvant11_0_0 stocke{};
    stocke.IdentService = essai.Service.Ident;
    stocke.EstExtraitPeriode = true;
    IPtr<IResultat> erreur;
    net->ConvertirDepuisNet(stocke, lu, erreur, GenreDeNetCommande(TypeNetCommande::M));
    EXPECT_FALSE(lu.EstExtraitListe);
    EXPECT_TRUE(lu.EstExtraitPeriode);
  }
}

TEST(NetTableTrv_Devoir, ChangementDuServeurMarqueLeDevoirDuCarnet) {
  TDevoirEssai carnet(PMK_TARVIK, {21, 0, 0, 0}, true);
  TBaseXiTrv* base = carnet.Contexte.BaseXi.get();
  TServiceDevoirEssai service;
  TListeProxiesServicesInvocables liste;
  liste.RecenserProxy(IServiceDevoir::IID, static_cast<IServiceDevoir*>(&service));
  base->SetServices(&liste);
  base->ParametresTessarin()->GetCompteurIdentBaseDOrigine()->SetCompteur(u"TXiDevoir", 50);
  auto* net = dynamic_cast<TNetDevoir*>(carnet.Net());
  ASSERT_NE(net, nullptr);
  auto devoir = [&](uint32_t AIdent, bool AModificationClient) {
    TypeDevoir d{};
    d.IdentifiantGUID = NouveauGUID();
    d.NumeroService = carnet.NumeroService;
    d.ModificationClient = AModificationClient;
    d.Ident = AIdent;
    return base->XiDevoir()->CreerArticle(d);
  };
  const uint32_t origine = devoir(50, false);
  const uint32_t nouveau = devoir(51, false);
  const uint32_t dejaMarque = devoir(12, true);
  net->SignalerChangementArticle(GMA_Creation, origine, nullptr);
  net->SignalerChangementArticle(GMA_Modification, origine, nullptr);
  net->SignalerChangementArticle(GMA_Suppression, origine, nullptr);
  // Created on the server after the grade book left: marked when created,
  // not when modified.
  net->SignalerChangementArticle(GMA_Creation, nouveau, nullptr);
  net->SignalerChangementArticle(GMA_Modification, nouveau, nullptr);
  net->SignalerChangementArticle(GMA_Modification, dejaMarque, nullptr);
  net->SignalerChangementArticle(GMA_Modification, 4001, nullptr);
  EXPECT_EQ(service.Devoirs, (std::vector<uint32_t>{origine, origine, nouveau}));
  EXPECT_EQ(service.Valeurs, (std::vector<bool>{true, true, true}));
  // The service's failure becomes the command's.
  service.FEchec = true;
  EXPECT_THROW(net->SignalerChangementArticle(GMA_Modification, origine, nullptr), Exception);
  base->SetServices(nullptr);

  // Outside a grade book nothing is marked.
  TDevoirEssai serveur(PMK_TARVIK, {21, 0, 0, 0});
  auto* netServeur = dynamic_cast<TNetDevoir*>(serveur.Net());
  ASSERT_NE(netServeur, nullptr);
  TypeDevoir d{};
  d.IdentifiantGUID = NouveauGUID();
  d.Ident = 3;
  const uint32_t numero = serveur.Contexte.BaseXi->XiDevoir()->CreerArticle(d);
  EXPECT_NO_THROW(netServeur->SignalerChangementArticle(GMA_Creation, numero, nullptr));
}

}  // namespace NetTableTrv_DevoirTest
