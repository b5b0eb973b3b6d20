#pragma once
// The pupils' exam marks, one per pupil and subject group: plain creations
// and changes, no transaction and no cascade (nothing refers to a mark).
// The value is changed only on a row the table lets be modified; the whole
// row's replacement keeps the stored ident and checks no modifiability.
// Plain registration, mask 10. Main thread only.
#include "services/framework/ServiceLocal.h"
#include "services/interfaces/ServiceTrv_NoteExamen.h"

class TXiNoteExamen;

class TServiceNoteExamen final : public TServiceLocal, public IServiceNoteExamen {
  MK_CLASSE(TServiceNoteExamen);

 public:
  TServiceNoteExamen(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase, TNetBase* ANetBase);

  void EnregistrerProxies() override;

  // The table's defaults with the four values.
  void Creer(uint32_t ANumeroEleve, uint32_t ANumeroMetaMatiere, uint32_t ANumeroPeriodeNotation, uint16_t ANote,
             uint32_t& ANumeroCree) override;
  // The caller's record created as given.
  void CreerSurModele(TypeNoteExamen& ANoteExamen, uint32_t& ANumeroCree) override;
  MK_OPERATIONS_GENEREES(TServiceNoteExamen);
  // The row must exist (EExceptionArticleInexistant); ANoteExamen takes the
  // stored Ident and replaces the row.
  void ModifierValeurSurModele(uint32_t ANumeroNoteExamen, TypeNoteExamen& ANoteExamen) override;
  // The row must exist and be deletable.
  void Supprimer(uint32_t ANumeroNoteExamen) override;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

 private:
  TXiNoteExamen& Xi() const;
};
