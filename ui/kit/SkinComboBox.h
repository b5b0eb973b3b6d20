#pragma once
// TMKbsSkinComboBox: the kit's skinned drop-down list over Qt's combo box:
// a list of texts, typed in (csDropDown) or only chosen (csDropDownList,
// the fixed style), optionally sorted (ICU French collation, as the kit's
// lists), completed as the user types, DropDownCount lines shown when it
// drops down. Skinned as the kit's fields (SkinEdits.h). Main thread only.
#include <cstdint>
#include <functional>
#include <vector>

#include "ui/kit/Controles.h"
#include "ui/kit/Skinnable.h"

class QComboBox;

enum class TComboBoxStyle : uint8_t { csDropDown, csDropDownList };

class TMKbsSkinComboBox : public TWinControl, public TSkinnableDelegue {
  MK_CLASSE(TMKbsSkinComboBox);

 public:
  explicit TMKbsSkinComboBox(TComponent* AOwner);

  TComboBoxStyle Style() const { return FStyle; }
  void SetStyle(TComboBoxStyle AStyle);
  bool Sorted() const { return FSorted; }
  void SetSorted(bool ASorted);
  bool AutoComplete() const;
  void SetAutoComplete(bool AAutoComplete);
  int32_t DropDownCount() const;
  void SetDropDownCount(int32_t ACount);

  std::vector<Chaine> Items() const;
  void SetItems(const std::vector<Chaine>& AItems);
  // The position of the text added (sorted in when Sorted).
  int32_t AddItem(const Chaine& AItem);
  void Clear();
  // -1: none.
  int32_t ItemIndex() const;
  void SetItemIndex(int32_t AIndex);
  Chaine Text() const;
  void SetText(const Chaine& AText);
  Chaine SkinDataName = u"combobox";
  std::function<void()> OnChange;

 protected:
  virtual void AppliquerSkin(TMKbsSkinData* ASkinData);

 private:
  QComboBox& Combo() const;
  TComboBoxStyle FStyle = TComboBoxStyle::csDropDown;
  bool FSorted = false;
  bool FAutoComplete = true;
  int32_t FChangementsInternes = 0;
};
