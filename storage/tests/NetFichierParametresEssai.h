#pragma once
// Test stand-ins for the parameters files of the school base: a net base
// over a fresh test school base whose parameters file is of the class under
// test, holding either the school base's real groups or one stand-in group
// per tag (a stand-in reads and writes its tag only and notes, in a journal,
// the order it was read in and whether reading was in progress).
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "base/tests/BaseXiTrvEssai.h"
#include "datacore/NetBase.h"
#include "storage/settings/NetDonneeParametresBaseTrv.h"

struct TJournalGroupesEssai {
  std::vector<std::string> Tags;
  std::vector<bool> LectureEnCours;
};

class TNetBaseFichierParametresEssai : public TNetBase {
 public:
  TNetBaseFichierParametresEssai(TNetFichierParametresClass AClasseFichierParametres, TBaseXi* ABaseXi,
                                 bool AGroupesReels, TJournalGroupesEssai* AJournal);
  // "PARAMBASE" with the real groups or the stand-ins of the twenty tags of
  // the parameters file.
  void RecenserNetXi() override;
  TNetDonneeParametresBaseTrv* FDonnee = nullptr;

 private:
  bool FGroupesReels;
  TJournalGroupesEssai* FJournal;
};

struct TContexteFichierParametres {
  TContexteFichierParametres(TNetFichierParametresClass AClasseFichierParametres,
                             std::initializer_list<uint8_t> AVersion, bool AGroupesReels,
                             TypeProduitMorvaneKelsa AProduit = PMK_VIRAMEL);
  INetFichierParametres* Fichier() const;

  TJournalGroupesEssai Journal;
  std::unique_ptr<TBaseXiTrvEssai> Xi;
  std::unique_ptr<TNetBaseFichierParametresEssai> Base;
};

// The bytes of a parameters stream, little-endian.
struct TOctetsFichierParametres {
  std::vector<uint8_t> V;
  TOctetsFichierParametres& Brut(const void* A, size_t N);
  TOctetsFichierParametres& B(uint8_t A) { return Brut(&A, 1); }
  TOctetsFichierParametres& W(uint16_t A) { return Brut(&A, 2); }
  TOctetsFichierParametres& C(uint32_t A) { return Brut(&A, 4); }
  TOctetsFichierParametres& D(double A) { return Brut(&A, 8); }
  TOctetsFichierParametres& K() { return C(0xFFEFCDABu); }
  // A string: 32-bit byte count, UTF-8 bytes.
  TOctetsFichierParametres& T(const std::string& A);
  // The old timetable group as versions 12 to 19 keep it: its tag, the 52
  // canaried week bytes (every week full) and the automatic import.
  TOctetsFichierParametres& GroupeQEL12A19();
};
