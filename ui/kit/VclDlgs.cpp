#include "ui/kit/VclDlgs.h"

#include <QtCore/QDir>
#include <QtCore/QEvent>
#include <QtCore/QFileInfo>
#include <QtGui/QPainter>
#include <QtGui/QScreen>
#include <QtWidgets/QApplication>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QToolTip>

#include <algorithm>
#include <memory>

#include "platform/Conversions.h"
#include "platform/ApplicationPlateforme.h"
#include "ui/kit/Fenetrage.h"
#include "ui/kit/QtKit.h"
#include "ui/kit/RessourcesKit.h"
#include "ui/kit/SurveillanceArretModale.h"

MK_DEFINIR_CLASSE(TChoixRepertoireDialog, TOpenDialog, nullptr)
MK_DEFINIR_CLASSE(TCustomConteneursOpenDialog, TOpenDialog, nullptr)
MK_DEFINIR_CLASSE(TCustomCheckBoxOpenDialog, TCustomConteneursOpenDialog, nullptr)
MK_DEFINIR_CLASSE(TCustomCheckBoxSaveDialog, TCustomCheckBoxOpenDialog, nullptr)
MK_DEFINIR_CLASSE(TPanelEdit, TWinControl, nullptr)
MK_DEFINIR_CLASSE(TParametreZipSaveDialog, TCustomCheckBoxSaveDialog, nullptr)
MK_DEFINIR_CLASSE(TCustomizeOpenDialog, TOpenDialog, nullptr)
MK_DEFINIR_CLASSE(TCustomizeSaveDialog, TSaveDialog, nullptr)

using QtKit::DepuisQt;
using QtKit::VersQt;

namespace {

// A name no file bears: the folder chooser's list shows folders only.
constexpr const char16_t* cNomBidon = u"RepertoireSeulement.zzz";
// The longest name kept from the folder's list.
constexpr size_t cLongueurNomSelectionne = 253;

bool DossierExiste(const Chaine& AChemin) { return !AChemin.empty() && QFileInfo(VersQt(AChemin)).isDir(); }

Chaine AvecSeparateur(const Chaine& AChemin) {
  return !AChemin.empty() && AChemin.back() == u'/' ? AChemin : AChemin + u'/';
}

// Hides and disables a control of the dialog's own.
void Retirer(QWidget* AWidget) {
  if (AWidget == nullptr) return;
  AWidget->hide();
  AWidget->setEnabled(false);
}

// Runs its handler after each resize of the watched window (not a move).
class TSuiviTaille final : public QObject {
 public:
  explicit TSuiviTaille(std::function<void()> ASurTaille) : FSurTaille(std::move(ASurTaille)) {}

 protected:
  bool eventFilter(QObject*, QEvent* AEvenement) override {
    if (AEvenement->type() == QEvent::Resize) FSurTaille();
    return false;
  }

 private:
  std::function<void()> FSurTaille;
};

}  // namespace

// ------------------------------------------------------------ TChoixRepertoireDialog

TChoixRepertoireDialog::TChoixRepertoireDialog(TComponent* AOwner) : TOpenDialog(AOwner) {
  FFileName = cNomBidon;
  FFilter = LoadResString(rsVclDlgsFiltreBidon);
  DefaultExt = u"zzz";
  Options = {ofPathMustExist};
  FPanelNew = new TDlgPanel(this);
  FPanelNew->Name = u"PanelNew";
  FButtonAction = new TDlgButton(this);
  FButtonAction->Name = u"ButtonAction";
  FButtonAction->SetParent(FPanelNew);
  FButtonAction->SetAlign(TAlign::alClient);
  FButtonAction->OnClick = [this] { ButtonActionClick(); };
}

Chaine TChoixRepertoireDialog::FileName() const { return LoadResString(rsVclDlgsNePasToucher); }

Chaine TChoixRepertoireDialog::Filter() const { return LoadResString(rsVclDlgsNePasToucher); }

bool TChoixRepertoireDialog::Execute() {
  if (!Options.Contient(ofOldStyleDialog)) {
    // The current directory is the folder chosen with ActualiseCurrentDir,
    // and stays what it was without, whatever the file dialog did with it.
    const QString avant = QDir::currentPath();
    const bool confirme = TOpenDialog::Execute();
    QDir::setCurrent(confirme && ActualiseCurrentDir ? VersQt(FullPath) : avant);
    return confirme;
  }
  // The plain folder dialog, where folders may be made.
  auto proprietaire = std::make_unique<QFileDialog>();
  QFileDialog& dialogue = *proprietaire;
  dialogue.setOption(QFileDialog::DontUseNativeDialog, true);
  dialogue.setOption(QFileDialog::ShowDirsOnly, true);
  dialogue.setFileMode(QFileDialog::Directory);
  dialogue.setWindowTitle(QtKit::VersQt(Title));
  dialogue.setDirectory(InitialDir.empty() ? QDir::currentPath() : VersQt(InitialDir));
  // A stop of the program cancels the dialog.
  const TSurveillanceArretModale surveillance([&dialogue] { dialogue.reject(); });
  if (ApplicationPlateforme::ArretDemande()) return false;
  bool accepte = false;
  if (!Fenetrage::ExecuterSaufPerte([&] { accepte = dialogue.exec() == QDialog::Accepted; })) {
    // The display lost: the dialog is left as it is.
    static_cast<void>(proprietaire.release());
    return false;
  }
  if (!accepte || dialogue.selectedFiles().isEmpty()) return false;
  FullPath = DepuisQt(QDir::cleanPath(dialogue.selectedFiles().first()));
  return true;
}

void TChoixRepertoireDialog::DoShow() {
  QFileDialog& d = Dialogue();
  QWidget* ok = BoutonOK();
  QWidget* annuler = BoutonAnnuler();
  if (!FDispose) {
    FDispose = true;
    // The action button in the Cancel button's place, Cancel just left of
    // it; the rows of the file's name and type go, the list takes their
    // room.
    QGridLayout& grille = Grille();
    auto* boutons = d.findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
    grille.removeWidget(boutons);
    boutons->setOrientation(Qt::Horizontal);
    auto* ligne = new QHBoxLayout;
    ligne->setSpacing(4);
    ligne->addStretch(1);
    ligne->addWidget(boutons);
    PrendreDansDialogue(*FPanelNew);
    ligne->addWidget(FPanelNew->Widget());
    grille.addLayout(ligne, 4, 0, 1, 3);
    for (const char* nom : {"fileNameLabel", "fileNameEdit", "fileTypeLabel", "fileTypeCombo"})
      Retirer(d.findChild<QWidget*>(QString::fromLatin1(nom)));
  }
  if (annuler != nullptr) {
    const QSize taille = annuler->sizeHint();
    FPanelNew->Widget()->setFixedSize(taille);
    FPanelNew->SetBounds(FPanelNew->Left(), FPanelNew->Top(), taille.width(), taille.height());
  }
  FPanelNew->Show();
  FButtonAction->SetCaption(!LabelToButtonAction.empty() ? LabelToButtonAction : CaptionBoutonOK());
  if (auto* bouton = qobject_cast<QPushButton*>(ok)) {
    bouton->setDefault(false);
    bouton->setAutoDefault(false);
  }
  Retirer(ok);
  FButtonAction->SetDefault(true);
  FullPath = Dossier();
  DoSelectionChange();
  TOpenDialog::DoShow();
}

void TChoixRepertoireDialog::DoClose() {
  QToolTip::hideText();
  TOpenDialog::DoClose();
}

void TChoixRepertoireDialog::DoFolderChange() {
  FullPath = Dossier();
  TOpenDialog::DoFolderChange();
  DoSelectionChange();
}

void TChoixRepertoireDialog::DoSelectionChange() {
  const std::vector<Chaine> noms = NomsSelectionnes();
  if (noms.empty()) {
    FButtonAction->SetEnabled(DossierExiste(FullPath));
    FNomSelectionne.clear();
  } else {
    FNomSelectionne = noms.front().substr(0, cLongueurNomSelectionne);
    FButtonAction->SetEnabled(DossierExiste(AvecSeparateur(FullPath) + FNomSelectionne));
  }
  TOpenDialog::DoSelectionChange();
}

void TChoixRepertoireDialog::ButtonActionClick() {
  FullPath = Dossier();
  if (!FNomSelectionne.empty()) FullPath = AvecSeparateur(FullPath) + FNomSelectionne;
  if (ActualiseCurrentDir) QDir::setCurrent(VersQt(FullPath));
  Terminer(true);
}

// ------------------------------------------------------------ TCustomConteneursOpenDialog

struct TCustomConteneursOpenDialog::TPrive {
  bool Dispose = false;
  // The dialog's size without the panels.
  QSize TailleDeBase;
  std::unique_ptr<TSuiviTaille> Suivi;
};

TCustomConteneursOpenDialog::TCustomConteneursOpenDialog(TComponent* AOwner)
    : TOpenDialog(AOwner), FPrive(std::make_unique<TPrive>()) {
  Options.Exclure(ofOldStyleDialog);
}

TCustomConteneursOpenDialog::~TCustomConteneursOpenDialog() = default;

TWinControl* TCustomConteneursOpenDialog::MonConteneurHaut() {
  if (FHaut == nullptr) FHaut = CreerConteneurHaut();
  return FHaut;
}

TWinControl* TCustomConteneursOpenDialog::MonConteneurMilieu() {
  if (FMilieu == nullptr) FMilieu = CreerConteneurMilieu();
  return FMilieu;
}

TWinControl* TCustomConteneursOpenDialog::CreerConteneurHaut() {
  auto* panneau = new TDlgPanel(this);
  panneau->Name = u"MonConteneurHaut";
  return panneau;
}

TWinControl* TCustomConteneursOpenDialog::CreerConteneurMilieu() {
  auto* panneau = new TDlgPanel(this);
  panneau->Name = u"MonConteneurMilieu";
  return panneau;
}

void TCustomConteneursOpenDialog::DoShow() {
  QFileDialog& d = Dialogue();
  TWinControl* haut = MonConteneurHaut();
  TWinControl* milieu = MonConteneurMilieu();
  if (!FPrive->Dispose) {
    FPrive->Dispose = true;
    FPrive->TailleDeBase = d.size();
    // The top panel above every control of the dialog, the middle one
    // between the file list (row 1, row 2 once shifted) and the name's row.
    DecalerLignes(0, 1);
    PlacerDansGrille(*haut, 0, 0, 1, 3);
    DecalerLignes(3, 1);
    PlacerDansGrille(*milieu, 3, 0, 1, 3);
    FPrive->Suivi = std::make_unique<TSuiviTaille>([this] {
      if (OnConteneurHautRetaille) OnConteneurHautRetaille(*this);
      if (OnConteneurMilieuRetaille) OnConteneurMilieuRetaille(*this);
    });
    d.installEventFilter(FPrive->Suivi.get());
  }
  int32_t croissance = 0;
  haut->SetVisible(PanelHautVisible);
  haut->Widget()->setVisible(PanelHautVisible);
  if (PanelHautVisible) {
    haut->Widget()->setFixedHeight(HauteurHaut);
    croissance += HauteurHaut;
  }
  milieu->SetVisible(PanelMilieuVisible);
  milieu->Widget()->setVisible(PanelMilieuVisible);
  if (PanelMilieuVisible) {
    milieu->Widget()->setFixedHeight(HauteurMilieu);
    croissance += HauteurMilieu + 3;
  }
  d.resize(FPrive->TailleDeBase.width(), FPrive->TailleDeBase.height() + croissance);
  TOpenDialog::DoShow();
}

void TCustomConteneursOpenDialog::DoClose() {
  Options.Exclure(ofEnableSizing);
  TOpenDialog::DoClose();
}

// ------------------------------------------------------------ TCustomCheckBoxOpenDialog

TCustomCheckBoxOpenDialog::TCustomCheckBoxOpenDialog(TComponent* AOwner) : TCustomConteneursOpenDialog(AOwner) {
  HauteurMilieu = 30;
  PanelHautVisible = false;
  FGroupBoxParametre = new TDlgGroupBox(this);
  FGroupBoxParametre->Name = u"GroupBoxParametres";
  FGroupBoxParametre->SetParent(MonConteneurMilieu());
  FGroupBoxParametre->SetAlign(TAlign::alClient);
  TFont gras = FGroupBoxParametre->Font();
  gras.Style.Inclure(fsBold);
  FGroupBoxParametre->SetFont(gras);
  FGroupBoxParametre->SetCaption(LoadResString(rsVclDlgsParametres));
  TFont normale = gras;
  normale.Style.Exclure(fsBold);
  for (int32_t i = 0; i < kNombreMaxParametres; ++i) {
    auto* parametre = new TDlgCheckBox(this);
    const Chaine numero = IntToStr(i + 1);
    parametre->Name = u"Parametre" + Chaine(numero.size() < 2 ? u"0" : u"") + numero;
    parametre->SetParent(FGroupBoxParametre);
    parametre->SetFont(normale);
    parametre->SetBounds(10, 20 * (i + 1), std::max(0, FGroupBoxParametre->Width() - 15), 17);
    parametre->SetCaption(LoadResString(rsVclDlgsParametre) + numero);
    FParametres[i] = parametre;
  }
  // The boxes keep the group box's width as the dialog lays it out.
  FGroupBoxParametre->OnResize = [this] {
    for (TDlgCheckBox* parametre : FParametres)
      parametre->SetBounds(parametre->Left(), parametre->Top(), std::max(0, FGroupBoxParametre->Width() - 15),
                           parametre->Height());
  };
}

void TCustomCheckBoxOpenDialog::SetNombreDeParametre(int32_t ANombre) {
  FNombreDeParametre = std::clamp(ANombre, 0, kNombreMaxParametres);
}

TDlgCheckBox* TCustomCheckBoxOpenDialog::Parametre(int32_t ANumero) const {
  return ANumero >= 1 && ANumero <= kNombreMaxParametres ? FParametres[ANumero - 1] : nullptr;
}

void TCustomCheckBoxOpenDialog::DoShow() {
  for (int32_t i = 0; i < kNombreMaxParametres; ++i) {
    TDlgCheckBox* parametre = FParametres[i];
    parametre->SetBounds(parametre->Left(), 20 * (i + 1), parametre->Width(), parametre->Height());
    parametre->SetVisible(i < FNombreDeParametre);
  }
  HauteurMilieu = 20 * FNombreDeParametre + 30;
  TCustomConteneursOpenDialog::DoShow();
}

TCustomCheckBoxSaveDialog::TCustomCheckBoxSaveDialog(TComponent* AOwner) : TCustomCheckBoxOpenDialog(AOwner) {}

// ------------------------------------------------------------ TPanelEdit

TPanelEdit::TPanelEdit(TComponent* AOwner) : TWinControl(AOwner) {
  SetColor(0xFFFFFF);
  SetHeight(25);
}

void TPanelEdit::Paint(QPainter& APeintre) {
  // Two lowered bevels, outer then inner.
  const QRect r = Widget()->rect();
  const QColor ombre(0x80, 0x80, 0x80), sombre(0x40, 0x40, 0x40), clair(0xFF, 0xFF, 0xFF), lumiere(0xE3, 0xE3, 0xE3);
  auto biseau = [&](const QRect& ARect, const QColor& AHautGauche, const QColor& ABasDroit) {
    APeintre.setPen(AHautGauche);
    APeintre.drawLine(ARect.topLeft(), ARect.topRight());
    APeintre.drawLine(ARect.topLeft(), ARect.bottomLeft());
    APeintre.setPen(ABasDroit);
    APeintre.drawLine(ARect.bottomLeft(), ARect.bottomRight());
    APeintre.drawLine(ARect.topRight(), ARect.bottomRight());
  };
  biseau(r, ombre, clair);
  biseau(r.adjusted(1, 1, -1, -1), sombre, lumiere);
  APeintre.setPen(QtKit::CouleurQt(Font().Color));
  APeintre.setFont(QtKit::PoliceQt(Font()));
  APeintre.drawText(r.adjusted(2, 2, -2, -2), Qt::AlignLeft | Qt::AlignVCenter, VersQt(Caption()));
}

void TPanelEdit::DblClick() {
  TWinControl::DblClick();
  EditionEnPlace::Editer(*this, *this, kLongueurMax);
}

// ------------------------------------------------------------ TParametreZipSaveDialog

namespace {

// The browse dialog: placed at half the width and a quarter of the height
// of the active window's screen (the first screen without one), its size
// kept.
class TParcourirOpenDialog final : public TOpenDialog {
 public:
  using TOpenDialog::TOpenDialog;

 protected:
  void DoShow() override {
    QScreen* ecran = nullptr;
    if (QWidget* active = QApplication::activeWindow()) ecran = active->screen();
    if (ecran == nullptr) ecran = QGuiApplication::primaryScreen();
    if (ecran != nullptr) {
      const QRect zone = ecran->geometry();
      Dialogue().move(zone.left() + zone.width() / 2, zone.top() + zone.height() / 4);
    }
    TOpenDialog::DoShow();
  }
};

}  // namespace

TParametreZipSaveDialog::TParametreZipSaveDialog(TComponent* AOwner) : TCustomCheckBoxSaveDialog(AOwner) {
  HauteurHaut = 25;
  PanelHautVisible = true;
  Parametre01()->SetCaption(LoadResString(rsVclDlgsAvecLesPhotos));
  Parametre02()->SetCaption(LoadResString(rsVclDlgsAvecLesLettresTypes));
  Parametre03()->SetCaption(LoadResString(rsVclDlgsAvecLesCourriersArchives));
  Parametre04()->SetCaption(LoadResString(rsVclDlgsAvecLesDocumentsJoints));
  TWinControl* haut = MonConteneurHaut();
  FPanelGauche = new TDlgPanel(this);
  FPanelGauche->SetParent(haut);
  FPanelGauche->SetWidth(93);
  FPanelGauche->SetAlign(TAlign::alLeft);
  FLabel = new TDlgLabel(this);
  FLabel->SetParent(FPanelGauche);
  FLabel->SetCaption(LoadResString(rsVclDlgsBaseACompacter));
  FLabel->SetAlign(TAlign::alClient);
  FPanelDroit = new TDlgPanel(this);
  FPanelDroit->SetParent(haut);
  FPanelDroit->SetWidth(90);
  FPanelDroit->SetAlign(TAlign::alRight);
  FBoutonParcourir = new TDlgButton(this);
  FBoutonParcourir->SetParent(FPanelDroit);
  FBoutonParcourir->SetCaption(LoadResString(rsVclDlgsParcourir));
  FBoutonParcourir->SetBounds(10, 0, FPanelDroit->Width() - 10, 25);
  FBoutonParcourir->OnClick = [this] { Parcourir(); };
  FEditSource = new TPanelEdit(this);
  FEditSource->Name = u"PanelEdit";
  FEditSource->SetParent(haut);
  FEditSource->SetAlign(TAlign::alClient);
  FParcourirOpenDialog = new TParcourirOpenDialog(this);
  FParcourirOpenDialog->Name = u"ParcourirOpenDialog";
}

Chaine TParametreZipSaveDialog::NomZip(const Chaine& ABase) {
  const QFileInfo base(VersQt(ABase));
  const QString extension = base.suffix();
  const QString nom = VersQt(ABase);
  if (extension.isEmpty()) return DepuisQt(nom + QStringLiteral(".zip"));
  return DepuisQt(nom.left(nom.size() - extension.size() - 1) + u'(' + extension + QStringLiteral(").zip"));
}

void TParametreZipSaveDialog::DoShow() {
  GroupBoxParametre()->SetCaption(LoadResString(rsVclDlgsOptionsDeCompactage));
  FLabel->SetAlign(TAlign::alNone);
  FLabel->SetBounds(0, 5, FPanelGauche->Width(), HauteurTexte(FLabel->Font(), FLabel->Caption()));
  TCustomCheckBoxSaveDialog::DoShow();
}

void TParametreZipSaveDialog::Parcourir() {
  TOpenDialog& parcourir = *FParcourirOpenDialog;
  parcourir.Options = Options;
  parcourir.Options.Exclure(ofEnableSizing);
  if (!parcourir.Execute()) return;
  const Chaine base = parcourir.FileName();
  FEditSource->SetCaption(u" " + base);
  const Chaine zip = NomZip(base);
  SetFileName(zip);
  // In the dialog shown: the zip's folder, its bare name in the name box.
  QFileDialog& d = Dialogue();
  d.selectFile(VersQt(zip));
  if (auto* nom = d.findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
    nom->setText(QFileInfo(VersQt(zip)).fileName());
}

// ------------------------------------------------------------ TCustomizeOpenDialog / TCustomizeSaveDialog

TCustomizeOpenDialog::TCustomizeOpenDialog(TComponent* AOwner, TSurAffichageDialogue AOnShow, const Chaine& ACaption)
    : TOpenDialog(AOwner), FCaption(&ACaption) {
  if (AOnShow) OnShow = std::move(AOnShow);
}

TCustomizeSaveDialog::TCustomizeSaveDialog(TComponent* AOwner, TSurAffichageDialogue AOnShow, const Chaine& ACaption)
    : TSaveDialog(AOwner), FCaption(&ACaption) {
  if (AOnShow) OnShow = std::move(AOnShow);
}
