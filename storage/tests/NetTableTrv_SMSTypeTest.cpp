#include "storage/communication/NetTableTrv_SMSType.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "base/tests/BaseXiTrvEssai.h"
#include "datacore/ListeProxiesServicesInvocables.h"
#include "foundation/ObjetInterfacable.h"
#include "services/interfaces/ServiceTrv_SMSType.h"
#include "storage/common/RessourcesStockage.h"
#include "storage/tests/NetBaseStockageEssai.h"
#include "storage/tests/NetTableEssai.h"
#include "tables/reference/tests/LignesEssai.h"

namespace NetTableTrv_SMSTypeTest {

using namespace NetTableEssai;

namespace {

// Creates the templates directly in the table; refuses when asked to.
class TServiceSMSTypeEssai : public TObjetInterfacable, public IServiceSMSType {
 public:
  IServiceSMSType* CommeInterface() { return this; }
  explicit TServiceSMSTypeEssai(TXiSMSType* ATable) : TObjetInterfacable(true), FTable(ATable) {}
  IPtr<IResultat> Creer(TypeOrigineCreationSMSType AOrigine, TypeGenreIndividuMessage AGenreDestinataire,
                        TypeCategorieMessage ACategorie, const Chaine& ALibelle, const Chaine& ATexte,
                        TypeProduitsMessage AProduits, TypeOptionsVisibiliteMessage AOptions,
                        uint32_t& ANumeroCree) override {
    ++FAppels;
    if (FRefuser) throw Exception(u"refusé");
    TypeSMSTypeCP sms{};
    sms._OrigineCreation = AOrigine;
    sms._GenreDestinataire = AGenreDestinataire;
    sms._Categorie = ACategorie;
    sms.Libelle = ALibelle;
    sms.Texte = ATexte;
    sms.ProduitsUtilisateurs = AProduits;
    sms._OptionsVisibilite = AOptions.FOctets[0];
    ANumeroCree = CreerLigne(*FTable, sms);
    return nullptr;
  }
  int FAppels = 0;
  bool FRefuser = false;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TServiceSMSTypeEssai, IServiceSMSType>(this, AIID, AObj) ||
           TObjetInterfacable::ChercherInterface(AIID, AObj);
  }

 private:
  TXiSMSType* FTable;
};

std::string SMSTypeEssaiTexte(const std::string& AUtf8) {
  return Hexa32(static_cast<uint32_t>(AUtf8.size())) + Hexa(std::vector<uint8_t>(AUtf8.begin(), AUtf8.end()));
}

TClass SMSTypeEssaiClasse(TypeProduitMorvaneKelsa AProduit, uint8_t AVersion) {
  TContexteStockageEssai contexte;
  contexte.Base->FInstancier = [](TNetBase* ANetBase) { TInstanciateurSMSType::Instancier(ANetBase); };
  contexte.Base->Ouvrir(AProduit, {AVersion, 0, 0, 0});
  TNetXi* net = contexte.Base->GetNetXiParNom(u"SMSTYPE");
  return net != nullptr ? net->ClassType() : nullptr;
}

}  // namespace

TEST(NetTableTrv_SMSType, EnregistrementCourantOctets) {
  auto base = NouvelleBaseXiTrvEssai();
  auto net = Mapping<TNetSMSType>(base.get(), base->XiSMSType(), u"SMSTYPE");
  TypeSMSTypeCP sms{};
  sms.Ident = 3;
  sms._OrigineCreation = OCSMST_Pre_RespRetardEleve;
  sms._GenreDestinataire = GIM_Responsable;
  sms._Categorie = CM_Retard;
  sms.Libelle = u"L";
  sms.Texte = u"T";
  sms.ProposeParDefaut = true;
  sms.ProduitsUtilisateurs = TypeProduitsMessage{PMK_VIRAMEL};
  sms._OptionsVisibilite = 36;
  const std::string hexa = "03000000" "04000000" "01000000" + Hexa32(CM_Retard) + SMSTypeEssaiTexte("L") +
                           SMSTypeEssaiTexte("T") + "01" "08" "24000000";
  EXPECT_EQ(Ecrire(*net, sms), hexa);
  const auto lu = Lire<TypeSMSTypeCP>(*net, hexa);
  EXPECT_EQ(lu.Ident, 3u);
  EXPECT_EQ(lu._OrigineCreation, OCSMST_Pre_RespRetardEleve);
  EXPECT_EQ(lu._GenreDestinataire, GIM_Responsable);
  EXPECT_EQ(lu._Categorie, CM_Retard);
  EXPECT_EQ(lu.Libelle, u"L");
  EXPECT_EQ(lu.Texte, u"T");
  EXPECT_TRUE(lu.ProposeParDefaut);
  EXPECT_TRUE(lu.ProduitsUtilisateurs == TypeProduitsMessage{PMK_VIRAMEL});
  EXPECT_EQ(lu._OptionsVisibilite, 36u);
}

TEST(NetTableTrv_SMSType, FormatAvant20GenresEtOptions) {
  for (const auto& [produit, genre, options, genreAttendu, optionsAttendues] :
       {std::tuple{PMK_QEL, 4, 45, GIM_Personnel, 36u}, std::tuple{PMK_QEL, 5, 70, GIM_MaitreDeStage, 52u},
        std::tuple{PMK_QEL, 0x87, 11, GIM_RespEntreprise, 0u}, std::tuple{PMK_VIRAMEL, 9, 45, GIM_Professeur, 45u},
        std::tuple{PMK_GK, 6, 53, GIM_IPR, 53u}}) {
    TContexteStockageEssai contexte;
    contexte.Base->FInstancier = [](TNetBase* ANetBase) { TInstanciateurSMSType::Instancier(ANetBase); };
    contexte.Base->Ouvrir(produit, {19, 0, 0, 0});
    auto* net = dynamic_cast<TNetSMSTypeTrvAvant20_0_0*>(contexte.Base->GetNetXiParNom(u"SMSTYPE"));
    ASSERT_NE(net, nullptr);
    TypeNetSMSTypeTrvAvant20_0_0 stocke{};
    stocke.Ident = 2;
    stocke._GenreDestinataire = genre;
    stocke._OptionsVisibilite = options;
    stocke.Libelle = u"X";
    TypeSMSTypeCP sms{};
    IPtr<IResultat> erreur;
    net->ConvertirDepuisNet(stocke, sms, erreur, 0);
    EXPECT_EQ(sms._GenreDestinataire, genreAttendu) << produit << " " << genre;
    EXPECT_EQ(sms._OptionsVisibilite, optionsAttendues) << produit << " " << options;
    EXPECT_EQ(sms.Libelle, u"X");
    TypeSMSTypeCP ecrit{};
    TypeNetSMSTypeTrvAvant20_0_0 sortie{};
    EXPECT_THROW(net->ConvertirVersNet(ecrit, sortie, erreur, 1, 0), Exception);
  }
}

TEST(NetTableTrv_SMSType, NotesAvant12) {
  auto base = NouvelleBaseXiTrvEssai();
  auto net = Mapping<TNetSMSTypeVLMAvant12_0_0>(base.get(), base->XiSMSType(), u"SMSTYPE");
  struct Cas {
    const char16_t* Libelle;
    uint8_t Destinataire;
    uint8_t GenreInfo;
    int32_t Origine;
    int32_t Categorie;
    int32_t Genre;
    uint32_t Options;
  };
  for (const Cas& c : {Cas{u"SMS retard", 2, 1, OCSMST_Pre_RespRetardEleve, CM_Retard, GIM_Professeur, 36},
                       Cas{u"Rappel", 3, 1, OCSMST_Utilisateur, CM_Divers, GIM_Personnel, 36},
                       Cas{u"SMS absence", 0, 2, OCSMST_Pre_RespAbsenceEleve, CM_Absence, GIM_Eleve, 45},
                       Cas{u"sms absence", 1, 0, OCSMST_Utilisateur, CM_Absence, GIM_Responsable, 45},
                       Cas{u"Autre", 9, 2, OCSMST_Utilisateur, CM_Retard, GIM_Professeur, 36},
                       Cas{u"Autre", 0, 3, OCSMST_Utilisateur, CM_Absence, GIM_Eleve, 45},
                       Cas{u"Autre", 0, 7, OCSMST_Utilisateur, CM_Divers, GIM_Eleve, 45}}) {
    TypeNetSMSTypeVLMAvant12_0_0 stocke{};
    stocke.Ident = 8;
    stocke.Libelle = c.Libelle;
    stocke.Texte = u"texte";
    stocke.Destinataire = c.Destinataire;
    stocke.GenreInfo = c.GenreInfo;
    TypeSMSTypeCP sms{};
    sms.ProposeParDefaut = true;
    IPtr<IResultat> erreur;
    net->ConvertirDepuisNet(stocke, sms, erreur, 0);
    EXPECT_EQ(sms._OrigineCreation, c.Origine) << VersUtf8(c.Libelle);
    EXPECT_EQ(sms._Categorie, c.Categorie) << VersUtf8(c.Libelle);
    EXPECT_EQ(sms._GenreDestinataire, c.Genre) << VersUtf8(c.Libelle);
    EXPECT_EQ(sms._OptionsVisibilite, c.Options) << VersUtf8(c.Libelle);
    EXPECT_FALSE(sms.ProposeParDefaut);
    EXPECT_TRUE(sms.ProduitsUtilisateurs == TypeProduitsMessage{PMK_VIRAMEL});
    EXPECT_EQ(sms.Texte, u"texte");
  }
}

TEST(NetTableTrv_SMSType, NotesAvant11OctetsBruts) {
  auto base = NouvelleBaseXiTrvEssai();
  auto net = Mapping<TNetSMSTypeVLMAvant11_0_0>(base.get(), base->XiSMSType(), u"SMSTYPE");
  // "SMS retard" (10 bytes) then 10 bytes left over; text "Bonjour".
  std::string brut = "05000000" "0A" + Hexa(std::vector<uint8_t>{'S', 'M', 'S', ' ', 'r', 'e', 't', 'a', 'r', 'd'}) +
                     std::string(20, '0') + "07" + Hexa(std::vector<uint8_t>{'B', 'o', 'n', 'j', 'o', 'u', 'r'}) +
                     std::string(2 * 153, '0') + "00" "03";
  ASSERT_EQ(brut.size(), 376u);
  auto stocke = ChaineCourteEssai::DepuisHexa<TypeNetSMSTypeVLMAvant11_0_0>(brut);
  TypeSMSTypeCP sms{};
  IPtr<IResultat> erreur;
  net->ConvertirDepuisNet(stocke, sms, erreur, 0);
  EXPECT_EQ(sms.Ident, 5u);
  EXPECT_EQ(sms.Libelle, u"SMS retard");
  EXPECT_EQ(sms.Texte, u"Bonjour");
  EXPECT_EQ(sms._Categorie, CM_Retard);
  EXPECT_EQ(sms._GenreDestinataire, GIM_Eleve);
  EXPECT_EQ(sms._OptionsVisibilite, 45u);
  // A length byte beyond the field's capacity is refused, not read past.
  stocke.Libelle[0] = 21;
  EXPECT_THROW(net->ConvertirDepuisNet(stocke, sms, erreur, 0), Exception);
}

TEST(NetTableTrv_SMSType, EmploiDuTempsAvant16) {
  auto base = NouvelleBaseXiTrvEssai();
  auto net = Mapping<TNetSMSTypeQELAvant16_0_0>(base.get(), base->XiSMSType(), u"SMSTYPE");
  TypeNetSMSTypeQELAvant16_0_0 stocke{};
  stocke.Ident = 4;
  stocke.GenreDestinataire = 2;
  stocke.Categorie = 5;
  stocke.Libelle = u"Bonne rentrée";
  stocke.Texte = u"Salut";
  stocke.EstDefaut = true;
  const std::string brut = ChaineCourteEssai::HexaDe(stocke);
  ASSERT_EQ(brut.size(), 742u);
  const auto relu = ChaineCourteEssai::DepuisHexa<TypeNetSMSTypeQELAvant16_0_0>(brut);
  TypeSMSTypeCP sms{};
  IPtr<IResultat> erreur;
  net->ConvertirDepuisNet(relu, sms, erreur, 0);
  EXPECT_EQ(sms._OrigineCreation, OCSMST_Expl_ProfBonneRentree);
  EXPECT_EQ(sms._Categorie, CM_Divers);
  EXPECT_EQ(sms._GenreDestinataire, GIM_Eleve);
  EXPECT_EQ(sms._OptionsVisibilite, 45u);
  EXPECT_TRUE(sms.ProposeParDefaut);
  EXPECT_TRUE(sms.ProduitsUtilisateurs == TypeProduitsMessage{PMK_QEL});
  stocke.Libelle = u"Autre";
  stocke.GenreDestinataire = 9;
  net->ConvertirDepuisNet(stocke, sms, erreur, 0);
  EXPECT_EQ(sms._OrigineCreation, OCSMST_Utilisateur);
  EXPECT_EQ(sms._GenreDestinataire, GIM_Professeur);
  EXPECT_EQ(sms._OptionsVisibilite, 36u);
}

TEST(NetTableTrv_SMSType, ChoixDuFormat) {
  EXPECT_EQ(SMSTypeEssaiClasse(PMK_QEL, 15), TNetSMSTypeQELAvant16_0_0::StaticClass());
  EXPECT_EQ(SMSTypeEssaiClasse(PMK_QEL, 16), TNetSMSTypeTrvAvant20_0_0::StaticClass());
  EXPECT_EQ(SMSTypeEssaiClasse(PMK_VIRAMEL, 10), TNetSMSTypeVLMAvant11_0_0::StaticClass());
  EXPECT_EQ(SMSTypeEssaiClasse(PMK_VIRAMEL, 11), TNetSMSTypeVLMAvant12_0_0::StaticClass());
  EXPECT_EQ(SMSTypeEssaiClasse(PMK_VIRAMEL, 12), TNetSMSTypeTrvAvant20_0_0::StaticClass());
  EXPECT_EQ(SMSTypeEssaiClasse(PMK_VIRAMEL, 20), TNetSMSType::StaticClass());
  EXPECT_EQ(SMSTypeEssaiClasse(PMK_TARVIK, 19), nullptr);
  EXPECT_EQ(SMSTypeEssaiClasse(PMK_TARVIK, 20), TNetSMSType::StaticClass());
}

TEST(NetTableTrv_SMSType, ModelesParDefaut) {
  auto base = NouvelleBaseXiTrvEssai();
  TListeProxiesServicesInvocables services;
  base->SetServices(&services);
  auto* service = new TServiceSMSTypeEssai(base->XiSMSType());
  services.RecenserProxy(IServiceSMSType::IID, service->CommeInterface());
  TGestionnaireArticlesInitiauxSMSType gestionnaire(base.get(), false);
  // Read-only: nothing created, and nothing protected but 0.
  gestionnaire.InitialiserArticlesPredefinis(true);
  EXPECT_EQ(base->XiSMSType()->NbArticles(), 0u);
  gestionnaire.InitialiserArticlesPredefinis(false);
  ASSERT_EQ(base->XiSMSType()->NbArticles(), 4u);
  TypeSMSTypeCP cle{};
  cle._GenreDestinataire = GIM_Responsable;
  cle._Categorie = CM_Retard;
  cle.Libelle = u"SMS retard";
  const uint32_t retard = base->XiSMSType()->FIndexGenreDestinataireCategorieLibelle->NumeroPremierEgal(cle, 3);
  ASSERT_NE(retard, 0u);
  TypeSMSTypeCP sms;
  base->XiSMSType()->LireArticle(retard, sms);
  EXPECT_EQ(sms._OrigineCreation, OCSMST_Pre_RespRetardEleve);
  EXPECT_EQ(sms._OptionsVisibilite, 36u);
  EXPECT_TRUE(sms.ProduitsUtilisateurs == TypeProduitsMessage{PMK_VIRAMEL});
  EXPECT_EQ(sms.Texte, LoadResString(rsStockageSMSRetardTexte));
  EXPECT_FALSE(base->XiSMSType()->EstSupprimable(retard));
  // A second run finds them.
  gestionnaire.InitialiserArticlesPredefinis(false);
  EXPECT_EQ(service->FAppels, 4);
  // The example only in an empty table.
  gestionnaire.InitialiserArticlesParDefaut(4);
  EXPECT_EQ(base->XiSMSType()->NbArticles(), 4u);
  gestionnaire.InitialiserArticlesParDefaut(0);
  ASSERT_EQ(base->XiSMSType()->NbArticles(), 5u);
  cle._GenreDestinataire = GIM_Professeur;
  cle._Categorie = CM_Divers;
  cle.Libelle = u"Bonne rentrée";
  const uint32_t rentree = base->XiSMSType()->FIndexGenreDestinataireCategorieLibelle->NumeroPremierEgal(cle, 3);
  ASSERT_NE(rentree, 0u);
  base->XiSMSType()->LireArticle(rentree, sms);
  EXPECT_EQ(sms.Texte, u"«CivNomProf.»\r\nJe vous souhaite une bonne rentrée !");
  EXPECT_TRUE(sms.ProduitsUtilisateurs == TypeProduitsMessage{PMK_QEL});
  EXPECT_EQ(sms._OptionsVisibilite, 32u);
  EXPECT_TRUE(base->XiSMSType()->EstSupprimable(rentree));
  base->SetServices(nullptr);
}

TEST(NetTableTrv_SMSType, ServiceEnEchecAvale) {
  auto base = NouvelleBaseXiTrvEssai();
  TListeProxiesServicesInvocables services;
  base->SetServices(&services);
  auto* service = new TServiceSMSTypeEssai(base->XiSMSType());
  service->FRefuser = true;
  services.RecenserProxy(IServiceSMSType::IID, service->CommeInterface());
  TGestionnaireArticlesInitiauxSMSType gestionnaire(base.get(), false);
  EXPECT_NO_THROW(gestionnaire.InitialiserArticlesPredefinis(false));
  EXPECT_EQ(service->FAppels, 4);
  EXPECT_EQ(base->XiSMSType()->NbArticles(), 0u);
  base->SetServices(nullptr);
}

}  // namespace NetTableTrv_SMSTypeTest
