#pragma once
// The single-file base: the parameters file holds the parameter datum, every
// stored table and, appended at its end, the change commands (it is also the
// commands file). TNetXiMonoFichier is the stored table of such a base: its
// data section starts with an 8-byte header (datacore/format-commandes-modification.md):
//
//   offset size  field
//   0      4     last ident given by the in-memory table (its counter)
//   4      4     number of articles that follow
//   e.g. last ident 17, 3 articles: 11 00 00 00 03 00 00 00
//
// Main thread only.
#include <cstddef>
#include <cstdint>

#include "datacore/NetBaseTrans.h"

class TNetBaseMonoFichier : public TNetBaseTrans {
  MK_CLASSE(TNetBaseMonoFichier);

 public:
  // The TNetBase arguments; the commands file is the parameters file.
  TNetBaseMonoFichier(uint32_t ANumeroBase, TNetSessionDeTravailClass AClasseSession,
                      TNetFichierParametresClass AClasseFichierParametres,
                      TMulticastEventsManager* AEvenementsProgramme, IInterface* AInstanciateurBase,
                      TCustomFormatterClass AClasseFormatter, uint32_t AOperationsInitiales, TBaseXi* ABaseXi);

  using TNetBase::RecenserNetXi;
  // The parameter datum goes into the single file (the base takes it).
  void RecenserParametres(TCustomNetDonnee* ANetDonnee);
  // A stored table of the single file.
  TNetXi* RecenserNetXi(TNetXiClass AClasseNetXi, TClass AClasseTable, TOpenArray<uint8_t> ANumerosVersion,
                        const Chaine& ANom);
  // The extension of the single file.
  Chaine GetExtension() const;

  // Then, when the other single-file base has another extension, the single
  // file takes it.
  void ReprendreReglages(TNetBase* AAutreBase) override;
};

// The section header of a single-file stored table, read and written as one
// buffer of 8 bytes (two little-endian words).
struct TypeEnteteNetXiMonoFichier {
  uint32_t DernierIdent;
  uint32_t NombreArticles;
};
static_assert(sizeof(TypeEnteteNetXiMonoFichier) == 8);
static_assert(offsetof(TypeEnteteNetXiMonoFichier, DernierIdent) == 0);
static_assert(offsetof(TypeEnteteNetXiMonoFichier, NombreArticles) == 4);

class TNetXiMonoFichier : public TNetXiTrans {
  MK_CLASSE(TNetXiMonoFichier);

 public:
  using TNetXiTrans::TNetXiTrans;

  // The header gives the in-memory table its ident counter (when there is a
  // table) and the count of articles to read; a failed read raises
  // EExceptionLectureStream "%s : Erreur lecture entête".
  void LireEntete(IFormatter* AFormatter, IPtr<IResultat>& AErreur) override;
  // From the table's ident counter and the count announced by Serialiser; a
  // failed write raises EExceptionEcritureFichier "%s : Erreur écriture
  // entête".
  void EcrireEntete(IFormatter* AFormatter, IPtr<IResultat>& AErreur) override;
};
