#pragma once
// TMKCustomPuceTitre: the section title of the settings screens: a bullet
// picture, a caption and a horizontal line from the caption to the right
// edge, all sitting on the bottom of the control; TMKPuceTitre is the one
// the screens place. The line stays 3 pixels above the bottom, LargeurTrait
// pixels thick; a caption too wide for the control leaves no room for it.
// Main thread only.
#include <cstdint>

#include "ui/kit/Controles.h"
#include "ui/kit/Picture.h"

// How a control lays out text of a right-to-left language.
enum class TBiDiMode : uint8_t { bdLeftToRight, bdRightToLeft, bdRightToLeftNoAlign, bdRightToLeftReadingOnly };

class TMKCustomPuceTitre : public TControl {
  MK_CLASSE(TMKCustomPuceTitre);

 public:
  // "Arial" 8 black of its own, the parent's colour, opaque; computes its
  // own height; the line B3B3B3 (the default set's CouleurMoyen1), 1 pixel.
  explicit TMKCustomPuceTitre(TComponent* AOwner);
  ~TMKCustomPuceTitre() override;

  // The height follows the bullet and the font: the greater of the bullet's
  // height and the height of "W", plus 3.
  bool VertAutoSize() const { return FVertAutoSize; }
  void SetVertAutoSize(bool AVertAutoSize);
  TColor CouleurTrait() const { return FCouleurTrait; }
  void SetCouleurTrait(TColor ACouleur);
  int32_t LargeurTrait() const { return FLargeurTrait; }
  void SetLargeurTrait(int32_t ALargeur);
  // The bullet; any change of it repaints the control.
  TPicture& Picture() { return FPicture; }
  // Copies APicture.
  void SetPicture(const TPicture& APicture) { FPicture.Assign(APicture); }
  // Right to left only when the system also runs right to left.
  TBiDiMode BiDiMode() const { return FBiDiMode; }
  void SetBiDiMode(TBiDiMode ABiDiMode);
  // The parent shows through instead of the control's colour.
  bool Transparent() const { return TransparentFond(); }
  void SetTransparent(bool ATransparent) { SetTransparentFond(ATransparent); }

  // The bullet's size and graphic (nil when none): the picture's.
  virtual int32_t LargeurPuce();
  virtual int32_t HauteurPuce();
  virtual TGraphic* GraphiquePuce();

  // Where the bullet, the caption and the line go in a control of AWidth x
  // AHeight, for a text line AHauteurTexte high (the height of "W"), a
  // caption ALargeurTexte wide and a bullet ALargeurPuce x AHauteurPuce. A
  // line whose left is at or beyond its right is not drawn.
  struct TDisposition {
    TRect Puce;
    TRect Texte;
    TRect Trait;
  };
  static TDisposition Disposer(int32_t AWidth, int32_t AHeight, int32_t AHauteurTexte, int32_t ALargeurTexte,
                               int32_t ALargeurPuce, int32_t AHauteurPuce, int32_t ALargeurTrait, bool ADroiteAGauche);
  // The same for the control as it is now.
  TDisposition Disposition();

  // With VertAutoSize, the height asked for is the control's own.
  void SetBounds(int32_t ALeft, int32_t ATop, int32_t AWidth, int32_t AHeight) override;

 protected:
  void Paint(QPainter& APeintre) override;
  // At the start of each painting (the bullet's source looked up).
  virtual void AvantPeinture() {}
  void FontChanged() override;
  // Gives the control the height VertAutoSize asks for.
  void AjusterHauteur() { SetBounds(Left(), Top(), Width(), Height()); }
  // True when the caption is laid out right to left.
  bool DroiteAGauche() const;
  // Repaints at once, or after the painting under way (a skin taken while
  // painting).
  void Redessiner();

 private:
  bool FVertAutoSize = true;
  TColor FCouleurTrait;
  int32_t FLargeurTrait = 1;
  TBiDiMode FBiDiMode = TBiDiMode::bdLeftToRight;
  TPicture FPicture;
  bool FEnPeinture = false;
};

class TMKPuceTitre : public TMKCustomPuceTitre {
  MK_CLASSE(TMKPuceTitre);

 public:
  explicit TMKPuceTitre(TComponent* AOwner) : TMKCustomPuceTitre(AOwner) {}
};
