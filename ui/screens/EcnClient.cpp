#include "ui/screens/EcnClient.h"

#include <QtCore/QEvent>

#include <algorithm>

#include "foundation/DisqueVolumeInformations.h"
#include "foundation/I_InformationApplicationJV.h"
#include "foundation/MulticastEvent.h"
#include "foundation/Repertoire.h"
#include "foundation/Fichier.h"
#include "link/GestionClient.h"
#include "link/InformationsConnexion.h"
#include "link/Interlocuteur.h"
#include "link/MachineAEtatsClientMorvane.h"
#include "link/MessagesAvecDelai.h"
#include "link/MkClient.h"
#include "link/XiServeurPresent.h"
#include "platform/AdressesIPv4.h"
#include "platform/ApplicationPlateforme.h"
#include "platform/Chaines.h"
#include "platform/Environnement.h"
#include "platform/Conversions.h"
#include "platform/DateHeure.h"
#include "platform/Format.h"
#include "platform/OperationsFichiers.h"
#include "platform/SockAddrIn.h"
#include "platform/Graphiques.h"
#include "ui/kit/FlatBoutonImage.h"
#include "ui/kit/I_GestionSkin.h"
#include "ui/kit/I_MonsieurFiche.h"
#include "ui/kit/MKMainMenu.h"
#include "ui/kit/MKMenuItem.h"
#include "ui/kit/MKPopupMenu.h"
#include "ui/kit/MKbsSkinData.h"
#include "ui/kit/PanelTitre.h"
#include "ui/kit/SkinButton.h"
#include "ui/kit/SkinEdits.h"
#include "ui/kit/SkinListe.h"
#include "ui/kit/SkinPanel.h"
#include "ui/kit/SkinPuceTitre.h"
#include "ui/screens/EcnAPropos.h"
#include "ui/screens/LibelleEcran.h"
#include "ui/screens/MenuEcran.h"
#include "ui/screens/RessourcesEcrans.h"

MK_DEFINIR_CLASSE(TEcranClient, TCustomForm, nullptr)

std::function<void()> TEcranClient::TerminerApplication;

namespace {

constexpr int32_t cLargeurEcranActive = 770;
constexpr int32_t cHauteurEcranActive = 600;
constexpr int32_t cLargeurEcranClient = 764;
constexpr int32_t cHauteurEcranClient = 552;
constexpr int32_t cLongueurAdresse = 122;
constexpr int32_t cLongueurDesignation = 50;
// What Client.cfg keeps of an address (TypeChaineCourte60).
constexpr size_t cCapaciteAdresse = 60;
constexpr int32_t cDelaiSuspension = 10000;
constexpr int32_t cReponseOui = 6;
constexpr TColor cBlancTitreClient = 0xFFFFFF;
// The help page of the choice of a server.
const char16_t* const cAideChoixServeur = u"MFicheReseauEOLE";
const char16_t* const cPortNouveauServeur = u"49300";
TEcranClient* GEcran = nullptr;

void InformationEcranClient(const Chaine& AMessage, const Chaine& ATitre = Chaine()) {
  MKMessagesAvecDelai::AfficherMessageNCheckBox(true, AMessage, ATitre, GBM_Information, BM_Fermer);
}

Chaine TexteAdresse(const TSockAddrIn& AAdresse) { return TexteIPv4(AAdresse.sin_addr); }

bool MemeAdresseEtPort(const TypeServeursIP& A, const TypeServeursIP& B) {
  return TXiServeursIP::ComparerIndex2(A, B, 4) == 0;
}

// The address typed in place over the first cell of ALigne, from
// AInitiale, blanks trimmed. False when the input ends by another key than
// Enter or Tab, gives nothing, or is longer than Client.cfg keeps (the user
// is told).
bool SaisirAdresse(TMKSkinListe& AListe, int32_t ALigne, const Chaine& AInitiale, Chaine& AAdresse) {
  Chaine texte;
  const TQeLFinSaisie fin = AListe.SaisieEnPlace(0, ALigne, cLongueurAdresse, AInitiale, texte);
  if (fin != TQeLFinSaisie::qfsEntree && fin != TQeLFinSaisie::qfsTabulation) return false;
  AAdresse = Trim(texte);
  if (AAdresse.empty()) return false;
  if (AAdresse.size() > cCapaciteAdresse) {
    InformationEcranClient(Format(LoadResString(rsEcrCliAdresseTropLongue), {static_cast<int32_t>(cCapaciteAdresse)}));
    return false;
  }
  return true;
}

}  // namespace

TEcranClient* EcnClient::EcranClient() { return GEcran; }

// ------------------------------------------------------------ creation

TEcranClient::TEcranClient(TComponent* AOwner, IGestionClient* AInterfaceClient,
                           TMulticastEventsManager* AGestionEvenements)
    : TCustomForm(AOwner), FInterfaceClient(AInterfaceClient), FGestionEvenements(AGestionEvenements) {
  GEcran = this;
  Construire();
  // 1. The tab of the servers outside the establishment is not this kind's:
  //    the establishment's panels lie on the form.
  // 2.
  FMenuAssistance->Visible = false;
  FCmdModifierLesParametresDeConnexion->Caption = LoadResString(rsEcrCliModifierParametres);
  // 3. The data module read Client.cfg before the screen: its list is kept.
  if (ParametresClient::ServeursIP() == nullptr) ParametresClient::CreerServeursIP();
  const Chaine dossier = DisqueVolumeInformations::RepertoireApplication();
  ParametresClient::SetSansFichierPartage(!TFile::Exists(dossier + u"Client.cfg"));
  if (SurDisqueDistant()) {
    // 4.
    SetParametresLocaux(GetParametresPosteChoisis());
    FCmdModifierLesParametresDeConnexion->Visible = true;
    Chaine local = ParametresClient::RepertoireLocal();
    if (!local.empty() && local.back() == u'/') local.pop_back();
    if (TDirectory::Exists(local)) {
      if (TFile::Exists(ParametresClient::RepertoireLocal() + u"Client.cfg")) {
        ParametresClient::LireOctetEcranLocal();
        SetParametresLocaux(GetParametresPosteChoisis());
        ParametresClient::ChargerParametresClient(FInterfaceClient);
        SetParametresLocaux(GetParametresPosteChoisis());
      }
    } else {
      CreerRepertoires(local);
    }
  } else {
    // 5.
    SetParametresLocaux(true);
    FCmdModifierLesParametresDeConnexion->Visible = false;
  }
  // 6.
  const bool udpModifiable = GetParametresLocaux() || SansFichierClient();
  FPanelSaisiePortDEnvoiUDP->SetEnabled(udpModifiable);
  FBtnDefaut->SetVisible(udpModifiable);
  // 7.
  FBtnConnection->SetCaption(LoadResString(rsEcrCliSeConnecter));
  FCmdConnexion->Caption = LoadResString(rsEcrCliSeConnecter);
  FCmdConnexion->Enabled = false;
  FCmdActiverClient->Visible = false;
  FSeparateurActiverClient->Visible = false;
  // 8.
  InitialiserListeReseau();
  InitialiserListeDirecte();
  FBtnCreerRaccourci->SetVisible(true);
  if (const IPtr<IGestionSkin> skins = I_GestionSkin::GestionSkin()) {
    FPanelClient->ResetSkinData(true);
    FPanelClient->SetMKSkinData(skins->GetSkinData(0));
  }
  FMenuClient->InstallerEvenements();
  FMenuClient->MettreAJour();
  SetVisible(false);
}

TEcranClient::~TEcranClient() {
  // FormDestroy.
  AbonnerEvenements(false);
  StopperDecouverte();
  if (GEcran == this) GEcran = nullptr;
}

void TEcranClient::Construire() {
  SetCaption(LoadResString(rsEcrCliTitreConnexionViramel));
  SetBounds(Left(), Top(), cLargeurEcranClient, cHauteurEcranClient);
  KeyPreview = true;

  FMenuClient = new TMKMainMenu(this);
  PreparerMenuEcran(*FMenuClient);
  auto item = [this](TMenuItem& AParent, const Chaine& ANom, const Chaine& ACaption, std::function<void()> AClic) {
    return AjouterItemMenu(this, AParent, ANom, ACaption, std::move(AClic));
  };
  FMenuConnexion = item(FMenuClient->Items(), u"MenuConnexion", LoadResString(rsEcrCliMenuConnexion), nullptr);
  FCmdActiverClient = item(*FMenuConnexion, u"CmdActiverClient", LoadResString(rsEcrCliActiverClient), nullptr);
  FSeparateurActiverClient = item(*FMenuConnexion, u"N1", u"-", nullptr);
  FCmdConnexion = item(*FMenuConnexion, u"CmdConnexion", Chaine(), [this] { CmdConnexionClick(); });
  FCmdModifierLesParametresDeConnexion = item(*FMenuConnexion, u"CmdModifierLesParametresDeConnexion", Chaine(),
                                              [this] { CmdModifierLesParametresDeConnexionClick(); });
  FSeparateurQuitter = item(*FMenuConnexion, u"N2", u"-", nullptr);
  FCmdQuitter = item(*FMenuConnexion, u"CmdQuitter", LoadResString(rsEcrCliQuitter), [this] { CmdQuitterClick(); });
  FCmdQuitter->ShortCut = u"Ctrl+Q";
  FMenuAssistance = item(FMenuClient->Items(), u"MenuAssistance", LoadResString(rsEcrAssistance), nullptr);
  FMenuAide = item(FMenuClient->Items(), u"MenuAide", LoadResString(rsEcrCliMenuAide), nullptr);
  FCmdAPropos = item(*FMenuAide, u"CmdAPropos", LoadResString(rsEcrCliAPropos), [this] { CmdAProposClick(); });

  auto panneau = [this](TWinControl* AParent, const Chaine& ANom, int32_t ATop, int32_t AHauteur, TAlign AAlign) {
    auto* p = new TMKSkinPanel(this);
    p->Name = ANom;
    p->SetParent(AParent);
    p->SetBounds(0, ATop, AParent->Width(), AHauteur);
    p->SetAlign(AAlign);
    p->SetBevelOuter(TPanelBevel::bvNone);
    p->SetShowCaption(false);
    return p;
  };
  FPanelClient = panneau(this, u"PanelClient", 0, cHauteurEcranClient, TAlign::alClient);
  FPanelTitre = panneau(FPanelClient, u"PanelTitre", 0, 46, TAlign::alTop);
  FPanelTitre->SetCaption(LoadResString(rsEcrCliTitreConnexionViramel));
  FPanelTitre->SetCouleurSkin(TCouleurSkin::tcsFoncee);
  FLabelTitreVIRAMEL = new TLibelleEcran(this);
  FLabelTitreVIRAMEL->Name = u"LabelTitreVIRAMEL";
  FLabelTitreVIRAMEL->SetParent(FPanelTitre);
  FLabelTitreVIRAMEL->SetBounds(10, 6, 400, 34);
  FLabelTitreVIRAMEL->SetFont({u"Verdana", 20, cBlancTitreClient, TFontStyles{fsBold}});

  FPanelTitreListes = panneau(FPanelClient, u"PanelTitreListes", 46, 30, TAlign::alTop);
  FLabelTitreListes = new TLibelleEcran(this);
  FLabelTitreListes->Name = u"LabelTitreListes";
  FLabelTitreListes->SetParent(FPanelTitreListes);
  FLabelTitreListes->SetBounds(10, 2, cLargeurEcranClient - 20 - kTailleImageMonsieurFiche - 8, 26);
  FLabelTitreListes->SetFont({u"Arial", 12, 0, TFontStyles{fsBold}});
  // The help on choosing a server: the assistant's box, its title as hint
  // (none without the assistant's help service).
  FBtnAide = new TMKFlatBoutonImage(this);
  FBtnAide->Name = u"BtnAide";
  FBtnAide->SetParent(FPanelTitreListes);
  ChargerImageAide();
  FBtnAide->SetBounds(cLargeurEcranClient - 10 - kTailleImageMonsieurFiche, 6, kTailleImageMonsieurFiche,
                      kTailleImageMonsieurFiche);
  FBtnAide->OnClick = [this] { BtnAideClick(); };
  if (const IPtr<IMonsieurFiche> assistant = I_MonsieurFiche::MonsieurFiche()) {
    Chaine titre;
    assistant->GetTitreAide(cAideChoixServeur, titre);
    FBtnAide->SetHint(titre);
  }

  FPanelBoutons = panneau(FPanelClient, u"PanelBoutons", cHauteurEcranClient - 42, 42, TAlign::alBottom);
  FBtnCreerRaccourci = new TMKbsSkinButton(this);
  FBtnCreerRaccourci->Name = u"BtnCreerRaccourci";
  FBtnCreerRaccourci->SetParent(FPanelBoutons);
  FBtnCreerRaccourci->SetBounds(10, 6, 140, 30);
  FBtnCreerRaccourci->SetCaption(LoadResString(rsEcrCliCreerRaccourci));
  FBtnCreerRaccourci->OnClick = [this] { BtnCreerRaccourciClick(); };
  FBtnConnection = new TMKbsSkinButton(this);
  FBtnConnection->Name = u"BtnConnection";
  FBtnConnection->SetParent(FPanelBoutons);
  FBtnConnection->SetBounds(cLargeurEcranClient - 10 - 140, 6, 140, 30);
  FBtnConnection->OnClick = [this] { BtnConnectionClick(); };

  const int32_t hautListes = 76;
  const int32_t hauteurListes = cHauteurEcranClient - 42 - hautListes;
  const int32_t hauteurReseau = hauteurListes / 2;
  FPanelConnections = panneau(FPanelClient, u"PanelConnections", hautListes, hauteurReseau, TAlign::alTop);
  FPuceTitreConnections = new TMKSkinPuceTitre(this);
  FPuceTitreConnections->Name = u"PuceTitreConnections";
  FPuceTitreConnections->SetParent(FPanelConnections);
  FPuceTitreConnections->SetBounds(10, 4, 420, 18);
  FPuceTitreConnections->SetCaption(u"  " + LoadResString(rsEcrCliServeursReseau));
  FPuceTitreConnections->SetFont({u"Arial", 8, 0, TFontStyles{fsBold}});
  FPanelSaisiePortDEnvoiUDP = new TMKSkinPanel(this);
  FPanelSaisiePortDEnvoiUDP->Name = u"PanelSaisiePortDEnvoiUDP";
  FPanelSaisiePortDEnvoiUDP->SetParent(FPanelConnections);
  FPanelSaisiePortDEnvoiUDP->SetBounds(436, 2, 120, 22);
  FPanelSaisiePortDEnvoiUDP->SetBevelOuter(TPanelBevel::bvLowered);
  FPanelSaisiePortDEnvoiUDP->SetShowCaption(true);
  FPanelSaisiePortDEnvoiUDP->SetShowHint(true);
  FPanelSaisiePortDEnvoiUDP->SetCursor(TCursor::crHandPoint);
  FPanelSaisiePortDEnvoiUDP->OnClick = [this] { PanelSaisiePortDEnvoiUDPClick(); };
  // SortieSiEnSaisie: a press on the field while another input runs ends it.
  FPanelSaisiePortDEnvoiUDP->OnMouseDown = [](TMouseButton, TShiftState, int32_t, int32_t) {
    if (I_EcranClient::SaisieEnCours() != nullptr) I_EcranClient::AnnulerSaisie();
  };
  FBtnDefaut = new TMKbsSkinButton(this);
  FBtnDefaut->Name = u"BtnDefaut";
  FBtnDefaut->SetParent(FPanelConnections);
  FBtnDefaut->SetBounds(564, 0, 190, 26);
  FBtnDefaut->SetCaption(LoadResString(rsEcrCliReinitialiserPortUdp));
  FBtnDefaut->OnClick = [this] { BtnDefautClick(); };
  FListeConnections = new TMKSkinListe(this);
  FListeConnections->Name = u"ListeConnections";
  FListeConnections->SetParent(FPanelConnections);
  FListeConnections->SetBounds(10, 28, cLargeurEcranClient - 20, hauteurReseau - 32);

  FPanelStatus = panneau(FPanelClient, u"PanelStatus", hautListes + hauteurReseau, hauteurListes - hauteurReseau,
                         TAlign::alClient);
  FPuceTitreConnexionsDirectes = new TMKSkinPuceTitre(this);
  FPuceTitreConnexionsDirectes->Name = u"PuceTitreConnexionsDirectes";
  FPuceTitreConnexionsDirectes->SetParent(FPanelStatus);
  FPuceTitreConnexionsDirectes->SetBounds(10, 4, cLargeurEcranClient - 20, 18);
  FPuceTitreConnexionsDirectes->SetCaption(u"  " + LoadResString(rsEcrCliServeursDirects));
  FPuceTitreConnexionsDirectes->SetFont({u"Arial", 8, 0, TFontStyles{fsBold}});
  FListeConnexionsDirectes = new TMKSkinListe(this);
  FListeConnexionsDirectes->Name = u"ListeConnexionsDirectes";
  FListeConnexionsDirectes->SetParent(FPanelStatus);
  FListeConnexionsDirectes->SetBounds(10, 26, cLargeurEcranClient - 20, hauteurListes - hauteurReseau - 30);

  FPopupListeDirecte = new TMKPopupMenu(this);
  FCmdSupprimerServeurs = new TMKMenuItem(this);
  FCmdSupprimerServeurs->Name = u"CmdSupprimerServeurs";
  FCmdSupprimerServeurs->OnClick = [this] { FListeConnexionsDirectes->Supprimer(); };
  FPopupListeDirecte->Items().Add(FCmdSupprimerServeurs);
  if (const IPtr<IGestionSkin> skins = I_GestionSkin::GestionSkin()) skins->AppliquerCouleursMenu(FPopupListeDirecte, 0);
}

// The assistant's picture of his strip: the main windows' skin's, else
// the resources'.
void TEcranClient::ChargerImageAide() {
  const IPtr<IGestionSkin> skins = I_GestionSkin::GestionSkin();
  const TGraphic* planche = skins ? skins->GetImage(u"MonsieurFiche", 0) : nullptr;
  if (planche != nullptr) {
    FBtnAide->SetPicture(planche);
  } else {
    FBtnAide->ChargerImage(u"MonsieurFiche");
  }
  // A picture of another shape shows as it is.
  if (const TGraphic* bande = FBtnAide->Picture())
    if (const std::unique_ptr<TGraphic> image = ImageMonsieurFiche(*bande)) FBtnAide->SetPicture(image.get());
}

void TEcranClient::BtnAideClick() {
  if (const IPtr<IMonsieurFiche> assistant = I_MonsieurFiche::MonsieurFiche()) assistant->AfficherAide(cAideChoixServeur);
}

// ------------------------------------------------------------ flags

bool TEcranClient::GetParametresLocaux() { return ParametresClient::ParametresPropres(); }
void TEcranClient::SetParametresLocaux(bool AValeur) { ParametresClient::SetParametresPropres(AValeur); }
bool TEcranClient::GetParametresPosteChoisis() { return ParametresClient::OctetEcran() != 0; }
void TEcranClient::SetParametresPosteChoisis(bool AValeur) { ParametresClient::SetOctetEcran(AValeur ? 1 : 0); }
bool TEcranClient::SansFichierClient() const { return ParametresClient::SansFichierPartage(); }

bool TEcranClient::SurDisqueDistant() const { return ParametresClient::SurDisqueDistant(); }

bool TEcranClient::ListeDirecteModifiable() const {
  return ParametresClient::ParametresPropres() || ParametresClient::SansFichierPartage();
}

TMkClientDonnees* TEcranClient::Client() const {
  return FInterfaceClient != nullptr ? FInterfaceClient->Client() : nullptr;
}

// ------------------------------------------------------------ lists

void TEcranClient::InitialiserListeReseau() {
  TMKSkinListe& liste = *FListeConnections;
  liste.SupprimerColonnes();
  liste.SetFixedRows(1);
  liste.SetQeLOptions({});
  liste.SelectionPlage = false;
  const auto texte = [this](int32_t ACol, int32_t ARow) -> Chaine {
    const TypeServeurIP* serveur = ServeurPresentDeLigne(ARow);
    if (serveur == nullptr) return Chaine();
    const Chaine fichier = serveur->Fichier.EnChaine();
    if (fichier.empty()) return ACol == 0 ? TexteAdresse(serveur->Adresse) : LoadResString(rsEcrCliServeurIndetermine);
    switch (ACol) {
      case 0:
        return Format(LoadResString(rsEcrCliHotePort),
                      {serveur->Host.EnChaine(), static_cast<int32_t>(serveur->PortTCPEcoute)});
      case 1: return fichier;
      default: {
        Chaine version;
        if (const IPtr<IInformationApplicationJV> information = I_InformationApplicationJV::InformationApplicationJV())
          information->GetTexteVersionComplet(serveur->VersionBase.EnTypeVersion(), true, 3, false, version);
        return version;
      }
    }
  };
  liste.DeclarerColonne(u"Poste", 162, LoadResString(rsEcrCliColPoste), nullptr, texte);
  liste.DeclarerColonne(u"NomBase", 420, LoadResString(rsEcrCliColNomBase), nullptr, texte);
  liste.DeclarerColonne(u"Version", 150, LoadResString(rsEcrCliColVersion), nullptr, texte);
  for (const char16_t* nom : {u"Poste", u"NomBase", u"Version"}) liste.SetTitreGras(nom, true);
  // A server not identified yet: in italics, its address, then the two
  // other columns as one.
  liste.SurStyleCellule = [this](int32_t ACol, int32_t ARow, TQeLStyleCellule& AStyle) {
    const TypeServeurIP* serveur = ServeurPresentDeLigne(ARow);
    if (serveur == nullptr || !serveur->Fichier.EnChaine().empty()) return;
    AStyle.Italique = true;
    if (ACol == 1) AStyle.Fusion = 2;
  };
  liste.OnMouseMove = [this](TShiftState, int32_t AX, int32_t AY) {
    const TQeLCellule cellule = FListeConnections->CelluleEnPoint(AX, AY);
    FListeConnections->SetGenreCurseur(FListeConnections->EstLigneDonnees(cellule.Row) ? 1 : 0);
  };
  liste.SurValidation = [this](int32_t) { Connecter(); };
  liste.SurSelection = [this] { ListeConnectionsSurSelection(); };
  liste.OnClick = [this] {
    if (FListeConnections->NombreLignesSelectionnees() > 0) FListeConnexionsDirectes->ViderSelection();
    ListeConnectionsSurSelection();
  };
}

void TEcranClient::InitialiserListeDirecte() {
  TMKSkinListe& liste = *FListeConnexionsDirectes;
  const bool modifiable = ListeDirecteModifiable();
  liste.SupprimerColonnes();
  if (modifiable) {
    liste.SetQeLOptions({qeloCreation, qeloSuppression, qeloModification});
    liste.SetFixedRows(2);
  } else {
    liste.SetQeLOptions({});
    liste.SetFixedRows(1);
  }
  liste.SelectionPlage = modifiable;
  liste.SetLibelleCreation(LoadResString(rsEcrCliNouveau));
  liste.SetLibelleCreationLong(LoadResString(rsEcrCliNouveauLong));
  const auto texte = [this](int32_t ACol, int32_t ARow) -> Chaine {
    const TypeServeursIP* serveur = ServeurDirectDeLigne(ARow);
    if (serveur == nullptr) return Chaine();
    switch (ACol) {
      case 0: return serveur->NomMachine.EnChaine();
      case 1: return serveur->NomPort.EnChaine();
      default: return serveur->Designation.EnChaine();
    }
  };
  liste.DeclarerColonne(u"Adresse", 50, LoadResString(rsEcrCliColAdresse), nullptr, texte);
  liste.DeclarerColonne(u"PortTCP", 97, LoadResString(rsEcrCliColPortTcp), nullptr, texte);
  liste.DeclarerColonne(u"Designation", modifiable ? 297 : 340, LoadResString(rsEcrCliColDesignation), nullptr, texte);
  for (const char16_t* nom : {u"Adresse", u"PortTCP", u"Designation"}) liste.SetTitreGras(nom, true);
  liste.PopupMenu = modifiable ? FPopupListeDirecte : nullptr;
  liste.SurCreation = [this](int32_t) { CreerServeurDirect(); };
  liste.SurEdition = [this](int32_t ACol, int32_t ARow) { ModifierCellule(ACol, ARow); };
  liste.SurSuppression = [this](int32_t) { SupprimerServeursSelectionnes(); };
  liste.SurAccederInfoFantome = [this](int32_t ARow) {
    const TypeServeursIP* serveur = ServeurDirectDeLigne(ARow);
    return serveur != nullptr ? serveur->Designation.EnChaine() : Chaine();
  };
  liste.SurSelection = [this] {
    PreparerPopup();
    ListeConnectionsSurSelection();
  };
  liste.OnClick = [this] {
    if (FListeConnexionsDirectes->NombreLignesSelectionnees() > 0) FListeConnections->ViderSelection();
    ListeConnectionsSurSelection();
  };
  liste.OnResize = [this] { ListeDirecteResize(); };
  ListeDirecteResize();
  PreparerPopup();
}

void TEcranClient::ListeDirecteResize() {
  // The address takes what the two other columns leave.
  TMKSkinListe& liste = *FListeConnexionsDirectes;
  const int32_t reste = liste.ClientRect().Width() - liste.LargeurColonne(u"PortTCP") -
                        liste.LargeurColonne(u"Designation") - 2;
  liste.SetLargeurColonne(u"Adresse", std::max(50, reste));
}

void TEcranClient::PreparerPopup() {
  const bool plusieurs = FListeConnexionsDirectes->NombreLignesSelectionnees() > 1;
  FCmdSupprimerServeurs->Caption =
      LoadResString(rsEcrCliSupprimer) +
      LoadResString(plusieurs ? rsEcrCliLesServeursSelectionnes : rsEcrCliLeServeurSelectionne);
  FCmdSupprimerServeurs->Enabled = FListeConnexionsDirectes->NombreLignesSelectionnees() > 0;
}

const TypeServeurIP* TEcranClient::ServeurPresentDeLigne(int32_t ARow) const {
  const int32_t element = FListeConnections->ElementDeLigne(ARow);
  if (element <= 0 || element > static_cast<int32_t>(FIdentsReseau.size())) return nullptr;
  TMkClientDonnees* client = Client();
  if (client == nullptr || client->CommunicationUdp() == nullptr) return nullptr;
  const TypeServeurIP* serveur =
      client->CommunicationUdp()->ServeursPresents().TrouverParIdent(FIdentsReseau[static_cast<size_t>(element - 1)]);
  return serveur != nullptr && serveur->Visible ? serveur : nullptr;
}

const TypeServeursIP* TEcranClient::ServeurDirectDeLigne(int32_t ARow) const {
  const int32_t element = FListeConnexionsDirectes->ElementDeLigne(ARow);
  if (element <= 0 || element > static_cast<int32_t>(FLignesDirectes.size())) return nullptr;
  return &FLignesDirectes[static_cast<size_t>(element - 1)];
}

void TEcranClient::ActualiserListes() {
  FIdentsReseau.clear();
  if (TMkClientDonnees* client = Client(); client != nullptr && client->CommunicationUdp() != nullptr)
    for (const TypeServeurIP* serveur : client->CommunicationUdp()->ServeursPresents().OrdreAffichage())
      if (serveur->Visible) FIdentsReseau.push_back(serveur->IdentConnexion);
  FListeConnections->SetRowCount(FListeConnections->FixedRows() + static_cast<int32_t>(FIdentsReseau.size()));
  FLignesDirectes.clear();
  if (const TXiServeursIP* serveurs = ParametresClient::ServeursIP())
    for (const TypeServeursIP& serveur : serveurs->Lignes())
      if (serveur.HorsEtablissement == 0) FLignesDirectes.push_back(serveur);
  FListeConnexionsDirectes->SetRowCount(FListeConnexionsDirectes->FixedRows() +
                                        static_cast<int32_t>(FLignesDirectes.size()));
  ListeConnectionsSurSelection();
  FListeConnections->Redessiner();
  FListeConnexionsDirectes->Redessiner();
}

void TEcranClient::ListeConnectionsSurSelection() {
  TMkClientDonnees* client = Client();
  const int32_t reseau = FListeConnections->NombreLignesSelectionnees();
  const int32_t directes = FListeConnexionsDirectes->NombreLignesSelectionnees();
  const bool une = (reseau == 1 && directes == 0) || (reseau == 0 && directes == 1);
  const bool actif = une && client != nullptr && client->Actif();
  FBtnConnection->SetEnabled(actif);
  FCmdConnexion->Enabled = actif;
  FBtnCreerRaccourci->SetEnabled(actif);
  FMenuClient->MettreAJour();
}

// ------------------------------------------------------------ direct list

bool TEcranClient::EcrireServeur(const TypeServeursIP& AServeur, const TypeServeursIP* AAncien) {
  TXiServeursIP* serveurs = ParametresClient::ServeursIP();
  if (serveurs == nullptr) return false;
  for (const TypeServeursIP& autre : serveurs->Lignes())
    if (MemeAdresseEtPort(autre, AServeur) && (AAncien == nullptr || !MemeAdresseEtPort(autre, *AAncien))) {
      InformationEcranClient(LoadResString(rsEcrCliDoublon));
      return false;
    }
  bool ecrit = false;
  if (AAncien == nullptr)
    ecrit = serveurs->Creer(AServeur);
  else if (serveurs->Chercher(*AAncien, 4))
    ecrit = serveurs->ModifierCourant(AServeur);
  if (!ecrit) {
    InformationEcranClient(LoadResString(rsEcrCliDoublon));
    return false;
  }
  // The user's own change: a file that could not be read may now be
  // replaced.
  ParametresClient::OublierFichierNonLu();
  EnregistrerParametres();
  ActualiserListes();
  return true;
}

void TEcranClient::CreerServeurDirect() {
  TMKSkinListe& liste = *FListeConnexionsDirectes;
  const int32_t ligne = liste.LigneCreation();
  if (ligne < 0 || !ListeDirecteModifiable()) return;
  FNouveauServeur = TypeServeursIP{};
  FNouveauServeur.NomPort = cPortNouveauServeur;
  // The address.
  Chaine texte;
  if (!SaisirAdresse(liste, ligne, Chaine(), texte)) return;
  FNouveauServeur.NomMachine = texte;
  // The port.
  Chaine port = FNouveauServeur.NomPort.EnChaine();
  bool valide = false;
  if (!I_EcranClient::SaisirPortDansListe(port, GPo_TCP, liste, ligne, 1, true, valide)) return;
  FNouveauServeur.NomPort = port;
  // The designation; the row exists only once it is given.
  Chaine designation;
  if (liste.SaisieEnPlace(2, ligne, cLongueurDesignation, Chaine(), designation) != TQeLFinSaisie::qfsEntree) return;
  FNouveauServeur.Designation = designation;
  FNouveauServeur.HorsEtablissement = 0;
  FNouveauServeur.NumeroEtablissement = 0;
  EcrireServeur(FNouveauServeur, nullptr);
}

void TEcranClient::ModifierCellule(int32_t ACol, int32_t ARow) {
  if (!ListeDirecteModifiable()) return;
  const TypeServeursIP* actuel = ServeurDirectDeLigne(ARow);
  if (actuel == nullptr) return;
  const TypeServeursIP ancien = *actuel;
  TypeServeursIP serveur = ancien;
  TMKSkinListe& liste = *FListeConnexionsDirectes;
  switch (ACol) {
    case 0: {
      // An address left as it was changes nothing.
      Chaine texte;
      if (!SaisirAdresse(liste, ARow, ancien.NomMachine.EnChaine(), texte) || texte == ancien.NomMachine.EnChaine())
        return;
      serveur.NomMachine = texte;
      break;
    }
    case 1: {
      Chaine port = ancien.NomPort.EnChaine();
      bool valide = false;
      if (!I_EcranClient::SaisirPortDansListe(port, GPo_TCP, liste, ARow, 1, true, valide)) return;
      if (port == ancien.NomPort.EnChaine()) return;
      serveur.NomPort = port;
      break;
    }
    default: {
      Chaine texte;
      if (liste.SaisieEnPlace(2, ARow, cLongueurDesignation, ancien.Designation.EnChaine(), texte) !=
          TQeLFinSaisie::qfsEntree)
        return;
      if (texte == ancien.Designation.EnChaine()) return;
      serveur.Designation = texte;
    }
  }
  EcrireServeur(serveur, &ancien);
}

void TEcranClient::SupprimerServeursSelectionnes() {
  if (!ListeDirecteModifiable()) return;
  std::vector<TypeServeursIP> aSupprimer;
  for (int32_t ligne : FListeConnexionsDirectes->LignesSelectionnees())
    if (const TypeServeursIP* serveur = ServeurDirectDeLigne(ligne)) aSupprimer.push_back(*serveur);
  if (aSupprimer.empty()) return;
  if (MKMessagesAvecDelai::AfficherMessageNCheckBox(true, LoadResString(rsEcrCliConfirmerSuppression), Chaine(),
                                                    GBM_Confirmation, BM_Oui | BM_Non) != cReponseOui)
    return;
  // Every selected server goes, after the one confirmation.
  TXiServeursIP* serveurs = ParametresClient::ServeursIP();
  if (serveurs == nullptr) return;
  for (const TypeServeursIP& serveur : aSupprimer)
    if (serveurs->Chercher(serveur, 4)) serveurs->SupprimerCourant();
  FListeConnexionsDirectes->ViderSelection();
  ParametresClient::OublierFichierNonLu();
  EnregistrerParametres();
  ActualiserListes();
}

void TEcranClient::EnregistrerParametres() {
  if (FInterfaceClient != nullptr)
    FInterfaceClient->EnregistrerParametres();
  else
    ParametresClient::EnregistrerParametresClient(nullptr);
}

// ------------------------------------------------------------ commands

void TEcranClient::Connecter() {
  // 1.
  if (FInterfaceClient != nullptr && FInterfaceClient->DateFinSuspension() > Now()) {
    MKMessagesAvecDelai::AfficherMessageAvecDelai(
        LoadResString(rsEcrCliAccesSuspendu) + u"\n" + LoadResString(rsEcrCliPatienter),
        LoadResString(rsEcrCliAccesSuspenduTitre), cDelaiSuspension, GBM_Information, BM_Fermer);
    return;
  }
  const IPtr<IInformationsConnexion> infos = I_InformationsConnexion::InformationsConnexion();
  if (FListeConnections->NombreLignesSelectionnees() > 0) {
    // 2. The server found by the line: its address, listening port and base
    //    version.
    const std::vector<int32_t> lignes = FListeConnections->LignesSelectionnees();
    const TypeServeurIP* serveur = ServeurPresentDeLigne(lignes.front());
    if (serveur == nullptr) return;
    if (infos) {
      infos->SetAdresse(TexteAdresse(serveur->Adresse));
      infos->SetPort(IntToStr(static_cast<int32_t>(serveur->PortTCPEcoute)));
      infos->SetVersion(serveur->VersionBase.EnTypeVersion());
    }
  } else if (FListeConnexionsDirectes->NombreLignesSelectionnees() > 0) {
    // 3.
    const std::vector<int32_t> lignes = FListeConnexionsDirectes->LignesSelectionnees();
    const TypeServeursIP* serveur = ServeurDirectDeLigne(lignes.front());
    if (serveur == nullptr) return;
    if (infos) {
      infos->SetAdresse(serveur->NomMachine.EnChaine());
      infos->SetPort(serveur->NomPort.EnChaine());
    }
  } else {
    // 4.
    InformationEcranClient(LoadResString(rsEcrCliAucunServeur));
    return;
  }
  // 5.
  if (const IPtr<IMachineAEtatsClientMorvane> machine = I_MachineAEtatsClientMorvane::MachineAEtatsClientMorvane())
    machine->SeConnecter();
}

void TEcranClient::BtnConnectionClick() { Connecter(); }

void TEcranClient::CmdConnexionClick() {
  const int32_t lignes =
      FListeConnections->NombreLignesSelectionnees() + FListeConnexionsDirectes->NombreLignesSelectionnees();
  if (lignes == 1) Connecter();
}

void TEcranClient::BtnCreerRaccourciClick() {
  Chaine description;
  Chaine adresse;
  Chaine port;
  if (FListeConnections->NombreLignesSelectionnees() > 0) {
    const TypeServeurIP* serveur = ServeurPresentDeLigne(FListeConnections->LignesSelectionnees().front());
    if (serveur == nullptr) return;
    description = LoadResString(rsEcrCliConnexionALaBase) +
                  Format(LoadResString(rsEcrCliFormatNom), {serveur->Fichier.EnChaine()});
    adresse = TexteAdresse(serveur->Adresse);
    port = IntToStr(static_cast<int32_t>(serveur->PortTCPEcoute));
  } else if (FListeConnexionsDirectes->NombreLignesSelectionnees() > 0) {
    const TypeServeursIP* serveur = ServeurDirectDeLigne(FListeConnexionsDirectes->LignesSelectionnees().front());
    if (serveur == nullptr) return;
    description = LoadResString(rsEcrCliConnexionAuServeur) +
                  Format(LoadResString(rsEcrCliFormatNom), {serveur->Designation.EnChaine()});
    adresse = serveur->NomMachine.EnChaine();
    port = serveur->NomPort.EnChaine();
  } else {
    InformationEcranClient(LoadResString(rsEcrCliAucunServeur));
    return;
  }
  Chaine application;
  if (const IPtr<IInformationApplicationJV> information = I_InformationApplicationJV::InformationApplicationJV())
    application = information->GetNomApplication();
  const Chaine suffixe = LoadResString(rsEcrCliAvec) + application;
  const Chaine commentaire = LoadResString(rsEcrCliCommentaireRaccourci) +
                             Format(LoadResString(rsEcrCliFormatPoste), {adresse}) + suffixe;
  const Chaine programme = CheminExecutable();
  const TypeResultatRaccourci resultat = I_EcranClient::CreerRaccourci(
      description + suffixe, programme, {adresse, port}, Chaine(), LRa_Bureau,
      DisqueVolumeInformations::RepertoireApplication(), commentaire, programme);
  switch (resultat) {
    case RRa_Cree: InformationEcranClient(LoadResString(rsEcrCliRaccourciCree)); break;
    case RRa_Existe: InformationEcranClient(LoadResString(rsEcrCliRaccourciExiste)); break;
    default: InformationEcranClient(LoadResString(rsEcrCliRaccourciImpossible)); break;
  }
}

void TEcranClient::AfficherPortUdp() {
  TMkClientDonnees* client = Client();
  const Chaine port = client != nullptr ? client->PortUdpServeur() : Chaine();
  FPanelSaisiePortDEnvoiUDP->SetCaption(port);
  FPanelSaisiePortDEnvoiUDP->SetHint(port);
}

void TEcranClient::PanelSaisiePortDEnvoiUDPClick() {
  TMkClientDonnees* client = Client();
  if (client == nullptr || !FPanelSaisiePortDEnvoiUDP->Enabled()) return;
  Chaine port = client->PortUdpServeur();
  bool valide = false;
  const TRect rectangle{0, 0, FPanelSaisiePortDEnvoiUDP->Width(), FPanelSaisiePortDEnvoiUDP->Height()};
  if (!I_EcranClient::SaisirPortDansRectangle(port, GPo_UDP, *FPanelSaisiePortDEnvoiUDP, rectangle, true, valide))
    return;
  const bool decouverte = client->UdpActif();
  StopperDecouverte();
  client->SetPortUdpServeur(Trim(port));
  if (decouverte) client->Activer(TMkClientServeur::cTransportUdp);
  AfficherPortUdp();
  ActualiserListes();
  ActualiserEtatClient();
  EnregistrerParametres();
}

void TEcranClient::BtnDefautClick() {
  TMkClientDonnees* client = Client();
  if (client == nullptr) return;
  client->SetPortUdpServeur(client->PortUdpServeurParDefaut());
  EnregistrerParametres();
  AfficherPortUdp();
}

void TEcranClient::ActualiserEtatClient() {
  TMkClientDonnees* client = Client();
  const bool actif = client != nullptr && client->Actif();
  FCmdActiverClient->Caption = LoadResString(actif ? rsEcrCliDesactiverClient : rsEcrCliActiverClient);
  const bool udpModifiable = GetParametresLocaux() || SansFichierClient();
  FPanelSaisiePortDEnvoiUDP->SetEnabled(udpModifiable);
  FBtnDefaut->SetVisible(udpModifiable);
  // Not while the client is connecting.
  const bool enConnexion = client != nullptr && client->TcpActif() && !client->ConnecteEnTcp();
  FPanelConnections->SetEnabled(!enConnexion);
  FPanelStatus->SetEnabled(!enConnexion);
  FMenuClient->MettreAJour();
}

void TEcranClient::AfficherTitre() {
  FLabelTitreListes->SetCaption(LoadResString(rsEcrCliChoisissezServeur));
  FPanelTitre->SetCaption(LoadResString(rsEcrCliTitreConnexionViramel));
  ActualiserEtatClient();
}

void TEcranClient::CmdModifierLesParametresDeConnexionClick() {
  I_EcranClient::ModifierParametresConnexion(this, FInterfaceClient);
  AfficherPortUdp();
  InitialiserListeDirecte();
  ActualiserListes();
  ActualiserEtatClient();
  AfficherTitre();
  ListeDirecteResize();
}

// The about box in its web-server mode.
void TEcranClient::CmdAProposClick() { TFicheAPropos::Executer(3); }

void TEcranClient::CmdQuitterClick() { Close(); }

// ------------------------------------------------------------ form

void TEcranClient::FormShow() {
  // 1.
  if (const IPtr<IInformationApplicationJV> information = I_InformationApplicationJV::InformationApplicationJV()) {
    Chaine titre;
    information->GetTitre(3, false, true, titre);
    if (!titre.empty()) SetCaption(titre);
  }
  FLabelTitreVIRAMEL->SetCaption(LoadResString(rsEcrCliTitreViramel));
  // 2.
  if (const IPtr<IGestionSkin> skins = I_GestionSkin::GestionSkin())
    if (TMKbsSkinData* donnees = skins->GetSkinData(0)) FPanelTitre->SetColor(donnees->SkinJeuxCouleurs().CouleurFoncee);
  FPuceTitreConnections->SetCaption(u"  " + LoadResString(rsEcrCliServeursReseau));
  FPuceTitreConnexionsDirectes->SetCaption(u"  " + LoadResString(rsEcrCliServeursDirects));
  // 3.
  FListeConnections->ViderSelection();
  FListeConnexionsDirectes->ViderSelection();
  ActualiserListes();
  AfficherTitre();
  // 4.
  AfficherPortUdp();
  // 5.
  AbonnerEvenements(true);
  SignalerFichierNonLu();
}

void TEcranClient::SignalerFichierNonLu() {
  // Once: a Client.cfg that could not be read is kept, and the user is told.
  const Chaine fichier = ParametresClient::FichierNonLu();
  if (fichier.empty() || FMessageFichierNonLuMontre) return;
  const Chaine erreur = ParametresClient::ErreurFichierNonLu();
  if (erreur.empty()) return;
  FMessageFichierNonLuMontre = true;
  InformationEcranClient(Format(LoadResString(rsEcrCliFichierEndommage), {fichier, u" (" + erreur + u")"}));
}

void TEcranClient::FormHide() {
  AbonnerEvenements(false);
  StopperDecouverte();
}

void TEcranClient::FormActivate() {
  SetBounds(Left(), Top(), cLargeurEcranActive, cHauteurEcranActive);
  ActualiserListes();
}

void TEcranClient::DoShow() {
  FormShow();
  FormActivate();
  TCustomForm::DoShow();
}

void TEcranClient::ShowingChanged() {
  TCustomForm::ShowingChanged();
  if (!Showing()) FormHide();
}

bool TEcranClient::EvenementFenetre(QEvent* AEvenement) {
  if (AEvenement->type() == QEvent::WindowActivate) {
    FormActivate();
  } else if (AEvenement->type() == QEvent::Close &&
             (I_EcranClient::SaisieEnCours() != nullptr || FListeConnexionsDirectes->EditeurEnPlace() != nullptr)) {
    // A field still being edited refuses the close.
    AEvenement->ignore();
    return true;
  }
  return false;
}

void TEcranClient::DoClose() {
  TCustomForm::DoClose();
  // FormClose: closing the screen ends the program.
  if (TerminerApplication)
    TerminerApplication();
  else
    ApplicationPlateforme::Terminate();
}

void TEcranClient::KeyDown(int32_t& AKey, TShiftState AShift) {
  if ((AKey == 'Q' || AKey == 'q') && AShift.Contient(ssCtrl)) {
    AKey = 0;
    CmdQuitterClick();
    return;
  }
  TCustomForm::KeyDown(AKey, AShift);
}

// ------------------------------------------------------------ discovery

void TEcranClient::StopperDecouverte() {
  TMkClientDonnees* client = Client();
  if (client != nullptr && client->UdpActif()) client->Desactiver(MDA_Silencieux, TMkClientServeur::cTransportUdp, false);
}

void TEcranClient::AbonnerEvenements(bool AAbonner) {
  if (FGestionEvenements == nullptr || AAbonner == FAbonne) return;
  const TEvenementCommunicationClient gestionnaire(this, &TEcranClient::SurCommunicationClient);
  if (AAbonner)
    FGestionEvenements->Event<TEvenementCommunicationClient>().Add(gestionnaire);
  else
    FGestionEvenements->Event<TEvenementCommunicationClient>().Remove(gestionnaire);
  FAbonne = AAbonner;
}

void TEcranClient::SurCommunicationClient(TObject*, uint8_t AGenre, int32_t, int32_t) {
  // The servers heard by the discovery changed.
  if (AGenre == 0) ActualiserListes();
}
