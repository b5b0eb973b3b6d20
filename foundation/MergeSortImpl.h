#pragma once
// The merge sort's implementation. Included only by the .cpp files that
// instantiate TMergeSort (see MergeSort.h).
//
// The sort cuts the range into natural runs (ascending, or strictly
// descending and then reversed, so that equal elements never swap), extends
// short runs to the minimum run length by binary insertion, and merges the
// runs kept on a stack so that their lengths shrink fast enough. A merge
// first skips what is already in place, buffers the shorter side and, when
// one side keeps winning, switches to galloping (exponential, then binary
// search) to copy whole blocks at once. Every choice below decides which of
// two equal elements comes first, so none may change.
#include <algorithm>
#include <cassert>
#include <memory>
#include <utility>

#include "foundation/MergeSort.h"

enum class TErreurMergeSort { DebutApresFin, DebutNegatif, FinApresLongueur, ContratViole, ComparaisonNonAssignee };
[[noreturn]] void LeverErreurMergeSort(TErreurMergeSort AErreur);

namespace MergeSortDetail {

constexpr int32_t kSeuilGalopInitial = 7;
constexpr int32_t kTailleTamponInitiale = 256;
// Enough for any range of 32-bit length, given the minimum run length.
constexpr int32_t kTaillePileRuns = 85;

inline int32_t Milieu(int32_t ABas, int32_t AHaut) {
  return static_cast<int32_t>((static_cast<uint32_t>(ABas) + static_cast<uint32_t>(AHaut)) >> 1);
}

// Length of the run that starts at ABas (ABas < AHaut); a strictly
// descending run is reversed in place.
template <class T>
int32_t LongueurRunCroissante(T* A, int32_t ABas, int32_t AHaut, const TMethodeComparaison<T>& AComparer) {
  int32_t haut = ABas + 1;
  if (haut == AHaut) return 1;
  if (AComparer(A[haut++], A[ABas]) < 0) {
    while (haut < AHaut && AComparer(A[haut], A[haut - 1]) < 0) ++haut;
    std::reverse(A + ABas, A + haut);
  } else {
    while (haut < AHaut && AComparer(A[haut], A[haut - 1]) >= 0) ++haut;
  }
  return haut - ABas;
}

// Sorts ABas..AHaut-1 whose part ABas..ADebut-1 is already sorted: each
// further element goes after every element it does not sort before.
template <class T>
void TriInsertionBinaire(T* A, int32_t ABas, int32_t AHaut, int32_t ADebut, const TMethodeComparaison<T>& AComparer) {
  if (ADebut == ABas) ++ADebut;
  for (; ADebut < AHaut; ++ADebut) {
    T pivot = std::move(A[ADebut]);
    int32_t gauche = ABas, droite = ADebut;
    try {
      while (gauche < droite) {
        const int32_t milieu = Milieu(gauche, droite);
        if (AComparer(pivot, A[milieu]) < 0)
          droite = milieu;
        else
          gauche = milieu + 1;
      }
    } catch (...) {
      A[ADebut] = std::move(pivot);
      throw;
    }
    std::move_backward(A + gauche, A + ADebut, A + ADebut + 1);
    A[gauche] = std::move(pivot);
  }
}

// Position in the sorted A[ABase..ABase+ALongueur-1] before the first element
// that is not below AClef (equal elements stay behind AClef), searched from
// AIndice outwards.
template <class T>
int32_t GalopGauche(const T& AClef, const T* A, int32_t ABase, int32_t ALongueur, int32_t AIndice,
                    const TMethodeComparaison<T>& AComparer) {
  int64_t dernier = 0, decalage = 1;
  if (AComparer(AClef, A[ABase + AIndice]) > 0) {
    const int64_t maximum = ALongueur - AIndice;
    while (decalage < maximum && AComparer(AClef, A[ABase + AIndice + decalage]) > 0) {
      dernier = decalage;
      decalage = (decalage << 1) + 1;
    }
    if (decalage > maximum) decalage = maximum;
    dernier += AIndice;
    decalage += AIndice;
  } else {
    const int64_t maximum = AIndice + 1;
    while (decalage < maximum && AComparer(AClef, A[ABase + AIndice - decalage]) <= 0) {
      dernier = decalage;
      decalage = (decalage << 1) + 1;
    }
    if (decalage > maximum) decalage = maximum;
    const int64_t ancien = dernier;
    dernier = AIndice - decalage;
    decalage = AIndice - ancien;
  }
  ++dernier;
  while (dernier < decalage) {
    const int64_t m = dernier + ((decalage - dernier) >> 1);
    if (AComparer(AClef, A[ABase + m]) > 0)
      dernier = m + 1;
    else
      decalage = m;
  }
  return static_cast<int32_t>(decalage);
}

// Position in the sorted run after the last element that AClef does not sort
// before (equal elements stay in front of AClef), searched from AIndice.
template <class T>
int32_t GalopDroite(const T& AClef, const T* A, int32_t ABase, int32_t ALongueur, int32_t AIndice,
                    const TMethodeComparaison<T>& AComparer) {
  int64_t dernier = 0, decalage = 1;
  if (AComparer(AClef, A[ABase + AIndice]) < 0) {
    const int64_t maximum = AIndice + 1;
    while (decalage < maximum && AComparer(AClef, A[ABase + AIndice - decalage]) < 0) {
      dernier = decalage;
      decalage = (decalage << 1) + 1;
    }
    if (decalage > maximum) decalage = maximum;
    const int64_t ancien = dernier;
    dernier = AIndice - decalage;
    decalage = AIndice - ancien;
  } else {
    const int64_t maximum = ALongueur - AIndice;
    while (decalage < maximum && AComparer(AClef, A[ABase + AIndice + decalage]) >= 0) {
      dernier = decalage;
      decalage = (decalage << 1) + 1;
    }
    if (decalage > maximum) decalage = maximum;
    dernier += AIndice;
    decalage += AIndice;
  }
  ++dernier;
  while (dernier < decalage) {
    const int64_t m = dernier + ((decalage - dernier) >> 1);
    if (AComparer(AClef, A[ABase + m]) < 0)
      decalage = m;
    else
      dernier = m + 1;
  }
  return static_cast<int32_t>(decalage);
}

// The state of one sort of 32 elements or more: the run stack, the gallop
// threshold carried from merge to merge, and the merge buffer, whose first
// 256 elements live here (on the caller's stack).
template <class T>
class TFusionRuns {
 public:
  TFusionRuns(T* A, const TMethodeComparaison<T>& AComparer) : FA(A), FComparer(AComparer) {}
  TFusionRuns(const TFusionRuns&) = delete;
  TFusionRuns& operator=(const TFusionRuns&) = delete;

  void PousserRun(int32_t ABase, int32_t ALongueur) {
    assert(FNombreRuns < kTaillePileRuns);
    FBaseRun[FNombreRuns] = ABase;
    FLongueurRun[FNombreRuns] = ALongueur;
    ++FNombreRuns;
  }

  // Merges while the lengths on the stack do not shrink fast enough.
  void FusionnerSelonInvariant() {
    while (FNombreRuns > 1) {
      int32_t n = FNombreRuns - 2;
      if (n > 0 && FLongueurRun[n - 1] <= FLongueurRun[n] + FLongueurRun[n + 1]) {
        if (FLongueurRun[n - 1] < FLongueurRun[n + 1]) --n;
        FusionnerA(n);
      } else if (FLongueurRun[n] <= FLongueurRun[n + 1]) {
        FusionnerA(n);
      } else {
        break;
      }
    }
  }

  // Merges the remaining runs from the top until one is left.
  void FusionnerTout() {
    while (FNombreRuns > 1) {
      int32_t n = FNombreRuns - 2;
      if (n > 0 && FLongueurRun[n - 1] < FLongueurRun[n + 1]) --n;
      FusionnerA(n);
    }
  }

 private:
  void FusionnerA(int32_t AI) {
    T* a = FA;
    int32_t base1 = FBaseRun[AI], longueur1 = FLongueurRun[AI];
    const int32_t base2 = FBaseRun[AI + 1];
    int32_t longueur2 = FLongueurRun[AI + 1];
    FLongueurRun[AI] = longueur1 + longueur2;
    if (AI == FNombreRuns - 3) {
      FBaseRun[AI + 1] = FBaseRun[AI + 2];
      FLongueurRun[AI + 1] = FLongueurRun[AI + 2];
    }
    --FNombreRuns;
    // The head of run 1 below run 2's first element is already in place,
    // as is the tail of run 2 above run 1's last element.
    const int32_t k = GalopDroite(a[base2], a, base1, longueur1, 0, FComparer);
    base1 += k;
    longueur1 -= k;
    if (longueur1 == 0) return;
    longueur2 = GalopGauche(a[base1 + longueur1 - 1], a, base2, longueur2, longueur2 - 1, FComparer);
    if (longueur2 == 0) return;
    if (longueur1 <= longueur2)
      FusionnerBas(base1, longueur1, base2, longueur2);
    else
      FusionnerHaut(base1, longueur1, base2, longueur2);
  }

  // Merges from the low end, run 1 (the shorter) in the buffer. Throughout,
  // dest + longueur1 == curseur2: the buffered elements fit exactly in the
  // gap, which is how a failing comparison leaves the range whole.
  void FusionnerBas(int32_t ABase1, int32_t ALongueur1, int32_t ABase2, int32_t ALongueur2) {
    T* a = FA;
    T* tampon = Tampon(ALongueur1);
    int32_t longueur1 = ALongueur1, longueur2 = ALongueur2;
    int32_t curseur1 = 0, curseur2 = ABase2, dest = ABase1;
    std::move(a + ABase1, a + ABase1 + longueur1, tampon);
    a[dest++] = std::move(a[curseur2++]);
    if (--longueur2 == 0) {
      std::move(tampon + curseur1, tampon + curseur1 + longueur1, a + dest);
      return;
    }
    if (longueur1 == 1) {
      std::move(a + curseur2, a + curseur2 + longueur2, a + dest);
      a[dest + longueur2] = std::move(tampon[curseur1]);
      return;
    }
    int32_t seuil = FSeuilGalop;
    try {
      [&] {
        while (true) {
          int32_t compte1 = 0, compte2 = 0;
          do {
            if (FComparer(a[curseur2], tampon[curseur1]) < 0) {
              a[dest++] = std::move(a[curseur2++]);
              ++compte2;
              compte1 = 0;
              if (--longueur2 == 0) return;
            } else {
              a[dest++] = std::move(tampon[curseur1++]);
              ++compte1;
              compte2 = 0;
              if (--longueur1 == 1) return;
            }
          } while ((compte1 | compte2) < seuil);
          do {
            compte1 = GalopDroite(a[curseur2], tampon, curseur1, longueur1, 0, FComparer);
            if (compte1 != 0) {
              std::move(tampon + curseur1, tampon + curseur1 + compte1, a + dest);
              dest += compte1;
              curseur1 += compte1;
              longueur1 -= compte1;
              if (longueur1 <= 1) return;
            }
            a[dest++] = std::move(a[curseur2++]);
            if (--longueur2 == 0) return;
            compte2 = GalopGauche(tampon[curseur1], a, curseur2, longueur2, 0, FComparer);
            if (compte2 != 0) {
              std::move(a + curseur2, a + curseur2 + compte2, a + dest);
              dest += compte2;
              curseur2 += compte2;
              longueur2 -= compte2;
              if (longueur2 == 0) return;
            }
            a[dest++] = std::move(tampon[curseur1++]);
            if (--longueur1 == 1) return;
            --seuil;
          } while (compte1 >= kSeuilGalopInitial || compte2 >= kSeuilGalopInitial);
          if (seuil < 0) seuil = 0;
          seuil += 2;
        }
      }();
    } catch (...) {
      std::move(tampon + curseur1, tampon + curseur1 + longueur1, a + dest);
      throw;
    }
    FSeuilGalop = seuil < 1 ? 1 : seuil;
    if (longueur1 == 1) {
      std::move(a + curseur2, a + curseur2 + longueur2, a + dest);
      a[dest + longueur2] = std::move(tampon[curseur1]);
    } else if (longueur1 == 0) {
      LeverErreurMergeSort(TErreurMergeSort::ContratViole);
    } else {
      std::move(tampon + curseur1, tampon + curseur1 + longueur1, a + dest);
    }
  }

  // Merges from the high end, run 2 (the shorter) in the buffer. Throughout,
  // dest - curseur1 == longueur2 (see FusionnerBas).
  void FusionnerHaut(int32_t ABase1, int32_t ALongueur1, int32_t ABase2, int32_t ALongueur2) {
    T* a = FA;
    T* tampon = Tampon(ALongueur2);
    int32_t longueur1 = ALongueur1, longueur2 = ALongueur2;
    std::move(a + ABase2, a + ABase2 + longueur2, tampon);
    int32_t curseur1 = ABase1 + longueur1 - 1, curseur2 = longueur2 - 1, dest = ABase2 + longueur2 - 1;
    a[dest--] = std::move(a[curseur1--]);
    if (--longueur1 == 0) {
      std::move(tampon, tampon + longueur2, a + dest - (longueur2 - 1));
      return;
    }
    if (longueur2 == 1) {
      dest -= longueur1;
      curseur1 -= longueur1;
      std::move_backward(a + curseur1 + 1, a + curseur1 + 1 + longueur1, a + dest + 1 + longueur1);
      a[dest] = std::move(tampon[curseur2]);
      return;
    }
    int32_t seuil = FSeuilGalop;
    try {
      [&] {
        while (true) {
          int32_t compte1 = 0, compte2 = 0;
          do {
            if (FComparer(tampon[curseur2], a[curseur1]) < 0) {
              a[dest--] = std::move(a[curseur1--]);
              ++compte1;
              compte2 = 0;
              if (--longueur1 == 0) return;
            } else {
              a[dest--] = std::move(tampon[curseur2--]);
              ++compte2;
              compte1 = 0;
              if (--longueur2 == 1) return;
            }
          } while ((compte1 | compte2) < seuil);
          do {
            compte1 = longueur1 - GalopDroite(tampon[curseur2], a, ABase1, longueur1, longueur1 - 1, FComparer);
            if (compte1 != 0) {
              dest -= compte1;
              curseur1 -= compte1;
              longueur1 -= compte1;
              std::move_backward(a + curseur1 + 1, a + curseur1 + 1 + compte1, a + dest + 1 + compte1);
              if (longueur1 == 0) return;
            }
            a[dest--] = std::move(tampon[curseur2--]);
            if (--longueur2 == 1) return;
            compte2 = longueur2 - GalopGauche(a[curseur1], tampon, 0, longueur2, longueur2 - 1, FComparer);
            if (compte2 != 0) {
              dest -= compte2;
              curseur2 -= compte2;
              longueur2 -= compte2;
              std::move(tampon + curseur2 + 1, tampon + curseur2 + 1 + compte2, a + dest + 1);
              if (longueur2 <= 1) return;
            }
            a[dest--] = std::move(a[curseur1--]);
            if (--longueur1 == 0) return;
            --seuil;
          } while (compte1 >= kSeuilGalopInitial || compte2 >= kSeuilGalopInitial);
          if (seuil < 0) seuil = 0;
          seuil += 2;
        }
      }();
    } catch (...) {
      std::move(tampon, tampon + longueur2, a + curseur1 + 1);
      throw;
    }
    FSeuilGalop = seuil < 1 ? 1 : seuil;
    if (longueur2 == 1) {
      dest -= longueur1;
      curseur1 -= longueur1;
      std::move_backward(a + curseur1 + 1, a + curseur1 + 1 + longueur1, a + dest + 1 + longueur1);
      a[dest] = std::move(tampon[curseur2]);
    } else if (longueur2 == 0) {
      LeverErreurMergeSort(TErreurMergeSort::ContratViole);
    } else {
      std::move(tampon, tampon + longueur2, a + dest - (longueur2 - 1));
    }
  }

  // A buffer of at least ABesoin elements. A larger one replaces the current
  // buffer without keeping its contents: the smallest power of two above
  // ABesoin, or ABesoin itself when that power does not fit in 32 bits.
  T* Tampon(int32_t ABesoin) {
    if (FLongueurTampon < ABesoin) {
      uint32_t taille = static_cast<uint32_t>(ABesoin);
      taille |= taille >> 1;
      taille |= taille >> 2;
      taille |= taille >> 4;
      taille |= taille >> 8;
      taille |= taille >> 16;
      ++taille;
      const int32_t nouvelle = taille > static_cast<uint32_t>(INT32_MAX) ? ABesoin : static_cast<int32_t>(taille);
      FTamponAlloue.reset(new T[static_cast<size_t>(nouvelle)]);
      FTampon = FTamponAlloue.get();
      FLongueurTampon = nouvelle;
    }
    return FTampon;
  }

  T* FA;
  const TMethodeComparaison<T>& FComparer;
  int32_t FSeuilGalop = kSeuilGalopInitial;
  int32_t FNombreRuns = 0;
  int32_t FBaseRun[kTaillePileRuns];
  int32_t FLongueurRun[kTaillePileRuns];
  T FTamponInitial[kTailleTamponInitiale];
  std::unique_ptr<T[]> FTamponAlloue;
  T* FTampon = FTamponInitial;
  int32_t FLongueurTampon = kTailleTamponInitiale;
};

}  // namespace MergeSortDetail

template <class T>
void TMergeSort<T>::Sort(TDynArray<T>& ATableau, TMethodeComparaison<T> AComparaison) {
  SortRange(ATableau, 0, ATableau.Length(), AComparaison);
}

template <class T>
void TMergeSort<T>::SortRange(TDynArray<T>& ATableau, int32_t AIndexDebut, int32_t AIndexFin,
                              TMethodeComparaison<T> AComparaison) {
  using namespace MergeSortDetail;
  if (AIndexDebut > AIndexFin) LeverErreurMergeSort(TErreurMergeSort::DebutApresFin);
  if (AIndexDebut < 0) LeverErreurMergeSort(TErreurMergeSort::DebutNegatif);
  if (AIndexFin > ATableau.Length()) LeverErreurMergeSort(TErreurMergeSort::FinApresLongueur);
  if (!AComparaison.Assigned()) LeverErreurMergeSort(TErreurMergeSort::ComparaisonNonAssignee);
  int32_t restants = AIndexFin - AIndexDebut;
  if (restants < 2) return;
  T* a = ATableau.Modifiable();
  int32_t bas = AIndexDebut;
  if (restants < kMergeSortLongueurMinimaleFusion) {
    const int32_t run = LongueurRunCroissante(a, bas, AIndexFin, AComparaison);
    TriInsertionBinaire(a, bas, AIndexFin, bas + run, AComparaison);
    return;
  }
  TFusionRuns<T> fusion(a, AComparaison);
  const int32_t runMinimal = LongueurMinimaleRun(restants);
  do {
    int32_t run = LongueurRunCroissante(a, bas, AIndexFin, AComparaison);
    if (run < runMinimal) {
      const int32_t force = restants <= runMinimal ? restants : runMinimal;
      TriInsertionBinaire(a, bas, bas + force, bas + run, AComparaison);
      run = force;
    }
    fusion.PousserRun(bas, run);
    fusion.FusionnerSelonInvariant();
    bas += run;
    restants -= run;
  } while (restants != 0);
  fusion.FusionnerTout();
}
