#pragma once
// What the fuzz targets share (tools/fuzz/README.md says how to run them and
// how to add one).
//
// Each target hands its input to one decoder of outside bytes. The targets
// are linked into one program, fuzz_cibles, which runs the target named by
// its own name (the build links fuzz_<target> to it) or by `--cible NAME`:
// one program of the whole server instead of one per target. The shared
// part (Fuzz.cpp) makes the program's start-up declarations once, gives the
// target a private work folder (the program folder and the data root point
// there), and, started with `--graines DIR`, writes the target's seeds into
// DIR and ends.
//
// A decoder may refuse its input only with the errors its format documents;
// the target names them with Tolerer. Any other exception, a crash, a
// sanitizer report or a leak is a finding: the exception is printed with
// its class and message and the program aborts, so that libFuzzer keeps the
// input.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "platform/Classe.h"
#include "platform/Texte.h"

namespace Fuzz {

using Octets = std::vector<uint8_t>;

// The target's work folder, ending with '/': the program folder and the
// data root (the settings registry lives there).
const Chaine& DossierTravail();
// The folder of the files a target writes for its decoder ("fichiers/" in
// the work folder), ending with '/'.
const Chaine& DossierFichiers();
// Writes AOctets to the files folder under ANom; its full path.
Chaine EcrireFichier(const Chaine& ANom, const uint8_t* AOctets, size_t ATaille);
Chaine EcrireFichier(const Chaine& ANom, const Octets& AOctets);
Octets LireFichier(const Chaine& AChemin);
// Removes whatever the files folder holds, so that each input starts from
// the same state.
void ViderDossierFichiers();

// Writes a seed of the target: ANom in the seed folder given on the command
// line. Outside the seed mode, nothing.
void EcrireGraine(const std::string& ANom, const Octets& AOctets);

// Runs AEtape; an exception of one of the classes AAdmises (or of a class
// derived from one) is the decoder's documented refusal and is swallowed.
// Exception itself, when listed, admits only exceptions of exactly that
// class (the plain errors whose message the format documents), not its
// descendants. Anything else is a finding (see above).
void Tolerer(std::initializer_list<TClass> AAdmises, const std::function<void()>& AEtape);

// Reports a finding that is no exception (a decoder that answered wrongly)
// and aborts.
[[noreturn]] void Signaler(const std::string& ATexte);

// A target: each target's source defines one, in its namespace, as
//   const Fuzz::TInscriptionCible kInscription{"name", InitialiserCible,
//                                              EcrireGraines, TesterEntree};
struct TInscriptionCible {
  // ANom: the target's name (its program is fuzz_<name>); AInitialiser:
  // called once after the start-up, before the first input; AEcrireGraines:
  // writes the seeds (EcrireGraine) with the program's own writers;
  // ATester: libFuzzer's one-input function.
  TInscriptionCible(const char* ANom, void (*AInitialiser)(), void (*AEcrireGraines)(),
                    int (*ATester)(const uint8_t*, size_t));
};

// The name of the target being run.
const char* NomCible();

// The steps of a run, which libFuzzer's entry (LLVMFuzzerInitialize) and the
// test build's driver (PiloteFuzz.cpp) take in this order. Demarrer chooses
// the target by name and makes the program's start-up (false, with the
// list of targets on standard error, for an unknown name); EcrireGraines
// writes the target's seeds into ADossier; InitialiserCible prepares the
// target for its inputs, which go to LLVMFuzzerTestOneInput.
bool Demarrer(const std::string& ANom);
void EcrireGraines(const std::string& ADossier);
void InitialiserCible();

}  // namespace Fuzz
