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
#include <cstdint>
#include <vector>

#include "foundation/Interface.h"
#include "platform/DateHeure.h"

// Where a report goes.
enum TypeCibleRapport : uint8_t { impCibleEcran, impCiblePublication };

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
  // Each step of the generation and rendering traced to the debugger output.
  bool TraceDebug = false;
  TypeFormatImageRapport FormatImage = impPersonnalise;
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

  TypeCibleRapport GenreCible = impCibleEcran;
  TypeFormatImageRapport FormatImage = impPersonnalise;
  int32_t LargeurImage = 0;
  int32_t HauteurImage = 0;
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

class IFabriqueRapportTrv : public virtual IInterface {
 public:
  static constexpr TGUID IID = "{A0C7E519-2F6B-4D83-9E14-C58B3D60F27A}"_guid;
  // A report for ACible, which must outlive it.
  virtual IPtr<IRapportTrv> CreerRapport(TCibleRapportEcran& ACible) = 0;

 protected:
  ~IFabriqueRapportTrv() = default;
};
