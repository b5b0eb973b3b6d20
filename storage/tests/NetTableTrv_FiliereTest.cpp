#include "storage/structure/NetTableTrv_Filiere.h"

#include <gtest/gtest.h>

#include "base/BaseXiTrv.h"
#include "datacore/ListeProxiesServicesInvocables.h"
#include "foundation/ObjetInterfacable.h"
#include "platform/Exceptions.h"
#include "services/interfaces/ServiceTrv_Filiere.h"
#include "storage/tests/NetBaseMatieresEssai.h"
#include "tables/common/CleIndex.h"

namespace NetTableTrv_FiliereTest {

using Type_ProduitMorvaneKelsa::CreerVersion;

namespace {

void DeclarerFilieres(TNetBase* ANetBase) { TInstanciateurFiliere::Instancier(ANetBase); }

class TServiceFiliereEssai : public TObjetInterfacable, public IServiceFiliere {
 public:
  explicit TServiceFiliereEssai(TXiFiliere* ATable) : TObjetInterfacable(true), FTable(ATable) {}
  void Creer(TypeGenreFiliere AGenre, const Chaine& ALibelleCourt, const Chaine& ALibelleLong,
             uint32_t& ANumeroCree) override {
    TypeFiliere filiere;
    FTable->InitialiserArticle(filiere);
    filiere.Genre = AGenre;
    filiere.LibelleCourt = ALibelleCourt;
    filiere.LibelleLong = ALibelleLong;
    filiere.Ident = FProchainIdent++;
    ANumeroCree = FTable->CreerArticle(filiere);
  }

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TServiceFiliereEssai, IServiceFiliere>(this, AIID, AObj) ||
           TObjetInterfacable::ChercherInterface(AIID, AObj);
  }

 private:
  TXiFiliere* FTable;
  uint32_t FProchainIdent = 100;
};

void RecenserServiceFiliere(TListeProxiesServicesInvocables& AServices, TXiFiliere* ATable) {
  IServiceFiliere& service = *new TServiceFiliereEssai(ATable);
  IInterface& proxy = service;
  AServices.RecenserProxy(IServiceFiliere::IID, &proxy);
}

uint32_t CreerFiliereEssai(TXiFiliere* ATable, uint32_t AIdent, TypeGenreFiliere AGenre, const Chaine& ALibelle) {
  TypeFiliere filiere;
  ATable->InitialiserArticle(filiere);
  filiere.Ident = AIdent;
  filiere.Genre = AGenre;
  filiere.LibelleCourt = ALibelle;
  return ATable->CreerArticle(filiere);
}

uint32_t FiliereDOrigine(TXiFiliere* ATable, TypeOrigineCreationFiliere AOrigine) {
  return NumeroDeCle(ATable->FIndexOrigineCreation, {AOrigine});
}

struct CasClasseFiliere {
  TypeProduitMorvaneKelsa Produit;
  std::initializer_list<uint8_t> Version;
  const char* Classe;
};

}  // namespace

TEST(NetTableTrv_Filiere, ClasseSelonProduitEtVersion) {
  const CasClasseFiliere cas[] = {
      {PMK_TARVIK, {19}, "nil"},
      {PMK_TARVIK, {20, 0, 0, 0}, "TNetFiliere"},
      {PMK_QEL, {19}, "nil"},
      {PMK_QEL, {20, 0, 0, 0}, "TNetFiliere"},
      {PMK_VIRAMEL, {10}, "TNetFiliereVLMAvant11_0_0"},
      {PMK_VIRAMEL, {11}, "TNetFiliereVLMAvantTarvik"},
      {PMK_VIRAMEL, {19, 9}, "TNetFiliereVLMAvantTarvik"},
      {PMK_VIRAMEL, {20}, "TNetFiliere"},
  };
  for (const CasClasseFiliere& c : cas) {
    TContexteMatieresEssai contexte(c.Produit, CreerVersion(c.Version), DeclarerFilieres);
    EXPECT_EQ(contexte.ClasseNetXi(u"FILIERE"), c.Classe) << static_cast<int>(c.Produit);
  }
}

TEST(NetTableTrv_Filiere, EnregistrementCourantEcritEtRelu) {
  TContexteMatieresEssai contexte(PMK_TARVIK, CreerVersion({21, 0, 0, 0}), DeclarerFilieres);
  TypeFiliere filiere{};
  filiere.Ident = 12;
  filiere.OrigineCreation = OCF_Pre_Lycee_1ereS;
  filiere.Genre = TypeGenreFiliere::Lycee;
  filiere.LibelleCourt = u"1S";
  filiere.LibelleLong = u"";
  filiere.Visible = true;
  const std::string hex = contexte.Ecrire(u"FILIERE", &filiere);
  EXPECT_EQ(hex, "0C000000" "09" "01" "020000003153" "00000000" "01");
  TypeFiliere lu{};
  contexte.Lire(u"FILIERE", hex, &lu);
  EXPECT_EQ(lu.OrigineCreation, OCF_Pre_Lycee_1ereS);
  EXPECT_EQ(lu.Genre, TypeGenreFiliere::Lycee);
  EXPECT_EQ(lu.LibelleCourt, u"1S");
  EXPECT_TRUE(lu.Visible);
  // A genre or an origin beyond the enumeration is reported.
  EXPECT_THROW(contexte.Lire(u"FILIERE", "0C000000" "09" "03" "020000003153" "00000000" "01", &lu), Exception);
  EXPECT_THROW(contexte.Lire(u"FILIERE", "0C000000" "29" "01" "020000003153" "00000000" "01", &lu), Exception);
}

TEST(NetTableTrv_Filiere, NotesAvantVingtOrigineDuLibelleNettoye) {
  TContexteMatieresEssai contexte(PMK_VIRAMEL, CreerVersion({19}), DeclarerFilieres);
  TypeFiliere lu{};
  contexte.Lire(u"FILIERE", "0D000000" "01" + HexCourte("  terminale s  ", 80) + HexCourte("TS", 80) + "01", &lu);
  EXPECT_EQ(lu.Ident, 13u);
  EXPECT_EQ(lu.OrigineCreation, OCF_Pre_Lycee_TerS);
  EXPECT_EQ(lu.Genre, TypeGenreFiliere::Lycee);
  EXPECT_EQ(lu.LibelleLong, u"TS");
  EXPECT_TRUE(lu.Visible);
  contexte.Lire(u"FILIERE", "0D000000" "01" + HexCourte("Terminale X", 80) + HexCourte("", 80) + "00", &lu);
  EXPECT_EQ(lu.OrigineCreation, OCF_Utilisateur);
}

TEST(NetTableTrv_Filiere, NotesAvantOnzeChainesAnsi) {
  TContexteMatieresEssai contexte(PMK_VIRAMEL, CreerVersion({10}), DeclarerFilieres);
  TypeFiliere lu{};
  contexte.Lire(u"FILIERE", "0E000000" "00" + HexCourteAnsi("6\xE8me", 80) + HexCourteAnsi("Sixi\xE8me", 80) + "01",
                &lu);
  EXPECT_EQ(lu.LibelleCourt, u"6ème");
  EXPECT_EQ(lu.LibelleLong, u"Sixième");
  EXPECT_EQ(lu.OrigineCreation, OCF_Pre_College_6eme);
  EXPECT_EQ(lu.Genre, TypeGenreFiliere::College);
}

TEST(NetTableTrv_Filiere, FilieresPredefiniesCreeesOuAdoptees) {
  std::unique_ptr<TBaseXiTrvEssai> base = NouvelleBaseXiTrvEssai();
  TXiFiliere* table = base->XiFiliere();
  const uint32_t lycee = CreerFiliereEssai(table, 50, TypeGenreFiliere::Lycee, u"1ère S");
  const uint32_t college = CreerFiliereEssai(table, 51, TypeGenreFiliere::College, u"1ère S");
  TListeProxiesServicesInvocables services;
  RecenserServiceFiliere(services, table);
  base->SetServices(&services);
  std::unique_ptr<TGestionnaireArticlesInitiauxFiliere> gestionnaire(
      new TGestionnaireArticlesInitiauxFiliere(base.get(), false));
  gestionnaire->CreerArticlesInitiaux(false);
  base->SetServices(nullptr);
  // Forty built-in streams, one of them adopted, and the college stream left alone.
  EXPECT_EQ(table->NbArticles(), 41u);
  EXPECT_EQ(FiliereDOrigine(table, OCF_Pre_Lycee_1ereS), lycee);
  TypeFiliere lu;
  table->LireArticle(college, lu);
  EXPECT_EQ(lu.OrigineCreation, OCF_Utilisateur);
  const uint32_t autres = FiliereDOrigine(table, OCF_Pre_Pro_AutresPro);
  ASSERT_NE(autres, 0u);
  table->LireArticle(autres, lu);
  EXPECT_EQ(lu.LibelleCourt, u"Autres niveaux de second cycle professionnel");
  EXPECT_EQ(lu.Genre, TypeGenreFiliere::Professionnel);
  EXPECT_EQ(lu.LibelleLong, u"");
  // Every built-in label is recognised by the older formats.
  for (int i = OCF_Pre_College_6eme; i <= OCF_Pre_Pro_AutresPro; ++i) {
    const auto origine = static_cast<TypeOrigineCreationFiliere>(i);
    EXPECT_EQ(TXiFiliere::OrigineDeLibelle(NetTableTrv_Filiere::LibelleFilierePredefinie(origine)), origine) << i;
  }
}

TEST(NetTableTrv_Filiere, CopieDuServeurNeCreeNiAdopte) {
  std::unique_ptr<TBaseXiTrvEssai> base = NouvelleBaseXiTrvEssai();
  TXiFiliere* table = base->XiFiliere();
  const uint32_t lycee = CreerFiliereEssai(table, 50, TypeGenreFiliere::Lycee, u"1ère S");
  TListeProxiesServicesInvocables services;
  RecenserServiceFiliere(services, table);
  base->SetServices(&services);
  std::unique_ptr<TGestionnaireArticlesInitiauxFiliere> gestionnaire(
      new TGestionnaireArticlesInitiauxFiliere(base.get(), false));
  gestionnaire->CreerArticlesInitiaux(true);
  base->SetServices(nullptr);
  EXPECT_EQ(table->NbArticles(), 1u);
  TypeFiliere lu;
  table->LireArticle(lycee, lu);
  EXPECT_EQ(lu.OrigineCreation, OCF_Utilisateur);
}

}  // namespace NetTableTrv_FiliereTest
