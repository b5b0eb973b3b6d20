#pragma once
// The documents that teachers attach to lesson contents and homework: a web
// address, or a file kept among the external files of kind 1 under the
// relative name "<teacher's ident>\<published name>". Documents are created
// (alone, with their file, or with the element and the binder that carry
// them), attached to further elements, given a new file or name, and
// deleted with their links and, as asked, their external file.
//
// IServiceDocumentJoint registers only when the list holds nothing under its
// GUID (a published base keeps the main server's, where every change of
// documents runs); IServiceDocumentJointServeur always registers, for client
// kind 8, and reads a document's file from this program's own copy of the
// external files. Main thread only.
#include <cstdint>

#include "services/framework/ServiceLocal.h"
#include "services/interfaces/ServiceTrv_DocumentJoint.h"

class TXiDocumentJoint;

class TServiceDocumentJoint final : public TServiceLocal,
                                    public IServiceDocumentJointServeur,
                                    public IServiceDocumentJoint {
  MK_CLASSE(TServiceDocumentJoint);

 public:
  // External-file kind of the attached documents.
  static constexpr uint32_t cGenreFichierDocumentJoint = 1;

  TServiceDocumentJoint(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase, TNetBase* ANetBase);

  void EnregistrerProxies() override;

  // ---- IServiceDocumentJointServeur (the caller owns the stream)
  // The file's whole content, positioned at 0; nil answer. "Article
  // inexistant" for an absent document; the external-file table's results
  // (missing row or file, locked, unreadable, out of step with its row)
  // raised as EResultat, AStream left nil.
  IPtr<IResultat> RecupererSurLeClient(uint32_t ANumeroDocumentJoint, TFluxSerialisable*& AStream) override;

  // ---- IServiceDocumentJoint
  // The teacher (0 refused), the external file and homework (0 accepted) and
  // the entry (0 refused, not otherwise used) checked first; the document
  // with ANumeroFichierExterne as its file, linked to the homework when one
  // is given. One transaction.
  void Creer(uint32_t ANumeroProfesseur, const Chaine& AAdressePhysique, const Chaine& ALibellePublie,
             TypeNatureLienExterne ANatureDocument, uint32_t ANumeroFichierExterne, uint32_t ANumeroTAF,
             uint32_t ANumeroCahier, uint32_t& ANumeroCree) override;
  // The same checks, then, for a file document, the stream stored as its
  // external file (a web link ignores the stream), then Creer.
  void CreerPieceJointe(uint32_t ANumeroProfesseur, const Chaine& AAdressePhysique, const Chaine& ALibellePublie,
                        TFluxSerialisable* AStream, TypeNatureLienExterne ANatureDocument, uint32_t ANumeroTAF,
                        uint32_t ANumeroCahier, uint32_t& ANumeroCree) override;
  // The document (and its file), the binder when AClasseur designates none,
  // the element when its number designates none, the document's link to the
  // element, and the element's link to the binder when either was made.
  void CreerAvecElement(uint32_t ANumeroProfesseur, const Chaine& AAdressePhysique, const Chaine& ALibellePublie,
                        TFluxSerialisable* AStream, TypeNatureLienExterne ANatureDocument,
                        TypeGenreElementCDT AGenreElementCDT, uint32_t& ANumeroContenuCours,
                        uint32_t& ANumeroTravailAFaire, const TypeClasseurEdition& AClasseur,
                        uint32_t& ANumeroCahierDeTexteCree, uint32_t& ANumeroDossierProgressionCree,
                        uint32_t& ANumeroCree) override;
  // An existing document attached to an element, made when missing; a
  // binder made when missing (only a made binder is reported, and it gets
  // the element).
  void AjouterAElement(uint32_t ANumeroDocumentJoint, TypeGenreElementCDT AGenreElementCDT,
                       uint32_t& ANumeroContenuCours, uint32_t& ANumeroTravailAFaire,
                       const TypeClasseurEdition& AClasseur, uint32_t& ANumeroCahierDeTexteCree,
                       uint32_t& ANumeroDossierProgressionCree) override;
  // The document's file replaced by the stream, its address set. A web link
  // has no external file: "Article Inexistant", nothing changed.
  void Modifier(uint32_t ANumeroDocumentJoint, const Chaine& AAdressePhysique, TFluxSerialisable* AStream) override;
  // The published name, and a file document's file renamed with it; both or
  // neither (a name the external files refuse changes nothing).
  void ModifierLibellePublie(uint32_t ANumeroDocumentJoint, const Chaine& ALibellePublie) override;
  // The document's links (and, with ASuppressionElementCDT, the elements
  // they leave empty), the document, then its external file: row and file
  // with ASuppressionFichierExterne, the row alone without. A list without
  // the external-file service leaves both, and so does a file document
  // recorded without a file.
  void Supprimer(uint32_t ANumeroDocumentJoint, bool ASuppressionFichierExterne, bool ASuppressionElementCDT) override;
  IPtr<IResultat> SupprimerTableau(TOpenArray<uint32_t> ATableauDocumentJoint, bool ASuppressionFichierExterne,
                                   bool ASuppressionElementCDT, TypeOptionOperationTableau AOption) override;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

 private:
  TXiDocumentJoint& Xi() const;
  // AEtapes in one transaction: committed, or rolled back and rethrown.
  void EnTransaction(const std::function<void()>& AEtapes);
  // The external file of a new document: stored from the stream for a file
  // document, 0 for a web link.
  uint32_t FichierDeNouveauDocument(uint32_t ANumeroProfesseur, const Chaine& ALibellePublie,
                                    TFluxSerialisable* AStream, TypeNatureLienExterne ANatureDocument);
  uint32_t CreerLigne(uint32_t ANumeroProfesseur, const Chaine& AAdressePhysique, const Chaine& ALibellePublie,
                      TypeNatureLienExterne ANatureDocument, uint32_t ANumeroFichierExterne);
  // The binder of AClasseur when it exists (ANouveau False), else made into
  // the matching out number (ANouveau True). AReporterExistant: an existing
  // binder is reported in its out number.
  void Classeur(const TypeClasseurEdition& AClasseur, bool AReporterExistant, uint32_t& ANumeroCahierDeTexte,
                uint32_t& ANumeroDossierProgression, bool& ANouveau);
  // The element of AGenreElementCDT, made empty when its number designates
  // none (ACree True); its number.
  uint32_t Element(TypeGenreElementCDT AGenreElementCDT, uint32_t& ANumeroContenuCours, uint32_t& ANumeroTravailAFaire,
                   bool& ACree);
  void LierAuClasseur(const TypeClasseurEdition& AClasseur, uint32_t ANumeroCahierDeTexte,
                      uint32_t ANumeroDossierProgression, TypeGenreElementCDT AGenreElementCDT, uint32_t AElement);
  void LierDocument(uint32_t ANumeroDocumentJoint, TypeGenreElementCDT AGenreElementCDT, uint32_t AElement);
};
