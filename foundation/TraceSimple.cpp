#include "foundation/TraceSimple.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "foundation/ClasseFinalisable.h"
#include "foundation/RessourcesFondation.h"
#include "platform/DateHeure.h"

namespace {

// Every trace, in creation order; not owned.
std::vector<TTraceSimple*>* gTraces = nullptr;

struct TFinaliseurTracesSimples {
  static void Finaliser() {
    while (gTraces != nullptr && !gTraces->empty()) delete gTraces->front();
    delete gTraces;
    gTraces = nullptr;
  }
};

std::vector<TTraceSimple*>& Traces() {
  if (gTraces == nullptr) {
    gTraces = new std::vector<TTraceSimple*>();
    TClasseFinalisable::EnregistrerFinalisation<TFinaliseurTracesSimples>();
  }
  return *gTraces;
}

Chaine CheminAvecBarresObliques(Chaine AChemin) {
  std::replace(AChemin.begin(), AChemin.end(), u'\\', u'/');
  return AChemin;
}

}  // namespace

MK_DEFINIR_CLASSE(TTraceSimple, TObject, nullptr)

TTraceSimple::TTraceSimple(const Chaine& ANomTrace, bool ATracesControle, int32_t ANbNiveaux,
                           bool ATraceDatee, const Chaine& ANomFichier)
    : FNomTrace(ANomTrace),
      FNomFichierTrace(CheminAvecBarresObliques(ANomFichier)),
      FNbNiveaux(ANbNiveaux),
      FTraceDatee(ATraceDatee),
      FTracesControle(ATracesControle) {
  Traces().push_back(this);
}

TTraceSimple::~TTraceSimple() {
  Desactiver();
  if (gTraces != nullptr) std::erase(*gTraces, this);
}

TTraceSimple* TTraceSimple::Trouver(const Chaine& ANomTrace) {
  if (gTraces == nullptr) return nullptr;
  for (TTraceSimple* trace : *gTraces)
    if (trace->FNomTrace == ANomTrace) return trace;
  return nullptr;
}

void TTraceSimple::EcrireLigne(const Chaine& ATexte) {
  // Traces never raise: whatever fails here only loses the line.
  try {
    const std::filesystem::path chemin(VersUtf8(FNomFichierTrace));
    std::error_code erreur;
    if (!std::filesystem::exists(chemin, erreur) && chemin.has_parent_path() &&
        !std::filesystem::exists(chemin.parent_path(), erreur)) {
      std::filesystem::create_directories(chemin.parent_path(), erreur);
      if (erreur) return;
    }
    const Chaine indentation(static_cast<size_t>(FNiveauIndentation), u' ');
    const Chaine ligne =
        (FTraceDatee
             ? Format(u"%s : %s%s", {FormatDateTime(u"dd/mm/yyyy hh:nn:ss:zzz", Now()), indentation, ATexte})
             : indentation + ATexte) +
        u"\r\n";
    const std::string octets = VersUtf8(ligne);
    std::ofstream fichier(chemin, std::ios::binary | std::ios::app);
    fichier.write(octets.data(), static_cast<std::streamsize>(octets.size()));
  } catch (...) {
  }
}

void TTraceSimple::Effacer() {
  const std::filesystem::path chemin(VersUtf8(FNomFichierTrace));
  std::error_code erreur;
  // A link to a folder goes with its link; a real folder is not a trace file.
  if (std::filesystem::is_directory(std::filesystem::symlink_status(chemin, erreur))) return;
  std::filesystem::remove(chemin, erreur);
}

void TTraceSimple::Activer(int32_t ANiveau) {
  FNiveauActivation = ANiveau;
  if (!FTracesControle) return;
  EcrireLigne(ANiveau <= 0 ? LoadResString(rsTraceDesactivee)
                           : Format(LoadResString(rsTraceActivee), {ANiveau}));
}

void TTraceSimple::Desactiver() {
  if (FNiveauActivation == 0) return;
  TracerSi(LoadResString(rsTraceDesactivee), FTracesControle, 1);
  FNiveauActivation = 0;
}

void TTraceSimple::Indenter() { FNiveauIndentation += 2; }

void TTraceSimple::Desindenter() {
  if (FNiveauIndentation >= 2) FNiveauIndentation -= 2;
}

void TTraceSimple::Tracer(const Chaine& ATrace, int32_t ANiveau) {
  if (FNiveauActivation >= ANiveau) EcrireLigne(ATrace);
}

void TTraceSimple::FormatterEtTracer(ChaineVue AFormat, std::initializer_list<TVarRec> AArguments,
                                     int32_t ANiveau) {
  if (FNiveauActivation >= ANiveau) EcrireLigne(Format(AFormat, AArguments));
}

void TTraceSimple::TracerSi(const Chaine& ATrace, bool ACondition, int32_t ANiveau) {
  if (ACondition) Tracer(ATrace, ANiveau);
}

Chaine TTraceSimple::GetNomFichier(const Chaine& ANomTrace) {
  const TTraceSimple* trace = Trouver(ANomTrace);
  return trace != nullptr ? trace->GetNomFichier() : Chaine();
}

void TTraceSimple::Effacer(const Chaine& ANomTrace) {
  if (TTraceSimple* trace = Trouver(ANomTrace)) trace->Effacer();
}

void TTraceSimple::Activer(const Chaine& ANomTrace, int32_t ANiveau) {
  if (TTraceSimple* trace = Trouver(ANomTrace)) trace->Activer(ANiveau);
}

void TTraceSimple::Desactiver(const Chaine& ANomTrace) {
  if (TTraceSimple* trace = Trouver(ANomTrace)) trace->Desactiver();
}

void TTraceSimple::Indenter(const Chaine& ANomTrace) {
  if (TTraceSimple* trace = Trouver(ANomTrace)) trace->Indenter();
}

void TTraceSimple::Desindenter(const Chaine& ANomTrace) {
  if (TTraceSimple* trace = Trouver(ANomTrace)) trace->Desindenter();
}

void TTraceSimple::Tracer(const Chaine& ANomTrace, const Chaine& ATrace, int32_t ANiveau) {
  if (TTraceSimple* trace = Trouver(ANomTrace)) trace->Tracer(ATrace, ANiveau);
}

void TTraceSimple::FormatterEtTracer(const Chaine& ANomTrace, ChaineVue AFormat,
                                     std::initializer_list<TVarRec> AArguments, int32_t ANiveau) {
  if (TTraceSimple* trace = Trouver(ANomTrace)) trace->FormatterEtTracer(AFormat, AArguments, ANiveau);
}

void TTraceSimple::TracerSi(const Chaine& ANomTrace, const Chaine& ATrace, bool ACondition, int32_t ANiveau) {
  if (TTraceSimple* trace = Trouver(ANomTrace)) trace->TracerSi(ATrace, ACondition, ANiveau);
}
