#include "ui/screens/EcnPrincipalServeurHttp.h"

#include <unistd.h>

#include <QtCore/QEvent>
#include <QtGui/QCloseEvent>
#include <QtGui/QGuiApplication>
#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtGui/QSessionManager>
#include <QtWidgets/QApplication>
#include <QtWidgets/QWidget>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdlib>
#include <string>
#include <utility>

#include "datacore/ListeNetBases.h"
#include "datacore/NetBase.h"
#include "datacore/SingletonVerifiables.h"
#include "datacore/Verifiable.h"
#include "foundation/DictionnaireExtensions.h"
#include "foundation/I_InformationApplication.h"
#include "foundation/I_InformationApplicationJV.h"
#include "http/ServicesApplicationServeurHttp.h"
#include "link/I_AdministrationAuthentification.h"
#include "link/InformationsConnexion.h"
#include "link/MenuMorvane.h"
#include "link/MessagesAvecDelai.h"
#include "platform/Chaines.h"
#include "platform/Conversions.h"
#include "platform/ExecutionProgramme.h"
#include "platform/Format.h"
#include "shell/ApplicationMorvane.h"
#include "shell/JournalHttpPeriodiqueSimple.h"
#include "shell/OptionsWrappers.h"
#include "shell/ParametresServeurHttp.h"
#include "shell/ServiceControlManager.h"
#include "shell/ServiceNTMorvane.h"
#include "ui/kit/Cadres.h"
#include "ui/kit/FicheParametrageMorvane.h"
#include "ui/kit/FlatBoutonImage.h"
#include "ui/kit/FormArrondie.h"
#include "ui/kit/I_GestionSkin.h"
#include "ui/kit/I_Saisies.h"
#include "ui/kit/ImageQt.h"
#include "ui/kit/MKMainMenu.h"
#include "ui/kit/MKMenuItem.h"
#include "ui/kit/MKbsSkinData.h"
#include "ui/kit/SkinButton.h"
#include "ui/kit/SkinEdits.h"
#include "ui/kit/SkinPanel.h"
#include "ui/kit/SkinPanelArrondi.h"
#include "ui/kit/SkinScrollBar.h"
#include "ui/kit/SkinScrollBox.h"
#include "ui/kit/TraitementImage.h"
#include "ui/kit/WidgetControle.h"
#include "ui/screens/EcnHttpParametres.h"
#include "ui/screens/EcnHttpParametresSecurite.h"
#include "ui/screens/EcnHttpParametresENT.h"
#include "ui/screens/LibelleEcran.h"
#include "ui/screens/MenuEcran.h"
#include "ui/screens/RessourcesEcrans.h"
#include "web/AdminGestionPublicationServeurHttp.h"

MK_DEFINIR_CLASSE(TFicheServeurHttp, TCustomForm, nullptr)

// The home picture: proportional, centred, as large as its control lets it.
class TImageAccueil : public TControl {
  MK_CLASSE(TImageAccueil);

 public:
  explicit TImageAccueil(TComponent* AOwner) : TControl(AOwner) {}
  void SetImage(std::unique_ptr<TGraphic> AImage) {
    FImage = std::move(AImage);
    Invalidate();
  }
  // Nil when the picture is empty.
  const TGraphic* Image() const { return FImage && !FImage->Empty() ? FImage.get() : nullptr; }

 protected:
  void Paint(QPainter& APeintre) override {
    const TGraphic* image = Image();
    if (image == nullptr || Width() <= 0 || Height() <= 0) return;
    const double echelle = std::min(static_cast<double>(Width()) / image->Width(),
                                    static_cast<double>(Height()) / image->Height());
    const int32_t l = static_cast<int32_t>(image->Width() * echelle);
    const int32_t h = static_cast<int32_t>(image->Height() * echelle);
    APeintre.drawImage(QRect((Width() - l) / 2, (Height() - h) / 2, l, h), ImageQt::DepuisBitmap(image->Image()));
  }

 private:
  std::unique_ptr<TGraphic> FImage;
};

MK_DEFINIR_CLASSE(TImageAccueil, TControl, nullptr)

// The window's subscription to the change of publication.
class TAbonnePublicationFiche {
 public:
  explicit TAbonnePublicationFiche(TFicheServeurHttp& AFiche) : FFiche(AFiche) {}
  void Recevoir(TPublisher*, TOpenArray<Chaine>, void*) { FFiche.Actualiser(); }
  TypeCallbackNotification Callback() { return TypeCallbackNotification(this, &TAbonnePublicationFiche::Recevoir); }

 private:
  TFicheServeurHttp& FFiche;
};

namespace {

constexpr int32_t cLargeurClient = 794;
constexpr int32_t cHauteurClient = 542;
constexpr int32_t cLargeurActivation = 800;
constexpr int32_t cHauteurActivation = 585;
constexpr int32_t cMargeBandeau = 4;
constexpr int32_t cLargeurBouton = 80;
constexpr int32_t cHauteurBouton = 26;
constexpr TColor cJaune = 0x00FFFF;
constexpr TColor cBlanc = 0xFFFFFF;
// The elevated helper's time to install or remove the service.
constexpr auto cAttenteElevation = std::chrono::seconds(5);

TFicheServeurHttp* GFiche = nullptr;
// The publication, ENT and security settings buttons open their frames.
std::array<TFabriqueCadreBandeau, 3> GFabriques{&TFicheParametres::Construire, &TFicheParametresENT::Construire,
                                                &TFicheParametresSecurite::Construire};

bool DemandeTexteParDefaut(const Chaine& ACaption, const Chaine& AInvite, Chaine& ATexte);
EcnPrincipalServeurHttp::TDemandeTexte GDemandeTexte = &DemandeTexteParDefaut;

bool EstRootParDefaut() { return ::geteuid() == 0; }
EcnPrincipalServeurHttp::TEstRoot GEstRoot = &EstRootParDefaut;

// The small input box of the internal menu: a prompt, a field, OK and
// Cancel; the answer is the text on OK, nothing on Cancel or Escape.
class TBoiteSaisieTexte : public TMKSkinFormArrondie {
 public:
  TBoiteSaisieTexte(const Chaine& ACaption, const Chaine& AInvite, const Chaine& ATexte) : TMKSkinFormArrondie(nullptr) {
    SetCaption(ACaption);
    Position = TPosition::poScreenCenter;
    SetFermer(true);
    SetAide(false);
    SetMaximiser(false);
    SetConfiguration(false);
    SetClientWidth(260);
    SetClientHeight(90);
    auto* invite = new TLibelleEcran(this);
    invite->SetCaption(AInvite);
    invite->SetParent(this);
    invite->SetBounds(8, 6, 244, 16);
    FEdit = new TMKbsSkinEdit(this);
    FEdit->SetParent(this);
    FEdit->SetBounds(8, 24, 244, 21);
    FEdit->SetText(ATexte);
    auto* ok = new TMKbsSkinButton(this);
    ok->SetCaption(LoadResString(rsEcrOK));
    ok->SetParent(this);
    auto* annuler = new TMKbsSkinButton(this);
    annuler->SetCaption(LoadResString(rsEcrAnnuler));
    annuler->SetParent(this);
    const int32_t haut = 90 - ok->Height() - 6;
    annuler->SetBounds(252 - annuler->Width(), haut, annuler->Width(), annuler->Height());
    ok->SetBounds(annuler->Left() - 6 - ok->Width(), haut, ok->Width(), ok->Height());
    ok->OnClick = [this] { SetModalResult(mrOk); };
    annuler->OnClick = [this] { SetModalResult(mrCancel); };
    FEdit->OnKeyDown = [this](int32_t& ATouche, TShiftState) {
      if (ATouche == kToucheEntree || ATouche == kToucheEntreePave) {
        ATouche = 0;
        SetModalResult(mrOk);
      }
    };
  }
  Chaine Texte() const { return FEdit->Text(); }

 protected:
  void DoShow() override {
    if (FEdit->CanFocus()) FEdit->SetFocus();
    TMKSkinFormArrondie::DoShow();
  }

 private:
  TMKbsSkinEdit* FEdit = nullptr;
};

bool DemandeTexteParDefaut(const Chaine& ACaption, const Chaine& AInvite, Chaine& ATexte) {
  TBoiteSaisieTexte boite(ACaption, AInvite, ATexte);
  if (const IPtr<IGestionSkin> skins = I_GestionSkin::GestionSkin()) skins->AppliquerSkin(&boite, 1);
  if (boite.ShowModal() != mrOk) return false;
  ATexte = boite.Texte();
  return true;
}

void Information(const Chaine& AMessage, const Chaine& ATitre = Chaine()) {
  MKMessagesAvecDelai::AfficherMessageNCheckBox(true, AMessage, ATitre, GBM_Information, BM_Fermer);
}

// The application journal, which takes the manual start and stop lines.
TJournalHttpPeriodiqueSimple* JournalApplication() {
  return dynamic_cast<TJournalHttpPeriodiqueSimple*>(TCustomJournal::GetJournalParNom(u"Application"));
}

// The program's path, to start it again as the service's installer.
Chaine CheminProgramme() {
  std::array<char, 4096> chemin{};
  const ssize_t longueur = ::readlink("/proc/self/exe", chemin.data(), chemin.size() - 1);
  return longueur > 0 ? DepuisUtf8(std::string(chemin.data(), static_cast<size_t>(longueur))) : Chaine();
}

// The pkexec of the user's session: the first on PATH, as a launcher of
// the desktop finds it; the system's own when PATH has none. It asks for
// the administrator's authentication itself: which one runs grants nothing.
Chaine CheminPkexec() {
  const char* chemins = std::getenv("PATH");
  std::string reste = chemins != nullptr ? chemins : "";
  for (size_t debut = 0; debut <= reste.size();) {
    size_t fin = reste.find(':', debut);
    if (fin == std::string::npos) fin = reste.size();
    const std::string dossier = reste.substr(debut, fin - debut);
    // Only absolute folders: an empty or relative entry would name the
    // current folder's program.
    if (!dossier.empty() && dossier[0] == '/') {
      const std::string candidat = dossier + "/pkexec";
      if (::access(candidat.c_str(), X_OK) == 0) return DepuisUtf8(candidat);
    }
    debut = fin + 1;
  }
  return u"/usr/bin/pkexec";
}

// Not root: the program again through pkexec with the switches of the
// installer, waited for at most five seconds; root: in this process.
void ActionServiceElevee(bool AInstaller, const Chaine& ANomProduit) {
  if (GEstRoot()) {
    TApplicationMorvane* application = TInstanceApplicationMorvane::Instance();
    if (application == nullptr) return;
    if (AInstaller)
      application->InstallerServiceNT(ANomProduit);
    else
      application->DesinstallerServiceNT(ANomProduit);
    return;
  }
  const TServiceNTMorvane& service = ServiceNTMorvane();
  std::vector<Chaine> arguments{CheminPkexec(), CheminProgramme()};
  if (AInstaller) {
    arguments.insert(arguments.end(), {u"-InstallerServiceNT", u"-Identifiant", service.Identifiant(), u"-Titre",
                                       service.Titre(), u"-Descriptif", service.FDescription, u"-Groupe",
                                       service.NomGroupe()});
  } else {
    arguments.insert(arguments.end(), {u"-DesinstallerServiceNT", u"-Identifiant", service.Identifiant()});
  }
  arguments.insert(arguments.end(), {u"-NomApplication", ANomProduit});
  int32_t pid = 0;
  if (!LancerProgramme(arguments, pid)) return;
  // One that takes longer is left to finish, and reaped when it does.
  AttendreProgramme(pid, cAttenteElevation);
}

// The program runs as the service (never without an application object).
bool EnServiceNT() {
  const TApplicationMorvane* application = TInstanceApplicationMorvane::Instance();
  return application != nullptr && application->EstLanceEnServiceNT();
}

// The verification of the base runs: the registry of verifiables is on and
// so is the current base's verifier.
bool VerificateurBaseActif() {
  if (!TSingletonVerifiables::GetServiceActif()) return false;
  TNetBase* base = ListeNetBases::NetBaseCourante();
  const IPtr<IVerifiable> verifiable = base != nullptr ? base->GetVerificateur() : IPtr<IVerifiable>();
  return verifiable && verifiable->GetVerificationActive();
}

Chaine NomProduit() {
  const IPtr<IInformationApplication> information = I_InformationApplication::InformationApplication();
  return information ? information->GetNomProduit() : Chaine();
}

}  // namespace

TFicheServeurHttp::TFicheServeurHttp(TComponent* AOwner) : TFicheServeurHttp(AOwner, TypeContexte()) {}

TFicheServeurHttp::TFicheServeurHttp(TComponent* AOwner, TypeContexte AContexte) :
    TCustomForm(AOwner), FContexte(std::move(AContexte)) {
  Name = u"FicheServeurHttp";
  GFiche = this;
  Construire();
}

TFicheServeurHttp::~TFicheServeurHttp() {
  // FormDestroy.
  AbonnerEvenements(false);
  FBoutonsBandeau.clear();
  if (FBoiteCadre != nullptr) FBoiteCadre->OnResize = nullptr;
  // Forgotten before it ends: its end makes the box lay itself out again.
  delete std::exchange(FFrameCourante, nullptr);
  for (TMKFlatBoutonImage* bouton : {FBtnAccueil, FBtnParametres, FBtnParametresSecurite, FBtnParametresENT})
    if (bouton != nullptr) bouton->SetPicture(nullptr);
  if (GFiche == this) GFiche = nullptr;
}

void TFicheServeurHttp::Construire() {
  SetCaption(LoadResString(rsEcrTitreProduit));
  // The window system draws the frame around it: the form is its client
  // area.
  SetBounds(Left(), Top(), cLargeurClient, cHauteurClient);

  FMainMenu1 = new TMKMainMenu(this);
  PreparerMenuEcran(*FMainMenu1);
  auto item = [this](TMenuItem& AParent, const Chaine& ANom, const Chaine& ACaption, std::function<void()> AClic) {
    return AjouterItemMenu(this, AParent, ANom, ACaption, std::move(AClic));
  };
  FFichier1 = item(FMainMenu1->Items(), u"Fichier1", Chaine(), nullptr);
  FCmdEnregistrerLeService = item(*FFichier1, u"CmdEnregistrerLeService", Chaine(),
                                  [this] { CmdEnregistrerLeServiceClick(); });
  FCmdDesEnregistrerLeService = item(*FFichier1, u"CmdDesEnregistrerLeService", Chaine(),
                                     [this] { CmdDesEnregistrerLeServiceClick(); });
  FN3 = item(*FFichier1, u"N3", u"-", nullptr);
  FQuitter1 = item(*FFichier1, u"Quitter1", LoadResString(rsEcrQuitter), [this] { Quitter1Click(); });
  // The mail settings have no command here: this program keeps no mail
  // settings of its own.
  FMenuAssistance = item(FMainMenu1->Items(), u"MenuAssistance", LoadResString(rsEcrAssistance), nullptr);
  FMenuAssistance->Visible = false;
  // The verifier switches itself off when a run finds faults, telling
  // nobody: its tick is read again each time the menu opens.
  FCmdMenuMORVANE = item(FMainMenu1->Items(), u"CmdMenuMORVANE", LoadResString(rsEcrMenuMorvane),
                         [this] { FCmdActiverDesactiverVerificateurBase->Checked = VerificateurBaseActif(); });
  FCmdTestHebergements =
      item(*FCmdMenuMORVANE, u"CmdTestHebergements", LoadResString(rsEcrTestsHebergements), nullptr);
  FCmdBoucleInfinie = item(*FCmdTestHebergements, u"CmdBoucleInfinie", LoadResString(rsEcrBoucleInfinie),
                           [this] { CmdBoucleInfinieClick(); });
  FCmdActiverDesactiverVerificateurBase =
      item(*FCmdMenuMORVANE, u"CmdActiverDesactiverVerificateurBase", LoadResString(rsEcrVerificateurBase),
           [this] { CmdActiverDesactiverVerificateurBaseClick(); });
  FCmdActiverDesactiverVerificateurBase->Checked = VerificateurBaseActif();
  FCmdDebug = item(FMainMenu1->Items(), u"CmdDebug", LoadResString(rsEcrDebug), nullptr);
  FCmdOptionsDebug =
      item(*FCmdDebug, u"CmdOptionsDebug", LoadResString(rsEcrOptionsDebug), [this] { CmdOptionsDebugClick(); });

  FPanelClient = new TMKSkinPanel(this);
  FPanelClient->Name = u"PanelClient";
  FPanelClient->SetParent(this);
  FPanelClient->SetAlign(TAlign::alClient);
  FPanelClient->SetBevelOuter(TPanelBevel::bvNone);
  FPanelClient->SetShowCaption(false);

  FPanelFond = new TMKSkinPanel(this);
  FPanelFond->Name = u"PanelFond";
  FPanelFond->SetParent(FPanelClient);
  FPanelFond->SetBounds(0, 0, cLargeurClient, 497);
  FPanelFond->SetAlign(TAlign::alTop);
  FPanelFond->SetBevelOuter(TPanelBevel::bvNone);
  FPanelFond->SetShowCaption(false);

  FPanelTitre = new TMKSkinPanel(this);
  FPanelTitre->Name = u"PanelTitre";
  FPanelTitre->SetParent(FPanelFond);
  FPanelTitre->SetBounds(0, 0, cLargeurClient, 46);
  FPanelTitre->SetAlign(TAlign::alTop);
  FPanelTitre->SetBevelOuter(TPanelBevel::bvNone);
  FPanelTitre->SetShowCaption(false);
  FPanelTitre->SetCouleurSkin(TCouleurSkin::tcsFoncee);
  FLabelTitreVIRAMEL = new TLibelleEcran(this);
  FLabelTitreVIRAMEL->Name = u"LabelTitreVIRAMEL";
  FLabelTitreVIRAMEL->SetParent(FPanelTitre);
  FLabelTitreVIRAMEL->SetBounds(10, 6, 260, 34);
  FLabelTitreVIRAMEL->SetFont({u"Verdana", 20, cBlanc, TFontStyles{fsBold}});
  FLabelTitreVIRAMEL->SetCaption(LoadResString(rsEcrTitreProduit));

  // The banner: four image buttons on the right of the title band.
  auto bouton = [this](const Chaine& ANom) {
    auto* b = new TMKFlatBoutonImage(this);
    b->Name = ANom;
    b->SetParent(FPanelTitre);
    b->SetBounds(0, 10, cLargeurBouton, cHauteurBouton);
    b->SetFont({u"Tahoma", 8, cBlanc, TFontStyles{}});
    b->SetGroupIndex(1);
    b->SetShowHint(true);
    return b;
  };
  FBtnAccueil = bouton(u"BtnAccueil");
  FBtnParametres = bouton(u"BtnParametres");
  FBtnParametresENT = bouton(u"BtnParametresENT");
  FBtnParametresSecurite = bouton(u"BtnParametresSecurite");
  FBtnAccueil->OnClick = [this] { BtnAccueilClick(); };
  FBtnParametres->OnClick = [this] { BtnParametresClick(); };
  FBtnParametresENT->OnClick = [this] { BtnParametresENTClick(); };
  FBtnParametresSecurite->OnClick = [this] { BtnParametresSecuriteClick(); };

  FPanelInfoBase = new TMKSkinPanel(this);
  FPanelInfoBase->Name = u"PanelInfoBase";
  FPanelInfoBase->SetParent(FPanelFond);
  FPanelInfoBase->SetBounds(0, 46, cLargeurClient, 26);
  FPanelInfoBase->SetAlign(TAlign::alTop);
  FPanelInfoBase->SetBevelOuter(TPanelBevel::bvNone);
  FPanelInfoBase->SetShowCaption(false);
  FPanelInfoBase->SetCouleurSkin(TCouleurSkin::tcsMoyen1);
  FLabelTitreBase = new TLibelleEcran(this);
  FLabelTitreBase->Name = u"LabelTitreBase";
  FLabelTitreBase->SetParent(FPanelInfoBase);
  FLabelTitreBase->SetBounds(4, 0, 50, 26);
  FLabelNomBase = new TLibelleEcran(this);
  FLabelNomBase->Name = u"LabelNomBase";
  FLabelNomBase->SetParent(FPanelInfoBase);
  FLabelNomBase->SetBounds(54, 0, cLargeurClient - 60, 26);

  FPanelGeneral = new TMKSkinPanel(this);
  FPanelGeneral->Name = u"PanelGeneral";
  FPanelGeneral->SetParent(FPanelFond);
  FPanelGeneral->SetBounds(0, 72, cLargeurClient, 497 - 72);
  FPanelGeneral->SetAlign(TAlign::alClient);
  FPanelGeneral->SetBevelOuter(TPanelBevel::bvNone);
  FPanelGeneral->SetShowCaption(false);
  FPanelPere = new TMKSkinPanel(this);
  FPanelPere->Name = u"PanelPere";
  FPanelPere->SetParent(FPanelGeneral);
  FPanelPere->SetBounds(5, 5, cLargeurClient - 10, 414);
  FPanelPere->SetBevelOuter(TPanelBevel::bvNone);
  FPanelPere->SetShowCaption(false);
  FImage1 = new TImageAccueil(this);
  FImage1->Name = u"Image1";
  FImage1->SetParent(FPanelPere);
  FImage1->SetAlign(TAlign::alClient);
  // The settings frames' host; the bar, right of the box, only shows for a
  // frame taller than the panel.
  FBarreCadre = new TMKbsSkinScrollBar(this);
  FBarreCadre->Name = u"BarreCadre";
  FBarreCadre->SkinDataName = u"vscrollbar";
  FBarreCadre->SetKind(TScrollBarKind::sbVertical);
  FBarreCadre->Hide();
  FBarreCadre->SetParent(FPanelPere);
  FBarreCadre->SetAlign(TAlign::alRight);
  FBoiteCadre = new TMKbsSkinScrollBox(this);
  FBoiteCadre->Name = u"BoiteCadre";
  FBoiteCadre->Hide();
  FBoiteCadre->SetParent(FPanelPere);
  FBoiteCadre->SetAlign(TAlign::alClient);
  FBoiteCadre->SetVScrollBar(FBarreCadre);
  FBoiteCadre->SetSuivreFocus(true);
  FBoiteCadre->OnResize = [this] { PlacerFrame(); };
  FBordureInferieure = new TMKSkinPanelArrondi(this);
  FBordureInferieure->Name = u"BordureInferieure";
  FBordureInferieure->SetParent(FPanelGeneral);
  FBordureInferieure->SetBounds(0, 497 - 72 - 1, cLargeurClient, 1);
  FBordureInferieure->SetAlign(TAlign::alBottom);

  FPanelStatut = new TMKSkinPanel(this);
  FPanelStatut->Name = u"PanelStatut";
  FPanelStatut->SetParent(FPanelClient);
  FPanelStatut->SetBounds(0, 497, cLargeurClient, 40);
  FPanelStatut->SetAlign(TAlign::alTop);
  FPanelStatut->SetBevelOuter(TPanelBevel::bvNone);
  FPanelStatut->SetShowCaption(false);
  FLabelEtat1 = new TLibelleEcran(this);
  FLabelEtat1->Name = u"LabelEtat1";
  FLabelEtat1->SetParent(FPanelStatut);
  FLabelEtat1->SetBounds(10, 0, 500, 40);
  FBtnActivation = new TMKbsSkinButton(this);
  FBtnActivation->Name = u"BtnActivation";
  FBtnActivation->SetParent(FPanelStatut);
  FBtnActivation->SetBounds(cLargeurClient - 117 - 10, 5, 117, 30);
  FBtnActivation->OnClick = [this] { Activerleserveur1Click(); };

  // 1. The managers.
  FGestionPublication = GetExtensionTypee<IGestionPublicationServeurHttp>().get();
  FAuthentificationAdmin = GetExtensionTypee<IAdministrationAuthentification>().get();

  // 2. The banner's pictures and hints, the home picture.
  ChargerImageBouton(u"BandeauNetAccueil", *FBtnAccueil);
  ChargerImageBouton(u"BandeauNetPublication", *FBtnParametres);
  ChargerImageBouton(u"BandeauNetENT", *FBtnParametresENT);
  ChargerImageBouton(u"BandeauNetSecurite", *FBtnParametresSecurite);
  FBtnAccueil->SetHint(LoadResString(rsEcrAccueil));
  FBtnParametres->SetHint(LoadResString(rsEcrParametresPublication));
  FBtnParametresENT->SetHint(LoadResString(rsEcrIntegrationENT));
  FBtnParametresSecurite->SetHint(LoadResString(rsEcrParametresSecurite));
  FBoutonsBandeau = {FBtnAccueil, FBtnParametres, FBtnParametresSecurite, FBtnParametresENT};
  FImage1->SetImage(TTraitementImage::Charger(ClassesGraphiques::JPEGImage(), u"AccueilReseauNet"));

  // 3. The caption: the product, its year and its version.
  if (const IPtr<IInformationApplicationJV> information = I_InformationApplicationJV::InformationApplicationJV()) {
    Chaine titre;
    information->GetTitre(3, false, true, titre);
    if (!titre.empty()) SetCaption(titre);
  }

  // 4. The base's band.
  FLabelTitreBase->SetCaption(LoadResString(rsEcrBase));
  FLabelNomBase->SetCaption(Chaine());
  TFont gras = FLabelNomBase->Font();
  gras.Style.Inclure(fsBold);
  FLabelNomBase->SetFont(gras);

  // 5.
  AfficherEtatPublication();
  ActiverBoutons(false);

  // 6. The menus.
  FFichier1->Caption = LoadResString(rsEcrFichier);
  FCmdEnregistrerLeService->Caption = LoadResString(rsEcrCreerService);
  FCmdDesEnregistrerLeService->Caption = LoadResString(rsEcrSupprimerService);
  FCmdEnregistrerLeService->Visible = true;
  FCmdDesEnregistrerLeService->Visible = true;
  ActiverCommandesService();
  FCmdMenuMORVANE->Visible = TMenuMorvane::EstVisible();
  FCmdDebug->Visible = FCmdMenuMORVANE->Visible;
  FMainMenu1->InstallerEvenements();
  FMainMenu1->MettreAJour();

  // 7.
  AbonnerEvenements(true);

  // 8. The skin.
  if (const IPtr<IGestionSkin> skins = I_GestionSkin::GestionSkin()) {
    TMKbsSkinData* donnees = skins->GetSkinData(0);
    FPanelClient->ResetSkinData(true);
    FPanelClient->SetMKSkinData(donnees);
    if (donnees != nullptr) {
      const TJeuxCouleurs& jeu = donnees->SkinJeuxCouleurs();
      FPanelTitre->SetColor(jeu.CouleurFoncee);
      FPanelInfoBase->SetColor(jeu.CouleurMoyen1);
      FBordureInferieure->SetWidth(FPanelGeneral->Width());
      TMKCouleurActive& bordure = FBordureInferieure->Arrondi().CouleurBordure();
      bordure.SetCouleurActive(jeu.CouleurMoyen1);
      bordure.SetCouleurInactive(jeu.CouleurMoyen1);
    }
    AfficherEtatPublication();
  }

#if QT_CONFIG(sessionmanager)
  // The end of the user's session asks the window as a close would.
  if (auto* application = qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
    QObject::connect(application, &QGuiApplication::commitDataRequest, Widget(), [this](QSessionManager& AGestion) {
      if (!WMQueryEndSession()) AGestion.cancel();
    });
#endif

  // 9.
  PlacerBoutonsBandeau();
  FPanelTitre->OnResize = [this] { PlacerBoutonsBandeau(); };
  MettreEnEvidenceBouton(FBtnAccueil);
}

TControl* TFicheServeurHttp::Image1() const { return FImage1; }

void TFicheServeurHttp::EnregistrerCadre(TypeCadreBandeau ACadre, TFabriqueCadreBandeau AFabrique) {
  GFabriques.at(static_cast<size_t>(ACadre)) = AFabrique;
}

TFabriqueCadreBandeau TFicheServeurHttp::FabriqueCadre(TypeCadreBandeau ACadre) {
  return GFabriques.at(static_cast<size_t>(ACadre));
}

void TFicheServeurHttp::ChargerImageBouton(const Chaine& ANomRessource, TMKFlatBoutonImage& ABouton) {
  // The kit's own pictures are PNG files among the bitmaps of the
  // resources (ui/kit/images), drawn in "Olive": the skin manager gives
  // them in the main windows' set.
  const IPtr<IGestionSkin> skins = I_GestionSkin::GestionSkin();
  const std::unique_ptr<TGraphic> image = skins ? skins->GetImageRecoloree(ANomRessource, 0, 0)
                                                : TTraitementImage::Charger(ClassesGraphiques::Bitmap(), ANomRessource);
  ABouton.SetPicture(image.get());
  // The banner's buttons keep their size whatever the picture.
  ABouton.SetBounds(ABouton.Left(), ABouton.Top(), cLargeurBouton, cHauteurBouton);
}

void TFicheServeurHttp::AfficherEtatPublication() {
  TJeuxCouleurs jeu;
  if (const IPtr<IGestionSkin> skins = I_GestionSkin::GestionSkin())
    if (TMKbsSkinData* donnees = skins->GetSkinData(0)) jeu = donnees->SkinJeuxCouleurs();
  const bool publie = FGestionPublication != nullptr && FGestionPublication->GetPublicationActive();
  FBtnActivation->SetCaption(LoadResString(publie ? rsEcrArreterPublication : rsEcrPublierBase));
  FLabelEtat1->SetCaption(LoadResString(publie ? rsEcrBasePubliee : rsEcrBaseNonPubliee));
  FLabelEtat1->SetFont({u"Verdana", 20, publie ? jeu.CouleurFoncee : jeu.CouleurLegere, TFontStyles{fsBold}});
}

void TFicheServeurHttp::MettreEnEvidenceBouton(TMKFlatBoutonImage* ABouton) {
  for (TMKFlatBoutonImage* bouton : FBoutonsBandeau) {
    TFont police = bouton->Font();
    police.Color = bouton == ABouton ? cJaune : cBlanc;
    police.Style = TFontStyles{};
    bouton->SetFont(police);
  }
}

void TFicheServeurHttp::AbonnerEvenements(bool AAbonner) {
  if (FGestionPublication == nullptr || AAbonner == (FAbonne != nullptr)) return;
  const std::vector<Chaine> sujet = TPublisherServeurHttp::EvenementServeurHttp(ESHTTP_OnChangementPublication);
  if (AAbonner) FAbonne = std::make_unique<TAbonnePublicationFiche>(*this);
  FGestionPublication->GetPublisher()->AbonnerOuDesabonner(AAbonner, TOpenArray<Chaine>(sujet.data(), sujet.size()),
                                                           FAbonne->Callback());
  if (!AAbonner) FAbonne.reset();
}

void TFicheServeurHttp::Actualiser() {
  ActiverBoutons(true);
  AfficherEtatPublication();
  if (auto* affichage = dynamic_cast<IAffichageTemporaire*>(FFrameCourante)) affichage->Actualiser();
}

void TFicheServeurHttp::ActiverBoutons(bool AActiver) {
  for (TControl* controle : std::initializer_list<TControl*>{FBtnActivation, FBtnParametres, FBtnParametresSecurite,
                                                              FBtnParametresENT})
    controle->SetEnabled(AActiver);
}

void TFicheServeurHttp::AfficherFrame(TFabriqueCadreBandeau AFabrique, TMKFlatBoutonImage* ABouton) {
  delete std::exchange(FFrameCourante, nullptr);
  if (AFabrique != nullptr) {
    TMKbsSkinData* donnees = nullptr;
    if (const IPtr<IGestionSkin> skins = I_GestionSkin::GestionSkin()) donnees = skins->GetSkinData(0);
    FFrameCourante = TMKSkinFrame::Creer(AFabrique, this, donnees);
    FFrameCourante->Hide();
    FHauteurFrame = FFrameCourante->Height();
    FFrameCourante->SetParent(FBoiteCadre);
    FBoiteCadre->DefilerVers(0, 0);
    FBoiteCadre->Show();
    PlacerFrame();
    FFrameCourante->Show();
  }
  FImage1->SetVisible(FFrameCourante == nullptr);
  FBoiteCadre->SetVisible(FFrameCourante != nullptr);
  ABouton->SetDown(true);
  MettreEnEvidenceBouton(ABouton);
}

void TFicheServeurHttp::PlacerFrame() {
  if (FFrameCourante == nullptr || FFrameCourante->Parent() != FBoiteCadre) return;
  FFrameCourante->SetBounds(0, 0, FBoiteCadre->ClientWidth(), std::max(FBoiteCadre->ClientHeight(), FHauteurFrame));
}

void TFicheServeurHttp::PlacerBoutonsBandeau() {
  int32_t droite = FPanelTitre->Width() - cMargeBandeau;
  for (TMKFlatBoutonImage* bouton : {FBtnParametresSecurite, FBtnParametresENT, FBtnParametres, FBtnAccueil}) {
    bouton->SetLeft(droite - bouton->Width());
    droite = bouton->Left();
  }
}

void TFicheServeurHttp::SetNomBase(const Chaine& ANomBase) { FLabelNomBase->SetCaption(ANomBase); }

bool TFicheServeurHttp::ConnecterAdministrateur() {
  return FAuthentificationAdmin != nullptr && FAuthentificationAdmin->Authentifier();
}

bool TFicheServeurHttp::SaisieEnCours() {
  if (I_Saisies::SaisieActive() == nullptr) return false;
  I_Saisies::SignalerClicBouton(0);
  return true;
}

void TFicheServeurHttp::ActiverCommandesService() {
  const TServiceNTMorvane& service = ServiceNTMorvane();
  const uint32_t etat = TServiceControlManager::EtatDuServiceNT(service);
  FCmdEnregistrerLeService->Enabled = etat == 0;
  FCmdDesEnregistrerLeService->Enabled = etat != 0;
}

void TFicheServeurHttp::FormActivate() {
  SetBounds(Left(), Top(), cLargeurActivation, cHauteurActivation);
}

bool TFicheServeurHttp::EvenementFenetre(QEvent* AEvenement) {
  if (AEvenement->type() == QEvent::WindowActivate) {
    FormActivate();
  } else if (AEvenement->type() == QEvent::Close && !FormCloseQuery()) {
    AEvenement->ignore();
    return true;
  }
  return false;
}

bool TFicheServeurHttp::FormCloseQuery() {
  if (SaisieEnCours()) return false;
  if (FContexte.EstConnecte && FContexte.EstConnecte()) return ConnecterAdministrateur();
  return true;
}

void TFicheServeurHttp::DoShow() {
  FormActivate();
  TCustomForm::DoShow();
}

void TFicheServeurHttp::DoClose() {
  TCustomForm::DoClose();
  FormClose();
}

void TFicheServeurHttp::FormClose() {
  if (FGestionPublication != nullptr && FGestionPublication->GetPublicationActive()) ArreterLaPublication();
  if (FContexte.TerminerApplication) FContexte.TerminerApplication();
}

bool TFicheServeurHttp::WMQueryEndSession() {
  if (EnServiceNT()) return true;
  return FormCloseQuery();
}

void TFicheServeurHttp::Quitter1Click() { Close(); }

void TFicheServeurHttp::Activerleserveur1Click() {
  if (SaisieEnCours()) return;
  if (!ConnecterAdministrateur()) return;
  if (FGestionPublication != nullptr && FGestionPublication->GetPublicationActive())
    ArreterLaPublication();
  else
    DemarrerLaPublication();
}

namespace {

// The journal line, the manager's lines indented under it, the failure
// shown; the indentation taken back whatever happens.
void ActionPublication(IGestionPublicationServeurHttp* AGestion, const TResourceString& ALigne, bool ADemarrer) {
  TJournalHttpPeriodiqueSimple* journal = JournalApplication();
  if (journal != nullptr) journal->EcrireSiActif(LoadResString(ALigne));
  TJournalHttpPeriodiqueSimple::Indenter(journal);
  try {
    if (AGestion != nullptr) {
      if (ADemarrer)
        AGestion->Publier();
      else
        AGestion->Arreter();
    }
  } catch (const ExceptionPublicationServeurHttp& E) {
    Information(E.Message(), E.Titre());
  } catch (const Exception& E) {
    Information(E.Message());
  } catch (...) {
    TJournalHttpPeriodiqueSimple::Desindenter(journal);
    throw;
  }
  TJournalHttpPeriodiqueSimple::Desindenter(journal);
}

}  // namespace

void TFicheServeurHttp::DemarrerLaPublication() {
  ActionPublication(FGestionPublication, rsEcrDemarrageManuel, true);
}

void TFicheServeurHttp::ArreterLaPublication() { ActionPublication(FGestionPublication, rsEcrArretManuel, false); }

void TFicheServeurHttp::BtnAccueilClick() {
  if (SaisieEnCours()) return;
  ActiverBoutons(true);
  if (FBtnActivation->CanFocus()) FBtnActivation->SetFocus();
  AfficherFrame(nullptr, FBtnAccueil);
}

void TFicheServeurHttp::OuvrirCadre(TypeCadreBandeau ACadre, TMKFlatBoutonImage* ABouton) {
  if (SaisieEnCours()) return;
  if (!ConnecterAdministrateur()) {
    // As the home button, without asking the kit again.
    ActiverBoutons(true);
    if (FBtnActivation->CanFocus()) FBtnActivation->SetFocus();
    AfficherFrame(nullptr, FBtnAccueil);
    return;
  }
  AfficherFrame(FabriqueCadre(ACadre), ABouton);
  // A maker that gave nothing still leaves the home picture hidden.
  FImage1->SetVisible(false);
}

void TFicheServeurHttp::BtnParametresClick() { OuvrirCadre(TypeCadreBandeau::CB_Publication, FBtnParametres); }

void TFicheServeurHttp::BtnParametresENTClick() { OuvrirCadre(TypeCadreBandeau::CB_ENT, FBtnParametresENT); }

void TFicheServeurHttp::BtnParametresSecuriteClick() {
  OuvrirCadre(TypeCadreBandeau::CB_Securite, FBtnParametresSecurite);
}

void TFicheServeurHttp::CmdEnregistrerLeServiceClick() {
  if (!ConnecterAdministrateur()) return;
  const TServiceNTMorvane& service = ServiceNTMorvane();
  ActionServiceElevee(true, NomProduit());
  if (TServiceControlManager::ServiceNTEstInstalle(service) && FContexte.DonneesClientExistent &&
      FContexte.DonneesClientExistent() && GFiche != nullptr) {
    const IPtr<IGestionParametresServiceNT> parametres = GetExtensionTypee<IGestionParametresServiceNT>();
    const IPtr<IInformationsConnexion> connexion = GetExtensionTypee<IInformationsConnexion>();
    if (parametres && connexion) {
      parametres->SetAdresseIPServeur(connexion->GetAdresse());
      parametres->SetPortTCPServeur(connexion->GetPort());
      TypeMotDePasseCrypte motDePasse{};
      connexion->GetMotDePasseEtendu(motDePasse);
      parametres->SetMotDePasse(motDePasse);
      motDePasse = TypeMotDePasseCrypte{};
    }
  }
  ActiverCommandesService();
}

void TFicheServeurHttp::CmdDesEnregistrerLeServiceClick() {
  if (!ConnecterAdministrateur()) return;
  if (EnServiceNT()) {
    Information(Format(LoadResString(rsEcrServiceEnCours), {LoadResString(rsEcrNomProduit)}));
    return;
  }
  const TServiceNTMorvane& service = ServiceNTMorvane();
  ActionServiceElevee(false, NomProduit());
  static const std::array<const TResourceString*, 8> kTextes{&rsEcrServiceEtat0, &rsEcrServiceEtat1,
                                                              &rsEcrServiceEtat2, &rsEcrServiceEtat3,
                                                              &rsEcrServiceEtat4, &rsEcrServiceEtat5,
                                                              &rsEcrServiceEtat6, &rsEcrServiceEtat7};
  const uint32_t etat = TServiceControlManager::EtatDuServiceNT(service);
  if (etat < kTextes.size()) Information(Format(LoadResString(*kTextes[etat]), {service.Titre()}));
  const bool installe = TServiceControlManager::ServiceNTEstInstalle(service);
  FCmdEnregistrerLeService->Enabled = !installe || etat == 0;
  FCmdDesEnregistrerLeService->Enabled = installe && etat != 0;
}

TMKFicheParametrageMorvane* TFicheServeurHttp::CmdOptionsDebugClick() {
  TMKbsSkinData* donnees = nullptr;
  if (const IPtr<IGestionSkin> skins = I_GestionSkin::GestionSkin()) donnees = skins->GetSkinData(0);
  return TMKFicheParametrageMorvane::AfficherOptions(
      {new TOptionsWrapperVIRAMEL(), new TOptionsWrapperServeurHttp(), new TOptionsWrapperImpressionVIRAMEL(),
       new TOptionsWrapperCommunProduits(), new TOptionsWrapperCommunProduitsFichiersInternet(),
       new TOptionsWrapperCommunProduitsServeurHttp(), new TOptionsWrapperTarvik(), new TOptionsWrapperLibrairies()},
      LoadResString(rsEcrOptionsDynamiques), true, donnees);
}

void TFicheServeurHttp::CmdActiverDesactiverVerificateurBaseClick() {
  TNetBase* base = ListeNetBases::NetBaseCourante();
  const IPtr<IVerifiable> verifiable = base != nullptr ? base->GetVerificateur() : IPtr<IVerifiable>();
  if (!verifiable) return;
  ::MenuMorvane::TMenuItem etat{FCmdActiverDesactiverVerificateurBase->Checked};
  TMenuMorvane::ActiverDesactiverVerificateurBase(&etat, verifiable.get());
  FCmdActiverDesactiverVerificateurBase->Checked = etat.Checked;
}

void TFicheServeurHttp::CmdBoucleInfinieClick() {
  Chaine texte = u"60";
  if (!GDemandeTexte(LoadResString(rsEcrTempsBoucleInfinie), LoadResString(rsEcrSaisirSecondes), texte) ||
      texte.empty())
    return;
  int32_t secondes = 0;
  if (!TryStrToInt(texte, secondes)) {
    MKMessagesAvecDelai::AfficherMessageNCheckBox(true, LoadResString(rsEcrPetitEffort), Chaine(), GBM_Alerte,
                                                  BM_Fermer);
    return;
  }
  EcnPrincipalServeurHttp::BoucleInfinie(secondes);
}

namespace EcnPrincipalServeurHttp {

TFicheServeurHttp* FicheServeurHttp() { return GFiche; }

void BoucleInfinie(int32_t ASecondes) {
  if (ASecondes <= 0) return;
  const auto fin = std::chrono::steady_clock::now() + std::chrono::seconds(ASecondes);
  // On purpose: the hosting tests measure a server that answers nothing.
  while (std::chrono::steady_clock::now() < fin) {
  }
}

void DefinirDemandeTexte(TDemandeTexte ADemande) { GDemandeTexte = ADemande != nullptr ? ADemande : &DemandeTexteParDefaut; }

void DefinirEstRoot(TEstRoot AEstRoot) { GEstRoot = AEstRoot != nullptr ? AEstRoot : &EstRootParDefaut; }

bool FermerFenetres(TObject* AFiche) {
  if (QApplication::instance() == nullptr) return false;
  TObject* garder = AFiche != nullptr ? AFiche : GFiche;
  bool ferme = false;
  for (QWidget* fenetre : QApplication::topLevelWidgets()) {
    auto* widget = dynamic_cast<TWidgetControle*>(fenetre);
    auto* fiche = widget != nullptr ? dynamic_cast<TCustomForm*>(widget->Controle()) : nullptr;
    if (fiche == nullptr) {
      // A window of the process that is no form (a platform dialog):
      // Escape, then closed.
      if (fenetre->isVisible() && fenetre->isWindow()) {
        fenetre->close();
        ferme = true;
      }
      continue;
    }
    if (fiche == garder || fiche->Name == u"FicheProfile") continue;
    if (!fenetre->isVisible() && fiche->Name != u"AttenteReponseServeur") continue;
    // The main window is the program: closing it would end it.
    if (fiche == GFiche) continue;
    const bool modale = fiche->EstModale();
    fiche->SetModalResult(mrCancel);
    if (!modale) fiche->Hide();
    ferme = true;
  }
  return ferme;
}

}  // namespace EcnPrincipalServeurHttp
