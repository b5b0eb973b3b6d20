#pragma once
// TMKGaugeInfinie: the endless gauge of the wait windows, for operations
// whose length cannot be foreseen: a framed strip (rounded corners of 2)
// across which a row of NbImage blocks, or copies of the gauge's picture,
// travels from left to right one pixel per step, over and over while the
// gauge is started.
//
// Qt paints only from the main thread: the motion (TAnimationThread) is a
// timer of the main thread that takes one step every 10 ms and repaints the
// strip, with the same steps and geometry as a drawing thread would have.
// So the row stands still while the main thread is busy with the
// operation, and moves on when it comes back to its loop.
//
// The picture is "ImageJaugeInfinie" of the program's resources, on a
// fuchsia (transparent) background; the gauge's height follows it (its
// height + 4). A picture that cannot be read leaves the picture empty: the
// gauge then draws blocks of (height - 4) pixels, and the window holding it
// opens all the same. Main thread only.
#include <cstdint>
#include <memory>

#include "ui/kit/Arrondi.h"
#include "ui/kit/Controles.h"

class QPainter;
class QWidget;
class TBitmap;
class TMinuterie;
class TMKGaugeInfinie;
class TPicture;

// The motion of a gauge: created suspended; the first start begins a pass
// from the left, a stop suspends it between two steps, the next start
// resumes it where the stop left it; its end with the gauge's.
class TAnimationThread {
 public:
  explicit TAnimationThread(TMKGaugeInfinie* AGauge);
  ~TAnimationThread();
  TAnimationThread(const TAnimationThread&) = delete;
  TAnimationThread& operator=(const TAnimationThread&) = delete;

  bool Started() const { return FStarted; }
  bool Suspended() const;
  // The first time: the row placed entirely left of the strip, then a step
  // every 10 ms. Later: Resume.
  void Start();
  void Suspend();
  void Resume();
  // One step (what each tick does): the row moves one pixel right and is
  // drawn; once its left edge reaches the right end it re-enters from the
  // left. Failures are swallowed: the next step draws again.
  void Etape();

  // The row's left edge, relative to the drawing area.
  int32_t FPosition = 0;
  // The gauge's window; nil before the gauge shows.
  QWidget* FWnd = nullptr;
  int32_t FHauteurCarre = 0;
  int32_t FLargeurCarre = 0;

 private:
  // The left edge that puts the whole row left of the drawing area.
  int32_t PositionDepart() const;
  TMKGaugeInfinie* FGauge;
  std::unique_ptr<TMinuterie> FMinuterie;
  bool FStarted = false;
};

class TMKGaugeInfinie : public TWinControl, public IArrondissable {
  MK_CLASSE(TMKGaugeInfinie);

 public:
  explicit TMKGaugeInfinie(TComponent* AOwner);
  ~TMKGaugeInfinie() override;

  MK_ARRONDISSABLE_PAR(*FArrondi)
  TMKCustomArrondi& Arrondi() { return *FArrondi; }

  // Runs whenever shown (true after creation); false stops it.
  bool StartAuto() const { return FStartAuto; }
  void SetStartAuto(bool AStartAuto);
  // The blocks, and the colour the picture is recoloured to (red 0000FF).
  TColor Couleur() const { return FCouleur; }
  void SetCouleur(TColor ACouleur);
  // The strip's background (white).
  TColor CouleurFond() const { return FCouleurFond; }
  void SetCouleurFond(TColor ACouleur) { FCouleurFond = ACouleur; }
  // The number of blocks or copies of the picture in the row (3).
  int32_t NbImage() const { return FNbImage; }
  void SetNbImage(int32_t ANbImage);
  // The picture recoloured into Couleur (false).
  bool ChangeCouleurPicture() const { return FChangeCouleurPicture; }
  void SetChangeCouleurPicture(bool AChange);
  TColor CouleurTransparente() const { return FCouleurTransparente; }
  void SetCouleurTransparente(TColor ACouleur) { FCouleurTransparente = ACouleur; }

  // The row's unit picture (a bitmap; empty: blocks).
  TPicture& Picture() { return *FPicture; }
  // NbImage copies of the picture, 2 pixels apart; empty without picture.
  const TBitmap& Bande() const;

  TAnimationThread& Animation() { return *FThread; }
  // The drawing area as the last step drew it ((width - 4) x block height).
  const TBitmap& DerniereEtape() const;

 protected:
  void Paint(QPainter& APeintre) override;
  void Resize() override;
  void ShowingChanged() override;

 private:
  friend class TAnimationThread;
  void Demarrer();
  void Arreter();
  void PictureChange();
  void ReconstruireBande();
  void RecolorerPicture();

  std::unique_ptr<TMKCustomArrondi> FArrondi;
  std::unique_ptr<TPicture> FPicture;
  std::unique_ptr<TBitmap> FBande;
  std::unique_ptr<TBitmap> FEtape;
  std::unique_ptr<TAnimationThread> FThread;
  bool FStartAuto = true;
  TColor FCouleur = 0x0000FF;
  TColor FCouleurFond = 0xFFFFFF;
  int32_t FNbImage = 3;
  bool FChangeCouleurPicture = false;
  TColor FCouleurTransparente = 0xFF00FF;
  bool FRecoloration = false;
};
