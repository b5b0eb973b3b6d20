#pragma once
// The global critical section: a re-entrant lock that initialises itself on
// first entry, from any thread, with no set-up at start, and that is deleted
// once finalisation was requested and no thread is inside or entering. The
// meta-information registry is guarded by it.
//
// State word: bits 0-19 count the threads inside or entering; bits 20-29 count
// the threads claiming the right to initialise; bit 30: initialised; bit 31:
// finalisation requested. Only a claimant that finds no other claim and the
// section not yet initialised initialises it; the others yield and look again.
#include <atomic>
#include <cstdint>
#include <mutex>

// The algorithm on one state word; SectionCritiqueGlobale uses one instance.
class TSectionCritiqueAutoInitialisee {
 public:
  static constexpr uint32_t kMasqueUtilisateurs = 0x000FFFFF;
  static constexpr uint32_t kUniteRevendication = 0x00100000;
  static constexpr uint32_t kMasqueRevendications = 0x3FF00000;
  static constexpr uint32_t kInitialisee = 0x40000000;
  static constexpr uint32_t kFinalisationDemandee = 0x80000000;

  constexpr TSectionCritiqueAutoInitialisee() = default;
  ~TSectionCritiqueAutoInitialisee();
  TSectionCritiqueAutoInitialisee(const TSectionCritiqueAutoInitialisee&) = delete;
  TSectionCritiqueAutoInitialisee& operator=(const TSectionCritiqueAutoInitialisee&) = delete;

  void Entrer();
  void Sortir();
  void Finaliser();
  uint32_t Etat() const { return FEtat.load(); }

 private:
  std::recursive_mutex& Section() { return *reinterpret_cast<std::recursive_mutex*>(FSection); }

  std::atomic<uint32_t> FEtat{0};
  std::atomic<bool> FFinalisationFaite{false};
  alignas(std::recursive_mutex) unsigned char FSection[sizeof(std::recursive_mutex)] = {};
};

namespace SectionCritiqueGlobale {
// Enters the section (re-entrant for the thread that holds it).
void Entrer();
void Sortir();
// Requests the deletion of the section, which happens at the next Sortir that
// leaves no thread inside or entering. A later Entrer initialises it again.
void Finaliser();
uint32_t Etat();
}  // namespace SectionCritiqueGlobale
