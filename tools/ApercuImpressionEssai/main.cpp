// ApercuImpressionEssai --montrer <nom>: the print preview over the report
// engine's pages, for the window tests that capture it under a display
// (app/tests/apercu-impression.sh). The report: five graphs of the results
// of the login fixture's pupil ("eleve") over the first trimester, on the
// generated school base (small size, seed 1), A4 landscape, for a printer
// target whose non-printable margins are 0.5 cm at 600 dots per inch. The
// name:
//   apercu     the preview ("Aperçu avant impression"), its thumbnails, the
//              printer tool that opens the page selection ("Pages à
//              imprimer"); when closed it prints "REPONSE <answer>" and,
//              when the report was run, "PAGES <first> <last>" (the range
//              the target received) and "COPIES <n>" (the printer's).
// It prints "PRET" once the window shows and ends with 0. The window's
// placement is kept in the registry file under MK_RACINE_DONNEES (the
// program's folder otherwise). Without a display it prints "SANS
// AFFICHAGE <reason>" and ends with 77.
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

#include "base/BaseXiVlm.h"
#include "domain/VlmGlobales.h"
#include "foundation/BaseCourante.h"
#include "foundation/ObjRegistre.h"
#include "foundation/Type_ProduitMorvaneKelsa.h"
#include "platform/Conversions.h"
#include "platform/Minuterie.h"
#include "reports/RapportTrv.h"
#include "tables/marks/TableTrv_PeriodeNotation.h"
#include "tools/GenerateurBaseScolaire/GenerateurBaseScolaire.h"
#include "tools/OutilsFenetres/OutilFenetre.h"
#include "ui/kit/FicheImpApercu.h"
#include "ui/kit/MKbsSkinData.h"

namespace {

// The printer as the preview sees it: its margins and copies; a run takes
// the pages of the range.
class TCibleImprimanteEssai : public TCibleRapportEcran {
 public:
  TCibleImprimanteEssai() {
    GenreCible = impCibleImprimante;
    for (double& marge : FOptions.FMargesNonImprimable.Valeurs) marge = 0.5;
  }
  bool Lancer(IPagesRapport& APages) override {
    if (!APages.PagesGenerees()) APages.GenererPages();
    if (!APages.ValiderGeneration()) return false;
    Lance = true;
    return true;
  }
  TOptionsCibleImprimante* OptionsImprimante() override { return &FImprimante; }
  bool Lance = false;
  TOptionsCibleImprimante FImprimante;
};

// The generated base, read back as the published base, current while the
// tool runs.
struct TBaseEssai {
  std::unique_ptr<GenerateurBaseScolaire::TBaseScolaireRelue> Relue;
  std::unique_ptr<GenerateurBaseScolaire::TBaseScolaireRelue::TPretListeBases> Pret;

  TBaseEssai() {
    GenerateurBaseScolaire::PreparerProgramme();
    const std::filesystem::path dossier =
        std::filesystem::temp_directory_path() / ("mk-apercu-essai-" + std::to_string(getpid()));
    std::filesystem::create_directories(dossier);
    GenerateurBaseScolaire::TOptionsGeneration options;
    options.Graine = 1;
    options.Taille = GenerateurBaseScolaire::TypeTailleBase::Petite;
    options.Sortie = DepuisUtf8((dossier / "base.vlm").string());
    try {
      GenerateurBaseScolaire::Generer(options);
      Relue = std::make_unique<GenerateurBaseScolaire::TBaseScolaireRelue>(options.Sortie, 0);
    } catch (...) {
      std::filesystem::remove_all(dossier);
      throw;
    }
    std::filesystem::remove_all(dossier);
    std::vector<TBaseXiVlm*>& bases = BaseXiVlm::BasesXiVlm();
    if (bases.empty()) bases.resize(1, nullptr);
    bases[0] = Relue->Base();
    Pret = std::make_unique<GenerateurBaseScolaire::TBaseScolaireRelue::TPretListeBases>(*Relue);
    Stockage::ChangerBaseCourante(0);
    VlmGlobales::SurInitialisationBase(0);
  }
  ~TBaseEssai() {
    Pret.reset();
    BaseXiVlm::BasesXiVlm().clear();
  }
};

// "PRET" once the window shows.
class TSignalPret {
 public:
  explicit TSignalPret(const std::function<TCustomForm*()>& AFiche)
      : FMinuterie(std::chrono::milliseconds(20), [this, AFiche] {
          TCustomForm* fiche = AFiche();
          if (!FSignale && fiche != nullptr && fiche->Showing()) {
            FSignale = true;
            std::printf("PRET\n");
            std::fflush(stdout);
          }
        }) {
    FMinuterie.SetActif(true);
  }

 private:
  bool FSignale = false;
  TMinuterie FMinuterie;
};

int Montrer(const std::string& ANom, TMKbsSkinData* ASkinData) {
  if (ANom != "apercu") return 2;
  ObjRegistre::InitialiserRegistre(Type_ProduitMorvaneKelsa::CreerVersion({21, 0, 0, 15}, u"VIRAMEL"), 10);
  TBaseEssai base;
  TCibleImprimanteEssai cible;
  TRapportTrv* moteur = new TRapportTrv(cible);
  IPtr<IRapportTrv> rapport(moteur);
  for (const TypeGenreGrapheResultats genre :
       {GGR_Araignee, GGR_Histogramme, GGR_Araignee, GGR_Histogramme, GGR_Histogramme}) {
    TOptionsGraphe& options = rapport->AjouterGraphe(genre);
    options.AvecMoyenneClasse = true;
    options.AvecValeursSurBarres = genre == GGR_Histogramme;
  }
  TBaseXiVlm& xi = *base.Relue->Base();
  TSourceImprimableEleveClasse source;
  source.NumeroEleve = GenerateurBaseScolaire::EleveDeLogin(xi, u"ESSAI.ELEVE");
  source.NumeroPeriode = xi.XiPeriodeNotation()->NumeroPeriodePredefinie(pnTrimestre1);
  rapport->RemplacerSources(source);

  {
    TFicheApercuImp apercu(nullptr);
    apercu.SetMKSkinData(ASkinData);
    apercu.SetRapport(moteur);
    apercu.GenreCible = impCibleImprimante;
    TSignalPret pret([&apercu] { return &apercu; });
    const int32_t reponse = apercu.ShowModal();
    std::printf("REPONSE %d\n", reponse);
    if (cible.Lance)
      std::printf("PAGES %d %d\nCOPIES %d\n", cible.PremierePage, cible.DernierePage, cible.FImprimante.FNbCopies);
  }
  std::fflush(stdout);
  ObjRegistre::LibererRegistre();
  return 0;
}

}  // namespace

int main(int argc, char** argv) { return OutilFenetre::Executer("ApercuImpressionEssai", argc, argv, &Montrer); }
