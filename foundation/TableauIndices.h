#pragma once
// TTableauIndices: a small serialisable array of 32-bit indices, with sorted
// insertion and lookups; the values are taken as unsigned. Its serialised form
// is the count (Integer), then each value (Cardinal); its class is declared
// for reading with an instanciator (step 16) under IInstanciateur only.
// Owned by its creator; one thread at a time.
#include <cstdint>
#include <memory>

#include "foundation/Instanciateur.h"
#include "foundation/ObjetSerialisable.h"
#include "platform/TableauDynamique.h"

class TTableauIndices : public TObjetSerialisable {
  MK_CLASSE(TTableauIndices);

 public:
  // APas: how many values the block grows by when full.
  explicit TTableauIndices(int32_t APas = 16);
  ~TTableauIndices() override;

  // Appended; a full block grows by the step.
  void Ajouter(uint32_t AValeur);
  // Binary search over the values taken as ascending: True when found, with
  // APosition its 1-based position; otherwise the 1-based position where it
  // would go (1 when empty).
  bool Chercher(uint32_t AValeur, int32_t& APosition) const;
  // False when already held; otherwise inserted in its sorted place, True.
  bool AjouterTrie(uint32_t AValeur);
  void AjouterTableauTrie(TOpenArray<uint32_t> AValeurs);
  // Linear search: True with the 1-based position of the first occurrence.
  bool Contient(uint32_t AValeur, int32_t& APosition) const;
  // The values without repeats, first occurrences kept in order.
  virtual void Dedoublonner();
  // Takes the other's capacity, count and values.
  void Copier(const TTableauIndices& AAutre);
  // Copier when this has no capacity yet; otherwise the capacity grows by
  // steps until it holds both, and the other's values are appended.
  void AjouterIndices(const TTableauIndices& AAutre);

  int32_t Nombre() const { return FNombre; }
  int32_t Capacite() const { return FCapacite; }
  int32_t Pas() const { return FPas; }
  // The value at 0-based AIndex (0 outside).
  uint32_t Valeur(int32_t AIndex) const;

  // Reading empties the array, takes a step of 16 when it has none, refuses a
  // count that is negative or larger than the values left in the stream
  // (EReadError), and sets the capacity to the count rounded up to the step.
  void Serialiser(IFormatter* AFormatter, const TFSComplet* AFormat) override;
  void Deserialiser(IFormatter* AFormatter, const TFSComplet* AFormat) override;

  // The class's entry, given its instanciator on first use.
  static IPtr<IMetaInfoClasse> GetMetaInfoClasse();
  using TObjetSerialisable::GetMetaInfoClasse;

 private:
  void SetCapacite(int32_t ACapacite);
  // Grows the capacity by steps until it holds ANombre values.
  void Agrandir(int32_t ANombre);

  int32_t FCapacite = 0;
  int32_t FNombre = 0;
  int32_t FPas;
  std::unique_ptr<uint32_t[]> FValeurs;
};

// Creates arrays of indices with a step of 16; free-when-unreferenced.
class TInstanciateurTableauIndices : public TCustomInstanciateur {
  MK_CLASSE(TInstanciateurTableauIndices);

 public:
  TInstanciateurTableauIndices();
  TObject* Instancier() override;
};
