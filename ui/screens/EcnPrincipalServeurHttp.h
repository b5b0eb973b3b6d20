#pragma once
// TFicheServeurHttp: the program's main window. It shows whether the
// published base is on line, the file name of the base the main server
// serves, and a button that starts or stops publication by hand; a banner
// of four image buttons switches its central panel between the home picture
// and the settings frames (publication, ENT, security), each made anew at
// every click; its menus install or remove the program's service and give
// the maker's internal commands. Every change of the publication or of the
// settings, and both service commands, ask the administrator's password
// each time (IAdministrationAuthentification); no answer is kept.
//
// The settings frames belong to their own screens: each registers its
// maker for its banner button (EnregistrerCadre); a button without a maker
// shows an empty central panel.
//
// One instance at a time (FicheServeurHttp()); it follows the publication
// manager's change event and the link's calls (Actualiser, SetNomBase).
// Main thread only, while windows are open.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "ui/kit/Fiche.h"
#include "ui/screens/AffichageTemporaire.h"

class IAdministrationAuthentification;
class IGestionPublicationServeurHttp;
class TImageAccueil;
class TLibelleEcran;
class TMKFicheParametrageMorvane;
class TMKFlatBoutonImage;
class TMKMainMenu;
class TMKMenuItem;
class TMKSkinFrame;
class TMKSkinPanel;
class TMKSkinPanelArrondi;
class TMKbsSkinButton;
class TMKbsSkinScrollBar;
class TMKbsSkinScrollBox;
class TAbonnePublicationFiche;


// The banner buttons that open a settings frame.
enum class TypeCadreBandeau : uint8_t { CB_Publication, CB_ENT, CB_Securite };

// Makes a settings frame owned by AOwner.
using TFabriqueCadreBandeau = TMKSkinFrame* (*)(TComponent* AOwner);

class TFicheServeurHttp : public TCustomForm, public IAffichageTemporaire {
  MK_CLASSE(TFicheServeurHttp);

 public:
  // What the window takes from the application beside the registry.
  struct TypeContexte {
    // The link's client is connected to the main server; empty: never.
    std::function<bool()> EstConnecte;
    // The link's client data exists (the service's settings may then be
    // stored); empty: it does not.
    std::function<bool()> DonneesClientExistent;
    // Ends the program once the window is closed; empty: nothing.
    std::function<void()> TerminerApplication;
  };

  // FormCreate: the publication manager and the administrator's gate taken
  // from the registry, then the window built as it shows at start.
  explicit TFicheServeurHttp(TComponent* AOwner);
  TFicheServeurHttp(TComponent* AOwner, TypeContexte AContexte);
  ~TFicheServeurHttp() override;
  static TComponent* Creer(TComponent* AOwner) { return new TFicheServeurHttp(AOwner); }

  // The frame maker of a banner button (nil: none), for every later click.
  static void EnregistrerCadre(TypeCadreBandeau ACadre, TFabriqueCadreBandeau AFabrique);
  static TFabriqueCadreBandeau FabriqueCadre(TypeCadreBandeau ACadre);

  void SetContexte(TypeContexte AContexte) { FContexte = std::move(AContexte); }

  // IAffichageTemporaire: the four buttons enabled, the publication state
  // shown, then the current frame's own Actualiser.
  void Actualiser() override;
  // The base's file name, as the main server sends it.
  void SetNomBase(const Chaine& ANomBase);

  // The handlers, as the window's controls and menus call them.
  void FormActivate();
  // False while a field is being edited, or while connected when the
  // administrator's password is refused.
  bool FormCloseQuery();
  void FormClose();
  // True (the session may end) at once as a service; else FormCloseQuery.
  bool WMQueryEndSession();
  void Quitter1Click();
  void Activerleserveur1Click();
  void BtnAccueilClick();
  void BtnParametresClick();
  void BtnParametresENTClick();
  void BtnParametresSecuriteClick();
  void CmdEnregistrerLeServiceClick();
  void CmdDesEnregistrerLeServiceClick();
  // The options editor opened (it frees itself once closed).
  TMKFicheParametrageMorvane* CmdOptionsDebugClick();
  void CmdActiverDesactiverVerificateurBaseClick();
  void CmdBoucleInfinieClick();
  // Journal line, the manager's start (or stop), its failure shown.
  void DemarrerLaPublication();
  void ArreterLaPublication();

  TMKSkinPanel* PanelClient() const { return FPanelClient; }
  TMKSkinPanel* PanelTitre() const { return FPanelTitre; }
  TMKSkinPanel* PanelStatut() const { return FPanelStatut; }
  TMKSkinPanel* PanelGeneral() const { return FPanelGeneral; }
  TMKSkinPanel* PanelPere() const { return FPanelPere; }
  // The home picture (a control of its own kind).
  TControl* Image1() const;
  TMKMainMenu* MainMenu1() const { return FMainMenu1; }
  TMKMenuItem* Fichier1() const { return FFichier1; }
  TMKMenuItem* Quitter1() const { return FQuitter1; }
  TMKMenuItem* CmdEnregistrerLeService() const { return FCmdEnregistrerLeService; }
  TMKMenuItem* CmdDesEnregistrerLeService() const { return FCmdDesEnregistrerLeService; }
  TMKSkinPanel* PanelInfoBase() const { return FPanelInfoBase; }
  TLibelleEcran* LabelTitreBase() const { return FLabelTitreBase; }
  TLibelleEcran* LabelNomBase() const { return FLabelNomBase; }
  TMKMenuItem* CmdDebug() const { return FCmdDebug; }
  TMKMenuItem* CmdOptionsDebug() const { return FCmdOptionsDebug; }
  TMKMenuItem* CmdMenuMORVANE() const { return FCmdMenuMORVANE; }
  TMKMenuItem* CmdTestHebergements() const { return FCmdTestHebergements; }
  TMKMenuItem* CmdBoucleInfinie() const { return FCmdBoucleInfinie; }
  TMKbsSkinButton* BtnActivation() const { return FBtnActivation; }
  TMKFlatBoutonImage* BtnAccueil() const { return FBtnAccueil; }
  TMKFlatBoutonImage* BtnParametres() const { return FBtnParametres; }
  TMKFlatBoutonImage* BtnParametresSecurite() const { return FBtnParametresSecurite; }
  TMKFlatBoutonImage* BtnParametresENT() const { return FBtnParametresENT; }
  TMKSkinPanelArrondi* BordureInferieure() const { return FBordureInferieure; }
  TMKSkinPanel* PanelFond() const { return FPanelFond; }
  TLibelleEcran* LabelEtat1() const { return FLabelEtat1; }
  TLibelleEcran* LabelTitreVIRAMEL() const { return FLabelTitreVIRAMEL; }
  TMKMenuItem* MenuAssistance() const { return FMenuAssistance; }
  TMKMenuItem* CmdActiverDesactiverVerificateurBase() const { return FCmdActiverDesactiverVerificateurBase; }
  // The frame shown, nil on the home page.
  TMKSkinFrame* FrameCourante() const { return FFrameCourante; }
  // The frame's host in PanelPere: a frame taller than the panel scrolls
  // (its vertical bar shown only then), and a control of the frame that
  // gets the focus is scrolled into view. Hidden on the home page.
  TMKbsSkinScrollBox* BoiteCadre() const { return FBoiteCadre; }
  TMKbsSkinScrollBar* BarreCadre() const { return FBarreCadre; }
  const std::vector<TMKFlatBoutonImage*>& BoutonsBandeau() const { return FBoutonsBandeau; }

 protected:
  bool EvenementFenetre(QEvent* AEvenement) override;
  // Shown, the window is activated (without a window manager no other
  // activation comes).
  void DoShow() override;
  void DoClose() override;

 private:
  void Construire();
  void ChargerImageBouton(const Chaine& ANomRessource, TMKFlatBoutonImage& ABouton);
  void AfficherEtatPublication();
  void MettreEnEvidenceBouton(TMKFlatBoutonImage* ABouton);
  void AbonnerEvenements(bool AAbonner);
  void ActiverBoutons(bool AActiver);
  void AfficherFrame(TFabriqueCadreBandeau AFabrique, TMKFlatBoutonImage* ABouton);
  void PlacerBoutonsBandeau();
  // The frame as wide as its box and as high as the larger of the box and
  // its own designed height.
  void PlacerFrame();
  void OuvrirCadre(TypeCadreBandeau ACadre, TMKFlatBoutonImage* ABouton);
  // The administrator's answer; false without a gate.
  bool ConnecterAdministrateur();
  // A field being edited is asked to close: the handler then does nothing.
  static bool SaisieEnCours();
  void ActiverCommandesService();

  TypeContexte FContexte;
  IGestionPublicationServeurHttp* FGestionPublication = nullptr;
  IAdministrationAuthentification* FAuthentificationAdmin = nullptr;
  TMKSkinFrame* FFrameCourante = nullptr;
  // The frame's height as it was made, before the box gave it its place.
  int32_t FHauteurFrame = 0;
  TMKbsSkinScrollBox* FBoiteCadre = nullptr;
  TMKbsSkinScrollBar* FBarreCadre = nullptr;
  std::vector<TMKFlatBoutonImage*> FBoutonsBandeau;
  // The subscription to the publication's change, while subscribed.
  std::unique_ptr<TAbonnePublicationFiche> FAbonne;

  TMKSkinPanel* FPanelClient = nullptr;
  TMKSkinPanel* FPanelTitre = nullptr;
  TMKSkinPanel* FPanelStatut = nullptr;
  TMKSkinPanel* FPanelGeneral = nullptr;
  TMKSkinPanel* FPanelPere = nullptr;
  TImageAccueil* FImage1 = nullptr;
  TMKMainMenu* FMainMenu1 = nullptr;
  TMKMenuItem* FFichier1 = nullptr;
  TMKMenuItem* FQuitter1 = nullptr;
  TMKMenuItem* FCmdEnregistrerLeService = nullptr;
  TMKMenuItem* FN3 = nullptr;
  TMKMenuItem* FCmdDesEnregistrerLeService = nullptr;
  TMKSkinPanel* FPanelInfoBase = nullptr;
  TLibelleEcran* FLabelTitreBase = nullptr;
  TLibelleEcran* FLabelNomBase = nullptr;
  TMKMenuItem* FCmdDebug = nullptr;
  TMKMenuItem* FCmdOptionsDebug = nullptr;
  TMKMenuItem* FCmdMenuMORVANE = nullptr;
  TMKMenuItem* FCmdTestHebergements = nullptr;
  TMKMenuItem* FCmdBoucleInfinie = nullptr;
  TMKbsSkinButton* FBtnActivation = nullptr;
  TMKFlatBoutonImage* FBtnAccueil = nullptr;
  TMKFlatBoutonImage* FBtnParametres = nullptr;
  TMKFlatBoutonImage* FBtnParametresSecurite = nullptr;
  TMKFlatBoutonImage* FBtnParametresENT = nullptr;
  TMKSkinPanelArrondi* FBordureInferieure = nullptr;
  TMKSkinPanel* FPanelFond = nullptr;
  TLibelleEcran* FLabelEtat1 = nullptr;
  TLibelleEcran* FLabelTitreVIRAMEL = nullptr;
  TMKMenuItem* FMenuAssistance = nullptr;
  TMKMenuItem* FCmdActiverDesactiverVerificateurBase = nullptr;
};

namespace EcnPrincipalServeurHttp {
// The one main window, nil when none.
TFicheServeurHttp* FicheServeurHttp();
// The busy loop of the internal menu: the main thread spins, processing
// nothing, for ASecondes (nothing for 0 or less).
void BoucleInfinie(int32_t ASecondes);
// What the internal menu's loop asks: the number typed (true), or nothing
// typed / cancelled (false). Replaceable for tests; by default a small box.
using TDemandeTexte = bool (*)(const Chaine& ACaption, const Chaine& AInvite, Chaine& ATexte);
void DefinirDemandeTexte(TDemandeTexte ADemande);
// Whether the process runs as root, which decides how the service menu
// installs or removes the service: in this process, or the program again
// through pkexec (the first on PATH). Replaceable for tests (nil: the
// effective user).
using TEstRoot = bool (*)();
void DefinirEstRoot(TEstRoot AEstRoot);
// Closes the process's forms but AFiche (nil: the main window); true when
// one was closed. What the link does to the windows when the main server
// enters or leaves its exclusive mode.
bool FermerFenetres(TObject* AFiche);
}  // namespace EcnPrincipalServeurHttp
