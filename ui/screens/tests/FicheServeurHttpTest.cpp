// The main window over the real publication manager (listening on the
// loopback), its application journal and a scripted administrator's gate:
// the state at start, the banner, the frames, publishing by the button,
// closing while connected, the internal menu and the window closing on an
// exclusive-mode change.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "base/tests/BaseXiTrvEssai.h"
#include "datacore/ListeNetBases.h"
#include "datacore/NetBase.h"
#include "datacore/SingletonVerifiables.h"
#include "foundation/BaseCourante.h"
#include "foundation/DictionnaireExtensions.h"
#include "link/I_AdministrationAuthentification.h"
#include "link/InformationsConnexion.h"
#include "link/MenuMorvane.h"
#include "link/MessagesAvecDelai.h"
#include "platform/Bitmap.h"
#include "platform/Conversions.h"
#include "shell/ApplicationMorvane.h"
#include "shell/I_FournisseurLogStatistiques.h"
#include "shell/JournalHttpPeriodiqueSimple.h"
#include "shell/ModulesProgramme.h"
#include "shell/OptionsProduits.h"
#include "shell/OptionsWrapper.h"
#include "shell/ParametresServeurHttp.h"
#include "shell/ServiceNTApplication.h"
#include "shell/ServiceNTMorvane.h"
#include "shell/tests/SystemctlEssai.h"
#include "shell/tests/DossierEssaiConfiguration.h"
#include "ui/kit/Cadres.h"
#include "ui/kit/EditionEnPlace.h"
#include "ui/kit/FicheParametrageMorvane.h"
#include "ui/kit/FlatBoutonImage.h"
#include "ui/kit/MKMainMenu.h"
#include "ui/kit/MKMenuItem.h"
#include "ui/kit/SimulationSaisie.h"
#include "ui/kit/SkinButton.h"
#include "ui/kit/SkinEdits.h"
#include "ui/kit/SkinPanel.h"
#include "ui/kit/SkinScrollBar.h"
#include "ui/kit/SkinScrollBox.h"
#include "ui/kit/TraitementImage.h"
#include "ui/kit/tests/KitEssai.h"
#include "ui/screens/EcnHttpParametres.h"
#include "ui/screens/EcnHttpParametresENT.h"
#include "ui/screens/EcnHttpParametresSecurite.h"
#include "ui/screens/EcnPrincipalServeurHttp.h"
#include "ui/screens/LibelleEcran.h"
#include "web/AdminGestionPublicationServeurHttp.h"
#include "web/ParametresENT.h"
#include "web/ServeurHttpViramel.h"
#include "web/tests/PersistanceEssai.h"

namespace FicheServeurHttpTest {

namespace S = SimulationSaisie;

const char* const kFichier = "programme/Serveur.xcfg";
const char* const kJournal = "programme/Journaux/ServeurHttp/Application/";

// The boxes asked for: "<title> : <text>" or the text alone.
std::vector<std::string> GMessages;

int32_t EnregistrerMessage(bool, const Chaine& AMessage, const Chaine& ATitre, TypeGenreBoiteMessage,
                           TypeBoutonsBoiteMessage, TControl*, int32_t, int32_t, int32_t, bool, bool) {
  GMessages.push_back(VersUtf8(ATitre.empty() ? AMessage : ATitre + u" : " + AMessage));
  return 1;
}

// The administrator's gate: one scripted answer per question, refused
// when none is left; the questions counted.
class TAdministrateurEssai : public TObjetInterfacable, public IAdministrationAuthentification {
 public:
  TAdministrateurEssai() : TObjetInterfacable(true) {}
  bool Authentifier() override {
    ++Questions;
    if (Reponses.empty()) return false;
    const bool reponse = Reponses.front();
    Reponses.pop_front();
    return reponse;
  }
  bool MotDePasseAdministrateurValide() override { return true; }
  bool EstAdministrateurDelegue() override { return false; }
  std::deque<bool> Reponses;
  int32_t Questions = 0;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TAdministrateurEssai, IAdministrationAuthentification>(this, AIID, AObj) ||
           TObjetInterfacable::ChercherInterface(AIID, AObj);
  }
};

// A settings frame of the test's: counts the frames made, alive and told
// to show the publication again.
int32_t GCadresCrees = 0;
int32_t GCadresVivants = 0;
int32_t GCadresActualises = 0;

class TCadreEssai : public TMKSkinFrame, public IAffichageTemporaire {
 public:
  explicit TCadreEssai(TComponent* AOwner) : TMKSkinFrame(AOwner) {
    ++GCadresCrees;
    ++GCadresVivants;
  }
  ~TCadreEssai() override { --GCadresVivants; }
  void Actualiser() override { ++GCadresActualises; }
  static TMKSkinFrame* Creer(TComponent* AOwner) { return new TCadreEssai(AOwner); }
};

class FicheServeurHttp : public KitEssai::TEssaiFenetres {
 protected:
  void SetUp() override {
    KitEssai::TEssaiFenetres::SetUp();
    FRoutine = MKMessagesAvecDelai::RoutineAfficherMessageNCheckBox;
    MKMessagesAvecDelai::RoutineAfficherMessageNCheckBox = &EnregistrerMessage;
    GMessages.clear();
    GCadresCrees = GCadresVivants = GCadresActualises = 0;
    Dossier.Ecrire(kFichier, "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<ROOT VERSION=\"21.0.0.15\">"
                             "<PARAMETRESPUBLICATION VERSION=\"1\"><PORT>0</PORT><ADRESSE>127.0.0.1</ADRESSE>"
                             "</PARAMETRESPUBLICATION></ROOT>");
    Persistance = IPtr<TPersistanceEssai>(new TPersistanceEssai(Dossier.CheminU(kFichier), false));
    Journal = std::make_unique<TJournalHttpPeriodiqueSimple>(u"Application", Dossier.CheminU(kJournal) + u".log", true,
                                                             false, false, 20, true);
    Journal->SetActif(true);
    TypeContextePublicationServeurHttp contexte;
    contexte.Persistance = IPtr<IPersistanceParametresApplicatif>(Persistance.get());
    contexte.Journal = Journal.get();
    contexte.ConnecteAuServeur = [] { return true; };
    Publication = IPtr<TAdminGestionPublicationServeurHttp>(new TAdminGestionPublicationServeurHttp(contexte));
    TypeContexteServeurHttpViramel contexteServeur;
    contexteServeur.Repertoire = Dossier.CheminU("programme/");
    Serveur = std::make_unique<TServeurHttpViramel>(contexteServeur);
    Publication->SetServeurHttp(Serveur.get());
    TSingletonDictionnaireExtensions::AjouterExtension(
        IGestionPublicationServeurHttp::IID,
        IPtr<IInterface>(static_cast<IGestionPublicationServeurHttp*>(Publication.get())));
    Administrateur = IPtr<TAdministrateurEssai>(new TAdministrateurEssai());
    TSingletonDictionnaireExtensions::AjouterExtension(
        IAdministrationAuthentification::IID,
        IPtr<IInterface>(static_cast<IAdministrationAuthentification*>(Administrateur.get())));
    // The program's own makers come back after the test.
    for (TypeCadreBandeau cadre : {TypeCadreBandeau::CB_Publication, TypeCadreBandeau::CB_ENT,
                                   TypeCadreBandeau::CB_Securite})
      FabriquesProgramme.push_back(TFicheServeurHttp::FabriqueCadre(cadre));
    TFicheServeurHttp::EnregistrerCadre(TypeCadreBandeau::CB_Publication, &TCadreEssai::Creer);
    TFicheServeurHttp::EnregistrerCadre(TypeCadreBandeau::CB_ENT, &TCadreEssai::Creer);
    TFicheServeurHttp::EnregistrerCadre(TypeCadreBandeau::CB_Securite, &TCadreEssai::Creer);
    CreerFiche();
  }
  void CreerFiche() {
    Fiche.reset();
    TFicheServeurHttp::TypeContexte fiche;
    fiche.EstConnecte = [this] { return Connecte; };
    fiche.DonneesClientExistent = [] { return false; };
    fiche.TerminerApplication = [this] { ++Terminaisons; };
    Fiche = std::make_unique<TFicheServeurHttp>(nullptr, std::move(fiche));
    Fiche->Show();
    S::TraiterEvenements();
  }
  void TearDown() override {
    Fiche.reset();
    for (TypeCadreBandeau cadre : {TypeCadreBandeau::CB_Publication, TypeCadreBandeau::CB_ENT,
                                   TypeCadreBandeau::CB_Securite})
      TFicheServeurHttp::EnregistrerCadre(cadre, FabriquesProgramme.at(static_cast<size_t>(cadre)));
    if (Publication->GetPublicationActive()) Publication->Arreter();
    Serveur->Arreter();
    TSingletonDictionnaireExtensions::SupprimerExtension(IAdministrationAuthentification::IID);
    TSingletonDictionnaireExtensions::SupprimerExtension(IGestionPublicationServeurHttp::IID);
    EcnPrincipalServeurHttp::DefinirDemandeTexte(nullptr);
    MKMessagesAvecDelai::RoutineAfficherMessageNCheckBox = FRoutine;
    KitEssai::TEssaiFenetres::TearDown();
  }
  std::string LignesJournal() const {
    std::string lignes;
    if (!Dossier.Existe(kJournal)) return lignes;
    for (const auto& entree : std::filesystem::directory_iterator(Dossier.Chemin(kJournal))) {
      std::ifstream f(entree.path(), std::ios::binary);
      lignes += std::string(std::istreambuf_iterator<char>(f), {});
    }
    return lignes;
  }
  static std::string Texte(const TControl& AControle) { return VersUtf8(AControle.Caption()); }
  void Cliquer(TControl& AControle) { S::Cliquer(AControle, 5, 5); }

  MKMessagesAvecDelai::TRoutineAfficherMessageNCheckBox FRoutine = nullptr;
  DossierEssaiConfiguration Dossier;
  IPtr<TPersistanceEssai> Persistance;
  std::unique_ptr<TJournalHttpPeriodiqueSimple> Journal;
  IPtr<TAdminGestionPublicationServeurHttp> Publication;
  std::unique_ptr<TServeurHttpViramel> Serveur;
  IPtr<TAdministrateurEssai> Administrateur;
  std::unique_ptr<TFicheServeurHttp> Fiche;
  bool Connecte = false;
  int32_t Terminaisons = 0;
  std::vector<TFabriqueCadreBandeau> FabriquesProgramme;
};

TEST_F(FicheServeurHttp, EtatADemarrageEtBandeau) {
  EXPECT_EQ(EcnPrincipalServeurHttp::FicheServeurHttp(), Fiche.get());
  EXPECT_EQ(Texte(*Fiche->LabelEtat1()), "Base non publiée");
  EXPECT_EQ(Texte(*Fiche->BtnActivation()), "Publier la base");
  EXPECT_EQ(Texte(*Fiche->LabelTitreBase()), " Base : ");
  EXPECT_EQ(Texte(*Fiche->LabelNomBase()), "");
  EXPECT_TRUE(Fiche->LabelNomBase()->Font().Style.Contient(fsBold));
  for (TControl* bouton : std::vector<TControl*>{Fiche->BtnActivation(), Fiche->BtnParametres(),
                                                  Fiche->BtnParametresSecurite(), Fiche->BtnParametresENT()})
    EXPECT_FALSE(bouton->Enabled()) << VersUtf8(bouton->Name);
  EXPECT_TRUE(Fiche->BtnAccueil()->Enabled());
  EXPECT_EQ(Fiche->FrameCourante(), nullptr);
  // The hints, and the banner's list in its order.
  EXPECT_EQ(VersUtf8(Fiche->BtnAccueil()->Hint()), "Accueil");
  EXPECT_EQ(VersUtf8(Fiche->BtnParametres()->Hint()), "Paramètres de publication");
  EXPECT_EQ(VersUtf8(Fiche->BtnParametresENT()->Hint()), "Intégration dans un ENT");
  EXPECT_EQ(VersUtf8(Fiche->BtnParametresSecurite()->Hint()), "Paramètres de sécurité");
  EXPECT_EQ(Fiche->BoutonsBandeau(), (std::vector<TMKFlatBoutonImage*>{Fiche->BtnAccueil(), Fiche->BtnParametres(),
                                                                        Fiche->BtnParametresSecurite(),
                                                                        Fiche->BtnParametresENT()}));

  // From the right: security 4 px from the edge, then ENT, publication and
  // home, side by side.
  const int32_t largeur = Fiche->PanelTitre()->Width();
  EXPECT_EQ(Fiche->BtnParametresSecurite()->Left() + Fiche->BtnParametresSecurite()->Width(), largeur - 4);
  EXPECT_EQ(Fiche->BtnParametresENT()->Left() + Fiche->BtnParametresENT()->Width(),
            Fiche->BtnParametresSecurite()->Left());
  EXPECT_EQ(Fiche->BtnParametres()->Left() + Fiche->BtnParametres()->Width(), Fiche->BtnParametresENT()->Left());
  EXPECT_EQ(Fiche->BtnAccueil()->Left() + Fiche->BtnAccueil()->Width(), Fiche->BtnParametres()->Left());
  EXPECT_EQ(Fiche->BtnAccueil()->Width(), 80);
  EXPECT_EQ(Fiche->BtnAccueil()->Height(), 26);

  // The menus.
  EXPECT_EQ(VersUtf8(Fiche->Fichier1()->Caption), "Fichier");
  EXPECT_EQ(VersUtf8(Fiche->CmdEnregistrerLeService()->Caption), "Créer le service Windows associé");
  EXPECT_EQ(VersUtf8(Fiche->CmdDesEnregistrerLeService()->Caption), "Supprimer le service Windows associé");
  // The registry of verifiables starts off: so does the tick.
  EXPECT_FALSE(Fiche->CmdActiverDesactiverVerificateurBase()->Checked);
  EXPECT_EQ(Fiche->CmdDebug()->Visible, Fiche->CmdMenuMORVANE()->Visible);
  EXPECT_EQ(Fiche->CmdMenuMORVANE()->Visible, TMenuMorvane::EstVisible());

  // Activation gives 800 x 585, every time.
  Fiche->FormActivate();
  EXPECT_EQ(Fiche->Width(), 800);
  EXPECT_EQ(Fiche->Height(), 585);
  Fiche->SetBounds(Fiche->Left(), Fiche->Top(), 600, 400);
  Fiche->FormActivate();
  EXPECT_EQ(Fiche->Width(), 800);
  EXPECT_EQ(Fiche->Height(), 585);

  // "Accueil" enables the four buttons, without asking anything.
  Cliquer(*Fiche->BtnAccueil());
  for (TControl* bouton : std::vector<TControl*>{Fiche->BtnActivation(), Fiche->BtnParametres(),
                                                  Fiche->BtnParametresSecurite(), Fiche->BtnParametresENT()})
    EXPECT_TRUE(bouton->Enabled()) << VersUtf8(bouton->Name);
  EXPECT_EQ(Administrateur->Questions, 0);
  EXPECT_EQ(Fiche->BtnAccueil()->Font().Color, 0x00FFFF);
  EXPECT_EQ(Fiche->BtnParametres()->Font().Color, 0xFFFFFF);
}

// The home picture is the program's JPEG resource "AccueilReseauNet", of
// the size of the panel it fills, drawn in the home page's centre.
TEST_F(FicheServeurHttp, ImageDAccueil) {
  // The program's resources as the build makes them, in the test's program
  // folder.
  std::ifstream fichier(MK_RESSOURCES_PROGRAMME "/JPEG/ACCUEILRESEAUNET", std::ios::binary);
  ASSERT_TRUE(fichier) << "pas d'image d'accueil construite";
  Dossier.Ecrire("programme/ressources/JPEG/ACCUEILRESEAUNET", std::string(std::istreambuf_iterator<char>(fichier), {}));
  ModulesProgramme::Reinitialiser();
  CreerFiche();
  const std::unique_ptr<TGraphic> image = TTraitementImage::Charger(ClassesGraphiques::JPEGImage(), u"AccueilReseauNet");
  ASSERT_TRUE(image);
  EXPECT_EQ(image->Width(), Fiche->PanelPere()->Width());
  EXPECT_EQ(image->Height(), Fiche->PanelPere()->Height());
  EXPECT_EQ(image->Width(), 784);
  EXPECT_EQ(image->Height(), 414);
  Cliquer(*Fiche->BtnAccueil());
  S::TraiterEvenements();
  ASSERT_TRUE(Fiche->Image1()->Visible());
  TBitmap capture;
  S::Capturer(*Fiche->Image1(), capture);
  // Its server in the middle, in the main windows' darkest shades, on a
  // background of the lightest: not the panel's plain colour.
  const TColor milieu = S::Pixel(*Fiche->Image1(), Fiche->Image1()->Width() / 2, Fiche->Image1()->Height() / 2);
  EXPECT_NE(milieu, Fiche->PanelPere()->Color());
  std::set<uint32_t> couleurs;
  for (int32_t y = 0; y < capture.Height(); y += 7)
    for (int32_t x = 0; x < capture.Width(); x += 7) couleurs.insert(capture.GetPixel(x, y));
  EXPECT_GT(couleurs.size(), 50u);
  // The next tests find the resources of their own program folder.
  ModulesProgramme::Reinitialiser();
}

TEST_F(FicheServeurHttp, CadresDuBandeau) {
  Fiche->Actualiser();
  // Each settings button asks every time; a refusal shows home.
  for (TMKFlatBoutonImage* bouton : {Fiche->BtnParametres(), Fiche->BtnParametresENT(), Fiche->BtnParametresSecurite()}) {
    SCOPED_TRACE(VersUtf8(bouton->Name));
    const int32_t questions = Administrateur->Questions;
    const int32_t crees = GCadresCrees;
    Administrateur->Reponses = {false};
    Cliquer(*bouton);
    EXPECT_EQ(Administrateur->Questions, questions + 1);
    EXPECT_EQ(Fiche->FrameCourante(), nullptr);
    EXPECT_TRUE(Fiche->Image1()->Visible());
    EXPECT_TRUE(Fiche->BtnAccueil()->Down());
    EXPECT_TRUE(bouton->Enabled());
    EXPECT_EQ(GCadresCrees, crees);

    // Accepted twice: two frames, the first freed, the button highlighted.
    Administrateur->Reponses = {true, true};
    Cliquer(*bouton);
    ASSERT_NE(Fiche->FrameCourante(), nullptr);
    // In its box, inside the panel.
    EXPECT_EQ(Fiche->FrameCourante()->Parent(), Fiche->BoiteCadre());
    EXPECT_EQ(Fiche->BoiteCadre()->Parent(), Fiche->PanelPere());
    EXPECT_TRUE(Fiche->BoiteCadre()->Visible());
    EXPECT_TRUE(Fiche->FrameCourante()->Visible());
    EXPECT_FALSE(Fiche->Image1()->Visible());
    EXPECT_TRUE(bouton->Down());
    EXPECT_EQ(bouton->Font().Color, 0x00FFFF);
    EXPECT_EQ(Fiche->BtnAccueil()->Font().Color, 0xFFFFFF);
    Cliquer(*bouton);
    EXPECT_EQ(GCadresCrees, crees + 2);
    EXPECT_EQ(GCadresVivants, 1);
    EXPECT_EQ(Administrateur->Questions, questions + 3);
  }
  // The frame shown follows the window's Actualiser.
  const int32_t actualises = GCadresActualises;
  Fiche->Actualiser();
  EXPECT_EQ(GCadresActualises, actualises + 1);
  // Home frees it.
  Cliquer(*Fiche->BtnAccueil());
  EXPECT_EQ(Fiche->FrameCourante(), nullptr);
  EXPECT_EQ(GCadresVivants, 0);
  EXPECT_TRUE(Fiche->Image1()->Visible());
  EXPECT_FALSE(Fiche->BoiteCadre()->Visible());
}

TEST_F(FicheServeurHttp, PublicationParLeBouton) {
  Fiche->Actualiser();
  // Refused: nothing happens.
  Administrateur->Reponses = {false};
  Cliquer(*Fiche->BtnActivation());
  EXPECT_EQ(Administrateur->Questions, 1);
  EXPECT_FALSE(Publication->GetPublicationActive());
  EXPECT_EQ(LignesJournal().find("manuel"), std::string::npos);

  Administrateur->Reponses = {true};
  Cliquer(*Fiche->BtnActivation());
  EXPECT_EQ(Administrateur->Questions, 2);
  ASSERT_TRUE(Publication->GetPublicationActive());
  EXPECT_TRUE(Serveur->Actif);
  EXPECT_EQ(Texte(*Fiche->LabelEtat1()), "Base publiée");
  EXPECT_EQ(Texte(*Fiche->BtnActivation()), "Arrêter la publication");
  std::string journal = LignesJournal();
  const size_t demarrage = journal.find("Démarrage manuel de la publication\r\n");
  ASSERT_NE(demarrage, std::string::npos) << journal;
  EXPECT_EQ(demarrage, 0u) << journal;
  // The manager's own lines come indented by two more.
  EXPECT_NE(journal.find("\r\n    Démarrage du ServeurHttp sur le port \"0\" et sur l'interface 127.0.0.1\r\n"),
            std::string::npos)
      << journal;
  EXPECT_EQ(Journal->Indentation(), 0);

  Administrateur->Reponses = {true};
  Cliquer(*Fiche->BtnActivation());
  EXPECT_FALSE(Publication->GetPublicationActive());
  EXPECT_EQ(Texte(*Fiche->LabelEtat1()), "Base non publiée");
  EXPECT_EQ(Texte(*Fiche->BtnActivation()), "Publier la base");
  journal = LignesJournal();
  EXPECT_NE(journal.find("\r\nArrêt manuel de la publication\r\n  "), std::string::npos) << journal;
  EXPECT_EQ(Journal->Indentation(), 0);
  EXPECT_TRUE(GMessages.empty());
}

TEST_F(FicheServeurHttp, PortPrisLaisseLaPublicationArretee) {
  // Another listener holds the port: the manager's message in a box, the
  // publication stopped, the journal's indentation back.
  TypeContexteServeurHttpViramel contexte;
  contexte.Repertoire = Dossier.CheminU("autre/");
  TServeurHttpViramel autre(contexte);
  autre.Adresse = u"127.0.0.1";
  autre.Port = u"0";
  autre.Demarrer();
  ASSERT_TRUE(autre.Actif);
  Publication->SetPort(IntToStr(autre.PortEcoute()));
  Fiche->Actualiser();
  Administrateur->Reponses = {true};
  Cliquer(*Fiche->BtnActivation());
  EXPECT_FALSE(Publication->GetPublicationActive());
  EXPECT_EQ(Texte(*Fiche->LabelEtat1()), "Base non publiée");
  ASSERT_EQ(GMessages.size(), 1u);
  EXPECT_NE(GMessages[0].find(std::to_string(autre.PortEcoute())), std::string::npos) << GMessages[0];
  EXPECT_EQ(Journal->Indentation(), 0);
  autre.Arreter();
}

TEST_F(FicheServeurHttp, FermetureSelonLaConnexion) {
  // Not connected: closing asks nothing, nor does the session's end.
  EXPECT_TRUE(Fiche->FormCloseQuery());
  EXPECT_TRUE(Fiche->WMQueryEndSession());
  EXPECT_EQ(Administrateur->Questions, 0);
  // Connected, outside service mode, the session's end asks as a close.
  Connecte = true;
  Administrateur->Reponses = {false};
  EXPECT_FALSE(Fiche->WMQueryEndSession());
  EXPECT_EQ(Administrateur->Questions, 1);
  Connecte = false;
  Administrateur->Questions = 0;
  // Connected: the administrator decides, each time.
  Connecte = true;
  Administrateur->Reponses = {false};
  Fiche->Close();
  S::TraiterEvenements();
  EXPECT_TRUE(Fiche->Showing());
  EXPECT_EQ(Terminaisons, 0);
  EXPECT_EQ(Administrateur->Questions, 1);

  Publication->Publier();
  ASSERT_TRUE(Publication->GetPublicationActive());
  Administrateur->Reponses = {true};
  Fiche->Quitter1()->Click();
  S::TraiterEvenements();
  EXPECT_EQ(Administrateur->Questions, 2);
  EXPECT_FALSE(Fiche->Showing());
  EXPECT_FALSE(Publication->GetPublicationActive());
  EXPECT_EQ(Terminaisons, 1);
  EXPECT_NE(LignesJournal().find("Arrêt manuel de la publication\r\n"), std::string::npos);
}

// The internal menu's busy loop: a text that is no number is refused, 0
// returns at once, an empty answer does nothing.
bool GDemande = false;
Chaine GReponse;
Chaine GCaption;
Chaine GInvite;
Chaine GDefaut;
bool RepondreTexte(const Chaine& ACaption, const Chaine& AInvite, Chaine& ATexte) {
  GCaption = ACaption;
  GInvite = AInvite;
  GDefaut = ATexte;
  ATexte = GReponse;
  return GDemande;
}

TEST_F(FicheServeurHttp, BoucleInfinie) {
  EcnPrincipalServeurHttp::DefinirDemandeTexte(&RepondreTexte);
  struct Cas {
    bool Reponse;
    Chaine Texte;
    std::vector<std::string> Messages;
  };
  const Cas cas[] = {
      {true, u"abc", {"Un petit effort (en SECONDES) !!!"}},
      {true, u"0", {}},
      {true, u"-3", {}},
      {true, u"", {}},
      {false, u"12", {}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(VersUtf8(c.Texte));
    GMessages.clear();
    GDemande = c.Reponse;
    GReponse = c.Texte;
    Fiche->CmdBoucleInfinie()->Click();
    EXPECT_EQ(GMessages, c.Messages);
    EXPECT_EQ(VersUtf8(GCaption), "Temps boucle infinie");
    EXPECT_EQ(VersUtf8(GInvite), "Saisir un nombre de secondes");
    EXPECT_EQ(VersUtf8(GDefaut), "60");
  }
  // One second spins for one second.
  const auto debut = std::chrono::steady_clock::now();
  EcnPrincipalServeurHttp::BoucleInfinie(1);
  EXPECT_GE(std::chrono::steady_clock::now() - debut, std::chrono::seconds(1));
  EXPECT_EQ(Administrateur->Questions, 0);
}

TEST_F(FicheServeurHttp, OptionsDebugOuvreLEditeur) {
  TMKFicheParametrageMorvane* editeur = Fiche->CmdOptionsDebugClick();
  ASSERT_NE(editeur, nullptr);
  S::TraiterEvenements();
  EXPECT_EQ(VersUtf8(editeur->Caption()), "Options dynamiques");
  EXPECT_TRUE(editeur->Showing());
  EXPECT_FALSE(editeur->EstModale());
  EXPECT_TRUE(editeur->ModeDirect());
  std::vector<std::string> classes;
  for (TOptionsWrapper* wrapper : editeur->Wrappers()) classes.push_back(VersUtf8(wrapper->ClassName()));
  EXPECT_EQ(classes, (std::vector<std::string>{"TOptionsWrapperVIRAMEL", "TOptionsWrapperServeurHttp",
                                                "TOptionsWrapperImpressionVIRAMEL", "TOptionsWrapperCommunProduits",
                                                "TOptionsWrapperCommunProduitsFichiersInternet",
                                                "TOptionsWrapperCommunProduitsServeurHttp", "TOptionsWrapperTarvik",
                                                "TOptionsWrapperLibrairies"}));
  EXPECT_FALSE(editeur->BtnAnnuler()->Visible());
  EXPECT_EQ(VersUtf8(editeur->BtnFermer()->Caption()), "Fermer");
  // No gate on the maker's editor.
  EXPECT_EQ(Administrateur->Questions, 0);
  editeur->Close();
  S::TraiterEvenements();
}

namespace {

// The current base's verifier: its switch only.
class TVerifiableEssai : public TObjetInterfacable, public IVerifiable {
 public:
  TVerifiableEssai() : TObjetInterfacable(false) {}
  void ErreurDetectee(IOptionsVerification*, IErreur*) override { Active = false; }
  bool GetVerificationActive() override { return Active; }
  void SetVerificationActive(bool AValue) override { Active = AValue; }
  void Verifier(IOptionsVerification*, IPtr<IErreur>& AErreur) override { AErreur.reset(); }
  bool Active = true;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TVerifiableEssai, IVerifiable>(this, AIID, AObj) ||
           TObjetInterfacable::ChercherInterface(AIID, AObj);
  }
};

}  // namespace

// The verifier's tick shows whether the verification runs, read again each
// time the internal menu opens: the command switches it on and off, and a
// verifier that switched itself off (a run found faults) shows unticked.
TEST_F(FicheServeurHttp, LaCocheDuVerificateurSuitSonEtat) {
  constexpr int32_t cRang = 7;
  TBaseXiTrvEssai* baseXi = NouvelleBaseXiTrvEssai(cRang).release();
  auto* base = new TNetBase(cRang, nullptr, nullptr, nullptr, nullptr, nullptr, 0, baseXi);
  ListeNetBases::ListeNetBases()->AjouterNetBase(cRang, {base, baseXi});
  const int32_t rangAvant = Stockage::BaseCourante;
  Stockage::ChangerBaseCourante(cRang);
  auto* verifiable = new TVerifiableEssai();
  base->SetVerificateur(verifiable);
  TMenuItem& coche = *Fiche->CmdActiverDesactiverVerificateurBase();
  auto ouvrirMenu = [&] {
    Fiche->MainMenu1()->Ouvrir(*Fiche->CmdMenuMORVANE());
    EXPECT_NE(Fiche->MainMenu1()->Fenetre(), nullptr);
    const bool cochee = coche.Checked;
    Fiche->MainMenu1()->Fermer();
    return cochee;
  };
  Fiche->CmdMenuMORVANE()->Visible = true;
  Fiche->MainMenu1()->MettreAJour();
  EXPECT_FALSE(ouvrirMenu());
  coche.Click();
  EXPECT_TRUE(TSingletonVerifiables::GetServiceActif());
  EXPECT_TRUE(ouvrirMenu());
  // A run that found faults switches the verifier off by itself.
  verifiable->ErreurDetectee(nullptr, nullptr);
  EXPECT_FALSE(ouvrirMenu());
  // Chosen again: the verifier is on again, the registry still on.
  coche.Click();
  EXPECT_TRUE(verifiable->Active);
  EXPECT_TRUE(ouvrirMenu());
  coche.Click();
  EXPECT_FALSE(TSingletonVerifiables::GetServiceActif());
  EXPECT_FALSE(ouvrirMenu());
  base->SetVerificateur(nullptr);
  EXPECT_FALSE(ouvrirMenu());
  Stockage::ChangerBaseCourante(rangAvant);
  ListeNetBases::ListeNetBases()->FreeNetBase(cRang);
}

TEST_F(FicheServeurHttp, FermerFenetresSaufLaFicheGardee) {
  // Another form open, one kept: the other goes, the main window stays.
  TCustomForm autre(nullptr);
  autre.Name = u"Autre";
  autre.Show();
  TCustomForm profil(nullptr);
  profil.Name = u"FicheProfile";
  profil.Show();
  S::TraiterEvenements();
  InstallerFermerFenetres(&EcnPrincipalServeurHttp::FermerFenetres);
  EXPECT_TRUE(FermerFenetres());
  S::TraiterEvenements();
  EXPECT_FALSE(autre.Showing());
  EXPECT_TRUE(profil.Showing());
  EXPECT_TRUE(Fiche->Showing());
  // Nothing more to close.
  EXPECT_FALSE(FermerFenetres());
  InstallerFermerFenetres(nullptr);
  EXPECT_FALSE(FermerFenetres());
}

TEST_F(FicheServeurHttp, NomDeLaBaseEtChangementDePublication) {
  Fiche->SetNomBase(u"College.vlm");
  EXPECT_EQ(Texte(*Fiche->LabelNomBase()), "College.vlm");
  // A start by another way (the console) shows on the window, which is
  // then ready.
  Publication->Publier();
  EXPECT_EQ(Texte(*Fiche->LabelEtat1()), "Base publiée");
  EXPECT_TRUE(Fiche->BtnParametres()->Enabled());
  Publication->Arreter();
  EXPECT_EQ(Texte(*Fiche->LabelEtat1()), "Base non publiée");
  // Freed, the window no longer listens.
  Fiche.reset();
  EXPECT_EQ(EcnPrincipalServeurHttp::FicheServeurHttp(), nullptr);
  Publication->Publier();
  Publication->Arreter();
}

// The service commands, in this process as root, over a unit folder of
// the test's and a systemctl that records its calls: the unit written, the
// service's connection stored (the password scrambled, the file readable by
// its owner only), then removed with the absent state's text.
TEST_F(FicheServeurHttp, MenuDuService) {
  if (::geteuid() != 0) GTEST_SKIP() << "the in-process installation needs root (else pkexec asks)";
  SystemctlEssai systemctl;
  BrancherServiceNTApplication();
  if (TInstanceApplicationMorvane::Instance() == nullptr)
    TInstanceApplicationMorvane::Enregistrer(new TApplicationMorvane());
  TServiceNTMorvane& service = ServiceNTMorvane();
  service.SetIdentifiant(u"ServeurVLMENET210Service");
  service.SetTitre(u"Serveur VLME.NET 210");
  service.FDescription = u"Service de VIRAMEL.net";
  service.SetNomGroupe(u"VIRAMEL");
  IPtr<TParametresServiceNTServeurHttp> parametres(
      new TParametresServiceNTServeurHttp(IPtr<IPersistanceParametresApplicatif>(Persistance.get())));
  TSingletonDictionnaireExtensions::AjouterExtension(
      IGestionParametresServiceNT::IID,
      IPtr<IInterface>(static_cast<IGestionParametresServiceNT*>(parametres.get())));
  // The registrations go whatever the test's outcome.
  struct TRetrait {
    ~TRetrait() {
      TSingletonDictionnaireExtensions::SupprimerExtension(IInformationsConnexion::IID);
      TSingletonDictionnaireExtensions::SupprimerExtension(IGestionParametresServiceNT::IID);
    }
  } retrait;
  IPtr<TInformationsConnexion> connexion(new TInformationsConnexion());
  connexion->SetAdresse(u"10.1.2.3");
  connexion->SetPort(u"49300");
  TypeMotDePasseCrypte motDePasse{};
  motDePasse.SetMotDePasse(u"SECRET9");
  connexion->SetMotDePasseEtendu(motDePasse);
  TSingletonDictionnaireExtensions::AjouterExtension(
      IInformationsConnexion::IID, IPtr<IInterface>(static_cast<IInformationsConnexion*>(connexion.get())));
  TFicheServeurHttp::TypeContexte contexte;
  contexte.DonneesClientExistent = [] { return true; };
  Fiche->SetContexte(std::move(contexte));

  // Refused: nothing written.
  Administrateur->Reponses = {false};
  Fiche->CmdEnregistrerLeService()->Click();
  EXPECT_FALSE(systemctl.Existe("ServeurVLMENET210Service.service"));

  Administrateur->Reponses = {true};
  Fiche->CmdEnregistrerLeService()->Click();
  ASSERT_TRUE(systemctl.Existe("ServeurVLMENET210Service.service"));
  EXPECT_NE(systemctl.Lire("ServeurVLMENET210Service.service").find("Description=Morvane - Serveur VLME.NET 210"),
            std::string::npos);
  EXPECT_EQ(VersUtf8(parametres->GetAdresseIPServeur()), "10.1.2.3");
  EXPECT_EQ(VersUtf8(parametres->GetPortTCPServeur()), "49300");
  EXPECT_EQ(parametres->GetMotDePasse().GetMotDePasse(), u"SECRET9");
  const std::string fichier = Dossier.Lire(kFichier);
  EXPECT_NE(fichier.find("<ADRESSEIPSERVEUR>10.1.2.3</ADRESSEIPSERVEUR>"), std::string::npos) << fichier;
  EXPECT_NE(fichier.find("<PORTTCPSERVEUR>49300</PORTTCPSERVEUR>"), std::string::npos) << fichier;
  EXPECT_EQ(fichier.find("SECRET9"), std::string::npos) << fichier;
  struct stat etat {};
  ASSERT_EQ(::stat(Dossier.Chemin(kFichier).c_str(), &etat), 0);
  EXPECT_EQ(etat.st_mode & 0777, 0600u);
  EXPECT_FALSE(Fiche->CmdEnregistrerLeService()->Enabled);
  EXPECT_TRUE(Fiche->CmdDesEnregistrerLeService()->Enabled);

  GMessages.clear();
  Administrateur->Reponses = {true};
  Fiche->CmdDesEnregistrerLeService()->Click();
  EXPECT_FALSE(systemctl.Existe("ServeurVLMENET210Service.service"));
  ASSERT_FALSE(GMessages.empty());
  EXPECT_EQ(GMessages.back(),
            "Le service Serveur VLME.NET 210 a été supprimé, il n'est plus enregistré comme service Windows ...");
  EXPECT_TRUE(Fiche->CmdEnregistrerLeService()->Enabled);
  EXPECT_FALSE(Fiche->CmdDesEnregistrerLeService()->Enabled);
  EXPECT_EQ(Administrateur->Questions, 3);

  // Run as the service, the removal refuses and says how to run it.
  TCrochetsServiceNT enService;
  enService.EstLance = [] { return true; };
  TApplicationMorvane::DefinirCrochetsServiceNT(enService);
  GMessages.clear();
  const size_t appels = systemctl.Appels.size();
  Administrateur->Reponses = {true};
  // The command is disabled now that nothing is installed: its handler.
  Fiche->CmdDesEnregistrerLeServiceClick();
  BrancherServiceNTApplication();
  ASSERT_EQ(GMessages.size(), 1u);
  EXPECT_EQ(GMessages[0],
            "Cette commande nécessite que VIRAMEL .net ne soit pas démarré en tant que service Windows. Lancez "
            "VIRAMEL .net à partir du menu Démarrer > Programmes > ... et réactivez la commande.");
  // Nothing asked of the service manager.
  EXPECT_EQ(systemctl.Appels.size(), appels);
}

// Not root, the service menu runs the program again through the pkexec of
// PATH with the installer's switches, and waits for it at most five
// seconds: a helper that takes longer is left to finish on its own, and is
// reaped when it ends.
TEST_F(FicheServeurHttp, MenuDuServiceSansRootPassePkexec) {
  SystemctlEssai systemctl;
  BrancherServiceNTApplication();
  TServiceNTMorvane& service = ServiceNTMorvane();
  service.SetIdentifiant(u"ServeurVLMENET210Service");
  service.SetTitre(u"Serveur VLME.NET 210");
  service.FDescription = u"Service de VIRAMEL.net";
  service.SetNomGroupe(u"VIRAMEL");
  // A pkexec of the test's own, first on PATH: it writes its arguments and,
  // asked to, takes thirty seconds.
  const std::string dossier = Dossier.Chemin("pkexec-essai");
  std::filesystem::create_directories(dossier);
  {
    std::ofstream script(dossier + "/pkexec");
    script << "#!/bin/sh\n"
           << "echo $$ > '" << dossier << "/pid'\n"
           << "for a in \"$@\"; do printf '%s\\n' \"$a\"; done > '" << dossier << "/arguments.tmp'\n"
           << "mv '" << dossier << "/arguments.tmp' '" << dossier << "/arguments'\n"
           << "if [ -e '" << dossier << "/lent' ]; then exec sleep 30; fi\n";
  }
  ASSERT_EQ(::chmod((dossier + "/pkexec").c_str(), 0755), 0);
  const char* ancien = std::getenv("PATH");
  const std::string cheminAncien = ancien != nullptr ? ancien : "";
  struct TRestauration {
    std::string Path;
    ~TRestauration() {
      ::setenv("PATH", Path.c_str(), 1);
      EcnPrincipalServeurHttp::DefinirEstRoot(nullptr);
    }
  } restauration{cheminAncien};
  ::setenv("PATH", (dossier + ":" + cheminAncien).c_str(), 1);
  EcnPrincipalServeurHttp::DefinirEstRoot([] { return false; });
  const std::string programme = std::filesystem::read_symlink("/proc/self/exe").string();
  auto lire = [&dossier] {
    std::vector<std::string> lignes;
    std::ifstream f(dossier + "/arguments");
    for (std::string ligne; std::getline(f, ligne);) lignes.push_back(ligne);
    return lignes;
  };

  struct TCas {
    const char* Nom;
    bool Installer;
    bool Lent;
    std::vector<std::string> Arguments;
  };
  const std::vector<TCas> cas = {
      {"installation", true, false,
       {programme, "-InstallerServiceNT", "-Identifiant", "ServeurVLMENET210Service", "-Titre",
        "Serveur VLME.NET 210", "-Descriptif", "Service de VIRAMEL.net", "-Groupe", "VIRAMEL", "-NomApplication"}},
      {"suppression", false, false,
       {programme, "-DesinstallerServiceNT", "-Identifiant", "ServeurVLMENET210Service", "-NomApplication"}},
      {"installation lente", true, true,
       {programme, "-InstallerServiceNT", "-Identifiant", "ServeurVLMENET210Service", "-Titre",
        "Serveur VLME.NET 210", "-Descriptif", "Service de VIRAMEL.net", "-Groupe", "VIRAMEL", "-NomApplication"}},
  };
  for (const TCas& c : cas) {
    SCOPED_TRACE(c.Nom);
    std::filesystem::remove(dossier + "/arguments");
    if (c.Lent) std::ofstream(dossier + "/lent").put('1');
    Administrateur->Reponses = {true};
    const auto debut = std::chrono::steady_clock::now();
    if (c.Installer)
      Fiche->CmdEnregistrerLeServiceClick();
    else
      Fiche->CmdDesEnregistrerLeServiceClick();
    const auto duree = std::chrono::steady_clock::now() - debut;
    if (c.Lent) {
      // Waited five seconds, not thirty; the helper still runs: ended here.
      EXPECT_GE(duree, std::chrono::milliseconds(4900));
      EXPECT_LT(duree, std::chrono::seconds(20));
      std::ifstream f(dossier + "/pid");
      pid_t pid = 0;
      f >> pid;
      ASSERT_GT(pid, 0);
      EXPECT_EQ(::kill(pid, 0), 0);
      // Once ended, the program reaps it: it leaves the process table (a
      // zombie would stay there).
      ::kill(pid, SIGKILL);
      const std::string entree = "/proc/" + std::to_string(pid);
      const auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(60);
      while (std::filesystem::exists(entree) && std::chrono::steady_clock::now() < limite)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
      EXPECT_FALSE(std::filesystem::exists(entree)) << "the helper left a zombie";
      std::filesystem::remove(dossier + "/lent");
    } else {
      EXPECT_LT(duree, std::chrono::seconds(5));
    }
    std::vector<std::string> lignes = lire();
    // The product's name last: whatever this test program's is.
    ASSERT_EQ(lignes.size(), c.Arguments.size() + 1) << ::testing::PrintToString(lignes);
    lignes.pop_back();
    EXPECT_EQ(lignes, c.Arguments);
  }
  // The service manager was never asked to install or remove by this process.
  for (const std::vector<Chaine>& appel : systemctl.Appels)
    for (const Chaine& argument : appel) {
      EXPECT_NE(argument, u"enable");
      EXPECT_NE(argument, u"disable");
    }
}

// Escape typed in the publication frame's port edit cancels that edit: the
// port stays as stored, the frame stays, and the window stays open.
TEST_F(FicheServeurHttp, EchapDansLePortDuCadreNAnnuleQueLaSaisie) {
  TFicheServeurHttp::EnregistrerCadre(TypeCadreBandeau::CB_Publication, &TFicheParametres::Construire);
  Fiche->Actualiser();
  Administrateur->Reponses = {true};
  Cliquer(*Fiche->BtnParametres());
  auto* cadre = dynamic_cast<TFicheParametres*>(Fiche->FrameCourante());
  ASSERT_NE(cadre, nullptr);
  const Chaine port = cadre->PortHttp()->Caption();
  const Chaine stocke = Publication->GetPort();
  const std::string fichier = Dossier.Lire(kFichier);
  int32_t fermetures = 0;
  Fiche->OnClose = [&fermetures] { ++fermetures; };
  S::Cliquer(*cadre->PortHttp(), 5, 5);
  TMKbsSkinEdit* edition = EditionEnPlace::EditionEnCours(*cadre->PortHttp());
  ASSERT_NE(edition, nullptr);
  edition->SetText(u"9090");
  // From the keyboard, as the window system hands it: to the focused edit.
  S::ToucheClavier(*Fiche, kToucheEchap);
  S::TraiterEvenements();
  EXPECT_EQ(EditionEnPlace::EditionEnCours(*cadre->PortHttp()), nullptr);
  EXPECT_EQ(cadre->PortHttp()->Caption(), port);
  EXPECT_EQ(Publication->GetPort(), stocke);
  EXPECT_EQ(Dossier.Lire(kFichier), fichier);
  EXPECT_TRUE(Fiche->Visible());
  EXPECT_EQ(Fiche->FrameCourante(), cadre);
  EXPECT_EQ(fermetures, 0);
  EXPECT_EQ(Terminaisons, 0);
  // The main window has no Escape rule of its own: another Escape leaves it.
  S::ToucheClavier(*Fiche, kToucheEchap);
  EXPECT_TRUE(Fiche->Visible());
  EXPECT_EQ(fermetures, 0);
}

// The control's place in the frames' box, as seen (the content scrolled).
TRect PlaceDansLaBoite(const TFicheServeurHttp& AFiche, const TControl& AControle) {
  const TPoint coin = AControle.ClientToScreen({0, 0});
  const TPoint boite = AFiche.BoiteCadre()->ClientToScreen({0, 0});
  const int32_t x = coin.X - boite.X, y = coin.Y - boite.Y;
  return {x, y, x + AControle.Width(), y + AControle.Height()};
}

bool Visible(const TFicheServeurHttp& AFiche, const TControl& AControle) {
  const TRect r = PlaceDansLaBoite(AFiche, AControle);
  return r.Left >= 0 && r.Top >= 0 && r.Right <= AFiche.BoiteCadre()->ClientWidth() &&
         r.Bottom <= AFiche.BoiteCadre()->ClientHeight();
}

// A frame taller than the window's panel scrolls in it: the ENT frame's
// test button, below the panel, is reached by the bar, by the wheel and by
// Tab; a frame that fits shows no bar and fills the panel as before.
TEST_F(FicheServeurHttp, UnCadrePlusHautQueLePanneauDefile) {
  const TypeOptionsCommunProduitsServeurHttp options = GOptionsCommunProduitsServeurHttp;
  GOptionsCommunProduitsServeurHttp.ServeurHttpEstClientCas = Boolean(true);
  const IPtr<TParametresENT> ent(new TParametresENT(IPtr<IPersistanceParametresApplicatif>(Persistance.get())));
  TypeParamAuthCas cas;
  ent->GetParamAuthCas(cas);
  cas.ActiverAuth = true;
  cas.UrlServeurCas = u"https://cas.example.org/cas";
  cas.UrlPublique = u"https://viramel.example.org";
  ent->SetParamAuthCas(cas);
  TSingletonDictionnaireExtensions::AjouterExtension(IGestionParametresENT::IID, IPtr<IGestionParametresENT>(ent.get()));
  TFicheServeurHttp::EnregistrerCadre(TypeCadreBandeau::CB_Publication, &TFicheParametres::Construire);
  TFicheServeurHttp::EnregistrerCadre(TypeCadreBandeau::CB_ENT, &TFicheParametresENT::Construire);
  Fiche->Actualiser();
  TMKbsSkinScrollBox* boite = Fiche->BoiteCadre();
  TMKbsSkinScrollBar* barre = Fiche->BarreCadre();

  // The publication frame fits: no bar, the frame over the whole panel.
  Administrateur->Reponses = {true};
  Cliquer(*Fiche->BtnParametres());
  ASSERT_NE(dynamic_cast<TFicheParametres*>(Fiche->FrameCourante()), nullptr);
  S::TraiterEvenements();
  EXPECT_FALSE(barre->Visible());
  EXPECT_EQ(boite->Width(), Fiche->PanelPere()->ClientWidth());
  EXPECT_EQ(Fiche->FrameCourante()->Width(), Fiche->PanelPere()->ClientWidth());
  EXPECT_EQ(Fiche->FrameCourante()->Height(), Fiche->PanelPere()->ClientHeight());

  // The ENT frame is taller: the bar, the frame at its own height.
  Administrateur->Reponses = {true};
  Cliquer(*Fiche->BtnParametresENT());
  auto* cadre = dynamic_cast<TFicheParametresENT*>(Fiche->FrameCourante());
  ASSERT_NE(cadre, nullptr);
  S::TraiterEvenements();
  ASSERT_GT(cadre->Height(), boite->ClientHeight());
  EXPECT_TRUE(barre->Visible());
  EXPECT_EQ(barre->Left(), boite->Left() + boite->Width());
  EXPECT_EQ(cadre->Width(), boite->ClientWidth());
  EXPECT_EQ(barre->Max(), cadre->Height() - 1);
  EXPECT_EQ(barre->PageSize(), boite->ClientHeight());
  EXPECT_EQ(boite->PositionV(), 0);
  TMKbsSkinButton* tester = cadre->BtnTester();
  ASSERT_TRUE(tester->Visible());
  EXPECT_FALSE(Visible(*Fiche, *tester));

  // The bar to its end: the button within sight, and clicked there.
  barre->SetPosition(barre->Max());
  S::TraiterEvenements();
  EXPECT_EQ(boite->PositionV(), cadre->Height() - boite->ClientHeight());
  EXPECT_EQ(barre->Position(), boite->PositionV());
  EXPECT_TRUE(Visible(*Fiche, *tester));
  // The wheel (over the box, where the frame's controls leave it) back to
  // the top, then down to the button.
  for (int32_t i = 0; i < 20 && boite->PositionV() > 0; ++i) S::Molette(*boite, 120);
  EXPECT_EQ(boite->PositionV(), 0);
  EXPECT_FALSE(Visible(*Fiche, *tester));
  for (int32_t i = 0; i < 20 && !Visible(*Fiche, *tester); ++i) S::Molette(*boite, -120);
  EXPECT_TRUE(Visible(*Fiche, *tester));

  // From the top, Tab after Tab: the button gets the focus, in sight.
  boite->DefilerVers(0, 0);
  ASSERT_TRUE(tester->Enabled());
  cadre->ComboBoxIntegration()->SetFocus();
  S::TraiterEvenements();
  for (int32_t i = 0; i < 60 && !tester->Focused(); ++i) {
    S::ToucheClavier(*Fiche, kToucheTab);
    S::TraiterEvenements();
  }
  ASSERT_TRUE(tester->Focused());
  EXPECT_GT(boite->PositionV(), 0);
  EXPECT_TRUE(Visible(*Fiche, *tester));
  // Back to a control at the top: scrolled back up.
  cadre->ComboBoxIntegration()->SetFocus();
  S::TraiterEvenements();
  EXPECT_TRUE(Visible(*Fiche, *cadre->ComboBoxIntegration()));

  // Home, then the publication frame again: no bar, from the top.
  Cliquer(*Fiche->BtnAccueil());
  EXPECT_FALSE(boite->Visible());
  Administrateur->Reponses = {true};
  Cliquer(*Fiche->BtnParametres());
  S::TraiterEvenements();
  EXPECT_FALSE(barre->Visible());
  EXPECT_EQ(boite->PositionV(), 0);
  Cliquer(*Fiche->BtnAccueil());
  TSingletonDictionnaireExtensions::SupprimerExtension(IGestionParametresENT::IID);
  GOptionsCommunProduitsServeurHttp = options;
}

namespace {

// The shown controls of AControle's tree that are cut: partly outside their
// parent's client area or the visible part of the window's frame box, or
// a static text narrower than its caption. "<name> (<class>)" each.
void ControlesCoupes(const TFicheServeurHttp& AFiche, const TControl& AControle, std::vector<std::string>& ACoupes) {
  // Within its parent's whole area (a group box's title check box sits on
  // its frame, above its client area).
  const auto* parent = AControle.Parent();
  bool horsParent = false;
  if (parent != nullptr) {
    const TPoint coin = AControle.ClientToScreen({0, 0});
    const TPoint coinParent = parent->ClientToScreen({0, 0});
    horsParent = coin.X < coinParent.X || coin.Y < coinParent.Y ||
                 coin.X + AControle.Width() > coinParent.X + parent->Width() ||
                 coin.Y + AControle.Height() > coinParent.Y + parent->Height();
  }
  const auto* libelle = dynamic_cast<const TLibelleEcran*>(&AControle);
  const bool texteCoupe = libelle != nullptr && LargeurTexte(libelle->Font(), libelle->Caption()) > libelle->Width();
  if (horsParent || texteCoupe || !Visible(AFiche, AControle))
    ACoupes.push_back(VersUtf8(AControle.Name) + " (" + VersUtf8(AControle.ClassName()) + ")" +
                      (horsParent ? " hors de son parent" : "") + (texteCoupe ? " texte coupé" : "") +
                      (Visible(AFiche, AControle) ? "" : " hors du panneau"));
  if (const auto* conteneur = dynamic_cast<const TWinControl*>(&AControle))
    for (int32_t i = 0; i < conteneur->ControlCount(); ++i)
      if (conteneur->Controls(i)->Visible()) ControlesCoupes(AFiche, *conteneur->Controls(i), ACoupes);
}

}  // namespace

// The publication and security frames fit the window's panel whole: no bar
// to scroll, no control cut by the panel's edge or by its parent's, no text
// wider than its label.
TEST_F(FicheServeurHttp, LesCadresTiennentDansLePanneau) {
  TFicheServeurHttp::EnregistrerCadre(TypeCadreBandeau::CB_Publication, &TFicheParametres::Construire);
  TFicheServeurHttp::EnregistrerCadre(TypeCadreBandeau::CB_Securite, &TFicheParametresSecurite::Construire);
  Fiche->Actualiser();
  for (TMKFlatBoutonImage* bouton : {Fiche->BtnParametres(), Fiche->BtnParametresSecurite()}) {
    Administrateur->Reponses = {true};
    Cliquer(*bouton);
    ASSERT_NE(Fiche->FrameCourante(), nullptr) << VersUtf8(bouton->Name);
    S::TraiterEvenements();
    EXPECT_FALSE(Fiche->BarreCadre()->Visible()) << VersUtf8(bouton->Name);
    EXPECT_LE(Fiche->FrameCourante()->Height(), Fiche->BoiteCadre()->ClientHeight()) << VersUtf8(bouton->Name);
    std::vector<std::string> coupes;
    ControlesCoupes(*Fiche, *Fiche->FrameCourante(), coupes);
    EXPECT_EQ(coupes, std::vector<std::string>{}) << VersUtf8(bouton->Name);
  }
  Cliquer(*Fiche->BtnAccueil());
}

}  // namespace FicheServeurHttpTest
