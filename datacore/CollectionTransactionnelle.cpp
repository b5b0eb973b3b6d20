#include "datacore/CollectionTransactionnelle.h"

#include <cstdlib>
#include <cstring>
#include <new>

#include "datacore/RessourcesDatacore.h"
#include "datacore/VerificationPosition.h"
#include "platform/Exceptions.h"
#include "platform/GrandesPages.h"

namespace {

template <class T>
T* Reallouer(T* AItems, int32_t ACapacite) {
  if (ACapacite == 0) {
    std::free(AItems);
    return nullptr;
  }
  const size_t taille = static_cast<size_t>(ACapacite) * sizeof(T);
  void* p = std::realloc(AItems, taille);
  if (p == nullptr) throw std::bad_alloc();
  // A table's article list of millions of rows is read at random by number.
  ConseillerGrandesPages(p, taille);
  return static_cast<T*>(p);
}

template <class T>
uintptr_t EnValeur(T AValeur) {
  if constexpr (std::is_pointer_v<T>)
    return reinterpret_cast<uintptr_t>(AValeur);
  else
    return static_cast<uintptr_t>(AValeur);
}

void LibererTableau(uintptr_t ATableau) { std::free(reinterpret_cast<void*>(ATableau)); }

template <class T>
T DepuisValeur(uintptr_t AValeur) {
  if constexpr (std::is_pointer_v<T>)
    return reinterpret_cast<T>(AValeur);
  else
    return static_cast<T>(AValeur);
}

}  // namespace

template <class T>
TCollection_Transactionnelle<T>::~TCollection_Transactionnelle() {
  if (FJournal != nullptr) {
    // Full backups of levels still open belong to this collection.
    FJournal->LibererBackups(LibererTableau);
    delete FJournal;
  }
  std::free(FItems);
}

template <class T>
void TCollection_Transactionnelle<T>::Agrandir() {
  const int32_t capacite = FCapacity == 0 ? 20 : FCount + FCount / 2 + 1;
  FItems = Reallouer(FItems, capacite);
  FCapacity = capacite;
}

template <class T>
void TCollection_Transactionnelle<T>::ReserverVide(int32_t ACapacite) {
  FCount = 0;
  if (FCapacity < ACapacite) {
    FItems = Reallouer(FItems, ACapacite);
    FCapacity = ACapacite;
  }
}

template <class T>
void TCollection_Transactionnelle<T>::InsererSansJournal(int32_t APosition, T AValeur) {
  if (FCount == FCapacity) Agrandir();
  if (APosition < FCount)
    std::memmove(FItems + APosition + 1, FItems + APosition, static_cast<size_t>(FCount - APosition) * sizeof(T));
  FItems[APosition] = AValeur;
  ++FCount;
}

template <class T>
T TCollection_Transactionnelle<T>::SupprimerSansJournal(int32_t APosition) {
  const T valeur = FItems[APosition];
  --FCount;
  if (APosition < FCount)
    std::memmove(FItems + APosition, FItems + APosition + 1, static_cast<size_t>(FCount - APosition) * sizeof(T));
  return valeur;
}

template <class T>
void TCollection_Transactionnelle<T>::DeplacerSansJournal(int32_t AOrigine, int32_t ADestination) {
  if (AOrigine == ADestination) return;
  const T valeur = FItems[AOrigine];
  if (AOrigine < ADestination)
    std::memmove(FItems + AOrigine, FItems + AOrigine + 1, static_cast<size_t>(ADestination - AOrigine) * sizeof(T));
  else
    std::memmove(FItems + ADestination + 1, FItems + ADestination,
                 static_cast<size_t>(AOrigine - ADestination) * sizeof(T));
  FItems[ADestination] = valeur;
}

template <class T>
void TCollection_Transactionnelle<T>::Insert(int32_t APosition, T AValeur) {
  VerifierPositionCollection(APosition, FCount);
  InsererSansJournal(APosition, AValeur);
  Journaliser(opDel, APosition, 0);
}

template <class T>
T TCollection_Transactionnelle<T>::Delete(int32_t APosition) {
  VerifierPositionCollection(APosition, FCount - 1);
  const T valeur = SupprimerSansJournal(APosition);
  Journaliser(opInsert, APosition, EnValeur(valeur));
  return valeur;
}

template <class T>
void TCollection_Transactionnelle<T>::Move(int32_t AOrigine, int32_t ADestination) {
  VerifierPositionCollection(AOrigine, FCount - 1);
  VerifierPositionCollection(ADestination, FCount - 1);
  if (AOrigine == ADestination) return;
  DeplacerSansJournal(AOrigine, ADestination);
  Journaliser(opMove, ADestination, static_cast<uintptr_t>(AOrigine));
}

template <class T>
void TCollection_Transactionnelle<T>::Set(int32_t APosition, T AValeur) {
  VerifierPositionCollection(APosition, FCount - 1);
  const T ancienne = FItems[APosition];
  FItems[APosition] = AValeur;
  Journaliser(opSet, APosition, EnValeur(ancienne));
}

template <class T>
void TCollection_Transactionnelle<T>::Clear() {
  if (FJournal == nullptr) {
    FCount = 0;
    return;
  }
  if (!FJournal->PrendreBackup(FCount, reinterpret_cast<uintptr_t>(FItems))) std::free(FItems);
  FItems = nullptr;
  FCount = 0;
  FCapacity = 0;
}

template <class T>
int32_t TCollection_Transactionnelle<T>::Enlever(T AValeur) {
  int32_t nb = 0;
  for (int32_t i = FCount - 1; i >= 0; --i)
    if (FItems[i] == AValeur) {
      Delete(i);
      ++nb;
    }
  return nb;
}

template <class T>
void TCollection_Transactionnelle<T>::Items(TDynArray<T>& ATableau) const {
  ATableau = TDynArray<T>(FItems, FCount);
}

template <class T>
bool TCollection_Transactionnelle<T>::IsEqual(TOpenArray<T> AValeurs) const {
  if (AValeurs.Length() != FCount) return false;
  for (int32_t i = 0; i < FCount; ++i)
    if (!(FItems[i] == AValeurs[i])) return false;
  return true;
}

template <class T>
void TCollection_Transactionnelle<T>::Grow(int32_t ACapacite) {
  if (ACapacite < 0) LeverErreurVerificationEtendue();
  FItems = Reallouer(FItems, ACapacite);
  FCapacity = ACapacite;
  if (FCount > ACapacite) FCount = ACapacite;
}

template <class T>
void TCollection_Transactionnelle<T>::InitTrans() {
  if (FJournal == nullptr) FJournal = new TJournalRollback();
  FJournal->OuvrirNiveau();
}

template <class T>
void TCollection_Transactionnelle<T>::Commit() {
  if (FJournal == nullptr) throw EInvalidOperation(LoadResString(rsCollectionSansTransaction));
  if (FJournal->CommitNiveau(LibererTableau)) {
    delete FJournal;
    FJournal = nullptr;
  }
}

template <class T>
void TCollection_Transactionnelle<T>::Rollback() {
  if (FJournal == nullptr) throw EInvalidOperation(LoadResString(rsCollectionSansTransaction));
  // Undoing must not journal itself.
  TJournalRollback* journal = FJournal;
  FJournal = nullptr;
  const bool fin = journal->RollbackNiveau([this](const TypeOpRollback& AOp) {
    if (AOp.Genre == opRestore) {
      std::free(FItems);
      FItems = reinterpret_cast<T*>(AOp.Valeur);
      FCount = AOp.Position;
      FCapacity = AOp.Position;
    } else {
      AnnulerOperation(AOp.Genre, AOp.Position, AOp.Valeur);
    }
  });
  if (fin)
    delete journal;
  else
    FJournal = journal;
}

template <class T>
void TCollection_Transactionnelle<T>::AnnulerOperation(TypeGenreRollback AGenre, int32_t APosition,
                                                       uintptr_t AValeur) {
  switch (AGenre) {
    case opInsert:
      InsererSansJournal(APosition, DepuisValeur<T>(AValeur));
      break;
    case opDel:
      SupprimerSansJournal(APosition);
      break;
    case opMove:
      DeplacerSansJournal(APosition, static_cast<int32_t>(AValeur));
      break;
    case opSet:
      FItems[APosition] = DepuisValeur<T>(AValeur);
      break;
    case opRestore:
      break;
  }
}

template class TCollection_Transactionnelle<uint32_t>;
template class TCollection_Transactionnelle<TArticleXi_*>;

bool TListe_Transactionnelle::Contains(uint32_t AValeur) const {
  for (int32_t i = 0; i < FCount; ++i)
    if (FItems[i] == AValeur) return true;
  return false;
}

int32_t TListe_Transactionnelle::RemoveAll(uint32_t AValeur) { return Enlever(AValeur); }

void TListe_Transactionnelle::Assign(TOpenArray<uint32_t> AValeurs) {
  Clear();
  const auto nb = AValeurs.Length();
  ReserverVide(nb > FCapacity ? nb + 20 : FCapacity);
  if (nb > 0) std::memcpy(FItems, AValeurs.begin(), static_cast<size_t>(nb) * sizeof(uint32_t));
  FCount = nb;
}

int32_t TEnsemble_Transactionnel::Chercher(uint32_t AValeur) const {
  int32_t lo = 0;
  int32_t hi = FCount - 1;
  while (hi >= lo) {
    const int32_t mid = (lo + hi) / 2;
    const uint32_t v = FItems[mid];
    if (v == AValeur) return mid;
    if (v < AValeur)
      lo = mid + 1;
    else
      hi = mid - 1;
  }
  return -(lo + 1);
}

int32_t TEnsemble_Transactionnel::Find(uint32_t AValeur) const {
  const int32_t position = Chercher(AValeur);
  return position >= 0 ? position : -(FCount + 1);
}

bool TEnsemble_Transactionnel::Add(uint32_t AValeur) {
  // Numbers mostly come in ascending order (creations, loads): no search.
  if (FCount == 0 || FItems[FCount - 1] < AValeur) {
    Insert(FCount, AValeur);
    return true;
  }
  const int32_t position = Chercher(AValeur);
  if (position >= 0) return false;
  Insert(-position - 1, AValeur);
  return true;
}

bool TEnsemble_Transactionnel::Remove(uint32_t AValeur) {
  const int32_t position = Chercher(AValeur);
  if (position < 0) return false;
  Delete(position);
  return true;
}

void TEnsemble_Transactionnel::AssignSorted(TOpenArray<uint32_t> AValeurs) {
  Clear();
  const auto nb = AValeurs.Length();
  ReserverVide(nb > FCapacity ? nb + 20 : FCapacity);
  for (int32_t i = 0; i < nb; ++i) {
    const uint32_t v = AValeurs[i];
    if (FCount > 0) {
      const uint32_t precedente = FItems[FCount - 1];
      if (v == precedente) continue;
      if (v < precedente) {
        FCount = 0;
        throw ERangeError(LoadResString(rsListeNonTrieeAssignSorted));
      }
    }
    FItems[FCount++] = v;
  }
}
