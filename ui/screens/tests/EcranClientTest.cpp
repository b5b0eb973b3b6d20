// The server selection screen over a stand-in of the link's data module and
// a program folder of its own: its make-up, the configured list typed in
// place and written to Client.cfg, the refusals, the deletion of the
// selected servers, the messages of the connection, the shortcut, the
// read-only list of shared settings, a Client.cfg that cannot be read, the
// settings choice, and the network list as the discovery fills it.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <chrono>
#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "foundation/DictionnaireExtensions.h"
#include "foundation/I_InformationApplicationJV.h"
#include "foundation/InformationApplication.h"
#include "foundation/MulticastEvent.h"
#include "foundation/ObjetInterfacable.h"
#include "link/CodesOrdreReseau.h"
#include "link/EnregistrementsCommunication.h"
#include "link/MessagesAvecDelai.h"
#include "link/MkClient.h"
#include "link/ParametresClient.h"
#include "link/TrameReseau.h"
#include "link/tests/GestionClientEssai.h"
#include "platform/Bitmap.h"
#include "platform/BoucleMessages.h"
#include "platform/Conversions.h"
#include "platform/Graphiques.h"
#include "platform/DateHeure.h"
#include "platform/Minuterie.h"
#include "platform/SocketUdp.h"
#include "shell/tests/ProgrammeEssai.h"
#include "ui/kit/BoutonRadio.h"
#include "ui/kit/FlatBoutonImage.h"
#include "ui/kit/I_MonsieurFiche.h"
#include "ui/kit/MKMenuItem.h"
#include "ui/kit/SimulationSaisie.h"
#include "ui/kit/SkinButton.h"
#include "ui/kit/SkinEdits.h"
#include "ui/kit/SkinListe.h"
#include "ui/kit/SkinPanel.h"
#include "ui/kit/tests/KitEssai.h"
#include "ui/screens/EcnClient.h"
#include "ui/screens/EcnParametresConnexionClient.h"
#include "ui/screens/LibelleEcran.h"

namespace EcranClientTest {

namespace S = SimulationSaisie;
using GestionClientEssai::TGestionClientEssai;

struct TMessage {
  std::string Titre;
  std::string Texte;
  int32_t Delai = 0;
};
std::vector<TMessage> GMessages;
int32_t GReponse = 6;

int32_t EnregistrerMessage(bool, const Chaine& AMessage, const Chaine& ATitre, TypeGenreBoiteMessage,
                           TypeBoutonsBoiteMessage, TControl*, int32_t, int32_t, int32_t, bool, bool) {
  GMessages.push_back({VersUtf8(ATitre), VersUtf8(AMessage), 0});
  return GReponse;
}

void EnregistrerMessageAvecDelai(const Chaine& AMessage, const Chaine& ATitre, int32_t ADelai, TypeGenreBoiteMessage,
                                 TypeBoutonsBoiteMessage, int32_t, bool) {
  GMessages.push_back({VersUtf8(ATitre), VersUtf8(AMessage), ADelai});
}

std::vector<std::string> Textes() {
  std::vector<std::string> textes;
  for (const TMessage& m : GMessages) textes.push_back(m.Texte);
  return textes;
}

// Steps run in the loops of the inputs that follow one another: each once
// its edit is there (a timer of the main loop looks every 10 ms).
class TEtapes {
 public:
  using TEdit = std::function<TMKbsSkinEdit*()>;
  using TAction = std::function<void(TMKbsSkinEdit&)>;
  TEtapes() : FMinuterie(std::chrono::milliseconds(10), [this] { Avancer(); }) { FMinuterie.SetActif(true); }
  ~TEtapes() { FMinuterie.SetActif(false); }
  void Ajouter(TEdit AEdit, TAction AAction) { FEtapes.push_back({std::move(AEdit), std::move(AAction)}); }
  size_t Restantes() const { return FEtapes.size(); }

 private:
  void Avancer() {
    if (FEtapes.empty()) return;
    TMKbsSkinEdit* edit = FEtapes.front().first();
    if (edit == nullptr) return;
    const TAction action = FEtapes.front().second;
    FEtapes.pop_front();
    action(*edit);
  }
  std::deque<std::pair<TEdit, TAction>> FEtapes;
  TMinuterie FMinuterie;
};

void Taper(TMKbsSkinEdit& AEdit, const Chaine& ATexte, int32_t AFin = kToucheEntree) {
  for (char16_t c : ATexte) S::Touche(AEdit, c >= u'a' && c <= u'z' ? c - 32 : c, {}, Chaine(1, c));
  if (AFin != 0) S::Touche(AEdit, AFin);
}

// The product information the version column reads, registered for the
// test when the program has none.
class TInformationEssai {
 public:
  TInformationEssai() : FEnregistree(!I_InformationApplicationJV::InformationApplicationJV()) {
    if (FEnregistree)
      TSingletonDictionnaireExtensions::AjouterExtension(
          {IInformationApplication::IID, IInformationApplicationJV::IID},
          IPtr<IInterface>(static_cast<IInformationApplicationJV*>(
              new TInformationApplicationJV(u"VIRAMEL", 4, u"VIRAMEL  .net", u"RUROVERA"))));
  }
  ~TInformationEssai() {
    if (!FEnregistree) return;
    TSingletonDictionnaireExtensions::SupprimerExtension(IInformationApplicationJV::IID);
    TSingletonDictionnaireExtensions::SupprimerExtension(IInformationApplication::IID);
  }

 private:
  bool FEnregistree;
};

// A main server written by hand on the loop-back: a datagram socket that
// sends the discovery the frames the test gives it and counts what it
// receives (the presence requests, the host requests).
class TServeurUdpBrut {
 public:
  TServeurUdpBrut() {
    Socket.OnDonneesDisponibles = [this](TSocketUdp* ASocket) {
      std::vector<uint8_t> datagramme(20482);
      TSockAddrIn expediteur;
      if (ASocket->RecevoirDe(datagramme.data(), static_cast<int32_t>(datagramme.size()), expediteur) > 0)
        ++Recus;
    };
    Ouvert = Socket.Ouvrir(htonl(INADDR_LOOPBACK), 0);
  }
  void Envoyer(uint16_t APort, uint32_t ACode, const TypeOctets& AParametre = {}) {
    TypeOctets trame;
    ASSERT_TRUE(TrameReseau::ConstruireTrameMessage(TypeInfosEchange{0, GE_Unique}, ACode, AParametre.data(),
                                                    static_cast<uint32_t>(AParametre.size()), 0, trame));
    Socket.EnvoyerVers(htonl(INADDR_LOOPBACK), APort, trame.data(), static_cast<int32_t>(trame.size()));
  }
  // Its host record, naming ABase (empty while its base is not known).
  void EnvoyerHost(uint16_t APort, const Chaine& ABase) {
    TypeEnvoiHostServeur host;
    host.NomFichier = ABase;
    host.Host = Chaine(u"ServeurLycee");
    host.PortTCP = 49201;
    host.VersionBase.NoVersion = 21;
    host.VersionBase.NoSousVersion = 0;
    host.VersionBase.NoRelease = 1;
    Envoyer(APort, CM_ENVOYER_HOST, EnregistrementsCommunication::EcrireEnvoiHostServeur(host));
  }
  TSocketUdp Socket;
  bool Ouvert = false;
  int32_t Recus = 0;
};

// The pixels of a cell as the control draws it.
std::vector<TColor> PixelsCellule(TControl& AControle, const TRect& ACellule) {
  TBitmap image;
  S::Capturer(AControle, image);
  std::vector<TColor> pixels;
  for (int32_t y = ACellule.Top; y < ACellule.Bottom; ++y)
    for (int32_t x = ACellule.Left; x < ACellule.Right; ++x) pixels.push_back(image.GetPixel(x, y));
  return pixels;
}

class EcranClient : public KitEssai::TEssaiFenetres {
 protected:
  void SetUp() override {
    KitEssai::TEssaiFenetres::SetUp();
    FRoutine = MKMessagesAvecDelai::RoutineAfficherMessageNCheckBox;
    FRoutineDelai = MKMessagesAvecDelai::RoutineAfficherMessageAvecDelai;
    MKMessagesAvecDelai::RoutineAfficherMessageNCheckBox = &EnregistrerMessage;
    MKMessagesAvecDelai::RoutineAfficherMessageAvecDelai = &EnregistrerMessageAvecDelai;
    GMessages.clear();
    GReponse = 6;
    FPropres = ParametresClient::ParametresPropres();
    FSansFichier = ParametresClient::SansFichierPartage();
    FOctet = ParametresClient::OctetEcran();
    ParametresClient::SetOctetEcran(0);
    ParametresClient::OublierFichierNonLu();
    ParametresClient::CreerServeursIP();
    setenv("MK_DOSSIER_CLIENT_LOCAL", Programme.Chemin("local").c_str(), 1);
    TEcranClient::TerminerApplication = [this] { ++Fins; };
    Gestion = IPtr<TGestionClientEssai>(new TGestionClientEssai());
  }
  void TearDown() override {
    Ecran.reset();
    Gestion.reset();
    TEcranClient::TerminerApplication = nullptr;
    ParametresClient::ForcerDisqueDistant(-1);
    ParametresClient::SetParametresPropres(FPropres);
    ParametresClient::SetSansFichierPartage(FSansFichier);
    ParametresClient::SetOctetEcran(FOctet);
    ParametresClient::OublierFichierNonLu();
    ParametresClient::LibererServeursIP();
    unsetenv("MK_DOSSIER_CLIENT_LOCAL");
    MKMessagesAvecDelai::RoutineAfficherMessageNCheckBox = FRoutine;
    MKMessagesAvecDelai::RoutineAfficherMessageAvecDelai = FRoutineDelai;
    KitEssai::TEssaiFenetres::TearDown();
  }
  void Creer(bool AMontrer = true, TMulticastEventsManager* AEvenements = nullptr) {
    Ecran = std::make_unique<TEcranClient>(nullptr, Gestion.get(), AEvenements);
    if (AMontrer) {
      Ecran->Show();
      S::TraiterEvenements();
    }
  }
  TMKSkinListe& Directe() { return *Ecran->ListeConnexionsDirectes(); }
  // A configured server typed in place on the creation line.
  // The number of inputs that did not come.
  size_t SaisirServeur(const Chaine& AAdresse, const Chaine& APort, const Chaine& ADesignation,
                     int32_t AFinDesignation = kToucheEntree) {
    TMKSkinListe* liste = &Directe();
    TEtapes etapes;
    etapes.Ajouter([liste] { return liste->EditeurEnPlace(); }, [AAdresse](TMKbsSkinEdit& AEdit) { Taper(AEdit, AAdresse); });
    // The port proposed is selected: typing replaces it.
    etapes.Ajouter([] { return I_EcranClient::SaisieEnCours(); }, [APort](TMKbsSkinEdit& AEdit) { Taper(AEdit, APort); });
    etapes.Ajouter([liste] { return liste->EditeurEnPlace(); },
                   [ADesignation, AFinDesignation](TMKbsSkinEdit& AEdit) { Taper(AEdit, ADesignation, AFinDesignation); });
    liste->SurCreation(0);
    return etapes.Restantes();
  }
  std::vector<TypeServeursIP> RelireClientCfg() {
    IPtr<TGestionClientEssai> autre(new TGestionClientEssai());
    ParametresClient::ChargerFichier(Programme.CheminU("Client.cfg"), autre.get());
    return ParametresClient::ServeursIP()->Lignes();
  }
  static TypeServeursIP Serveur(const Chaine& AAdresse, const Chaine& APort, const Chaine& ADesignation) {
    TypeServeursIP serveur;
    serveur.NomMachine = AAdresse;
    serveur.NomPort = APort;
    serveur.Designation = ADesignation;
    return serveur;
  }

  ProgrammeEssai Programme;
  IPtr<TGestionClientEssai> Gestion;
  std::unique_ptr<TEcranClient> Ecran;
  int32_t Fins = 0;

 private:
  MKMessagesAvecDelai::TRoutineAfficherMessageNCheckBox FRoutine = nullptr;
  MKMessagesAvecDelai::TRoutineAfficherMessageAvecDelai FRoutineDelai = nullptr;
  bool FPropres = true;
  bool FSansFichier = false;
  uint8_t FOctet = 0;
};

// The assistant's help service, recording the boxes asked for.
class TAssistantEssai : public TObjetInterfacable, public IMonsieurFiche {
 public:
  TAssistantEssai() : TObjetInterfacable(true) {}
  int32_t Afficher(const Chaine& AIdentifiant) override {
    Affiches.push_back(AIdentifiant);
    return 1;
  }
  void GetTitre(const Chaine& AIdentifiant, Chaine& ATitre) override {
    ATitre = AIdentifiant == u"MFicheReseauEOLE" ? u"Choisir son serveur" : Chaine();
  }
  int32_t AfficherAide(const Chaine& AIdentifiant) override { return Afficher(AIdentifiant); }
  void GetTitreAide(const Chaine& AIdentifiant, Chaine& ATitre) override { GetTitre(AIdentifiant, ATitre); }
  std::vector<Chaine> Affiches;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TAssistantEssai, IMonsieurFiche>(this, AIID, AObj) ||
           TObjetInterfacable::ChercherInterface(AIID, AObj);
  }
};

// The flat image buttons of a control, its children's too.
void BoutonsImage(TWinControl& AControle, std::vector<TMKFlatBoutonImage*>& ABoutons) {
  for (int32_t i = 0; i < AControle.ControlCount(); ++i) {
    if (auto* bouton = dynamic_cast<TMKFlatBoutonImage*>(AControle.Controls(i))) ABoutons.push_back(bouton);
    if (auto* fenetre = dynamic_cast<TWinControl*>(AControle.Controls(i))) BoutonsImage(*fenetre, ABoutons);
  }
}

TEST_F(EcranClient, LeBoutonDAideDuTitreMontreLAideDuChoixDuServeur) {
  IPtr<TAssistantEssai> assistant(new TAssistantEssai());
  TSingletonDictionnaireExtensions::AjouterExtension(IMonsieurFiche::IID,
                                                     IPtr<IInterface>(assistant->CommeInterface()));
  Creer();
  std::vector<TMKFlatBoutonImage*> boutons;
  BoutonsImage(*Ecran->PanelTitreListes(), boutons);
  ASSERT_EQ(boutons.size(), 1u);
  TMKFlatBoutonImage& aide = *boutons.front();
  EXPECT_TRUE(aide.Visible());
  EXPECT_EQ(VersUtf8(aide.Hint()), "Choisir son serveur");
  // A picture, right of the title, which it does not cover.
  EXPECT_NE(aide.Picture(), nullptr);
  EXPECT_GE(aide.Left(), Ecran->LabelTitreListes()->Left() + Ecran->LabelTitreListes()->Width());
  EXPECT_LE(aide.Left() + aide.Width(), Ecran->PanelTitreListes()->Width());
  S::Cliquer(aide, 4, 4);
  EXPECT_EQ(assistant->Affiches, std::vector<Chaine>{u"MFicheReseauEOLE"});
  TSingletonDictionnaireExtensions::SupprimerExtension(IMonsieurFiche::IID);
  // Without the service: no hint, and a click asks nothing.
  Ecran.reset();
  Creer();
  boutons.clear();
  BoutonsImage(*Ecran->PanelTitreListes(), boutons);
  ASSERT_EQ(boutons.size(), 1u);
  EXPECT_EQ(boutons.front()->Hint(), Chaine());
  S::Cliquer(*boutons.front(), 4, 4);
  EXPECT_EQ(assistant->Affiches.size(), 1u);
}

TEST_F(EcranClient, SaComposition) {
  Creer();
  EXPECT_EQ(EcnClient::EcranClient(), Ecran.get());
  EXPECT_EQ(Ecran->Width(), 770);
  EXPECT_EQ(Ecran->Height(), 600);
  // Every activation gives it its size again.
  Ecran->SetBounds(Ecran->Left(), Ecran->Top(), 500, 400);
  Ecran->FormActivate();
  EXPECT_EQ(Ecran->Width(), 770);
  EXPECT_EQ(Ecran->Height(), 600);
  EXPECT_EQ(VersUtf8(Ecran->LabelTitreVIRAMEL()->Caption()), "VIRAMEL.net");
  EXPECT_EQ(VersUtf8(Ecran->LabelTitreListes()->Caption()), "Choisissez votre serveur");
  EXPECT_FALSE(Ecran->MenuAssistance()->Visible);
  EXPECT_FALSE(Ecran->CmdActiverClient()->Visible);
  EXPECT_FALSE(Ecran->SeparateurActiverClient()->Visible);
  EXPECT_EQ(VersUtf8(Ecran->MenuConnexion()->Caption), "&Connexion");
  EXPECT_EQ(VersUtf8(Ecran->CmdConnexion()->Caption), "Se connecter");
  EXPECT_EQ(VersUtf8(Ecran->CmdQuitter()->Caption), "&Quitter");
  EXPECT_EQ(VersUtf8(Ecran->CmdQuitter()->ShortCut), "Ctrl+Q");
  EXPECT_EQ(VersUtf8(Ecran->CmdAPropos()->Caption), "A propos ...");
  // A local installation: the command of the settings choice is hidden.
  EXPECT_FALSE(Ecran->CmdModifierLesParametresDeConnexion()->Visible);
  EXPECT_EQ(VersUtf8(Ecran->BtnConnection()->Caption()), "Se connecter");
  EXPECT_EQ(VersUtf8(Ecran->BtnCreerRaccourci()->Caption()), "Créer un raccourci");
  EXPECT_EQ(VersUtf8(Ecran->BtnDefaut()->Caption()), "Réinitialiser le port UDP");
  const TMKSkinListe& reseau = *Ecran->ListeConnections();
  ASSERT_EQ(reseau.ColCount(), 3);
  const std::vector<std::pair<std::string, int32_t>> colonnes = {{"Poste", 162}, {"Nom de la base", 420}, {"Version", 150}};
  for (int32_t c = 0; c < 3; ++c) {
    EXPECT_EQ(VersUtf8(reseau.Colonne(c).Titre), colonnes[static_cast<size_t>(c)].first);
    EXPECT_EQ(reseau.ColWidths(c), colonnes[static_cast<size_t>(c)].second);
    EXPECT_TRUE(reseau.Colonne(c).TitreGras);
  }
  TMKSkinListe& directe = Directe();
  ASSERT_EQ(directe.ColCount(), 3);
  EXPECT_EQ(VersUtf8(directe.Colonne(0).Titre), "Adresse IP ou domaine");
  EXPECT_EQ(VersUtf8(directe.Colonne(1).Titre), "Port TCP");
  EXPECT_EQ(VersUtf8(directe.Colonne(2).Titre), "Désignation du serveur");
  EXPECT_EQ(directe.ColWidths(1), 97);
  EXPECT_EQ(directe.ColWidths(2), 297);
  // The address takes the width the two others leave.
  EXPECT_GT(directe.ColWidths(0), 50);
  EXPECT_EQ(directe.FixedRows(), 2);
  EXPECT_EQ(VersUtf8(directe.TexteCellule(0, directe.LigneCreation())), "Saisie d'un nouveau serveur VIRAMEL");
  // The discovery port of the client.
  EXPECT_EQ(Ecran->PanelSaisiePortDEnvoiUDP()->Caption(), Gestion->Client()->PortUdpServeur());
  // Closing it ends the program.
  Ecran->CmdQuitterClick();
  S::TraiterEvenements();
  EXPECT_EQ(Fins, 1);
}

TEST_F(EcranClient, FermerPendantUneSaisieEstRefuse) {
  Creer();
  // The discovery port being typed, then an address: the screen stays.
  int32_t finsPendantSaisie = -1;
  TEtapes etapes;
  etapes.Ajouter([] { return I_EcranClient::SaisieEnCours(); }, [&](TMKbsSkinEdit& AEdit) {
    Ecran->Close();
    S::TraiterEvenements();
    finsPendantSaisie = Fins;
    S::Touche(AEdit, kToucheEchap);
  });
  Ecran->PanelSaisiePortDEnvoiUDPClick();
  EXPECT_EQ(finsPendantSaisie, 0);
  TMKSkinListe* liste = &Directe();
  etapes.Ajouter([liste] { return liste->EditeurEnPlace(); }, [&](TMKbsSkinEdit& AEdit) {
    Ecran->Close();
    S::TraiterEvenements();
    finsPendantSaisie = Fins;
    S::Touche(AEdit, kToucheEchap);
  });
  liste->SurCreation(0);
  EXPECT_EQ(finsPendantSaisie, 0);
  EXPECT_EQ(Fins, 0);
  EXPECT_TRUE(Ecran->Visible());
  // Once nothing is typed, closing ends the program.
  Ecran->Close();
  S::TraiterEvenements();
  EXPECT_EQ(Fins, 1);
}

TEST_F(EcranClient, UnServeurSaisiEstEcritDansClientCfg) {
  Creer();
  EXPECT_EQ(SaisirServeur(u"  serveur.lycee.fr  ", u"49 301", u"Salle des professeurs"), 0u);
  ASSERT_TRUE(GMessages.empty()) << GMessages.front().Texte;
  ASSERT_EQ(Directe().NombreElements(), 1);
  const int32_t ligne = Directe().LigneDElement(1);
  EXPECT_EQ(VersUtf8(Directe().TexteCellule(0, ligne)), "serveur.lycee.fr");
  EXPECT_EQ(VersUtf8(Directe().TexteCellule(1, ligne)), "49301");
  EXPECT_EQ(VersUtf8(Directe().TexteCellule(2, ligne)), "Salle des professeurs");
  const std::vector<TypeServeursIP> relus = RelireClientCfg();
  ASSERT_EQ(relus.size(), 1u);
  EXPECT_EQ(relus[0].HorsEtablissement, 0);
  EXPECT_EQ(relus[0].NumeroEtablissement, 0u);
  EXPECT_EQ(VersUtf8(relus[0].NomMachine.EnChaine()), "serveur.lycee.fr");
  EXPECT_EQ(VersUtf8(relus[0].NomPort.EnChaine()), "49301");
  EXPECT_EQ(VersUtf8(relus[0].Designation.EnChaine()), "Salle des professeurs");
}

TEST_F(EcranClient, LePortProposeEtLesRefus) {
  Creer();
  // The port proposed for a new line, kept when Enter is typed at once.
  SaisirServeur(u"10.0.0.1", u"", u"A");
  ASSERT_EQ(Directe().NombreElements(), 1);
  EXPECT_EQ(VersUtf8(Directe().TexteCellule(1, Directe().LigneDElement(1))), "49300");
  // Cancelled at the designation: nothing.
  SaisirServeur(u"10.0.0.2", u"49300", u"B", kToucheEchap);
  EXPECT_EQ(Directe().NombreElements(), 1);
  EXPECT_EQ(RelireClientCfg().size(), 1u);
  // The same address (whatever its case) and port: refused, nothing written.
  SaisirServeur(u"10.0.0.1", u"49300", u"Autre");
  EXPECT_EQ(Textes(), std::vector<std::string>{"Cette adresse IP et ce port TCP sont déjà présents dans la liste ! "});
  EXPECT_EQ(Directe().NombreElements(), 1);
  ASSERT_EQ(RelireClientCfg().size(), 1u);
  // A port refused: nothing.
  GMessages.clear();
  // The designation is not asked.
  EXPECT_EQ(SaisirServeur(u"10.0.0.3", u"70000", u"C"), 1u);
  EXPECT_EQ(Textes(), std::vector<std::string>{"70000 n'est pas un numéro de port valide."});
  EXPECT_EQ(Directe().NombreElements(), 1);
}

TEST_F(EcranClient, UneAdresseTropLongueEstRefusee) {
  Creer();
  // 123 characters typed: the 123rd is refused by the input.
  int32_t longueur = 0;
  Chaine tapee;
  TMKSkinListe* liste = &Directe();
  TEtapes etapes;
  etapes.Ajouter([liste] { return liste->EditeurEnPlace(); }, [&](TMKbsSkinEdit& AEdit) {
    Taper(AEdit, Chaine(123, u'a'), 0);
    longueur = AEdit.MaxLength();
    tapee = AEdit.Text();
    S::Touche(AEdit, kToucheEntree);
  });
  liste->SurCreation(0);
  EXPECT_EQ(longueur, 122);
  EXPECT_EQ(tapee.size(), 122u);
  // What Client.cfg cannot hold is said, never cut short.
  EXPECT_EQ(Textes(), std::vector<std::string>{"L'adresse IP ou le nom de domaine ne peut pas dépasser 60 caractères."});
  EXPECT_EQ(Directe().NombreElements(), 0);
  EXPECT_FALSE(std::filesystem::exists(Programme.Chemin("Client.cfg")));
}

TEST_F(EcranClient, LaSuppressionOteChaqueServeurSelectionne) {
  for (const char16_t* adresse : {u"a.local", u"b.local", u"c.local"})
    ParametresClient::ServeursIP()->Creer(Serveur(adresse, u"49300", adresse));
  Creer();
  ASSERT_EQ(Directe().NombreElements(), 3);
  Directe().SelectionnerLignes(Directe().LigneDElement(1), Directe().LigneDElement(1));
  EXPECT_EQ(VersUtf8(Ecran->CmdSupprimerServeurs()->Caption), "supprimer  le serveur sélèctionné");
  Directe().SelectionnerLignes(Directe().LigneDElement(1), Directe().LigneDElement(2));
  EXPECT_EQ(VersUtf8(Ecran->CmdSupprimerServeurs()->Caption), "supprimer  les serveurs sélèctionnés");
  // Declined: nothing goes.
  GReponse = 7;
  Directe().Supprimer();
  EXPECT_EQ(Textes(), std::vector<std::string>{"Confirmez-vous la suppression de ce serveur de la liste ?"});
  EXPECT_EQ(Directe().NombreElements(), 3);
  GMessages.clear();
  GReponse = 6;
  Ecran->CmdSupprimerServeurs()->Click();
  EXPECT_EQ(GMessages.size(), 1u);
  ASSERT_EQ(Directe().NombreElements(), 1);
  EXPECT_EQ(VersUtf8(Directe().TexteCellule(0, Directe().LigneDElement(1))), "c.local");
  const std::vector<TypeServeursIP> relus = RelireClientCfg();
  ASSERT_EQ(relus.size(), 1u);
  EXPECT_EQ(VersUtf8(relus[0].NomMachine.EnChaine()), "c.local");
}

TEST_F(EcranClient, LesLignesHorsEtablissementNeSontPasMontrees) {
  TypeServeursIP dehors = Serveur(u"etab1.fr", u"49300", u"Etab 1");
  dehors.HorsEtablissement = 1;
  dehors.NumeroEtablissement = 1;
  ParametresClient::ServeursIP()->Creer(dehors);
  ParametresClient::ServeursIP()->Creer(Serveur(u"ici.local", u"49300", u"Ici"));
  Creer();
  ASSERT_EQ(Directe().NombreElements(), 1);
  EXPECT_EQ(VersUtf8(Directe().TexteCellule(0, Directe().LigneDElement(1))), "ici.local");
}

TEST_F(EcranClient, SeConnecterSansChoixOuSuspendu) {
  ParametresClient::ServeursIP()->Creer(Serveur(u"ici.local", u"49300", u"Ici"));
  Creer();
  // The client inactive: nothing to connect with, even a line selected.
  EXPECT_FALSE(Ecran->BtnConnection()->Enabled());
  EXPECT_FALSE(Ecran->CmdConnexion()->Enabled);
  EXPECT_FALSE(Ecran->BtnCreerRaccourci()->Enabled());
  Directe().SelectionnerLignes(Directe().LigneDElement(1), Directe().LigneDElement(1));
  EXPECT_FALSE(Ecran->BtnConnection()->Enabled());
  EXPECT_FALSE(Ecran->BtnCreerRaccourci()->Enabled());
  Directe().ViderSelection();
  Ecran->BtnConnectionClick();
  EXPECT_EQ(Textes(), std::vector<std::string>{"Aucun serveur sélectionné !"});
  GMessages.clear();
  Ecran->BtnCreerRaccourciClick();
  EXPECT_EQ(Textes(), std::vector<std::string>{"Aucun serveur sélectionné !"});
  // The access suspended: the notice for 10 s, and no connection.
  GMessages.clear();
  Gestion->FDateFinSuspension = Now() + 1.0;
  Directe().SelectionnerLignes(Directe().LigneDElement(1), Directe().LigneDElement(1));
  Ecran->BtnConnectionClick();
  ASSERT_EQ(GMessages.size(), 1u);
  EXPECT_EQ(GMessages[0].Titre, "Accès à la base suspendu !");
  EXPECT_EQ(GMessages[0].Texte,
            "Vous avez dépassé le nombre de mauvaises identifications autorisées. Votre accès à la base est "
            "momentanément suspendu.\nVeuillez patienter avant de vous reconnecter.");
  EXPECT_EQ(GMessages[0].Delai, 10000);
}

TEST_F(EcranClient, LeClientActifPermetDeSeConnecter) {
  TMkClientDonnees* client = Gestion->Client();
  client->CommunicationUdp()->AdresseDiffusion = u"127.0.0.1";
  client->SetPortUdpServeur(u"9");
  client->Activer(TMkClientServeur::cTransportUdp);
  if (!client->UdpActif()) GTEST_SKIP() << "pas de port UDP local";
  ParametresClient::ServeursIP()->Creer(Serveur(u"ici.local", u"49300", u"Ici"));
  ParametresClient::ServeursIP()->Creer(Serveur(u"la.local", u"49300", u"La"));
  Creer();
  EXPECT_FALSE(Ecran->BtnConnection()->Enabled());
  Directe().SelectionnerLignes(Directe().LigneDElement(1), Directe().LigneDElement(1));
  EXPECT_TRUE(Ecran->BtnConnection()->Enabled());
  EXPECT_TRUE(Ecran->CmdConnexion()->Enabled);
  EXPECT_TRUE(Ecran->BtnCreerRaccourci()->Enabled());
  // Two lines: no longer one server to connect to.
  Directe().SelectionnerLignes(Directe().LigneDElement(1), Directe().LigneDElement(2));
  EXPECT_FALSE(Ecran->BtnConnection()->Enabled());
  // Hidden, the screen stops the discovery.
  Ecran->Hide();
  S::TraiterEvenements();
  EXPECT_FALSE(client->UdpActif());
}

TEST_F(EcranClient, LeRaccourciDUnServeurConfigure) {
  const char* ancienHome = getenv("HOME");
  const std::string home = ancienHome != nullptr ? ancienHome : "";
  setenv("HOME", Programme.Chemin("home").c_str(), 1);
  unsetenv("XDG_CONFIG_HOME");
  TInformationEssai information;
  const Chaine application = I_InformationApplicationJV::InformationApplicationJV()->GetNomApplication();
  ParametresClient::ServeursIP()->Creer(Serveur(u"serveur.lycee.fr", u"49301", u"Salle A"));
  Creer();
  Directe().SelectionnerLignes(Directe().LigneDElement(1), Directe().LigneDElement(1));
  Ecran->BtnCreerRaccourciClick();
  Ecran->BtnCreerRaccourciClick();
  EXPECT_EQ(Textes(), (std::vector<std::string>{"Raccourci créé !", "Le raccourci existe déjà"}));
  const std::string nom = "Connexion au serveur Salle A avec " + VersUtf8(application);
  std::ifstream f(Programme.Chemin("home/Desktop/" + nom + ".desktop"));
  const std::string contenu((std::istreambuf_iterator<char>(f)), {});
  EXPECT_NE(contenu.find("\nName=" + nom + "\n"), std::string::npos) << contenu;
  EXPECT_NE(contenu.find("\" \"serveur.lycee.fr\" \"49301\"\n"), std::string::npos) << contenu;
  EXPECT_NE(contenu.find("\nComment=Connexion à VIRAMEL Serveur sur le poste \"serveur.lycee.fr\" avec " +
                         VersUtf8(application) + "\n"),
            std::string::npos)
      << contenu;
  setenv("HOME", home.c_str(), 1);
}

TEST_F(EcranClient, LesParametresPartagesSontEnLectureSeule) {
  // Client.cfg in the program's folder on a network drive, the shared
  // settings chosen.
  ParametresClient::ServeursIP()->Creer(Serveur(u"ici.local", u"49300", u"Ici"));
  ASSERT_TRUE(ParametresClient::EnregistrerFichier(Programme.CheminU("Client.cfg"), Gestion.get()));
  ParametresClient::ForcerDisqueDistant(1);
  Creer();
  EXPECT_FALSE(Ecran->GetParametresLocaux());
  EXPECT_FALSE(Ecran->SansFichierClient());
  EXPECT_FALSE(Ecran->ListeDirecteModifiable());
  EXPECT_EQ(Directe().FixedRows(), 1);
  EXPECT_EQ(Directe().LigneCreation(), -1);
  EXPECT_EQ(Directe().ColWidths(2), 340);
  EXPECT_FALSE(Ecran->PanelSaisiePortDEnvoiUDP()->Enabled());
  EXPECT_FALSE(Ecran->BtnDefaut()->Visible());
  EXPECT_TRUE(Ecran->CmdModifierLesParametresDeConnexion()->Visible);
  EXPECT_EQ(VersUtf8(Ecran->CmdModifierLesParametresDeConnexion()->Caption), "Modifier les paramètres de connexion");
  // The local folder is made for this machine's own settings.
  EXPECT_TRUE(std::filesystem::is_directory(Programme.Chemin("local")));
}

TEST_F(EcranClient, LeChoixDesParametresRelitClientCfg) {
  // The shared file holds one server, this machine's own copy another.
  ParametresClient::ServeursIP()->Creer(Serveur(u"partage.local", u"49300", u"Partagé"));
  ASSERT_TRUE(ParametresClient::EnregistrerFichier(Programme.CheminU("Client.cfg"), Gestion.get()));
  ParametresClient::CreerServeursIP();
  ParametresClient::ServeursIP()->Creer(Serveur(u"poste.local", u"49300", u"Poste"));
  std::filesystem::create_directories(Programme.Chemin("local"));
  ASSERT_TRUE(ParametresClient::EnregistrerFichier(Programme.CheminU("local/Client.cfg"), Gestion.get()));
  ParametresClient::CreerServeursIP();
  ParametresClient::ForcerDisqueDistant(1);
  ParametresClient::SetParametresPropres(false);
  ParametresClient::ChargerParametresClient(Gestion.get());
  Creer();
  ASSERT_EQ(Directe().NombreElements(), 1);
  EXPECT_EQ(VersUtf8(Directe().TexteCellule(0, Directe().LigneDElement(1))), "partage.local");
  // "ce poste" chosen in the dialog.
  TFicheParametreConnexionClient* dialogue = nullptr;
  Chaine libelle;
  PosterSurThreadPrincipal([&] {
    dialogue = TFicheParametreConnexionClient::Affiche();
    ASSERT_NE(dialogue, nullptr);
    EXPECT_EQ(VersUtf8(dialogue->Caption()), "Choix des paramètres de connexion à utiliser");
    EXPECT_TRUE(dialogue->RBtnParametresClientCible()->Checked());
    libelle = dialogue->LabelCheminInstallation()->Caption();
    dialogue->RBtnParametresPoste()->SetChecked(true);
    dialogue->BtnValiderClick();
  });
  Ecran->CmdModifierLesParametresDeConnexionClick();
  EXPECT_NE(dialogue, nullptr);
  EXPECT_EQ(libelle.rfind(u"installé sur ", 0), 0u);
  EXPECT_TRUE(Ecran->GetParametresLocaux());
  EXPECT_TRUE(Ecran->GetParametresPosteChoisis());
  ASSERT_EQ(Directe().NombreElements(), 1);
  EXPECT_EQ(VersUtf8(Directe().TexteCellule(0, Directe().LigneDElement(1))), "poste.local");
  EXPECT_TRUE(Ecran->ListeDirecteModifiable());
  // Back to the shared settings: the choice is kept in this machine's
  // copy, and the shared list comes back.
  PosterSurThreadPrincipal([&] {
    dialogue = TFicheParametreConnexionClient::Affiche();
    ASSERT_NE(dialogue, nullptr);
    EXPECT_TRUE(dialogue->RBtnParametresPoste()->Checked());
    dialogue->RBtnParametresClientCible()->SetChecked(true);
    dialogue->BtnValiderClick();
  });
  Ecran->CmdModifierLesParametresDeConnexionClick();
  EXPECT_FALSE(Ecran->GetParametresLocaux());
  ASSERT_EQ(Directe().NombreElements(), 1);
  EXPECT_EQ(VersUtf8(Directe().TexteCellule(0, Directe().LigneDElement(1))), "partage.local");
  ParametresClient::LireOctetEcranLocal();
  EXPECT_EQ(ParametresClient::OctetEcran(), 0);
}

TEST_F(EcranClient, UnClientCfgIlisibleEstGardeEtSignale) {
  ParametresClient::ServeursIP()->Creer(Serveur(u"a.local", u"49300", u"A"));
  ASSERT_TRUE(ParametresClient::EnregistrerFichier(Programme.CheminU("Client.cfg"), Gestion.get()));
  // The first row's address says more characters than its field holds.
  std::string octets = Programme.Lire("Client.cfg");
  ASSERT_EQ(octets.size(), 1097u + 300u);
  octets[1097 + 8] = 61;
  Programme.Ecrire("Client.cfg", octets);
  ParametresClient::ChargerParametresClient(Gestion.get());
  EXPECT_EQ(ParametresClient::FichierNonLu(), Programme.CheminU("Client.cfg"));
  EXPECT_EQ(ParametresClient::ServeursIP()->NbArticles(), 0u);
  Creer();
  ASSERT_EQ(GMessages.size(), 1u);
  EXPECT_NE(GMessages[0].Texte.find("« " + Programme.Chemin("Client.cfg") + " » n'a pas pu être lu"),
            std::string::npos)
      << GMessages[0].Texte;
  // Neither the program's stop nor a save replace it by an empty list.
  ParametresClient::EnregistrerParametresClient(Gestion.get());
  EXPECT_EQ(Programme.Lire("Client.cfg"), octets);
  // A server the user enters replaces it.
  GMessages.clear();
  SaisirServeur(u"b.local", u"49300", u"B");
  EXPECT_TRUE(GMessages.empty());
  EXPECT_EQ(RelireClientCfg().size(), 1u);
}

TEST_F(EcranClient, UnServeurDecouvertEnItaliqueJusquASaBase) {
  // The discovery on the loop-back, its changes told through the events
  // manager as the data module wires it, and no connection of its own.
  TInformationEssai information;
  TMulticastEventsManager evenements;
  TServeurUdpBrut serveur;
  ASSERT_TRUE(serveur.Ouvert);
  TMkClientDonnees* client = Gestion->Client();
  client->ConnexionTcpAutomatique = false;
  client->GestionnaireEvenements = &evenements;
  client->CommunicationUdp()->AdresseDiffusion = u"127.0.0.1";
  client->SetPortUdpServeur(DepuisUtf8(std::to_string(serveur.Socket.PortLocal())));
  client->Activer(TMkClientServeur::cTransportUdp);
  if (!client->UdpActif()) GTEST_SKIP() << "pas de port UDP local";
  const uint16_t port = client->CommunicationUdp()->PortLocalEffectif();
  Creer(true, &evenements);
  TMKSkinListe& reseau = *Ecran->ListeConnections();
  ASSERT_TRUE(TraiterMessagesJusqua([&] { return serveur.Recus >= 1; }, std::chrono::seconds(20)));
  EXPECT_EQ(reseau.NombreElements(), 0);

  // Present, asked for its host record, which has not come: not listed.
  serveur.Envoyer(port, CM_SIGNALER_PRESENCE);
  ASSERT_TRUE(TraiterMessagesJusqua([&] { return serveur.Recus >= 2; }, std::chrono::seconds(20)));
  ASSERT_EQ(client->CommunicationUdp()->ServeursPresents().NbArticles(), 1u);
  EXPECT_EQ(reseau.NombreElements(), 0);

  // Its host record before its base is known: in italics, its address,
  // then the two other columns as one.
  serveur.EnvoyerHost(port, Chaine());
  ASSERT_TRUE(TraiterMessagesJusqua([&] { return reseau.NombreElements() == 1; }, std::chrono::seconds(20)));
  S::TraiterEvenements();
  const int32_t ligne = reseau.LigneDElement(1);
  EXPECT_EQ(VersUtf8(reseau.TexteCellule(0, ligne)), "127.0.0.1");
  EXPECT_EQ(VersUtf8(reseau.TexteCellule(1, ligne)), "Serveur indéterminé ...");
  EXPECT_TRUE(reseau.StyleCellule(0, ligne).Italique);
  EXPECT_TRUE(reseau.StyleCellule(1, ligne).Italique);
  EXPECT_EQ(reseau.StyleCellule(1, ligne).Fusion, 2);
  EXPECT_FALSE(reseau.StyleCellule(0, ligne).Gras);
  // Drawn so: the address slanted (without the italics the same text gives
  // other pixels), no line between the two merged cells.
  const TRect adresse = reseau.RectangleCellule(0, ligne);
  const std::vector<TColor> penchee = PixelsCellule(reseau, adresse);
  const auto style = reseau.SurStyleCellule;
  reseau.SurStyleCellule = [style](int32_t ACol, int32_t ARow, TQeLStyleCellule& AStyle) {
    style(ACol, ARow, AStyle);
    AStyle.Italique = false;
  };
  EXPECT_NE(PixelsCellule(reseau, adresse), penchee);
  reseau.SurStyleCellule = style;
  EXPECT_EQ(PixelsCellule(reseau, adresse), penchee);
  const TRect base = reseau.RectangleCellule(1, ligne);
  const TColor grille = reseau.CouleurGrille;
  EXPECT_NE(S::Pixel(reseau, base.Right - 1, base.Top + 1), grille);
  EXPECT_EQ(S::Pixel(reseau, base.Left - 1, base.Top + 1), grille);
  // Connecting to it would use its address and listening port.
  const TypeServeurIP* present = Ecran->ServeurPresentDeLigne(ligne);
  ASSERT_NE(present, nullptr);
  EXPECT_EQ(present->PortTCPEcoute, 49201);

  // Its base known: host and port, base, version, in the normal font.
  serveur.EnvoyerHost(port, u"Lycee.vdb");
  ASSERT_TRUE(TraiterMessagesJusqua(
      [&] { return reseau.NombreElements() == 1 && VersUtf8(reseau.TexteCellule(1, reseau.LigneDElement(1))) == "Lycee.vdb"; },
      std::chrono::seconds(20)));
  S::TraiterEvenements();
  TypeNetVersion version;
  version.NoVersion = 21;
  version.NoRelease = 1;
  Chaine texteVersion;
  I_InformationApplicationJV::InformationApplicationJV()->GetTexteVersionComplet(version.EnTypeVersion(), true, 3,
                                                                                 false, texteVersion);
  EXPECT_FALSE(texteVersion.empty());
  const int32_t identifiee = reseau.LigneDElement(1);
  EXPECT_EQ(VersUtf8(reseau.TexteCellule(0, identifiee)), "ServeurLycee : 49201");
  EXPECT_EQ(VersUtf8(reseau.TexteCellule(2, identifiee)), VersUtf8(texteVersion));
  for (int32_t c = 0; c < 3; ++c) {
    EXPECT_FALSE(reseau.StyleCellule(c, identifiee).Italique) << c;
    EXPECT_EQ(reseau.StyleCellule(c, identifiee).Fusion, 1) << c;
  }
  EXPECT_EQ(S::Pixel(reseau, base.Right - 1, base.Top + 1), grille);
  Ecran->Hide();
  S::TraiterEvenements();
  client->GestionnaireEvenements = nullptr;
}

}  // namespace EcranClientTest
