#pragma once
// TMKbsSkinScrollBar: the kit's scroll bar in the skin's colours. Its range
// runs from Min to Max; with a PageSize, the position goes from Min to
// Max - PageSize + 1 (the page shown fills the rest), otherwise to Max.
// OnChange follows every change of the position, by the user or by code.
// Main thread only.
#include <cstdint>
#include <functional>

#include "ui/kit/Controles.h"
#include "ui/kit/Skinnable.h"

enum class TScrollBarKind : uint8_t { sbHorizontal, sbVertical };

class TMKbsSkinScrollBar : public TWinControl, public TSkinnableDelegue {
  MK_CLASSE(TMKbsSkinScrollBar);

 public:
  // Horizontal, 0 to 100, no page, at 0.
  explicit TMKbsSkinScrollBar(TComponent* AOwner);
  ~TMKbsSkinScrollBar() override;

  // The skin element it would be drawn from.
  Chaine SkinDataName = u"vscrollbar";

  TScrollBarKind Kind() const { return FKind; }
  void SetKind(TScrollBarKind AKind);
  int32_t Min() const { return FMin; }
  int32_t Max() const { return FMax; }
  int32_t PageSize() const { return FPageSize; }
  int32_t Position() const { return FPosition; }
  void SetMin(int32_t AMin) { SetParams(FPosition, AMin, FMax); }
  void SetMax(int32_t AMax) { SetParams(FPosition, FMin, AMax); }
  // A maximum below the minimum is taken as the minimum; a page larger than
  // the range as the range.
  void SetPageSize(int32_t APageSize) { SetRange(FMin, FMax, APageSize, FPosition); }
  // Kept within the range.
  void SetPosition(int32_t APosition) { SetParams(APosition, FMin, FMax); }
  void SetParams(int32_t APosition, int32_t AMin, int32_t AMax) { SetRange(AMin, AMax, FPageSize, APosition); }
  // All four at once, each kept as the ones above keep it.
  void SetRange(int32_t AMin, int32_t AMax, int32_t APageSize, int32_t APosition);
  // One arrow click / one page click.
  int32_t SmallChange() const { return FSmallChange; }
  void SetSmallChange(int32_t AChange);
  int32_t LargeChange() const { return FLargeChange; }
  void SetLargeChange(int32_t AChange);

  std::function<void()> OnChange;

 protected:
  void ShowingChanged() override;

 private:
  // The last position the thumb can take.
  int32_t PositionMax() const;
  void Appliquer();
  void InitialiserSkin(TMKbsSkinData* ASkinData);

  TScrollBarKind FKind = TScrollBarKind::sbHorizontal;
  int32_t FMin = 0;
  int32_t FMax = 100;
  int32_t FPageSize = 0;
  int32_t FPosition = 0;
  int32_t FSmallChange = 1;
  int32_t FLargeChange = 1;
};
