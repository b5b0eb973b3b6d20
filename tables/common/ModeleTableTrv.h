#pragma once
// What every table unit of the school layer is made of, and the generic parts
// they share. A unit TableTrv_X holds:
//   - the row record TypeX: `Ident` (unsigned 32-bit) first, the fields
//     `Numero...` holding article numbers of other tables (0 for none), then
//     the others; its type information (MK_TYPEINFO_RECORD), then
//     MK_DECLARER_ARTICLE(TypeX);
//   - TXiX_Base, derived from TXiClientServeur<TypeX>: fields, in order, the
//     tables it refers to (received by its constructor in the base's creation
//     order), then its indexes (DeclarerIndex, DeclarerIndexConditionnel,
//     DeclarerIndexSurBooleen, declared by its constructor in that order); one
//     pure virtual predicate per conditional index; DeclarerReferences and
//     DeclarerValeursInterdites (inherited call first). A table whose idents
//     are not unique, or not indexed, passes modeNonUnique or modeNonIndexe to
//     the TXiClientServeur<TypeX> constructor;
//   - TXiX, derived from TXiX_Base: the predicates, the defaults of a new row
//     (InitialiserArticle: inherited call, which zeroes the record, then what
//     differs from zero), EstModifiable and EstSupprimable, the finders
//     (CleIndex.h, RechercheSansAccents.h) and any extra state (the protected
//     rows: ArticlesProteges.h, NumerosArticlesReserves.h,
//     TEnsembleNumerosArticles, or the origin test below; other state of its
//     own is emptied in Vider, after the inherited call, and, when it must
//     follow rollbacks, kept by a snapshot of its own: CreerEtat answering a
//     descendant of TEtatTransactionXiClientServeur, CopierEtat copying it
//     after the inherited call).
// The header declares the tables it refers to (class TXiY;) without
// including them; the unit's .cpp includes them. The .cpp holds
// MK_DEFINIR_CLASSE of both classes, the constructors and every virtual
// operation: the table classes' virtual tables, and with them the generic
// table's code for TypeX, are then compiled in the table's unit only; a unit
// that includes the header compiles just the typed reads it calls (small
// inline functions). Declaring the generic classes extern and instantiating
// them explicitly in the table's unit was measured: it saves nothing in the
// including units and costs the table's unit a third more.
#include <cstdint>

#include "datacore/XiClientServeurType.h"

// The predicate of the conditional index on "OrigineCreation" that keeps the
// built-in rows unique: modeUnique for the origins APremiere to ADerniere
// (one value per built-in row), modeNonIndexe for the others (rows created by
// users, origin 0).
constexpr TypeModeIndexation ModeIndexationOrigineCreation(uint8_t AOrigine, uint8_t APremiere, uint8_t ADerniere) {
  return AOrigine >= APremiere && AOrigine <= ADerniere ? modeUnique : modeNonIndexe;
}

// The article's record, nullptr when ANumero designates no article: for
// the reads that answer a default for a missing article.
//   const TypeClasse* classe = RecordSiExiste(*this, ANumero);
//   return classe != nullptr ? classe->GenreNotation : TypeGenreNotation::Aucun;
template <class T>
const T* RecordSiExiste(const TXiClientServeur<T>& ATable, uint32_t ANumero) {
  return ATable.ArticleExiste(ANumero) ? static_cast<const T*>(ATable.RecordDeNumero(ANumero)) : nullptr;
}

// The record of article ANumero, which must exist: the typed read of the
// tables' walks over their own articles (numbers from their indexes).
//   const TypeRelationSalles& relation = RecordDe(*this, numero);
template <class T>
const T& RecordDe(const TXiClientServeur<T>& ATable, uint32_t ANumero) {
  return *static_cast<const T*>(ATable.RecordDeNumero(ANumero));
}

// Reads into ARecord the row of ALiees that the field AChamp of article
// ANumero designates, or the defaults of a new row of ALiees when there is no
// such article or row: the reads of a linked row (contact details, a
// permission profile) that answer defaults instead of failing.
//   void TXiEleve::GetCoordonnees(uint32_t ANumero, TypeCoordonnees& ACoordonnees) {
//     LireLieeOuDefaut(*this, ANumero, &TypeEleve::NumeroCoordonnees, *FCoordonnees, ACoordonnees);
//   }
template <class T, class TTableLiee, class TLiee>
void LireLieeOuDefaut(const TXiClientServeur<T>& ATable, uint32_t ANumero, uint32_t T::*AChamp, TTableLiee& ALiees,
                      TLiee& ARecord) {
  const T* article = RecordSiExiste(ATable, ANumero);
  if (article == nullptr || !ALiees.TryLireArticle(article->*AChamp, ARecord)) ALiees.InitialiserArticle(ARecord);
}

// Whether ANumero is an article whose origin field (AChamp) lies between
// APremiere and ADerniere: the protection of the tables that recognise their
// built-in rows by their origin alone. False for a number that designates no
// article.
//   bool TXiGrade::EstGradePredefini(uint32_t ANumero) {
//     return EstOrigineCreationDans(*this, ANumero, &TypeGrade::OrigineCreation, OCG_Pre_PEGC, OCG_Pre_AE);
//   }
template <class T, class TOrigine>
bool EstOrigineCreationDans(const TXiClientServeur<T>& ATable, uint32_t ANumero, TOrigine T::*AChamp,
                            TOrigine APremiere, TOrigine ADerniere) {
  if (!ATable.ArticleExiste(ANumero)) return false;
  const TOrigine origine = static_cast<const T*>(ATable.RecordDeNumero(ANumero))->*AChamp;
  return origine >= APremiere && origine <= ADerniere;
}
