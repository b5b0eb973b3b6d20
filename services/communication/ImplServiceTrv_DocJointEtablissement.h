#pragma once
// The documents that the establishment publishes on the web spaces: a web
// address, or a file kept among the external files of kind 7 under the
// document's label itself (the documents' folder is the kind's root). News
// items and agenda events point to them through their document links, which
// a deletion takes first. The label names the file: renaming a file
// document renames its file with it, in one transaction.
//
// A file the base's limit of the establishment's documents does not take
// (TailleMaxDocJointEtablissement, in KiB: 10,240 by default, the 10 MiB a
// space's upload takes; 0 or less takes only an empty file) is refused
// before anything is written: the document, its row and its file stay as
// they were.
//
// IServiceDocJointEtablissement registers only when the list holds nothing
// under its GUID (a published base keeps the main server's, where every
// change of documents runs); IServiceDocJointEtablissementServeur always
// registers, for client kind 8, and reads a document's file from this
// program's own copy of the external files. Main thread only.
#include <cstdint>

#include "services/framework/ServiceLocal.h"
#include "services/interfaces/ServiceTrv_DocJointEtablissement.h"

class TXiDocJointEtablissement;

class TServiceDocJointEtablissement final : public TServiceLocal,
                                            public IServiceDocJointEtablissementServeur,
                                            public IServiceDocJointEtablissement {
  MK_CLASSE(TServiceDocJointEtablissement);

 public:
  // External-file kind of the establishment's documents.
  static constexpr uint32_t cGenreFichierDocJointEtablissement = 7;

  TServiceDocJointEtablissement(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase, TNetBase* ANetBase);

  void EnregistrerProxies() override;

  // ---- IServiceDocJointEtablissementServeur (the caller owns the stream)
  // The document checked as modifiable first ("Article inexistant" when
  // absent), then its file's whole content, positioned at 0; nil answer.
  // The external-file table's results (a link's missing file row, a file
  // missing, locked, unreadable or out of step with its row) raised as
  // EResultat, AStream left nil.
  IPtr<IResultat> RecupererSurLeClient(uint32_t ANumeroDocJointEtablissement, TFluxSerialisable*& AStream) override;

  // ---- IServiceDocJointEtablissement
  // A document holding the link as given. A label already published is
  // refused by the table, nothing made.
  void Creer(const TypeLienExterne& ALienExterne, uint32_t& ANumeroCree) override;
  // The stream stored as a file named by the label, then a file document
  // over it whose address is AAdressePhysique, or the label when that is
  // empty. A label already published is refused before any file is
  // written; a label the external files refuse (one leaving their folder)
  // stores nothing.
  void CreerPieceJointe(const Chaine& AAdressePhysique, const Chaine& ALibellePublie, TFluxSerialisable* AStream,
                        uint32_t& ANumeroCree) override;
  // The document's file replaced by the stream, its address set to
  // AAdressePhysique, or to the file's own name (the last part of its
  // relative path) when that is empty. A web link has no external file:
  // "Article Inexistant", nothing changed.
  void Modifier(uint32_t ANumeroDocJointEtablissement, const Chaine& AAdressePhysique,
                TFluxSerialisable* AStream) override;
  // The label, and a file document's file renamed with it; both or neither
  // (a label the table or the external files refuse changes nothing).
  void ModifierLibellePublie(uint32_t ANumeroDocJointEtablissement, const Chaine& ALibellePublie) override;
  // The document's links to news items, then to events, the document, then
  // a file document's file (row and file on disk, a file already gone
  // accepted); one transaction. A file document recorded without a file
  // goes without one.
  void Supprimer(uint32_t ANumeroDocJointEtablissement) override;
  MK_OPERATIONS_GENEREES(TServiceDocJointEtablissement);

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

 private:
  TXiDocJointEtablissement& Xi() const;
  // The relative name of a document's file: the documents' folder followed
  // by the label.
  Chaine NomFichier(const Chaine& ALibellePublie) const;
  // EArgumentInvalide, naming the limit, for a stream larger than the base
  // takes.
  void VerifierTaille(TFluxSerialisable* AStream) const;
};
