#pragma once
// The rounded outline of the kit's controls and forms: the corners a control
// rounds (TCoinsArrondis), its outline colours (TMKCouleurActive), the
// interface of rounded controls (IArrondissable) and the rounding object
// such a control owns and delegates to (TMKCustomArrondi).
//
// A region is a set of pixels kept as rows of spans (TRegion), computed
// without any window: the window system only receives it, as the widget's
// mask, and the outline is painted over the control by its own painting.
// Main thread only.
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/Ensemble.h"
#include "platform/Fenetres.h"
#include "platform/Graphiques.h"
#include "platform/Guid.h"

class QPainter;
class TControl;

enum TCoinsArrondisKind : uint8_t { akHautGauche = 0, akBasGauche = 1, akHautDroit = 2, akBasDroit = 3 };
using TCoinsArrondis = TEnsemble<TCoinsArrondisKind, akHautGauche, akBasDroit>;

// The corners a rounding object rounds at its creation: the top-left one
// stays square.
inline constexpr TCoinsArrondis cCoinsArrondisDefaut{akBasGauche, akHautDroit, akBasDroit};

// A set of pixels: for each row, the spans [Debut, Fin) it holds, sorted and
// apart. Empty when it holds no pixel.
class TRegion {
 public:
  struct TSegment {
    int32_t Debut = 0;
    int32_t Fin = 0;
    bool operator==(const TSegment&) const = default;
  };

  TRegion() = default;
  // The pixels of the rectangle (Right and Bottom excluded).
  explicit TRegion(const TRect& ARect);
  // Rows AHaut, AHaut + 1... holding the spans given (sorted and apart).
  TRegion(int32_t AHaut, std::vector<std::vector<TSegment>> ARangees);

  bool Vide() const;
  // The smallest rectangle holding every pixel; empty when the region is.
  TRect Limites() const;
  bool Contient(int32_t AX, int32_t AY) const;
  // The spans of row AY (none outside the region).
  std::vector<TSegment> Segments(int32_t AY) const;
  int32_t NombrePixels() const;

  void Unir(const TRegion& AAutre);
  void Intersecter(const TRegion& AAutre);
  void Soustraire(const TRegion& AAutre);
  void Decaler(int32_t ADx, int32_t ADy);

  // The pixels of the region that lie at most ALargeur pixels across, or
  // AHauteur pixels up or down, from a pixel outside it: the frame an
  // outline of that width paints inside the region.
  TRegion Cadre(int32_t ALargeur, int32_t AHauteur) const;

  bool operator==(const TRegion& AAutre) const;

 private:
  // Row FHaut + i holds FRangees[i]; no empty row at either end.
  int32_t FHaut = 0;
  std::vector<std::vector<TSegment>> FRangees;
  void Elaguer();
  template <class TOperation>
  void Combiner(const TRegion& AAutre, TOperation AOperation);
};

// The colour pair of a control: CouleurActive while it is enabled,
// CouleurInactive while it is disabled; writing either repaints the control.
class TMKCouleurActive {
 public:
  explicit TMKCouleurActive(TControl* AControle, TColor ACouleur = 0) :
      FControle(AControle), FActive(ACouleur), FInactive(ACouleur) {}

  TColor CouleurActive() const { return FActive; }
  TColor CouleurInactive() const { return FInactive; }
  void SetCouleurActive(TColor ACouleur);
  void SetCouleurInactive(TColor ACouleur);
  // The colour for that state of the control.
  TColor Couleur(bool AActive) const { return AActive ? FActive : FInactive; }
  // Takes both colours of AAutre (the control repainted once).
  void Assign(const TMKCouleurActive& AAutre);

 private:
  TControl* FControle;
  TColor FActive;
  TColor FInactive;
};

// Rounded controls. Every implementation delegates to its TMKCustomArrondi.
class IArrondissable {
 public:
  static constexpr TGUID IID = "{0DFAF31E-B697-40A4-917B-A68180A263B6}"_guid;
  virtual int32_t GetRayonCourbure() const = 0;
  virtual void SetRayonCourbure(int32_t ARayon) = 0;
  virtual bool GetParentRayonCourbure() const = 0;
  virtual void SetParentRayonCourbure(bool AParent) = 0;
  virtual TCoinsArrondis GetCoinsArrondis() const = 0;
  virtual void SetCoinsArrondis(TCoinsArrondis ACoins) = 0;
  virtual bool GetParentCoinsArrondis() const = 0;
  virtual void SetParentCoinsArrondis(bool AParent) = 0;
  virtual bool GetBordure() const = 0;
  virtual void SetBordure(bool ABordure) = 0;
  virtual int32_t GetLargeurBordure() const = 0;
  virtual void SetLargeurBordure(int32_t ALargeur) = 0;
  virtual const TMKCouleurActive& GetCouleurBordure() const = 0;
  virtual void SetCouleurBordure(const TMKCouleurActive& ACouleur) = 0;
  virtual bool GetMAJRegion() const = 0;
  virtual void SetMAJRegion(bool AMAJ) = 0;
  // See TMKCustomArrondi::AppliquerArrondis.
  virtual void AppliquerArrondis(bool APourContour, QPainter* ACanvas, bool ADessin, const TRect& ARect,
                                 TRegion* ARegion) = 0;

 protected:
  ~IArrondissable() = default;
};

// The rounding object of a control (the control owns it): radius 8, the
// corners of cCoinsArrondisDefaut, both taken from the nearest parent that
// is rounded (the Parent flags), no outline, outline width 2, outline
// colours B3B3B3 ("Souris"'s CouleurMoyen1), region to be computed.
class TMKCustomArrondi {
 public:
  explicit TMKCustomArrondi(TControl* AControle);
  TMKCustomArrondi(const TMKCustomArrondi&) = delete;
  TMKCustomArrondi& operator=(const TMKCustomArrondi&) = delete;

  TControl* Controle() const { return FControle; }

  int32_t RayonCourbure() const { return FRayon; }
  // A change clears ParentRayonCourbure (not when handed on by the parent),
  // goes to every child that follows its parent (through children that are
  // not rounded), marks the region and repaints the control.
  void SetRayonCourbure(int32_t ARayon);
  TCoinsArrondis CoinsArrondis() const { return FCoins; }
  // The same; ParentCoinsArrondis is cleared when the corners differ from
  // the parent's.
  void SetCoinsArrondis(TCoinsArrondis ACoins);
  bool ParentRayonCourbure() const { return FParentRayon; }
  // True: the nearest rounded parent's radius is taken at once.
  void SetParentRayonCourbure(bool AParent);
  bool ParentCoinsArrondis() const { return FParentCoins; }
  void SetParentCoinsArrondis(bool AParent);
  bool Bordure() const { return FBordure; }
  void SetBordure(bool ABordure);
  int32_t LargeurBordure() const { return FLargeurBordure; }
  void SetLargeurBordure(int32_t ALargeur);
  const TMKCouleurActive& CouleurBordure() const { return FCouleurBordure; }
  TMKCouleurActive& CouleurBordure() { return FCouleurBordure; }
  void SetCouleurBordure(const TMKCouleurActive& ACouleur);
  bool MAJRegion() const { return FMAJRegion; }
  void SetMAJRegion(bool AMAJ) { FMAJRegion = AMAJ; }

  // ARegion takes the pixels of ARect with the corners of ACoins rounded
  // with radius ARayon (a rectangle narrower or lower than 2 x ARayon takes
  // the smaller of its width and height as radius); the other corners stay
  // square. False, and an empty region, for an empty rectangle.
  static bool CalculerRegion(TRegion& ARegion, const TRect& ARect, int32_t ARayon, TCoinsArrondis ACoins);

  // APourContour: the control's own outline. When the region is marked, it
  // is computed on ARect and becomes the widget's mask (the mark cleared,
  // the control repainted); then, with an outline of a width, the region's
  // frame is painted in the colour of the control's state (disabled, or a
  // window under another's modal one: the inactive colour) on ACanvas (when
  // ADessin and a canvas are given; otherwise the control is repainted so
  // that its painting draws it).
  // Without APourContour: with an outline of a width, ARegion is computed
  // again on ARect when the region is marked, and its frame painted on
  // ACanvas. Nothing while the mask is being set.
  void AppliquerArrondis(bool APourContour, QPainter* ACanvas, bool ADessin, const TRect& ARect, TRegion* ARegion);
  // The region of the control's outline as last set (empty before).
  const TRegion& RegionContour() const { return FRegionContour; }
  // Has the control's window redraw its frame: repaints a shown window.
  void InvalidateNC();

  // Paints the frame of ARegion, ALargeur pixels wide and high, in ACouleur.
  static void PeindreCadre(QPainter& ACanvas, const TRegion& ARegion, int32_t ALargeur, TColor ACouleur);
  // Paints the pixels of ARegion in ACouleur.
  static void PeindreRegion(QPainter& ACanvas, const TRegion& ARegion, TColor ACouleur);

 private:
  IArrondissable* ParentArrondissable() const;
  void Transmettre(bool ARayon);
  void Changer();

  TControl* FControle;
  int32_t FRayon = 8;
  TCoinsArrondis FCoins = cCoinsArrondisDefaut;
  bool FParentRayon = true;
  bool FParentCoins = true;
  bool FBordure = false;
  int32_t FLargeurBordure = 2;
  TMKCouleurActive FCouleurBordure;
  bool FMAJRegion = true;
  bool FEnApplication = false;
  TRegion FRegionContour;
  // The frame of the outline's region, kept for its painting.
  TRegion FCadreContour;
  int32_t FLargeurCadre = -1;
};

// The delegation of IArrondissable to a rounding object, for the classes
// that implement the interface.
#define MK_ARRONDISSABLE_PAR(ARRONDI)                                                                              \
  int32_t GetRayonCourbure() const override { return (ARRONDI).RayonCourbure(); }                                  \
  void SetRayonCourbure(int32_t ARayon) override { (ARRONDI).SetRayonCourbure(ARayon); }                           \
  bool GetParentRayonCourbure() const override { return (ARRONDI).ParentRayonCourbure(); }                         \
  void SetParentRayonCourbure(bool AParent) override { (ARRONDI).SetParentRayonCourbure(AParent); }                \
  TCoinsArrondis GetCoinsArrondis() const override { return (ARRONDI).CoinsArrondis(); }                           \
  void SetCoinsArrondis(TCoinsArrondis ACoins) override { (ARRONDI).SetCoinsArrondis(ACoins); }                    \
  bool GetParentCoinsArrondis() const override { return (ARRONDI).ParentCoinsArrondis(); }                         \
  void SetParentCoinsArrondis(bool AParent) override { (ARRONDI).SetParentCoinsArrondis(AParent); }                \
  bool GetBordure() const override { return (ARRONDI).Bordure(); }                                                 \
  void SetBordure(bool ABordure) override { (ARRONDI).SetBordure(ABordure); }                                      \
  int32_t GetLargeurBordure() const override { return (ARRONDI).LargeurBordure(); }                                \
  void SetLargeurBordure(int32_t ALargeur) override { (ARRONDI).SetLargeurBordure(ALargeur); }                     \
  const TMKCouleurActive& GetCouleurBordure() const override { return (ARRONDI).CouleurBordure(); }                \
  void SetCouleurBordure(const TMKCouleurActive& ACouleur) override { (ARRONDI).SetCouleurBordure(ACouleur); }     \
  bool GetMAJRegion() const override { return (ARRONDI).MAJRegion(); }                                             \
  void SetMAJRegion(bool AMAJ) override { (ARRONDI).SetMAJRegion(AMAJ); }                                          \
  void AppliquerArrondis(bool APourContour, QPainter* ACanvas, bool ADessin, const TRect& ARect, TRegion* ARegion) \
      override {                                                                                                   \
    (ARRONDI).AppliquerArrondis(APourContour, ACanvas, ADessin, ARect, ARegion);                                   \
  }
