#pragma once
// TFicheApercuImp: the print preview. It shows the generated pages of a
// report (IRapportImprimable, domain/I_RapportTrv.h) one at a time at a
// zoom of 20 to 240 %, with a column of thumbnails, page navigation, and an
// action button that runs the report's target: printed, mailed or
// generated, as the target's kind says. Pages are images rendered by the
// engine at the size the zoom gives (cached, so that the three drawing
// passes and the thumbnails render each size once). Its window placement
// is kept per orientation in the registry (Windows\Print, value
// "TFicheApercuImp" followed by "poLandscape" or "poPortrait").
//
// A report without pages is not taken: the preview then shows an empty
// area, its action disabled. A page the engine refuses shows an empty area
// too (a journal line says why).
//
// The caller gives the report, then the target's kind, shows the form
// modally and takes the answer 1 as a report that was run. Main thread
// only; modal.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "domain/I_RapportTrv.h"
#include "ui/kit/FormArrondie.h"

class TMKbsSkinButton;
class TMKbsSkinEdit;
class TMKbsSkinScrollBar;
class TMKbsSkinScrollBox;
class TMKFlatBoutonImage;
class TMKSkinListe;
class TMKSkinPanel;
class TImageApercu;
class TFicheApercuImpConfiguration;
struct TPageRendue;

class TFicheApercuImp : public TMKSkinFormArrondie {
  MK_CLASSE(TFicheApercuImp);

 public:
  explicit TFicheApercuImp(TComponent* AOwner);
  ~TFicheApercuImp() override;
  static TComponent* Creer(TComponent* AOwner) { return new TFicheApercuImp(AOwner); }

  static constexpr int32_t cZoomMin = 20;
  static constexpr int32_t cZoomMax = 240;

  // Kept only when it has at least one page (its pages generated first);
  // the print range then runs to its last page. Not owned.
  void SetRapport(IRapportImprimable* ARapport);
  IRapportImprimable* Rapport() const { return FRapport; }
  TypeCibleRapport GenreCible = impCibleAucune;

  int32_t PageCourante() const { return FPageCourante; }
  int32_t NombrePages() const;
  int32_t Zoom() const { return FZoom; }
  int32_t PremierePageImp() const { return FPremierePage; }
  int32_t DernierePageImp() const { return FDernierePage; }
  // The page's rectangle and the image's size on the last drawing.
  const TRect& RectPage() const { return FRectPage; }
  int32_t LargeurImage() const;
  int32_t HauteurImage() const;

  // The controls.
  TMKSkinPanel* PaletteOutil = nullptr;
  TMKFlatBoutonImage* BoutonPremierePage = nullptr;
  TMKFlatBoutonImage* BoutonPagePrec = nullptr;
  TMKbsSkinEdit* EditPage = nullptr;
  TMKFlatBoutonImage* BoutonPageSuiv = nullptr;
  TMKFlatBoutonImage* BoutonDernierePage = nullptr;
  TMKSkinPanel* Separateur1 = nullptr;
  TMKFlatBoutonImage* BoutonZoomAjuste = nullptr;
  TMKFlatBoutonImage* BoutonZoom100 = nullptr;
  TMKFlatBoutonImage* BoutonZoomLargeur = nullptr;
  TMKSkinPanel* Separateur2 = nullptr;
  TMKFlatBoutonImage* BoutonZoomMoins = nullptr;
  TMKbsSkinEdit* EditZoom = nullptr;
  TMKFlatBoutonImage* BoutonZoomPlus = nullptr;
  TMKSkinPanel* PanelImagesMiniatures = nullptr;
  TMKSkinListe* ListeMiniatures = nullptr;
  TMKSkinPanel* PanelStatuts = nullptr;
  TMKSkinPanel* PanelZoom = nullptr;
  TMKSkinPanel* PanelPage = nullptr;
  TMKSkinPanel* PanelScroll = nullptr;
  TMKbsSkinScrollBox* ScrollBox1 = nullptr;
  // The page's image (its size the drawing's).
  TControl* Image1 = nullptr;
  TMKbsSkinScrollBar* ScrollBarHor = nullptr;
  TMKbsSkinScrollBar* ScrollBarVert = nullptr;
  TMKSkinPanel* PaletteBouton = nullptr;
  TMKbsSkinButton* BoutonFermer = nullptr;
  TMKSkinPanel* PanelImprimer = nullptr;
  TMKbsSkinButton* BoutonImprimer = nullptr;
  TMKFlatBoutonImage* BoutonOutilImpression = nullptr;

  // The handlers, as the controls call them.
  void BoutonPremierePageClick();
  void BoutonPagePrecClick();
  void BoutonPageSuivClick();
  void BoutonDernierePageClick();
  void BoutonZoomAjusteClick();
  void BoutonZoom100Click();
  void BoutonZoomLargeurClick();
  void BoutonZoomMoinsClick();
  void BoutonZoomPlusClick();
  void BoutonImprimerClick();
  void BoutonOutilImpressionClick();
  // On leaving the edit or on Enter.
  void ValiderEditZoom();
  void ValiderEditPage();
  // A wheel notch (ADelta > 0 up) over the thumbnails' column / over the
  // page's area.
  void MoletteMiniatures(int32_t ADelta);
  void MolettePage(int32_t ADelta);
  // The zoom that fits the page in the box (whole / by its width).
  int32_t ZoomAjuste(bool ALargeurSeule) const;

  // The message of a text that is no whole number: a plain box titled
  // "Saisie invalide" with one OK button. Replaceable (the tests answer it).
  static std::function<void(const Chaine& ATexte, const Chaine& ATitre)> AfficherSaisieInvalide;
  // The page selection, before it is shown modally (the tests answer it).
  static std::function<void(TFicheApercuImpConfiguration&)> AvantSelectionPages;

 protected:
  void DoShow() override;
  void DoClose() override;
  void Resize() override;
  void KeyDown(int32_t& AKey, TShiftState AShift) override;

 private:
  void Construire();
  void Preparer();
  void DessinerPage(bool AReconstruireMiniatures, int32_t AProfondeur);
  void AllerA(int32_t APage, bool AReconstruireMiniatures);
  void ChangerZoom(int32_t AZoom);
  void RecalculerZoomMode();
  void DessinerMiniature(QPainter& APeintre, int32_t ARow, const TRect& ARect);
  // Margin ANumero of the target converted to screen pixels.
  int32_t MargeEcran(int32_t ANumero) const;
  // A page at a size, as the engine renders it; empty when it refuses it.
  const TPageRendue& PageRendue(std::unique_ptr<TPageRendue>& AEntree, int32_t APage, int32_t ALargeur,
                                int32_t AHauteur);
  Chaine SuffixeRegistre() const;
  bool SaisieEntiere(TMKbsSkinEdit& AEdit, const Chaine& ATexte, int32_t& AValeur);
  void DeplacerImage(int32_t AXEcran, int32_t AYEcran);

  IRapportImprimable* FRapport = nullptr;
  int32_t FPageCourante = 1;
  TRect FRectPage;
  bool FGlisse = false;
  TPoint FDernierePosition;
  int32_t FZoom = 100;
  int32_t FPremierePage = 1;
  int32_t FDernierePage = 0;
  bool FReconstructionMiniatures = false;
  bool FPreparee = false;
  // While a refused input is being said.
  bool FSaisieRefusee = false;
  // From its closing until it is shown again.
  bool FFermeture = false;
  TImageApercu* FImage = nullptr;
  // The page drawn last at its size, and each thumbnail at its size.
  std::unique_ptr<TPageRendue> FPageAffichee;
  std::vector<std::unique_ptr<TPageRendue>> FMiniatures;
  // The wheel over the page's area and over the thumbnails' column.
  struct TFiltreMolette;
  std::unique_ptr<TFiltreMolette> FFiltreMolette;
};
