#include "link/TraceReseau.h"

#include "datacore/NetBaseChemins.h"
#include "foundation/TraceSimple.h"
#include "platform/Environnement.h"
#include "shell/VCLRegis.h"

void CreerTraceReseau() {
  if (TTraceSimple::Trouver(cNomTraceReseau) != nullptr) return;
  // The program's finalisation frees it.
  auto* trace = new TTraceSimple(cNomTraceReseau, false, 9, true,
                                 NetBaseChemins::ChangerExtension(CheminExecutable(), u".Reseau.traces"));
  VCLRegis::TRegistre registre;
  registre.SetRacine(u"Software\\Morvane Kelsa\\Traces");
  trace->Activer(registre.LireMachineClefInt(cNomTraceReseau, 0));
}
