#pragma once
// Indexes of a table. An index is a hook of its table (Xi.h): it follows
// every creation, modification, deletion, clearing and transaction, answers
// rank-to-number and number-to-rank questions and ordered walks, and a sorted
// index may refuse a change that would duplicate a unique key.
//
// TIndexCreation_: the article-number order; every table has one (not a
// hook: it reads the table's count and free numbers).
// TIndexComparaison_: a sorted index. Each article gets a class byte from the
// index's class function: 0 not in the index, 1 member whose key no other
// article may share, 2 member with equal keys allowed. Order: key (a
// comparison over the record, usually a TComparateurChamps resolved once at
// creation), then class byte, then article number. Class-2 articles created
// or moved wait in a pending set and are placed in one stable sort when the
// index is next read.
// The sorted list is a list of blocks (ListeTrieeParNumeros.h): a change
// shifts one block, not the whole index. When the key's first field is a
// text or an integer compared by its type's own comparison, each entry also
// holds a 64-bit prefix of that field (the start of the text's sort key, the
// integer itself), so that a search compares prefixes held beside the
// numbers and reaches an article only when the prefixes are equal (never,
// for a key made of one integer). Records change through the table only
// (Modifier and the rollbacks), which keeps the prefixes in step. A text's
// prefix costs an ICU sort key: an article that goes at the end of the list
// (loads and creations in key order) gets it only at the next search, and
// the append itself costs one comparison with the last key.
// Ranks are 1-based.
//
// Threads: the changes run while no other thread reads; the lookups and
// walks may run on several threads at once. The work a change leaves for
// the next read (the pending set, a bulk set, prefixes still to compute)
// is done by the first read of any thread that finds it, under a lock and
// before any other reader looks at the list; once done, reads write nothing
// but per-thread state (the last rank found, the list's kept block).
#include <algorithm>
#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

#include "datacore/ListeTrieeParNumeros.h"
#include "datacore/Xi.h"
#include "foundation/LectureNonAlignee.h"
#include "foundation/InfosChamps.h"
#include "foundation/TypeListe.h"

enum TypeModeIndexation : uint8_t { modeNonIndexe, modeUnique, modeNonUnique };

// Compares two records on their ANbChamps leading key fields (0: all).
using TFonctionComparaisonXi = int32_t (*)(const void* AData, const void* ARecord1, const void* ARecord2,
                                           int32_t ANbChamps);
// The class byte (TypeModeIndexation) of a record.
using TFonctionClasseIndex = uint8_t (*)(const void* AData, const void* ARecord);

class TAuxDeclIndex {
 public:
  static uint8_t DeclIndexUnique(const void* AData, const void* ARecord);
  static uint8_t DeclIndexNonUnique(const void* AData, const void* ARecord);
};
// DeclIndexUnique or DeclIndexNonUnique.
TFonctionClasseIndex DeclarationIndex(bool AUnique);

// The class byte from a Boolean field: AClasseVrai when it holds True,
// AClasseFaux otherwise. Owned by the index that uses it.
class TFiltreChampBool : public TObject {
  MK_CLASSE(TFiltreChampBool);

 public:
  TFiltreChampBool(const TInfoChamp* AChamp, uint8_t AClasseFaux, uint8_t AClasseVrai);
  static uint8_t Classe(const void* AData, const void* ARecord);

 private:
  int32_t FOffset;
  uint8_t FClasseFaux;
  uint8_t FClasseVrai;
};

class TIndexXi : public THookXi {
  MK_CLASSE(TIndexXi);

 public:
  // Step of an ordered walk: the number after ANumero, which stood at ARang.
  virtual void Suivant(int32_t& ARang, uint32_t& ANumero) = 0;
  // The article at a rank, 0 when out of range.
  virtual uint32_t NumeroDeRang(int32_t ARang) = 0;
  // 0 when the article is not in the index.
  virtual int32_t RangDeNumero(uint32_t ANumero) = 0;
  // Every number of the index, in its order.
  virtual void GetNumeros(TDynArray<uint32_t>& ANumeros) = 0;
  virtual int32_t NbArticles() = 0;

  // The class name, then a blank and the key when the index has a comparer.
  Chaine ToString() const override;
  bool AvecComparaison() const { return FFonctionComparaison != nullptr; }
  int32_t Comparer(const void* ARecord1, const void* ARecord2, int32_t ANbChamps) const {
    return FFonctionComparaison(FDonneesComparaison, ARecord1, ARecord2, ANbChamps);
  }
  const TComparateurChamps* Comparateur() const { return FComparateur.get(); }

 protected:
  TIndexXi(TXi* AXi, std::unique_ptr<TComparateurChamps> AComparateur, TFonctionComparaisonXi AFonction,
           const void* ADonnees);

  std::unique_ptr<TComparateurChamps> FComparateur;
  TFonctionComparaisonXi FFonctionComparaison;
  const void* FDonneesComparaison;
};

// The index in article-number order. It needs no storage: its rank
// arithmetic scans the free numbers (halving the range past 7 of them).
class TIndexCreation_ : public TIndexXi {
  MK_CLASSE(TIndexCreation_);

 public:
  explicit TIndexCreation_(TXi* AXi);

  THookXi* DebutTransaction() override { return nullptr; }
  void RollbackTransaction(THookXi*) override {}
  void CommitTransaction(THookXi*) override {}

  void Suivant(int32_t& ARang, uint32_t& ANumero) override;
  uint32_t NumeroDeRang(int32_t ARang) override;
  int32_t RangDeNumero(uint32_t ANumero) override;
  void GetNumeros(TDynArray<uint32_t>& ANumeros) override;
  int32_t NbArticles() override;
};

class TIndexComparaison_ : public TIndexXi {
  MK_CLASSE(TIndexComparaison_);

 public:
  // The comparison is the comparer's, which the index owns; the key fields
  // are the comparer's. AObjetClasse (owned, may be nil) is the object
  // behind the class function. The index registers itself on the table.
  static TIndexComparaison_* CreateAvecComparateur(TXi* AXi, TObject* AObjetClasse,
                                                   TFonctionClasseIndex AFonctionClasse, const void* ADonneesClasse,
                                                   std::unique_ptr<TComparateurChamps> AComparateur);
  static TIndexComparaison_* CreateAvecFonction(TXi* AXi, TObject* AObjetClasse, TFonctionClasseIndex AFonctionClasse,
                                                const void* ADonneesClasse, TFonctionComparaisonXi AFonction,
                                                const void* ADonnees, TTableauInfosChamps AChamps);
  ~TIndexComparaison_() override;

  // ---- Hook steps
  bool AvantCreation(uint32_t ANumero, const void* ARecord) override;
  void ApresCreation(uint32_t ANumero) override;
  bool AvantModification(uint32_t ANumero, const void* AActuel, const void* ANouveau) override;
  void ApresModification(uint32_t ANumero) override;
  bool AvantSuppression(uint32_t ANumero, const void* AActuel) override;
  void ApresSuppression(uint32_t ANumero) override;
  void Vidage() override;
  THookXi* DebutTransaction() override;
  void RollbackTransaction(THookXi* ABackup) override;
  void CommitTransaction(THookXi* ABackup) override;

  // ---- Ranks (each places the pending articles first)
  void Suivant(int32_t& ARang, uint32_t& ANumero) override;
  uint32_t NumeroDeRang(int32_t ARang) override;
  int32_t RangDeNumero(uint32_t ANumero) override;
  void GetNumeros(TDynArray<uint32_t>& ANumeros) override;
  int32_t NbArticles() override;

  // ---- Searches by key (a record of the table's type with the key fields
  // filled; AN leading fields compared, 0 = all)
  // The rank of the first article whose key is not below ACle (count + 1
  // when every key is below); ATrouve: that article's key is equal.
  int32_t TrouverRang(const void* ACle, int32_t AN, bool& ATrouve);
  // The first article with an equal key, 0 when none.
  uint32_t NumeroPremierEgal(const void* ACle, int32_t AN);
  // Every article with an equal key, in index order.
  void GetNumerosEgaux(const void* ACle, int32_t AN, TDynArray<uint32_t>& ANumeros);
  void GetArticlesEgaux(const void* ACle, int32_t AN, std::vector<TArticleXi_*>& AArticles);
  int32_t NbArticlesEgaux(const void* ACle, int32_t AN);
  // Appends to AListe the articles with an equal key, except AExclu.
  void AjouterNumerosEgaux(const void* ACle, int32_t AN, TypeListeCardinal& AListe, uint32_t AExclu);
  // Keeps the numbers of existing articles that are in the index, in index
  // order, each once when ASupprimerDoublons.
  void FiltrerEtTrierNumeros(TOpenArray<uint32_t> ANumeros, TDynArray<uint32_t>& AResultat,
                             bool ASupprimerDoublons);

  // ---- Direct access, for a plainly unique index on one ascending 32-bit
  // unsigned field (the idents): beside the sorted list, an array from each
  // value (below a bound that follows the index's size) to the article that
  // a creation or modification last gave that value. Only changes write it;
  // a read checks that the article still exists and holds the value, so
  // that deletions and rollbacks need not touch it, and readers never write.
  // Asked by the index's owner; False when the index does not fit.
  bool ActiverAccesDirect();
  bool AvecAccesDirect() const { return FAccesDirect; }
  // The article holding AValeur according to the array (checked); 0 when the
  // array does not know it: the caller then searches the list.
  uint32_t NumeroParAccesDirect(uint32_t AValeur) const {
    const uint32_t tranche = AValeur >> kBitsTrancheDirecte;
    if (tranche >= FNumerosDirects.size() || FNumerosDirects[tranche] == nullptr) return 0;
    const uint32_t numero = FNumerosDirects[tranche][AValeur & (kTrancheDirecte - 1)];
    return numero != 0 && FXi->ArticleExiste(numero) && ValeurDirecte(FXi->RecordDeNumero(numero)) == AValeur ? numero
                                                                                                             : 0;
  }
  // Records every article of the table in the array at once: for rows put
  // in the index other than through the table's creations (a bulk build).
  void ReconstruireAccesDirect();

  uint8_t ClasseDe(const void* ARecord) const { return FFonctionClasse(FDonneesClasse, ARecord); }
  const TTableauInfosChamps& ChampsCompares() const { return FChampsCompares; }
  // Declared plainly unique or plainly non-unique (not conditional).
  bool EstDeclarationSimple() const;
  bool EstUnique() const { return FFonctionClasse == &TAuxDeclIndex::DeclIndexUnique; }
  // Checks the order of the sorted list: "Erreur de tri !" and its kin.
  void VerifierTri() const;

  // ---- Bulk build (a trusted load of many rows)
  // From DebuterEnBloc to TerminerEnBloc a creation is neither searched nor
  // checked nor ever refused: its number is only kept aside, and the kept
  // numbers are sorted into the index in one go, at TerminerEnBloc or at
  // the first read of the index (a search, a walk, a change) if it comes
  // first; a plainly non-unique index, which refuses nothing, waits for its
  // first read, as its pending set does. Articles sharing a unique key then
  // both stand in the index; TerminerEnBloc answers whether such a pair was
  // met (an article whose creation one at a time would have been refused
  // here), and the caller takes the articles at fault out. No transaction
  // may open in between.
  // With ASansHooks (a plainly declared index only), the articles created
  // from then on need not be told to the index at all (TXi::CreerSansHooks):
  // every number above the table's highest at this call, up to its highest
  // at TerminerEnBloc, is taken as created in bulk (those that no longer
  // exist left out), the numbers told one at a time before them.
  void DebuterEnBloc(bool ASansHooks = false);
  bool TerminerEnBloc();

  // The inner state, for checks (with the pending work done).
  const TListeTrieeParNumeros& ListeTriee() {
    PreparerRecherche();
    return FListe;
  }
  const TListeTrieeParNumeros& ListeTriee() const { return FListe; }
  const TEnsemble_Transactionnel& EnAttente() const { return FEnAttente; }
  // Whether the entries hold a prefix of the key, and the prefix of a record.
  bool AvecPrefixes() const { return FFonctionPrefixe != nullptr; }
  uint64_t PrefixeDe(const void* ARecord) const {
    if (FFonctionPrefixe == nullptr) return 0;
    const uint64_t p = FFonctionPrefixe(static_cast<const uint8_t*>(ARecord) + FOffsetPrefixe);
    if (!FPrefixeDescendant) return p;
    return FPrefixeCourt ? ~p & 0xFFFFFFFFu : ~p;
  }

 protected:
  TIndexComparaison_(TXi* AXi, TObject* AObjetClasse, TFonctionClasseIndex AFonctionClasse, const void* ADonneesClasse,
                     std::unique_ptr<TComparateurChamps> AComparateur, TFonctionComparaisonXi AFonction,
                     const void* ADonnees, TTableauInfosChamps AChamps);

 private:
  void PlacerEnAttente() {
    if (EnBlocEnAttente()) ConstruireEnBloc();
    if (FEnAttente.Count() > 0) TrierEnAttente();
  }
  // Before a read of the list's numbers (a walk, a rank): the pending and
  // bulk entries placed, once, by the first reader (FaireTravailDiffere). A
  // plain load when there is nothing to do.
  void PreparerLecture() {
    if (FPlacementDiffere.load(std::memory_order_acquire)) FaireTravailDiffere(false);
  }
  // Before a search, which compares prefixes: the prefixes computed too.
  // Computing them writes neither the numbers nor the counts that a walk on
  // another thread reads meanwhile.
  void PreparerRecherche() {
    if (FPlacementDiffere.load(std::memory_order_acquire) || FPrefixesDifferes.load(std::memory_order_acquire))
      FaireTravailDiffere(true);
  }
  void FaireTravailDiffere(bool AAvecPrefixes);
  static std::recursive_mutex& VerrouTravailDiffere();
  // After a change that may have left work for the next read.
  void NoterTravailDiffere() {
    if (PlacementDiffere()) FPlacementDiffere.store(true, std::memory_order_relaxed);
    if (!FListe.PrefixesComplets()) FPrefixesDifferes.store(true, std::memory_order_relaxed);
  }
  // Pending or bulk entries, or a bulk mark that numbers created without a
  // word may still join.
  bool PlacementDiffere() const { return FPremierSansHooks != 0 || !FEnBloc.empty() || FEnAttente.Count() > 0; }
  int32_t& DernierRangTrouve() { return FDernierRangTrouve[SlotFil()]; }
  void TrierEnAttente();
  // Sorts the numbers kept aside by a bulk build into the list: one sort
  // and appends into an empty list, one search per number otherwise.
  void ConstruireEnBloc();
  // An article of a bulk build: what it is sorted by (its whole key as one
  // number when the key allows, else its prefix), its prefix, number and
  // class byte.
  struct TEntree {
    uint64_t Tri;
    uint64_t Prefixe;
    uint32_t Numero;
    uint8_t Classe;
  };
  // Stable sort by one of the entries' numbers alone.
  static void TrierParNombres(std::vector<TEntree>& AEntrees, uint64_t TEntree::*ANombre);
  // The order of the index from ANumeros (creation order) when it comes
  // run after run of one leading part (the first field's prefix when
  // AParPremierChamp, else the number entries sort by; none when not
  // AParParties), each run sorted on its own: the numbers in AOrdre and
  // ADoublon set when a unique key is met twice. False when the entries
  // come in another order (AOrdre then holds a part of them).
  template <class TEntreeDe, class TComparerCles, class TAvant>
  bool ConstruireParTranches(const std::vector<uint32_t>& ANumeros, TEntreeDe AEntreeDe, TComparerCles AComparerCles,
                             TAvant AAvant, bool AParParties, bool AParPremierChamp, std::vector<uint32_t>& AOrdre,
                             bool& ADoublon);
  // Computes the prefixes appended without one: before every search.
  void CompleterPrefixes() { FListe.CompleterPrefixes(&PrefixeDeNumero, this); }
  static uint64_t PrefixeDeNumero(const void* AIndex, uint32_t ANumero);
  // What a search looks for: a key (record and prefix) on AN fields, then a
  // class byte and a number.
  struct TCible {
    const void* Cle;
    uint64_t Prefixe;
    int32_t N;
    uint8_t Classe;
    uint32_t Numero;
    bool PrefixeDecide;  // equal prefixes mean equal keys on N fields
  };
  TCible Cible(const void* ACle, uint64_t APrefixe, int32_t AN, uint8_t AClasse, uint32_t ANumero) const;
  // The first position (0-based) from ADebut whose entry is not before the
  // target; ANumeroEgal (when given) receives the number of an entry that
  // compared equal to the target's key, if any did.
  // ARetenu: the kept block of the caller's hold on the list
  // (TListeTrieeParNumeros::TLecture), for the reads of a whole search.
  using TBlocRetenu = TListeTrieeParNumeros::TBlocRetenu;
  int32_t Position(TBlocRetenu& ARetenu, const TCible& ACible, int32_t ADebut,
                   uint32_t* ANumeroEgal = nullptr) const;
  // Whether the entry at APosition has the target's key (ANumeroEgal: an
  // entry known to have it, or 0).
  bool CleEgale(TBlocRetenu& ARetenu, int32_t APosition, const TCible& ACible, uint32_t ANumeroEgal = 0) const;
  // The rank at which an article (key, class, number) goes, searching from
  // ABorneInf; when asked, AEgal: an article other than ANumero has an equal
  // key (one of the entries around that rank).
  int32_t Bissection(const void* ACle, uint64_t APrefixe, int32_t AN, uint8_t AClasse, uint32_t ANumero,
                     int32_t ABorneInf, bool* AEgal);
  // The rank of the article in the sorted list, 0 when not there.
  int32_t RechercheExacte(const void* ARecord, uint8_t AClasse, uint32_t ANumero);
  // Where the changing article stands (state and position).
  void Localiser(uint32_t ANumero, const void* ARecord, uint8_t AClasse);
  int32_t ComparerOrdre(uint32_t ANumero1, uint32_t ANumero2) const;
  void VerifierSiDemande() const;
  // The target of a search by key (its prefix made once for the whole
  // lookup) and the rank it finds, as TrouverRang.
  TCible CibleCle(const void* ACle, int32_t AN) const { return Cible(ACle, PrefixeDe(ACle), AN, 0, 0); }
  int32_t TrouverRangCible(const TCible& ACible, bool& ATrouve);
  uint32_t ValeurDirecte(const void* ARecord) const {
    return LireNonAligne<uint32_t>(static_cast<const uint8_t*>(ARecord) + FOffsetPrefixe);
  }
  void RetenirAccesDirect(uint32_t ANumero);

  // The prefix of the key's first field (none when null), from the field at
  // FOffsetPrefixe; complemented for a descending field.
  uint64_t (*FFonctionPrefixe)(const void* AChamp) = nullptr;
  int32_t FOffsetPrefixe = 0;
  bool FPrefixeDescendant = false;
  // Equal prefixes mean equal first fields.
  bool FPrefixeExact = false;
  // The prefix costs more than a comparison: appends leave it for later.
  bool FPrefixeDiffere = false;
  // The prefix fits in 32 bits (an integer of 32 bits or less): the list
  // holds it in 32.
  bool FPrefixeCourt = false;
  int32_t FNbChampsCle = 0;
  // The class byte of every member when the declaration is plain, else 0.
  uint8_t FClasseConstante = 0;
  TListeTrieeParNumeros FListe;
  TTableauInfosChamps FChampsCompares;
  uint8_t FClasseArticleChangeant = 0;
  // 0 nothing to do, 1 in the pending set, 2 not indexed, 3 in the sorted list.
  uint8_t FEtatChangement = 0;
  // The prefix of the changing article's new record (class 1), unless it
  // goes at the end without one.
  uint64_t FPrefixeChangeant = 0;
  bool FSansPrefixe = false;
  TFonctionClasseIndex FFonctionClasse;
  const void* FDonneesClasse;
  std::unique_ptr<TObject> FObjetClasse;
  // Per thread slot: a hint that each thread's walks and searches write.
  int32_t FDernierRangTrouve[kNombreSlotsFils] = {};
  int32_t FPositionTrouvee = 0;
  int32_t FRangInsertion = 0;
  TEnsemble_Transactionnel FEnAttente;
  // Set by a change that left work for the next read (entries to place,
  // prefixes to compute); cleared by the read that did it.
  std::atomic<bool> FPlacementDiffere{false};
  std::atomic<bool> FPrefixesDifferes{false};
  // The direct array in slices of kTrancheDirecte values, each allocated
  // when a value of it is first written: no copy as the table grows, and
  // about four bytes per article.
  static constexpr uint32_t kBitsTrancheDirecte = 14;
  static constexpr uint32_t kTrancheDirecte = uint32_t{1} << kBitsTrancheDirecte;
  bool FAccesDirect = false;
  std::vector<std::unique_ptr<uint32_t[]>> FNumerosDirects;
  // The bulk build: on, the numbers created since the last sort, and whether
  // a unique key was met twice.
  bool FModeEnBloc = false;
  bool FDoublonEnBloc = false;
  std::vector<uint32_t> FEnBloc;
  // The numbers created without a word (DebuterEnBloc(True)): from
  // FPremierSansHooks (0: none) to FDernierSansHooks, or to the table's
  // highest while the bulk mode lasts.
  uint32_t FPremierSansHooks = 0;
  uint32_t FDernierSansHooks = UINT32_MAX;
  uint32_t DernierSansHooks() const { return std::min(FDernierSansHooks, FXi->PlusGrandNumero()); }
  // How many numbers the mark covers now (0: none).
  size_t NbSansHooks() const {
    if (FPremierSansHooks == 0) return 0;
    const uint32_t dernier = DernierSansHooks();
    return dernier >= FPremierSansHooks ? dernier - FPremierSansHooks + 1 : 0;
  }
  bool EnBlocEnAttente() const { return !FEnBloc.empty() || NbSansHooks() > 0; }
  size_t NbEnBloc() const { return FEnBloc.size() + NbSansHooks(); }
};

// The non-unique index that a reference creates when its table has none that
// fits (Referencement.h).
class TIndexComparaisonInterne_ : public TIndexComparaison_ {
  MK_CLASSE(TIndexComparaisonInterne_);

 public:
  static TIndexComparaisonInterne_* CreateSurChamps(TXi* AXi, const TTableauInfosChamps& AChamps);
  // "IndexReferencement : " and the inherited text.
  Chaine ToString() const override;

 private:
  using TIndexComparaison_::TIndexComparaison_;
};

// An ordered walk of an index.
struct TParcoursIndex {
  uint8_t Etat = 0;  // 0 not started, 1 walking, 2 ended
  int32_t Rang = 0;
  uint32_t NumeroCourant = 0;
  TIndexXi* Index = nullptr;
  TXi* Xi = nullptr;
  // The current article in the typed walks (the default article past the end).
  TArticleXi_* Article = nullptr;
};

// From the first article of the index.
void InitParcoursIndex(TParcoursIndex& AParcours, TIndexXi* AIndex);
// From the first article whose key is not below ACle (the caller stops when
// the keys differ); True when that article's key is equal.
bool InitParcoursIndexDepuisCle(TParcoursIndex& AParcours, TIndexComparaison_* AIndex, const void* ACle, int32_t AN);
// Steps to the next article (its number in NumeroCourant); False at the end.
bool ParcoursSuivant(TParcoursIndex& AParcours);
// Steps and copies the article's record.
bool ParcoursSuivantEtLire(TParcoursIndex& AParcours, void* ARecord);
