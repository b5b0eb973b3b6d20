#pragma once
// TMKCustomGroupBox: the kit's rounded group box. Its window has a frame of
// its own around the client area its controls go in: the rounded outline,
// then BorderWidth pixels all round, and at the top a title area as high
// as the "W" of its font, where the caption is drawn. With
// GestionActivation, it follows the focus: it is active while one of its
// controls has the focus, and says so through SurActivation at each
// change. TMKSkinGroupBox: the skinned one. Main thread only.
#include <cstdint>
#include <functional>
#include <memory>

#include "ui/kit/Arrondi.h"
#include "ui/kit/Controles.h"
#include "ui/kit/Skinnable.h"

class QPainter;
class QWidget;
class TMKbsSkinData;

class TMKCustomGroupBox : public TWinControl, public IArrondissable {
  MK_CLASSE(TMKCustomGroupBox);

 public:
  explicit TMKCustomGroupBox(TComponent* AOwner);
  ~TMKCustomGroupBox() override;

  TMKCustomArrondi& Arrondi() { return *FArrondi; }
  const TMKCustomArrondi& Arrondi() const { return *FArrondi; }
  MK_ARRONDISSABLE_PAR(*FArrondi)

  // Pixels between the outline and the client area.
  int32_t BorderWidth() const { return FBorderWidth; }
  void SetBorderWidth(int32_t ABorderWidth);
  // The outline's width: the rounding object's, when it draws one.
  int32_t LargeurContour() const;
  // The client area's top-left corner, in the window's pixels.
  TPoint OrigineClient() const;
  // The client area, from (0, 0).
  TRect ClientRect() const override;

  bool GestionActivation() const { return FGestionActivation; }
  void SetGestionActivation(bool AGestion);
  // One of its controls has the focus (with GestionActivation).
  bool Active() const { return FActive; }
  // Told of each change of Active.
  std::function<void(bool AActive)> SurActivation;

  void SetBounds(int32_t ALeft, int32_t ATop, int32_t AWidth, int32_t AHeight) override;
  // A group box that follows its parent takes its radius and corners there.
  void SetParent(TWinControl* AParent) override;

 protected:
  // The client area in the window's pixels: inside the outline and the
  // border, below the title area.
  virtual TRect CalculerZoneClient() const;
  // The frame: the caption in the title area, then the outline.
  virtual void PeindreNonClient(QPainter& APeintre);
  // Places the client area again (after a change of what it depends on);
  // a derived class places there what its frame holds.
  virtual void PlacerZoneClient();

  QWidget* WidgetEnfants() const override;
  void Paint(QPainter& APeintre) override;
  void Resize() override;
  void FontChanged() override;

 private:
  struct TPrive;
  std::unique_ptr<TPrive> FPrive;
  std::unique_ptr<TMKCustomArrondi> FArrondi;
  int32_t FBorderWidth = 0;
  bool FGestionActivation = false;
  bool FActive = false;
  void FocusChange(QWidget* ANouveau);
};

class TMKSkinGroupBox : public TMKCustomGroupBox, public TSkinnableDelegue {
  MK_CLASSE(TMKSkinGroupBox);

 public:
  explicit TMKSkinGroupBox(TComponent* AOwner);

 protected:
  // Colour CouleurLight, active outline CouleurMoyen1, the skin's font 1.
  virtual void AppliquerSkin(TMKbsSkinData* ASkinData);
  void ShowingChanged() override;
};
