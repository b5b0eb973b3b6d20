#pragma once
// TMKFlatBoutonImage: the kit's flat image button: a picture (fuchsia
// transparent) centred on the parent's background, framed while the mouse
// is over it, darkened while pressed or down. Buttons of one parent with
// the same non-zero GroupIndex are pressed one at a time (Down). On a title
// band the band hands it the mouse (hover, press, release) and shows its
// hint. Main thread only.
#include <memory>

#include "ui/kit/Controles.h"

class TGraphic;

class TMKFlatBoutonImage : public TControl {
  MK_CLASSE(TMKFlatBoutonImage);

 public:
  explicit TMKFlatBoutonImage(TComponent* AOwner);
  ~TMKFlatBoutonImage() override;

  // A copy of AImage (nil: no picture); the size follows the picture.
  void SetPicture(const TGraphic* AImage);
  const TGraphic* Picture() const { return FImage.get(); }
  // The picture of that name: the image cache's when one is registered,
  // else the resources'; a picture that cannot be read is the 2 x 2
  // placeholder.
  void ChargerImage(const Chaine& ANomRessource);

  bool Down() const { return FDown; }
  // Down in a group releases the other buttons of the group.
  void SetDown(bool ADown);
  int32_t GroupIndex() const { return FGroupIndex; }
  void SetGroupIndex(int32_t AGroupIndex) { FGroupIndex = AGroupIndex; }

  bool Survole() const { return FSurvole; }
  bool Enfonce() const { return FEnfonce; }

  // The mouse as a title band hands it on (points in the button's
  // coordinates): over it, away from it, pressed, released (a click when
  // released over the button after a press on it).
  void EntreeSouris();
  void SortieSouris();
  void PressionSouris();
  void RelachementSouris(int32_t AX, int32_t AY);

 protected:
  void Paint(QPainter& APeintre) override;
  void MouseDown(TMouseButton AButton, TShiftState AShift, int32_t AX, int32_t AY) override;
  void MouseUp(TMouseButton AButton, TShiftState AShift, int32_t AX, int32_t AY) override;
  void MouseEnter() override;
  void MouseLeave() override;
  void Click() override;

 private:
  std::unique_ptr<TGraphic> FImage;
  bool FDown = false;
  bool FSurvole = false;
  bool FEnfonce = false;
  int32_t FGroupIndex = 0;
};
