#pragma once
// The importers of the grade-book import by school table: the import asks
// for the importer of each school table by the class name of its in-memory
// table ("TXiEleve"), whichever family of importers handles it. Main thread
// only.
#include <vector>

#include "platform/Texte.h"

class TComparateurBasesImportTessarin;
class TImportTessarinTable;
class TNetXi;

// A new importer of the school stored table ANetXi, whose in-memory table's
// class name is ANomClasseTable; nullptr when the import does not handle
// that table. The caller owns it.
TImportTessarinTable* CreerImportateurTessarin(const Chaine& ANomClasseTable, TNetXi* ANetXi,
                                               TComparateurBasesImportTessarin* AComparateurBases);

// The class names of the school in-memory tables that have an importer.
std::vector<Chaine> ClassesTablesImportTessarin();
