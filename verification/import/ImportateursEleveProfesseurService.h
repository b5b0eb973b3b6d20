#pragma once
// The importers of the grade book's pupils, teachers, teaching services,
// simulations and coefficients, and of the links of periods, simulations
// and pupils' bonuses. Beyond the common rule of the importers (the
// grade-book record copied, its references translated, the school article
// looked up in a unique index of the school table, created through the
// school base's service when none corresponds, the correspondence recorded
// in the import's translator), they recognise a pupil in several ways, know
// the teacher who owns the grade book and check what that teacher may
// change in the school base. The owner is found through the grade book's
// property parameters; when he cannot be found, the lookup's error is the
// article's result and no correspondence is recorded. Four of them also
// apply the grade book's deletions. The school base is the program's
// current base while they run. Main thread only.
#include <vector>

#include "platform/Texte.h"
#include "verification/import/ImportTessarinTable.h"

// Pupils: recognised by names and birth date, by national number, by Sconet
// ident, by ident; never created. A recognised pupil takes the grade book's
// roll-call flag, and its road-safety attestations when the owner may enter
// general appreciations.
class TImportTessarinEleve : public TImportTessarinTable {
  MK_CLASSE(TImportTessarinEleve);

 public:
  using TImportTessarinTable::TImportTessarinTable;
  void ImportDepuisTessarin(TNetXi* ANetXiSource, uint32_t ANumeroArticleSource, IPtr<IResultat>& AResultat,
                            TTranslateurCle& ATranslateur, const void* AArticleSource) override;
};

// Teachers: recognised by names, else by ident; only the owner is created
// (when absent) or updated (generation number, grade-book password).
class TImportTessarinProfesseur : public TImportTessarinTable {
  MK_CLASSE(TImportTessarinProfesseur);

 public:
  using TImportTessarinTable::TImportTessarinTable;
  void ImportDepuisTessarin(TNetXi* ANetXiSource, uint32_t ANumeroArticleSource, IPtr<IResultat>& AResultat,
                            TTranslateurCle& ATranslateur, const void* AArticleSource) override;
};

// Teaching services: found by their key; a sub-service the owner teaches
// takes the grade book's settings; a service the owner teaches in the grade
// book and that the school lacks is created (a subject service, with its
// attachment, or a sub-service under its translated parent).
class TImportTessarinService : public TImportTessarinTable {
  MK_CLASSE(TImportTessarinService);

 public:
  using TImportTessarinTable::TImportTessarinTable;
  void SupprimerArticleImportTessarin(TNetXi* ANetXiSource, const void* AArticleSource,
                                      IPtr<IResultat>& AResultat) override;
  void ImportDepuisTessarin(TNetXi* ANetXiSource, uint32_t ANumeroArticleSource, IPtr<IResultat>& AResultat,
                            TTranslateurCle& ATranslateur, const void* AArticleSource) override;
};

// A teacher's simulations: created for the owner only.
class TImportTessarinSimulation : public TImportTessarinTable {
  MK_CLASSE(TImportTessarinSimulation);

 public:
  using TImportTessarinTable::TImportTessarinTable;
  void SupprimerArticleImportTessarin(TNetXi* ANetXiSource, const void* AArticleSource,
                                      IPtr<IResultat>& AResultat) override;
  void ImportDepuisTessarin(TNetXi* ANetXiSource, uint32_t ANumeroArticleSource, IPtr<IResultat>& AResultat,
                            TTranslateurCle& ATranslateur, const void* AArticleSource) override;
};

// Links of classes and simulations: created when the simulation belongs to a
// teacher.
class TImportTessarinRelationClasseSimulation : public TImportTessarinTable {
  MK_CLASSE(TImportTessarinRelationClasseSimulation);

 public:
  using TImportTessarinTable::TImportTessarinTable;
  void ImportDepuisTessarin(TNetXi* ANetXiSource, uint32_t ANumeroArticleSource, IPtr<IResultat>& AResultat,
                            TTranslateurCle& ATranslateur, const void* AArticleSource) override;
};

// General coefficients of a teacher's simulation: the value replaced, or the
// coefficient created.
class TImportTessarinCoefficientGeneral : public TImportTessarinTable {
  MK_CLASSE(TImportTessarinCoefficientGeneral);

 public:
  using TImportTessarinTable::TImportTessarinTable;
  void ImportDepuisTessarin(TNetXi* ANetXiSource, uint32_t ANumeroArticleSource, IPtr<IResultat>& AResultat,
                            TTranslateurCle& ATranslateur, const void* AArticleSource) override;
};

// Coefficient sets of a class and period: found by label or created.
class TImportTessarinJeuCoefficient : public TImportTessarinTable {
  MK_CLASSE(TImportTessarinJeuCoefficient);

 public:
  using TImportTessarinTable::TImportTessarinTable;
  void ImportDepuisTessarin(TNetXi* ANetXiSource, uint32_t ANumeroArticleSource, IPtr<IResultat>& AResultat,
                            TTranslateurCle& ATranslateur, const void* AArticleSource) override;
};

// Periods of a class: never created; the owner, a principal teacher of the
// class, gives the rounding and the coefficient while the marks are open.
class TImportTessarinRelationPeriodeNotationClasse : public TImportTessarinTable {
  MK_CLASSE(TImportTessarinRelationPeriodeNotationClasse);

 public:
  using TImportTessarinTable::TImportTessarinTable;
  void ImportDepuisTessarin(TNetXi* ANetXiSource, uint32_t ANumeroArticleSource, IPtr<IResultat>& AResultat,
                            TTranslateurCle& ATranslateur, const void* AArticleSource) override;
};

// Periods of a service: replaced or created when the owner teaches the
// service and its marks of the period are open.
class TImportTessarinRelationPeriodeNotationService : public TImportTessarinTable {
  MK_CLASSE(TImportTessarinRelationPeriodeNotationService);

 public:
  using TImportTessarinTable::TImportTessarinTable;
  void ImportDepuisTessarin(TNetXi* ANetXiSource, uint32_t ANumeroArticleSource, IPtr<IResultat>& AResultat,
                            TTranslateurCle& ATranslateur, const void* AArticleSource) override;
};

// Pupils' bonuses per service and period, kept within the default scale:
// replaced or created on the same conditions as the periods of a service.
class TImportTessarinRelationEleveService : public TImportTessarinTable {
  MK_CLASSE(TImportTessarinRelationEleveService);

 public:
  using TImportTessarinTable::TImportTessarinTable;
  void SupprimerArticleImportTessarin(TNetXi* ANetXiSource, const void* AArticleSource,
                                      IPtr<IResultat>& AResultat) override;
  void ImportDepuisTessarin(TNetXi* ANetXiSource, uint32_t ANumeroArticleSource, IPtr<IResultat>& AResultat,
                            TTranslateurCle& ATranslateur, const void* AArticleSource) override;
};

// A new importer of the school stored table ANetXi when its in-memory table
// (class name ANomClasseTable, "TXiEleve") is one of the tables above;
// nullptr otherwise. The caller owns it.
TImportTessarinTable* CreerImportateurEleveProfesseurService(const Chaine& ANomClasseTable, TNetXi* ANetXi,
                                                             TComparateurBasesImportTessarin* AComparateurBases);
// The class names of their school in-memory tables.
std::vector<Chaine> ClassesTablesImportEleveProfesseurService();
