#pragma once
// TMKCustomFormArrondie: the kit's borderless rounded form with its title
// band, the base of the program's dialogs, settings windows and wait
// screens. The window has no system frame: its region (the widget's mask)
// rounds three corners (the top-left one stays square, radius 8), its
// outline (2 pixels, "Souris"'s dark grey 737373, B3B3B3 while the form is
// disabled) is painted by the form, and its title band (a TMKPanelTitre)
// sits above the client area, inside the frame. The form answers the hit
// codes of its frame itself: 18 on a band button, 19 on the rest of the band
// (a press there moves the window), and with Resizeable 10 to 17 near the
// edges (a press there resizes it); the window system moves or resizes it
// when it can, the form does it by hand otherwise.
//
// Coordinates: the children and ClientRect are those of the client area
// (below the band, inside BorderWidth); Width and Height are the window's;
// the form's own mouse events come in window coordinates.
//
// TMKSkinFormArrondie adds the skin follower (ISkinnable) and publishes the
// band's caption, picture and buttons. Main thread only.
#include <cstdint>
#include <functional>
#include <memory>

#include "platform/Texte.h"
#include "ui/kit/Arrondi.h"
#include "ui/kit/Fiche.h"
#include "ui/kit/Skinnable.h"

class QWidget;
class TGraphic;
class TMKCustomPanelTitre;
class TMKbsSkinData;

// The hit codes of the frame.
inline constexpr int32_t cCodeHorsFenetre = 0;
inline constexpr int32_t cCodeClient = 1;
inline constexpr int32_t cCodeBordGauche = 10;
inline constexpr int32_t cCodeBordDroit = 11;
inline constexpr int32_t cCodeBordHaut = 12;
inline constexpr int32_t cCodeBordBas = 15;
inline constexpr int32_t cCodeCoinBasDroit = 17;
inline constexpr int32_t cCodeBoutonTitre = 18;
inline constexpr int32_t cCodeTitre = 19;

class TMKCustomFormArrondie : public TCustomForm, public IArrondissable {
  MK_CLASSE(TMKCustomFormArrondie);

 public:
  explicit TMKCustomFormArrondie(TComponent* AOwner);
  ~TMKCustomFormArrondie() override;
  static TComponent* Creer(TComponent* AOwner) { return new TMKCustomFormArrondie(AOwner); }

  TMKCustomArrondi& Arrondi() { return *FArrondi; }
  const TMKCustomArrondi& Arrondi() const { return *FArrondi; }
  MK_ARRONDISSABLE_PAR(*FArrondi)

  // The band, nil when the form has none.
  TMKCustomPanelTitre* BarreDeTitre() const { return FBarre; }

  TRect ClientRect() const override;
  void SetClientWidth(int32_t AWidth);
  void SetClientHeight(int32_t AHeight);
  void SetBounds(int32_t ALeft, int32_t ATop, int32_t AWidth, int32_t AHeight) override;

  int32_t BorderWidth() const { return FBorderWidth; }
  // At least LargeurBordure + RayonCourbure x 0.3, rounded (4 by default).
  void SetBorderWidth(int32_t ABorderWidth);

  bool AvecTitre() const { return FAvecTitre; }
  // Shows or hides the band, the client height kept (the window grows or
  // shrinks by the band).
  void SetAvecTitre(bool AAvecTitre);
  bool Resizeable = false;

  Chaine IdentifiantAide() const { return FIdentifiantAide; }
  // Also the hint of the band's help button: the help title the assistant
  // service (I_MonsieurFiche.h) gives for it, none without the service.
  void SetIdentifiantAide(const Chaine& AIdentifiant);

  TPosition Position = TPosition::poScreenCenter;

  // The window placement this form keeps between runs, in the program's
  // registry (ObjRegistre.h: under "Windows\ASousCles", named after the
  // form's class followed by ASuffixe): the first showing puts the form
  // back where it was (Position places it when nothing valid is kept, a
  // placement partly off the desktop not counting), and each closing
  // saves where it is. A form keeps none until it asks.
  void GarderPlacement(const Chaine& ASousCles, const Chaine& ASuffixe = Chaine());
  bool PlacementGarde() const { return FPlacementGarde; }

  std::function<void()> OnBoutonAideTitreClick;
  std::function<void()> OnBoutonMaximiserTitreClick;
  std::function<void()> OnBoutonFermerTitreClick;
  std::function<void()> OnBoutonConfigutationTitreClick;

  // The hit code of a point in client coordinates.
  int32_t CodeZone(int32_t AX, int32_t AY) const;
  // The band's rectangle and the size grip's, in client coordinates.
  TRect RectTitre() const { return FRectTitre; }
  TRect RectPoignee() const { return FRectPoignee; }
  // The clipping region of the band, in window coordinates.
  const TRegion& RegionTitre() const { return FRegionTitre; }
  // The outline's rectangle, in window coordinates.
  TRect RectContour() const;
  bool HauteurChangeeParTitre() const { return FHauteurChangee; }

  // What the form does when shown on a work area (in pixels): a form larger
  // than it is scaled down by the smaller of the two ratios, in percent.
  void AjusterALaZoneDeTravail(const TRect& AZone);
  // The scale last applied, in percent (100 before any).
  int32_t Echelle() const { return FEchelle; }
  bool Scaled() const { return FScaled; }
  // Scales the client area, the children's bounds and fonts by AM / AD.
  void ScaleBy(int32_t AM, int32_t AD);

  // The band's buttons: adds or removes a flat image button by name.
  virtual void AjouterBoutonTitre(int32_t APosition, const Chaine& ANom);
  virtual void SupprimerBoutonTitre(const Chaine& ANom);

  // The band handlers (the band's buttons call them).
  void BoutonAideClick();
  void BoutonFermerClick();
  void BoutonMaximiserClick();
  void BoutonConfigurationClick();

  // Escape, left by the controls, closes the form.
  void ToucheLaissee(int32_t& AKey, TShiftState AShift) override;

 protected:
  // For a descendant that overrides InitialiserFiche or CreerBarreDeTitre:
  // the form is left bare, the descendant's constructor runs
  // InitialiserFiche (so that its overrides are the ones called).
  struct TSansInitialisation {};
  TMKCustomFormArrondie(TComponent* AOwner, TSansInitialisation);
  // Sets the form up; run once by the constructor.
  virtual void InitialiserFiche();
  // The band: a TMKPanelTitre, bold white 9 on "Souris"'s dark colour.
  virtual TMKCustomPanelTitre* CreerBarreDeTitre();

  // Repaints the band later (after the events pending) / at once: its
  // place and clipping, then the maximise or restore button.
  void PosterRepeindreTitre();
  void RepeindreTitre();

  QWidget* WidgetEnfants() const override;
  void Paint(QPainter& APeintre) override;
  void Resize() override;
  void ShowingChanged() override;
  void EnabledChanged() override;
  bool EvenementFenetre(QEvent* AEvenement) override;
  // Saves the placement kept, then the form's closing.
  void DoClose() override;

 private:
  void Disposer();
  int32_t HauteurTitreNC() const;
  void ChangementHauteurTitre(int32_t AAncienne, int32_t ANouvelle);
  bool SourisNC(QEvent* AEvenement);

  std::unique_ptr<TMKCustomArrondi> FArrondi;
  TMKCustomPanelTitre* FBarre = nullptr;
  // The client area's widget (the children's), inside the window's.
  QWidget* FClient = nullptr;
  int32_t FBorderWidth = 0;
  bool FAvecTitre = false;
  bool FHauteurChangee = false;
  bool FDisposition = false;
  bool FScaled = false;
  bool FMontree = false;
  int32_t FEchelle = 100;
  int32_t FTaillePoignee = 0;
  Chaine FIdentifiantAide;
  bool FPlacementGarde = false;
  Chaine FSousClesPlacement;
  Chaine FSuffixePlacement;
  TRect FRectTitre;
  TRect FRectPoignee;
  TRegion FRegionTitre;
  struct TGlissement;
  std::unique_ptr<TGlissement> FGlissement;
};

class TMKSkinFormArrondie : public TMKCustomFormArrondie, public TSkinnableDelegue {
  MK_CLASSE(TMKSkinFormArrondie);

 public:
  explicit TMKSkinFormArrondie(TComponent* AOwner);
  ~TMKSkinFormArrondie() override;
  static TComponent* Creer(TComponent* AOwner) { return new TMKSkinFormArrondie(AOwner); }

  bool Aide() const;
  void SetAide(bool AAide);
  bool Fermer() const;
  void SetFermer(bool AFermer);
  bool Maximiser() const;
  void SetMaximiser(bool AMaximiser);
  bool Configuration() const;
  void SetConfiguration(bool AConfiguration);
  const TGraphic* Image() const;
  void SetImage(const TGraphic* AImage);
  // True when a double click on the band maximises or restores the form.
  bool DblClickTitreMaximiser() const;
  void SetDblClickTitreMaximiser(bool AMaximiser);

  // After the form took the skin's colours, with the skin data.
  std::function<void(TMKbsSkinData*)> OnPostInitSkinData;

 protected:
  TMKSkinFormArrondie(TComponent* AOwner, TSansInitialisation);
  void InitialiserFiche() override;
  TMKCustomPanelTitre* CreerBarreDeTitre() override;
  // The caption is shown in the band (and is the window's title, which no
  // frame shows).
  void CaptionChanged() override;

 private:
  void InitialiserSkin(TMKbsSkinData* ASkinData);
};
