#pragma once
// The meta-subjects of a school base: the headings under which subjects
// report across classes and years. Plain registration, mask 10. A deletion
// detaches the subjects (they stay, without meta-subject) and deletes every
// row bound to the meta-subject, in a fixed order, in one transaction;
// SupprimerInutilisees clears those the table lets go and nothing refers
// to. Main thread only.
#include "services/framework/ServiceLocal.h"
#include "services/interfaces/ServiceTrv_MetaMatiere.h"

class TXiMetaMatiere;

class TServiceMetaMatiere final : public TServiceLocal, public IServiceMetaMatiere {
  MK_CLASSE(TServiceMetaMatiere);

 public:
  TServiceMetaMatiere(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase, TNetBase* ANetBase);

  void EnregistrerProxies() override;

  // The caller's record created as given.
  void CreerSurModele(TypeMetaMatiere& AMetaMatiere, uint32_t& ANumeroCree) override;
  // The table's defaults with the two labels and the pillar.
  void Creer(const Chaine& ALibelle, const Chaine& ALibelleLong, uint32_t ANumeroPilierDeCompetence,
             uint32_t& ANumeroCree) override;
  // The record replaces the row, keeping the stored Ident. The row must be
  // modifiable unless AForcerModification (the built-in meta-subjects are
  // changed so); it must exist in any case.
  void Modifier(uint32_t ANumeroMetaMatiere, TypeMetaMatiere& AMetaMatiere, bool AForcerModification) override;
  MK_OPERATIONS_GENEREES(TServiceMetaMatiere);
  // In one transaction, the deletability check first: the history rows,
  // the subjects (detached through the subjects' service), the level links,
  // the annual appreciations, the school-exam links, the teacher rows, the
  // pupil links, then the row. Any failure undoes everything.
  void Supprimer(uint32_t ANumeroMetaMatiere) override;
  // Supprimer over the meta-subjects, listed once in ident order, that the
  // table lets delete and that no row of another table refers to, each
  // judged at its turn; one passed over counts as nothing.
  IPtr<IResultat> SupprimerInutilisees(TypeOptionOperationTableau AOption) override;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

 private:
  TXiMetaMatiere& Xi() const;
};
