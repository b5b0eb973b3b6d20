#pragma once
// The sorted list of a sorted index (IndexXi.h): the numbers of the indexed
// articles in index order, each with an optional 64-bit key prefix (an
// order-preserving summary of the key's first field, so that most probes of
// a search compare two numbers held side by side instead of reaching the
// article). It journals its changes like the transactional collections
// (CollectionTransactionnelle.h): a rollback puts it back entry for entry.
//
// Storage: blocks of at most kCapaciteBloc entries, grouped in pages of at
// most kCapacitePage blocks (a two-level tree). A page holds its blocks' counts
// and first entries side by side; the list holds its pages' first entries in
// one contiguous array and a Fenwick tree over the pages' counts. A search
// reads the pages' first entries, one page's, then one block: the upper two
// stay in cache however long the list grows, and a block is a few cache
// lines. An insertion, deletion or move shifts at most one block's entries
// and updates one page and O(log pages) counts; a block that fills is split
// within its page, and only a page that fills (every kCapacitePage block
// splits) touches the list of pages. Undoing a change costs the same.
// Appending at the end fills the last block and page and then opens new ones,
// so that lists built in order are full. Positions are 0-based. The pages come
// from a block allocator of the list; its blocks from the heap, one at a time,
// until the list holds kOctetsAvantGrandesPages of them, and from then on from
// a block allocator of the list whose blocks are huge pages (foundation/
// AllocateurParBloc.h): a search in a list of millions of entries then
// reaches its block without a miss of the processor's address cache, and a
// short list keeps no never-used end of a huge page.
//
// An entry may come without its prefix (AppendSansPrefixe: a key costly to
// summarise, appended in order, needs none until a search): its block is then
// incomplete, and CompleterPrefixes computes the prefixes of every incomplete
// block before the next search. The entries' records must then match the
// list (no change half done). Delete and Move journal the entry's prefix, so
// the list must be complete when they are called in a transaction (the
// caller searched the article first); undoing never completes nor needs to.
//
// Threads: the changes run while no other thread reads; reads (Get, the
// searches) run on several threads at once. What a read keeps (the block it
// reached, for the next step of a walk and for the change that follows a
// search) is the main thread's own in the list, and another thread's in a
// small table of that thread, which a change of the list makes stale.
#include <cstdint>
#include <vector>

#include "datacore/JournalRollback.h"
#include "foundation/AllocateurParBloc.h"
#include "platform/SlotsFils.h"
#include "platform/TableauDynamique.h"

class TListeTrieeParNumeros {
 public:
  static constexpr int32_t kCapaciteBloc = 128;
  static constexpr int32_t kCapacitePage = 32;
  // The blocks' bytes past which a list takes its new blocks in huge pages.
  static constexpr size_t kOctetsAvantGrandesPages = size_t{16} << 20;

  struct TBloc {
    int32_t Nb;
    bool Incomplet;  // some entries' prefixes are not computed yet
    bool EnGrandesPages;  // from the list's huge-page allocator, not the heap
    // The prefixes, 64 or 32 bits wide (one of them), both null when the
    // list holds none; they follow the block in its allocation, where a
    // search reaches them without reading this header.
    uint64_t* Prefixes;
    uint32_t* PrefixesCourts;
    uint32_t Numeros[kCapaciteBloc];
  };
  static uint64_t PrefixeDansBloc(const TBloc* ABloc, int32_t ADecalage) {
    if (ABloc->Prefixes != nullptr) return ABloc->Prefixes[ADecalage];
    return ABloc->PrefixesCourts != nullptr ? ABloc->PrefixesCourts[ADecalage] : 0;
  }
  // The first entry of a block or of a page.
  struct TPremier {
    uint64_t Prefixe;
    uint32_t Numero;
  };
  // Consecutive blocks, with their counts and first entries.
  struct TPage {
    int32_t NbBlocs;
    int32_t Nb;       // entries of every block of the page
    bool Incomplet;   // some block of the page is incomplete
    int32_t Comptes[kCapacitePage];
    TPremier Premiers[kCapacitePage];
    TBloc* Blocs[kCapacitePage];
  };

  // AAvecPrefixes: the entries carry a prefix (0 otherwise); APrefixesCourts:
  // every prefix is below 2^32 and is held in 32 bits.
  explicit TListeTrieeParNumeros(bool AAvecPrefixes = false, bool APrefixesCourts = false);
  ~TListeTrieeParNumeros();
  TListeTrieeParNumeros(const TListeTrieeParNumeros&) = delete;
  TListeTrieeParNumeros& operator=(const TListeTrieeParNumeros&) = delete;

  bool AvecPrefixes() const { return FAvecPrefixes; }
  bool PrefixesCourts() const { return FPrefixesCourts; }
  int32_t Count() const { return FContenu.Count; }
  // A block a read reached: its place, its start and count (Nb 0 when none).
  struct TBlocRetenu {
    int32_t Page = -1;
    int32_t Bloc = 0;
    int32_t Debut = 0;
    uint32_t Nb = 0;
    const TBloc* Ptr = nullptr;
  };
  // A search's or walk's hold on the calling thread's kept block, found
  // once for the several entries it reads (handed to Get and Prefixe), so
  // that the reads look no thread up. The main thread's is the list's own.
  // Another thread's lives in a small table of that thread shared by every
  // list: it is copied here and back when the hold ends, as the reads of
  // other lists made meanwhile (a comparison or class function may search
  // another index) may take its place in that table.
  class TLecture {
   public:
    explicit TLecture(const TListeTrieeParNumeros& AListe) : FListe(AListe) {
      if (SlotFil() == 0) {
        FBloc = &AListe.FRetenu;
      } else {
        FCopie.Bloc = AListe.RetenuAilleurs();
        FBloc = &FCopie.Bloc;
      }
    }
    ~TLecture() {
      if (FBloc == &FCopie.Bloc) FListe.RetenuAilleurs() = FCopie.Bloc;
    }
    TLecture(const TLecture&) = delete;
    TLecture& operator=(const TLecture&) = delete;
    TBlocRetenu& Bloc() const { return *FBloc; }

   private:
    const TListeTrieeParNumeros& FListe;
    TBlocRetenu* FBloc;
    // Filled on the other threads only: the main thread's search pays no copy.
    union TCopie {
      TCopie() {}
      TBlocRetenu Bloc;
    } FCopie;
  };

  // Unchecked: 0 <= APosition < Count. Consecutive positions cost O(1).
  uint32_t Get(int32_t APosition) const { return Get(Retenu(), APosition); }
  uint32_t Get(TBlocRetenu& ARetenu, int32_t APosition) const {
    const TBlocRetenu& retenu = BlocDe(ARetenu, APosition);
    return retenu.Ptr->Numeros[APosition - retenu.Debut];
  }
  // Unchecked as Get; the prefixes must be complete.
  uint64_t Prefixe(int32_t APosition) const { return Prefixe(Retenu(), APosition); }
  uint64_t Prefixe(TBlocRetenu& ARetenu, int32_t APosition) const {
    const TBlocRetenu& retenu = BlocDe(ARetenu, APosition);
    return PrefixeDansBloc(retenu.Ptr, APosition - retenu.Debut);
  }
  // Whether the entry at APosition has its prefix (unchecked as Get).
  bool PrefixeConnu(int32_t APosition) const { return !BlocDe(Retenu(), APosition).Ptr->Incomplet; }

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
  // The block of the answer is kept in ARetenu (a TLecture's).
  template <class TAvant>
  int32_t BorneInferieure(int32_t ADebut, TAvant AAvant) const {
    const TLecture lecture(*this);
    return BorneInferieure(lecture.Bloc(), ADebut, AAvant);
  }
  template <class TAvant>
  int32_t BorneInferieure(TBlocRetenu& ARetenu, int32_t ADebut, TAvant AAvant) const;

  // Transaction levels, as TCollection_Transactionnelle's.
  void InitTrans();
  void Commit();
  void Rollback();
  bool EnTransaction() const { return FJournal != nullptr; }
  int32_t NiveauTransaction() const { return FJournal != nullptr ? FJournal->FNbTrans : 0; }

  // The inner layout, for checks: blocks within capacity and not empty,
  // counts and first entries in step. Answers the first fault found, or "".
  const char* VerifierStructure() const;

  // ---- Filling in one go (a bulk build of the index)
  // Appends ANb entries, already in the list's order, after the last one,
  // filling whole blocks and pages as appends one at a time would, without
  // a search or a shift per entry. Each entry's prefix is APrefixes[i] when
  // given, else ACalculer(AContexte, number) when given, else left to
  // compute (as AppendSansPrefixe). Outside a transaction only (a journal
  // gets one entry per append, one at a time).
  void AjouterEnOrdre(const uint32_t* ANumeros, size_t ANb, const uint64_t* APrefixes, TCalculPrefixe ACalculer,
                      const void* AContexte);

 private:
  // Where the list's blocks and pages come from; a backup's content gives
  // its blocks back there too.
  struct TMemoire {
    TAllocateurParBloc Blocs;  // in huge pages
    TAllocateurParBloc Pages;
    // Set once the list passed kOctetsAvantGrandesPages of blocks.
    bool GrandesPages = false;
    TMemoire(int32_t ATailleBloc);
    void Liberer(TBloc* ABloc);
  };
  struct TContenu {
    TMemoire* Memoire = nullptr;
    std::vector<TPage*> Pages;
    std::vector<TPremier> Premiers;  // the first entry of each page
    std::vector<int32_t> Arbre;      // Fenwick tree of the pages' counts, 1-based
    int32_t Count = 0;
    // No incomplete page before this one; -1 when every block is complete.
    int32_t PremierIncomplet = -1;

    explicit TContenu(TMemoire* AMemoire) : Memoire(AMemoire) {}
    TContenu(TContenu&& A) noexcept;
    TContenu& operator=(TContenu&& A) noexcept;
    ~TContenu() { Liberer(); }
    void Liberer();
  };
  // Where a position stands: its page, its block in the page, its offset in
  // the block, and the position of the block's first entry.
  struct TPlace {
    int32_t Page;
    int32_t Bloc;
    int32_t Decalage;
    int32_t DebutBloc;
  };

  // The calling thread's kept block, for a single read: the main thread's in
  // the list, another thread's in its own table (RetenuAilleurs).
  TBlocRetenu& Retenu() const { return SlotFil() == 0 ? FRetenu : RetenuAilleurs(); }
  TBloc* NouveauBloc();
  TPage* NouvellePage();
  void LibererBloc(TBloc* ABloc) { FMemoire.Liberer(ABloc); }
  // Whether ANbEntrees entries fill more than kOctetsAvantGrandesPages of blocks.
  bool AuDelaDesGrandesPages(size_t ANbEntrees) const;
  void LibererPage(TPage* APage) { FMemoire.Pages.Restituer(APage); }
  // Out of line: the main thread's reads, which never come here, stay short.
  [[gnu::noinline]] TBlocRetenu& RetenuAilleurs() const;
  // The block holding APosition (0 <= APosition < Count), kept in ARetenu
  // as a pointer with its start and count, so that a walk's step reads no
  // vector: every change forgets it (OublierBloc).
  const TBlocRetenu& BlocDe(TBlocRetenu& ARetenu, int32_t APosition) const {
    if (static_cast<uint32_t>(APosition - ARetenu.Debut) < ARetenu.Nb) return ARetenu;
    ChercherBloc(ARetenu, APosition);
    return ARetenu;
  }
  // Changes only: the main thread's block goes, the other threads' become
  // stale with the version.
  void OublierBloc() {
    FRetenu = TBlocRetenu{};
    ++FVersion;
  }
  void Retenir(TBlocRetenu& ARetenu, int32_t APage, int32_t ABloc, int32_t ADebut) const;
  // Whether the main thread's kept block holds APosition, and its place
  // there: a change right after the search that found its position (a
  // deletion, an insertion inside a block) needs no descent of the tree.
  // The changes run on the main thread; on another one, the kept block is
  // still the list's as it stands (every change forgets it), only found by
  // another search.
  bool PositionRetenue(int32_t APosition) const {
    return static_cast<uint32_t>(APosition - FRetenu.Debut) < FRetenu.Nb;
  }
  TPlace PlaceRetenue(int32_t APosition) const {
    return TPlace{FRetenu.Page, FRetenu.Bloc, APosition - FRetenu.Debut, FRetenu.Debut};
  }
  static void Precharger(const void* ADebut, size_t ATaille) {
    const auto* octets = static_cast<const char*>(ADebut);
    for (size_t i = 0; i < ATaille; i += 64) __builtin_prefetch(octets + i);
  }
  void ChercherBloc(TBlocRetenu& ARetenu, int32_t APosition) const;
  // 0 <= APosition < Count.
  TPlace Localiser(int32_t APosition) const;
  // Sum of the counts of the pages before APage.
  int32_t DebutPage(int32_t APage) const;
  int32_t DebutBlocDansPage(const TPage* APage, int32_t ABloc) const;
  void AjouterCompte(int32_t APage, int32_t ADelta);
  void ReconstruireArbre();
  // The first entries of a block (and of its page when it is the first).
  void MajPremier(int32_t APage, int32_t ABloc);
  // Puts APage's upper half of blocks in a new page after it.
  void SeparerPage(int32_t APage);
  // Moves the blocks of the page after APage into it and frees that page.
  void FusionnerPages(int32_t APage);
  // Takes the block out of its page (its entries already gone or moved);
  // frees the page when it was its last block.
  void RetirerBloc(int32_t APage, int32_t ABloc);
  void RetirerPage(int32_t APage);
  // A page at or after APage may be incomplete.
  void MarquerIncomplet(int32_t APage) {
    if (FContenu.PremierIncomplet < 0 || APage < FContenu.PremierIncomplet) FContenu.PremierIncomplet = APage;
  }
  // From the first page that may be incomplete to the first flagged one.
  void AvancerPremierIncomplet();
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
  bool FPrefixesCourts;
  // Before the content, which gives its blocks back here when it goes.
  TMemoire FMemoire;
  TContenu FContenu;
  TJournalRollback* FJournal = nullptr;
  mutable TBlocRetenu FRetenu;
  // The other threads' kept blocks name the list by both: an identity
  // never given twice (a list made where a freed one stood is another), and
  // the count of its changes.
  const uint64_t FIdentite;
  uint64_t FVersion = 0;
};

template <class TAvant>
int32_t TListeTrieeParNumeros::BorneInferieure(TBlocRetenu& ARetenu, int32_t ADebut, TAvant AAvant) const {
  if (ADebut >= FContenu.Count) return FContenu.Count;
  TPlace debut{0, 0, 0, 0};
  if (ADebut > 0) debut = Localiser(ADebut);
  // At each level, the last item from the start on whose first entry is
  // before the target (the start itself when none after it is).
  const TPremier* premiers = FContenu.Premiers.data();
  int32_t lo = debut.Page + 1;
  int32_t hi = static_cast<int32_t>(FContenu.Pages.size());
  while (lo < hi) {
    const int32_t mid = (lo + hi) / 2;
    if (AAvant(premiers[mid].Numero, premiers[mid].Prefixe))
      lo = mid + 1;
    else
      hi = mid;
  }
  const int32_t p = lo - 1;
  const TPage* page = FContenu.Pages[static_cast<size_t>(p)];
  // Each step of a search inside a page or a block waits for the line the
  // step before chose: every line of the page, then of the block, is asked
  // for at once instead, the block's from the page's counts and the block's
  // fixed layout, without waiting for its header.
  Precharger(page, sizeof(TPage));
  const int32_t blocDebut = p == debut.Page ? debut.Bloc : 0;
  lo = blocDebut + 1;
  hi = page->NbBlocs;
  while (lo < hi) {
    const int32_t mid = (lo + hi) / 2;
    if (AAvant(page->Premiers[mid].Numero, page->Premiers[mid].Prefixe))
      lo = mid + 1;
    else
      hi = mid;
  }
  const int32_t b = lo - 1;
  const TBloc* bloc = page->Blocs[b];
  const int32_t nb = page->Comptes[b];
  const auto* prefixes = reinterpret_cast<const uint64_t*>(bloc + 1);
  const auto* prefixesCourts = reinterpret_cast<const uint32_t*>(bloc + 1);
  Precharger(bloc->Numeros, sizeof(uint32_t) * static_cast<size_t>(nb));
  if (FAvecPrefixes)
    Precharger(bloc + 1, (FPrefixesCourts ? sizeof(uint32_t) : sizeof(uint64_t)) * static_cast<size_t>(nb));
  int32_t l = p == debut.Page && b == debut.Bloc ? debut.Decalage : 0;
  int32_t h = nb;
  if (FAvecPrefixes && !FPrefixesCourts) {
    while (l < h) {
      const int32_t mid = (l + h) / 2;
      if (AAvant(bloc->Numeros[mid], prefixes[mid]))
        l = mid + 1;
      else
        h = mid;
    }
  } else if (FPrefixesCourts) {
    while (l < h) {
      const int32_t mid = (l + h) / 2;
      if (AAvant(bloc->Numeros[mid], uint64_t{prefixesCourts[mid]}))
        l = mid + 1;
      else
        h = mid;
    }
  } else {
    while (l < h) {
      const int32_t mid = (l + h) / 2;
      if (AAvant(bloc->Numeros[mid], uint64_t{0}))
        l = mid + 1;
      else
        h = mid;
    }
  }
  // The entries around the answer are read next (equal keys, the number).
  const int32_t debutBloc = DebutPage(p) + DebutBlocDansPage(page, b);
  Retenir(ARetenu, p, b, debutBloc);
  return debutBloc + l;
}
