#include "ui/kit/SkinComboBox.h"

#include <QtWidgets/QComboBox>
#include <QtWidgets/QCompleter>
#include <QtWidgets/QLineEdit>

#include "foundation/JeuxCouleurs.h"
#include "platform/Chaines.h"
#include "ui/kit/MKbsSkinData.h"
#include "ui/kit/QtKit.h"

MK_DEFINIR_CLASSE(TMKbsSkinComboBox, TWinControl, nullptr)

TMKbsSkinComboBox::TMKbsSkinComboBox(TComponent* AOwner) : TWinControl(AOwner, new QComboBox), TSkinnableDelegue(this) {
  SetBounds(0, 0, 145, 21);
  SetTabStop(true);
  SetStyle(TComboBoxStyle::csDropDown);
  SetDropDownCount(8);
  auto changement = [this] {
    if (FChangementsInternes == 0 && OnChange) OnChange();
  };
  QObject::connect(&Combo(), &QComboBox::currentIndexChanged, changement);
  QObject::connect(&Combo(), &QComboBox::editTextChanged, changement);
  MKSkinInformations().OnInitialiseSkinData = [this](TMKbsSkinData* ASkinData) { AppliquerSkin(ASkinData); };
  AppliquerSkin(nullptr);
}

QComboBox& TMKbsSkinComboBox::Combo() const { return *static_cast<QComboBox*>(Widget()); }

void TMKbsSkinComboBox::AppliquerSkin(TMKbsSkinData* ASkinData) {
  Combo().setStyleSheet(
      QtKit::StyleChampSaisie("QComboBox", ASkinData != nullptr ? &ASkinData->SkinJeuxCouleurs() : nullptr));
}

void TMKbsSkinComboBox::SetStyle(TComboBoxStyle AStyle) {
  FStyle = AStyle;
  ++FChangementsInternes;
  const QString texte = Combo().currentText();
  Combo().setEditable(AStyle == TComboBoxStyle::csDropDown);
  if (Combo().isEditable()) {
    Combo().setInsertPolicy(QComboBox::NoInsert);
    Combo().setEditText(texte);
  }
  --FChangementsInternes;
  SetAutoComplete(FAutoComplete);
}

bool TMKbsSkinComboBox::AutoComplete() const { return FAutoComplete; }

void TMKbsSkinComboBox::SetAutoComplete(bool AAutoComplete) {
  FAutoComplete = AAutoComplete;
  // A fixed list completes by its own type-ahead; a typed one through a
  // completer over the list's texts.
  if (Combo().isEditable()) {
    if (AAutoComplete) {
      auto* completeur = new QCompleter(Combo().model(), &Combo());
      completeur->setCaseSensitivity(Qt::CaseInsensitive);
      completeur->setCompletionMode(QCompleter::InlineCompletion);
      Combo().setCompleter(completeur);
    } else {
      Combo().setCompleter(nullptr);
    }
  }
}

int32_t TMKbsSkinComboBox::DropDownCount() const { return Combo().maxVisibleItems(); }
void TMKbsSkinComboBox::SetDropDownCount(int32_t ACount) { Combo().setMaxVisibleItems(std::max(1, ACount)); }

std::vector<Chaine> TMKbsSkinComboBox::Items() const {
  std::vector<Chaine> items;
  for (int i = 0; i < Combo().count(); ++i) items.push_back(QtKit::DepuisQt(Combo().itemText(i)));
  return items;
}

void TMKbsSkinComboBox::SetItems(const std::vector<Chaine>& AItems) {
  ++FChangementsInternes;
  Combo().clear();
  --FChangementsInternes;
  for (const Chaine& item : AItems) AddItem(item);
}

int32_t TMKbsSkinComboBox::AddItem(const Chaine& AItem) {
  ++FChangementsInternes;
  int32_t position = Combo().count();
  if (FSorted) {
    // After the equal ones, as a sorted list inserts.
    position = 0;
    while (position < Combo().count() &&
           AnsiCompareText(QtKit::DepuisQt(Combo().itemText(position)), AItem) <= 0)
      ++position;
  }
  Combo().insertItem(position, QtKit::VersQt(AItem));
  if (FStyle == TComboBoxStyle::csDropDown && Combo().count() == 1) Combo().setCurrentIndex(-1);
  --FChangementsInternes;
  return position;
}

void TMKbsSkinComboBox::SetSorted(bool ASorted) {
  FSorted = ASorted;
  if (ASorted) {
    const Chaine choisi = Text();
    const int32_t index = ItemIndex();
    SetItems(Items());
    if (index >= 0) {
      ++FChangementsInternes;
      Combo().setCurrentIndex(Combo().findText(QtKit::VersQt(choisi)));
      --FChangementsInternes;
    }
  }
}

void TMKbsSkinComboBox::Clear() {
  ++FChangementsInternes;
  Combo().clear();
  --FChangementsInternes;
}

int32_t TMKbsSkinComboBox::ItemIndex() const { return Combo().currentIndex(); }

void TMKbsSkinComboBox::SetItemIndex(int32_t AIndex) {
  ++FChangementsInternes;
  Combo().setCurrentIndex(AIndex < 0 || AIndex >= Combo().count() ? -1 : AIndex);
  if (AIndex < 0 && Combo().isEditable()) Combo().setEditText(QString());
  --FChangementsInternes;
}

Chaine TMKbsSkinComboBox::Text() const { return QtKit::DepuisQt(Combo().currentText()); }

void TMKbsSkinComboBox::SetText(const Chaine& AText) {
  ++FChangementsInternes;
  const int index = Combo().findText(QtKit::VersQt(AText), Qt::MatchFixedString);
  if (index >= 0)
    Combo().setCurrentIndex(index);
  else if (Combo().isEditable())
    Combo().setEditText(QtKit::VersQt(AText));
  else
    Combo().setCurrentIndex(-1);
  --FChangementsInternes;
}
