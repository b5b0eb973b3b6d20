#include "ui/kit/DialoguesFichier.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QElapsedTimer>
#include <QtCore/QFileInfo>
#include <QtCore/QItemSelectionModel>
#include <QtCore/QPointer>
#include <QtCore/QSortFilterProxyModel>
#include <QtCore/QThread>
#include <QtCore/QTimer>
#include <QtGui/QFileSystemModel>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QListView>
#include <QtWidgets/QPushButton>

#include <algorithm>
#include <tuple>

#include "foundation/ChaineUtil.h"
#include "link/MessagesAvecDelai.h"
#include "platform/ApplicationPlateforme.h"
#include "platform/Format.h"
#include "ui/kit/Fenetrage.h"
#include "ui/kit/QtKit.h"
#include "ui/kit/RessourcesKit.h"
#include "ui/kit/SurveillanceArretModale.h"

MK_DEFINIR_CLASSE(TOpenDialog, TComponent, nullptr)
MK_DEFINIR_CLASSE(TSaveDialog, TOpenDialog, nullptr)
MK_DEFINIR_CLASSE(TDlgPanel, TWinControl, nullptr)
MK_DEFINIR_CLASSE(TDlgLabel, TControl, nullptr)
MK_DEFINIR_CLASSE(TDlgButton, TWinControl, nullptr)
MK_DEFINIR_CLASSE(TDlgCheckBox, TWinControl, nullptr)
MK_DEFINIR_CLASSE(TDlgGroupBox, TWinControl, nullptr)

using QtKit::DepuisQt;
using QtKit::VersQt;

std::function<void(TOpenDialog&)> TOpenDialog::ApresAffichage;

namespace {

// The confirmation box's Yes.
constexpr int32_t cOuiCreationFichier = 6;

// "description | *.a; *.b" is written with blanks a filter does not hold.
Chaine SansBlancsAutour(const Chaine& ATexte) {
  const size_t debut = ATexte.find_first_not_of(u' ');
  if (debut == Chaine::npos) return Chaine();
  return ATexte.substr(debut, ATexte.find_last_not_of(u' ') - debut + 1);
}

QStringList FiltresQt(const Chaine& AFiltre) {
  QStringList filtres;
  for (const Chaine& filtre : TOpenDialog::FiltresDialogue(AFiltre)) filtres << VersQt(filtre);
  return filtres;
}

Chaine AvecSeparateurFinal(const QString& ADossier) {
  Chaine dossier = DepuisQt(ADossier);
  if (dossier.empty() || dossier.back() != u'/') dossier += u'/';
  return dossier;
}

// Qt's dialog as the platform's asks: a save dialog may confirm the name of
// a file that does not exist before it takes it.
class TFenetreDialogueFichier final : public QFileDialog {
 public:
  // False: the dialog stays open.
  std::function<bool(const QString& AFichier)> ConfirmerNouveau;

 protected:
  void accept() override {
    if (ConfirmerNouveau && acceptMode() == QFileDialog::AcceptSave) {
      const QStringList choix = selectedFiles();
      // A folder typed opens it: no question.
      if (!choix.isEmpty() && !QFileInfo::exists(choix.first()) && !ConfirmerNouveau(choix.first())) return;
    }
    QFileDialog::accept();
  }
};

// The folder's list without its read-only files while Masquer is on.
class TFiltreLectureSeule final : public QSortFilterProxyModel {
 public:
  void SetMasquer(bool AMasquer) {
    if (AMasquer == FMasquer) return;
    FMasquer = AMasquer;
    invalidateFilter();
  }

 protected:
  bool filterAcceptsRow(int ALigne, const QModelIndex& AParent) const override {
    if (!FMasquer) return true;
    const auto* modele = qobject_cast<const QFileSystemModel*>(sourceModel());
    if (modele == nullptr) return true;
    const QModelIndex index = modele->index(ALigne, 0, AParent);
    if (modele->isDir(index)) return true;
    // The system's form of a read-only file: no write permission for anyone.
    constexpr QFileDevice::Permissions ecriture =
        QFileDevice::WriteOwner | QFileDevice::WriteGroup | QFileDevice::WriteOther;
    return (modele->permissions(index) & ecriture) != 0;
  }

 private:
  bool FMasquer = false;
};

}  // namespace

struct TOpenDialog::TPrive {
  std::unique_ptr<TFenetreDialogueFichier> Dialogue;
  // Installed with the first ofHideReadOnly, then kept.
  TFiltreLectureSeule* Filtre = nullptr;
  // The list's selection model whose changes are followed.
  QPointer<QItemSelectionModel> Selection;
  // The controls put in the dialog's window: taken out of it before it goes.
  std::vector<QPointer<QWidget>> Places;
  // Set while Execute shows the dialog.
  bool EnCours = false;
};

TOpenDialog::TOpenDialog(TComponent* AOwner) : TComponent(AOwner), F(std::make_unique<TPrive>()) {}

TOpenDialog::~TOpenDialog() {
  for (const QPointer<QWidget>& widget : F->Places)
    if (widget) {
      widget->hide();
      widget->setParent(nullptr);
    }
  F->Dialogue.reset();
}

QFileDialog& TOpenDialog::Dialogue() {
  if (!F->Dialogue) Preparer();
  return *F->Dialogue;
}

void TOpenDialog::Preparer() {
  F->Dialogue = std::make_unique<TFenetreDialogueFichier>();
  QFileDialog& d = *F->Dialogue;
  d.setOption(QFileDialog::DontUseNativeDialog, true);
  d.setOption(QFileDialog::HideNameFilterDetails, true);
  d.setAcceptMode(ModeEnregistrement() ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  d.setLabelText(QFileDialog::LookIn, VersQt(LoadResString(rsDialogueRegarderDans)));
  d.setLabelText(QFileDialog::FileName, VersQt(LoadResString(rsDialogueNomFichier)));
  d.setLabelText(QFileDialog::FileType, VersQt(LoadResString(rsDialogueTypeFichier)));
  d.setLabelText(QFileDialog::Accept,
                 VersQt(LoadResString(ModeEnregistrement() ? rsDialogueEnregistrer : rsDialogueOuvrir)));
  d.setLabelText(QFileDialog::Reject, VersQt(LoadResString(rsDialogueAnnuler)));
  // Every change of folder (the list, the path box, the history) goes
  // through the dialog's file model.
  if (auto* modele = d.findChild<QFileSystemModel*>())
    QObject::connect(modele, &QFileSystemModel::rootPathChanged, &d, [this] { DoFolderChange(); });
  SuivreSelection();
}

void TOpenDialog::SuivreSelection() {
  QFileDialog& d = *F->Dialogue;
  auto* liste = d.findChild<QListView*>(QStringLiteral("listView"));
  if (liste == nullptr || liste->selectionModel() == nullptr || liste->selectionModel() == F->Selection) return;
  F->Selection = liste->selectionModel();
  QObject::connect(F->Selection, &QItemSelectionModel::selectionChanged, &d, [this] { DoSelectionChange(); });
}

bool TOpenDialog::ConfirmerCreation(const Chaine& AFichier) const {
  return MKMessagesAvecDelai::AfficherMessageNCheckBox(true, Format(LoadResString(rsDialogueCreerFichier), {AFichier}),
                                                       Title, GBM_Confirmation, BM_Oui | BM_Non) == cOuiCreationFichier;
}

bool TOpenDialog::Execute() {
  QFileDialog& d = Dialogue();
  d.setWindowTitle(VersQt(Title));
  d.setOption(QFileDialog::DontConfirmOverwrite, !Options.Contient(ofOverwritePrompt));
  d.setFileMode(Options.Contient(ofFileMustExist) && !ModeEnregistrement() ? QFileDialog::ExistingFile
                                                                            : QFileDialog::AnyFile);
  d.setSizeGripEnabled(Options.Contient(ofEnableSizing));
  if (Options.Contient(ofHideReadOnly) && F->Filtre == nullptr) {
    // The views take the filter as their model: their selection is followed
    // again.
    F->Filtre = new TFiltreLectureSeule;
    d.setProxyModel(F->Filtre);
    SuivreSelection();
  }
  if (F->Filtre != nullptr) F->Filtre->SetMasquer(Options.Contient(ofHideReadOnly));
  F->Dialogue->ConfirmerNouveau = nullptr;
  if (Options.Contient(ofCreatePrompt))
    F->Dialogue->ConfirmerNouveau = [this](const QString& AFichier) { return ConfirmerCreation(DepuisQt(AFichier)); };
  const QStringList filtres = FiltresQt(FFilter);
  d.setNameFilters(filtres.isEmpty() ? QStringList{QStringLiteral("(*)")} : filtres);
  if (FilterIndex >= 1 && FilterIndex <= filtres.size()) d.selectNameFilter(filtres[FilterIndex - 1]);
  d.setDefaultSuffix(VersQt(DefaultExt));
  d.setDirectory(InitialDir.empty() ? QDir::currentPath() : VersQt(InitialDir));
  // A name with a folder opens that folder; a bare name is only typed.
  d.selectFile(VersQt(FFileName));
  if (auto* nom = d.findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
    nom->setText(QFileInfo(VersQt(FFileName)).fileName());
  DoShow();
  if (!Options.Contient(ofEnableSizing)) {
    d.setMinimumSize(0, 0);
    d.setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    d.adjustSize();
    d.setFixedSize(d.size());
  }
  // The test hook once the dialog is on the screen.
  QPointer<QFileDialog> garde(&d);
  QTimer::singleShot(0, &d, [this] {
    if (ApresAffichage) ApresAffichage(*this);
  });
  F->EnCours = true;
  bool confirme = false;
  {
    // A stop of the program cancels the dialog.
    const TSurveillanceArretModale surveillance([garde] {
      if (garde) garde->reject();
    });
    if (!ApplicationPlateforme::ArretDemande() &&
        !Fenetrage::ExecuterSaufPerte([&] { confirme = d.exec() == QDialog::Accepted; })) {
      // The display lost: the dialog is left as it is.
      F->EnCours = false;
      static_cast<void>(F->Dialogue.release());
      return false;
    }
  }
  F->EnCours = false;
  if (!garde) return false;
  DoClose();
  if (confirme) {
    const QStringList choix = d.selectedFiles();
    if (!choix.isEmpty()) FFileName = DepuisQt(QDir::cleanPath(choix.first()));
    const qsizetype index = filtres.indexOf(d.selectedNameFilter());
    if (index >= 0) FilterIndex = static_cast<int32_t>(index) + 1;
    // As the platform's dialogs do: the next dialog without an initial
    // folder opens where this one ended.
    if (!Options.Contient(ofNoChangeDir) && !choix.isEmpty())
      QDir::setCurrent(QFileInfo(choix.first()).absolutePath());
  }
  return confirme;
}

bool TOpenDialog::Affiche() const { return F->Dialogue && F->Dialogue->isVisible(); }

std::vector<Chaine> TOpenDialog::FiltresDialogue(const Chaine& AFiltre) {
  std::vector<Chaine> filtres;
  // The pieces between separators, empty ones included.
  const TDynArray<Chaine> morceaux = ChaineUtil::Decouper(AFiltre, u"|", -1);
  for (int32_t i = 0; i + 1 < morceaux.Length(); i += 2) {
    Chaine motifs;
    for (const Chaine& motif : ChaineUtil::Decouper(morceaux[i + 1], u";", -1))
      if (const Chaine m = SansBlancsAutour(motif); !m.empty()) motifs += (motifs.empty() ? u"" : u" ") + m;
    if (motifs.empty()) continue;
    // The dialog hides the last parenthesis, which holds the patterns.
    const Chaine description = SansBlancsAutour(morceaux[i]);
    filtres.push_back((description.empty() ? motifs : description) + u" (" + motifs + u")");
  }
  return filtres;
}

void TOpenDialog::Terminer(bool AConfirme) {
  if (!F->Dialogue) return;
  // QDialog's own end: no check of the file dialog's on the name typed.
  static_cast<QDialog&>(*F->Dialogue).done(AConfirme ? QDialog::Accepted : QDialog::Rejected);
}

void TOpenDialog::DoShow() {
  if (OnShow) OnShow(*this);
}

void TOpenDialog::DoClose() {
  if (OnClose) OnClose(*this);
}

void TOpenDialog::DoFolderChange() {
  if (OnFolderChange) OnFolderChange(*this);
}

void TOpenDialog::DoSelectionChange() {
  if (OnSelectionChange) OnSelectionChange(*this);
}

Chaine TOpenDialog::Dossier() const {
  if (!F->Dialogue) return Chaine();
  return AvecSeparateurFinal(F->Dialogue->directory().absolutePath());
}

Chaine TOpenDialog::CaptionBoutonOK() const {
  if (!F->Dialogue) return LoadResString(ModeEnregistrement() ? rsDialogueEnregistrer : rsDialogueOuvrir);
  auto* bouton = qobject_cast<QPushButton*>(BoutonOK());
  return bouton != nullptr ? DepuisQt(bouton->text()) : Chaine();
}

void TOpenDialog::EcrireCaptionBoutonOK(const Chaine& ACaption) {
  Dialogue().setLabelText(QFileDialog::Accept, VersQt(ACaption));
}

std::vector<Chaine> TOpenDialog::NomsSelectionnes() const {
  std::vector<Chaine> noms;
  if (!F->Dialogue) return noms;
  auto* liste = F->Dialogue->findChild<QListView*>(QStringLiteral("listView"));
  if (liste == nullptr || liste->selectionModel() == nullptr) return noms;
  for (const QModelIndex& index : liste->selectionModel()->selectedRows(0))
    noms.push_back(DepuisQt(index.data(Qt::DisplayRole).toString()));
  return noms;
}

bool TOpenDialog::ChoisirEntree(const Chaine& ANom, int32_t AAttente) {
  auto* liste = Dialogue().findChild<QListView*>(QStringLiteral("listView"));
  if (liste == nullptr || liste->model() == nullptr) return false;
  const QString nom = VersQt(ANom);
  QElapsedTimer chrono;
  chrono.start();
  // The folder is listed by the model's own thread.
  while (chrono.elapsed() < AAttente) {
    QAbstractItemModel* modele = liste->model();
    const QModelIndex racine = liste->rootIndex();
    for (int ligne = 0; ligne < modele->rowCount(racine); ++ligne) {
      const QModelIndex index = modele->index(ligne, 0, racine);
      if (index.data(Qt::DisplayRole).toString() != nom) continue;
      liste->selectionModel()->setCurrentIndex(index,
                                               QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
      return true;
    }
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    QThread::msleep(5);
  }
  return false;
}

bool TOpenDialog::EntreeLue(const Chaine& ANom, int32_t AAttente) {
  QFileDialog& d = Dialogue();
  auto* modele = d.findChild<QFileSystemModel*>();
  if (modele == nullptr) return false;
  const QString nom = VersQt(ANom);
  QElapsedTimer chrono;
  chrono.start();
  while (chrono.elapsed() < AAttente) {
    const QModelIndex racine = modele->index(d.directory().absolutePath());
    for (int ligne = 0; ligne < modele->rowCount(racine); ++ligne)
      if (modele->fileName(modele->index(ligne, 0, racine)) == nom) {
        // The list takes it, or leaves it out, as it comes.
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        return true;
      }
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    QThread::msleep(5);
  }
  return false;
}

std::vector<Chaine> TOpenDialog::EntreesAffichees() const {
  std::vector<Chaine> noms;
  if (!F->Dialogue) return noms;
  auto* liste = F->Dialogue->findChild<QListView*>(QStringLiteral("listView"));
  if (liste == nullptr || liste->model() == nullptr) return noms;
  const QModelIndex racine = liste->rootIndex();
  for (int ligne = 0; ligne < liste->model()->rowCount(racine); ++ligne)
    noms.push_back(DepuisQt(liste->model()->index(ligne, 0, racine).data(Qt::DisplayRole).toString()));
  return noms;
}

void TOpenDialog::ViderSelection() {
  if (auto* liste = Dialogue().findChild<QListView*>(QStringLiteral("listView")); liste && liste->selectionModel())
    liste->selectionModel()->clear();
}

void TOpenDialog::OuvrirDossier(const Chaine& ADossier) { Dialogue().setDirectory(VersQt(ADossier)); }

void TOpenDialog::TaperNom(const Chaine& ANom) {
  if (auto* nom = Dialogue().findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))) {
    nom->setText(VersQt(ANom));
  }
}

Chaine TOpenDialog::NomTape() const {
  if (!F->Dialogue) return Chaine();
  auto* nom = F->Dialogue->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
  return nom != nullptr ? DepuisQt(nom->text()) : Chaine();
}

std::vector<Chaine> TOpenDialog::TypesAffiches() const {
  std::vector<Chaine> types;
  if (!F->Dialogue) return types;
  if (auto* liste = F->Dialogue->findChild<QComboBox*>(QStringLiteral("fileTypeCombo")))
    for (int i = 0; i < liste->count(); ++i) types.push_back(DepuisQt(liste->itemText(i)));
  return types;
}

bool TOpenDialog::Modal() const { return F->Dialogue && F->Dialogue->isModal(); }

void TOpenDialog::CliquerOK() {
  if (auto* bouton = qobject_cast<QPushButton*>(BoutonOK())) bouton->click();
}

void TOpenDialog::CliquerAnnuler() {
  if (auto* bouton = qobject_cast<QPushButton*>(BoutonAnnuler())) bouton->click();
}

QGridLayout& TOpenDialog::Grille() { return *qobject_cast<QGridLayout*>(Dialogue().layout()); }

void TOpenDialog::PrendreDansDialogue(TControl& AControle) {
  QWidget* widget = AControle.Widget();
  widget->setParent(&Dialogue());
  widget->setVisible(AControle.Visible());
  F->Places.emplace_back(widget);
}

void TOpenDialog::PlacerDansGrille(TControl& AControle, int ALigne, int AColonne, int ALignes, int AColonnes) {
  PrendreDansDialogue(AControle);
  Grille().addWidget(AControle.Widget(), ALigne, AColonne, ALignes, AColonnes);
}

void TOpenDialog::DecalerLignes(int ALigne, int ANombre) {
  QGridLayout& grille = Grille();
  std::vector<std::tuple<QLayoutItem*, int, int, int, int>> cases;
  while (grille.count() > 0) {
    int ligne = 0, colonne = 0, lignes = 0, colonnes = 0;
    grille.getItemPosition(0, &ligne, &colonne, &lignes, &colonnes);
    cases.emplace_back(grille.takeAt(0), ligne, colonne, lignes, colonnes);
  }
  for (auto& [element, ligne, colonne, lignes, colonnes] : cases)
    grille.addItem(element, ligne >= ALigne ? ligne + ANombre : ligne, colonne, lignes, colonnes);
}

QWidget* TOpenDialog::BoutonOK() const {
  if (!F->Dialogue) return nullptr;
  auto* boutons = F->Dialogue->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
  if (boutons == nullptr) return nullptr;
  return boutons->button(ModeEnregistrement() ? QDialogButtonBox::Save : QDialogButtonBox::Open);
}

QWidget* TOpenDialog::BoutonAnnuler() const {
  if (!F->Dialogue) return nullptr;
  auto* boutons = F->Dialogue->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
  return boutons != nullptr ? boutons->button(QDialogButtonBox::Cancel) : nullptr;
}

TSaveDialog::TSaveDialog(TComponent* AOwner) : TOpenDialog(AOwner) {}

// ------------------------------------------------------------ the controls

TDlgPanel::TDlgPanel(TComponent* AOwner) : TWinControl(AOwner) { SetTransparentFond(true); }

TDlgLabel::TDlgLabel(TComponent* AOwner) : TControl(AOwner, new QLabel) {}

void TDlgLabel::CaptionChanged() { static_cast<QLabel*>(Widget())->setText(VersQt(Caption())); }

TDlgButton::TDlgButton(TComponent* AOwner) : TWinControl(AOwner, new QPushButton) {
  auto* bouton = static_cast<QPushButton*>(Widget());
  bouton->setFocusPolicy(Qt::StrongFocus);
  QObject::connect(bouton, &QPushButton::clicked, bouton, [this] {
    if (OnClick) OnClick();
  });
}

bool TDlgButton::Default() const { return static_cast<QPushButton*>(Widget())->isDefault(); }

void TDlgButton::SetDefault(bool ADefault) { static_cast<QPushButton*>(Widget())->setDefault(ADefault); }

void TDlgButton::CaptionChanged() { static_cast<QPushButton*>(Widget())->setText(VersQt(Caption())); }

TDlgCheckBox::TDlgCheckBox(TComponent* AOwner) : TWinControl(AOwner, new QCheckBox) {
  auto* caseACocher = static_cast<QCheckBox*>(Widget());
  caseACocher->setFocusPolicy(Qt::StrongFocus);
  // As the platform's check boxes: a change of state, by the user or by
  // code, is a click.
  QObject::connect(caseACocher, &QCheckBox::toggled, caseACocher, [this] {
    if (OnClick) OnClick();
  });
}

bool TDlgCheckBox::Checked() const { return static_cast<QCheckBox*>(Widget())->isChecked(); }

void TDlgCheckBox::SetChecked(bool AChecked) { static_cast<QCheckBox*>(Widget())->setChecked(AChecked); }

void TDlgCheckBox::CaptionChanged() { static_cast<QCheckBox*>(Widget())->setText(VersQt(Caption())); }

TDlgGroupBox::TDlgGroupBox(TComponent* AOwner) : TWinControl(AOwner, new QGroupBox) {}

void TDlgGroupBox::CaptionChanged() { static_cast<QGroupBox*>(Widget())->setTitle(VersQt(Caption())); }
