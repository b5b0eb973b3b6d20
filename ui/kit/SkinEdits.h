#pragma once
// The kit's skinned input fields over Qt's line edit: TMKbsSkinEdit (text),
// TMKbsSkinPasswordEdit (text shown as bullets), TMKbsSkinNumericEdit (an
// integer or a real number with at most Decimal decimals, within
// MinValue..MaxValue when they differ) and TMKbsSkinDateEdit (a date typed
// in the mask "!99/99/0000;1; " or chosen in a calendar of 200 x 150 whose
// weeks start on Monday). Skinned: framed in the skin's CouleurMoyen1, the
// field's background white. SkinDataName: the skin element the field was
// made for ("edit", "buttonedit"); the skin pack is not read here, so it
// changes nothing of the drawing. Main thread only.
#include <cstdint>
#include <functional>

#include "platform/DateHeure.h"
#include "ui/kit/Controles.h"
#include "ui/kit/Skinnable.h"

class QLineEdit;

class TMKbsSkinEdit : public TWinControl, public TSkinnableDelegue {
  MK_CLASSE(TMKbsSkinEdit);

 public:
  explicit TMKbsSkinEdit(TComponent* AOwner);

  Chaine Text() const;
  void SetText(const Chaine& AText);
  // 0: no limit.
  int32_t MaxLength() const;
  void SetMaxLength(int32_t AMaxLength);
  bool ReadOnly() const;
  void SetReadOnly(bool AReadOnly);
  void SelectAll();
  // A text shown greyed while the field is empty, never part of its text
  // (a password field shows it in clear).
  Chaine TextHint() const;
  void SetTextHint(const Chaine& AHint);
  Chaine SkinDataName = u"edit";
  // The text changed (by the user or by code).
  std::function<void()> OnChange;
  // A key released in the field (not the repeats of a key held down).
  std::function<void(int32_t& AKey, TShiftState)> OnKeyUp;

 protected:
  TMKbsSkinEdit(TComponent* AOwner, QLineEdit* AEdit);
  QLineEdit& Edit() const;
  virtual void AppliquerSkin(TMKbsSkinData* ASkinData);
  virtual void Change();

 private:
  void Initialiser();
};

class TMKbsSkinPasswordEdit : public TMKbsSkinEdit {
  MK_CLASSE(TMKbsSkinPasswordEdit);

 public:
  explicit TMKbsSkinPasswordEdit(TComponent* AOwner);
};

enum class TValueType : uint8_t { vtInteger, vtFloat };

class TMKbsSkinNumericEdit : public TMKbsSkinEdit {
  MK_CLASSE(TMKbsSkinNumericEdit);

 public:
  explicit TMKbsSkinNumericEdit(TComponent* AOwner);

  TValueType ValueType() const { return FValueType; }
  void SetValueType(TValueType AValueType);
  int32_t Decimal() const { return FDecimal; }
  void SetDecimal(int32_t ADecimal);
  double MinValue() const { return FMinValue; }
  double MaxValue() const { return FMaxValue; }
  // Equal bounds: no bounds.
  void SetBornes(double AMinValue, double AMaxValue);
  // Up and Down change the value by Increment when on.
  bool UpDownKeys = false;
  double Increment = 1;

  // The value typed (0 for an empty or unreadable text), brought within the
  // bounds.
  double Value() const;
  int32_t IntValue() const;
  void SetValue(double AValue);
  // The text is a number (Value reads 0 for one that is not: a reader that
  // must not take it for 0 asks first).
  bool ValeurLisible() const;

 protected:
  void KeyDown(int32_t& AKey, TShiftState AShift) override;

 private:
  TValueType FValueType = TValueType::vtInteger;
  int32_t FDecimal = 14;
  double FMinValue = 0;
  double FMaxValue = 0;
  void MettreAJourValidation();
  double Borner(double AValue) const;
};

class TMKbsSkinDateEdit : public TMKbsSkinEdit {
  MK_CLASSE(TMKbsSkinDateEdit);

 public:
  explicit TMKbsSkinDateEdit(TComponent* AOwner);
  ~TMKbsSkinDateEdit() override;

  static constexpr const char16_t* kEditMask = u"!99/99/0000;1; ";
  // The date typed, 0 when the text is not a whole valid date.
  TDateTime Date() const;
  // 0 empties the field.
  void SetDate(TDateTime ADate);
  // Shows the calendar under the field (on the date typed, else today
  // without selecting it); a date chosen there is typed in the field.
  void OuvrirCalendrier();
  bool CalendrierOuvert() const;
  // The calendar chooses this date as a click would (for the tests).
  void ChoisirDansCalendrier(TDateTime ADate);

 private:
  struct TPrive;
  TPrive* F;
};
