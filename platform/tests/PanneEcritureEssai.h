#pragma once
// Disks that fail, for tests that show what a failed write leaves behind.
//
// TPanneEcritureEssai: a disk that fails on demand, for the atomic writes of
// the process and for the lifetime of the object: it counts every step those
// writes take (the
// temporary's creation, each piece written, the flush, the rename, the
// folder's flush) and makes the AEchec-th fail with ENOSPC, the errno of a
// full disk, and, when APersistante, every step after it too (the disk stays
// full). AEchec 0 only counts: a first run tells how many steps a write
// takes. One at a time; the writes of every thread see it.
#include <signal.h>
#include <sys/resource.h>

#include <cerrno>
#include <cstdint>
#include <vector>

#include "platform/OperationsFichiers.h"

class TPanneEcritureEssai {
 public:
  explicit TPanneEcritureEssai(int AEchec = 0, bool APersistante = true)
      : FEchec(AEchec), FPersistante(APersistante) {
    Courante() = this;
    FPrecedente = InstallerPanneEcritureAtomique(&TPanneEcritureEssai::Repondre);
  }
  ~TPanneEcritureEssai() {
    InstallerPanneEcritureAtomique(FPrecedente);
    Courante() = nullptr;
  }
  TPanneEcritureEssai(const TPanneEcritureEssai&) = delete;
  TPanneEcritureEssai& operator=(const TPanneEcritureEssai&) = delete;

  // The steps seen so far, in order, failed ones included.
  const std::vector<TypeEtapeEcritureAtomique>& Etapes() const { return FEtapes; }
  int NombreEtapes() const { return static_cast<int>(FEtapes.size()); }
  int NombreEchecs() const { return FEchecs; }

 private:
  static TPanneEcritureEssai*& Courante() {
    static TPanneEcritureEssai* courante = nullptr;
    return courante;
  }
  static int Repondre(TypeEtapeEcritureAtomique AEtape) {
    TPanneEcritureEssai* panne = Courante();
    if (panne == nullptr) return 0;
    panne->FEtapes.push_back(AEtape);
    const int rang = panne->NombreEtapes();
    const bool echoue = panne->FEchec > 0 && (panne->FPersistante ? rang >= panne->FEchec : rang == panne->FEchec);
    if (!echoue) return 0;
    ++panne->FEchecs;
    return ENOSPC;
  }

  int FEchec;
  bool FPersistante;
  int FEchecs = 0;
  std::vector<TypeEtapeEcritureAtomique> FEtapes;
  TPanneEcritureAtomique FPrecedente = nullptr;
};

// TDisquePleinEssai: the system's own refusal, without any seam, for the
// lifetime of the object: no file of the process may grow past ATaille bytes
// (a write there puts what fits, then answers EFBIG, as a full disk answers
// ENOSPC). Files already larger stay as they are while nobody writes them.
class TDisquePleinEssai {
 public:
  explicit TDisquePleinEssai(uint64_t ATaille) {
    FValide = ::getrlimit(RLIMIT_FSIZE, &FAvant) == 0;
    // Past the limit a write answers EFBIG instead of ending the process.
    FSignalAvant = ::signal(SIGXFSZ, SIG_IGN);
    rlimit limite = FAvant;
    limite.rlim_cur = static_cast<rlim_t>(ATaille);
    FValide = FValide && ::setrlimit(RLIMIT_FSIZE, &limite) == 0;
  }
  ~TDisquePleinEssai() {
    ::setrlimit(RLIMIT_FSIZE, &FAvant);
    ::signal(SIGXFSZ, FSignalAvant);
  }
  TDisquePleinEssai(const TDisquePleinEssai&) = delete;
  TDisquePleinEssai& operator=(const TDisquePleinEssai&) = delete;
  // The limit is in force.
  bool Valide() const { return FValide; }

 private:
  rlimit FAvant{};
  sighandler_t FSignalAvant = SIG_DFL;
  bool FValide = false;
};
