#pragma once
// TEcranClient: the screen "Choisissez votre serveur", on which the
// administrator picks the main server the program connects to. It lists the
// main servers that answer the link client's UDP discovery, and the servers
// configured by address or domain name (the client settings' TXiServeursIP,
// saved in Client.cfg); it connects to the chosen one, puts on the desktop
// a shortcut that starts the program on it, and edits the discovery port
// and the configured list.
//
// Created windowed after the main window; the connection state machine
// shows it (the main window hidden) while no main server is connected and
// hides it on connection. Closing it, or "Quitter", ends the program. The
// program's kind is the web server's: the tab of the servers outside the
// establishment stays hidden. Main thread only, while windows are open.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "link/ParametresClient.h"
#include "ui/kit/Fiche.h"
#include "ui/screens/I_EcranClient.h"

class IGestionClient;
class TLibelleEcran;
class TMKFlatBoutonImage;
class TMKMainMenu;
class TMKMenuItem;
class TMKPopupMenu;
class TMKSkinListe;
class TMKSkinPanel;
class TMKSkinPuceTitre;
class TMKbsSkinButton;
class TMkClientDonnees;
class TMulticastEventsManager;
class TObject;
struct TypeServeurIP;

class TEcranClient : public TCustomForm, public IEcranClient {
  MK_CLASSE(TEcranClient);

 public:
  // FormCreate, on the link client's interface and its events manager (not
  // owned), which the form step hands it.
  TEcranClient(TComponent* AOwner, IGestionClient* AInterfaceClient, TMulticastEventsManager* AGestionEvenements);
  ~TEcranClient() override;

  IGestionClient* InterfaceClient() const { return FInterfaceClient; }

  // What ends the program; by default the platform's loop is ended.
  static std::function<void()> TerminerApplication;

  // IEcranClient.
  bool GetParametresLocaux() override;
  void SetParametresLocaux(bool AValeur) override;
  bool GetParametresPosteChoisis() override;
  void SetParametresPosteChoisis(bool AValeur) override;
  bool SansFichierClient() const;

  // The handlers, as the controls and menus call them.
  void FormActivate();
  void BtnConnectionClick();
  void CmdConnexionClick();
  void BtnCreerRaccourciClick();
  void BtnDefautClick();
  void PanelSaisiePortDEnvoiUDPClick();
  void CmdModifierLesParametresDeConnexionClick();
  void CmdAProposClick();
  void CmdQuitterClick();
  // The help button of the lists' title: the assistant's help on choosing
  // a server.
  void BtnAideClick();
  // Sizes both lists to their rows, then follows the selection.
  void ActualiserListes();
  void ActualiserEtatClient();
  // The server of a row of the network list, nil when that server is gone.
  const TypeServeurIP* ServeurPresentDeLigne(int32_t ARow) const;
  // The configured row of a row of the direct list, nil when none.
  const TypeServeursIP* ServeurDirectDeLigne(int32_t ARow) const;
  // The direct list may be edited.
  bool ListeDirecteModifiable() const;

  TMKMainMenu* MenuClient() const { return FMenuClient; }
  TMKMenuItem* MenuConnexion() const { return FMenuConnexion; }
  TMKMenuItem* CmdActiverClient() const { return FCmdActiverClient; }
  TMKMenuItem* SeparateurActiverClient() const { return FSeparateurActiverClient; }
  TMKMenuItem* CmdConnexion() const { return FCmdConnexion; }
  TMKMenuItem* CmdModifierLesParametresDeConnexion() const { return FCmdModifierLesParametresDeConnexion; }
  TMKMenuItem* CmdQuitter() const { return FCmdQuitter; }
  TMKMenuItem* MenuAssistance() const { return FMenuAssistance; }
  TMKMenuItem* MenuAide() const { return FMenuAide; }
  TMKMenuItem* CmdAPropos() const { return FCmdAPropos; }
  TMKSkinPanel* PanelClient() const { return FPanelClient; }
  TMKSkinPanel* PanelTitre() const { return FPanelTitre; }
  TLibelleEcran* LabelTitreVIRAMEL() const { return FLabelTitreVIRAMEL; }
  TMKSkinPanel* PanelTitreListes() const { return FPanelTitreListes; }
  TLibelleEcran* LabelTitreListes() const { return FLabelTitreListes; }
  TMKFlatBoutonImage* BtnAide() const { return FBtnAide; }
  TMKSkinPanel* PanelConnections() const { return FPanelConnections; }
  TMKSkinPuceTitre* PuceTitreConnections() const { return FPuceTitreConnections; }
  TMKSkinPanel* PanelSaisiePortDEnvoiUDP() const { return FPanelSaisiePortDEnvoiUDP; }
  TMKbsSkinButton* BtnDefaut() const { return FBtnDefaut; }
  TMKSkinListe* ListeConnections() const { return FListeConnections; }
  TMKSkinPanel* PanelStatus() const { return FPanelStatus; }
  TMKSkinPuceTitre* PuceTitreConnexionsDirectes() const { return FPuceTitreConnexionsDirectes; }
  TMKSkinListe* ListeConnexionsDirectes() const { return FListeConnexionsDirectes; }
  TMKSkinPanel* PanelBoutons() const { return FPanelBoutons; }
  TMKbsSkinButton* BtnCreerRaccourci() const { return FBtnCreerRaccourci; }
  TMKbsSkinButton* BtnConnection() const { return FBtnConnection; }
  TMKPopupMenu* PopupListeDirecte() const { return FPopupListeDirecte; }
  TMKMenuItem* CmdSupprimerServeurs() const { return FCmdSupprimerServeurs; }

 protected:
  // FormShow, then the activation.
  void DoShow() override;
  void DoClose() override;
  void ShowingChanged() override;
  bool EvenementFenetre(QEvent* AEvenement) override;
  void KeyDown(int32_t& AKey, TShiftState AShift) override;

 private:
  void Construire();
  void FormShow();
  void FormHide();
  void Connecter();
  void InitialiserListeReseau();
  void InitialiserListeDirecte();
  void AfficherTitre();
  void ChargerImageAide();
  void AfficherPortUdp();
  void ListeConnectionsSurSelection();
  void ListeDirecteResize();
  void CreerServeurDirect();
  void ModifierCellule(int32_t ACol, int32_t ARow);
  void SupprimerServeursSelectionnes();
  void PreparerPopup();
  // A row to be written, refused (the duplicate message) when another row
  // has its address and port; AAncien: the row it replaces, nil for a new
  // one.
  bool EcrireServeur(const TypeServeursIP& AServeur, const TypeServeursIP* AAncien);
  void EnregistrerParametres();
  void StopperDecouverte();
  void AbonnerEvenements(bool AAbonner);
  void SurCommunicationClient(TObject* ACommuniquant, uint8_t AGenre, int32_t APremier, int32_t ASecond);
  bool SurDisqueDistant() const;
  TMkClientDonnees* Client() const;
  void SignalerFichierNonLu();

  IGestionClient* FInterfaceClient = nullptr;
  TMulticastEventsManager* FGestionEvenements = nullptr;
  bool FAbonne = false;
  TypeServeursIP FNouveauServeur;
  // The servers the network list shows, by their discovery identifier, and
  // the configured rows the direct list shows.
  std::vector<int32_t> FIdentsReseau;
  std::vector<TypeServeursIP> FLignesDirectes;
  bool FMessageFichierNonLuMontre = false;

  TMKMainMenu* FMenuClient = nullptr;
  TMKMenuItem* FMenuConnexion = nullptr;
  TMKMenuItem* FCmdActiverClient = nullptr;
  TMKMenuItem* FSeparateurActiverClient = nullptr;
  TMKMenuItem* FCmdConnexion = nullptr;
  TMKMenuItem* FCmdModifierLesParametresDeConnexion = nullptr;
  TMKMenuItem* FSeparateurQuitter = nullptr;
  TMKMenuItem* FCmdQuitter = nullptr;
  TMKMenuItem* FMenuAssistance = nullptr;
  TMKMenuItem* FMenuAide = nullptr;
  TMKMenuItem* FCmdAPropos = nullptr;
  TMKSkinPanel* FPanelClient = nullptr;
  TMKSkinPanel* FPanelTitre = nullptr;
  TLibelleEcran* FLabelTitreVIRAMEL = nullptr;
  TMKSkinPanel* FPanelTitreListes = nullptr;
  TLibelleEcran* FLabelTitreListes = nullptr;
  TMKFlatBoutonImage* FBtnAide = nullptr;
  TMKSkinPanel* FPanelConnections = nullptr;
  TMKSkinPuceTitre* FPuceTitreConnections = nullptr;
  TMKSkinPanel* FPanelSaisiePortDEnvoiUDP = nullptr;
  TMKbsSkinButton* FBtnDefaut = nullptr;
  TMKSkinListe* FListeConnections = nullptr;
  TMKSkinPanel* FPanelStatus = nullptr;
  TMKSkinPuceTitre* FPuceTitreConnexionsDirectes = nullptr;
  TMKSkinListe* FListeConnexionsDirectes = nullptr;
  TMKSkinPanel* FPanelBoutons = nullptr;
  TMKbsSkinButton* FBtnCreerRaccourci = nullptr;
  TMKbsSkinButton* FBtnConnection = nullptr;
  TMKPopupMenu* FPopupListeDirecte = nullptr;
  TMKMenuItem* FCmdSupprimerServeurs = nullptr;
};

namespace EcnClient {
// The one client screen, nil when none.
TEcranClient* EcranClient();
}  // namespace EcnClient
