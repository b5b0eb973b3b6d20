#include "storage/school-life/NetTableTrv_LieuDossier.h"

#include <gtest/gtest.h>

#include <string>

#include "base/tests/BaseXiTrvEssai.h"
#include "datacore/ListeProxiesServicesInvocables.h"
#include "foundation/ObjetInterfacable.h"
#include "services/interfaces/ServiceTrv_LieuDossier.h"
#include "storage/tests/NetBaseStockageEssai.h"
#include "storage/tests/NetTableEssai.h"
#include "tables/common/CleIndex.h"
#include "tables/reference/tests/LignesEssai.h"

namespace NetTableTrv_LieuDossierTest {

using namespace NetTableEssai;

namespace {

// Makes and changes the places directly in the table and notes each call.
class TServiceLieuDossierEssai : public TObjetInterfacable, public IServiceLieuDossier {
 public:
  explicit TServiceLieuDossierEssai(TXiLieuDossier* ATable) : TObjetInterfacable(true), FTable(ATable) {}
  void CreerSurModele(TypeLieuDossier& ALieuDossier, uint32_t& ANumeroCree) override {
    FAppels += "C " + VersUtf8(ALieuDossier.Nom) + " " + std::to_string(ALieuDossier.OrigineCreation) + ";";
    if (ALieuDossier.Nom == FRefus) throw Exception(u"refus");
    TypeLieuDossier lieu = ALieuDossier;
    ANumeroCree = CreerLigne(*FTable, lieu);
  }
  void ModifierSurModele(uint32_t ANumeroLieuDossier, TypeLieuDossier& ALieuDossier) override {
    FAppels += "M " + std::to_string(ANumeroLieuDossier) + " " + std::to_string(ALieuDossier.OrigineCreation) + ";";
    TypeLieuDossier actuel;
    FTable->LireArticle(ANumeroLieuDossier, actuel);
    ALieuDossier.Ident = actuel.Ident;
    FTable->Modifier(ANumeroLieuDossier, &ALieuDossier);
  }
  void ModifierNom(uint32_t ANumeroLieuDossier, const Chaine& ANom) override {
    FAppels += "N " + std::to_string(ANumeroLieuDossier) + " " + VersUtf8(ANom) + ";";
    TypeLieuDossier lieu;
    FTable->LireArticle(ANumeroLieuDossier, lieu);
    lieu.Nom = ANom;
    FTable->Modifier(ANumeroLieuDossier, &lieu);
  }
  std::string FAppels;
  Chaine FRefus;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TServiceLieuDossierEssai, IServiceLieuDossier>(this, AIID, AObj) ||
           TObjetInterfacable::ChercherInterface(AIID, AObj);
  }

 private:
  TXiLieuDossier* FTable;
};

TClass LieuDossierEssaiClasse(TypeProduitMorvaneKelsa AProduit, uint8_t AMajeur) {
  TContexteStockageEssai contexte;
  contexte.Base->FInstancier = [](TNetBase* ANetBase) { TInstanciateurLieuDossier::Instancier(ANetBase); };
  contexte.Base->Ouvrir(AProduit, {AMajeur, 0, 0, 0});
  TNetXi* net = contexte.Base->GetNetXiParNom(u"LIEUDOSSIER");
  return net != nullptr ? net->ClassType() : nullptr;
}

struct TLieuDossierEssai {
  TLieuDossierEssai() : base(NouvelleBaseXiTrvEssai()) {
    base->SetServices(&services);
    table = base->XiLieuDossier();
    service = new TServiceLieuDossierEssai(table);
    IServiceLieuDossier& interfaceService = *service;
    services.RecenserProxy(IServiceLieuDossier::IID, &interfaceService);
  }
  ~TLieuDossierEssai() { base->SetServices(nullptr); }
  TypeLieuDossier Lu(uint32_t ANumero) const {
    TypeLieuDossier lieu;
    table->LireArticle(ANumero, lieu);
    return lieu;
  }
  std::unique_ptr<TBaseXiTrvEssai> base;
  TListeProxiesServicesInvocables services;
  TXiLieuDossier* table = nullptr;
  TServiceLieuDossierEssai* service = nullptr;
};

}  // namespace

TEST(NetTableTrv_LieuDossier, EnregistrementCourantOctets) {
  auto base = NouvelleBaseXiTrvEssai();
  auto net = Mapping<TNetLieuDossier>(base.get(), base->XiLieuDossier(), u"LIEUDOSSIER");
  TypeLieuDossier lieu{};
  lieu.Ident = 5;
  lieu.OrigineCreation = OCLD_Expl_VieScolaire_Gymnase;
  lieu.GenreLieu = LD_VieScolaire;
  lieu.Nom = u"Gymnase";
  const std::string hexa = "05000000" "04000000" "01000000" "07000000" "47796D6E617365";
  EXPECT_EQ(Ecrire(*net, lieu), hexa);
  const auto lu = Lire<TypeLieuDossier>(*net, hexa);
  EXPECT_EQ(lu.OrigineCreation, OCLD_Expl_VieScolaire_Gymnase);
  EXPECT_EQ(lu.GenreLieu, LD_VieScolaire);
  EXPECT_EQ(lu.Nom, u"Gymnase");
  TypeNetLieuDossier stocke{};
  stocke.OrigineCreation = 10;
  stocke.GenreLieu = 0x0201;
  TypeLieuDossier article{};
  IPtr<IResultat> erreur;
  net->ConvertirDepuisNet(stocke, article, erreur, 0);
  EXPECT_EQ(article.OrigineCreation, OCLD_Utilisateur);
  EXPECT_EQ(article.GenreLieu, LD_VieScolaire);
  const std::string messages = Messages(erreur);
  EXPECT_NE(messages.find("Valeur 10 inconnue pour le champ OrigineCreation"), std::string::npos) << messages;
}

TEST(NetTableTrv_LieuDossier, OrigineDesAnciensLieux) {
  struct Cas {
    TypeGenreLieuDossier genre;
    const char16_t* nom;
    TypeOrigineCreationLieuDossier origine;
  };
  const Cas cas[] = {{LD_Stage, u"L'entreprise", OCLD_Expl_Stage_Entreprise},
                     {LD_VieScolaire, u"L'entreprise", OCLD_Utilisateur},
                     {LD_Stage, u" en entreprise ", OCLD_Expl_Stage_Entreprise},
                     {LD_Stage, u"AU LYCÉE", OCLD_Expl_Stage_Lycee},
                     {LD_VieScolaire, u"maison", OCLD_Expl_VieScolaire_Maison},
                     {LD_VieScolaire, u"Préau", OCLD_Utilisateur}};
  auto base = NouvelleBaseXiTrvEssai();
  auto net = Mapping<TNetLieuDossierVLMAvant12_0_0>(base.get(), base->XiLieuDossier(), u"LIEUDOSSIER");
  for (const Cas& c : cas) {
    TypeNetLieuDossierVLMAvant12_0_0 stocke{};
    stocke.Ident = 2;
    stocke.GenreLieu = c.genre;
    stocke.Nom = c.nom;
    TypeLieuDossier lieu{};
    IPtr<IResultat> erreur;
    net->ConvertirDepuisNet(stocke, lieu, erreur, 0);
    EXPECT_FALSE(erreur) << Messages(erreur);
    EXPECT_EQ(lieu.OrigineCreation, c.origine) << VersUtf8(c.nom);
    EXPECT_EQ(lieu.Nom, c.nom);
  }
}

TEST(NetTableTrv_LieuDossier, EnregistrementVLMAvant11Octets) {
  auto base = NouvelleBaseXiTrvEssai();
  auto net = Mapping<TNetLieuDossierVLMAvant11_0_0>(base.get(), base->XiLieuDossier(), u"LIEUDOSSIER");
  // Internship place "Au collège" (code page 1252), then zeros to 48 bytes.
  const std::string hexa = "09000000" "00" "0A" "417520636F6C6CE86765" + std::string(2 * 32, '0');
  ASSERT_EQ(hexa.size(), 2u * 48);
  const auto stocke = ChaineCourteEssai::LireStocke<TypeNetLieuDossierVLMAvant11_0_0>(
      &TypeInfo_TypeNetLieuDossierVLMAvant11_0_0, hexa, false);
  TypeLieuDossier lieu{};
  IPtr<IResultat> erreur;
  net->ConvertirDepuisNet(stocke, lieu, erreur, 0);
  EXPECT_FALSE(erreur) << Messages(erreur);
  EXPECT_EQ(lieu.Ident, 9u);
  EXPECT_EQ(lieu.GenreLieu, LD_Stage);
  EXPECT_EQ(lieu.Nom, u"Au collège");
  EXPECT_EQ(lieu.OrigineCreation, OCLD_Expl_Stage_College);
}

TEST(NetTableTrv_LieuDossier, LieuxParDefaut) {
  TLieuDossierEssai essai;
  TypeLieuDossier maison{};
  maison.GenreLieu = LD_VieScolaire;
  maison.Nom = u"Maison";
  const uint32_t numeroMaison = CreerLigne(*essai.table, maison);
  TGestionnaireArticlesInitiauxLieuDossier gestionnaire(essai.base.get(), false);
  essai.service->FRefus = u"Gymnase";
  gestionnaire.InitialiserArticlesParDefaut(0);
  EXPECT_EQ(essai.service->FAppels, "C L'établissement 1;C Cours de récréation 2;C Salle de classe 3;C Gymnase 4;"
                                    "C Salle de retenue 5;M " + std::to_string(numeroMaison) +
                                        " 6;C Au collège 7;C Au lycée 8;C En entreprise 9;");
  EXPECT_EQ(essai.table->NbArticles(), 8u);
  EXPECT_EQ(essai.Lu(numeroMaison).OrigineCreation, OCLD_Expl_VieScolaire_Maison);
  // A non-empty table of a recent base: nothing.
  essai.service->FAppels.clear();
  gestionnaire.InitialiserArticlesParDefaut(8);
  EXPECT_EQ(essai.service->FAppels, "");
  // Of a base older than 11: "En entreprise" gets its name back.
  const uint32_t entreprise = NumeroDeCle(essai.table->FIndexOrigineCreation, {OCLD_Expl_Stage_Entreprise});
  TypeLieuDossier lieu = essai.Lu(entreprise);
  lieu.Nom = u"Stage";
  essai.table->Modifier(entreprise, &lieu);
  gestionnaire.FBaseAncienne = true;
  gestionnaire.InitialiserArticlesParDefaut(8);
  EXPECT_EQ(essai.service->FAppels, "N " + std::to_string(entreprise) + " En entreprise;");
  EXPECT_EQ(essai.Lu(entreprise).Nom, u"En entreprise");
}

TEST(NetTableTrv_LieuDossier, ChoixDuFormat) {
  EXPECT_EQ(LieuDossierEssaiClasse(PMK_VIRAMEL, 10), TNetLieuDossierVLMAvant11_0_0::StaticClass());
  EXPECT_EQ(LieuDossierEssaiClasse(PMK_VIRAMEL, 11), TNetLieuDossierVLMAvant12_0_0::StaticClass());
  EXPECT_EQ(LieuDossierEssaiClasse(PMK_VIRAMEL, 12), TNetLieuDossier::StaticClass());
  EXPECT_EQ(LieuDossierEssaiClasse(PMK_QEL, 15), nullptr);
  EXPECT_EQ(LieuDossierEssaiClasse(PMK_QEL, 16), TNetLieuDossier::StaticClass());
}

}  // namespace NetTableTrv_LieuDossierTest
