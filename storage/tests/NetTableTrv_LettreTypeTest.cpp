#include "storage/communication/NetTableTrv_LettreType.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "base/tests/BaseXiTrvEssai.h"
#include "datacore/ListeProxiesServicesInvocables.h"
#include "foundation/FluxSerialisable.h"
#include "foundation/ObjetInterfacable.h"
#include "platform/CheminsSysteme.h"
#include "services/interfaces/ServiceCP_FichierExterne.h"
#include "services/interfaces/ServiceCP_LettreType.h"
#include "services/interfaces/ServiceTrv_LettreType.h"
#include "services/interfaces/tests/ServiceFichierExterneEssai.h"
#include "storage/tests/NetBaseStockageEssai.h"
#include "storage/tests/NetTableEssai.h"
#include "tables/common/CleIndex.h"
#include "tables/communication/ConfigurationFichierExterne.h"
#include "tables/communication/TableCP_FichierExterne.h"
#include "tables/reference/tests/LignesEssai.h"
#include "tables/communication/TableTrv_LettreType.h"

namespace NetTableTrv_LettreTypeTest {

using namespace NetTableEssai;

namespace {

// The external-file and letter-template services over the test base's
// tables: files are registered as rows, templates created as rows.
class TServicesLettreTypeEssai : public TServiceFichierExterneNeutreEssai,
                                 public virtual IServiceLettreTypeCP,
                                 public IServiceLettreType {
 public:
  explicit TServicesLettreTypeEssai(TBaseXiTrv* ABase) : TServiceFichierExterneNeutreEssai(true), FBase(ABase) {}
  void CreerEnregistrement(const Chaine& ANom, uint32_t AGenre, int64_t, const Chaine&, uint32_t& ANumero) override {
    if (ANom == u"REFUS.COU") throw Exception(u"refus");
    // Each registration its own row (the register's key is the path).
    TypeFichierExterne fichier{};
    fichier.Genre = AGenre;
    fichier.CheminRelatif = ANom + u"." + Chaine(1, static_cast<char16_t>(u'a' + FNoms.size()));
    ANumero = CreerLigne(*FBase->XiFichierExterne(), fichier);
    FNoms.push_back(ANom);
  }
  void SupprimerFichiersObsoletes() override {}
  void RollBack() override {}
  void SupprimerRollBackInformations() override {}
  IPtr<IResultat> ModifierEnregistrementStreamFichier(uint32_t, TFluxSerialisable* AStream) override {
    ++FDocumentsRemis;
    FTailleRemise = AStream != nullptr ? AStream->GetSize() : -1;
    return nullptr;
  }
  IPtr<IResultat> Creer(const Chaine& ANomFichier, TFluxSerialisable* AStream, TypeOrigineCreationLettreType AOrigine,
                        const Chaine& ALibelle, TypeCategorieMessage ACategorie, uint32_t, uint32_t, TDateTime,
                        TypeGenreIndividuMessage ADestinataire, TypeGenreIndividuMessage ACible, bool AProposee,
                        TypeProduitsMessage AProduits, TypeOptionsVisibiliteMessage AOptions,
                        uint32_t& ANumeroCree) override {
    ++FCreations;
    FTailleRemise = AStream != nullptr ? AStream->GetSize() : -1;
    uint32_t fichier = 0;
    CreerEnregistrement(ANomFichier, 2, 0, Chaine(), fichier);
    TypeLettreTypeCP lettre{};
    lettre.Libelle = ALibelle;
    lettre._OrigineCreation = AOrigine;
    lettre._Categorie = ACategorie;
    lettre._GenreDestinataire = ADestinataire;
    lettre._GenreCible = ACible;
    lettre.ProposeeParDefaut = AProposee;
    lettre.ProduitsUtilisateurs = AProduits;
    lettre._OptionsVisibilite = TMethodesEnsembleOptionVisibiliteMessage::EnsembleEnCardinal(AOptions);
    lettre.NumeroFichierExterne = fichier;
    ANumeroCree = CreerLigne(*FBase->XiLettreType(), lettre);
    return nullptr;
  }
  std::vector<Chaine> FNoms;
  int FCreations = 0;
  int FDocumentsRemis = 0;
  int64_t FTailleRemise = 0;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TServicesLettreTypeEssai, IServiceFichierExterne, IServiceLettreTypeCP,
                              IServiceLettreType>(this, AIID, AObj) ||
           TObjetInterfacable::ChercherInterface(AIID, AObj);
  }

 private:
  TBaseXiTrv* FBase;
};

// Every kind rooted in one folder; letters (kind 2) in "Courrier".
class TConfigurationLettreTypeEssai : public TObjetInterfacable,
                                      public IConfigurationFichierExterne,
                                      public IInstanciateurConfigurationFichierExterne {
 public:
  explicit TConfigurationLettreTypeEssai(const Chaine& ARacine)
      : TObjetInterfacable(true), FLettres(2, ARacine, u"Courrier", u"Originaux", {}) {
    FGenres[2] = &FLettres;
  }
  TInfosGenreFichierExterne* GetInfosGenre(uint32_t AGenre) override { return AGenre == 2 ? &FLettres : nullptr; }
  const TypeAssocInfosGenresFichierExterne& GetInfosGenres() override { return FGenres; }
  void Configurer(const Chaine&) override {}
  IPtr<IConfigurationFichierExterne> CreerConfiguration() override {
    return IPtr<IConfigurationFichierExterne>(static_cast<IConfigurationFichierExterne*>(this));
  }

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TConfigurationLettreTypeEssai, IConfigurationFichierExterne,
                              IInstanciateurConfigurationFichierExterne>(this, AIID, AObj) ||
           TObjetInterfacable::ChercherInterface(AIID, AObj);
  }

 private:
  TInfosGenreFichierExterne FLettres;
  TypeAssocInfosGenresFichierExterne FGenres;
};

TClass LettreTypeEssaiClasse(TypeProduitMorvaneKelsa AProduit, uint8_t AMajeur) {
  TContexteStockageEssai contexte;
  contexte.Base->FInstancier = [](TNetBase* ANetBase) { TInstanciateurLettreType::Instancier(ANetBase); };
  contexte.Base->Ouvrir(AProduit, {AMajeur, 0, 0, 0});
  TNetXi* net = contexte.Base->GetNetXiParNom(u"LETTRETYPE");
  return net != nullptr ? net->ClassType() : nullptr;
}

// A base of that product and version, its letter-template mapping, and the
// services above registered.
struct TLettreTypeAncienEssai {
  TLettreTypeAncienEssai(TypeProduitMorvaneKelsa AProduit, uint8_t AMajeur) {
    contexte.Base->FInstancier = [](TNetBase* ANetBase) { TInstanciateurLettreType::Instancier(ANetBase); };
    contexte.Base->Ouvrir(AProduit, {AMajeur, 0, 0, 0});
    net = contexte.Base->GetNetXiParNom(u"LETTRETYPE");
    services = new TServicesLettreTypeEssai(contexte.BaseXi.get());
    IInterface& proxy = static_cast<IServiceFichierExterne&>(*services);
    liste.RecenserProxy(IServiceFichierExterne::IID, &proxy);
    contexte.BaseXi->SetServices(&liste);
  }
  ~TLettreTypeAncienEssai() { contexte.BaseXi->SetServices(nullptr); }
  TContexteStockageEssai contexte;
  TListeProxiesServicesInvocables liste;
  TServicesLettreTypeEssai* services = nullptr;
  TNetXi* net = nullptr;
};

std::string LettreTypeEssaiCC(const std::string& ATexte, int ACapacite) {
  char longueur[5];
  std::snprintf(longueur, sizeof longueur, "%02X00", static_cast<unsigned>(ATexte.size()));
  return longueur + ChaineCourteEssai::Utf16(ATexte, ACapacite - static_cast<int>(ATexte.size()));
}

}  // namespace

TEST(NetTableTrv_LettreType, EnregistrementCourantOctets) {
  auto base = NouvelleBaseXiTrvEssai();
  TypeFichierExterne fichier{};
  fichier.Genre = 2;
  fichier.CheminRelatif = u"A.COU";
  const uint32_t numeroFichier = CreerLigne(*base->XiFichierExterne(), fichier);
  auto net = Mapping<TNetLettreType>(base.get(), base->XiLettreType(), u"LETTRETYPE");
  TypeLettreTypeCP lettre{};
  lettre.Ident = 4;
  lettre._OrigineCreation = OCLT_Pre_RespASSR;
  lettre.Libelle = u"ASSR";
  lettre._Categorie = CM_Divers;
  lettre.IdentLettreTypeSuivante = 9;
  lettre.DelaiLettreTypeSuivante = 15;
  lettre.NumeroFichierExterne = numeroFichier;
  lettre.DateCreation = 0.5;
  lettre._GenreDestinataire = GIM_Responsable;
  lettre._GenreCible = GIM_Eleve;
  lettre.ProposeeParDefaut = true;
  lettre.ProduitsUtilisateurs = TypeProduitsMessage{PMK_VIRAMEL};
  lettre._OptionsVisibilite = 36;
  lettre.FichierPresent = true;
  lettre.EstExtrait = false;
  const std::string hexa = "04000000" "12000000" "04000000" "41535352" "0A000000" "09000000" "0F000000" +
                           Hexa32(fichier.Ident) + "000000000000E03F" "01000000" "02000000" "01" "08" "24000000" "01"
                           "00000000";
  EXPECT_EQ(Ecrire(*net, lettre), hexa);
  const auto lu = Lire<TypeLettreTypeCP>(*net, hexa);
  EXPECT_EQ(lu.NumeroFichierExterne, numeroFichier);
  EXPECT_EQ(lu._OrigineCreation, OCLT_Pre_RespASSR);
  EXPECT_EQ(lu.IdentLettreTypeSuivante, 9u);
  EXPECT_TRUE(lu.ProduitsUtilisateurs.Contient(PMK_VIRAMEL));
  EXPECT_TRUE(lu.EstExtrait);
  EXPECT_EQ(lu.NumeroEntete, 0u);
  // The document is required, the header is not.
  TypeNetLettreTypeCP stocke{};
  stocke.IdentEntete = 88;
  IPtr<IResultat> erreur;
  net->ConvertirDepuisNet(stocke, lettre, erreur, 0);
  const std::string messages = Messages(erreur);
  EXPECT_NE(messages.find("IDENT = 0"), std::string::npos) << messages;
  EXPECT_NE(messages.find("IDENT = 88"), std::string::npos) << messages;
}

TEST(NetTableTrv_LettreType, ChoixDuFormat) {
  EXPECT_EQ(LettreTypeEssaiClasse(PMK_TARVIK, 19), nullptr);
  EXPECT_EQ(LettreTypeEssaiClasse(PMK_TARVIK, 20), TNetLettreType::StaticClass());
  EXPECT_EQ(LettreTypeEssaiClasse(PMK_QEL, 15), TNetLettreTypeQELAvant16_0_0::StaticClass());
  EXPECT_EQ(LettreTypeEssaiClasse(PMK_QEL, 16), TNetLettreTypeTrvAvant20_0_0::StaticClass());
  EXPECT_EQ(LettreTypeEssaiClasse(PMK_VIRAMEL, 9), TNetLettreTypeVLMAvant11_0_0::StaticClass());
  EXPECT_EQ(LettreTypeEssaiClasse(PMK_VIRAMEL, 11), TNetLettreTypeVLMAvant12_0_0::StaticClass());
  EXPECT_EQ(LettreTypeEssaiClasse(PMK_VIRAMEL, 12), TNetLettreTypeTrvAvant20_0_0::StaticClass());
  EXPECT_EQ(LettreTypeEssaiClasse(PMK_VIRAMEL, 21), TNetLettreType::StaticClass());
}

TEST(NetTableTrv_LettreType, Avant20GenresEtOptions) {
  struct Cas {
    TypeProduitMorvaneKelsa Produit;
    int32_t Options;
    uint32_t Attendu;
  };
  const Cas cas[] = {{PMK_QEL, 45, 36}, {PMK_QEL, 99, 0}, {PMK_VIRAMEL, 45, 45}};
  for (const Cas& c : cas) {
    TLettreTypeAncienEssai essai(c.Produit, 16);
    auto* net = dynamic_cast<TNetLettreTypeTrvAvant20_0_0*>(essai.net);
    ASSERT_NE(net, nullptr);
    TypeFichierExterne fichier{};
    CreerLigne(*essai.contexte.BaseXi->XiFichierExterne(), fichier);
    TypeNetLettreTypeTrvAvant20_0_0 stocke{};
    stocke.IdentFichierExterne = fichier.Ident;
    stocke._GenreDestinataire = 4;
    stocke._GenreCible = 0x87;
    stocke._OptionsVisibilite = c.Options;
    TypeLettreTypeCP lettre{};
    IPtr<IResultat> erreur;
    net->ConvertirDepuisNet(stocke, lettre, erreur, 0);
    EXPECT_EQ(erreur, nullptr);
    EXPECT_EQ(lettre._OptionsVisibilite, c.Attendu) << c.Options;
    EXPECT_EQ(lettre._GenreDestinataire, GIM_Personnel);
    EXPECT_EQ(lettre._GenreCible, GIM_RespEntreprise);
    EXPECT_TRUE(lettre.EstExtrait);
  }
}

TEST(NetTableTrv_LettreType, EmploiDuTempsAvant16) {
  TLettreTypeAncienEssai essai(PMK_QEL, 15);
  auto* net = dynamic_cast<TNetLettreTypeQELAvant16_0_0*>(essai.net);
  ASSERT_NE(net, nullptr);
  auto lire = [&](const std::string& ALibelle, uint8_t ADestinataire, const std::string& AFichier,
                  TypeLettreTypeCP& ALettre) {
    char octets[7];
    std::snprintf(octets, sizeof octets, "02%02X", ADestinataire);
    const std::string hexa = "05000000" + LettreTypeEssaiCC(ALibelle, 40) + octets + LettreTypeEssaiCC(AFichier, 255) +
                             "000000000000E03F" "01" "01" "01";
    EXPECT_EQ(hexa.size(), 2u * 611);
    const auto stocke = ChaineCourteEssai::LireStocke<TypeNetLettreTypeQELAvant16_0_0>(
        &TypeInfo_TypeNetLettreTypeQELAvant16_0_0, hexa, false);
    IPtr<IResultat> erreur;
    net->ConvertirDepuisNet(stocke, ALettre, erreur, 0);
    return erreur;
  };
  TypeLettreTypeCP lettre{};
  EXPECT_EQ(lire("Convocations aux conseils", 1, " \tRESP.COU ", lettre), nullptr);
  EXPECT_EQ(lettre._OrigineCreation, OCLT_Pre_RespConvocationsConseils);
  EXPECT_EQ(lettre._Categorie, CM_Conseil);
  EXPECT_EQ(lettre._GenreDestinataire, GIM_Responsable);
  EXPECT_EQ(lettre._GenreCible, GIM_Eleve);
  EXPECT_EQ(lettre._OptionsVisibilite, 45u);
  EXPECT_TRUE(lettre.ProposeeParDefaut);
  EXPECT_FALSE(lettre.FichierPresent);
  EXPECT_TRUE(lettre.ProduitsUtilisateurs.Contient(PMK_QEL));
  ASSERT_EQ(essai.services->FNoms.size(), 1u);
  EXPECT_EQ(essai.services->FNoms[0], u"RESP.COU");
  EXPECT_NE(lettre.NumeroFichierExterne, 0u);
  EXPECT_EQ(lire("Convocations aux conseils", 0, "PROF.COU", lettre), nullptr);
  EXPECT_EQ(lettre._OrigineCreation, OCLT_Pre_ProfConvocationsConseils);
  EXPECT_EQ(lettre._GenreCible, GIM_Professeur);
  EXPECT_EQ(lettre._OptionsVisibilite, 36u);
  // A label that differs by case only is a user's template.
  EXPECT_EQ(lire("convocations aux conseils", 0, "PROF.COU", lettre), nullptr);
  EXPECT_EQ(lettre._OrigineCreation, OCLT_Utilisateur);
  // A document the service refuses drops the row silently.
  const IPtr<IResultat> abandon = lire("X", 0, "REFUS.COU", lettre);
  ASSERT_NE(abandon, nullptr);
  EXPECT_NE(Supports<IAbandonLectureArticle>(abandon.get()), nullptr);
}

TEST(NetTableTrv_LettreType, NotesAvant12) {
  TLettreTypeAncienEssai essai(PMK_VIRAMEL, 11);
  auto* net = dynamic_cast<TNetLettreTypeVLMAvant12_0_0*>(essai.net);
  ASSERT_NE(net, nullptr);
  auto lire = [&](const std::string& ALibelle, uint8_t ACategorie, TypeLettreTypeCP& ALettre) {
    char categorie[3];
    std::snprintf(categorie, sizeof categorie, "%02X", ACategorie);
    const std::string hexa = "06000000" + LettreTypeEssaiCC(ALibelle, 20) + categorie + "07000000" "03000000" +
                             LettreTypeEssaiCC("L.COU", 255) + "000000000000E03F" "01" "01";
    EXPECT_EQ(hexa.size(), 2u * 577);
    const auto stocke = ChaineCourteEssai::LireStocke<TypeNetLettreTypeVLMAvant12_0_0>(
        &TypeInfo_TypeNetLettreTypeVLMAvant12_0_0, hexa, false);
    IPtr<IResultat> erreur;
    net->ConvertirDepuisNet(stocke, ALettre, erreur, 0);
    return erreur;
  };
  TypeLettreTypeCP lettre{};
  EXPECT_EQ(lire("Mot de passe", 11, lettre), nullptr);
  EXPECT_EQ(lettre._OrigineCreation, OCLT_Pre_ProfMotDePasse);
  EXPECT_EQ(lettre._Categorie, CM_MotDePasse);
  EXPECT_EQ(lettre._GenreDestinataire, GIM_Professeur);
  EXPECT_EQ(lettre._OptionsVisibilite, 4u);
  EXPECT_EQ(lettre.IdentLettreTypeSuivante, 7u);
  EXPECT_EQ(lettre.DelaiLettreTypeSuivante, 3u);
  EXPECT_FALSE(lettre.ProposeeParDefaut);
  EXPECT_FALSE(lettre.FichierPresent);
  EXPECT_EQ(lire("Autre", 11, lettre), nullptr);
  EXPECT_EQ(lettre._Categorie, CM_Divers);
  // An internship master's absences concern the pupil.
  EXPECT_EQ(lire("Autre", 15, lettre), nullptr);
  EXPECT_EQ(lettre._Categorie, CM_Absence);
  EXPECT_EQ(lettre._GenreDestinataire, GIM_MaitreDeStage);
  EXPECT_EQ(lettre._GenreCible, GIM_Eleve);
  EXPECT_EQ(lettre._OptionsVisibilite, 70u);
  // Out of the enumeration: miscellaneous, to a teacher.
  EXPECT_EQ(lire("Autre", 0xC0, lettre), nullptr);
  EXPECT_EQ(lettre._Categorie, CM_Divers);
  EXPECT_EQ(lettre._GenreDestinataire, GIM_Professeur);
  EXPECT_EQ(lettre._OptionsVisibilite, 0u);
}

TEST(NetTableTrv_LettreType, NotesAvant11Aligne) {
  TLettreTypeAncienEssai essai(PMK_VIRAMEL, 10);
  auto* net = dynamic_cast<TNetLettreTypeVLMAvant11_0_0*>(essai.net);
  ASSERT_NE(net, nullptr);
  std::vector<uint8_t> octets(312, 0);
  octets[0] = 8;
  const std::string libelle = "Site internet";
  octets[4] = static_cast<uint8_t>(libelle.size());
  std::copy(libelle.begin(), libelle.end(), octets.begin() + 5);
  octets[25] = 12;
  const std::string fichier = "INTERNET.COU";
  octets[36] = static_cast<uint8_t>(fichier.size());
  std::copy(fichier.begin(), fichier.end(), octets.begin() + 37);
  const auto stocke = ChaineCourteEssai::LireStocke<TypeNetLettreTypeVLMAvant11_0_0>(
      &TypeInfo_TypeNetLettreTypeVLMAvant11_0_0, Hexa(octets), false);
  TypeLettreTypeCP lettre{};
  IPtr<IResultat> erreur;
  net->ConvertirDepuisNet(stocke, lettre, erreur, 0);
  EXPECT_EQ(erreur, nullptr);
  EXPECT_EQ(lettre.Ident, 8u);
  EXPECT_EQ(lettre._OrigineCreation, OCLT_Pre_RespSiteInternet);
  EXPECT_EQ(lettre._Categorie, CM_ResponsableSansEleve);
  EXPECT_EQ(lettre._GenreCible, GIM_Responsable);
  EXPECT_EQ(lettre._OptionsVisibilite, 25u);
  EXPECT_TRUE(lettre.ProduitsUtilisateurs.Contient(PMK_VIRAMEL));
}

TEST(NetTableTrv_LettreType, ModelesParDefaut) {
  std::string modele = (std::filesystem::temp_directory_path() / "lettretype-XXXXXX").string();
  ASSERT_NE(::mkdtemp(modele.data()), nullptr);
  const std::filesystem::path dossier = modele;
  std::filesystem::create_directories(dossier / "Courrier");
  std::ofstream(dossier / "Courrier" / "ABS_ENV.COU") << "document";
  auto base = NouvelleBaseXiTrvEssai(0);
  base->XiFichierExterne()->SetInstanciateurConfiguration(
      new TConfigurationLettreTypeEssai(DepuisCheminNatif(dossier.string())));
  TListeProxiesServicesInvocables liste;
  auto* services = new TServicesLettreTypeEssai(base.get());
  IInterface& proxy = static_cast<IServiceLettreType&>(*services);
  // As the school's templates register: their own interface only.
  liste.RecenserProxy(IServiceLettreType::IID, &proxy);
  base->SetServices(&liste);
  std::unique_ptr<TGestionnaireArticlesInitiauxLettreType> gestionnaire(
      new TGestionnaireArticlesInitiauxLettreType(base.get(), PMK_VIRAMEL, false));
  TXiLettreType* table = base->XiLettreType();
  // A read-only run creates nothing.
  gestionnaire->InitialiserArticlesPredefinis(true);
  EXPECT_EQ(table->NbArticles(), 0u);
  // Only the template whose document is installed is created.
  gestionnaire->InitialiserArticlesPredefinis(false);
  EXPECT_EQ(services->FCreations, 1);
  EXPECT_EQ(services->FTailleRemise, 8);
  ASSERT_EQ(table->NbArticles(), 1u);
  const uint32_t numero =
      NumeroDeCle(table->FIndexLibelleGenreDestinataire, {u"1er envoi-Absence", int32_t{GIM_Responsable}});
  ASSERT_NE(numero, 0u);
  TypeLettreTypeCP lettre;
  table->LireArticle(numero, lettre);
  EXPECT_EQ(lettre._OrigineCreation, OCLT_Pre_RespAbsenceEleve1erEnvoi);
  EXPECT_EQ(lettre._GenreCible, GIM_Eleve);
  EXPECT_EQ(lettre._OptionsVisibilite, 36u);
  EXPECT_TRUE(lettre.ProduitsUtilisateurs.Contient(PMK_VIRAMEL));
  EXPECT_FALSE(table->EstSupprimable(numero));
  // A second run finds it; its document does not match the register (size
  // 0 there), so the installation's one is stored again.
  gestionnaire->InitialiserArticlesPredefinis(false);
  EXPECT_EQ(services->FCreations, 1);
  EXPECT_EQ(services->FDocumentsRemis, 1);
  EXPECT_EQ(table->NbArticles(), 1u);
  // Another base than the published one gets nothing.
  auto autre = NouvelleBaseXiTrvEssai(3);
  std::unique_ptr<TGestionnaireArticlesInitiauxLettreType> autreGestionnaire(
      new TGestionnaireArticlesInitiauxLettreType(autre.get(), PMK_VIRAMEL, false));
  autreGestionnaire->InitialiserArticlesPredefinis(false);
  EXPECT_EQ(autre->XiLettreType()->NbArticles(), 0u);
  base->SetServices(nullptr);
  std::error_code erreur;
  std::filesystem::remove_all(dossier, erreur);
}

}  // namespace NetTableTrv_LettreTypeTest
