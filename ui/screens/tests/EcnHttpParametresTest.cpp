// The publication settings frame over the real publication manager: its
// parameter file in a program folder of the test's own, the published base's
// web-publication rows, and the main server's publication service recorded
// (each change applied to the row, as the main server's change command
// would).
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <memory>
#include <string>
#include <vector>

#include "base/tests/BaseXiTrvEssai.h"
#include "datacore/ListeProxiesServicesInvocables.h"
#include "foundation/DictionnaireExtensions.h"
#include "platform/Conversions.h"
#include "services/interfaces/ServiceTrv_PublicationSurInternet.h"
#include "shell/GestionnaireTraductionHttp.h"
#include "shell/I_FournisseurLogStatistiques.h"
#include "shell/JournalHttpPeriodiqueSimple.h"
#include "shell/OptionsProduits.h"
#include "shell/tests/DossierEssaiConfiguration.h"
#include "tables/communication/TableTrv_PublicationSurInternet.h"
#include "tables/reference/tests/LignesEssai.h"
#include "ui/kit/CaseACocher.h"
#include "ui/kit/EditionEnPlace.h"
#include "ui/kit/FormArrondie.h"
#include "ui/kit/GroupBox.h"
#include "ui/kit/SimulationSaisie.h"
#include "ui/kit/SkinComboBox.h"
#include "ui/kit/SkinEdits.h"
#include "ui/kit/SkinPanel.h"
#include "ui/kit/SkinPanelTitre.h"
#include "foundation/JeuxCouleurs.h"
#include "ui/kit/tests/KitEssai.h"
#include "ui/screens/EcnHttpParametres.h"
#include "ui/screens/LibelleEcran.h"
#include "web/AdminGestionPublicationServeurHttp.h"
#include "web/ServeurHttpViramel.h"
#include "web/ServicesEchangeWeb.h"
#include "web/tests/PersistanceEssai.h"

namespace EcnHttpParametresTest {

namespace S = SimulationSaisie;

const char* const kFichier = "programme/Serveur.xcfg";

// The main server's publication service: records the calls and applies
// each change to the row, as its change command would.
class TServicePublicationEssai : public TObjetInterfacable, public IServicePublicationSurInternet {
 public:
  explicit TServicePublicationEssai(TXiPublicationSurInternet& ATable) : TObjetInterfacable(true), FTable(ATable) {}
  void Creer(uint32_t, const Chaine&, uint32_t, TypeHttpVariable, const Chaine&, uint32_t, bool, uint32_t&) override {}
  void ModifierValeur(uint32_t, const Chaine&, bool) override {}
  void ModifierRang(uint32_t, uint32_t, bool) override {}
  void ModifierPublie(uint32_t ANumero, bool APublie, bool AModifie) override {
    Appels.push_back({ANumero, APublie, AModifie});
    TypePublicationSurInternet ligne{};
    FTable.LireArticle(ANumero, ligne);
    ligne.Publie = Boolean(APublie);
    FTable.ModifierArticle(ANumero, ligne);
  }
  void Supprimer(uint32_t) override {}
  struct Appel {
    uint32_t Numero;
    bool Publie;
    bool Modifie;
  };
  std::vector<Appel> Appels;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TServicePublicationEssai, IServicePublicationSurInternet>(this, AIID, AObj) ||
           TObjetInterfacable::ChercherInterface(AIID, AObj);
  }

 private:
  TXiPublicationSurInternet& FTable;
};

class CadrePublication : public KitEssai::TEssaiFenetres {
 protected:
  void SetUp() override {
    KitEssai::TEssaiFenetres::SetUp();
    Persistance = IPtr<TPersistanceEssai>(new TPersistanceEssai(Dossier.CheminU(kFichier), false));
    Contexte.Persistance = IPtr<IPersistanceParametresApplicatif>(Persistance.get());
    Contexte.ConnecteAuServeur = [] { return true; };
    Base = NouvelleBaseXiTrvEssai();
    Service = IPtr<TServicePublicationEssai>(new TServicePublicationEssai(*Base->XiPublicationSurInternet()));
    Services.RecenserProxy(IServicePublicationSurInternet::IID,
                           static_cast<IServicePublicationSurInternet*>(Service.get()));
    Base->SetServices(&Services);
  }
  void TearDown() override {
    delete Cadre;
    Cadre = nullptr;
    delete Hote;
    Hote = nullptr;
    if (Gestion) Gestion->SetBaseXi(nullptr);
    Base->SetServices(nullptr);
    ServicesEchangeWeb() = TServicesEchangeWeb();
    KitEssai::TEssaiFenetres::TearDown();
  }
  uint32_t Espace(TypeGenreEspace AEspace, bool APublie) {
    TypePublicationSurInternet e{};
    e.Nom = u"Espace";
    e.Indice = AEspace;
    e.TypeVariable = TypeHttpCategorie;
    e.Publie = Boolean(APublie);
    return CreerLigne(*Base->XiPublicationSurInternet(), e);
  }
  void EcrireGroupe(const std::string& AGroupe) {
    Dossier.Ecrire(kFichier, "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<ROOT VERSION=\"21.0.0.15\">" + AGroupe +
                                 "</ROOT>");
    Persistance->Charger();
  }
  // The manager over the base, then the frame over it.
  void Ouvrir() {
    Gestion = IPtr<TAdminGestionPublicationServeurHttp>(new TAdminGestionPublicationServeurHttp(Contexte));
    Gestion->SetBaseXi(Base.get());
    // In a window, as the main window holds it.
    Hote = new TMKSkinFormArrondie(nullptr);
    Cadre = TFicheParametres::Creer(Hote, Hote, IPtr<IGestionPublicationServeurHttp>(Gestion.get()));
    Hote->Show();
  }
  // Types ATexte in the port's in-place edit, validated by Enter.
  void TaperPort(const Chaine& ATexte) {
    S::Cliquer(*Cadre->PortHttp(), 5, 5);
    TMKbsSkinEdit* edition = EditionEnPlace::EditionEnCours(*Cadre->PortHttp());
    ASSERT_NE(edition, nullptr);
    EXPECT_EQ(edition->MaxLength(), 5);
    edition->SetText(ATexte);
    S::Touche(*edition, kToucheEntree);
  }
  Chaine Url(TypeGenreEspace AEspace) const { return Cadre->LabelUrlEspace(AEspace)->Caption(); }

  DossierEssaiConfiguration Dossier;
  IPtr<TPersistanceEssai> Persistance;
  TypeContextePublicationServeurHttp Contexte;
  std::unique_ptr<TBaseXiTrvEssai> Base;
  TListeProxiesServicesInvocables Services;
  IPtr<TServicePublicationEssai> Service;
  IPtr<TAdminGestionPublicationServeurHttp> Gestion;
  TFicheParametres* Cadre = nullptr;
  TMKSkinFormArrondie* Hote = nullptr;
};

TEST_F(CadrePublication, TextesEtControles) {
  Ouvrir();
  EXPECT_EQ(Cadre->PanelTitre()->Caption(), u"Paramètres de publication");
  EXPECT_EQ(Cadre->GroupeEspaces()->Caption(), u" Paramètres de publication ");
  // The options' group caption starts with a zero, not a letter O.
  EXPECT_EQ(Cadre->GroupeOptions()->Caption(), u" 0ptions de VIRAMEL.net ");
  EXPECT_EQ(Cadre->CheckAutoActivation()->Caption(), u"Activer la publication au lancement du programme");
  EXPECT_EQ(Cadre->CheckBoxActiverCompressionHttp()->Caption(),
            u"Optimiser le temps de chargement des pages (compression HTTP)");
  EXPECT_EQ(Cadre->CheckAutoMorvane()->Caption(),
            u"Rendre l'historique accessible au service d'assistance d'Morvane Kelsa");
  EXPECT_EQ(Cadre->ComboBoxKeepAlive()->Items(), (std::vector<Chaine>{u"Par défaut", u"Forcer actif", u"Forcer inactif"}));
  EXPECT_FALSE(Cadre->ComboBoxKeepAlive()->Visible());
  EXPECT_FALSE(Cadre->LabelKeepAlive()->Visible());
  EXPECT_FALSE(Cadre->CheckBoxControleNavigateur()->Visible());
  // Ten space boxes, each tagged with its space.
  const struct {
    TypeGenreEspace Espace;
    const char16_t* Caption;
  } cases[] = {{Espace_Commun, u"Publier"},        {Espace_Professeur, u"Publier"},  {Mobile_Professeur, u"Version mobile"},
               {Espace_Etablissement, u"Publier"}, {Espace_Parent, u"Publier"},      {Mobile_Parent, u"Version mobile"},
               {Espace_Eleve, u"Publier"},         {Mobile_Eleve, u"Version mobile"}, {Espace_Entreprise, u"Publier"},
               {Espace_Academie, u"Publier"}};
  for (const auto& c : cases) {
    ASSERT_NE(Cadre->CaseEspace(c.Espace), nullptr) << int(c.Espace);
    EXPECT_EQ(Cadre->CaseEspace(c.Espace)->Caption(), c.Caption);
    EXPECT_EQ(Cadre->CaseEspace(c.Espace)->Tag, c.Espace);
  }
  EXPECT_EQ(Cadre->CaseEspace(Mobile_Commun), nullptr);
  EXPECT_EQ(Cadre->LabelAdresseIP()->Caption(), TFicheParametres::AdresseIPPoste());
  // The first address that is not a loop-back one; the loop-back one when
  // there is no other.
  const TFicheParametres::TSourceAdressesIPv4 source = TFicheParametres::SourceAdressesIPv4;
  TFicheParametres::SourceAdressesIPv4 = [] {
    return std::vector<uint32_t>{inet_addr("127.0.0.1"), inet_addr("10.0.0.5"), inet_addr("10.0.0.6")};
  };
  EXPECT_EQ(TFicheParametres::AdresseIPPoste(), u"10.0.0.5");
  TFicheParametres::SourceAdressesIPv4 = [] { return std::vector<uint32_t>{inet_addr("127.0.0.1")}; };
  EXPECT_EQ(TFicheParametres::AdresseIPPoste(), u"127.0.0.1");
  TFicheParametres::SourceAdressesIPv4 = source;
  void* icone = nullptr;
  EXPECT_FALSE(IconeBouclierUAC(icone));
}

TEST_F(CadrePublication, AdressesSelonLePort) {
  EXPECT_EQ(TFicheParametres::ConstruireUrl(u"10.1.2.3", u"8080", u"eleve.html"), u"http://10.1.2.3:8080/eleve.html");
  EXPECT_EQ(TFicheParametres::ConstruireUrl(u"10.1.2.3", u"80", u"eleve.html"), u"http://10.1.2.3/eleve.html");
  EXPECT_EQ(TFicheParametres::ConstruireUrl(u"10.1.2.3", u"080", Chaine()), u"http://10.1.2.3:080");
  for (TypeGenreEspace e : {Espace_Professeur, Espace_Parent, Espace_Eleve, Mobile_Eleve, Mobile_Parent,
                            Mobile_Professeur, Espace_Entreprise, Espace_Academie, Espace_Etablissement})
    Espace(e, true);
  Ouvrir();
  const Chaine ip = TFicheParametres::AdresseIPPoste();
  const struct {
    const char16_t* Tape;
    const char16_t* Stocke;
  } ports[] = {{u"8080", u"8080"}, {u"80", u"80"}, {u"0", u"80"}, {u"8081", u"8081"}, {u"70000", u"80"},
               {u"443", u"443"},   {u"abc", u"80"}, {u"-5", u"80"}};
  for (const auto& p : ports) {
    TaperPort(p.Tape);
    EXPECT_EQ(Cadre->PortHttp()->Caption(), p.Stocke) << VersUtf8(p.Tape);
    EXPECT_EQ(Gestion->GetPort(), p.Stocke) << VersUtf8(p.Tape);
    EXPECT_NE(Dossier.Lire(kFichier).find("<PORT>" + VersUtf8(p.Stocke) + "</PORT>"), std::string::npos);
    const Chaine debut = u"http://" + ip + (Chaine(p.Stocke) == u"80" ? Chaine(u"/") : u":" + Chaine(p.Stocke) + u"/");
    for (TypeGenreEspace e : {Espace_Professeur, Espace_Parent, Espace_Eleve, Mobile_Eleve, Mobile_Parent,
                              Mobile_Professeur, Espace_Entreprise, Espace_Academie, Espace_Etablissement})
      EXPECT_EQ(Url(e), debut + Gestion->NomPageEspace(e)) << VersUtf8(p.Tape);
    EXPECT_EQ(Url(Espace_Commun), debut.substr(0, debut.size() - 1));
  }
  // Escape leaves the port as it was.
  S::Cliquer(*Cadre->PortHttp(), 5, 5);
  TMKbsSkinEdit* edition = EditionEnPlace::EditionEnCours(*Cadre->PortHttp());
  ASSERT_NE(edition, nullptr);
  edition->SetText(u"9090");
  S::Touche(*edition, kToucheEchap);
  EXPECT_EQ(Gestion->GetPort(), u"80");
  EXPECT_EQ(Cadre->PortHttp()->Caption(), u"80");
}

// The address shown is the one the server listens on, the machine's own
// when it listens on all of them; every address of every space shows
// whole, the longest ones too (a 15-character address, a port of 5).
TEST_F(CadrePublication, AdresseDEcouteEtAdressesEntieres) {
  EXPECT_EQ(TFicheParametres::AdressePublication(u"127.0.0.1"), u"127.0.0.1");
  EXPECT_EQ(TFicheParametres::AdressePublication(u" 10.1.2.3 "), u"10.1.2.3");
  EXPECT_EQ(TFicheParametres::AdressePublication(u"0.0.0.0"), TFicheParametres::AdresseIPPoste());
  EXPECT_EQ(TFicheParametres::AdressePublication(u""), TFicheParametres::AdresseIPPoste());
  for (TypeGenreEspace e : {Espace_Professeur, Espace_Parent, Espace_Eleve, Mobile_Eleve, Mobile_Parent,
                            Mobile_Professeur, Espace_Entreprise, Espace_Academie, Espace_Etablissement})
    Espace(e, true);
  const struct {
    const char* Adresse;
    const char16_t* Port;
    const char16_t* Montree;
  } cas[] = {{"127.0.0.1", u"80", u"127.0.0.1"},
             {"0.0.0.0", u"80", nullptr},
             {"255.255.255.255", u"65535", u"255.255.255.255"},
             {"192.168.100.200", u"8080", u"192.168.100.200"}};
  for (const auto& c : cas) {
    EcrireGroupe(std::string("<PARAMETRESPUBLICATION VERSION=\"1\"><PORT>") + VersUtf8(c.Port) + "</PORT><ADRESSE>" +
                 c.Adresse + "</ADRESSE></PARAMETRESPUBLICATION>");
    delete Cadre;
    Cadre = nullptr;
    delete Hote;
    Hote = nullptr;
    Ouvrir();
    const Chaine adresse = c.Montree != nullptr ? Chaine(c.Montree) : TFicheParametres::AdresseIPPoste();
    EXPECT_EQ(Cadre->LabelAdresseIP()->Caption(), adresse) << c.Adresse;
    EXPECT_EQ(Url(Mobile_Professeur),
              TFicheParametres::ConstruireUrl(adresse, c.Port, u"mobile.professeur.html")) << c.Adresse;
    for (int32_t genre = 0; genre < 14; ++genre) {
      const TLibelleEcran* url = Cadre->LabelUrlEspace(static_cast<TypeGenreEspace>(genre));
      if (url == nullptr || !url->Visible()) continue;
      EXPECT_LE(LargeurTexte(url->Font(), url->Caption()), url->Width()) << VersUtf8(url->Caption());
      EXPECT_LE(url->Left() + url->Width(), url->Parent()->ClientWidth()) << VersUtf8(url->Caption());
      // Nothing of the row lies over the address.
      for (int32_t i = 0; i < url->Parent()->ControlCount(); ++i) {
        const TControl* autre = url->Parent()->Controls(i);
        if (autre == url || !autre->Visible() || autre->Top() >= url->Top() + url->Height() ||
            autre->Top() + autre->Height() <= url->Top())
          continue;
        EXPECT_TRUE(autre->Left() >= url->Left() + url->Width() || autre->Left() + autre->Width() <= url->Left())
            << VersUtf8(url->Caption()) << " sous " << VersUtf8(autre->Name);
      }
    }
    // The rows' panels within their group.
    EXPECT_LE(Cadre->PanelEspace(Espace_Professeur)->Left() + Cadre->PanelEspace(Espace_Professeur)->Width(),
              Cadre->GroupeEspaces()->ClientWidth());
  }
}

TEST_F(CadrePublication, PageCommuneSelonLesEspacesPublies) {
  Espace(Espace_Commun, true);
  const uint32_t eleve = Espace(Espace_Eleve, true);
  const uint32_t parent = Espace(Espace_Parent, false);
  Espace(Mobile_Parent, true);
  Ouvrir();
  // One published space: no common page.
  EXPECT_FALSE(Cadre->PanelEspace(Espace_Commun)->Visible());
  for (TypeGenreEspace e : {Espace_Professeur, Espace_Etablissement, Espace_Parent, Espace_Eleve, Espace_Entreprise,
                            Espace_Academie})
    EXPECT_TRUE(Cadre->PanelEspace(e)->Visible()) << int(e);
  EXPECT_TRUE(Cadre->CaseEspace(Espace_Eleve)->Checked());
  EXPECT_FALSE(Cadre->CaseEspace(Espace_Parent)->Checked());
  EXPECT_FALSE(Cadre->LabelUrlEspace(Espace_Parent)->Visible());
  EXPECT_TRUE(Cadre->LabelUrlEspace(Mobile_Parent)->Visible());
  Service->Appels.clear();

  // The parents' box: the main server is asked, and its change comes back.
  S::Cliquer(*Cadre->CaseEspace(Espace_Parent), 3, 3);
  ASSERT_EQ(Service->Appels.size(), 1u);
  EXPECT_EQ(Service->Appels[0].Numero, parent);
  EXPECT_TRUE(Service->Appels[0].Publie);
  EXPECT_TRUE(Service->Appels[0].Modifie);
  EXPECT_TRUE(Gestion->EspacePublie(Espace_Parent));
  EXPECT_TRUE(Cadre->PanelEspace(Espace_Commun)->Visible());
  EXPECT_EQ(Url(Espace_Commun), u"http://" + TFicheParametres::AdresseIPPoste());
  EXPECT_TRUE(Cadre->LabelUrlEspace(Espace_Parent)->Visible());

  // Unpublishing the pupils: one space left, the common page hides again.
  S::Cliquer(*Cadre->CaseEspace(Espace_Eleve), 3, 3);
  ASSERT_EQ(Service->Appels.size(), 2u);
  EXPECT_EQ(Service->Appels[1].Numero, eleve);
  EXPECT_FALSE(Service->Appels[1].Publie);
  EXPECT_FALSE(Cadre->PanelEspace(Espace_Commun)->Visible());
  EXPECT_FALSE(Cadre->LabelUrlEspace(Espace_Eleve)->Visible());

  // Unchecking the parents' "Publier" hides their address, not their
  // mobile one, which follows its own box.
  S::Cliquer(*Cadre->CaseEspace(Espace_Parent), 3, 3);
  EXPECT_FALSE(Cadre->LabelUrlEspace(Espace_Parent)->Visible());
  EXPECT_TRUE(Cadre->LabelUrlEspace(Mobile_Parent)->Visible());

  // The next opening shows the stored state.
  delete Cadre;
  Cadre = TFicheParametres::Creer(nullptr, nullptr, IPtr<IGestionPublicationServeurHttp>(Gestion.get()));
  EXPECT_FALSE(Cadre->CaseEspace(Espace_Parent)->Checked());
  EXPECT_FALSE(Cadre->CaseEspace(Espace_Eleve)->Checked());
  EXPECT_TRUE(Cadre->CaseEspace(Mobile_Parent)->Checked());
}

// The kit's check boxes report a change by code as a click: the creation
// writes the stored options and published spaces back through the manager.
TEST_F(CadrePublication, LaCreationReecritLEtatStocke) {
  EcrireGroupe(
      "<PARAMETRESPUBLICATION VERSION=\"1\"><PORT>8080</PORT><ADRESSE>0.0.0.0</ADRESSE><OPTIONS>"
      "<AUTOPUBLICATION>1</AUTOPUBLICATION><AUTORISERMORVANE>1</AUTORISERMORVANE><COMPRESSIONHTTP>0</COMPRESSIONHTTP>"
      "<CONTROLENAVIGATEUR>1</CONTROLENAVIGATEUR><KEEPALIVE>1</KEEPALIVE></OPTIONS></PARAMETRESPUBLICATION>");
  const uint32_t professeur = Espace(Espace_Professeur, true);
  Espace(Espace_Entreprise, false);
  Gestion = IPtr<TAdminGestionPublicationServeurHttp>(new TAdminGestionPublicationServeurHttp(Contexte));
  Gestion->SetBaseXi(Base.get());
  const int32_t avant = Persistance->Enregistrements;
  Cadre = TFicheParametres::Creer(nullptr, nullptr, IPtr<IGestionPublicationServeurHttp>(Gestion.get()));
  EXPECT_EQ(Cadre->PortHttp()->Caption(), u"8080");
  EXPECT_TRUE(Cadre->CheckAutoActivation()->Checked());
  EXPECT_TRUE(Cadre->CheckAutoMorvane()->Checked());
  EXPECT_FALSE(Cadre->CheckBoxActiverCompressionHttp()->Checked());
  EXPECT_TRUE(Cadre->CheckBoxControleNavigateur()->Checked());
  EXPECT_EQ(Cadre->ComboBoxKeepAlive()->ItemIndex(), 1);
  // The three boxes checked from the stored state saved it again, each.
  EXPECT_EQ(Persistance->Enregistrements, avant + 3);
  // The published space was asked again of the main server, as checked.
  ASSERT_EQ(Service->Appels.size(), 1u);
  EXPECT_EQ(Service->Appels[0].Numero, professeur);
  EXPECT_TRUE(Service->Appels[0].Publie);
  EXPECT_NE(Dossier.Lire(kFichier).find("<AUTOPUBLICATION>1</AUTOPUBLICATION>"), std::string::npos);

  // Each option box writes through at once.
  S::Cliquer(*Cadre->CheckAutoActivation(), 3, 3);
  EXPECT_FALSE(Gestion->GetPublicationAutomatique());
  S::Cliquer(*Cadre->CheckBoxActiverCompressionHttp(), 3, 3);
  EXPECT_TRUE(Gestion->GetCompression());
  S::Cliquer(*Cadre->CheckAutoMorvane(), 3, 3);
  EXPECT_FALSE(Gestion->GetAccesSupport());
  const std::string fichier = Dossier.Lire(kFichier);
  for (const char* cle : {"<AUTOPUBLICATION>0</AUTOPUBLICATION>", "<COMPRESSIONHTTP>1</COMPRESSIONHTTP>",
                          "<AUTORISERMORVANE>0</AUTORISERMORVANE>"})
    EXPECT_NE(fichier.find(cle), std::string::npos) << cle << fichier;
  // The hidden list: "Forcer inactif" turns keep-alive off.
  Cadre->ComboBoxKeepAlive()->SetItemIndex(2);
  Cadre->ComboBoxKeepAliveChange();
  EXPECT_FALSE(Gestion->GetKeepAlive());
}

// A port another program listens on: the start fails with the manager's
// message, the publication stays stopped and the port can be changed.
TEST_F(CadrePublication, PortOccupeEtSaisiesPendantLaPublication) {
  const int occupant = socket(AF_INET, SOCK_STREAM, 0);
  ASSERT_GE(occupant, 0);
  sockaddr_in adresse{};
  adresse.sin_family = AF_INET;
  adresse.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  ASSERT_EQ(bind(occupant, reinterpret_cast<sockaddr*>(&adresse), sizeof adresse), 0);
  ASSERT_EQ(listen(occupant, 1), 0);
  socklen_t taille = sizeof adresse;
  getsockname(occupant, reinterpret_cast<sockaddr*>(&adresse), &taille);
  const Chaine port = IntToStr(ntohs(adresse.sin_port));
  EcrireGroupe("<PARAMETRESPUBLICATION VERSION=\"1\"><PORT>80</PORT><ADRESSE>127.0.0.1</ADRESSE>"
               "</PARAMETRESPUBLICATION>");
  Ouvrir();
  TypeContexteServeurHttpViramel contexte;
  contexte.Repertoire = Dossier.CheminU("programme/");
  TServeurHttpViramel serveur(contexte);
  Gestion->SetServeurHttp(&serveur);
  TaperPort(port);
  EXPECT_EQ(Gestion->GetPort(), port);
  try {
    Gestion->Publier();
    ADD_FAILURE() << "publié sur un port occupé";
  } catch (const ExceptionPublicationServeurHttp& E) {
    EXPECT_EQ(E.Titre(), u"Le port HTTP \"" + port +
                             u"\" , définit pour la publication de VIRAMEL.net, est déjà utilisé par une autre "
                             u"application");
    EXPECT_EQ(E.Message(), u"Vous pouvez le modifier dans \"Paramètres de publication\".");
  }
  Cadre->Actualiser();
  EXPECT_FALSE(Gestion->GetPublicationActive());
  EXPECT_TRUE(Cadre->PortHttp()->Enabled());
  close(occupant);

  // Published: the port and the compression are disabled, the rest not.
  // Port 0: the system's choice, free.
  Gestion->SetPort(u"0");
  Gestion->Publier();
  ASSERT_TRUE(Gestion->GetPublicationActive());
  Cadre->Actualiser();
  EXPECT_FALSE(Cadre->PortHttp()->Enabled());
  EXPECT_FALSE(Cadre->CheckBoxActiverCompressionHttp()->Enabled());
  EXPECT_TRUE(Cadre->CheckAutoActivation()->Enabled());
  EXPECT_TRUE(Cadre->CheckAutoMorvane()->Enabled());
  EXPECT_TRUE(Cadre->CaseEspace(Espace_Eleve)->Enabled());
  S::Cliquer(*Cadre->PortHttp(), 5, 5);
  EXPECT_EQ(EditionEnPlace::EditionEnCours(*Cadre->PortHttp()), nullptr);
  Gestion->Arreter();
  Cadre->Actualiser();
  EXPECT_TRUE(Cadre->PortHttp()->Enabled());
  EXPECT_TRUE(Cadre->CheckBoxActiverCompressionHttp()->Enabled());
  Gestion->SetServeurHttp(nullptr);
}

TEST_F(CadrePublication, SeparateursALaCouleurDuSkin) {
  Ouvrir();
  const TColor moyen = JeuxCouleurs::JeuDeNumero(cJeuCouleursParDefaut).CouleurMoyen1;
  for (int32_t i = 0; i < Cadre->NombreSeparateurs(); ++i) EXPECT_EQ(Cadre->Separateur(i)->Color(), moyen) << i;
}

}  // namespace EcnHttpParametresTest
