#pragma once
// Block allocators: fixed-size elements handed out from growing blocks, so that
// many thousand small items (articles, journal records, scratch buffers) are
// not allocated one by one, and all of them are returned at once by Clear.
//
// TAllocateurParBloc hands out bare elements. Each block is one allocation: its
// header (TypeBlocMemoire) followed by its elements; the first block holds the
// count given at creation and each new block count + count div 2 + 1 (10, 16,
// 25, 38, ...), but not past kOctetsCroissanceLente bytes of elements, and
// from there on by a sixteenth: the never-used tail of the newest block stays
// within a sixteenth or so of everything allocated (instead of a third),
// while a large allocator still holds a few dozen large blocks rather than
// many small ones (a walk through its elements in address order keeps the
// processor's prefetching across long runs). A block of kOctetsGrandesPages
// bytes or more is taken from the system in huge pages (platform/
// GrandesPages.h): the rows of a large table are then reached at random
// without a miss of the processor's address cache at each one. A given-back
// element is handed out again first: it keeps the address of the next
// given-back element in a pointer-sized word (its first, unless a derived
// allocator places it further). Elements are not zeroed. An element may carry
// an owner word (the allocator that handed it out, cleared when it is given
// back).
//
// TAllocateurRawObjects hands out raw, zeroed storage for instances of one
// class, to be constructed in place; the instances are destroyed through it,
// one by one or all at once.
//
// An allocator belongs to one thread at a time and takes no lock.
#include <cstddef>
#include <cstdint>
#include <new>
#include <type_traits>

#include "platform/Classe.h"

struct TypeBlocMemoire;
using TypePtrBlocMemoire = TypeBlocMemoire*;

// The header of a block; its elements follow it in the same allocation.
struct TypeBlocMemoire {
  void* Adresse;                     // first element
  int32_t NbElems;                   // element count
  // Taken from the system in huge pages (platform/GrandesPages.h) rather
  // than from the heap.
  bool GrandesPages;
  TypePtrBlocMemoire BlocPrecedent;  // the next older block, null for the oldest
};

class TAllocateurParBloc : public TObject {
  MK_CLASSE(TAllocateurParBloc);

 public:
  // The element bytes of a block past which blocks grow by a sixteenth.
  static constexpr size_t kOctetsCroissanceLente = size_t{1} << 20;
  // The block bytes (header included) from which a block lies in huge pages.
  static constexpr size_t kOctetsGrandesPages = size_t{2} << 20;

  // Raises EArgumentException when ATailleElement or ANbElementsPremierBloc
  // is below 1.
  TAllocateurParBloc(int32_t ATailleElement, int32_t ANbElementsPremierBloc);
  ~TAllocateurParBloc() override;
  TAllocateurParBloc(const TAllocateurParBloc&) = delete;
  TAllocateurParBloc& operator=(const TAllocateurParBloc&) = delete;

  // An element of FTailleBloc bytes (at least pointer-aligned), not zeroed.
  void* Allouer();
  // Gives an element back. Raises EArgumentException for a null element and,
  // when elements carry an owner word, EInvalidOperation for an element that
  // this allocator has not handed out (or that was already given back).
  void Restituer(void* AElement);
  // Adds ANbOctets to the element size and returns the previous size. Only
  // while no block exists (before the first allocation or after Clear): the
  // elements of a block cannot grow; EInvalidOperation otherwise.
  int32_t AgrandirElement(int32_t ANbOctets);
  // Frees every block at once; the next block again has the first block's count.
  virtual void Clear();
  // For elements read at random (rows, an index's blocks): once the blocks
  // have grown to a huge page's worth (kOctetsGrandesPages bytes, after some
  // 16 MiB of blocks), they stop growing: every new block is that worth, in
  // huge pages, and the never-used tail of the newest one stays under a huge
  // page however large the allocator grows. Rows announced (PrevoirElements)
  // still come in one block of their count.
  void GrandirEnGrandesPages() { FGrandirEnGrandesPages = true; }
  // The next ANombre elements come from at most one new block: when fewer
  // are left in the current block, the next one holds at least what is
  // missing (a table about to receive a known number of rows takes their
  // memory at once rather than in growing blocks).
  void PrevoirElements(int32_t ANombre);

  int32_t TailleElement() const { return FTailleBloc; }
  int32_t NbElemsAlloues() const { return FNbElemsAlloues; }
  int32_t OffsetOwner() const { return FOffsetOwner; }
  int32_t NbElementsProchaineAlloc() const { return FNbElementsProchaineAlloc; }
  int32_t NbElemsAvantNouvelleAlloc() const { return FNbElemsAvantNouvelleAlloc; }
  TypePtrBlocMemoire DernierBloc() const { return FDernierBloc; }
  // The distance between two elements of a block.
  size_t Pas() const;

  // The allocator recorded in an element's owner word; null once it was given back.
  static TAllocateurParBloc* Proprietaire(const void* AElement, int32_t AOffsetOwner);

 protected:
  // AAlignement: the alignment of every element (a power of two).
  TAllocateurParBloc(int32_t ATailleElement, int32_t ANbElementsPremierBloc, size_t AAlignement);
  // Reserves a pointer-sized owner word after the element (before the first
  // allocation): FOffsetOwner becomes the former size rounded up to a word.
  void ReserverMotProprietaire();
  // The owner word of an element, or null when elements carry none.
  TAllocateurParBloc** MotProprietaire(void* AElement) const;
  // Calls AFaire(element) for every element ever handed out (live or given
  // back), newest block first.
  template <class TFaire>
  void PourChaqueElementDistribue(TFaire AFaire) const;

  TypePtrBlocMemoire FDernierBloc = nullptr;
  int32_t FNbElemsAlloues = 0;
  int32_t FTailleBloc;
  int32_t FOffsetOwner = 0;
  int32_t FNbElementsProchaineAlloc;
  int32_t FNbElemsAvantNouvelleAlloc = 0;
  void* FAddrRecyclage = nullptr;
  uint8_t* FAddrElementLibre = nullptr;
  // Where a given-back element keeps the next one's address (a multiple of
  // the pointer size, with a pointer's room before the element's stride).
  int32_t FOffsetLien = 0;
  bool FGrandirEnGrandesPages = false;

 private:
  void NouveauBloc();
  void LibererBloc(TypePtrBlocMemoire ABloc) const;

  size_t FAlignement;
};

template <class TFaire>
void TAllocateurParBloc::PourChaqueElementDistribue(TFaire AFaire) const {
  const size_t pas = Pas();
  for (TypePtrBlocMemoire bloc = FDernierBloc; bloc != nullptr; bloc = bloc->BlocPrecedent) {
    // Only the elements of the newest block up to the never-used ones were
    // ever handed out.
    const int32_t nb = bloc == FDernierBloc ? bloc->NbElems - FNbElemsAvantNouvelleAlloc : bloc->NbElems;
    uint8_t* element = static_cast<uint8_t*>(bloc->Adresse);
    for (int32_t i = 0; i < nb; ++i, element += pas) AFaire(static_cast<void*>(element));
  }
}

// What the raw-object allocator needs to know of a class: the size and
// alignment of an instance, whether its fields need finalisation, and how to
// end an instance. DecrireInstance<T>() builds it.
struct TDescriptionInstance {
  TClass Classe;  // the class reference, null for a class that has none
  int32_t Taille;
  int32_t Alignement;
  // The class or an ancestor has fields that need finalisation (texts,
  // interfaces, containers): ending an instance must run its destructor.
  bool CleanupNecessaire;
  // Runs the destructors of the instance, leaving its memory.
  void (*Finaliser)(void* AInstance);
  // Frees the instance: its destructors, then the class's own deallocation
  // (its operator delete) when it declares one, as classes allocated from a
  // TAllocateurRawObjects do to give their memory back; otherwise as Finaliser.
  void (*Liberer)(void* AInstance);
};

template <class T>
TDescriptionInstance DecrireInstance() {
  static_assert(sizeof(T) <= INT32_MAX && alignof(T) <= 4096);
  TClass classe = nullptr;
  if constexpr (requires { T::StaticClass(); }) classe = T::StaticClass();
  void (*liberer)(void*);
  if constexpr (requires(void* p, std::size_t n) { T::operator delete(p, n); } ||
                requires(void* p) { T::operator delete(p); })
    liberer = [](void* AInstance) { delete static_cast<T*>(AInstance); };
  else
    liberer = [](void* AInstance) { static_cast<T*>(AInstance)->~T(); };
  return TDescriptionInstance{classe,
                              static_cast<int32_t>(sizeof(T)),
                              static_cast<int32_t>(alignof(T)),
                              !std::is_trivially_destructible_v<T>,
                              [](void* AInstance) { static_cast<T*>(AInstance)->~T(); },
                              liberer};
}

class TAllocateurRawObjects : public TAllocateurParBloc {
  MK_CLASSE(TAllocateurRawObjects);

 public:
  // Elements are instances of AClass. When ending an instance runs its
  // destructor (ADestructeurNecessaire) or finalises its fields, each element
  // carries an owner word after the instance, set while the instance is out.
  TAllocateurRawObjects(const TDescriptionInstance& AClass, bool ADestructeurNecessaire,
                        int32_t ANbElementsPremierBloc);
  // Destroys the instances still out (a derived class that overrides Clear
  // calls its own Clear in its destructor).
  ~TAllocateurRawObjects() override;

  // Ends every instance still out when that is needed, then frees the blocks.
  void Clear() override;
  // Ends one instance and gives its memory back: with ADestructeurNecessaire
  // the instance is freed (the class may give its memory back itself through
  // the owner word), otherwise its fields are finalised when needed. Raises
  // EArgumentException for a null instance.
  virtual void DetruireObjet(void* AObjet);
  // Zeroed storage for one instance, to be constructed in place (no
  // constructor runs here).
  virtual void* AllouerObjet();
  // Ends every instance still out (those whose owner word is set), newest
  // block first.
  void DetruireTousLesObjets();

  const TDescriptionInstance& Classe() const { return FClass; }
  bool DestructeurNecessaire() const { return FDestructeurNecessaire; }
  bool CleanupNecessaire() const { return FCleanupNecessaire; }

  // For classes allocated here: gives an instance's memory back to the
  // allocator named by its owner word (a no-op when it is clear). Call it from
  // the class's `static void operator delete(void* p, std::size_t n)` with n.
  static void RendreMemoireInstance(void* AInstance, size_t ATailleInstance);

 protected:
  // AMotProprietaire False: no owner word, whatever the class needs; the
  // derived allocator then tells live instances from given-back ones itself
  // (and overrides Clear and DetruireObjet accordingly).
  TAllocateurRawObjects(const TDescriptionInstance& AClass, bool ADestructeurNecessaire,
                        int32_t ANbElementsPremierBloc, bool AMotProprietaire);

  TDescriptionInstance FClass;
  bool FDestructeurNecessaire;
  bool FCleanupNecessaire;

 private:
  void Terminer(void* AObjet);
};
