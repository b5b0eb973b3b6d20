#include "storage/structure/NetTableTrv_Groupe.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "base/BaseXiTrv.h"
#include "datacore/ListeProxiesServicesInvocables.h"
#include "foundation/ObjetInterfacable.h"
#include "platform/Exceptions.h"
#include "services/interfaces/ServiceTrv_Groupe.h"
#include "storage/common/TypeNetCommande.h"
#include "storage/tests/NetBaseMatieresEssai.h"
#include "tables/structure/TableTrv_Niveau.h"

namespace NetTableTrv_GroupeTest {

using Type_ProduitMorvaneKelsa::CreerVersion;

namespace {

void DeclarerGroupes(TNetBase* ANetBase) { TInstanciateurGroupe::Instancier(ANetBase); }

class TServiceGroupeEssai : public TObjetInterfacable, public IServiceGroupe {
 public:
  explicit TServiceGroupeEssai(TXiGroupe* ATable) : TObjetInterfacable(true), FTable(ATable) {}
  void Creer(const Chaine& ANom, bool ACreeParQEL, bool AMAJAutoDepuisQEL, uint32_t& ANumeroCree) override {
    TypeGroupe groupe;
    FTable->InitialiserArticle(groupe);
    groupe.NomQEL = ANom;
    groupe.NomVIRAMEL = ANom;
    groupe.CreeDansQEL = ACreeParQEL;
    groupe.MAJAutoDepuisQEL = AMAJAutoDepuisQEL;
    groupe.Ident = 100 + static_cast<uint32_t>(FNbCreations);
    ANumeroCree = FTable->CreerArticle(groupe);
    ++FNbCreations;
  }
  int FNbCreations = 0;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TServiceGroupeEssai, IServiceGroupe>(this, AIID, AObj) ||
           TObjetInterfacable::ChercherInterface(AIID, AObj);
  }

 private:
  TXiGroupe* FTable;
};

TServiceGroupeEssai* RecenserServiceGroupe(TListeProxiesServicesInvocables& AServices, TXiGroupe* ATable) {
  auto* service = new TServiceGroupeEssai(ATable);
  IServiceGroupe& interfaceService = *service;
  IInterface& proxy = interfaceService;
  AServices.RecenserProxy(IServiceGroupe::IID, &proxy);
  return service;
}

uint32_t CreerGroupe(TXiGroupe* ATable, uint32_t AIdent, const Chaine& ANomQEL, const Chaine& ANomVIRAMEL) {
  TypeGroupe groupe;
  ATable->InitialiserArticle(groupe);
  groupe.Ident = AIdent;
  groupe.NomQEL = ANomQEL;
  groupe.NomVIRAMEL = ANomVIRAMEL;
  return ATable->CreerArticle(groupe);
}

TypeGroupe LireGroupe(TXiGroupe* ATable, uint32_t AIdent) {
  TypeGroupe groupe{};
  ATable->LireArticle(ATable->GetNumeroDIdent(AIdent), groupe);
  return groupe;
}

const std::string kMarqueur = "41725469";

std::vector<uint8_t> OctetsGroupeEssai(const std::string& AHex) {
  std::vector<uint8_t> octets;
  for (size_t i = 0; i + 1 < AHex.size(); i += 2) octets.push_back(static_cast<uint8_t>(std::stoul(AHex.substr(i, 2), nullptr, 16)));
  return octets;
}

std::string StockeQEL(uint32_t AIdent, const std::string& ANom, const std::string& ANomVIRAMEL) {
  return HexCardinal(AIdent) + HexCourte(ANom, 16) + HexCardinal(25) + "01" + HexCardinal(0) + HexCardinal(0) +
         HexCourte("SCONET", 16) + HexCardinal(0) + HexCourte(ANomVIRAMEL, 16);
}

struct CasClasseGroupe {
  TypeProduitMorvaneKelsa Produit;
  std::initializer_list<uint8_t> Version;
  bool Tessarin;
  const char* Classe;
};

}  // namespace

TEST(NetTableTrv_Groupe, ClasseSelonProduitEtVersion) {
  const CasClasseGroupe cas[] = {
      {PMK_TARVIK, {19}, false, "nil"},
      {PMK_TARVIK, {20, 0, 0, 0}, false, "TNetGroupeAvant21"},
      {PMK_TARVIK, {21, 0, 0, 0}, false, "TNetGroupe"},
      {PMK_QEL, {19}, false, "TNetGroupeQELAvantTarvik"},
      {PMK_QEL, {20}, false, "TNetGroupeAvant21"},
      {PMK_VIRAMEL, {10}, false, "TNetGroupeVLMAvant11_0_0"},
      {PMK_VIRAMEL, {10}, true, "TNetGroupeTessarinVLMAvant11_0_0"},
      {PMK_VIRAMEL, {11, 5}, false, "TNetGroupeVLMAvant12_0_0"},
      {PMK_VIRAMEL, {12}, false, "TNetGroupeVLMAvantTarvik"},
      {PMK_VIRAMEL, {19}, true, "TNetGroupeVLMAvantTarvik"},
      {PMK_VIRAMEL, {20}, false, "TNetGroupeAvant21"},
      {PMK_VIRAMEL, {21}, false, "TNetGroupe"},
  };
  for (const CasClasseGroupe& c : cas) {
    TContexteMatieresEssai contexte(c.Produit, CreerVersion(c.Version), DeclarerGroupes, c.Tessarin);
    EXPECT_EQ(contexte.ClasseNetXi(u"GROUPE"), c.Classe) << static_cast<int>(c.Produit) << " " << c.Tessarin;
  }
}

TEST(NetTableTrv_Groupe, EnregistrementCourantEcritEtRelu) {
  TContexteMatieresEssai contexte(PMK_TARVIK, CreerVersion({21, 0, 0, 0}), DeclarerGroupes);
  TXiNiveau* niveaux = contexte.BaseXi->XiNiveau();
  TypeNiveau niveau;
  niveaux->InitialiserArticle(niveau);
  niveau.Ident = 3;
  niveau.Libelle = u"6EME";
  const uint32_t numeroNiveau = niveaux->CreerArticle(niveau);
  ASSERT_NE(numeroNiveau, 0u);

  TypeGroupe groupe{};
  groupe.Ident = 5;
  groupe.NomQEL = u"G1";
  groupe.NomVIRAMEL = u"GV";
  groupe.CreeDansQEL = true;
  groupe.Effectif = 12;
  groupe.NumeroNiveau = numeroNiveau;
  groupe.GenreNotation = TypeGenreNotation::Semestrielle;
  groupe.NomGroupeGEP = u"S";
  groupe.EstExtrait = true;
  groupe.MAJAutoDepuisQEL = true;
  const std::string hex = contexte.Ecrire(u"GROUPE", &groupe);
  EXPECT_EQ(hex, "05000000" "00" "020000004731" "020000004756" "01" "0C000000" "00" "03000000"
                     "00000000" "02" "00000000" "0100000053" "01");

  TypeGroupe relu{};
  relu.Visible = true;
  contexte.Lire(u"GROUPE", hex, &relu);
  EXPECT_EQ(relu.Ident, 5u);
  EXPECT_EQ(relu.NomQEL, u"G1");
  EXPECT_EQ(relu.NomVIRAMEL, u"GV");
  EXPECT_EQ(relu.NumeroNiveau, numeroNiveau);
  EXPECT_EQ(relu.GenreNotation, TypeGenreNotation::Semestrielle);
  EXPECT_TRUE(relu.MAJAutoDepuisQEL);
  // Not stored: the article keeps what it had.
  EXPECT_TRUE(relu.Visible);
  EXPECT_FALSE(relu.EstExtrait);
  // A marking kind beyond the enumeration is reported.
  std::string abime = hex;
  abime.replace(2 * 31, 2, "09");
  EXPECT_THROW(contexte.Lire(u"GROUPE", abime, &relu), Exception);
}

TEST(NetTableTrv_Groupe, AvantVingtEtUnSansMiseAJourAutomatique) {
  TContexteMatieresEssai contexte(PMK_TARVIK, CreerVersion({20, 0, 0, 0}), DeclarerGroupes);
  TypeGroupe lu{};
  lu.MAJAutoDepuisQEL = true;
  contexte.Lire(u"GROUPE", "07000000" "00" "0100000041" "0100000042" "01" "03000000" "00" "00000000" "00000000" "03"
                           "00000000" "00000000",
                &lu);
  EXPECT_EQ(lu.Ident, 7u);
  EXPECT_EQ(lu.NomQEL, u"A");
  EXPECT_EQ(lu.NomVIRAMEL, u"B");
  EXPECT_EQ(lu.GenreNotation, TypeGenreNotation::Annuelle);
  EXPECT_FALSE(lu.MAJAutoDepuisQEL);
}

TEST(NetTableTrv_Groupe, EmploiDuTempsNomNotesVideRepris) {
  TContexteMatieresEssai contexte(PMK_QEL, CreerVersion({19}), DeclarerGroupes);
  TXiGroupe* groupes = contexte.BaseXi->XiGroupe();
  IPtr<IResultat> erreur;
  contexte.LireArticle(u"GROUPE", kMarqueur + StockeQEL(1, "A", "B"), erreur);
  EXPECT_EQ(MessagesErreur(erreur), "");
  // Blank grades name: the timetable name, made unique against the first group.
  contexte.LireArticle(u"GROUPE", kMarqueur + StockeQEL(2, "B", "  "), erreur);
  EXPECT_EQ(MessagesErreur(erreur), "");
  const TypeGroupe deuxieme = LireGroupe(groupes, 2);
  EXPECT_EQ(deuxieme.NomQEL, u"B");
  EXPECT_EQ(deuxieme.NomVIRAMEL, u"_B");
  EXPECT_TRUE(deuxieme.CreeDansQEL);
  EXPECT_EQ(deuxieme.Effectif, 25u);
  EXPECT_TRUE(deuxieme.CreeParRepartition);
  EXPECT_EQ(deuxieme.NomGroupeGEP, u"SCONET");
  EXPECT_FALSE(deuxieme.MAJAutoDepuisQEL);
  EXPECT_EQ(deuxieme.OrigineCreation, OCGr_Utilisateur);
}

TEST(NetTableTrv_Groupe, NotesNomEmploiDuTempsRenduUnique) {
  TContexteMatieresEssai contexte(PMK_VIRAMEL, CreerVersion({11, 5}), DeclarerGroupes);
  TXiGroupe* groupes = contexte.BaseXi->XiGroupe();
  ASSERT_NE(CreerGroupe(groupes, 50, u"A", u"Z"), 0u);
  TypeGroupe lu{};
  contexte.Lire(u"GROUPE", HexCardinal(3) + HexCourte("A", 16) + "02", &lu);
  EXPECT_EQ(lu.NomVIRAMEL, u"A");
  EXPECT_EQ(lu.NomQEL, u"_A");
  EXPECT_EQ(lu.GenreNotation, TypeGenreNotation::Semestrielle);
  EXPECT_FALSE(lu.CreeDansQEL);
  EXPECT_TRUE(lu.Visible);
  EXPECT_EQ(lu.OrigineCreation, OCGr_Utilisateur);
  // An empty stored name is the empty group.
  contexte.Lire(u"GROUPE", HexCardinal(4) + HexCourte("", 16) + "00", &lu);
  EXPECT_EQ(lu.OrigineCreation, OCGr_Vide);
}

TEST(NetTableTrv_Groupe, NotesAvantVingtNomSconet) {
  TContexteMatieresEssai contexte(PMK_VIRAMEL, CreerVersion({19}), DeclarerGroupes);
  TypeGroupe lu{};
  contexte.Lire(u"GROUPE", HexCardinal(3) + HexCourte("3A", 16) + HexCourte("3A-S", 8) + "01", &lu);
  EXPECT_EQ(lu.NomVIRAMEL, u"3A");
  EXPECT_EQ(lu.NomQEL, u"3A");
  EXPECT_EQ(lu.NomGroupeGEP, u"3A-S");
  EXPECT_EQ(lu.GenreNotation, TypeGenreNotation::Trimestrielle);
}

TEST(NetTableTrv_Groupe, NotesAvantOnzeChainesAnsi) {
  TContexteMatieresEssai contexte(PMK_VIRAMEL, CreerVersion({10}), DeclarerGroupes);
  TypeGroupe lu{};
  // "Latin\xE9" is "Latiné" in code page 1252; two padding bytes close the record.
  contexte.Lire(u"GROUPE", HexCardinal(6) + HexCourteAnsi("Latin\xE9", 16) + "03" + "0000", &lu);
  EXPECT_EQ(lu.Ident, 6u);
  EXPECT_EQ(lu.NomVIRAMEL, u"Latiné");
  EXPECT_EQ(lu.GenreNotation, TypeGenreNotation::Annuelle);
}

TEST(NetTableTrv_Groupe, CarnetDeNotesExtraitALaLectureSeulement) {
  TContexteMatieresEssai contexte(PMK_VIRAMEL, CreerVersion({10}), DeclarerGroupes, true);
  // Stored not extracted, visible, marked by half-year.
  const std::string hex = HexCardinal(8) + HexCourteAnsi("LV2", 16) + "00" "01" "02";
  TypeGroupe lu{};
  contexte.Lire(u"GROUPE", hex, &lu);
  EXPECT_TRUE(lu.EstExtrait);
  EXPECT_TRUE(lu.Visible);
  EXPECT_EQ(lu.GenreNotation, TypeGenreNotation::Semestrielle);
  EXPECT_EQ(lu.NomVIRAMEL, u"LV2");

  auto* netXi = dynamic_cast<TNetGroupeTessarinVLMAvant11_0_0*>(contexte.NetXi(u"GROUPE"));
  ASSERT_NE(netXi, nullptr);
  std::vector<uint8_t> octets = OctetsGroupeEssai(hex);
  ASSERT_EQ(octets.size(), sizeof(TypeNetGroupeTessarinVLMAvant11_0_0));
  TypeNetGroupeTessarinVLMAvant11_0_0 stocke;
  std::memcpy(&stocke, octets.data(), sizeof stocke);
  IPtr<IResultat> erreur;
  TypeGroupe modifie{};
  netXi->ConvertirDepuisNet(stocke, modifie, erreur, GenreDeNetCommande(TypeNetCommande::M));
  EXPECT_FALSE(modifie.EstExtrait);
  EXPECT_EQ(modifie.Ident, 8u);
  // A deletion command converts nothing.
  TypeGroupe supprime{};
  supprime.NomQEL = u"inchangé";
  netXi->ConvertirDepuisNet(stocke, supprime, erreur, GenreDeNetCommande(TypeNetCommande::S));
  EXPECT_EQ(supprime.Ident, 0u);
  EXPECT_EQ(supprime.NomQEL, u"inchangé");
}

TEST(NetTableTrv_Groupe, TableVideRecoitLeGroupeVide) {
  std::unique_ptr<TBaseXiTrvEssai> base = NouvelleBaseXiTrvEssai();
  TXiGroupe* table = base->XiGroupe();
  TListeProxiesServicesInvocables services;
  TServiceGroupeEssai* service = RecenserServiceGroupe(services, table);
  base->SetServices(&services);
  std::unique_ptr<TGestionnaireArticlesInitiauxGroupe> gestionnaire(
      new TGestionnaireArticlesInitiauxGroupe(base.get(), false));
  gestionnaire->PreparerArticlesInitiaux(false);
  EXPECT_EQ(service->FNbCreations, 1);
  base->SetServices(nullptr);
  ASSERT_EQ(table->NbArticles(), 1u);
  const uint32_t vide = table->NumeroGroupeVide();
  ASSERT_NE(vide, 0u);
  TypeGroupe lu;
  table->LireArticle(vide, lu);
  EXPECT_EQ(lu.OrigineCreation, OCGr_Vide);
  EXPECT_EQ(lu.NomQEL, u"");
  EXPECT_EQ(lu.NomVIRAMEL, u"");
  EXPECT_FALSE(lu.CreeDansQEL);
}

TEST(NetTableTrv_Groupe, GroupeSansNomAdopte) {
  std::unique_ptr<TBaseXiTrvEssai> base = NouvelleBaseXiTrvEssai();
  TXiGroupe* table = base->XiGroupe();
  CreerGroupe(table, 51, u"4B", u"4B");
  const uint32_t sansNom = CreerGroupe(table, 52, u"", u"X");
  ASSERT_NE(sansNom, 0u);
  std::unique_ptr<TGestionnaireArticlesInitiauxGroupe> gestionnaire(
      new TGestionnaireArticlesInitiauxGroupe(base.get(), false));
  // While the server's copy is read the group is only designated.
  gestionnaire->PreparerArticlesInitiaux(true);
  EXPECT_EQ(table->NumeroGroupeVide(), sansNom);
  TypeGroupe lu;
  table->LireArticle(sansNom, lu);
  EXPECT_EQ(lu.OrigineCreation, OCGr_Utilisateur);
  gestionnaire->PreparerArticlesInitiaux(false);
  EXPECT_EQ(table->NumeroGroupeVide(), sansNom);
  table->LireArticle(sansNom, lu);
  EXPECT_EQ(lu.OrigineCreation, OCGr_Vide);
  EXPECT_EQ(lu.NomVIRAMEL, u"");
  EXPECT_EQ(table->NbArticles(), 2u);
}

TEST(NetTableTrv_Groupe, SansServiceAucunGroupeVide) {
  std::unique_ptr<TBaseXiTrvEssai> base = NouvelleBaseXiTrvEssai();
  TXiGroupe* table = base->XiGroupe();
  CreerGroupe(table, 51, u"4B", u"4B");
  std::unique_ptr<TGestionnaireArticlesInitiauxGroupe> gestionnaire(
      new TGestionnaireArticlesInitiauxGroupe(base.get(), false));
  gestionnaire->PreparerArticlesInitiaux(false);
  EXPECT_EQ(table->NumeroGroupeVide(), 0u);
  EXPECT_EQ(table->NbArticles(), 1u);
}

}  // namespace NetTableTrv_GroupeTest
