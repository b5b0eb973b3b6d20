#include "storage/structure/NetTableTrv_MaquetteReleve.h"

#include <gtest/gtest.h>

#include <string>

#include "base/BaseXiTrv.h"
#include "datacore/ListeProxiesServicesInvocables.h"
#include "foundation/ObjetInterfacable.h"
#include "platform/Conversions.h"
#include "platform/Exceptions.h"
#include "services/interfaces/ServiceTrv_MaquetteReleve.h"
#include "storage/tests/NetBaseMatieresEssai.h"
#include "tables/common/RessourcesTablesReference.h"
#include "tables/communication/TableTrv_Entete.h"

namespace NetTableTrv_MaquetteReleveTest {

using Type_ProduitMorvaneKelsa::CreerVersion;

namespace {

void DeclarerMaquettesReleve(TNetBase* ANetBase) { TInstanciateurMaquetteReleve::Instancier(ANetBase); }

class TServiceMaquetteReleveEssai : public TObjetInterfacable, public IServiceMaquetteReleve {
 public:
  explicit TServiceMaquetteReleveEssai(TXiMaquetteReleve* ATable) : TObjetInterfacable(true), FTable(ATable) {}
  void Creer(const Chaine& ALibelle, uint32_t& ANumeroCree) override {
    TypeMaquetteReleve maquette;
    FTable->InitialiserArticle(maquette);
    maquette.Ident = 300;
    maquette.Libelle = ALibelle;
    ANumeroCree = FTable->CreerArticle(maquette);
  }

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TServiceMaquetteReleveEssai, IServiceMaquetteReleve>(this, AIID, AObj) ||
           TObjetInterfacable::ChercherInterface(AIID, AObj);
  }

 private:
  TXiMaquetteReleve* FTable;
};

std::string ZerosMaquetteReleve(size_t ANombre) { return std::string(2 * ANombre, '0'); }

uint32_t CreerEnteteMaquetteReleve(TBaseXiTrv* ABase, uint32_t AIdent) {
  TypeEnteteCP entete;
  ABase->XiEntete()->InitialiserArticle(entete);
  entete.Ident = AIdent;
  entete.Libelle = u"En-tête " + IntToStr(AIdent);
  return ABase->XiEntete()->CreerArticle(entete);
}

uint32_t CreerMaquetteReleveEssai(TXiMaquetteReleve* ATable, const Chaine& ALibelle,
                                  TypeOrigineCreationMaquetteReleve AOrigine) {
  TypeMaquetteReleve maquette;
  ATable->InitialiserArticle(maquette);
  maquette.Ident = 40 + ATable->NbArticles();
  maquette.Libelle = ALibelle;
  maquette.OrigineCreation = AOrigine;
  return ATable->CreerArticle(maquette);
}

struct CasClasseMaquetteReleve {
  TypeProduitMorvaneKelsa Produit;
  std::initializer_list<uint8_t> Version;
  const char* Classe;
};

// The two foot blocks of the tests: framed white, unframed red.
const std::string cEsthetiqueMaquetteReleve = "01FFFFFF00" "00FF000000";

}  // namespace

TEST(NetTableTrv_MaquetteReleve, ClasseSelonProduitEtVersion) {
  const CasClasseMaquetteReleve cas[] = {
      {PMK_TARVIK, {19}, "nil"},
      {PMK_TARVIK, {20, 0, 0, 0}, "TNetMaquetteReleveVlmAvant21_0_0"},
      {PMK_TARVIK, {21}, "TNetMaquetteReleve"},
      {PMK_QEL, {19}, "nil"},
      {PMK_QEL, {20}, "nil"},
      {PMK_QEL, {20, 0, 0, 0}, "TNetMaquetteReleveVlmAvant21_0_0"},
      {PMK_QEL, {21, 0, 0}, "TNetMaquetteReleve"},
      {PMK_VIRAMEL, {10, 9}, "TNetMaquetteReleveVLMAvant11_0_0"},
      {PMK_VIRAMEL, {11}, "TNetMaquetteReleveAvant12_0_0"},
      {PMK_VIRAMEL, {12}, "TNetMaquetteReleveVLMAvantTarvik"},
      {PMK_VIRAMEL, {19}, "TNetMaquetteReleveVLMAvantTarvik"},
      {PMK_VIRAMEL, {20}, "TNetMaquetteReleveVlmAvant21_0_0"},
      {PMK_VIRAMEL, {21}, "TNetMaquetteReleve"},
  };
  for (const CasClasseMaquetteReleve& c : cas) {
    TContexteMatieresEssai contexte(c.Produit, CreerVersion(c.Version), DeclarerMaquettesReleve);
    EXPECT_EQ(contexte.ClasseNetXi(u"MAQUETTERELEVE"), c.Classe) << static_cast<int>(c.Produit);
  }
}

TEST(NetTableTrv_MaquetteReleve, OrigineDuLibelle) {
  using O = TypeOrigineCreationMaquetteReleve;
  EXPECT_EQ(NetTableTrv_MaquetteReleve::OrigineDeLibelle(u"Standard"), O::OCMR_Pre_Standard);
  EXPECT_EQ(NetTableTrv_MaquetteReleve::OrigineDeLibelle(u"  STANDARD \t"), O::OCMR_Pre_Standard);
  EXPECT_EQ(NetTableTrv_MaquetteReleve::OrigineDeLibelle(u"Standard 2"), O::OCMR_Utilisateur);
  EXPECT_EQ(NetTableTrv_MaquetteReleve::OrigineDeLibelle(u""), O::OCMR_Utilisateur);
}

TEST(NetTableTrv_MaquetteReleve, EnregistrementCourantEcritEtRelu) {
  TContexteMatieresEssai contexte(PMK_TARVIK, CreerVersion({21}), DeclarerMaquettesReleve);
  const uint32_t entete = CreerEnteteMaquetteReleve(contexte.BaseXi.get(), 9);
  TypeMaquetteReleve maquette{};
  maquette.Ident = 1;
  maquette.OrigineCreation = TypeOrigineCreationMaquetteReleve::OCMR_Pre_Standard;
  maquette.Libelle = u"Std";
  maquette.AfficherDestinataire = AD_AfficherAdresse;
  maquette.AfficherEvaluations = true;
  maquette.NomCoSignataire = u"CS";
  maquette.EsthetiqueReleve[BPR_VieScolaire] = {Boolean(true), 0x00FFFFFF};
  maquette.EsthetiqueReleve[BPR_Appreciation] = {Boolean(false), 0x000000FF};
  maquette.NumeroEntete = entete;
  const std::string hex = contexte.Ecrire(u"MAQUETTERELEVE", &maquette);
  const std::string attendu = "01000000" "01" "03000000537464" "00000000" "00" "00000000" + ZerosMaquetteReleve(12) +
                              "02" + ZerosMaquetteReleve(4) + "00000000" + ZerosMaquetteReleve(23) + "00000000" +
                              cEsthetiqueMaquetteReleve + ZerosMaquetteReleve(5) + "020000004353" +
                              ZerosMaquetteReleve(3) + "01" "09000000";
  EXPECT_EQ(hex, attendu);
  TypeMaquetteReleve lu{};
  contexte.Lire(u"MAQUETTERELEVE", hex, &lu);
  EXPECT_EQ(lu.Ident, 1u);
  EXPECT_EQ(lu.OrigineCreation, TypeOrigineCreationMaquetteReleve::OCMR_Pre_Standard);
  EXPECT_EQ(lu.Libelle, u"Std");
  EXPECT_EQ(lu.AfficherDestinataire, AD_AfficherAdresse);
  EXPECT_TRUE(lu.AfficherEvaluations);
  EXPECT_EQ(lu.NomCoSignataire, u"CS");
  EXPECT_TRUE(lu.EsthetiqueReleve[BPR_VieScolaire].AvecCadre);
  EXPECT_EQ(lu.EsthetiqueReleve[BPR_VieScolaire].CouleurFond, 0x00FFFFFF);
  EXPECT_EQ(lu.EsthetiqueReleve[BPR_Appreciation].CouleurFond, 0x000000FF);
  EXPECT_EQ(lu.NumeroEntete, entete);
  // An unknown letterhead and an addressee beyond the enumeration are
  // reported.
  std::string inconnue = attendu;
  inconnue.replace(inconnue.size() - 8, 8, "0A000000");
  EXPECT_THROW(contexte.Lire(u"MAQUETTERELEVE", inconnue, &lu), Exception);
  std::string destinataire = attendu;
  destinataire.replace(2 * 33, 2, "03");
  EXPECT_THROW(contexte.Lire(u"MAQUETTERELEVE", destinataire, &lu), Exception);
}

TEST(NetTableTrv_MaquetteReleve, AvantVingtEtUnOrigineDuLibelle) {
  TContexteMatieresEssai contexte(PMK_QEL, CreerVersion({20, 0, 0, 0}), DeclarerMaquettesReleve);
  const std::string milieu = "00" "00000000" + ZerosMaquetteReleve(12) + "01" + ZerosMaquetteReleve(4) + "00000000" +
                             ZerosMaquetteReleve(23) + "00000000" + cEsthetiqueMaquetteReleve;
  TypeMaquetteReleve lu{};
  lu.AfficherCompetences = true;
  lu.NomCoSignataire = u"avant";
  lu.NumeroEntete = 5;
  // Stored as the built-in template, labelled otherwise: a user's.
  contexte.Lire(u"MAQUETTERELEVE", "02000000" "01" "05000000" "4175747265" "00000000" + milieu, &lu);
  EXPECT_EQ(lu.OrigineCreation, TypeOrigineCreationMaquetteReleve::OCMR_Utilisateur);
  EXPECT_EQ(lu.AfficherDestinataire, AD_AfficherNom);
  EXPECT_EQ(lu.EsthetiqueReleve[BPR_Appreciation].CouleurFond, 0x000000FF);
  EXPECT_TRUE(lu.AfficherCompetences);
  EXPECT_EQ(lu.NomCoSignataire, u"avant");
  EXPECT_EQ(lu.NumeroEntete, 5u);
  // " standard " stored as a user's: the built-in one.
  contexte.Lire(u"MAQUETTERELEVE", "02000000" "00" "0A000000" "207374616E6461726420" "00000000" + milieu, &lu);
  EXPECT_EQ(lu.OrigineCreation, TypeOrigineCreationMaquetteReleve::OCMR_Pre_Standard);
}

TEST(NetTableTrv_MaquetteReleve, NotesAvantVingtChainesCourtes) {
  TContexteMatieresEssai contexte(PMK_VIRAMEL, CreerVersion({19}), DeclarerMaquettesReleve);
  // Ident, label, title, header flag, header, 11 flags, address frame,
  // addressee, 4 flags, mention, 23 flags, signatory, blocks.
  const std::string hex = "03000000" + HexCourte("STANDARD", 16) + HexCourte("Releve", 40) + "01" +
                          HexCourte("College", 30) + ZerosMaquetteReleve(11) + "01" "00" + ZerosMaquetteReleve(4) +
                          HexCourte("Mention", 40) + ZerosMaquetteReleve(4) + "01" + ZerosMaquetteReleve(18) +
                          HexCourte("Le principal", 40) + cEsthetiqueMaquetteReleve;
  ASSERT_EQ(hex.size(), 2u * 397);
  TypeMaquetteReleve lu{};
  lu.AfficherCachetEtablissement = true;
  contexte.Lire(u"MAQUETTERELEVE", hex, &lu);
  EXPECT_EQ(lu.Ident, 3u);
  EXPECT_EQ(lu.Libelle, u"STANDARD");
  EXPECT_EQ(lu.OrigineCreation, TypeOrigineCreationMaquetteReleve::OCMR_Pre_Standard);
  EXPECT_EQ(lu.TitreReleve, u"Releve");
  EXPECT_TRUE(lu.AfficherEnteteEtablissement);
  EXPECT_EQ(lu.NomEntete, u"College");
  EXPECT_TRUE(lu.AfficherCadreAdresse);
  EXPECT_EQ(lu.AfficherDestinataire, AD_NePasAfficher);
  EXPECT_EQ(lu.TexteMention, u"Mention");
  EXPECT_TRUE(lu.AfficherMoyenneGenerale);
  EXPECT_EQ(lu.NomSignataire, u"Le principal");
  EXPECT_TRUE(lu.EsthetiqueReleve[BPR_VieScolaire].AvecCadre);
  EXPECT_EQ(lu.EsthetiqueReleve[BPR_VieScolaire].CouleurFond, 0x00FFFFFF);
  EXPECT_TRUE(lu.AfficherCachetEtablissement);
  // A label longer than its capacity stops the reading.
  std::string long_ = hex;
  long_.replace(8, 4, "1100");
  EXPECT_THROW(contexte.Lire(u"MAQUETTERELEVE", long_, &lu), Exception);
}

TEST(NetTableTrv_MaquetteReleve, NotesAvantDouzeBlocsAlignes) {
  TContexteMatieresEssai contexte(PMK_VIRAMEL, CreerVersion({11}), DeclarerMaquettesReleve);
  const std::string hex = "04000000" + HexCourte("Court", 16) + HexCourte("Titre", 40) + "00" +
                          HexCourte("Tete", 30) + ZerosMaquetteReleve(11) + "02" + ZerosMaquetteReleve(4) +
                          HexCourte("", 40) + "01" + ZerosMaquetteReleve(18) +
                          "01AABBCCFFFFFF00" "0011223344332211";
  ASSERT_EQ(hex.size(), 2u * 316);
  TypeMaquetteReleve lu{};
  lu.AfficherCadreAdresse = true;
  lu.NomSignataire = u"gardé";
  contexte.Lire(u"MAQUETTERELEVE", hex, &lu);
  EXPECT_EQ(lu.Libelle, u"Court");
  EXPECT_EQ(lu.OrigineCreation, TypeOrigineCreationMaquetteReleve::OCMR_Utilisateur);
  EXPECT_EQ(lu.AfficherDestinataire, AD_AfficherAdresse);
  EXPECT_TRUE(lu.AjoutMentionNoDePage);
  EXPECT_TRUE(lu.AfficherCadreAdresse);
  EXPECT_EQ(lu.NomSignataire, u"gardé");
  EXPECT_TRUE(lu.EsthetiqueReleve[BPR_VieScolaire].AvecCadre);
  EXPECT_EQ(lu.EsthetiqueReleve[BPR_VieScolaire].CouleurFond, 0x00FFFFFF);
  EXPECT_FALSE(lu.EsthetiqueReleve[BPR_Appreciation].AvecCadre);
  EXPECT_EQ(lu.EsthetiqueReleve[BPR_Appreciation].CouleurFond, 0x11223344);
}

TEST(NetTableTrv_MaquetteReleve, NotesAvantOnzeDrapeaux) {
  TContexteMatieresEssai contexte(PMK_VIRAMEL, CreerVersion({10}), DeclarerMaquettesReleve);
  // Flags in stored order: header, address, first-then-last name, photo,
  // number, repeating, regime, previous school, absences, lateness, main
  // teacher, comment, date, coefficients, marks' averages, year and period,
  // lower and upper, centred, appreciations, by sub-service, foot, order,
  // portrait.
  const std::string drapeaux = "00" "01" "01" "00" "00" "00" "00" "00" "01" "00" "00" "00" "01" "00" "00" "00" "00"
                               "01" "00" "00" "00" "00" "00";
  const std::string hex = "05000000" + HexCourteAnsi("standard", 16) + drapeaux;
  ASSERT_EQ(hex.size(), 2 * sizeof(TypeNetMaquetteReleveVLMAvant11_0_0));
  TypeMaquetteReleve lu{};
  lu.Libelle = u"avant";
  lu.AfficherCompetences = true;
  contexte.Lire(u"MAQUETTERELEVE", hex, &lu);
  EXPECT_EQ(lu.Ident, 5u);
  EXPECT_EQ(lu.Libelle, u"standard");
  EXPECT_EQ(lu.OrigineCreation, TypeOrigineCreationMaquetteReleve::OCMR_Pre_Standard);
  EXPECT_FALSE(lu.AfficherEnteteEtablissement);
  EXPECT_EQ(lu.AfficherDestinataire, AD_AfficherNom);
  EXPECT_FALSE(lu.DestinataireNomPlusPrenom);
  EXPECT_TRUE(lu.AfficherAbsence);
  EXPECT_FALSE(lu.AfficherRetard);
  EXPECT_TRUE(lu.AfficherDateDevoir);
  EXPECT_FALSE(lu.AfficherDate);
  EXPECT_FALSE(lu.OrientationPortrait);
  // The row was first reset to a new template's defaults.
  EXPECT_FALSE(lu.AfficherCompetences);
  EXPECT_EQ(lu.TitreReleve, LoadResString(rsMaquetteReleveTitreParDefaut));
  // Without the address flag the addressee keeps its default.
  std::string sansAdresse = hex;
  sansAdresse.replace(2 * 22, 4, "0000");
  contexte.Lire(u"MAQUETTERELEVE", sansAdresse, &lu);
  EXPECT_EQ(lu.AfficherDestinataire, AD_AfficherAdresse);
  EXPECT_TRUE(lu.DestinataireNomPlusPrenom);
}

TEST(NetTableTrv_MaquetteReleve, AncienFormatNEcritPas) {
  TContexteMatieresEssai contexte(PMK_TARVIK, CreerVersion({20, 0, 0, 0}), DeclarerMaquettesReleve);
  TypeMaquetteReleve maquette{};
  EXPECT_THROW(contexte.Ecrire(u"MAQUETTERELEVE", &maquette), Exception);
}

TEST(NetTableTrv_MaquetteReleve, GestionnaireCreeLaMaquetteStandard) {
  std::unique_ptr<TBaseXiTrvEssai> base = NouvelleBaseXiTrvEssai();
  TXiMaquetteReleve* table = base->XiMaquetteReleve();
  TListeProxiesServicesInvocables services;
  IServiceMaquetteReleve& service = *new TServiceMaquetteReleveEssai(table);
  IInterface& proxy = service;
  services.RecenserProxy(IServiceMaquetteReleve::IID, &proxy);
  // A template stored as the built-in one but labelled otherwise is not it.
  const uint32_t autre =
      CreerMaquetteReleveEssai(table, u"Autre", TypeOrigineCreationMaquetteReleve::OCMR_Utilisateur);
  base->SetServices(&services);
  std::unique_ptr<TGestionnaireArticlesInitiauxMaquetteReleve> gestionnaire(
      new TGestionnaireArticlesInitiauxMaquetteReleve(base.get(), false));
  gestionnaire->CreerArticlesInitiaux(false);
  base->SetServices(nullptr);
  EXPECT_EQ(table->NbArticles(), 2u);
  const uint32_t standard = table->NumeroMaquetteStandard();
  ASSERT_NE(standard, 0u);
  EXPECT_NE(standard, autre);
  TypeMaquetteReleve lu;
  table->LireArticle(standard, lu);
  EXPECT_EQ(lu.Libelle, LoadResString(rsMaquetteReleveStandard));
  EXPECT_EQ(lu.OrigineCreation, TypeOrigineCreationMaquetteReleve::OCMR_Pre_Standard);
  // Run again: found by origin, nothing more.
  gestionnaire->CreerArticlesInitiaux(false);
  EXPECT_EQ(table->NbArticles(), 2u);
  EXPECT_EQ(table->NumeroMaquetteStandard(), standard);
}

TEST(NetTableTrv_MaquetteReleve, CopieDuServeurAdopteSansCreer) {
  std::unique_ptr<TBaseXiTrvEssai> base = NouvelleBaseXiTrvEssai();
  TXiMaquetteReleve* table = base->XiMaquetteReleve();
  std::unique_ptr<TGestionnaireArticlesInitiauxMaquetteReleve> gestionnaire(
      new TGestionnaireArticlesInitiauxMaquetteReleve(base.get(), false));
  // Nothing to adopt, no service: missing.
  EXPECT_NO_THROW(gestionnaire->CreerArticlesInitiaux(true));
  EXPECT_EQ(table->NbArticles(), 0u);
  EXPECT_EQ(table->NumeroMaquetteStandard(), 0u);
  EXPECT_NO_THROW(gestionnaire->CreerArticlesInitiaux(false));
  EXPECT_EQ(table->NumeroMaquetteStandard(), 0u);
  const uint32_t utilisateur =
      CreerMaquetteReleveEssai(table, u"Standard", TypeOrigineCreationMaquetteReleve::OCMR_Utilisateur);
  gestionnaire->CreerArticlesInitiaux(true);
  EXPECT_EQ(table->NbArticles(), 1u);
  EXPECT_EQ(table->NumeroMaquetteStandard(), utilisateur);
  TypeMaquetteReleve lu;
  table->LireArticle(utilisateur, lu);
  EXPECT_EQ(lu.OrigineCreation, TypeOrigineCreationMaquetteReleve::OCMR_Pre_Standard);
}

}  // namespace NetTableTrv_MaquetteReleveTest
