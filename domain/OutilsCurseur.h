#pragma once
// What the domain routines do alike with the cursors of the current base's
// tables: read the current article, walk an index the way every walk of the
// layer does, visit a set of articles. Main thread only.
#include <cstdint>
#include <functional>

#include "datacore/XiType.h"
#include "domain/GardeCurseur.h"
#include "foundation/TypeEnsemble.h"

namespace OutilsCurseur {

// The article under the table's cursor; 0 for a nil table or none.
inline uint32_t NumeroCourant(const TXiCourant* AXi) {
  return AXi != nullptr && AXi->GestionCourant() != nullptr ? AXi->GestionCourant()->NumeroArticleCourant() : 0;
}

// The record of the article under the cursor; False (and the blank record)
// when there is none.
template <class TTable, class T>
bool LireCourant(TTable* AXi, T& ARecord) {
  if (AXi == nullptr) {
    ARecord = T{};
    return false;
  }
  return AXi->TryLireArticle(NumeroCourant(AXi), ARecord);
}

// An index walk: the cursor goes to the first article whose key is not below
// ACle (APositionner nil) or where APositionner puts it, then, while
// AMemeCle holds for the current article: the next article in index order is
// fetched, the current one is made current again and AVisiter runs on a
// copy of its record. AVisiter answers True to stop; the walk answers True
// when it was stopped. The caller saves and restores the cursor.
template <class T>
bool ParcourirIndex(TGestionCourant<T>* ACurseur, TIndexXi* AIndex, const std::function<void()>& APositionner,
                    const std::function<bool(const T&)>& AMemeCle, const std::function<bool(const T&)>& AVisiter) {
  APositionner();
  uint32_t courant = ACurseur->NumeroArticleCourant();
  while (courant != 0) {
    const T article = ACurseur->Contenu;
    if (!AMemeCle(article)) return false;
    ACurseur->Avancer(AIndex);
    const uint32_t suivant = ACurseur->NumeroArticleCourant();
    ACurseur->Acceder(courant);
    if (AVisiter(article)) return true;
    if (suivant == 0 || !ACurseur->Acceder(suivant)) return false;
    courant = suivant;
  }
  return false;
}

template <class T>
bool ParcourirIndexDepuisCle(TGestionCourant<T>* ACurseur, TIndexComparaison_* AIndex, const T& ACle,
                             const std::function<bool(const T&)>& AMemeCle,
                             const std::function<bool(const T&)>& AVisiter) {
  return ParcourirIndex<T>(
      ACurseur, AIndex,
      [&] {
        ACurseur->Contenu = ACle;
        ACurseur->Chercher(AIndex);
      },
      AMemeCle, AVisiter);
}

template <class T>
bool ParcourirIndexDepuisPremier(TGestionCourant<T>* ACurseur, TIndexXi* AIndex,
                                 const std::function<bool(const T&)>& AVisiter) {
  return ParcourirIndex<T>(
      ACurseur, AIndex, [&] { ACurseur->AccederAuPremier(AIndex); }, [](const T&) { return true; }, AVisiter);
}

// Each number of the set made current in the table's cursor, ascending, and
// AVisiter called, until it answers True.
inline bool VisiterEnsemble(TXiCourant* AXi, const TypeEnsembleCardinal& AEnsemble,
                            const std::function<bool()>& AVisiter) {
  for (int32_t i = 0; i < AEnsemble.Count(); ++i) {
    AXi->GestionCourant()->Acceder(AEnsemble.Element(i));
    if (AVisiter()) return true;
  }
  return false;
}

// Each article of ANumeros that exists made current in the table's cursor,
// in that order, and AVisiter called until it answers True; the cursor is
// put back. False for a nil table.
template <class TTable, class TNumeros>
bool VisiterNumeros(TTable* AXi, const TNumeros& ANumeros, const std::function<bool()>& AVisiter) {
  if (AXi == nullptr) return false;
  TGardeCurseur garde(AXi);
  for (const uint32_t numero : ANumeros) {
    if (!AXi->ArticleExiste(numero)) continue;
    AXi->GestionCourant()->Acceder(numero);
    if (AVisiter()) return true;
  }
  return false;
}

// The same over every article of the table, in table order.
template <class TTable>
bool VisiterTable(TTable* AXi, const std::function<bool()>& AVisiter) {
  return AXi != nullptr && VisiterNumeros(AXi, *AXi, AVisiter);
}

}  // namespace OutilsCurseur
