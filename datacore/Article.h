#pragma once
// Articles: the rows of the in-memory tables. An article object is a small
// header (transaction stamp, number) followed by the record; TArticle<T> is
// the article class of record type T. The table handles its articles through
// the record description that the article class gives it, so that the table
// code is written once for every record type.
//
// A record type T is declared with its type information (platform/TypeInfo.h)
// and named to the tables by MK_DECLARER_ARTICLE(T), placed after its
// TypeInfo_T, at global scope:
//   struct TypeCivilite { uint32_t Ident; Chaine Nom; };
//   MK_TYPEINFO_RECORD(TypeCivilite, ...);
//   MK_DECLARER_ARTICLE(TypeCivilite);
//
// Records must be aggregates whose value-initialisation (T{}) is the zeroed
// record: that is how a new or cleared record starts.
#include <cstdint>
#include <cstring>
#include <new>
#include <type_traits>

#include "foundation/AllocateurParBloc.h"
#include "platform/TypeInfo.h"

// The header of every article.
struct TArticleXi_ {
  // Where the article stands in the open transactions of its table: level + 1
  // when created in the innermost open level, level + 2 when backed up there,
  // -2 once committed outside any transaction, -1 when freed, 0 when it never
  // met a transaction.
  int32_t FTransaction;
  // The article number (1-based); 0 for the table's default article.
  uint32_t FNumero;
};
static_assert(sizeof(TArticleXi_) == 8);

// What a table knows of its record type, filled by the article class.
struct TypeDescriptionArticle {
  const TTypeInfo* TypeInfo;
  // T holds fields that need finalisation (texts, dynamic arrays, interfaces).
  bool Manage;
  // Freeing an article runs no destructor of the article class itself (only
  // the record's finalisation when Manage): False for every article class.
  bool DestructeurNecessaire;
  // Distance from the start of the article object to its record.
  int32_t OffsetRecord;
  int32_t TailleRecord;
  int32_t AlignementRecord;
  // The article class as the raw-object allocators see it.
  TDescriptionInstance Instance;
  // Copies one live record over another.
  void (*Copier)(const void* ASource, void* ADestination);
  // AZero: the record becomes the zeroed record (it stays live). Otherwise
  // its managed fields are finalised and its storage is raw afterwards.
  void (*Effacer)(void* ARecord, bool AZero);
  // Builds the zeroed record in raw (zero-filled) storage.
  void (*Construire)(void* ARecord);
};

// The "article class" a table is created with.
using TClasseArticle = const TypeDescriptionArticle*;

// The type information of record type T, given by MK_DECLARER_ARTICLE (a
// record type that was not declared does not compile).
template <class T>
struct TTypeInfoArticle;

#define MK_DECLARER_ARTICLE(T)                            \
  template <>                                             \
  struct TTypeInfoArticle<T> {                            \
    static constexpr const TTypeInfo* Valeur = &TypeInfo_##T; \
  }

template <class T>
inline constexpr const TTypeInfo* TypeInfoArticle = TTypeInfoArticle<T>::Valeur;

template <class T>
struct TArticle : TArticleXi_ {
  static_assert(std::is_default_constructible_v<T> && std::is_copy_assignable_v<T>);
  T Contenu;

  static TClasseArticle Classe();
};

template <class T>
TClasseArticle TArticle<T>::Classe() {
  static const TypeDescriptionArticle description = [] {
    constexpr bool manage = !std::is_trivially_copyable_v<T> || !std::is_trivially_destructible_v<T>;
    TypeDescriptionArticle d{};
    d.TypeInfo = TypeInfoArticle<T>;
    d.Manage = manage;
    d.DestructeurNecessaire = false;
    // The record follows the header at its own alignment.
    d.OffsetRecord = static_cast<int32_t>((sizeof(TArticleXi_) + alignof(T) - 1) / alignof(T) * alignof(T));
    d.TailleRecord = static_cast<int32_t>(sizeof(T));
    d.AlignementRecord = static_cast<int32_t>(alignof(T));
    d.Instance = DecrireInstance<TArticle<T>>();
    if constexpr (manage) {
      d.Copier = [](const void* ASource, void* ADestination) {
        *static_cast<T*>(ADestination) = *static_cast<const T*>(ASource);
      };
      d.Effacer = [](void* ARecord, bool AZero) {
        if (AZero)
          *static_cast<T*>(ARecord) = T{};
        else
          static_cast<T*>(ARecord)->~T();
      };
      d.Construire = [](void* ARecord) { ::new (ARecord) T{}; };
    } else {
      d.Copier = [](const void* ASource, void* ADestination) {
        if (ASource != ADestination) std::memcpy(ADestination, ASource, sizeof(T));
      };
      d.Effacer = [](void* ARecord, bool AZero) {
        if (AZero) std::memset(ARecord, 0, sizeof(T));
      };
      d.Construire = [](void*) {};
    }
    return d;
  }();
  return &description;
}

// The article objects of a table (first block of 10), and of its backups
// (TAllocateurBackups, first block of 5): raw instances of the article class,
// zero-filled, whose record is then built. Articles are given back one by one
// (DetruireObjet finalises the record) or all at once (Clear finalises every
// live one).
// A table's articles carry no owner word: a given-back article is stamped
// freed (FTransaction -1, a stamp no live article has) and keeps the
// given-back chain just after its header, where its record was, which tells
// the live articles from the given-back ones and refuses an article given
// back twice. The backups, few and short-lived, keep the owner word that the
// raw-object allocator reserves after each managed instance.
class TAllocateurArticlesXi : public TAllocateurRawObjects {
  MK_CLASSE(TAllocateurArticlesXi);

 public:
  TAllocateurArticlesXi(TClasseArticle AClasseArticle, int32_t ANbElementsPremierBloc);
  ~TAllocateurArticlesXi() override;

  // A zeroed article with its record built; its number and stamp are 0.
  TArticleXi_* AllouerArticle();
  void LibererArticle(TArticleXi_* AArticle) { DetruireObjet(AArticle); }

  // With the freed stamp: raises EArgumentException for a null article and
  // EInvalidOperation for an article already given back.
  void DetruireObjet(void* AObjet) override;
  void Clear() override;
  // Whether given-back articles are told by their stamp (no owner word).
  bool MarqueLiberation() const { return FMarqueLiberation; }

  static constexpr int32_t kTransactionLibere = -1;

 protected:
  // AMarqueLiberation: given-back articles are told by their stamp rather
  // than by an owner word (when the article's stride leaves room for the
  // chain after the header).
  TAllocateurArticlesXi(TClasseArticle AClasseArticle, int32_t ANbElementsPremierBloc, bool AMarqueLiberation);

 private:
  TClasseArticle FClasseArticle;
  bool FMarqueLiberation;
};

class TAllocateurBackups : public TAllocateurArticlesXi {
  MK_CLASSE(TAllocateurBackups);

 public:
  explicit TAllocateurBackups(TClasseArticle AClasseArticle) : TAllocateurArticlesXi(AClasseArticle, 5, false) {}
};

// Record-sized scratch buffers (first block of 1).
class TAllocateurBufferTmp : public TAllocateurParBloc {
  MK_CLASSE(TAllocateurBufferTmp);

 public:
  explicit TAllocateurBufferTmp(TClasseArticle AClasseArticle);

  // A live record: zero-filled when AZero (always for a record with managed
  // fields, whose empty values are built in it).
  void* AllouerBuffer(bool AZero);
  // Finalises the record and gives its storage back.
  void LibererBuffer(void* ABuffer);

 private:
  TClasseArticle FClasseArticle;
};
