#pragma once
// The report engine as the web server uses it: a report is made for a
// target, given its options, a printable graph of a pupil's results and the
// source of its data, then run; the target takes the generated pages (the
// web server's image target renders page 1 into its answer). The engine
// itself belongs to the layer of reports and exports, above the web
// exchange; the program (and the tests that need it) registers its factory
// in the extension registry under IFabriqueRapportTrv's GUID (nil: no
// report engine in this program).
//
// The engine's options are program-wide in the sense that every report
// takes them afresh from its caller: nothing of one report is kept for the
// next. Main thread only: a report reads the current base and the domain's
// program-wide marking selection, which it gives back.
#include <cmath>
#include <cstdint>
#include <exception>
#include <vector>

#include "datacore/Progression.h"
#include "foundation/Interface.h"
#include "platform/DateHeure.h"

// Where a report goes: the kinds of the suite's report targets, and the
// screen target of this program (the web server's images), which is none of
// them. Only the screen target is made here; the others are named for the
// preview, which words its caption and action after them.
enum TypeCibleRapport : uint8_t {
  impCibleAucune = 0,
  impCibleImprimante = 1,
  impCibleMail = 2,
  impCiblePDF = 3,
  impCibleICAL = 4,
  impCiblePublication = 5,
  impCibleEcran = 6,
};

// How the page is turned.
enum TypeOrientationPage : uint8_t { poPortrait, poLandscape };

// The size of the images a screen target renders: impPersonnalise takes the
// target's own width and height.
enum TypeFormatImageRapport : uint8_t { impPersonnalise };

// The graphs of a pupil's results: the spider graph (one axis per subject)
// and the bar chart. The values travel as they are in the web client's
// requests.
enum TypeGenreGrapheResultats : uint8_t { GGR_Araignee = 0, GGR_Histogramme = 3 };

// Whose results a graph shows.
enum class TypeGenreDonneesGraphe : uint8_t { Eleve };

// The order of the subjects along a graph.
enum class TypeOrdreMatieresGraphe : uint8_t { Alphabetique, Bulletin };

// The page of a report. Margins in centimetres; a rendered page keeps the
// proportion of its margins to its width (the page is 21 cm wide).
struct TOptionsRapport {
  double MargeHaut = 1.0;
  double MargeBas = 1.0;
  double MargeGauche = 1.0;
  double MargeDroite = 1.0;
  // Each step of the generation and rendering traced to the debugger output;
  // the preview also frames its image and its page.
  bool FDebugTrace = false;
  TypeFormatImageRapport FormatImage = impPersonnalise;
  // A4 turned this way: 29.7 x 21 cm in landscape, 21 x 29.7 in portrait.
  TypeOrientationPage FOrientation = poLandscape;
};

// The margins of a device that it cannot print on, by number: 0 left, 1
// top, 2 right, 3 bottom (even numbers horizontal, odd vertical), kept in
// one unit.
enum class TypeUniteMarges : uint8_t { umCentimetres, umPixels, umPouces };
struct TMarges {
  double Valeurs[4] = {0, 0, 0, 0};
  TypeUniteMarges Unite = TypeUniteMarges::umCentimetres;
  // Margin ANumero (0 to 3; 0 for another) in pixels of a device of
  // APixelsParPouceX x APixelsParPouceY, rounded, whatever the unit.
  int32_t EnPixels(int32_t ANumero, int32_t APixelsParPouceX, int32_t APixelsParPouceY) const {
    if (ANumero < 0 || ANumero > 3) return 0;
    const double valeur = Valeurs[ANumero];
    const double ppp = (ANumero % 2 == 0) ? APixelsParPouceX : APixelsParPouceY;
    switch (Unite) {
      case TypeUniteMarges::umPixels: return static_cast<int32_t>(std::lround(valeur));
      case TypeUniteMarges::umPouces: return static_cast<int32_t>(std::lround(valeur * ppp));
      case TypeUniteMarges::umCentimetres: break;
    }
    return static_cast<int32_t>(std::lround(valeur * ppp / 2.54));
  }
};

// What every target is given beside its kind: its device's margins and
// resolution, and whether it makes one document per resource (one per
// pupil) instead of one for the whole report.
struct TOptionsCibleRapport {
  TMarges FMargesNonImprimable;
  bool FUnDocumentParRessource = false;
  // The device's pixels to the inch (a printer's; the margins above are
  // answered in them).
  int32_t PixelsParPouceX = 600;
  int32_t PixelsParPouceY = 600;
  // Margin ANumero in the device's pixels.
  int32_t MargeNonImprimable(int32_t ANumero) const {
    return FMargesNonImprimable.EnPixels(ANumero, PixelsParPouceX, PixelsParPouceY);
  }
};

// The units of printing: millimetres, the device's pixels and the screen's.
struct TConvertisseurUnitesImp {
  int32_t PixelsParPouceImprimanteX = 600;
  int32_t PixelsParPouceImprimanteY = 600;
  int32_t PixelsParPouceEcranX = 96;
  int32_t PixelsParPouceEcranY = 96;
  int32_t MillimetresEnPixelsEcranX(double AMm) const {
    return static_cast<int32_t>(std::lround(AMm * PixelsParPouceEcranX / 25.4));
  }
  int32_t MillimetresEnPixelsEcranY(double AMm) const {
    return static_cast<int32_t>(std::lround(AMm * PixelsParPouceEcranY / 25.4));
  }
  double PixelsEcranXEnMillimetres(int32_t APixels) const { return APixels * 25.4 / PixelsParPouceEcranX; }
  double PixelsEcranYEnMillimetres(int32_t APixels) const { return APixels * 25.4 / PixelsParPouceEcranY; }
  // The device's pixels in the screen's, by the ratio of the resolutions.
  int32_t PixelsEnPixelsEcranX(int32_t APixels) const {
    return static_cast<int32_t>(std::lround(double(APixels) * PixelsParPouceEcranX / PixelsParPouceImprimanteX));
  }
  int32_t PixelsEnPixelsEcranY(int32_t APixels) const {
    return static_cast<int32_t>(std::lround(double(APixels) * PixelsParPouceEcranY / PixelsParPouceImprimanteY));
  }
};

// A printer target's options.
struct TOptionsCibleImprimante {
  int32_t FNbCopies = 1;
};

// What a graph of a pupil's results shows.
struct TOptionsGraphe {
  // Points of the texts (at 96 pixels to the inch).
  int32_t TaillePolice = 10;
  TypeGenreGrapheResultats Genre = GGR_Araignee;
  TypeGenreDonneesGraphe GenreDonnees = TypeGenreDonneesGraphe::Eleve;
  // The subjects' labels at the foot of the bars, at the ends of the axes.
  bool LigneMatieresEnPied = true;
  // The title names the pupil (else it names the period only).
  bool TitreNominatif = true;
  // The services that the report cards do not show are drawn too.
  bool AvecServicesNonAffiches = false;
  TypeOrdreMatieresGraphe OrdreMatieres = TypeOrdreMatieresGraphe::Bulletin;
  // The bars share out the whole width (else they keep a fixed width,
  // centred).
  bool LargeurDynamique = false;
  // The class's average of each subject beside the pupil's.
  bool AvecMoyenneClasse = false;
  // Each average written above its bar.
  bool AvecValeursSurBarres = false;
  // The key of the bars' colours.
  bool AvecLibellesBarres = false;
  // The general averages of the class and of the pupil written under the
  // graph.
  bool AvecMoyenneGeneraleClasse = false;
  bool AvecMoyenneGeneraleEleve = false;
};

// The data of a graph: a pupil's averages per subject over a grading period
// (0: over the dates, the whole school year when they are 0), as the marking
// choice AChoixNotation reads them (the domain's TypeChoixNotation: 0 every
// assessment, 1 the whole year, 2 the default marking, 3 between dates, 4 a
// named period), with his class's.
struct TSourceImprimableEleveClasse {
  uint32_t NumeroEleve = 0;
  uint32_t NumeroPeriode = 0;
  TDateTime DateDebut = 0;
  TDateTime DateFin = 0;
  uint8_t ChoixNotation = 2;
  TypeGenreDonneesGraphe GenreDonnees = TypeGenreDonneesGraphe::Eleve;
};

// The pages of a running report, as a target takes them.
class IPagesRapport {
 public:
  virtual bool PagesGenerees() const = 0;
  // Draws the pages; raises when the data cannot be read.
  virtual void GenererPages() = 0;
  // True when the generation made at least one page.
  virtual bool ValiderGeneration() = 0;
  // Page APage (from 1) as a PNG image of ALargeur x AHauteur pixels; a
  // side of 0 takes the page's own size at 96 pixels to the inch. Raises
  // for a page that does not exist or a size the engine refuses.
  virtual std::vector<uint8_t> RendrePageEnPng(int32_t APage, int32_t ALargeur, int32_t AHauteur) = 0;
  virtual void LibererPages() = 0;

 protected:
  ~IPagesRapport() = default;
};

// The screen target with its image options; its Lancer receives the pages of
// the report it was given to and answers whether it used them.
class TCibleRapportEcran {
 public:
  virtual ~TCibleRapportEcran() = default;
  virtual bool Lancer(IPagesRapport& APages) = 0;
  // Sets the device up from the options before a run: nothing for a target
  // without a device of its own.
  virtual void ConfigurerCible() {}
  // A printer target's options; nil for the other targets.
  virtual TOptionsCibleImprimante* OptionsImprimante() { return nullptr; }

  TypeCibleRapport GenreCible = impCibleEcran;
  TypeFormatImageRapport FormatImage = impPersonnalise;
  int32_t LargeurImage = 0;
  int32_t HauteurImage = 0;
  TOptionsCibleRapport FOptions;
  // The pages the target's documents take, from 1; a last page of 0 runs to
  // the report's last page.
  int32_t PremierePage = 1;
  int32_t DernierePage = 0;
};

class IRapportTrv : public virtual IInterface {
 public:
  static constexpr TGUID IID = "{6B3F2D1A-8E47-4C95-B0A2-7D15E9C3F468}"_guid;
  virtual TOptionsRapport& OptionsRapport() = 0;
  // Adds the printable graph of that kind over new graph sources; its
  // options follow.
  virtual TOptionsGraphe& AjouterGraphe(TypeGenreGrapheResultats AGenre) = 0;
  // The report's sources become this one alone.
  virtual void RemplacerSources(const TSourceImprimableEleveClasse& ASource) = 0;
  // Runs the report into its target: the target's answer; an engine's
  // failure raises.
  virtual bool Executer() = 0;
  virtual void LibererPages() = 0;

 protected:
  ~IRapportTrv() = default;
};

// A report as the print preview reads it, once its pages are generated:
// their number and size, each page drawn at a size, the target and the
// print range, and the run of the target on the pages already there.
class IRapportImprimable : public virtual IInterface {
 public:
  static constexpr TGUID IID = "{3E9A51C7-6D2F-4B08-A1E3-95C7D40B6F21}"_guid;
  virtual TOptionsRapport& OptionsRapport() = 0;
  // Generates the pages when they are not; raises as the generation does.
  virtual void PreparerPages() = 0;
  // 0 before the pages are generated.
  virtual int32_t NombrePages() = 0;
  // Page APage's size in hundredths of millimetres; false (sizes 0) for a
  // page that does not exist.
  virtual bool TaillePage(int32_t APage, int32_t& ALargeur, int32_t& AHauteur) = 0;
  // As IPagesRapport::RendrePageEnPng.
  virtual std::vector<uint8_t> RendrePage(int32_t APage, int32_t ALargeur, int32_t AHauteur) = 0;
  virtual TCibleRapportEcran& CibleRapport() = 0;
  // The target's first and last page.
  virtual void SetRangePage(int32_t APremiere, int32_t ADerniere) = 0;
  // Runs the target on the pages: its answer (false: nothing was done).
  virtual bool Lancer() = 0;
  // The preview's pages are given up (the target makes its own).
  virtual void LibererApercu() = 0;
  // The report's progress window, when it was given one; nothing otherwise.
  virtual void AfficherProgression() = 0;
  virtual void MasquerProgression() = 0;
  // An exception of the run handed to the engine's handler of printing
  // exceptions (TExceptionImpression::Traiter): true when handled, false
  // when the caller must raise it again.
  virtual bool TraiterExceptionImpression(const std::exception& AException) = 0;

 protected:
  ~IRapportImprimable() = default;
};

class IFabriqueRapportTrv : public virtual IInterface {
 public:
  static constexpr TGUID IID = "{A0C7E519-2F6B-4D83-9E14-C58B3D60F27A}"_guid;
  // A report for ACible, which must outlive it.
  virtual IPtr<IRapportTrv> CreerRapport(TCibleRapportEcran& ACible) = 0;

 protected:
  ~IFabriqueRapportTrv() = default;
};
