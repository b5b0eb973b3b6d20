#pragma once
// The importer of one school table in the grade-book import: it receives the
// grade book's articles of that table one at a time and makes the school
// base agree with them through the school base's own services, recording in
// the import's translator which school article each grade-book article
// stands for. The base class does nothing; each table's importer overrides
// what it handles. An importer keeps no state of its own between calls: the
// stored table, its base and the base comparator are lent by the import,
// which outlives it. Main thread only.
#include <cstdint>

#include "foundation/I_Resultat.h"
#include "platform/Classe.h"

class TComparateurBasesImportTessarin;
class TListeProxiesServicesInvocables;
class TNetBase;
class TNetXi;
class TTranslateurCle;
class TXiClientServeur_;

class TImportTessarinTable : public TObject {
  MK_CLASSE(TImportTessarinTable);

 public:
  // ANetXi: the school base's stored table that the importer fills.
  TImportTessarinTable(TNetXi* ANetXi, TComparateurBasesImportTessarin* AComparateurBases);

  // A grade-book article deleted by the teacher (AArticleSource: the kept
  // record of ANetXiSource's type): nothing here, AResultat nil.
  virtual void SupprimerArticleImportTessarin(TNetXi* ANetXiSource, const void* AArticleSource,
                                              IPtr<IResultat>& AResultat);
  // The grade-book article ANumeroArticleSource of ANetXiSource, whose
  // record is AArticleSource (nil when it is no longer live): nothing here,
  // AResultat nil.
  virtual void ImportDepuisTessarin(TNetXi* ANetXiSource, uint32_t ANumeroArticleSource, IPtr<IResultat>& AResultat,
                                    TTranslateurCle& ATranslateur, const void* AArticleSource);

  // The class name of the school in-memory table ("TXiNiveau"): the key of
  // the translator and of the import's importers.
  Chaine NomClasseTableDest() const;
  TXiClientServeur_* TableDest() const;
  // The school base's list of services, through which every change goes.
  TListeProxiesServicesInvocables* ServicesDest() const;

 protected:
  TNetXi* FNetXiDest;
  TNetBase* FNetBase;
  TComparateurBasesImportTessarin* FComparateurs;  // not owned
};
