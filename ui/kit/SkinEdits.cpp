#include "ui/kit/SkinEdits.h"

#include <QtCore/QDate>
#include <QtGui/QDoubleValidator>
#include <QtGui/QKeyEvent>
#include <QtGui/QIntValidator>
#include <QtGui/QPainter>
#include <QtGui/QPixmap>
#include <QtWidgets/QCalendarWidget>
#include <QtWidgets/QLineEdit>

#include <cmath>
#include <cstdio>

#include "foundation/JeuxCouleurs.h"
#include "ui/kit/MKbsSkinData.h"
#include "ui/kit/QtKit.h"

MK_DEFINIR_CLASSE(TMKbsSkinEdit, TWinControl, nullptr)
MK_DEFINIR_CLASSE(TMKbsSkinPasswordEdit, TMKbsSkinEdit, nullptr)
MK_DEFINIR_CLASSE(TMKbsSkinNumericEdit, TMKbsSkinEdit, nullptr)
MK_DEFINIR_CLASSE(TMKbsSkinDateEdit, TMKbsSkinEdit, nullptr)

namespace {

QString CouleurCss(TColor ACouleur) { return QtKit::CouleurQt(ACouleur).name(); }

// The platform's grey of the text of a disabled control.
constexpr TColor kTexteGrise = 0x808080;

// The kit's date text of a date: "dd/mm/yyyy".
QString TexteDate(TDateTime ADate) {
  int annee = 0, mois = 0, jour = 0;
  DecodeDate(ADate, annee, mois, jour);
  char tampon[16];
  std::snprintf(tampon, sizeof tampon, "%02d/%02d/%04d", jour, mois, annee);
  return QString::fromLatin1(tampon);
}

// The releases of keys in a field, handed to its OnKeyUp (the kit's
// controls see only the presses).
class TFiltreRelachementEdit : public QObject {
 public:
  TFiltreRelachementEdit(TMKbsSkinEdit& AEdit, QObject* AParent) : QObject(AParent), FEdit(AEdit) {}

 protected:
  bool eventFilter(QObject*, QEvent* AEvenement) override {
    if (AEvenement->type() != QEvent::KeyRelease || !FEdit.OnKeyUp) return false;
    auto* e = static_cast<QKeyEvent*>(AEvenement);
    if (e->isAutoRepeat()) return false;
    TShiftState etat;
    if (e->modifiers() & Qt::ShiftModifier) etat.Inclure(ssShift);
    if (e->modifiers() & Qt::AltModifier) etat.Inclure(ssAlt);
    if (e->modifiers() & Qt::ControlModifier) etat.Inclure(ssCtrl);
    int32_t touche = e->key();
    FEdit.OnKeyUp(touche, etat);
    return false;
  }

 private:
  TMKbsSkinEdit& FEdit;
};

}  // namespace

QString QtKit::StyleChampSaisie(const char* AClasse, const TJeuxCouleurs* AJeu) {
  const TJeuxCouleurs& jeu = AJeu != nullptr ? *AJeu : JeuxCouleurs::JeuDeNumero(cJeuCouleursParDefaut);
  return QStringLiteral("%1 { border: 1px solid %2; background: #ffffff; color: #000000; }"
                        " %1:disabled { background: %3; color: %4; }")
      .arg(QString::fromLatin1(AClasse), CouleurCss(jeu.CouleurMoyen1), CouleurCss(jeu.CouleurLight),
           CouleurCss(kTexteGrise));
}

// ---- TMKbsSkinEdit

TMKbsSkinEdit::TMKbsSkinEdit(TComponent* AOwner) : TMKbsSkinEdit(AOwner, new QLineEdit) {}

TMKbsSkinEdit::TMKbsSkinEdit(TComponent* AOwner, QLineEdit* AEdit) : TWinControl(AOwner, AEdit), TSkinnableDelegue(this) {
  Initialiser();
}

void TMKbsSkinEdit::Initialiser() {
  SetBounds(0, 0, 121, 21);
  SetTabStop(true);
  Edit().setFrame(true);
  QObject::connect(&Edit(), &QLineEdit::textChanged, [this] { Change(); });
  Edit().installEventFilter(new TFiltreRelachementEdit(*this, &Edit()));
  MKSkinInformations().OnInitialiseSkinData = [this](TMKbsSkinData* ASkinData) { AppliquerSkin(ASkinData); };
  AppliquerSkin(nullptr);
}

QLineEdit& TMKbsSkinEdit::Edit() const { return *static_cast<QLineEdit*>(Widget()); }

void TMKbsSkinEdit::AppliquerSkin(TMKbsSkinData* ASkinData) {
  Edit().setStyleSheet(
      QtKit::StyleChampSaisie("QLineEdit", ASkinData != nullptr ? &ASkinData->SkinJeuxCouleurs() : nullptr));
}

void TMKbsSkinEdit::Change() {
  if (OnChange) OnChange();
}

Chaine TMKbsSkinEdit::Text() const { return QtKit::DepuisQt(Edit().text()); }
void TMKbsSkinEdit::SetText(const Chaine& AText) { Edit().setText(QtKit::VersQt(AText)); }
int32_t TMKbsSkinEdit::MaxLength() const { return Edit().maxLength() == 32767 ? 0 : Edit().maxLength(); }
void TMKbsSkinEdit::SetMaxLength(int32_t AMaxLength) { Edit().setMaxLength(AMaxLength <= 0 ? 32767 : AMaxLength); }
bool TMKbsSkinEdit::ReadOnly() const { return Edit().isReadOnly(); }
void TMKbsSkinEdit::SetReadOnly(bool AReadOnly) { Edit().setReadOnly(AReadOnly); }
void TMKbsSkinEdit::SelectAll() { Edit().selectAll(); }
Chaine TMKbsSkinEdit::TextHint() const { return QtKit::DepuisQt(Edit().placeholderText()); }
void TMKbsSkinEdit::SetTextHint(const Chaine& AHint) { Edit().setPlaceholderText(QtKit::VersQt(AHint)); }

// ---- TMKbsSkinPasswordEdit

TMKbsSkinPasswordEdit::TMKbsSkinPasswordEdit(TComponent* AOwner) : TMKbsSkinEdit(AOwner) {
  Edit().setEchoMode(QLineEdit::Password);
}

// ---- TMKbsSkinNumericEdit

TMKbsSkinNumericEdit::TMKbsSkinNumericEdit(TComponent* AOwner) : TMKbsSkinEdit(AOwner) {
  Edit().setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  MettreAJourValidation();
}

void TMKbsSkinNumericEdit::MettreAJourValidation() {
  // The validator only keeps the characters a number can have; the value
  // is brought within the bounds when read. The previous one goes.
  delete Edit().validator();
  if (FValueType == TValueType::vtInteger) {
    auto* v = new QIntValidator(&Edit());
    Edit().setValidator(v);
  } else {
    auto* v = new QDoubleValidator(&Edit());
    v->setDecimals(FDecimal);
    v->setNotation(QDoubleValidator::StandardNotation);
    // Decimals after a comma, as the program's users type them.
    v->setLocale(QLocale(QLocale::French, QLocale::France));
    Edit().setValidator(v);
  }
}

void TMKbsSkinNumericEdit::SetValueType(TValueType AValueType) {
  FValueType = AValueType;
  MettreAJourValidation();
}

void TMKbsSkinNumericEdit::SetDecimal(int32_t ADecimal) {
  FDecimal = std::max(0, ADecimal);
  MettreAJourValidation();
}

void TMKbsSkinNumericEdit::SetBornes(double AMinValue, double AMaxValue) {
  FMinValue = AMinValue;
  FMaxValue = AMaxValue;
}

double TMKbsSkinNumericEdit::Borner(double AValue) const {
  if (FMinValue == FMaxValue) return AValue;
  return std::min(std::max(AValue, FMinValue), FMaxValue);
}

double TMKbsSkinNumericEdit::Value() const {
  QString texte = Edit().text().trimmed();
  texte.replace(u',', u'.');
  bool lu = false;
  const double valeur = texte.toDouble(&lu);
  if (!lu || !std::isfinite(valeur)) return Borner(0);
  return Borner(FValueType == TValueType::vtInteger ? std::trunc(valeur) : valeur);
}

bool TMKbsSkinNumericEdit::ValeurLisible() const {
  QString texte = Edit().text().trimmed();
  texte.replace(u',', u'.');
  bool lu = false;
  const double valeur = texte.toDouble(&lu);
  return lu && std::isfinite(valeur);
}

int32_t TMKbsSkinNumericEdit::IntValue() const {
  const double v = std::round(Value());
  if (v >= 2147483647.0) return 2147483647;
  if (v <= -2147483648.0) return -2147483647 - 1;
  return static_cast<int32_t>(v);
}

void TMKbsSkinNumericEdit::SetValue(double AValue) {
  const double v = Borner(AValue);
  if (FValueType == TValueType::vtInteger) {
    Edit().setText(QString::number(static_cast<qlonglong>(std::llround(v))));
    return;
  }
  // At most Decimal decimals, without trailing zeros, a comma between.
  QString texte = QString::number(v, 'f', FDecimal);
  if (texte.contains(u'.')) {
    while (texte.endsWith(u'0')) texte.chop(1);
    if (texte.endsWith(u'.')) texte.chop(1);
  }
  texte.replace(u'.', u',');
  Edit().setText(texte);
}

void TMKbsSkinNumericEdit::KeyDown(int32_t& AKey, TShiftState AShift) {
  TMKbsSkinEdit::KeyDown(AKey, AShift);
  if (!UpDownKeys || ReadOnly() || (AKey != kToucheHaut && AKey != kToucheBas)) return;
  SetValue(Value() + (AKey == kToucheHaut ? Increment : -Increment));
  AKey = 0;
}

// ---- TMKbsSkinDateEdit

struct TMKbsSkinDateEdit::TPrive {
  // A popup of its own, freed with the field.
  std::unique_ptr<QCalendarWidget> Calendrier;
};

TMKbsSkinDateEdit::TMKbsSkinDateEdit(TComponent* AOwner) : TMKbsSkinEdit(AOwner), F(new TPrive) {
  SkinDataName = u"buttonedit";
  // The kit's mask "!99/99/0000;1; ": day and month digits optional, the
  // year's required, the separators kept in the text, blanks as spaces.
  Edit().setInputMask(QStringLiteral("00/00/9999; "));
  Edit().setMaxLength(10);
  // The field's button: three dots, which open the calendar.
  QPixmap points(12, 12);
  points.fill(Qt::transparent);
  {
    QPainter peintre(&points);
    peintre.fillRect(2, 8, 2, 2, Qt::black);
    peintre.fillRect(5, 8, 2, 2, Qt::black);
    peintre.fillRect(8, 8, 2, 2, Qt::black);
  }
  QAction* bouton = Edit().addAction(QIcon(points), QLineEdit::TrailingPosition);
  QObject::connect(bouton, &QAction::triggered, [this] { OuvrirCalendrier(); });
}

TMKbsSkinDateEdit::~TMKbsSkinDateEdit() { delete F; }

TDateTime TMKbsSkinDateEdit::Date() const {
  const QString texte = Edit().displayText().simplified().remove(u' ');
  const QDate date = QDate::fromString(texte, QStringLiteral("d/M/yyyy"));
  if (!date.isValid()) return 0;
  TDateTime resultat = 0;
  if (!TryEncodeDate(date.year(), date.month(), date.day(), resultat)) return 0;
  return resultat;
}

void TMKbsSkinDateEdit::SetDate(TDateTime ADate) { Edit().setText(ADate == 0 ? QString() : TexteDate(ADate)); }

void TMKbsSkinDateEdit::OuvrirCalendrier() {
  if (!F->Calendrier) {
    F->Calendrier = std::make_unique<QCalendarWidget>();
    F->Calendrier->setWindowFlags(Qt::Popup);
    F->Calendrier->setFirstDayOfWeek(Qt::Monday);
    F->Calendrier->resize(200, 150);
    QObject::connect(F->Calendrier.get(), &QCalendarWidget::clicked, [this](QDate ADate) {
      TDateTime date = 0;
      if (TryEncodeDate(ADate.year(), ADate.month(), ADate.day(), date)) SetDate(date);
      F->Calendrier->hide();
    });
  }
  const TDateTime date = Date();
  if (date != 0) {
    int annee = 0, mois = 0, jour = 0;
    DecodeDate(date, annee, mois, jour);
    F->Calendrier->setSelectedDate(QDate(annee, mois, jour));
  } else {
    // Today shown, not chosen.
    F->Calendrier->setSelectedDate(QDate());
    F->Calendrier->setCurrentPage(QDate::currentDate().year(), QDate::currentDate().month());
  }
  F->Calendrier->move(Widget()->mapToGlobal(QPoint(0, Height())));
  F->Calendrier->show();
}

bool TMKbsSkinDateEdit::CalendrierOuvert() const { return F->Calendrier && F->Calendrier->isVisible(); }

void TMKbsSkinDateEdit::ChoisirDansCalendrier(TDateTime ADate) {
  if (!CalendrierOuvert()) return;
  int annee = 0, mois = 0, jour = 0;
  DecodeDate(ADate, annee, mois, jour);
  emit F->Calendrier->clicked(QDate(annee, mois, jour));
}
