#include "storage/structure/NetTableTrv_MEF.h"

#include <gtest/gtest.h>

#include <string>

#include "base/BaseXiTrv.h"
#include "platform/Exceptions.h"
#include "storage/common/ConvertisseursNetXiTrv.h"
#include "storage/administrative-import/NetTableTrv_MEFGEP.h"
#include "storage/administrative-import/NetTableTrv_MEFStat4GEP.h"
#include "storage/tests/NetBaseMatieresEssai.h"
#include "tables/administrative-import/TableTrv_MEFGEP.h"
#include "tables/administrative-import/TableTrv_MEFStat4GEP.h"
#include "tables/structure/TableTrv_Niveau.h"

namespace NetTableTrv_MEFTest {

using Type_ProduitMorvaneKelsa::CreerVersion;

namespace {

void DeclarerMEFEssai(TNetBase* ANetBase) {
  TInstanciateurMEFStat4GEP::Instancier(ANetBase);
  TInstanciateurMEFGEP::Instancier(ANetBase);
  TInstanciateurMEF::Instancier(ANetBase);
}

struct CasClasseMEF {
  TypeProduitMorvaneKelsa Produit;
  std::initializer_list<uint8_t> Version;
  const char* MEF;
  const char* MEFGEP;
  const char* Stat4;
};

uint32_t MEFEssaiCreerNiveau(TBaseXiTrv* ABase, uint32_t AIdent) {
  TypeNiveau niveau;
  ABase->XiNiveau()->InitialiserArticle(niveau);
  niveau.Ident = AIdent;
  niveau.Libelle = u"N" + DepuisUtf8(std::to_string(AIdent));
  return ABase->XiNiveau()->CreerArticle(niveau);
}

uint32_t MEFEssaiCreerMEFGEP(TBaseXiTrv* ABase, uint32_t AIdent) {
  TypeMEFGEP mef;
  ABase->XiMEFGEP()->InitialiserArticle(mef);
  mef.Ident = AIdent;
  mef.Code = u"G" + DepuisUtf8(std::to_string(AIdent));
  return ABase->XiMEFGEP()->CreerArticle(mef);
}

uint32_t MEFEssaiCreerStat4(TBaseXiTrv* ABase, uint32_t AIdent, const Chaine& ACode) {
  TypeMEFStat4GEP stat4;
  ABase->XiMEFStat4GEP()->InitialiserArticle(stat4);
  stat4.Ident = AIdent;
  stat4.Code = ACode;
  return ABase->XiMEFStat4GEP()->CreerArticle(stat4);
}

// A stored text of the field-by-field form: its length then UTF-8 bytes.
std::string MEFEssaiTexte(const std::string& ATexte) {
  static const char kChiffres[] = "0123456789ABCDEF";
  std::string hex = HexCardinal(static_cast<uint32_t>(ATexte.size()));
  for (unsigned char c : ATexte) {
    hex += kChiffres[c >> 4];
    hex += kChiffres[c & 0x0F];
  }
  return hex;
}

// An older grades record of 10.0.0: ident, codes and a 42-byte label.
std::string MEFEssaiVLM10(uint32_t AIdent, const std::string& ACode, const std::string& ACode2,
                          const std::string& ALibelle) {
  return HexCardinal(AIdent) + HexCourteAnsi(ACode, 6) + HexCourteAnsi(ACode2, 6) + HexCourteAnsi(ALibelle, 41);
}

}  // namespace

TEST(NetTableTrv_MEF, ClasseSelonProduitEtVersion) {
  const CasClasseMEF cas[] = {
      {PMK_TARVIK, {19}, "nil", "nil", "nil"},
      {PMK_TARVIK, {20, 0, 0, 0}, "TNetMEF", "TNetMEFGEP", "TNetMEFStat4GEP"},
      {PMK_QEL, {15}, "TNetMEFQELAvant2000", "TNetMEFGEPQELAvant1600", "TNetMEFStat4GEPTrvAvant2000"},
      {PMK_QEL, {16}, "TNetMEFQELAvant2000", "TNetMEFGEPTrvAvant2000", "TNetMEFStat4GEPTrvAvant2000"},
      {PMK_QEL, {20}, "TNetMEF", "TNetMEFGEP", "TNetMEFStat4GEP"},
      {PMK_VIRAMEL, {10, 0, 0}, "TNetMEFVLMAvant10_0_1", "nil", "nil"},
      {PMK_VIRAMEL, {10, 0, 1}, "TNetMEFVLMAvant11_0_0", "nil", "nil"},
      {PMK_VIRAMEL, {11, 9}, "TNetMEFVLMAvant12_0_0", "nil", "nil"},
      {PMK_VIRAMEL, {12, 0, 0, 0}, "TNetMEFVLMAvant2000", "TNetMEFGEPTrvAvant2000", "TNetMEFStat4GEPTrvAvant2000"},
      {PMK_VIRAMEL, {19}, "TNetMEFVLMAvant2000", "TNetMEFGEPTrvAvant2000", "TNetMEFStat4GEPTrvAvant2000"},
      {PMK_VIRAMEL, {20}, "TNetMEF", "TNetMEFGEP", "TNetMEFStat4GEP"},
  };
  for (const CasClasseMEF& c : cas) {
    TContexteMatieresEssai contexte(c.Produit, CreerVersion(c.Version), DeclarerMEFEssai);
    EXPECT_EQ(contexte.ClasseNetXi(u"MEF"), c.MEF) << static_cast<int>(c.Produit) << " " << *c.Version.begin();
    EXPECT_EQ(contexte.ClasseNetXi(u"MEFGEP"), c.MEFGEP) << static_cast<int>(c.Produit);
    EXPECT_EQ(contexte.ClasseNetXi(u"MEFSTAT4GEP"), c.Stat4) << static_cast<int>(c.Produit);
  }
}

TEST(NetTableTrv_MEF, EnregistrementCourantEcritEtRelu) {
  TContexteMatieresEssai contexte(PMK_TARVIK, CreerVersion({21, 0, 0, 0}), DeclarerMEFEssai);
  TBaseXiTrv* base = contexte.BaseXi.get();
  const uint32_t niveau = MEFEssaiCreerNiveau(base, 30);
  const uint32_t gep = MEFEssaiCreerMEFGEP(base, 40);
  TypeMEF mef{};
  mef.Ident = 5;
  mef.Matricule = u"M";
  mef.Code = u"C";
  mef.Code2 = u"D";
  mef.Libelle = u"L";
  mef.LibelleLong = u"LL";
  mef.NumeroNiveau = niveau;
  mef.NumeroMEFGEP = gep;
  mef.EffectifParClasse = 24;
  mef.EffectifMEF = 3;
  mef.CreationManuelle = true;
  const std::string hex = contexte.Ecrire(u"MEF", &mef);
  EXPECT_EQ(hex, HexCardinal(5) + MEFEssaiTexte("M") + MEFEssaiTexte("C") + MEFEssaiTexte("D") + MEFEssaiTexte("L") +
                     MEFEssaiTexte("LL") + HexCardinal(30) + HexCardinal(40) + HexCardinal(24) + HexCardinal(3) + "01");
  TypeMEF lu{};
  contexte.Lire(u"MEF", hex, &lu);
  EXPECT_EQ(lu.Ident, 5u);
  EXPECT_EQ(lu.LibelleLong, u"LL");
  EXPECT_EQ(lu.NumeroNiveau, niveau);
  EXPECT_EQ(lu.NumeroMEFGEP, gep);
  EXPECT_EQ(lu.EffectifParClasse, 24u);
  EXPECT_EQ(lu.EffectifMEF, 3u);
  EXPECT_TRUE(lu.CreationManuelle);
  // No level: ident 0 reads 0.
  mef.NumeroNiveau = 0;
  contexte.Lire(u"MEF", contexte.Ecrire(u"MEF", &mef), &lu);
  EXPECT_EQ(lu.NumeroNiveau, 0u);
}

TEST(NetTableTrv_MEF, IdentInconnuErreurDeConversion) {
  TContexteMatieresEssai contexte(PMK_TARVIK, CreerVersion({21, 0, 0, 0}), DeclarerMEFEssai);
  IPtr<IResultat> erreur;
  contexte.LireArticle(u"MEF",
                       "41725469" + HexCardinal(5) + MEFEssaiTexte("") + MEFEssaiTexte("C") + MEFEssaiTexte("") +
                           MEFEssaiTexte("") + MEFEssaiTexte("") + HexCardinal(77) + HexCardinal(0) + HexCardinal(0) +
                           HexCardinal(0) + "00",
                       erreur);
  EXPECT_NE(MessagesErreur(erreur).find("Erreur conversion"), std::string::npos) << MessagesErreur(erreur);
}

TEST(NetTableTrv_MEF, NotesDouzeADixNeufEffectifNulEtNonEcrit) {
  TContexteMatieresEssai contexte(PMK_VIRAMEL, CreerVersion({12, 0, 0, 0}), DeclarerMEFEssai);
  EXPECT_EQ(ConvertisseursNetXiTrv::Convertisseur(contexte.NetXi(u"MEF"), cNetMEFTranslateurClePrimaire), nullptr);
  const std::string hex = HexCardinal(8) + MEFEssaiTexte("") + MEFEssaiTexte("C") + MEFEssaiTexte("D") +
                          MEFEssaiTexte("") + MEFEssaiTexte("") + HexCardinal(0) + HexCardinal(0) + HexCardinal(20) +
                          HexCardinal(9) + "00";
  TypeMEF lu{};
  contexte.Lire(u"MEF", hex, &lu);
  EXPECT_EQ(lu.Code, u"C");
  EXPECT_EQ(lu.EffectifParClasse, 20u);
  EXPECT_EQ(lu.EffectifMEF, 0u);
  EXPECT_ANY_THROW(contexte.Ecrire(u"MEF", &lu));
}

TEST(NetTableTrv_MEF, EmploiDuTempsAvantVingtChainesCourtes) {
  TContexteMatieresEssai contexte(PMK_QEL, CreerVersion({19}), DeclarerMEFEssai);
  const uint32_t niveau = MEFEssaiCreerNiveau(contexte.BaseXi.get(), 31);
  TypeMEF lu{};
  contexte.Lire(u"MEF",
                HexCardinal(4) + HexCourte("MAT", 11) + HexCourte("CODE", 6) + HexCourte("C2", 5) +
                    HexCourte("LIB", 6) + HexCourte("Libelle long", 40) + HexCardinal(31) + HexCardinal(0) +
                    HexCardinal(25) + HexCardinal(2) + "01",
                &lu);
  EXPECT_EQ(lu.Ident, 4u);
  EXPECT_EQ(lu.Matricule, u"MAT");
  EXPECT_EQ(lu.Code, u"CODE");
  EXPECT_EQ(lu.Code2, u"C2");
  EXPECT_EQ(lu.Libelle, u"LIB");
  EXPECT_EQ(lu.LibelleLong, u"Libelle long");
  EXPECT_EQ(lu.NumeroNiveau, niveau);
  EXPECT_EQ(lu.EffectifMEF, 2u);
  EXPECT_TRUE(lu.CreationManuelle);
}

TEST(NetTableTrv_MEF, NotesAnciensDoublonsAbandonnesEtTraduits) {
  TContexteMatieresEssai contexte(PMK_VIRAMEL, CreerVersion({10, 0, 0}), DeclarerMEFEssai);
  TNetXi* netXi = contexte.NetXi(u"MEF");
  ASSERT_NE(ConvertisseursNetXiTrv::Convertisseur(netXi, cNetMEFTranslateurClePrimaire), nullptr);
  IPtr<IResultat> erreur;
  contexte.LireArticle(u"MEF", MEFEssaiVLM10(7, "AB", "CD", "Premier"), erreur);
  EXPECT_EQ(MessagesErreur(erreur), "");
  contexte.LireArticle(u"MEF", MEFEssaiVLM10(9, "AB", "CD", "Doublon"), erreur);
  EXPECT_EQ(MessagesErreur(erreur), "");
  TXiMEF* table = contexte.BaseXi->XiMEF();
  EXPECT_EQ(table->NbArticles(), 1u);
  TypeMEF lu;
  table->LireArticle(table->GetNumeroMEF(u"AB", u"CD"), lu);
  EXPECT_EQ(lu.Ident, 7u);
  EXPECT_EQ(lu.LibelleLong, u"Premier");
  EXPECT_EQ(lu.Matricule, u"");
  EXPECT_EQ(lu.Libelle, u"");
  EXPECT_EQ(ConvertisseursNetXiTrv::Translater(netXi, cNetMEFTranslateurClePrimaire, 7), 7u);
  EXPECT_EQ(ConvertisseursNetXiTrv::Translater(netXi, cNetMEFTranslateurClePrimaire, 9), 7u);
}

TEST(NetTableTrv_MEF, NotesAvantOnzeChainesAnsi) {
  TContexteMatieresEssai contexte(PMK_VIRAMEL, CreerVersion({10, 5}), DeclarerMEFEssai);
  TypeMEF lu{};
  const std::string hex = HexCardinal(3) + HexCourteAnsi("AB", 6) + HexCourteAnsi("CD", 6) +
                          HexCourteAnsi("Ann\xE9" "e", 40) + HexCourteAnsi("123456789012", 12);
  ASSERT_EQ(hex.size(), 2 * sizeof(TypeNetMEFVLMAvant11_0_0));
  contexte.Lire(u"MEF", hex, &lu);
  EXPECT_EQ(lu.Ident, 3u);
  EXPECT_EQ(lu.Code, u"AB");
  EXPECT_EQ(lu.Code2, u"CD");
  EXPECT_EQ(lu.LibelleLong, u"Année");
  EXPECT_EQ(lu.Matricule, u"123456789012");
  // A stored length beyond the capacity is refused, not read past the field.
  std::string abime = hex;
  abime.replace(8, 2, "09");
  EXPECT_THROW(contexte.Lire(u"MEF", abime, &lu), Exception);
}

TEST(NetTableTrv_MEF, NotesOnzeChainesCourtes) {
  TContexteMatieresEssai contexte(PMK_VIRAMEL, CreerVersion({11, 9}), DeclarerMEFEssai);
  TypeMEF lu{};
  contexte.Lire(u"MEF",
                HexCardinal(6) + HexCourte("AB", 6) + HexCourte("CD", 6) + HexCourte("Long", 40) +
                    HexCourte("MAT", 11),
                &lu);
  EXPECT_EQ(lu.Code, u"AB");
  EXPECT_EQ(lu.Code2, u"CD");
  EXPECT_EQ(lu.LibelleLong, u"Long");
  EXPECT_EQ(lu.Matricule, u"MAT");
}

TEST(NetTableTrv_MEF, ModuleAdministratifCourantEtStatistique) {
  TContexteMatieresEssai contexte(PMK_TARVIK, CreerVersion({21, 0, 0, 0}), DeclarerMEFEssai);
  const uint32_t stat4 = MEFEssaiCreerStat4(contexte.BaseXi.get(), 12, u"1234");
  TypeMEFGEP gep{};
  gep.Ident = 2;
  gep.Code = u"C";
  gep.Effectif = 30;
  gep.NumeroMEFStat4 = stat4;
  const std::string hex = contexte.Ecrire(u"MEFGEP", &gep);
  EXPECT_EQ(hex, HexCardinal(2) + MEFEssaiTexte("") + MEFEssaiTexte("C") + MEFEssaiTexte("") + MEFEssaiTexte("") +
                     MEFEssaiTexte("") + HexCardinal(30) + HexCardinal(12));
  TypeMEFGEP lu{};
  contexte.Lire(u"MEFGEP", hex, &lu);
  EXPECT_EQ(lu.NumeroMEFStat4, stat4);
  EXPECT_EQ(lu.Effectif, 30u);
  TypeMEFStat4GEP code{};
  code.Ident = 4;
  code.Code = u"9999";
  code.IndemnitePP = true;
  const std::string hexCode = contexte.Ecrire(u"MEFSTAT4GEP", &code);
  EXPECT_EQ(hexCode, HexCardinal(4) + MEFEssaiTexte("9999") + "01");
  TypeMEFStat4GEP luCode{};
  contexte.Lire(u"MEFSTAT4GEP", hexCode, &luCode);
  EXPECT_EQ(luCode.Code, u"9999");
  EXPECT_TRUE(luCode.IndemnitePP);
}

TEST(NetTableTrv_MEF, ModuleAdministratifAvantVingt) {
  TContexteMatieresEssai contexte(PMK_VIRAMEL, CreerVersion({15}), DeclarerMEFEssai);
  const uint32_t stat4 = MEFEssaiCreerStat4(contexte.BaseXi.get(), 12, u"1234");
  TypeMEFGEP lu{};
  contexte.Lire(u"MEFGEP",
                HexCardinal(2) + HexCourte("M", 11) + HexCourte("C", 6) + HexCourte("D", 5) + HexCourte("L", 6) +
                    HexCourte("LL", 40) + HexCardinal(17) + HexCardinal(12),
                &lu);
  EXPECT_EQ(lu.Matricule, u"M");
  EXPECT_EQ(lu.LibelleLong, u"LL");
  EXPECT_EQ(lu.Effectif, 17u);
  EXPECT_EQ(lu.NumeroMEFStat4, stat4);
  TypeMEFStat4GEP code{};
  contexte.Lire(u"MEFSTAT4GEP", HexCardinal(3) + HexCourte("4321", 4) + "01", &code);
  EXPECT_EQ(code.Ident, 3u);
  EXPECT_EQ(code.Code, u"4321");
  EXPECT_TRUE(code.IndemnitePP);
}

TEST(NetTableTrv_MEF, EmploiDuTempsAvantSeizeCodeStatistique) {
  TContexteMatieresEssai contexte(PMK_QEL, CreerVersion({15}), DeclarerMEFEssai);
  const uint32_t stat4 = MEFEssaiCreerStat4(contexte.BaseXi.get(), 12, u"1234");
  auto stocke = [](uint32_t AIdent, const std::string& ACode) {
    // No canary before the records below 16.
    return HexCardinal(AIdent) + HexCourte("", 11) + HexCourte("C" + std::to_string(AIdent), 6) +
           HexCourte("", 5) + HexCourte("", 6) + HexCourte("", 40) + HexCardinal(1) + HexCourte(ACode, 4);
  };
  TXiMEFGEP* table = contexte.BaseXi->XiMEFGEP();
  IPtr<IResultat> erreur;
  contexte.LireArticle(u"MEFGEP", stocke(1, ""), erreur);
  EXPECT_EQ(MessagesErreur(erreur), "");
  contexte.LireArticle(u"MEFGEP", stocke(2, "1234"), erreur);
  EXPECT_EQ(MessagesErreur(erreur), "");
  contexte.LireArticle(u"MEFGEP", stocke(3, "0000"), erreur);
  EXPECT_NE(MessagesErreur(erreur).find("Code MEF Stat4 Inexistant"), std::string::npos) << MessagesErreur(erreur);
  ASSERT_EQ(table->NbArticles(), 3u);
  const uint32_t attendus[] = {0, stat4, 0};
  for (uint32_t ident = 1; ident <= 3; ++ident) {
    TypeMEFGEP lu;
    table->LireArticle(table->GetNumeroDIdent(ident), lu);
    EXPECT_EQ(lu.NumeroMEFStat4, attendus[ident - 1]) << ident;
  }
}

}  // namespace NetTableTrv_MEFTest
