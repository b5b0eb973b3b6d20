#pragma once
// TMKCustomPanelTitre: the kit's title band, a rounded panel with a picture
// and a caption on the left and its flat image buttons on the right (from
// the right: close, maximise or restore, help, configuration, then the
// buttons added by name in their list order). The band hands the mouse to
// its buttons itself (they take none from the window system), so that a
// form that draws its band outside its client area can hand it the mouse
// too (Presser, Relacher, DoubleCliquer, SuivreSurvol, in the band's
// coordinates). TMKPanelTitre adds the gradient colours. Main thread only.
#include <functional>
#include <memory>
#include <vector>

#include "ui/kit/PanelArrondi.h"

class QTimer;
class TGraphic;
class TMKFlatBoutonImage;

enum class TVerticalAlignment : uint8_t { taAlignTop, taAlignBottom, taVerticalCenter };

class TMKCustomPanelTitre : public TMKCustomPanelArrondi {
  MK_CLASSE(TMKCustomPanelTitre);

 public:
  explicit TMKCustomPanelTitre(TComponent* AOwner);
  ~TMKCustomPanelTitre() override;

  // Caption (TControl): writing it lays the band out again.

  // A copy of the picture shown left of the caption (nil: none).
  void SetImage(const TGraphic* AImage);
  const TGraphic* Image() const { return FImage.get(); }

  bool BoutonAide() const { return FAide; }
  void SetBoutonAide(bool AVisible);
  bool BoutonFermer() const { return FFermer; }
  void SetBoutonFermer(bool AVisible);
  bool BoutonMaximiser() const { return FMaximiser; }
  void SetBoutonMaximiser(bool AVisible);
  bool BoutonConfiguration() const { return FConfiguration; }
  void SetBoutonConfiguration(bool AVisible);
  std::function<void()> OnBoutonAideClick;
  std::function<void()> OnBoutonFermerClick;
  // The maximise and the restore buttons.
  std::function<void()> OnBoutonMaximiserClick;
  std::function<void()> OnBoutonConfigurationClick;
  // The hint of the help button; hints show only when it is not empty.
  Chaine HintBoutonAide() const { return FHintAide; }
  void SetHintBoutonAide(const Chaine& AHint);

  // True: the restore button shows in place of the maximise one.
  void AffichageMaximise(bool AMaximise);
  bool EstAffichageMaximise() const { return FAffichageMaximise; }

  // A flat image button kept under ANom at position APosition of the
  // band's list (at the end when negative or beyond); the band owns it.
  TMKFlatBoutonImage* AjouterBouton(int32_t APosition, const Chaine& ANom);
  // Frees the button of that name; nothing when there is none.
  void SupprimerBouton(const Chaine& ANom);
  TMKFlatBoutonImage* Bouton(const Chaine& ANom) const;
  int32_t NombreBoutonsAjoutes() const { return static_cast<int32_t>(FBoutons.size()); }

  // The band's own buttons (for a form's hit testing and the tests).
  TMKFlatBoutonImage* BoutonAideControle() const { return FBoutonAide; }
  TMKFlatBoutonImage* BoutonFermerControle() const { return FBoutonFermer; }
  TMKFlatBoutonImage* BoutonMaximiserControle() const { return FBoutonMaximiser; }
  TMKFlatBoutonImage* BoutonRestaurerControle() const { return FBoutonRestaurer; }
  TMKFlatBoutonImage* BoutonConfigurationControle() const { return FBoutonConfiguration; }

  bool BasculeCours = false;
  // The height follows the caption's font and the pictures.
  bool VertAutoSize() const { return FVertAutoSize; }
  void SetVertAutoSize(bool AAuto);
  TVerticalAlignment VerticalAlignment() const { return FAlignementVertical; }
  void SetVerticalAlignment(TVerticalAlignment AAlignement);
  bool Degrade() const { return FDegrade; }
  void SetDegrade(bool ADegrade);

  // Called with the old and the new height when the auto size changes it.
  std::function<void(int32_t AAncienne, int32_t ANouvelle)> OnChangementHauteur;

  // The visible flat image button under the point, nil when none.
  TMKFlatBoutonImage* BoutonEn(int32_t AX, int32_t AY) const;
  // The mouse handed on by a form, in the band's coordinates. SuivreSurvol
  // tracks the control under the point: true when it changed and either
  // the old or the new one is a flat image button (the band must be
  // repainted).
  void Presser(int32_t AX, int32_t AY);
  void Relacher(int32_t AX, int32_t AY);
  void DoubleCliquer(int32_t AX, int32_t AY);
  bool SuivreSurvol(int32_t AX, int32_t AY);
  // The mouse left the band.
  bool FinSurvol();
  // A button of the band is pressed (the mouse not yet released).
  bool BoutonPresse() const { return FPresse != nullptr; }

  // Places the picture, the caption and the buttons again.
  void Disposer();

 protected:
  // The image loaders of the band's buttons.
  virtual void ChargerImageBoutonAide();
  virtual void ChargerImageBoutonFermer();
  virtual void ChargerImageBoutonConfiguration();
  virtual void ChargerImageBoutonMaximiser();
  // The gradient's colours (plain colour of the band in this class).
  virtual TColor CouleurDebut() const { return Color(); }
  virtual TColor CouleurFin() const { return Color(); }

  void Paint(QPainter& APeintre) override;
  void Resize() override;
  void CaptionChanged() override;
  void FontChanged() override;
  void MouseDown(TMouseButton AButton, TShiftState AShift, int32_t AX, int32_t AY) override;
  void MouseUp(TMouseButton AButton, TShiftState AShift, int32_t AX, int32_t AY) override;
  void MouseMove(TShiftState AShift, int32_t AX, int32_t AY) override;
  void MouseLeave() override;
  void DblClick() override;

 private:
  TMKFlatBoutonImage* CreerBouton();
  void AfficherBulle(TMKFlatBoutonImage* ABouton);
  void MontrerBulle();
  int32_t HauteurCalculee() const;
  void AjusterHauteur();

  std::unique_ptr<TGraphic> FImage;
  bool FAide = false;
  bool FFermer = false;
  bool FMaximiser = false;
  bool FConfiguration = false;
  bool FAffichageMaximise = false;
  bool FVertAutoSize = false;
  bool FDegrade = false;
  bool FDisposition = false;
  TVerticalAlignment FAlignementVertical = TVerticalAlignment::taVerticalCenter;
  Chaine FHintAide;
  TMKFlatBoutonImage* FBoutonAide = nullptr;
  TMKFlatBoutonImage* FBoutonFermer = nullptr;
  TMKFlatBoutonImage* FBoutonMaximiser = nullptr;
  TMKFlatBoutonImage* FBoutonRestaurer = nullptr;
  TMKFlatBoutonImage* FBoutonConfiguration = nullptr;
  struct TBoutonNomme {
    Chaine Nom;
    TMKFlatBoutonImage* Bouton;
  };
  std::vector<TBoutonNomme> FBoutons;
  // The control the mouse is over (nil: the band itself or none), and the
  // button pressed.
  TControl* FSurvole = nullptr;
  TMKFlatBoutonImage* FPresse = nullptr;
  int32_t FLargeurTexte = 0;
  // Where the last double click of the window system came.
  TPoint FPointDouble;
  // The pause before a button's hint shows.
  std::unique_ptr<QTimer> FMinuterieBulle;
};

// "MonsieurFiche", the assistant's picture, is a strip of 18 x 18 pictures
// side by side, as an image list cuts it; the assistant's box and the band's
// help button both show its picture 3 (from 0).
inline constexpr int32_t kTailleImageMonsieurFiche = 18;
inline constexpr int32_t kNumeroImageMonsieurFiche = 3;
// That picture of APlanche, a new bitmap; nullptr when APlanche is too small
// to hold it.
std::unique_ptr<TGraphic> ImageMonsieurFiche(const TGraphic& APlanche);

// The title band with its gradient colours (used with Degrade).
class TMKPanelTitre : public TMKCustomPanelTitre {
  MK_CLASSE(TMKPanelTitre);

 public:
  explicit TMKPanelTitre(TComponent* AOwner);

  TColor CouleurDebutDegrade() const { return FDebut; }
  void SetCouleurDebutDegrade(TColor ACouleur);
  TColor CouleurFinDegrade() const { return FFin; }
  void SetCouleurFinDegrade(TColor ACouleur);

 protected:
  TColor CouleurDebut() const override { return FDebut; }
  TColor CouleurFin() const override { return FFin; }

 private:
  TColor FDebut;
  TColor FFin;
};
