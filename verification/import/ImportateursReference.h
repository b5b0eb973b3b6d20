#pragma once
// The importers of the school's reference and structure tables (levels,
// subjects, MEF, civilities, countries... and the relation tables between
// them): one declaration row per table, read by one importer class. A
// grade-book article corresponds to the school's built-in article of the
// same origin, else to the school article found in a unique index of the
// school table by the article's key (its references first translated
// through the import's translator, texts compared trimmed and without case
// or accents, numbers exactly), else, for some tables, to the school article
// of the same ident; when none corresponds, some tables create one through
// the school base's service and the others leave the article without
// correspondence. Each importer answers the class name of its own table's
// importer ("TImportTessarinNiveau"). Main thread only.
#include <vector>

#include "platform/Texte.h"

class TBaseXi;
class TComparateurBasesImportTessarin;
class TImportTessarinTable;
class TNetXi;
class TTranslateurCle;
class TXiClientServeur_;

// A new importer of the school stored table ANetXi when its in-memory table
// (class name ANomClasseTable, "TXiNiveau") is one of these tables; nullptr
// otherwise. The caller owns it. Raises Exception when the table does not
// have the unique index its declaration names (a table of another product).
TImportTessarinTable* CreerImportateurReference(const Chaine& ANomClasseTable, TNetXi* ANetXi,
                                                TComparateurBasesImportTessarin* AComparateurBases);

// The class names of the school in-memory tables that have such an
// importer, in the order of their declarations.
std::vector<Chaine> ClassesTablesImportReference();

// The article of ATable that ARecord (a record of its type, references
// already translated) stands for in ATable's unique index whose key is
// exactly AChampsIndex, in that order, found as the importers above find
// one: the first article, from the record's key on, whose key fields equal
// the record's, texts trimmed and without case or accents, other values
// exactly; 0 when none. Raises Exception when ATable has no such index.
uint32_t RechercherDansIndexImport(TXiClientServeur_& ATable, const std::vector<Chaine>& AChampsIndex,
                                   const void* ARecord);

// Translates the references of ARecord, a grade-book record of the type of
// ATableDest, as the importers do before looking an article up: every
// reference the school table declares (by genre included) becomes the
// school article recorded in ATranslateur under the class name of the
// referenced school table, or 0 when none is recorded; a reference by
// ident goes through the grade-book table of that class in ABaseSource.
void TraduireReferencesImport(TXiClientServeur_& ATableDest, TBaseXi* ABaseSource, void* ARecord,
                              const TTranslateurCle& ATranslateur);
