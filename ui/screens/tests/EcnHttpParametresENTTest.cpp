// The ENT integration frame over the real ENT settings (their parameter
// file in a folder of the test's own) and the real publication manager, in
// a window; the published base's two services of the main server recorded;
// the test and configuration windows, the reservation window and the beep
// replaced by recorders; the boxes recorded.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/BaseXiVlm.h"
#include "base/tests/BaseXiTrvEssai.h"
#include "datacore/ListeProxiesServicesInvocables.h"
#include "foundation/DictionnaireExtensions.h"
#include "foundation/MotDePasseCrypte.h"
#include "link/MessagesAvecDelai.h"
#include "platform/BoucleMessages.h"
#include "platform/Conversions.h"
#include "services/interfaces/ServiceTrv_Etablissement.h"
#include "services/interfaces/ServiceTrv_ParametresTachesAuto.h"
#include "shell/OptionsProduits.h"
#include "shell/tests/DossierEssaiConfiguration.h"
#include "tables/settings/ParametresTrv_TachesAuto.h"
#include "tables/structure/TableTrv_Etablissement.h"
#include "tables/structure/TableTrv_EtablissementBase.h"
#include "tables/reference/tests/LignesEssai.h"
#include "ui/kit/BipSonore.h"
#include "ui/kit/BoutonRadio.h"
#include "ui/kit/CaseACocher.h"
#include "ui/kit/EditionEnPlace.h"
#include "ui/kit/FlatBoutonImage.h"
#include "ui/kit/FormArrondie.h"
#include "ui/kit/SimulationSaisie.h"
#include "ui/kit/SkinButton.h"
#include "ui/kit/SkinComboBox.h"
#include "ui/kit/SkinEdits.h"
#include "ui/kit/SkinListe.h"
#include "ui/kit/SkinPanel.h"
#include "ui/kit/SkinPanelTitre.h"
#include "ui/kit/tests/KitEssai.h"
#include "ui/screens/EcnHttpParametresENT.h"
#include "ui/screens/LibelleEcran.h"
#include "ui/screens/tests/BoitesEnregistrees.h"
#include "web/AdminGestionPublicationServeurHttp.h"
#include "web/ClientCasViramel.h"
#include "web/ParametresENT.h"
#include "web/ServicesEchangeWeb.h"
#include "web/VlmHttpBlackListServeurHttp.h"
#include "web/tests/PersistanceEssai.h"

namespace EcnHttpParametresENTTest {

namespace S = SimulationSaisie;

const char* const kFichier = "programme/Serveur.xcfg";

using BoitesEnregistrees::GMessages;
int GBips = 0;
struct TAppelTest {
  std::string UrlServeurCas;
  std::string Prefixe;
  std::string Remplacement;
};
std::vector<TAppelTest> GTests;
std::vector<std::pair<std::string, std::string>> GConfigurationsHttp;
// What the configuration window's recorder answers and gives back.
bool GConfigurationOK = true;
TypeParamAuthCas GConfigurationParametres;
TypeInfoExportCasIdProduit GConfigurationExport;
Chaine GConfigurationRNE;
struct TAppelConfiguration {
  TypeParamAuthCas Parametres;
  TypeInfoExportCasIdProduit Export;
  Chaine RNE;
};
std::vector<TAppelConfiguration> GConfigurations;

int EnregistrerTest(TClientCasViramel& AClient, const std::string& APrefixe, const std::string& ARemplacement) {
  GTests.push_back({VersUtf8(AClient.ParamAuthCas().UrlServeurCas), APrefixe, ARemplacement});
  return 1;
}

bool EnregistrerConfiguration(TypeParamAuthCas& AParametres, TypeInfoExportCasIdProduit& AExport, Chaine& ARNE) {
  GConfigurations.push_back({AParametres, AExport, ARNE});
  if (!GConfigurationOK) return false;
  AParametres = GConfigurationParametres;
  AExport = GConfigurationExport;
  ARNE = GConfigurationRNE;
  return true;
}

// The main server's two services: the calls recorded, or refused.
class TServiceEtablissementEssai : public TObjetInterfacable, public IServiceEtablissement {
 public:
  TServiceEtablissementEssai() : TObjetInterfacable(true) {}
  void ModifierNumeroRNE(uint32_t ANumeroEtablissement, const Chaine& ANumeroRNE) override {
    if (Refuser) throw Exception(u"Numéro UAI refusé par le serveur");
    Appels.push_back({ANumeroEtablissement, VersUtf8(ANumeroRNE)});
  }
  std::vector<std::pair<uint32_t, std::string>> Appels;
  bool Refuser = false;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TServiceEtablissementEssai, IServiceEtablissement>(this, AIID, AObj) ||
           TObjetInterfacable::ChercherInterface(AIID, AObj);
  }
};

class TServiceTachesAutoEssai : public TObjetInterfacable, public IServiceParametresTachesAuto {
 public:
  TServiceTachesAutoEssai() : TObjetInterfacable(true) {}
  void ModifierInfoExportCasIdProduit(const TypeInfoExportCasIdProduit& AInfo) override { Appels.push_back(AInfo); }
  std::vector<TypeInfoExportCasIdProduit> Appels;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TServiceTachesAutoEssai, IServiceParametresTachesAuto>(this, AIID, AObj) ||
           TObjetInterfacable::ChercherInterface(AIID, AObj);
  }
};

// Whether the control takes input: enabled, and every parent too.
bool Actif(const TControl* AControle) {
  for (const TControl* c = AControle; c != nullptr; c = c->Parent())
    if (!c->Enabled()) return false;
  return true;
}

// Shown: visible up to the frame.
bool Montre(const TControl* AControle, const TControl* ACadre) {
  for (const TControl* c = AControle; c != nullptr && c != ACadre; c = c->Parent())
    if (!c->Visible()) return false;
  return true;
}

class CadreENT : public KitEssai::TEssaiFenetres {
 protected:
  void SetUp() override {
    KitEssai::TEssaiFenetres::SetUp();
    FOptionsCommun = GOptionsCommunProduitsServeurHttp;
    FOptionsApplication = GOptionsApplicationServeurHttp;
    Persistance = IPtr<TPersistanceEssai>(new TPersistanceEssai(Dossier.CheminU(kFichier), false));
    const IPtr<IPersistanceParametresApplicatif> persistance(Persistance.get());
    ENT = IPtr<TParametresENT>(new TParametresENT(persistance));
    TSingletonDictionnaireExtensions::AjouterExtension(IGestionParametresENT::IID,
                                                       IPtr<IGestionParametresENT>(ENT.get()));
    TypeContextePublicationServeurHttp contexte;
    contexte.Persistance = persistance;
    Publication = IPtr<TAdminGestionPublicationServeurHttp>(new TAdminGestionPublicationServeurHttp(contexte));
    FRoutine = BoitesEnregistrees::Installer();
    FTest = TFicheParametresENT::ExecuterTestAuthCas;
    TFicheParametresENT::ExecuterTestAuthCas = &EnregistrerTest;
    FConfiguration = TFicheParametresENT::ExecuterConfigClientCas;
    TFicheParametresENT::ExecuterConfigClientCas = &EnregistrerConfiguration;
    FConfigHttp = TFicheParametresENT::OuvrirConfigHttp;
    TFicheParametresENT::OuvrirConfigHttp = [](const Chaine& ACaption, const Chaine& AUrl) {
      GConfigurationsHttp.push_back({VersUtf8(ACaption), VersUtf8(AUrl)});
    };
    FixerBip([] { ++GBips; });
    FAdresse = TFicheParametresENT::AdresseIPPoste;
    TFicheParametresENT::AdresseIPPoste = [] { return Chaine(u"192.0.2.10"); };
    GMessages.clear();
    GBips = 0;
    GTests.clear();
    GConfigurationsHttp.clear();
    GConfigurations.clear();
    GConfigurationOK = true;
  }
  void TearDown() override {
    Fermer();
    ServicesEchangeWeb() = TServicesEchangeWeb();
    BaseXiVlm::BaseXiTrvPubliee() = nullptr;
    if (Base) Base->SetServices(nullptr);
    TSingletonDictionnaireExtensions::SupprimerExtension(IGestionParametresENT::IID);
    MKMessagesAvecDelai::RoutineAfficherMessageNCheckBox = FRoutine;
    TFicheParametresENT::ExecuterTestAuthCas = FTest;
    TFicheParametresENT::ExecuterConfigClientCas = FConfiguration;
    TFicheParametresENT::OuvrirConfigHttp = FConfigHttp;
    FixerBip({});
    TFicheParametresENT::AdresseIPPoste = FAdresse;
    GOptionsCommunProduitsServeurHttp = FOptionsCommun;
    GOptionsApplicationServeurHttp = FOptionsApplication;
    KitEssai::TEssaiFenetres::TearDown();
  }
  void Ouvrir() {
    Hote = new TMKSkinFormArrondie(nullptr);
    Hote->OnKeyDown = nullptr;
    Cadre = TFicheParametresENT::Creer(Hote, Hote, IPtr<IGestionParametresENT>(ENT.get()),
                                       IPtr<IGestionPublicationServeurHttp>(Publication.get()));
    Hote->SetClientWidth(Cadre->Width());
    Hote->SetClientHeight(Cadre->Height());
    Hote->Show();
    S::TraiterEvenements();
  }
  void Fermer() {
    delete Hote;
    Hote = nullptr;
    Cadre = nullptr;
  }
  void ClientCas(bool AClient) { GOptionsCommunProduitsServeurHttp.ServeurHttpEstClientCas = Boolean(AClient); }
  TypeParamAuthCas Stockes() {
    TypeParamAuthCas p;
    ENT->GetParamAuthCas(p);
    return p;
  }
  void StockerCas(bool AActif, const Chaine& AServeur, const Chaine& APublique, bool AHttps = true,
                  uint16_t APort = 443) {
    TypeParamAuthCas p = Stockes();
    p.ActiverAuth = AActif;
    p.UrlServeurCas = AServeur;
    p.UrlPublique = APublique;
    p.Https = AHttps;
    p.PortIp = APort;
    ENT->SetParamAuthCas(p);
  }
  // The published base, its main establishment numbered "0370001A", and the
  // main server's two services.
  void PublierBase() {
    Base = NouvelleBaseXiTrvEssai(0);
    TypeEtablissement etablissement{};
    etablissement.Nom = u"Collège Balzac";
    etablissement.NumeroRNE = u"0370001A";
    Etablissement = CreerLigne(*Base->XiEtablissement(), etablissement);
    TypeEtablissementBase principal{};
    principal.Rang = Et_Principal;
    principal.NumeroEtablissement = Etablissement;
    CreerLigne(*Base->XiEtablissementBase(), principal);
    Services.SetProxy(IServiceEtablissement::IID, static_cast<IServiceEtablissement*>(ServiceEtablissement.get()));
    Services.SetProxy(IServiceParametresTachesAuto::IID,
                      static_cast<IServiceParametresTachesAuto*>(ServiceTachesAuto.get()));
    Base->SetServices(&Services);
    BaseXiVlm::BaseXiTrvPubliee() = Base.get();
  }
  // Types ATexte in an edit as the user would (the text replaced).
  static void Taper(TMKbsSkinEdit& AChamp, const Chaine& ATexte) {
    AChamp.SetFocus();
    AChamp.SetText(ATexte);
    S::TraiterEvenements();
  }
  // Types ATexte in the relay list's in-place input on ARow (the creation
  // line when -1), validated by Enter.
  void SaisirAdresse(const Chaine& ATexte, int32_t ARow = -1) {
    TMKSkinListe& liste = *Cadre->ListeProxyCASAutorises();
    const int32_t ligne = ARow < 0 ? liste.LigneCreation() : ARow;
    PosterSurThreadPrincipal([&liste, ATexte] {
      TMKbsSkinEdit* edit = liste.EditeurEnPlace();
      if (edit == nullptr) return;
      edit->SetText(ATexte);
      S::Touche(*edit, kToucheEntree);
    });
    Cadre->SaisirAdresseProxyCAS(ligne);
  }
  // Types ATexte in an in-place field, validated by Enter.
  static void SaisirEnPlace(TMKSkinPanel& AChamp, const Chaine& ATexte) {
    S::Cliquer(AChamp, 5, 5);
    TMKbsSkinEdit* edition = EditionEnPlace::EditionEnCours(AChamp);
    ASSERT_NE(edition, nullptr);
    edition->SetText(ATexte);
    S::Touche(*edition, kToucheEntree);
  }

  DossierEssaiConfiguration Dossier;
  IPtr<TPersistanceEssai> Persistance;
  IPtr<TParametresENT> ENT;
  IPtr<TAdminGestionPublicationServeurHttp> Publication;
  TMKSkinFormArrondie* Hote = nullptr;
  TFicheParametresENT* Cadre = nullptr;
  std::unique_ptr<TBaseXiTrvEssai> Base;
  uint32_t Etablissement = 0;
  TListeProxiesServicesInvocables Services;
  IPtr<TServiceEtablissementEssai> ServiceEtablissement{new TServiceEtablissementEssai};
  IPtr<TServiceTachesAutoEssai> ServiceTachesAuto{new TServiceTachesAutoEssai};

 private:
  TypeOptionsCommunProduitsServeurHttp FOptionsCommun;
  TypeOptionsApplicationServeurHttp FOptionsApplication;
  MKMessagesAvecDelai::TRoutineAfficherMessageNCheckBox FRoutine = nullptr;
  TFicheParametresENT::TExecuterTestAuthCas FTest = nullptr;
  TFicheParametresENT::TExecuterConfigClientCas FConfiguration = nullptr;
  TFicheParametresENT::TOuvrirConfigHttp FConfigHttp = nullptr;
  TFicheParametresENT::TAdresseIPPoste FAdresse = nullptr;
};

TEST_F(CadreENT, ChaqueModeMontreSonPanneau) {
  struct TCas {
    const char* Nom;
    bool ClientCas;
    int32_t Mode;
    bool Relais, Client, SansCAS;
  };
  const TCas cas[] = {
      {"relais", false, 0, true, false, false},
      {"client intégré", true, 0, false, true, false},
      {"sans CAS, relais", false, 1, false, false, true},
      {"sans CAS, client intégré", true, 1, false, false, true},
  };
  for (const TCas& c : cas) {
    ClientCas(c.ClientCas);
    Ouvrir();
    Cadre->ComboBoxIntegration()->SetItemIndex(c.Mode);
    Cadre->MKbsSkinComboBoxIntegrationChange();
    EXPECT_EQ(Cadre->PanelRelais()->Visible(), c.Relais) << c.Nom;
    EXPECT_EQ(Cadre->PanelClientCAS()->Visible(), c.Client) << c.Nom;
    EXPECT_EQ(Cadre->PanelParametresENT()->Visible(), c.SansCAS) << c.Nom;
    EXPECT_EQ(Cadre->ComboBoxIntegration()->Items(),
              (std::vector<Chaine>{u"Intégration dans un ENT avec CAS", u"Intégration dans un ENT sans CAS"}));
    EXPECT_EQ(VersUtf8(Cadre->LabelTitre()->Caption()),
              "Paramétrage de l'identification des utilisateurs selon les modalités définies par votre ENT");
    Fermer();
  }
}

TEST_F(CadreENT, LeModeALOuvertureSuitLesActivations) {
  struct TCas {
    const char* Nom;
    bool ClientCas, SansCAS, ActivationCAS, ActiverAuth;
    int32_t Mode;
    bool Coche;
  };
  const TCas cas[] = {
      {"rien d'actif", false, false, false, false, 0, false},
      {"sans CAS seul, relais", false, true, false, false, 1, true},
      {"sans CAS et relais", false, true, true, false, 0, true},
      {"sans CAS seul, client", true, true, false, false, 1, true},
      {"sans CAS et client", true, true, false, true, 0, true},
      {"relais seul", false, false, true, false, 0, true},
  };
  for (const TCas& c : cas) {
    ClientCas(c.ClientCas);
    ENT->SetActivationSansCAS(c.SansCAS);
    ENT->SetActivationCAS(c.ActivationCAS);
    StockerCas(c.ActiverAuth, u"https://cas.test/cas", u"https://web.test");
    Ouvrir();
    EXPECT_EQ(Cadre->ComboBoxIntegration()->ItemIndex(), c.Mode) << c.Nom;
    EXPECT_EQ(Cadre->CbActiverAuth()->Checked(), c.Coche) << c.Nom;
    Fermer();
  }
}

TEST_F(CadreENT, ChampsDeduitsDesAdressesCAS) {
  ClientCas(true);
  StockerCas(true, Chaine(), u"https://web.test");
  Ouvrir();
  // Without a CAS server: no derived URL, no test.
  EXPECT_TRUE(Cadre->EdUrlAuthServeurCas()->Text().empty());
  EXPECT_TRUE(Cadre->EdUrlValidServeurCas()->Text().empty());
  EXPECT_FALSE(Actif(Cadre->BtnTester()));
  EXPECT_TRUE(Cadre->EdUrlAuthServeurCas()->ReadOnly());

  Taper(*Cadre->EdUrlServeurCas(), u"https://cas.test/cas/");
  Taper(*Cadre->EdUrlPublique(), u"https://web.test/");
  const TypeParamAuthCas p = Stockes();
  EXPECT_EQ(VersUtf8(p.UrlServeurCas), "https://cas.test/cas");
  EXPECT_EQ(VersUtf8(p.UrlPublique), "https://web.test");
  const std::string client = VersUtf8(p.UrlClientCas);
  EXPECT_EQ(client.substr(0, 16), "https://web.test") << client;
  EXPECT_EQ(client.substr(client.size() - 16), "/viramel.net/cas") << client;
  EXPECT_EQ(client, "https://web.test/viramel.net/cas");
  // The service address encoded, its slashes kept.
  EXPECT_EQ(VersUtf8(Cadre->EdUrlAuthServeurCas()->Text()),
            "https://cas.test/cas/login?service=https://web.test/viramel.net/cas/");
  EXPECT_EQ(VersUtf8(Cadre->EdUrlValidServeurCas()->Text()),
            "https://cas.test/cas/samlValidate?TARGET=https://web.test/viramel.net/cas/");
  EXPECT_EQ(VersUtf8(Cadre->EdConfigServeurCas()->Text()), client + "/**");
  EXPECT_EQ(VersUtf8(Cadre->EdUrlLoginDirect()->Text()), "https://web.test/?login=true");
  EXPECT_EQ(VersUtf8(Cadre->BtnReserverUrl()->Caption()), "Réserver le préfixe d'URL https://+:443/viramel.net/cas/");
  EXPECT_TRUE(Actif(Cadre->BtnTester()));
  EXPECT_FALSE(Cadre->EdUrlClientCas()->Visible());

  // A personalised client address shows its field and is kept; unchecked,
  // the address is computed again.
  Cadre->CbUrlClientCasExplicite()->SetChecked(true);
  EXPECT_TRUE(Cadre->EdUrlClientCas()->Visible());
  Taper(*Cadre->EdUrlClientCas(), u"https://relais.test/cas");
  EXPECT_EQ(VersUtf8(Stockes().UrlClientCas), "https://relais.test/cas");
  Cadre->CbUrlClientCasExplicite()->SetChecked(false);
  EXPECT_FALSE(Cadre->EdUrlClientCas()->Visible());
  EXPECT_EQ(VersUtf8(Stockes().UrlClientCas), client);

  // Emptied again: both derived addresses go, the test with them.
  Taper(*Cadre->EdUrlServeurCas(), Chaine());
  EXPECT_TRUE(Cadre->EdUrlAuthServeurCas()->Text().empty());
  EXPECT_TRUE(Cadre->EdUrlValidServeurCas()->Text().empty());
  EXPECT_FALSE(Actif(Cadre->BtnTester()));
}

TEST_F(CadreENT, PortsSelonLeSchema) {
  ClientCas(true);
  struct TCas {
    const char* Nom;
    bool VersHttp;
    const char16_t* PortAvant;
    const char16_t* PortPublication;
    bool SansCAS;
    const char16_t* PortWebService;
    const char* PortApres;
  };
  const TCas cas[] = {
      {"443 vers HTTP, publication sur 8000", true, u"443", u"8000", false, u"8080", "80"},
      {"443 vers HTTP, publication sur 80", true, u"443", u"80", false, u"8080", "8080"},
      {"443 vers HTTP, publication sur 80, sans CAS sur 8080", true, u"443", u"80", true, u"8080", "8081"},
      {"443 vers HTTP, publication sur 80, sans CAS sur 9000", true, u"443", u"80", true, u"9000", "8080"},
      {"8000 vers HTTP", true, u"8000", u"80", false, u"8080", "8000"},
      {"8081 vers HTTPS", false, u"8081", u"80", false, u"8080", "443"},
      {"8080 vers HTTPS", false, u"8080", u"80", false, u"8080", "443"},
      {"80 vers HTTPS", false, u"80", u"80", false, u"8080", "443"},
      {"8000 vers HTTPS", false, u"8000", u"80", false, u"8080", "8000"},
  };
  for (const TCas& c : cas) {
    Publication->SetPort(c.PortPublication);
    ENT->SetActivationSansCAS(c.SansCAS);
    ENT->SetPortPriveWebService(c.PortWebService);
    // The other scheme before the click.
    StockerCas(true, u"https://cas.test/cas", u"https://web.test", c.VersHttp,
               static_cast<uint16_t>(StrToIntDef(c.PortAvant, 0)));
    Ouvrir();
    // The mode list shows the CAS client whatever opened.
    Cadre->ComboBoxIntegration()->SetItemIndex(0);
    Cadre->MKbsSkinComboBoxIntegrationChange();
    (c.VersHttp ? Cadre->RbHttp() : Cadre->RbHttps())->SetChecked(true);
    EXPECT_EQ(VersUtf8(Cadre->EdPortIp()->Text()), c.PortApres) << c.Nom;
    EXPECT_EQ(std::to_string(Stockes().PortIp), c.PortApres) << c.Nom;
    EXPECT_EQ(Stockes().Https, !c.VersHttp) << c.Nom;
    Fermer();
  }
}

TEST_F(CadreENT, ActiverSansCASDeplaceLePortDuServiceWeb) {
  ClientCas(true);
  struct TCas {
    const char* Nom;
    uint16_t PortCas;
    const char16_t* PortAvant;
    const char* PortApres;
  };
  const TCas cas[] = {
      {"même port 8080", 8080, u"8080", "8081"},
      {"même port 443", 443, u"443", "8080"},
      {"ports différents", 443, u"9000", "9000"},
  };
  for (const TCas& c : cas) {
    ENT->SetActivationSansCAS(false);
    ENT->SetPortPriveWebService(c.PortAvant);
    StockerCas(true, u"https://cas.test/cas", u"https://web.test", true, c.PortCas);
    Ouvrir();
    Cadre->ComboBoxIntegration()->SetItemIndex(1);
    Cadre->MKbsSkinComboBoxIntegrationChange();
    EXPECT_FALSE(Cadre->CbActiverAuth()->Checked()) << c.Nom;
    S::Cliquer(*Cadre->CbActiverAuth(), 5, 5);
    EXPECT_TRUE(ENT->GetActivationSansCAS()) << c.Nom;
    EXPECT_EQ(VersUtf8(ENT->GetPortPriveWebService()), c.PortApres) << c.Nom;
    EXPECT_EQ(VersUtf8(Cadre->PortHttpWS()->Text()), c.PortApres) << c.Nom;
    EXPECT_TRUE(Actif(Cadre->PortHttpWS())) << c.Nom;
    Fermer();
  }
}

TEST_F(CadreENT, ListeDesAdressesDuRelais) {
  ClientCas(false);
  ENT->SetActivationCAS(true);
  TVlmHttpBlackListServeurHttp blacklist;
  ServicesEchangeWeb().BlackList = &blacklist;
  Ouvrir();
  TMKSkinListe& liste = *Cadre->ListeProxyCASAutorises();
  EXPECT_EQ(VersUtf8(liste.TexteCellule(0, 0)), "Adresse IP");
  EXPECT_FALSE(liste.BoutonPoubelle().Enabled());

  struct TCas {
    const char* Nom;
    const char16_t* Texte;
    const char* Message;
    std::vector<Chaine> Liste;
  };
  const TCas cas[] = {
      {"première", u"10.0.0.9", nullptr, {u"10.0.0.9"}},
      {"triée", u"10.0.0.1", nullptr, {u"10.0.0.1", u"10.0.0.9"}},
      {"hors bornes", u"300.1.1.1", "Cette adresse IP n'est pas valide !", {u"10.0.0.1", u"10.0.0.9"}},
      {"pas une adresse", u"relais", "Cette adresse IP n'est pas valide !", {u"10.0.0.1", u"10.0.0.9"}},
      {"en double", u"10.0.0.1", "Cette adresse IP est déjà dans la liste !", {u"10.0.0.1", u"10.0.0.9"}},
  };
  for (const TCas& c : cas) {
    GMessages.clear();
    GBips = 0;
    const int enregistrements = Persistance->Enregistrements;
    SaisirAdresse(c.Texte);
    EXPECT_EQ(ENT->GetIPsAutoriseesCAS(), c.Liste) << c.Nom;
    if (c.Message != nullptr) {
      EXPECT_EQ(GMessages, std::vector<std::string>{c.Message}) << c.Nom;
      EXPECT_EQ(GBips, 1) << c.Nom;
      EXPECT_EQ(Persistance->Enregistrements, enregistrements) << c.Nom;
    } else {
      EXPECT_TRUE(GMessages.empty()) << c.Nom;
      EXPECT_EQ(GBips, 0) << c.Nom;
      // The new address is selected.
      EXPECT_EQ(liste.ElementSelectionne(),
                std::find(c.Liste.begin(), c.Liste.end(), Chaine(c.Texte)) - c.Liste.begin() + 1)
          << c.Nom;
    }
    EXPECT_EQ(liste.NombreElements(), static_cast<int32_t>(c.Liste.size())) << c.Nom;
  }
  // The blacklist let the listed relays through at once.
  EXPECT_TRUE(blacklist.EstUneAdresseProxyCasAutorisee({u"10.0.0.1", Chaine()}));
  EXPECT_FALSE(blacklist.EstUneAdresseProxyCasAutorisee({u"10.0.0.2", Chaine()}));

  // A line replaced, then deleted by the trash button.
  SaisirAdresse(u"10.0.0.5", liste.LigneDElement(2));
  EXPECT_EQ(ENT->GetIPsAutoriseesCAS(), (std::vector<Chaine>{u"10.0.0.1", u"10.0.0.5"}));
  liste.SelectionnerElement(1);
  EXPECT_TRUE(liste.BoutonPoubelle().Enabled());
  EXPECT_EQ(VersUtf8(liste.BoutonPoubelle().Hint()), "Supprimer l'adresse IP sélectionnée");
  EXPECT_EQ(VersUtf8(Cadre->ListeProxyCASAutorisesSurAccederInfoFantome(liste.LigneDElement(1))), "10.0.0.1");
  Cadre->ListeProxyCASAutorisesBoutonPoubelleClick();
  EXPECT_EQ(ENT->GetIPsAutoriseesCAS(), std::vector<Chaine>{u"10.0.0.5"});
  EXPECT_FALSE(blacklist.EstUneAdresseProxyCasAutorisee({u"10.0.0.1", Chaine()}));
}

TEST_F(CadreENT, PublieToutEstEnLectureSeule) {
  for (bool client : {false, true}) {
    ClientCas(client);
    ENT->SetActivationCAS(true);
    ENT->SetActivationSansCAS(true);
    StockerCas(true, u"https://cas.test/cas", u"https://web.test");
    Publication->SetPublicationActive(true);
    Ouvrir();
    const char* nom = client ? "client" : "relais";
    EXPECT_TRUE(Cadre->LbEditionImpossible()->Visible()) << nom;
    EXPECT_EQ(VersUtf8(Cadre->LbEditionImpossible()->Caption()),
              "La modification de ces paramètres nécessite l'arrêt de la publication");
    EXPECT_TRUE(Actif(Cadre->ComboBoxIntegration())) << nom;
    const std::vector<const TControl*> controles = {
        Cadre->CbActiverAuth(), Cadre->CheckBoxAutorisesAccesDirect(), Cadre->CheckBoxLogsCAS(),
        Cadre->QeLPanel_PasswordViramelSSO(), Cadre->ListeProxyCASAutorises(), Cadre->RbHttps(), Cadre->EdPortIp(),
        Cadre->EdUrlServeurCas(), Cadre->EdUrlPublique(), Cadre->BtnTester(), Cadre->BtnReserverUrl(),
        Cadre->PortHttpWS(), Cadre->QeLPanelIpPublique(), Cadre->CheckBoxPublierEspaceWS(0),
        Cadre->ComboBoxIdentifiant(2), Cadre->QeLPanelMotDePasseWS(), Cadre->QeLPanelAdresseIPENTWS(),
        Cadre->CheckBoxLogWebService(), Cadre->PanelTitre()->BoutonConfigurationControle()};
    for (const TControl* controle : controles) EXPECT_FALSE(Actif(controle)) << nom << " " << VersUtf8(controle->Name);
    EXPECT_FALSE(Cadre->ListeProxyCASAutorises()->QeLOptions().Contient(qeloCreation)) << nom;
    // Stopped: the notice goes, the groups take input again.
    Publication->SetPublicationActive(false);
    Cadre->Actualiser();
    EXPECT_FALSE(Cadre->LbEditionImpossible()->Visible()) << nom;
    EXPECT_TRUE(Actif(Cadre->CbActiverAuth())) << nom;
    EXPECT_EQ(Actif(Cadre->ListeProxyCASAutorises()), !client) << nom;
    EXPECT_EQ(Actif(Cadre->EdUrlServeurCas()), client) << nom;
    EXPECT_TRUE(Actif(Cadre->PortHttpWS())) << nom;
    Fermer();
  }
}

TEST_F(CadreENT, LesSecretsNeSontJamaisChargesDansLesChamps) {
  ClientCas(false);
  ENT->SetActivationCAS(true);
  ENT->SetActivationSansCAS(true);
  TypeMotDePasseCrypte cle;
  cle.SetMotDePasse(u"cleRelais");
  ENT->SetMotDePasseCAS(cle);
  Ouvrir();
  TMKbsSkinPasswordEdit& champ = *Cadre->QeLPanel_PasswordViramelSSO();
  // A placeholder stands for the stored key; the key is not in the field.
  EXPECT_TRUE(champ.Text().empty());
  EXPECT_FALSE(champ.TextHint().empty());
  EXPECT_EQ(champ.MaxLength(), 12);
  EXPECT_TRUE(Cadre->QeLPanelMotDePasseWS()->TextHint().empty());
  // Left without typing: the key stays (the scrambled field keeps it in
  // capitals).
  S::Cliquer(champ, 5, 5);
  Cadre->QeLPanelMotDePasseViramelSSOExit();
  EXPECT_EQ(VersUtf8(ENT->GetMotDePasseCAS().GetMotDePasse()), "CLERELAIS");
  // Typed and validated by Enter: stored, the field shows the mark again.
  champ.SetFocus();
  champ.SetText(u"nouvelleCle");
  S::Touche(champ, kToucheEntree);
  EXPECT_EQ(VersUtf8(ENT->GetMotDePasseCAS().GetMotDePasse()), "NOUVELLECLE");
  EXPECT_TRUE(champ.Text().empty());

  // The ENT's password, typed then left.
  TMKbsSkinPasswordEdit& motDePasse = *Cadre->QeLPanelMotDePasseWS();
  Cadre->ComboBoxIntegration()->SetItemIndex(1);
  Cadre->MKbsSkinComboBoxIntegrationChange();
  S::Cliquer(motDePasse, 5, 5);
  motDePasse.SetText(u"secretENT");
  Cadre->QeLPanelMotDePasseWSExit();
  EXPECT_EQ(VersUtf8(ENT->GetMotDePasseWebService().GetMotDePasse()), "SECRETENT");
  EXPECT_TRUE(motDePasse.Text().empty());
  EXPECT_FALSE(motDePasse.TextHint().empty());
  // The replace flags stay off: a click on a field holding text does
  // nothing to it.
  motDePasse.SetText(u"abc");
  Cadre->QeLPanelMotDePasseWSClick();
  EXPECT_EQ(VersUtf8(motDePasse.Text()), "abc");
}

TEST_F(CadreENT, SaisiesSansCAS) {
  ENT->SetActivationSansCAS(true);
  ENT->SetPublierRessource(RessourceENT_Parents, false);
  ENT->SetTypeIdentifiantRessource(RessourceENT_Eleves, 1);
  ENT->SetLoginWebService(u"ent");
  Ouvrir();
  ASSERT_EQ(Cadre->ComboBoxIntegration()->ItemIndex(), 1);
  EXPECT_EQ(VersUtf8(Cadre->LabelValeurAdresseIPWS()->Caption()), "192.0.2.10");
  EXPECT_EQ(VersUtf8(Cadre->QeLPanelIdentifiantWS()->Caption()), "ent");
  EXPECT_EQ(Cadre->ComboBoxIdentifiant(2)->ItemIndex(), 1);
  EXPECT_EQ(Cadre->ComboBoxIdentifiant(1)->Items(), (std::vector<Chaine>{u"Nom + Prénom + Code INE", u"Identifiant VIRAMEL"}));
  EXPECT_FALSE(Actif(Cadre->ComboBoxIdentifiant(1)));
  EXPECT_TRUE(Actif(Cadre->ComboBoxIdentifiant(0)));
  S::Cliquer(*Cadre->CheckBoxPublierEspaceWS(1), 5, 5);
  EXPECT_TRUE(ENT->GetPublierRessource(RessourceENT_Parents));
  EXPECT_TRUE(Actif(Cadre->ComboBoxIdentifiant(1)));
  Cadre->ComboBoxIdentifiant(1)->SetItemIndex(1);
  Cadre->ComboBoxIdentifiant(1)->OnChange();
  EXPECT_EQ(ENT->GetTypeIdentifiantRessource(RessourceENT_Parents), 1u);

  // Ports: below 1 the field empties, and the empty text is stored.
  Taper(*Cadre->PortHttpWS(), u"8090");
  EXPECT_EQ(VersUtf8(ENT->GetPortPriveWebService()), "8090");
  Taper(*Cadre->PortIPPublique(), u"0");
  EXPECT_TRUE(Cadre->PortIPPublique()->Text().empty());
  EXPECT_TRUE(ENT->GetPortPublicEspaces().empty());

  SaisirEnPlace(*Cadre->QeLPanelIpPublique(), u"espaces.lycee.fr");
  EXPECT_EQ(VersUtf8(ENT->GetAdressePubliqueEspaces()), "espaces.lycee.fr");
  SaisirEnPlace(*Cadre->QeLPanelIdentifiantWS(), u"partenaire");
  EXPECT_EQ(VersUtf8(ENT->GetLoginWebService()), "partenaire");

  // The allowed addresses: the valid ones kept, the dropped ones named.
  GMessages.clear();
  SaisirEnPlace(*Cadre->QeLPanelAdresseIPENTWS(), u"10.1.1.1;mot;10.1.1.2;300.1.1.1");
  EXPECT_EQ(VersUtf8(ENT->GetIPsAutoriseesSansCAS()), "10.1.1.1;10.1.1.2");
  EXPECT_EQ(VersUtf8(Cadre->QeLPanelAdresseIPENTWS()->Caption()), "10.1.1.1;10.1.1.2");
  EXPECT_EQ(GMessages, std::vector<std::string>{"Ces parties ne sont pas des adresses IP et n'ont pas été retenues : "
                                                "\"mot\", \"300.1.1.1\""});
  GMessages.clear();
  SaisirEnPlace(*Cadre->QeLPanelAdresseIPENTWS(), u"10.1.1.3");
  EXPECT_EQ(VersUtf8(ENT->GetIPsAutoriseesSansCAS()), "10.1.1.3");
  EXPECT_TRUE(GMessages.empty());

  S::Cliquer(*Cadre->CheckBoxLogWebService(), 5, 5);
  EXPECT_TRUE(ENT->GetLogTotalWebService());
}

TEST_F(CadreENT, FiltrerAdressesENT) {
  struct TCas {
    const char16_t* Texte;
    const char* Gardees;
    std::vector<Chaine> Ecartees;
  };
  const TCas cas[] = {
      {u"10.0.0.1;texte;10.0.0.2", "10.0.0.1;10.0.0.2", {u"texte"}},
      {u" 10.0.0.1 ;;", "10.0.0.1", {}},
      {u"", "", {}},
      {u"1.2.3.256", "", {u"1.2.3.256"}},
  };
  for (const TCas& c : cas) {
    std::vector<Chaine> ecartees;
    EXPECT_EQ(VersUtf8(TFicheParametresENT::FiltrerAdressesENT(c.Texte, ecartees)), c.Gardees) << VersUtf8(c.Texte);
    EXPECT_EQ(ecartees, c.Ecartees) << VersUtf8(c.Texte);
  }
}

TEST_F(CadreENT, ConfigurationEnvoieLesDeuxModificationsAuServeurPrincipal) {
  ClientCas(true);
  PublierBase();
  StockerCas(true, u"https://cas.test/cas", u"https://web.test");
  Ouvrir();
  TMKFlatBoutonImage* bouton = Cadre->PanelTitre()->BoutonConfigurationControle();
  ASSERT_NE(bouton, nullptr);
  EXPECT_TRUE(Actif(bouton));

  // Cancelled: nothing changes.
  GConfigurationOK = false;
  Cadre->btnConfigurerAuthCasClick();
  ASSERT_EQ(GConfigurations.size(), 1u);
  EXPECT_EQ(VersUtf8(GConfigurations[0].RNE), "0370001A");
  EXPECT_EQ(VersUtf8(GConfigurations[0].Parametres.UrlServeurCas), "https://cas.test/cas");
  EXPECT_TRUE(ServiceEtablissement->Appels.empty());

  GConfigurationOK = true;
  GConfigurationParametres = Stockes();
  GConfigurationParametres.ModePremiereConnexion = mpcChercherParIdProduit;
  GConfigurationParametres.NomsAttributs[aucIdProduit] = u"idENT";
  GConfigurationExport.RechercheParIdProduit = Boolean(true);
  GConfigurationExport.Destinataire = DEIP_Kosmos;
  GConfigurationExport.CodeRapprochement = u"CODE";
  GConfigurationRNE = u"0370002B";
  Cadre->btnConfigurerAuthCasClick();
  EXPECT_EQ(Stockes().ModePremiereConnexion, mpcChercherParIdProduit);
  EXPECT_EQ(VersUtf8(Stockes().NomsAttributs[aucIdProduit]), "idENT");
  EXPECT_EQ(ServiceEtablissement->Appels,
            (std::vector<std::pair<uint32_t, std::string>>{{Etablissement, "0370002B"}}));
  ASSERT_EQ(ServiceTachesAuto->Appels.size(), 1u);
  EXPECT_TRUE(ServiceTachesAuto->Appels[0].RechercheParIdProduit);
  EXPECT_EQ(VersUtf8(ServiceTachesAuto->Appels[0].CodeRapprochement), "CODE");
  EXPECT_TRUE(GMessages.empty());

  // Refused by the main server: its message shows.
  ServiceEtablissement->Refuser = true;
  Cadre->btnConfigurerAuthCasClick();
  EXPECT_EQ(GMessages, std::vector<std::string>{"Numéro UAI refusé par le serveur"});
}

TEST_F(CadreENT, LaRechercheParIdentifiantSuitALOuverture) {
  ClientCas(true);
  PublierBase();
  TypeParamAuthCas p = Stockes();
  p.ActiverAuth = true;
  p.ModePremiereConnexion = mpcChercherParIdProduit;
  ENT->SetParamAuthCas(p);
  Ouvrir();
  ASSERT_EQ(ServiceTachesAuto->Appels.size(), 1u);
  EXPECT_TRUE(ServiceTachesAuto->Appels[0].RechercheParIdProduit);
  Fermer();
  // The base's flag said so already (as the main server's command would
  // have set it): nothing is sent.
  TypeInfoExportCasIdProduit info = Base->ParametresTachesAuto()->GetInfoExportCasIdProduit();
  info.RechercheParIdProduit = Boolean(true);
  Base->ParametresTachesAuto()->SetInfoExportCasIdProduit(info);
  Ouvrir();
  EXPECT_EQ(ServiceTachesAuto->Appels.size(), 1u);
}

TEST_F(CadreENT, TestEtReservation) {
  ClientCas(true);
  GOptionsCommunProduitsServeurHttp.PermettreUsurpationUrlClientCas = Boolean(true);
  StockerCas(true, u"https://cas.test/cas", u"https://web.test");
  Ouvrir();
  S::Cliquer(*Cadre->BtnTester(), 5, 5);
  ASSERT_EQ(GTests.size(), 1u);
  EXPECT_EQ(GTests[0].UrlServeurCas, "https://cas.test/cas");
  EXPECT_TRUE(GTests[0].Prefixe.empty());

  // The substitution: the personalised address replaced by the computed
  // one; the same address twice means none.
  const std::string calcule = VersUtf8(Stockes().UrlClientCas);
  Cadre->CbUrlClientCasExplicite()->SetChecked(true);
  Taper(*Cadre->EdUrlClientCas(), u"https://relais.test/cas");
  Cadre->CbUsurperUrlClientCas()->SetChecked(true);
  Cadre->btnTesterClick();
  ASSERT_EQ(GTests.size(), 2u);
  EXPECT_EQ(GTests[1].Prefixe, "https://relais.test/cas");
  EXPECT_EQ(GTests[1].Remplacement, calcule);
  Taper(*Cadre->EdUrlClientCas(), DepuisUtf8(calcule));
  Cadre->btnTesterClick();
  ASSERT_EQ(GTests.size(), 3u);
  EXPECT_TRUE(GTests[2].Prefixe.empty());

  // No CAS server: the client refuses, its message shows, no window.
  GMessages.clear();
  Taper(*Cadre->EdUrlServeurCas(), Chaine());
  Cadre->btnTesterClick();
  EXPECT_EQ(GTests.size(), 3u);
  EXPECT_EQ(GMessages.size(), 1u);

  S::Cliquer(*Cadre->BtnReserverUrl(), 5, 5);
  ASSERT_EQ(GConfigurationsHttp.size(), 1u);
  EXPECT_EQ(GConfigurationsHttp[0].first, "Configuration du serveur HTTP utilisé pour l'authentification avec CAS");
  EXPECT_EQ(GConfigurationsHttp[0].second, "https://+:443/viramel.net/cas/");
}

TEST_F(CadreENT, CasesDuRelais) {
  ClientCas(false);
  ENT->SetActivationCAS(true);
  GOptionsApplicationServeurHttp.Debug = Boolean(true);
  Ouvrir();
  EXPECT_TRUE(Cadre->CheckBoxDesactivationCryptageSSO()->Visible());
  EXPECT_FALSE(Cadre->CheckBoxLogsEchecsUniquement()->Visible());
  S::Cliquer(*Cadre->CheckBoxAutorisesAccesDirect(), 5, 5);
  EXPECT_FALSE(ENT->GetAccesDirectAuxEspaces());
  S::Cliquer(*Cadre->CheckBoxLogsCAS(), 5, 5);
  EXPECT_FALSE(ENT->GetActivationLogCAS());
  EXPECT_FALSE(Cadre->CheckBoxLogsEchecsUniquement()->Enabled());
  S::Cliquer(*Cadre->CheckBoxDesactivationCryptageSSO(), 5, 5);
  EXPECT_TRUE(ENT->GetDesactivationCryptage());
  // The relay's activation off: its groups no longer take input.
  S::Cliquer(*Cadre->CbActiverAuth(), 5, 5);
  EXPECT_FALSE(ENT->GetActivationCAS());
  EXPECT_FALSE(Actif(Cadre->ListeProxyCASAutorises()));
  EXPECT_FALSE(Actif(Cadre->QeLPanel_PasswordViramelSSO()));
}

}  // namespace EcnHttpParametresENTTest
