#pragma once
// TMKSkinCadreEditeur: the content frame that shows the kit's rich help
// texts in its boxes: a rich-text editor filling the frame, whose page is
// the frame's size in twips (pixels x 1440 / 96), with two skinned scroll
// bars of the kit kept in step with it in place of the editor's own. Two
// modes: viewing (read-only, no caret, no selection, no focus) and design
// (editable). The text is RTF (LecteurRTF.h); RTFText gives back the very
// bytes it was given; a text that cannot be read shows nothing and is said
// in the event journal. A click on a link whose target holds "http:" opens
// it with the desktop's opener. Main thread only.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "ui/kit/Cadres.h"

class TMKbsSkinScrollBar;
class TMKbsSkinData;

enum TMKModeEditeur : uint8_t { MKMVisualisation = 0, MKMConception = 1 };
enum TMKTypeEditeur : uint8_t { MKAucun = 0, MKBoite = 1, MKInformation = 2, MKConfirmation = 3, MKAide = 4 };

// The page settings of a rich text: its size and margins in twips; the
// unit is the one its sizes are shown in.
enum class TUniteEnTete : uint8_t { Twips, Centimetres, Pixels };
struct TMKEnTetePage {
  TUniteEnTete Unite = TUniteEnTete::Twips;
  int32_t PageWidth = 2835;
  int32_t PageHeight = 2835;
  int32_t MarginLeft = 0;
  int32_t MarginTop = 0;
  int32_t MarginRight = 0;
  int32_t MarginBottom = 0;
  bool operator==(const TMKEnTetePage&) const = default;
};

// Twips and pixels at the forms' 96 pixels per inch.
int32_t PixelsEnTwips(int32_t APixels);
int32_t TwipsEnPixels(int32_t ATwips);

class TMKSkinCadreEditeur : public TMKFrame {
  MK_CLASSE(TMKSkinCadreEditeur);

 public:
  // 422 x 288, a tab stop, viewing mode, kind MKAucun, no file.
  explicit TMKSkinCadreEditeur(TComponent* AOwner);
  ~TMKSkinCadreEditeur() override;

  TMKModeEditeur Mode() const { return FMode; }
  void SetMode(TMKModeEditeur AMode);
  TMKTypeEditeur TypeEditeur() const { return FTypeEditeur; }
  void SetTypeEditeur(TMKTypeEditeur AType) { FTypeEditeur = AType; }
  // The name of a source file of the RTF folder (without ".rtf"); a name
  // without a file there is emptied and the content left as it was.
  Chaine FichierRTF() const { return FFichierRTF; }
  void SetFichierRTF(const Chaine& ANom);
  // The folder of the RTF source files ("SourcesRTF/" in the program's
  // folder).
  static Chaine DossierSourcesRTF();

  const TMKEnTetePage& Header() const { return FHeader; }
  // The page's size then sets the editor's and the frame's, or the
  // enclosing box's for a box kind.
  void SetHeader(const TMKEnTetePage& AHeader);
  // The RTF bytes given last (empty at first).
  std::string RTFText() const { return FRTF; }
  void SetRTFText(const std::string& ARTF);

  // Created by code and left out of its owner's stored description.
  bool ExcluDuFlux = false;

  // What the editor shows: its text as plain text (paragraphs separated
  // by "\n"), whether it takes typing, whether it shows a caret.
  Chaine TexteAffiche() const;
  // The characters shown in bold, in order.
  Chaine TexteGrasAffiche() const;
  bool EditeurEnLecture() const;
  bool CurseurVisible() const;
  // The editor's control and the bars (for tests and the boxes' layout).
  TWinControl* Editeur() const;
  TMKbsSkinScrollBar* ScrollBarHor() const { return FScrollBarHor; }
  TMKbsSkinScrollBar* ScrollBarVert() const { return FScrollBarVert; }
  // The editor's scroll offsets, in pixels.
  int32_t DecalageVertical() const;
  int32_t DecalageHorizontal() const;
  void SetDecalageVertical(int32_t ADecalage);
  // The laid-out document's height in pixels.
  int32_t HauteurDocument() const;
  // The page size in twips, as last computed from the frame.
  int32_t HauteurPageTwips() const { return FHauteurPage; }
  int32_t LargeurPageTwips() const { return FLargeurPage; }

  // The editor's link click: a target holding "http:" is opened with the
  // desktop's opener (platform/OuvertureAdresses.h), others nothing.
  void OuvrirLien(const Chaine& ACible);

 public:
  // A change of size recomputes the page (shown or not).
  void SetBounds(int32_t ALeft, int32_t ATop, int32_t AWidth, int32_t AHeight) override;

 private:
  class TEditeurTexte;
  struct TPrive;
  // Page recomputation: the bars hidden and placed, the page's size from
  // the frame's, the editor the frame's size, then the bars' update.
  void RecalculerPage();
  void MettreAJourBarres();
  // After a file or a header: the page's size in pixels to the editor and
  // to the frame or its box.
  void AjusterTaille();
  void FScrollBarHorChange();
  void FScrollBarVertChange();
  // The editor scrolled or its cursor moved.
  void EditeurChangeCursorPos();
  void AppliquerTexte();

  TMKModeEditeur FMode = MKMVisualisation;
  TMKTypeEditeur FTypeEditeur = MKAucun;
  Chaine FFichierRTF;
  TMKEnTetePage FHeader;
  std::string FRTF;
  TMKbsSkinScrollBar* FScrollBarHor = nullptr;
  TMKbsSkinScrollBar* FScrollBarVert = nullptr;
  int32_t FDerniereHauteurDocument = -1;
  bool FPositionnementHor = false;
  bool FPositionnementVert = false;
  int32_t FHauteurPage = 0;
  int32_t FLargeurPage = 0;
  bool FRecalcul = false;
  std::unique_ptr<TPrive> FPrive;
};

// The frame as the content class of the dialog boxes.
TMKCustomFrame* ClasseMKSkinCadreEditeur(TComponent* AOwner, TMKbsSkinData* ASkinData);
