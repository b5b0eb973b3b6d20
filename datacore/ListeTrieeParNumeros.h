#pragma once
// The sorted list of a sorted index (IndexXi.h): the numbers of the indexed
// articles in index order, each with an optional 64-bit key prefix (an
// order-preserving summary of the key's first field, so that most probes of
// a search compare two numbers held side by side instead of reaching the
// article). It journals its changes like the transactional collections
// (CollectionTransactionnelle.h): a rollback puts it back entry for entry.
//
// Storage: a list of blocks of at most kCapaciteBloc entries, a Fenwick tree
// over the blocks' counts for positions, and the first entry of each block in
// one contiguous array for searches. An insertion, deletion or move shifts at
// most one block and updates O(log blocks) counts; undoing one costs the
// same. Appending at the end fills the last block and then opens a new one,
// so that lists built in order are full. Positions are 0-based.
//
// An entry may come without its prefix (AppendSansPrefixe: a key costly to
// summarise, appended in order, needs none until a search): its block is then
// incomplete, and CompleterPrefixes computes the prefixes of every incomplete
// block before the next search. The entries' records must then match the
// list (no change half done). Delete and Move journal the entry's prefix, so
// the list must be complete when they are called in a transaction (the
// caller searched the article first); undoing never completes nor needs to.
// Main thread only.
#include <cstdint>
#include <vector>

#include "datacore/JournalRollback.h"
#include "platform/TableauDynamique.h"

class TListeTrieeParNumeros {
 public:
  static constexpr int32_t kCapaciteBloc = 512;

  struct TBloc {
    int32_t Nb;
    bool Incomplet;      // some entries' prefixes are not computed yet
    uint64_t* Prefixes;  // null when the list holds no prefixes
    uint32_t Numeros[kCapaciteBloc];
  };
  // The first entry of a block.
  struct TPremier {
    uint64_t Prefixe;
    uint32_t Numero;
  };

  // AAvecPrefixes: the entries carry a prefix (0 otherwise).
  explicit TListeTrieeParNumeros(bool AAvecPrefixes = false);
  ~TListeTrieeParNumeros();
  TListeTrieeParNumeros(const TListeTrieeParNumeros&) = delete;
  TListeTrieeParNumeros& operator=(const TListeTrieeParNumeros&) = delete;

  bool AvecPrefixes() const { return FAvecPrefixes; }
  int32_t Count() const { return FContenu.Count; }
  // Unchecked: 0 <= APosition < Count. Consecutive positions cost O(1).
  uint32_t Get(int32_t APosition) const {
    const TBloc* bloc = BlocDe(APosition);
    return bloc->Numeros[APosition - FCacheDebut];
  }
  // Unchecked as Get; the prefixes must be complete.
  uint64_t Prefixe(int32_t APosition) const {
    const TBloc* bloc = BlocDe(APosition);
    return bloc->Prefixes != nullptr ? bloc->Prefixes[APosition - FCacheDebut] : 0;
  }
  // Whether the entry at APosition has its prefix (unchecked as Get).
  bool PrefixeConnu(int32_t APosition) const { return !BlocDe(APosition)->Incomplet; }

  // Inserts before APosition (0..Count).
  void Insert(int32_t APosition, uint32_t ANumero, uint64_t APrefixe);
  void Append(uint32_t ANumero, uint64_t APrefixe) { Insert(Count(), ANumero, APrefixe); }
  // Appends an entry whose prefix is computed later (CompleterPrefixes).
  void AppendSansPrefixe(uint32_t ANumero);
  // Whether every entry has its prefix.
  bool PrefixesComplets() const { return FContenu.PremierIncomplet < 0; }
  // Computes the missing prefixes: ACalculer(AContexte, number).
  using TCalculPrefixe = uint64_t (*)(const void* AContexte, uint32_t ANumero);
  void CompleterPrefixes(TCalculPrefixe ACalculer, const void* AContexte) {
    if (FContenu.PremierIncomplet >= 0) Completer(ACalculer, AContexte);
  }
  // Deletes the entry at APosition and answers its number.
  uint32_t Delete(int32_t APosition);
  // Takes the entry at AOrigine out and puts it at ADestination with a new
  // prefix (the article's key changed).
  void Move(int32_t AOrigine, int32_t ADestination, uint64_t APrefixe);
  // With a journal: the whole content goes to the journal as the level's
  // full backup (freed when the level already has one). Without: emptied.
  void Clear();

  // A copy of the numbers in order.
  void Items(TDynArray<uint32_t>& ANumeros) const;
  bool IsEqual(TOpenArray<uint32_t> ANumeros) const;

  // The first position from ADebut on whose entry is not before the target:
  // AAvant(number, prefix) is True for the entries before it (a predicate
  // that holds on a leading run of the list).
  template <class TAvant>
  int32_t BorneInferieure(int32_t ADebut, TAvant AAvant) const;

  // Transaction levels, as TCollection_Transactionnelle's.
  void InitTrans();
  void Commit();
  void Rollback();
  bool EnTransaction() const { return FJournal != nullptr; }
  int32_t NiveauTransaction() const { return FJournal != nullptr ? FJournal->FNbTrans : 0; }

  // The inner layout, for checks: blocks within capacity and not empty,
  // counts and first entries in step. Answers the first fault found, or "".
  const char* VerifierStructure() const;

 private:
  struct TContenu {
    std::vector<TBloc*> Blocs;
    std::vector<TPremier> Premiers;
    std::vector<int32_t> Arbre;  // Fenwick tree of the blocks' counts, 1-based
    int32_t Count = 0;
    // No incomplete block before this one; -1 when every block is complete.
    int32_t PremierIncomplet = -1;

    TContenu() = default;
    TContenu(TContenu&& A) noexcept;
    TContenu& operator=(TContenu&& A) noexcept;
    ~TContenu() { Liberer(); }
    void Liberer();
  };

  TBloc* NouveauBloc() const;
  // The block holding APosition (0 <= APosition < Count), its start kept in
  // the cache.
  // The cached block is kept as a pointer with its count, so that a walk's
  // step reads no vector: every change empties the cache (OublierBloc).
  const TBloc* BlocDe(int32_t APosition) const {
    if (static_cast<uint32_t>(APosition - FCacheDebut) < FCacheNb) return FCachePtr;
    return ChercherBloc(APosition);
  }
  void OublierBloc() const {
    FCacheBloc = -1;
    FCacheNb = 0;
  }
  const TBloc* ChercherBloc(int32_t APosition) const;
  // The block index and offset of APosition (0 <= APosition < Count).
  int32_t Localiser(int32_t APosition, int32_t& ADecalage) const;
  // Sum of the counts of the blocks before ABloc.
  int32_t DebutBloc(int32_t ABloc) const;
  void AjouterCompte(int32_t ABloc, int32_t ADelta);
  void ReconstruireArbre();
  void MajPremier(int32_t ABloc);
  // A block at or after ABloc may be incomplete.
  void MarquerIncomplet(int32_t ABloc) {
    if (FContenu.PremierIncomplet < 0 || ABloc < FContenu.PremierIncomplet) FContenu.PremierIncomplet = ABloc;
  }
  void Completer(TCalculPrefixe ACalculer, const void* AContexte);

  // AConnu False: the entry comes without its prefix.
  void InsererSansJournal(int32_t APosition, uint32_t ANumero, uint64_t APrefixe, bool AConnu = true);
  void SupprimerSansJournal(int32_t APosition, uint32_t& ANumero, uint64_t& APrefixe);
  void Journaliser(TypeGenreRollback AGenre, int32_t APosition, uintptr_t AValeur, uint32_t AComplement) {
    if (FJournal != nullptr && FJournal->Journalise()) FJournal->Ajouter(AGenre, APosition, AValeur, AComplement);
  }
  void Annuler(const TypeOpRollback& AOp);
  // Refuses (before any change) to journal an entry whose prefix is not
  // computed: undoing would put it back with a wrong one.
  void VerifierPrefixeJournalisable(int32_t APosition) const;
  static void LibererBackup(uintptr_t AValeur);

  bool FAvecPrefixes;
  TContenu FContenu;
  TJournalRollback* FJournal = nullptr;
  mutable int32_t FCacheBloc = -1;
  mutable int32_t FCacheDebut = 0;
  mutable uint32_t FCacheNb = 0;  // 0 when no block is cached
  mutable const TBloc* FCachePtr = nullptr;
};

template <class TAvant>
int32_t TListeTrieeParNumeros::BorneInferieure(int32_t ADebut, TAvant AAvant) const {
  const int32_t nbBlocs = static_cast<int32_t>(FContenu.Blocs.size());
  if (ADebut >= FContenu.Count) return FContenu.Count;
  int32_t decalage = 0;
  const int32_t blocDebut = ADebut > 0 ? Localiser(ADebut, decalage) : 0;
  // The last block from blocDebut on whose first entry is before the target
  // (blocDebut itself when none after it is).
  int32_t lo = blocDebut + 1;
  int32_t hi = nbBlocs;
  const TPremier* premiers = FContenu.Premiers.data();
  while (lo < hi) {
    const int32_t mid = (lo + hi) / 2;
    if (AAvant(premiers[mid].Numero, premiers[mid].Prefixe))
      lo = mid + 1;
    else
      hi = mid;
  }
  const int32_t b = lo - 1;
  const TBloc* bloc = FContenu.Blocs[static_cast<size_t>(b)];
  int32_t l = b == blocDebut ? decalage : 0;
  int32_t h = bloc->Nb;
  while (l < h) {
    const int32_t mid = (l + h) / 2;
    if (AAvant(bloc->Numeros[mid], bloc->Prefixes != nullptr ? bloc->Prefixes[mid] : 0))
      l = mid + 1;
    else
      h = mid;
  }
  return DebutBloc(b) + l;
}
