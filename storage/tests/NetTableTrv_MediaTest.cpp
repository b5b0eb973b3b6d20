#include "storage/school-life/NetTableTrv_Media.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "base/tests/BaseXiTrvEssai.h"
#include "storage/common/I_NetBaseTessarin.h"
#include "storage/common/TypeNetCommande.h"
#include "storage/tests/NetBaseStockageEssai.h"
#include "storage/tests/NetTableEssai.h"
#include "tables/reference/tests/LignesEssai.h"

namespace NetTableTrv_MediaTest {

using namespace NetTableEssai;

namespace {

// The base of a teacher's grade book.
class TNetBaseTessarinMediaEssai : public TNetBaseStockageEssai, public INetBaseTessarin {
 public:
  using TNetBaseStockageEssai::TNetBaseStockageEssai;
  void DeclarerNetParametres() override {}
  TNetParametresTessarin* GetNetParametres() override { return nullptr; }

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TNetBaseTessarinMediaEssai, INetBaseTessarin>(this, AIID, AObj) ||
           TNetBaseStockageEssai::ChercherInterface(AIID, AObj);
  }
};

TClass MediaEssaiClasse(TypeProduitMorvaneKelsa AProduit, std::initializer_list<uint8_t> AVersion,
                        bool ATessarin = false) {
  TContexteStockageEssai contexte;
  if (ATessarin) contexte.Base = std::make_unique<TNetBaseTessarinMediaEssai>(contexte.BaseXi.get());
  contexte.Base->FInstancier = [](TNetBase* ANetBase) { TInstanciateurMedia::Instancier(ANetBase); };
  contexte.Base->Ouvrir(AProduit, AVersion);
  TNetXi* net = contexte.Base->GetNetXiParNom(u"MEDIA");
  return net != nullptr ? net->ClassType() : nullptr;
}

// A single-byte short string of capacity N with its text, in hexadecimal.
std::string MediaEssaiAnsi(const std::string& ATexte, size_t N) {
  std::string hexa = Hexa({static_cast<uint8_t>(ATexte.size())});
  hexa += Hexa(std::vector<uint8_t>(ATexte.begin(), ATexte.end()));
  hexa += std::string(2 * (N - ATexte.size()), '0');
  return hexa;
}

}  // namespace

TEST(NetTableTrv_Media, EnregistrementCourantOctets) {
  auto base = NouvelleBaseXiTrvEssai();
  auto net = Mapping<TNetMedia>(base.get(), base->XiMedia(), u"MEDIA");
  TypeMedia media{};
  media.Ident = 2;
  media.OrigineCreation = OCM_Pre_SMS;
  media.Ordre = 4;
  media.Code = u"SMS";
  media.Libelle = u"SMS";
  media.Envoi = true;
  const std::string hexa = "02000000" "06" "03000000" "534D53" "03000000" "534D53" "01";
  EXPECT_EQ(Ecrire(*net, media), hexa);
  const auto lu = Lire<TypeMedia>(*net, hexa);
  EXPECT_EQ(lu.OrigineCreation, OCM_Pre_SMS);
  EXPECT_EQ(lu.Ordre, 0u);
  EXPECT_EQ(lu.Code, u"SMS");
  EXPECT_TRUE(lu.Envoi);
}

TEST(NetTableTrv_Media, SuppressionSansConversion) {
  auto base = NouvelleBaseXiTrvEssai();
  const uint8_t suppression = GenreDeNetCommande(TypeNetCommande::S);
  auto net = Mapping<TNetMedia>(base.get(), base->XiMedia(), u"MEDIA");
  TypeNetMedia stocke{};
  stocke.Ident = 2;
  stocke.Libelle = u"Fax";
  TypeMedia media{};
  IPtr<IResultat> erreur;
  net->ConvertirDepuisNet(stocke, media, erreur, suppression);
  EXPECT_FALSE(erreur);
  EXPECT_EQ(media.Ident, 0u);
  TypeNetMedia ecrit{};
  media.Ident = 5;
  net->ConvertirVersNet(media, ecrit, erreur, 1, suppression);
  EXPECT_EQ(ecrit.Ident, 0u);
  auto ancien = Mapping<TNetMediaVLMAvantTarvik>(base.get(), base->XiMedia(), u"MEDIA");
  TypeNetMediaVLMAvantTarvik stockeAncien{};
  stockeAncien.Ident = 3;
  media = TypeMedia{};
  ancien->ConvertirDepuisNet(stockeAncien, media, erreur, suppression);
  EXPECT_EQ(media.Ident, 0u);
}

TEST(NetTableTrv_Media, OrigineDesFormatsAnciens) {
  auto base = NouvelleBaseXiTrvEssai();
  auto net = Mapping<TNetMediaVLMAvantTarvik>(base.get(), base->XiMedia(), u"MEDIA");
  struct Cas {
    const char16_t* libelle;
    TypeOrigineCreationMedia origine;
  };
  const Cas cas[] = {{u"e-mail", OCM_Pre_Mail}, {u"Courrier", OCM_Pre_Lettre}, {u"Visite", OCM_Utilisateur}};
  for (const Cas& c : cas) {
    TypeNetMediaVLMAvantTarvik stocke{};
    stocke.Ident = 7;
    stocke.Code = u"C";
    stocke.Libelle = c.libelle;
    stocke.Envoi = true;
    TypeMedia media{};
    IPtr<IResultat> erreur;
    net->ConvertirDepuisNet(stocke, media, erreur, 0);
    EXPECT_EQ(media.OrigineCreation, c.origine) << VersUtf8(c.libelle);
    EXPECT_EQ(media.Libelle, c.libelle);
    EXPECT_EQ(media.Code, u"C");
    EXPECT_TRUE(media.Envoi);
    EXPECT_EQ(media.Ordre, 0u);
  }
}

TEST(NetTableTrv_Media, ActionsDeSuiviBrutes) {
  auto base = NouvelleBaseXiTrvEssai();
  // Ident, code (6 bytes), label (26 bytes), Envoi, 3 bytes of padding.
  const std::string hexa = "01000000" + MediaEssaiAnsi("Fax", 5) + MediaEssaiAnsi("Fax", 25) + "00" "000000";
  ASSERT_EQ(hexa.size(), 80u);
  auto net = Mapping<TNetActionDeSuiviVLMAvant11_0_0>(base.get(), base->XiMedia(), u"MEDIA");
  const auto stocke = ChaineCourteEssai::LireStocke<TypeNetActionDeSuiviVLMAvant11_0_0>(
      &TypeInfo_TypeNetActionDeSuiviVLMAvant11_0_0, hexa, false);
  TypeMedia media{};
  IPtr<IResultat> erreur;
  net->ConvertirDepuisNet(stocke, media, erreur, 0);
  EXPECT_EQ(media.Ident, 1u);
  EXPECT_EQ(media.OrigineCreation, OCM_Pre_Fax);
  EXPECT_FALSE(media.Envoi);
  EXPECT_EQ(media.Ordre, 0u);
  // The grade book's format keeps its display order.
  const std::string hexaT =
      "02000000" "09000000" + MediaEssaiAnsi("Vis", 5) + MediaEssaiAnsi("Visite", 25) + "01" "000000";
  ASSERT_EQ(hexaT.size(), 88u);
  auto netT = Mapping<TNetActionDeSuiviTessarinVLMAvant11_0_0>(base.get(), base->XiMedia(), u"MEDIA");
  const auto stockeT = ChaineCourteEssai::LireStocke<TypeNetActionDeSuiviTessarinVLMAvant11_0_0>(
      &TypeInfo_TypeNetActionDeSuiviTessarinVLMAvant11_0_0, hexaT, false);
  netT->ConvertirDepuisNet(stockeT, media, erreur, 0);
  EXPECT_EQ(media.Ident, 2u);
  EXPECT_EQ(media.Ordre, 9u);
  EXPECT_EQ(media.Code, u"Vis");
  EXPECT_EQ(media.Libelle, u"Visite");
  EXPECT_EQ(media.OrigineCreation, OCM_Utilisateur);
  EXPECT_TRUE(media.Envoi);
}

TEST(NetTableTrv_Media, ChoixDuFormat) {
  EXPECT_EQ(MediaEssaiClasse(PMK_VIRAMEL, {10, 0, 0, 0}), TNetActionDeSuiviVLMAvant11_0_0::StaticClass());
  EXPECT_EQ(MediaEssaiClasse(PMK_VIRAMEL, {10, 0, 0, 0}, true),
            TNetActionDeSuiviTessarinVLMAvant11_0_0::StaticClass());
  EXPECT_EQ(MediaEssaiClasse(PMK_VIRAMEL, {19, 0, 0, 0}), TNetMediaVLMAvantTarvik::StaticClass());
  EXPECT_EQ(MediaEssaiClasse(PMK_VIRAMEL, {20, 0, 0, 0}), TNetMedia::StaticClass());
  EXPECT_EQ(MediaEssaiClasse(PMK_QEL, {19, 0, 0, 0}), nullptr);
  EXPECT_EQ(MediaEssaiClasse(PMK_TARVIK, {20, 0, 0, 0}), TNetMedia::StaticClass());
}

TEST(NetTableTrv_Media, MediasPredefinis) {
  auto base = NouvelleBaseXiTrvEssai();
  TGestionnaireArticlesInitiauxMedia gestionnaire(base.get(), false);
  // Read-only: looked up only.
  gestionnaire.InitialiserArticlesPredefinis(true);
  EXPECT_EQ(base->XiMedia()->NbArticles(), 0u);
  // The sending telephone is there already: only the receiving one is made.
  const uint32_t envoi = gestionnaire.CreerMediaPredefini(false, OCM_Pre_Telephone, u"Téléphone", u"Tél", true);
  ASSERT_NE(envoi, 0u);
  EXPECT_EQ(gestionnaire.CreerMediaPredefini(false, OCM_Pre_Telephone, u"Téléphone", u"Tél", true), envoi);
  EXPECT_EQ(base->XiMedia()->NbArticles(), 1u);
  EXPECT_EQ(gestionnaire.CreerMediaPredefini(true, OCM_Pre_Telephone, u"Téléphone", u"Tél", false), 0u);
  const uint32_t reception = gestionnaire.CreerMediaPredefini(false, OCM_Pre_Telephone, u"Téléphone", u"Tél", false);
  EXPECT_NE(reception, 0u);
  EXPECT_NE(reception, envoi);
  gestionnaire.InitialiserArticlesPredefinis(false);
  EXPECT_EQ(base->XiMedia()->NbArticles(), 12u);
  for (int origine = 1; origine <= 6; ++origine) {
    EXPECT_NE(base->XiMedia()->NumeroMediaPredefini(static_cast<TypeOrigineCreationMedia>(origine), true), 0u);
    EXPECT_NE(base->XiMedia()->NumeroMediaPredefini(static_cast<TypeOrigineCreationMedia>(origine), false), 0u);
  }
  TypeMedia mail;
  base->XiMedia()->LireArticle(base->XiMedia()->NumeroMediaPredefini(OCM_Pre_Mail, false), mail);
  EXPECT_EQ(mail.Libelle, u"E-mail");
  EXPECT_EQ(mail.Code, u"Mail");
  EXPECT_GT(mail.Ident, 0u);
}

TEST(NetTableTrv_Media, GestionnaireDeclareMemeSansStockage) {
  TContexteStockageEssai contexte;
  contexte.Base->FInstancier = [](TNetBase* ANetBase) { TInstanciateurMedia::Instancier(ANetBase); };
  // Too old for the table to be stored: the manager is declared all the same.
  contexte.Base->Ouvrir(PMK_TARVIK, {19, 0, 0, 0});
  EXPECT_EQ(contexte.Base->GetNetXiParNom(u"MEDIA"), nullptr);
  EXPECT_NE(dynamic_cast<TGestionnaireArticlesInitiauxMedia*>(
                contexte.BaseXi->GetGestionnaireArticlesInitiaux(TXiMedia::StaticClass())),
            nullptr);
}

}  // namespace NetTableTrv_MediaTest
