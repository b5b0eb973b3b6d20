#pragma once
// Named, levelled trace files. A trace is found by its name in a program-wide
// list (creation order); each operation also has a class form that takes the
// name first, acts on the first trace of that name and does nothing when
// there is none ("DebugME", "Reseau"...).
// A line is written when the trace's activation level is at least the line's
// level (0 = inactive). Each line is one open-append-close of the file, in
// UTF-8 without byte-order mark, ended by CR LF; dated traces read
//   "dd/mm/yyyy hh:nn:ss:zzz : " + indentation + text
// Writing never raises: a line that cannot be written is lost.
// No lock: traces are created, found and freed on the main thread. The list
// does not own the traces; those left at exit are freed by the program's
// finalisation.
#include <cstdint>
#include <initializer_list>

#include "platform/Classe.h"
#include "platform/Format.h"
#include "platform/Texte.h"

class TTraceSimple : public TObject {
  MK_CLASSE(TTraceSimple);

 public:
  // ANbNiveaux is the number of levels the creator uses (recorded only).
  // "\" in ANomFichier is taken as "/". The trace starts inactive.
  TTraceSimple(const Chaine& ANomTrace, bool ATracesControle, int32_t ANbNiveaux, bool ATraceDatee,
               const Chaine& ANomFichier);
  TTraceSimple(const TTraceSimple&) = delete;
  TTraceSimple& operator=(const TTraceSimple&) = delete;
  // Deactivates the trace and takes it out of the list.
  ~TTraceSimple() override;

  // The first trace named exactly ANomTrace, or nil.
  static TTraceSimple* Trouver(const Chaine& ANomTrace);

  Chaine GetNomFichier() const { return FNomFichierTrace; }
  // Deletes the file (a symbolic link is removed itself, never its target; a
  // folder is left as it is).
  void Effacer();
  // Sets the level; with control messages, writes "Trace désactivée." when
  // ANiveau <= 0, else "Trace activée (<level>).".
  void Activer(int32_t ANiveau);
  // When active: writes "Trace désactivée." with control messages, then sets
  // the level to 0.
  void Desactiver();
  // Two more spaces before each line; two fewer, when at least two remain.
  void Indenter();
  void Desindenter();
  void Tracer(const Chaine& ATrace, int32_t ANiveau);
  void FormatterEtTracer(ChaineVue AFormat, std::initializer_list<TVarRec> AArguments, int32_t ANiveau);
  void TracerSi(const Chaine& ATrace, bool ACondition, int32_t ANiveau);

  // Class forms.
  static Chaine GetNomFichier(const Chaine& ANomTrace);
  static void Effacer(const Chaine& ANomTrace);
  static void Activer(const Chaine& ANomTrace, int32_t ANiveau);
  static void Desactiver(const Chaine& ANomTrace);
  static void Indenter(const Chaine& ANomTrace);
  static void Desindenter(const Chaine& ANomTrace);
  static void Tracer(const Chaine& ANomTrace, const Chaine& ATrace, int32_t ANiveau);
  static void FormatterEtTracer(const Chaine& ANomTrace, ChaineVue AFormat,
                                std::initializer_list<TVarRec> AArguments, int32_t ANiveau);
  static void TracerSi(const Chaine& ANomTrace, const Chaine& ATrace, bool ACondition, int32_t ANiveau);

  const Chaine& NomTrace() const { return FNomTrace; }
  int32_t NbNiveaux() const { return FNbNiveaux; }
  int32_t NiveauActivation() const { return FNiveauActivation; }
  int32_t NiveauIndentation() const { return FNiveauIndentation; }
  bool TraceDatee() const { return FTraceDatee; }
  bool TracesControle() const { return FTracesControle; }

 private:
  void EcrireLigne(const Chaine& ATexte);

  Chaine FNomTrace;
  Chaine FNomFichierTrace;
  int32_t FNbNiveaux;
  int32_t FNiveauActivation = 0;
  int32_t FNiveauIndentation = 0;
  bool FTraceDatee;
  bool FTracesControle;
};
