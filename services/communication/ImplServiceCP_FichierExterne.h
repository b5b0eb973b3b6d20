#pragma once
// TServiceFichierExterne: the only way rows of the external-file table and
// their files on disk change, together. A file lies under the root folder of
// its kind, at the row's relative path; the row keeps the content's size
// and MD5. Before a change overwrites or deletes a file, the content it had
// is staged in "_SysTransaction" under the program's folder, in a file named
// by the row's decimal ident (the oldest content since the last clearing
// wins); RollBack puts the staged contents back, SupprimerRollBackInformations
// clears them (the storage of the table calls both around reads and writes
// of the base).
//
// Names that callers or stored rows give are confined to their kind's root:
// rooted names, "..", NUL and control characters are refused, and no link
// under a root is ever followed (the writes, renames, removals and the purge
// go through platform/FichiersSousRacine.h).
//
// A file written under a base transaction (created, or rewritten with or
// without its row) is put back as it was when that transaction, or one
// enclosing it, is rolled back, so that a later step that fails leaves
// the old content with the old row; a write that fails itself puts the old
// content back at once. A new file never overwrites one that lies on disk
// without a row (a file kept when its document went): it takes the first
// free name "name (n).ext" beside it, and its row records that name.
//
// Registered as a local service (remote calls refused), and, unless the list
// already has one, as IServiceFichierExterneServeur for every kind of client.
// Main thread only.
#include <cstdint>
#include <memory>

#include "services/framework/ServiceLocal.h"
#include "services/interfaces/ServiceCP_FichierExterne.h"

class IControleBase;
class ITransactionBase;
class TStream;

class TServiceFichierExterne : public TServiceCP, public IServiceFichierExterne, public IServiceFichierExterneServeur {
  MK_CLASSE(TServiceFichierExterne);

 public:
  // ABase: the school base object, whose external-file table the service
  // keeps; ANetBase (may be nil) gives the base control, whose first test
  // answers whether previous contents go unstaged.
  TServiceFichierExterne(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase, TNetBase* ANetBase);

  void EnregistrerProxies() override;

  // The check every content goes through before it is written or recorded,
  // with the name it is given; nothing here.
  virtual void VerifierFlux(const Chaine& ANomFichier, TStream& AStream);

  // ---- IServiceFichierExterne
  void CreerFichier(const Chaine& ANomFichierRelatif, uint32_t AGenre, TFluxSerialisable* AStream,
                    uint32_t& ANumeroCree) override;
  void CreerEnregistrement(const Chaine& ANomFichierRelatif, uint32_t AGenre, int64_t ATaille, const Chaine& ACheckSum,
                           uint32_t& ANumeroCree) override;
  void CreerEnregistrementFichier(const Chaine& ANomFichierRelatif, uint32_t AGenre, TFluxSerialisable* AStream,
                                  uint32_t& ANumeroCree) override;
  void ModifierNomFichier(uint32_t ANumeroFichierExterne, const Chaine& ANomFichierRelatif) override;
  void ModifierFichier(uint32_t ANumeroFichierExterne, TFluxSerialisable* AStream,
                       bool AFichierPhysiqueSeulement) override;
  bool ModifierEnregistrement(uint32_t ANumeroFichierExterne, TFluxSerialisable* AStream) override;
  // False too for a name refused as above.
  bool RenommerFichierPhysique(const Chaine& AAncienFichierRelatif, const Chaine& ANouveauFichierRelatif,
                               uint32_t AGenre) override;
  void GestionFichierPhysiqueAbsent(uint32_t ANumeroFichierExterne) override;
  void SupprimerFichier(uint32_t ANumeroFichierExterne, bool AAccepteFichierPhysiqueAbsent) override;
  bool SupprimerFichierPhysique(uint32_t ANumeroFichierExterne) override;
  void SupprimerArticle(uint32_t ANumeroFichierExterne) override;
  void SupprimerFichiersObsoletes() override;
  void SupprimerRollBackInformations() override;
  void RollBack() override;
  void GetStreamFichier(uint32_t ANumeroFichierExterne, TFluxSerialisable*& AStream) override;

  // ---- IServiceFichierExterneServeur
  void GetStreamFichierServeur(uint32_t ANumeroFichierExterne, TFluxSerialisable*& AStream) override;

  // The staging folder: "_SysTransaction" under the program's folder.
  static Chaine RepertoireRollBack();

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

 private:
  TXiFichierExterne& Table() const;
  // The row, or TResultatBaseArticleInexistant.
  void LireFichierExistant(uint32_t ANumero, TypeFichierExterne& AFichier) const;
  // The root of the kind; TResultatFichierExterne CRFEX_ErreurIndetermine
  // with the name as detail when the name is refused or the kind unknown.
  Chaine RacineVerifiee(uint32_t AGenre, const Chaine& ANomRelatif) const;
  // The whole content written at the name below the kind's root, its
  // folders made first; what the file held before is noted in ATransaction
  // (may be nil) to be put back on its rollback.
  void EcrireFichierPhysique(uint32_t AGenre, const Chaine& ANomRelatif, TStream& AStream,
                             ITransactionBase* ATransaction) const;
  // The base's transaction in progress; nil when none.
  IPtr<ITransactionBase> TransactionCourante() const;
  // No row refuses the name (the table's unique kind and path).
  bool NomAccepte(uint32_t AGenre, const Chaine& ANomRelatif) const;
  // The name a new file takes: ANomRelatif, unless something lies on disk
  // there and no row holds it; then "name (n).ext" with the smallest n from
  // 2 free on disk and in the table. A name that a row holds is returned
  // as it is, for the row's creation to refuse it.
  Chaine NomLibre(uint32_t AGenre, const Chaine& ANomRelatif) const;
  // Whether the file went (a missing file counts as a failure).
  bool SupprimerFichierDuDisque(uint32_t AGenre, const Chaine& ANomRelatif) const;
  // The row's current content, or nil when previous contents go unstaged
  // or anything fails.
  std::unique_ptr<TFluxSerialisable> LireFluxPourRollBack(uint32_t ANumero);
  // Staged under the ident unless a copy is staged already.
  static void SauverInformationRollBack(uint32_t AIdent, TFluxSerialisable* AContenu);

  IControleBase* FControleBase;  // not owned, may be nil
};
