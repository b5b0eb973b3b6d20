#pragma once
// TRapportTrv: the report engine as far as the web server needs it. A
// report holds its options, its printable graphs and one pupil-and-class
// source; run, it hands itself to its target as the pages it generates: one
// page per printable, A4 (29.7 x 21 cm in landscape, the default; 21 x 29.7
// in portrait), each printable drawn within the page's margins. The print
// preview reads the same report through IRapportImprimable. A page is rendered as a PNG image of the size
// the target asks (a side of 0 follows the page's proportion; both 0: the
// page at 96 pixels to the inch); texts and strokes grow with images larger
// than the page.
//
// TFabriqueRapportTrv makes reports; EnregistrerRapportTrv puts one in the
// extension registry, where the web server's graph images find it. Main
// thread only.
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "domain/I_RapportTrv.h"
#include "foundation/ObjetInterfacable.h"

class TImprimableGraphe;

class TRapportTrv : public TObjetInterfacable, public IRapportTrv, public IRapportImprimable, private IPagesRapport {
  MK_CLASSE(TRapportTrv);

 public:
  // The page's own size at 96 pixels to the inch, in landscape.
  static constexpr int32_t cLargeurPage = 1123;
  static constexpr int32_t cHauteurPage = 794;
  // And in hundredths of millimetres.
  static constexpr int32_t cLargeurPageCentiemesMm = 29700;
  static constexpr int32_t cHauteurPageCentiemesMm = 21000;

  explicit TRapportTrv(TCibleRapportEcran& ACible);
  ~TRapportTrv() override;

  TOptionsRapport& OptionsRapport() override { return FOptions; }
  TOptionsGraphe& AjouterGraphe(TypeGenreGrapheResultats AGenre) override;
  void RemplacerSources(const TSourceImprimableEleveClasse& ASource) override;
  // Raises Exception "Le rapport n'a pas de source" without a source.
  bool Executer() override;
  void LibererPages() override;

  // IRapportImprimable.
  void PreparerPages() override;
  int32_t NombrePages() override;
  bool TaillePage(int32_t APage, int32_t& ALargeur, int32_t& AHauteur) override;
  std::vector<uint8_t> RendrePage(int32_t APage, int32_t ALargeur, int32_t AHauteur) override {
    return RendrePageEnPng(APage, ALargeur, AHauteur);
  }
  TCibleRapportEcran& CibleRapport() override { return FCible; }
  void SetRangePage(int32_t APremiere, int32_t ADerniere) override;
  // Raises as Executer without a source; the pages are generated when the
  // preview gave them up.
  bool Lancer() override;
  void LibererApercu() override;
  void AfficherProgression() override;
  void MasquerProgression() override;
  bool TraiterExceptionImpression(const std::exception& AException) override;
  // The progress window the report shows while its target runs (nil:
  // none).
  IPtr<IProgression> Progression;

  // The size a page is rendered at for the asked one (the page turned
  // AOrientation).
  static void TailleImage(int32_t ALargeur, int32_t AHauteur, int32_t& ALargeurImage, int32_t& AHauteurImage,
                          TypeOrientationPage AOrientation = poLandscape);

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

 private:
  bool PagesGenerees() const override { return FPagesGenerees; }
  void GenererPages() override;
  bool ValiderGeneration() override;
  std::vector<uint8_t> RendrePageEnPng(int32_t APage, int32_t ALargeur, int32_t AHauteur) override;
  void Tracer(const Chaine& ATexte) const;

  TCibleRapportEcran& FCible;
  TOptionsRapport FOptions;
  std::vector<std::unique_ptr<TImprimableGraphe>> FImprimables;
  std::optional<TSourceImprimableEleveClasse> FSource;
  bool FPagesGenerees = false;
};

class TFabriqueRapportTrv : public TObjetInterfacable, public IFabriqueRapportTrv {
  MK_CLASSE(TFabriqueRapportTrv);

 public:
  TFabriqueRapportTrv();
  IPtr<IRapportTrv> CreerRapport(TCibleRapportEcran& ACible) override;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;
};

// Registers a factory in the extension registry, and takes it out again.
void EnregistrerRapportTrv();
void RetirerRapportTrv();
