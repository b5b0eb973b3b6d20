#include "ui/kit/MKSkinCadreEditeur.h"

#include <QtGui/QAbstractTextDocumentLayout>
#include <QtGui/QMouseEvent>
#include <QtGui/QTextBlock>
#include <QtGui/QTextCursor>
#include <QtGui/QTextDocument>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QTextEdit>
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "foundation/DisqueVolumeInformations.h"
#include "platform/Format.h"
#include "platform/OuvertureAdresses.h"
#include "platform/Ressources.h"
#include "ui/kit/BoiteDeDialogue.h"
#include "ui/kit/JournalKit.h"
#include "ui/kit/LecteurRTF.h"
#include "ui/kit/QtKit.h"
#include "ui/kit/RessourcesKit.h"
#include "ui/kit/SkinScrollBar.h"

MK_DEFINIR_CLASSE(TMKSkinCadreEditeur, TMKFrame, nullptr)

namespace {

constexpr int32_t kPixelsParPouce = 96;
// The bars' thickness the editor gives way to.
constexpr int32_t kBarre = 18;

const TResourceString& RaisonRTF(LecteurRTF::TErreur AErreur) {
  switch (AErreur) {
    case LecteurRTF::TErreur::PasRTF:
      return rsRTFPasRTF;
    case LecteurRTF::TErreur::TropLong:
      return rsRTFTropLong;
    case LecteurRTF::TErreur::Tronque:
      return rsRTFTronque;
    case LecteurRTF::TErreur::GroupeNonOuvert:
      return rsRTFGroupeNonOuvert;
    case LecteurRTF::TErreur::TropProfond:
      return rsRTFTropProfond;
    case LecteurRTF::TErreur::ControleInvalide:
      return rsRTFControleInvalide;
    case LecteurRTF::TErreur::TropDElements:
    case LecteurRTF::TErreur::Aucune:
      break;
  }
  return rsRTFTropDElements;
}

// The document of the read text: paragraphs of formatted runs, links
// underlined in blue.
void Remplir(QTextDocument& ADocument, const LecteurRTF::TDocument& ATexte) {
  ADocument.clear();
  QTextCursor curseur(&ADocument);
  bool premier = true;
  for (const LecteurRTF::TParagraphe& paragraphe : ATexte.Paragraphes) {
    if (!premier) curseur.insertBlock();
    premier = false;
    for (const LecteurRTF::TFragment& fragment : paragraphe.Fragments) {
      QTextCharFormat format;
      if (fragment.Gras) format.setFontWeight(QFont::Bold);
      format.setFontItalic(fragment.Italique);
      format.setFontUnderline(fragment.Souligne);
      if (fragment.Couleur >= 0) format.setForeground(QtKit::CouleurQt(static_cast<TColor>(fragment.Couleur)));
      if (!fragment.Lien.empty()) {
        format.setAnchor(true);
        format.setAnchorHref(QtKit::VersQt(fragment.Lien));
        format.setFontUnderline(true);
        format.setForeground(QColor(0, 0, 255));
      }
      curseur.insertText(QtKit::VersQt(fragment.Texte), format);
    }
  }
  ADocument.setModified(false);
}

}  // namespace

int32_t PixelsEnTwips(int32_t APixels) { return APixels * 1440 / kPixelsParPouce; }
int32_t TwipsEnPixels(int32_t ATwips) { return ATwips * kPixelsParPouce / 1440; }

// The editor: Qt's rich-text edit without scroll bars of its own; a click
// that did not drag opens the link under it, the hand cursor over links, a
// link under the mouse drawn in red.
class TMKSkinCadreEditeur::TEditeurTexte : public QTextEdit {
 public:
  TMKSkinCadreEditeur* Cadre = nullptr;

 protected:
  void mousePressEvent(QMouseEvent* AEvenement) override {
    FAppui = AEvenement->position().toPoint();
    FLienAppuye = anchorAt(FAppui);
    QTextEdit::mousePressEvent(AEvenement);
  }
  void mouseReleaseEvent(QMouseEvent* AEvenement) override {
    QTextEdit::mouseReleaseEvent(AEvenement);
    const QPoint point = AEvenement->position().toPoint();
    if (Cadre == nullptr || FLienAppuye.isEmpty() || (point - FAppui).manhattanLength() > 4) return;
    if (anchorAt(point) == FLienAppuye) Cadre->OuvrirLien(QtKit::DepuisQt(FLienAppuye));
  }
  void mouseMoveEvent(QMouseEvent* AEvenement) override {
    QTextEdit::mouseMoveEvent(AEvenement);
    SurvolerLien(anchorAt(AEvenement->position().toPoint()));
  }
  void leaveEvent(QEvent* AEvenement) override {
    QTextEdit::leaveEvent(AEvenement);
    SurvolerLien(QString());
  }

 private:
  void SurvolerLien(const QString& ALien) {
    if (ALien == FLienSurvole) return;
    FLienSurvole = ALien;
    viewport()->setCursor(ALien.isEmpty() ? Qt::ArrowCursor : Qt::PointingHandCursor);
    // The hot link in red, drawn over the text without changing it.
    QList<ExtraSelection> selections;
    if (!ALien.isEmpty()) {
      for (QTextBlock bloc = document()->begin(); bloc.isValid(); bloc = bloc.next())
        for (auto it = bloc.begin(); !it.atEnd(); ++it) {
          const QTextFragment fragment = it.fragment();
          if (!fragment.isValid() || fragment.charFormat().anchorHref() != ALien) continue;
          ExtraSelection selection;
          selection.cursor = QTextCursor(document());
          selection.cursor.setPosition(fragment.position());
          selection.cursor.setPosition(fragment.position() + fragment.length(), QTextCursor::KeepAnchor);
          selection.format.setForeground(QColor(255, 0, 0));
          selections.append(selection);
        }
    }
    setExtraSelections(selections);
  }

  QPoint FAppui;
  QString FLienAppuye;
  QString FLienSurvole;
};

namespace {

// The editor as a control of the kit, so that it is placed and sized as
// the frame's children are.
class TControleEditeur : public TWinControl {
 public:
  TControleEditeur(TComponent* AOwner, QWidget* AWidget) : TWinControl(AOwner, AWidget) {}
};

}  // namespace

struct TMKSkinCadreEditeur::TPrive {
  TEditeurTexte* Texte = nullptr;
  TControleEditeur* Controle = nullptr;
};

TMKSkinCadreEditeur::TMKSkinCadreEditeur(TComponent* AOwner) : TMKFrame(AOwner), FPrive(std::make_unique<TPrive>()) {
  Name = u"MKSkinCadreEditeur";
  SetTabStop(true);
  FRecalcul = true;
  SetBounds(0, 0, 422, 288);

  auto* texte = new TEditeurTexte;
  texte->Cadre = this;
  texte->setFrameShape(QFrame::NoFrame);
  texte->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  texte->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  texte->setLineWrapMode(QTextEdit::FixedPixelWidth);
  texte->setAcceptDrops(true);
  texte->document()->setDocumentMargin(0);
  // The text's font: the reader keeps no font of its own.
  TFont police;
  police.Name = u"Arial";
  police.Size = 10;
  texte->document()->setDefaultFont(QtKit::PoliceQt(police));
  QPalette palette = texte->palette();
  palette.setColor(QPalette::Base, Qt::white);
  texte->setPalette(palette);
  texte->setAutoFillBackground(true);
  FPrive->Texte = texte;
  FPrive->Controle = new TControleEditeur(this, texte);
  FPrive->Controle->Name = u"Editeur";
  FPrive->Controle->SetParent(this);
  FPrive->Controle->SetBounds(0, 0, Width(), Height());

  FScrollBarHor = new TMKbsSkinScrollBar(this);
  FScrollBarHor->Name = u"FScrollBarHor";
  FScrollBarHor->SkinDataName = u"hscrollbar";
  FScrollBarHor->SetKind(TScrollBarKind::sbHorizontal);
  FScrollBarHor->SetRange(0, 100, 30, 0);
  FScrollBarHor->SetParent(this);
  FScrollBarHor->SetVisible(false);
  FScrollBarHor->OnChange = [this] { FScrollBarHorChange(); };
  FScrollBarVert = new TMKbsSkinScrollBar(this);
  FScrollBarVert->Name = u"FScrollBarVert";
  FScrollBarVert->SkinDataName = u"vscrollbar";
  FScrollBarVert->SetKind(TScrollBarKind::sbVertical);
  FScrollBarVert->SetLargeChange(10);
  FScrollBarVert->SetParent(this);
  FScrollBarVert->SetBounds(0, 0, 19, Height());
  FScrollBarVert->SetVisible(false);
  FScrollBarVert->OnChange = [this] { FScrollBarVertChange(); };

  // The editor's scrolling and cursor moves keep the bars in step.
  QObject::connect(texte->verticalScrollBar(), &QScrollBar::valueChanged, texte, [this] { EditeurChangeCursorPos(); });
  QObject::connect(texte->horizontalScrollBar(), &QScrollBar::valueChanged, texte,
                   [this] { EditeurChangeCursorPos(); });
  QObject::connect(texte, &QTextEdit::cursorPositionChanged, texte, [this] { EditeurChangeCursorPos(); });

  FHeader.Unite = TUniteEnTete::Centimetres;
  FHeader.PageWidth = PixelsEnTwips(Width());
  FHeader.PageHeight = PixelsEnTwips(Height());
  SetMode(MKMVisualisation);
  FRecalcul = false;
  RecalculerPage();
}

TMKSkinCadreEditeur::~TMKSkinCadreEditeur() {
  FPrive->Texte->Cadre = nullptr;
  QObject::disconnect(FPrive->Texte->verticalScrollBar(), nullptr, FPrive->Texte, nullptr);
  QObject::disconnect(FPrive->Texte->horizontalScrollBar(), nullptr, FPrive->Texte, nullptr);
  QObject::disconnect(FPrive->Texte, nullptr, FPrive->Texte, nullptr);
  FScrollBarHor->OnChange = nullptr;
  FScrollBarVert->OnChange = nullptr;
}

TMKCustomFrame* ClasseMKSkinCadreEditeur(TComponent* AOwner, TMKbsSkinData*) {
  auto* cadre = new TMKSkinCadreEditeur(AOwner);
  cadre->ExcluDuFlux = true;
  return cadre;
}

void TMKSkinCadreEditeur::SetMode(TMKModeEditeur AMode) {
  FMode = AMode;
  TEditeurTexte& texte = *FPrive->Texte;
  if (FMode == MKMConception) {
    texte.setReadOnly(false);
    texte.setTextInteractionFlags(Qt::TextEditorInteraction | Qt::LinksAccessibleByMouse);
    texte.setUndoRedoEnabled(true);
    texte.setFocusPolicy(Qt::StrongFocus);
  } else {
    // Viewing: no typing, no caret, no selection, no focus; links stay
    // open to a click.
    texte.setReadOnly(true);
    texte.setTextInteractionFlags(Qt::NoTextInteraction);
    texte.setFocusPolicy(Qt::NoFocus);
    if (texte.hasFocus()) texte.clearFocus();
  }
}

Chaine TMKSkinCadreEditeur::DossierSourcesRTF() { return DisqueVolumeInformations::RepertoireApplication() + u"SourcesRTF/"; }

void TMKSkinCadreEditeur::SetFichierRTF(const Chaine& ANom) {
  FFichierRTF = ANom;
  if (!ANom.empty()) {
    const Chaine chemin = DossierSourcesRTF() + ANom + u".rtf";
    std::error_code erreur;
    std::ifstream fichier;
    if (std::filesystem::is_regular_file(VersUtf8(chemin), erreur)) fichier.open(VersUtf8(chemin), std::ios::binary);
    if (!fichier.is_open()) {
      FFichierRTF.clear();
    } else {
      // At most one byte past the reader's bound: a longer file is refused
      // by the reader, not read whole.
      std::string octets;
      octets.resize(LecteurRTF::cTailleMax + 1);
      fichier.read(octets.data(), static_cast<std::streamsize>(octets.size()));
      octets.resize(static_cast<size_t>(std::max<std::streamsize>(0, fichier.gcount())));
      FRTF = std::move(octets);
      AppliquerTexte();
    }
  }
  AjusterTaille();
  Invalidate();
}

void TMKSkinCadreEditeur::SetHeader(const TMKEnTetePage& AHeader) {
  FHeader = AHeader;
  AjusterTaille();
}

void TMKSkinCadreEditeur::SetRTFText(const std::string& ARTF) {
  FRTF = ARTF;
  AppliquerTexte();
  MettreAJourBarres();
}

void TMKSkinCadreEditeur::AppliquerTexte() {
  LecteurRTF::TDocument document;
  const LecteurRTF::TResultat resultat = LecteurRTF::Lire(FRTF, document);
  if (!resultat.Reussi() && !FRTF.empty())
    JournaliserAvertissementKit(Format(LoadResString(rsRTFIllisible),
                          {LoadResString(RaisonRTF(resultat.Erreur)), static_cast<int64_t>(resultat.Position)}));
  Remplir(*FPrive->Texte->document(), document);
  FDerniereHauteurDocument = -1;
}

Chaine TMKSkinCadreEditeur::TexteAffiche() const {
  QString texte = FPrive->Texte->document()->toPlainText();
  texte.replace(QChar(0x2029), QChar(u'\n'));
  return QtKit::DepuisQt(texte);
}

Chaine TMKSkinCadreEditeur::TexteGrasAffiche() const {
  QString texte;
  const QTextDocument& document = *FPrive->Texte->document();
  for (QTextBlock bloc = document.begin(); bloc.isValid(); bloc = bloc.next())
    for (auto it = bloc.begin(); !it.atEnd(); ++it)
      if (it.fragment().isValid() && it.fragment().charFormat().fontWeight() >= QFont::Bold)
        texte += it.fragment().text();
  return QtKit::DepuisQt(texte);
}

bool TMKSkinCadreEditeur::EditeurEnLecture() const { return FPrive->Texte->isReadOnly(); }

bool TMKSkinCadreEditeur::CurseurVisible() const {
  return (FPrive->Texte->textInteractionFlags() & Qt::TextEditable) != 0 ||
         (FPrive->Texte->textInteractionFlags() & Qt::TextSelectableByKeyboard) != 0;
}

TWinControl* TMKSkinCadreEditeur::Editeur() const { return FPrive->Controle; }

int32_t TMKSkinCadreEditeur::DecalageVertical() const { return FPrive->Texte->verticalScrollBar()->value(); }
int32_t TMKSkinCadreEditeur::DecalageHorizontal() const { return FPrive->Texte->horizontalScrollBar()->value(); }
void TMKSkinCadreEditeur::SetDecalageVertical(int32_t ADecalage) {
  FPrive->Texte->verticalScrollBar()->setValue(ADecalage);
}

int32_t TMKSkinCadreEditeur::HauteurDocument() const {
  QTextDocument& document = *FPrive->Texte->document();
  return static_cast<int32_t>(std::ceil(document.documentLayout()->documentSize().height()));
}

void TMKSkinCadreEditeur::SetBounds(int32_t ALeft, int32_t ATop, int32_t AWidth, int32_t AHeight) {
  const bool taille = AWidth != Width() || AHeight != Height();
  TMKFrame::SetBounds(ALeft, ATop, AWidth, AHeight);
  if (taille) RecalculerPage();
}

void TMKSkinCadreEditeur::RecalculerPage() {
  if (FRecalcul || FPrive->Controle == nullptr) return;
  FRecalcul = true;
  FScrollBarHor->SetVisible(false);
  FScrollBarVert->SetVisible(false);
  FScrollBarVert->SetBounds(Width() - kBarre, 0, FScrollBarVert->Width(), Height());
  FScrollBarHor->SetBounds(0, Height() - kBarre, Width(), FScrollBarHor->Height());
  FHauteurPage = PixelsEnTwips(Height());
  FLargeurPage = PixelsEnTwips(Width());
  FHeader.PageHeight = FHauteurPage;
  FHeader.PageWidth = FLargeurPage;
  // The text is laid out to the page's width.
  FPrive->Texte->setLineWrapColumnOrWidth(std::max(1, TwipsEnPixels(FLargeurPage)));
  FPrive->Controle->SetBounds(0, 0, Width(), Height());
  FRecalcul = false;
  MettreAJourBarres();
}

void TMKSkinCadreEditeur::MettreAJourBarres() {
  const int32_t hauteurDocument = HauteurDocument();
  FDerniereHauteurDocument = hauteurDocument;
  const bool avantVert = FScrollBarVert->Visible();
  const bool vert = Height() < hauteurDocument;
  const bool hor = vert;
  if (vert != avantVert) {
    FPrive->Controle->SetBounds(0, 0, Width() - (vert ? kBarre : 0), Height() - (hor ? kBarre : 0));
  }
  FScrollBarVert->SetVisible(vert);
  FScrollBarHor->SetVisible(hor);
  const int32_t hauteurEditeur = FPrive->Controle->Height();
  const int32_t largeurEditeur = FPrive->Controle->Width();
  if (vert) {
    if (!avantVert) {
      FScrollBarVert->SetBounds(FScrollBarVert->Left(), FScrollBarVert->Top(), FScrollBarVert->Width(),
                                hor ? Height() - kBarre : FScrollBarVert->Height());
      FScrollBarVert->SetMin(0);
    }
    const auto page = static_cast<int32_t>(
        std::lround(static_cast<double>(FScrollBarVert->Height()) * Height() / std::max(1, hauteurDocument)));
    FPositionnementVert = true;
    FScrollBarVert->SetRange(0, hauteurDocument + page - hauteurEditeur, page, DecalageVertical());
    FScrollBarVert->SetSmallChange(page);
    FScrollBarVert->SetLargeChange(FHauteurPage);
    FScrollBarVert->SetPosition(DecalageVertical());
    FPositionnementVert = false;
  }
  if (hor) {
    if (!avantVert) {
      FScrollBarHor->SetBounds(FScrollBarHor->Left(), FScrollBarHor->Top(),
                               vert ? Width() - kBarre : FScrollBarHor->Width(), FScrollBarHor->Height());
      FPositionnementHor = true;
      FScrollBarHor->SetMax(Width());
      FPositionnementHor = false;
    }
    FPositionnementHor = true;
    FScrollBarHor->SetPageSize(FScrollBarHor->Width() * Width() / std::max(1, largeurEditeur));
    FScrollBarHor->SetPosition(DecalageHorizontal());
    FPositionnementHor = false;
  }
}

void TMKSkinCadreEditeur::AjusterTaille() {
  const int32_t largeur = TwipsEnPixels(FHeader.PageWidth);
  const int32_t hauteur = TwipsEnPixels(FHeader.PageHeight);
  TMKCustomBoiteDeDialogue* boite = nullptr;
  if (FTypeEditeur >= MKBoite && FTypeEditeur <= MKAide)
    for (TWinControl* parent = Parent(); parent != nullptr && boite == nullptr; parent = parent->Parent())
      boite = dynamic_cast<TMKCustomBoiteDeDialogue*>(parent);
  FPrive->Controle->SetBounds(0, 0, largeur, hauteur);
  if (boite != nullptr) {
    boite->SetClientWidth(largeur);
    boite->SetClientHeight(hauteur);
  } else {
    SetBounds(Left(), Top(), largeur, hauteur);
  }
  RecalculerPage();
}

void TMKSkinCadreEditeur::FScrollBarHorChange() {
  if (FPositionnementHor) return;
  FPrive->Texte->horizontalScrollBar()->setValue(FScrollBarHor->Position());
}

void TMKSkinCadreEditeur::FScrollBarVertChange() {
  if (FPositionnementVert) return;
  FPrive->Texte->verticalScrollBar()->setValue(FScrollBarVert->Position());
}

void TMKSkinCadreEditeur::EditeurChangeCursorPos() {
  if (FRecalcul) return;
  if (HauteurDocument() != FDerniereHauteurDocument) {
    MettreAJourBarres();
    return;
  }
  if (FScrollBarVert->Visible()) {
    FPositionnementVert = true;
    FScrollBarVert->SetPosition(DecalageVertical());
    FPositionnementVert = false;
  }
  if (FScrollBarHor->Visible()) {
    FPositionnementHor = true;
    FScrollBarHor->SetPosition(DecalageHorizontal());
    FPositionnementHor = false;
  }
}

void TMKSkinCadreEditeur::OuvrirLien(const Chaine& ACible) {
  // The desktop's opener, the target its one argument (no shell reads it).
  if (ACible.find(u"http:") != Chaine::npos) OuvrirAdresse(VersUtf8(ACible));
}
