#pragma once
// The merge of a teacher's offline grade-book base into the school base
// (the program's current base when the driver is made). The grade book is
// read from its stream into an auxiliary base under a free base number,
// the current base and teacher being set aside for the read and put back
// after it; then, on the school base and with the merge's operation in
// progress on it: the teacher's deletions first, then the import of every
// article, both table by table in the order in which the grade book holds
// its stored tables (a table after those it refers to), each table through
// its importer and the school base's own services; then the post-
// treatments of the school base. What could not be merged is collected in
// a result tree whose top is an error only when the merge must be undone;
// the per-table counts of what the merge created, modified and deleted in
// the school base are kept while it runs.
//
// The importers come from a list of factories tried in turn for each
// school table (CreerImportateurs); the first that knows the table makes
// its importer. The driver opens no transaction: its caller (the import's
// service) does. One driver serves one Importer call. Main thread only.
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <utility>
#include <vector>

#include "foundation/I_Resultat.h"
#include "platform/TableauDynamique.h"
#include "platform/Texte.h"

class TBaseXiVlm;
class TBinaryFormatterWithSize;
class TComparateurBasesImportTessarin;
class TImportTessarinTable;
class TNetBase;
class TNetBaseClientServeurVLM;
class TNetXi;
class TPublisher;
class TStream;
class TTranslateurCle;
class TVlmInfosFusionClient;

// A factory of importers: a new importer (owned by the caller) of the
// school stored table ANetXi, whose in-memory table's class name is
// ANomClasseTable ("TXiNiveau"); nil when the factory has none for it.
using TFabriqueImportateur = TImportTessarinTable* (*)(const Chaine& ANomClasseTable, TNetXi* ANetXi,
                                                       TComparateurBasesImportTessarin* AComparateurBases);

class TImportTessarin {
 public:
  // Bound to the current base (the school base): its base object must be a
  // TBaseXiVlm (Exception otherwise).
  TImportTessarin();
  // The factories tried, in this order, for each school table.
  explicit TImportTessarin(std::vector<TFabriqueImportateur> AFabriques);
  ~TImportTessarin();
  TImportTessarin(const TImportTessarin&) = delete;
  TImportTessarin& operator=(const TImportTessarin&) = delete;

  // The factories of the program's importers, in the order they are tried.
  static std::vector<TFabriqueImportateur> FabriquesImportateurs();

  // The whole import of the grade-book base held by AStreamBaseTessarin
  // (read from its start). Raises nothing that the import itself meets:
  // the outcome is the result tree (Resultat) and the counts (InfosFusion).
  void Importer(TStream* AStreamBaseTessarin);

  // The result of the last Importer: nil when there was nothing to report.
  const IPtr<IResultat>& Resultat() const { return FResultat; }
  const TVlmInfosFusionClient& InfosFusion() const { return *FInfosFusionClient; }
  // The school table's importer, nil when none (while the import runs).
  TImportTessarinTable* GetImportateur(TNetXi* ANetXiDest) const;

  // Puts ASousResultat (nothing when nil) under a wrapper of message
  // AMessage: a TErreur when the sub-result is an error, else a non-error
  // import result, so that alerts stay non-errors at every level; the
  // wrapper becomes AResultat when that is nil, else one of its
  // sub-results; an error wrapper over a non-error AResultat (alerts so
  // far) becomes the top instead, AResultat under it, so that an error
  // anywhere in the tree makes its top an error.
  static void AjouterResultatImport(const IPtr<IResultat>& ASousResultat, IPtr<IResultat>& AResultat,
                                    const Chaine& AMessage);

 private:
  void TraitementImportation(IPtr<IResultat>& AResultat);
  void SupprimerArticlesSupprimesTessarin(IPtr<IResultat>& AResultat);
  void ImporterBase(IPtr<IResultat>& AResultat);
  void ImporterDonneesTable(TNetXi* ANetXiSrc, TNetXi* ANetXiDest, IPtr<IResultat>& AResultat);
  void PostTraitements(IPtr<IResultat>& AResultat);
  void AjouterImportateur(TImportTessarinTable* AImportateur);
  void CreerImportateurs(TComparateurBasesImportTessarin* AComparateurBases);
  void InitialiserInfosFusion();
  // Subscribed to every table of the school base (topic suffix: table
  // class name, operation, article).
  void CompterOperation(TPublisher* APublisher, TOpenArray<Chaine> ASuffixe, void* AData);
  void SurSuppressionArticle(TPublisher* APublisher, TOpenArray<Chaine> ASuffixe, void* AData);
  // The grade book read into FNetBaseSrc; a failure becomes AResultat.
  void LireBaseTessarin(TBinaryFormatterWithSize& AFormatter, IPtr<IResultat>& AResultat);
  void LibererBaseTessarin();

  std::vector<TFabriqueImportateur> FFabriques;
  TBaseXiVlm* FBaseXiTessarin = nullptr;
  TBaseXiVlm* FBaseXiDest = nullptr;
  TNetBaseClientServeurVLM* FNetBaseSrc = nullptr;
  TNetBaseClientServeurVLM* FNetBaseDest = nullptr;
  int32_t FNumeroBaseSrc = -1;
  bool FBaseSrcLue = false;
  std::unique_ptr<TTranslateurCle> FTranslateur;
  // The importers, keyed by the class name of their school table.
  std::map<Chaine, std::unique_ptr<TImportTessarinTable>> FDictionnaireImportTessarinTable;
  IPtr<IResultat> FResultat;
  std::unique_ptr<TVlmInfosFusionClient> FInfosFusionClient;
  // The school articles (table class name, number) the merge created and
  // those it counted as modified: the counts are of articles, however many
  // writes a service makes of one; a created article is no modified one, a
  // deleted one no longer modified, and one created then deleted neither
  // created nor deleted.
  std::set<std::pair<Chaine, int32_t>> FArticlesCrees;
  std::set<std::pair<Chaine, int32_t>> FArticlesModifies;
  // The articles being deleted, innermost last.
  std::vector<std::pair<Chaine, int32_t>> FSuppressionsEnCours;
};
