#pragma once
// The archetypes of the services over typed rows, each the one form of an
// operation that the services share (the others are members of
// TServiceLocal, services/framework/ServiceLocal.h). Included by the
// implementations only: it brings the typed tables' templates.
//   void ModifierCode(uint32_t N, const Chaine& ACode) override {
//     ModificationChamp(Xi(), N, &TypeRegimeSortie::Code, ACode);
//   }
#include <cstdint>
#include <type_traits>
#include <utility>

#include "datacore/XiClientServeurType.h"
#include "link/ServicesBase.h"
#include "platform/TableauDynamique.h"

// The row of ARecord created as given (the table gives it its ident, which
// ARecord receives); its number.
template <class T>
uint32_t Creation(TXiClientServeur<T>& ATable, T& ARecord) {
  const uint32_t numero = ATable.Creer(ARecord);
  if (numero == 0) TServicesBase::LeverResultatArticleParDefaut(&ATable);
  return numero;
}

// A record filled with the table's defaults, then by ARemplir (T&), created;
// its number.
template <class T, class TRemplir>
uint32_t CreationInitialisee(TXiClientServeur<T>& ATable, TRemplir&& ARemplir) {
  T record;
  ATable.InitialiserArticle(record);
  std::forward<TRemplir>(ARemplir)(record);
  return Creation(ATable, record);
}

// The row written back as ARecord.
template <class T>
void Ecriture(TXiClientServeur<T>& ATable, uint32_t ANumero, T& ARecord) {
  if (!ATable.Modifier(ANumero, ARecord)) TServicesBase::LeverResultatArticleParDefaut(&ATable);
}

// The row checked as modifiable, read, changed by AChangement (T&), written.
template <class T, class TChangement>
void Modification(TXiClientServeur<T>& ATable, uint32_t ANumero, TChangement&& AChangement) {
  TServicesBase::VerifierArticleModifiable(&ATable, ANumero);
  T record;
  ATable.LireArticle(ANumero, record);
  std::forward<TChangement>(AChangement)(record);
  Ecriture(ATable, ANumero, record);
}

// The orders (field AChamp) of two rows of one parent exchanged without two
// rows ever sharing one, which the table's unique index on parent and order
// refuses: both checked as modifiable, B parked at AParking (an order no
// row holds), A given B's order, then B A's. The caller holds the
// transaction.
template <class T, class TOrdre>
void EchangeDOrdresChamp(TXiClientServeur<T>& ATable, uint32_t ANumeroA, uint32_t ANumeroB, TOrdre T::*AChamp,
                         std::type_identity_t<TOrdre> AParking) {
  TServicesBase::VerifierArticleModifiable(&ATable, ANumeroA);
  TServicesBase::VerifierArticleModifiable(&ATable, ANumeroB);
  T a;
  T b;
  ATable.LireArticle(ANumeroA, a);
  ATable.LireArticle(ANumeroB, b);
  const TOrdre ordreA = a.*AChamp;
  a.*AChamp = b.*AChamp;
  b.*AChamp = AParking;
  Ecriture(ATable, ANumeroB, b);
  Ecriture(ATable, ANumeroA, a);
  b.*AChamp = ordreA;
  Ecriture(ATable, ANumeroB, b);
}

// The same over the field Ordre, B parked at order -1.
template <class T>
void EchangeDOrdres(TXiClientServeur<T>& ATable, uint32_t ANumeroA, uint32_t ANumeroB) {
  EchangeDOrdresChamp(ATable, ANumeroA, ANumeroB, &T::Ordre, -1);
}

// The CreerListe of a link service: each row of ALignes, first to last,
// created by the table as it is (its checks only); the first failure (a
// refused reference, or a row the table declines) stops the loop, the rows
// before it staying created.
template <class T, class TLignes>
void CreationListe(TXiClientServeur<T>& ATable, const TLignes& ALignes) {
  for (const T& ligne : ALignes) {
    T copie = ligne;
    Creation(ATable, copie);
  }
}

// One field of the row changed (Modifier<Champ>): the row checked as
// modifiable, read, its field set, written (the table checks the
// references).
template <class T, class TChamp, class TValeur>
void ModificationChamp(TXiClientServeur<T>& ATable, uint32_t ANumero, TChamp T::*AChamp, const TValeur& AValeur) {
  Modification(ATable, ANumero, [&](T& ARecord) { ARecord.*AChamp = AValeur; });
}

// The row read (EExceptionArticleInexistant when missing), changed by
// AChangement (T&), written: the changes that check no modifiability (the
// table still checks the references).
template <class T, class TChangement>
void ModificationSansControle(TXiClientServeur<T>& ATable, uint32_t ANumero, TChangement&& AChangement) {
  T record;
  ATable.LireArticle(ANumero, record);
  std::forward<TChangement>(AChangement)(record);
  Ecriture(ATable, ANumero, record);
}

// One field changed so.
template <class T, class TChamp, class TValeur>
void ModificationChampSansControle(TXiClientServeur<T>& ATable, uint32_t ANumero, TChamp T::*AChamp,
                                   const TValeur& AValeur) {
  ModificationSansControle(ATable, ANumero, [&](T& ARecord) { ARecord.*AChamp = AValeur; });
}

// The row replaced by the caller's record (ModifierSurModele), which keeps
// the stored row's Ident: the current row read (EExceptionArticleInexistant
// when missing), its Ident copied into ARecord, then ARecord written.
template <class T>
void RemplacementSurModele(TXiClientServeur<T>& ATable, uint32_t ANumero, T& ARecord) {
  T stocke;
  ATable.LireArticle(ANumero, stocke);
  ARecord.Ident = stocke.Ident;
  Ecriture(ATable, ANumero, ARecord);
}

// A cascade's step that hands the referring rows whole, one by one, to
// their table's service: each row of ANumeros, in order, read
// (EExceptionArticleInexistant when missing), its reference changed by
// AChangement (T&), then given to AEcriture (uint32_t, T&), that service's
// ModifierSurModele, which writes it with its own checks.
template <class T, class TChangement, class TEcriture>
void ReecritureParLigne(TXiClientServeur<T>& ATable, TOpenArray<uint32_t> ANumeros, TChangement&& AChangement,
                        TEcriture&& AEcriture) {
  for (const uint32_t numero : ANumeros) {
    T record;
    ATable.LireArticle(numero, record);
    AChangement(record);
    AEcriture(numero, record);
  }
}
