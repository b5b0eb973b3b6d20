#pragma once
// The importers of the teacher's written work in the grade book: the
// appreciations per pupil, class, service and period, the yearly
// appreciations, the banks of ready-made appreciations and their families,
// the pupils' orientation wishes and the sub-subjects. Each finds the school
// article of the same key in the school table's unique index (references
// first translated through the import's translator, labels compared trimmed
// and without case or accents, numbers exactly), modifies it in place or
// creates it through the school base's services, and applies the grade
// book's deletions of its table. The appreciations and wishes go in only
// where the grade book's owner may enter them in the school base; one kept
// out that the school does not hold as the grade book has it, and a
// deletion kept out of a row the school holds, come back as an alert (a
// non-error result) saying why. The school base is the program's current
// base while they run. Main thread only.
#include <vector>

#include "platform/Texte.h"
#include "verification/import/ImportTessarinTable.h"

class TComparateurBasesImportTessarin;
class TNetXi;

// The appreciations of a pupil (or of the class, pupil 0) for a service
// (or general, service 0) and a period, by rank; rank 8 holds the trend.
class TImportTessarinAppreciation : public TImportTessarinTable {
  MK_CLASSE(TImportTessarinAppreciation);

 public:
  using TImportTessarinTable::TImportTessarinTable;
  void SupprimerArticleImportTessarin(TNetXi* ANetXiSource, const void* AArticleSource,
                                      IPtr<IResultat>& AResultat) override;
  void ImportDepuisTessarin(TNetXi* ANetXiSource, uint32_t ANumeroArticleSource, IPtr<IResultat>& AResultat,
                            TTranslateurCle& ATranslateur, const void* AArticleSource) override;
};

class TImportTessarinAppreciationAnnuelle : public TImportTessarinTable {
  MK_CLASSE(TImportTessarinAppreciationAnnuelle);

 public:
  using TImportTessarinTable::TImportTessarinTable;
  void SupprimerArticleImportTessarin(TNetXi* ANetXiSource, const void* AArticleSource,
                                      IPtr<IResultat>& AResultat) override;
  void ImportDepuisTessarin(TNetXi* ANetXiSource, uint32_t ANumeroArticleSource, IPtr<IResultat>& AResultat,
                            TTranslateurCle& ATranslateur, const void* AArticleSource) override;
};

class TImportTessarinAppreciationGenerique : public TImportTessarinTable {
  MK_CLASSE(TImportTessarinAppreciationGenerique);

 public:
  using TImportTessarinTable::TImportTessarinTable;
  void SupprimerArticleImportTessarin(TNetXi* ANetXiSource, const void* AArticleSource,
                                      IPtr<IResultat>& AResultat) override;
  void ImportDepuisTessarin(TNetXi* ANetXiSource, uint32_t ANumeroArticleSource, IPtr<IResultat>& AResultat,
                            TTranslateurCle& ATranslateur, const void* AArticleSource) override;
};

class TImportTessarinFamilleGenerique : public TImportTessarinTable {
  MK_CLASSE(TImportTessarinFamilleGenerique);

 public:
  using TImportTessarinTable::TImportTessarinTable;
  void SupprimerArticleImportTessarin(TNetXi* ANetXiSource, const void* AArticleSource,
                                      IPtr<IResultat>& AResultat) override;
  void ImportDepuisTessarin(TNetXi* ANetXiSource, uint32_t ANumeroArticleSource, IPtr<IResultat>& AResultat,
                            TTranslateurCle& ATranslateur, const void* AArticleSource) override;
};

class TImportTessarinOrientationEleve : public TImportTessarinTable {
  MK_CLASSE(TImportTessarinOrientationEleve);

 public:
  using TImportTessarinTable::TImportTessarinTable;
  void SupprimerArticleImportTessarin(TNetXi* ANetXiSource, const void* AArticleSource,
                                      IPtr<IResultat>& AResultat) override;
  void ImportDepuisTessarin(TNetXi* ANetXiSource, uint32_t ANumeroArticleSource, IPtr<IResultat>& AResultat,
                            TTranslateurCle& ATranslateur, const void* AArticleSource) override;
};

class TImportTessarinSousMatiere : public TImportTessarinTable {
  MK_CLASSE(TImportTessarinSousMatiere);

 public:
  using TImportTessarinTable::TImportTessarinTable;
  void SupprimerArticleImportTessarin(TNetXi* ANetXiSource, const void* AArticleSource,
                                      IPtr<IResultat>& AResultat) override;
  void ImportDepuisTessarin(TNetXi* ANetXiSource, uint32_t ANumeroArticleSource, IPtr<IResultat>& AResultat,
                            TTranslateurCle& ATranslateur, const void* AArticleSource) override;
};

// A new importer of the school stored table ANetXi when its in-memory table
// (class name ANomClasseTable, "TXiAppreciation") is one of these six;
// nullptr otherwise. The caller owns it. The deletions find services and
// families through AComparateurBases (nil: they find none).
TImportTessarinTable* CreerImportateurAppreciations(const Chaine& ANomClasseTable, TNetXi* ANetXi,
                                                    TComparateurBasesImportTessarin* AComparateurBases);

// The class names of the school in-memory tables that have such an importer.
std::vector<Chaine> ClassesTablesImportAppreciations();
