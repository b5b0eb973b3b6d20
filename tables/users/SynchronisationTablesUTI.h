#pragma once
// The refresh of a live users base from a newly received copy, table by
// table: Desynchroniser marks every article, Fusionner writes the copy's
// articles over those of the same ident (or creates them), and
// SupprimerNonSynchronises deletes what the copy did not bring. They use the
// in-memory table's own operations: no reference check, no new ident, no
// modification delegate, no may-delete test. Included only by the .cpp of the
// users-base tables. Main thread only.
#include <cstdint>

#include "datacore/XiClientServeurType.h"

// The number, in ACible, of the article that holds the ident of article
// ANumero of ASource; 0 for number 0 or for an ident that ACible does not hold.
uint32_t TraduireNumeroParIdent(uint32_t ANumero, TXiClientServeur_* ASource, TXiClientServeur_* ACible);

template <class T>
void DesynchroniserTable(TXiClientServeur<T>& ATable) {
  TDynArray<uint32_t> numeros;
  ATable.GetNumerosArticles(numeros);
  T article{};
  for (int32_t i = 0; i < numeros.Length(); ++i) {
    ATable.LireArticle(numeros[i], article);
    article.Synchronise = false;
    ATable.ModifierArticle(numeros[i], article);
  }
}

template <class T>
void SupprimerNonSynchronisesTable(TXiClientServeur<T>& ATable) {
  TDynArray<uint32_t> numeros;
  ATable.GetNumerosArticles(numeros);
  T article{};
  for (int32_t i = 0; i < numeros.Length(); ++i) {
    ATable.LireArticle(numeros[i], article);
    if (!article.Synchronise) ATable.TXiCourant::Supprimer(numeros[i]);
  }
}

// ATraduire(T&) rewrites the reference fields of a source record into
// ACible's base. A creation or modification that ACible's hooks refuse
// leaves that article out: the merge goes on.
template <class T, class TTraduction>
void FusionnerTable(TXiClientServeur<T>& ACible, const TXiClientServeur<T>& ASource, TTraduction ATraduire) {
  TDynArray<uint32_t> numeros;
  ASource.GetNumerosArticles(numeros);
  T article{};
  for (int32_t i = 0; i < numeros.Length(); ++i) {
    ASource.LireArticle(numeros[i], article);
    ATraduire(article);
    const uint32_t existant = ACible.GetNumeroDIdent(ACible.IdentDe(&article));
    if (existant != 0)
      ACible.ModifierArticle(existant, article);
    else
      ACible.CreerArticle(article);
  }
}
