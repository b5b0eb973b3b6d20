#pragma once
// The importers of the teacher's marking work: the assessments, their links
// with the teaching services and notation periods, the pupils' marks and
// the links of courses with their resources. The grade book's version of an
// assessment wins only for a service the grade book's owner teaches, when
// the grade book flags it as changed and its marking is not closed in the
// school base; the school assessment is then deleted with its open links
// and marks and the grade book's created afresh. An assessment the grade
// book may not replace keeps its school version and gets no
// correspondence, so that its grade-book links and marks are not imported.
// Marks are only created, never modified; nothing is created, changed or
// deleted in a period whose marks are closed. Every change goes through the
// school base's services; the helpers of the domain layer read the current
// base, which is the school base while the import runs. Main thread only.
#include <cstdint>
#include <vector>

#include "platform/Ressources.h"
#include "verification/import/ImportTessarinTable.h"

struct TypeDevoir;
struct TypeRelationDevoirService;

class TImportTessarinDevoir : public TImportTessarinTable {
  MK_CLASSE(TImportTessarinDevoir);

 public:
  using TImportTessarinTable::TImportTessarinTable;

  // The school assessment of a deleted grade-book assessment, found through
  // the school counterpart of its service, deleted as SupprimerDevoir does.
  // Needs the import's comparators.
  void SupprimerArticleImportTessarin(TNetXi* ANetXiSource, const void* AArticleSource,
                                      IPtr<IResultat>& AResultat) override;
  void ImportDepuisTessarin(TNetXi* ANetXiSource, uint32_t ANumeroArticleSource, IPtr<IResultat>& AResultat,
                            TTranslateurCle& ATranslateur, const void* AArticleSource) override;

  // Deletes the links of school assessment ANumeroDevoir whose periods are
  // open for their service and its marks whose period is open for the
  // pupil's class, then the assessment when no link is left: True then.
  // ANotesSupprimees: how many of its marks went (with the assessment, or
  // while it stays).
  bool SupprimerDevoir(uint32_t ANumeroDevoir, int32_t& ANotesSupprimees);
  // The same for the grade book's replacement or deletion of the school
  // assessment, what went listed in AResultat (an alert of text ASupprime,
  // or one saying it stays for a closed period, with its date, nature and
  // count of marks deleted); a locked assessment is left whole, and the
  // alert says so.
  bool SupprimerDevoirSignale(uint32_t ANumeroDevoir, const TResourceString& ASupprime, IPtr<IResultat>& AResultat);
  // The school assessment of a grade-book record: the one of the same GUID,
  // else one created at exactly the same instant whose service is
  // ANumeroService, its parent or one of its sub-services; 0 when none.
  uint32_t DevoirEcole(const TypeDevoir& ADevoir, uint32_t ANumeroService) const;
};

class TImportTessarinRelationDevoirService : public TImportTessarinTable {
  MK_CLASSE(TImportTessarinRelationDevoirService);

 public:
  using TImportTessarinTable::TImportTessarinTable;

  void ImportDepuisTessarin(TNetXi* ANetXiSource, uint32_t ANumeroArticleSource, IPtr<IResultat>& AResultat,
                            TTranslateurCle& ATranslateur, const void* AArticleSource) override;

  // The principal then the secondary period given to ARelation when it fits
  // the notation kind of the class of ARelation's service; a period that
  // does not fit leaves the one ARelation holds and adds an alert (a
  // non-error result) to AResultat.
  void AffecterPeriodes(TypeRelationDevoirService& ARelation, uint32_t APrincipale, uint32_t ASecondaire,
                        IPtr<IResultat>& AResultat) const;
  // The service a new link of service ANumeroService is attached to: for a
  // subject service that has sub-services, its sub-service of the subject's
  // own label (the sub-subject and the sub-service created when missing;
  // the service itself when the sub-service cannot be made because open
  // assessments of the service would stay behind); the service itself
  // otherwise. A sub-subject made for a sub-service that could not be made
  // is deleted again, and an alert in AResultat says the link stays on the
  // service.
  uint32_t ServiceDeRattachement(uint32_t ANumeroService, IPtr<IResultat>& AResultat) const;
};

class TImportTessarinNoteDEleve : public TImportTessarinTable {
  MK_CLASSE(TImportTessarinNoteDEleve);

 public:
  using TImportTessarinTable::TImportTessarinTable;

  void ImportDepuisTessarin(TNetXi* ANetXiSource, uint32_t ANumeroArticleSource, IPtr<IResultat>& AResultat,
                            TTranslateurCle& ATranslateur, const void* AArticleSource) override;
};

class TImportTessarinRelationCoursRessource : public TImportTessarinTable {
  MK_CLASSE(TImportTessarinRelationCoursRessource);

 public:
  using TImportTessarinTable::TImportTessarinTable;

  void ImportDepuisTessarin(TNetXi* ANetXiSource, uint32_t ANumeroArticleSource, IPtr<IResultat>& AResultat,
                            TTranslateurCle& ATranslateur, const void* AArticleSource) override;
};

// A new importer of the school stored table ANetXi when its in-memory table
// (class name ANomClasseTable, "TXiDevoir") is one of these four tables;
// nullptr otherwise. The caller owns it.
TImportTessarinTable* CreerImportateurDevoirsNotes(const Chaine& ANomClasseTable, TNetXi* ANetXi,
                                                   TComparateurBasesImportTessarin* AComparateurBases);

// The class names of the school in-memory tables that have such an importer.
std::vector<Chaine> ClassesTablesImportDevoirsNotes();
