#pragma once
// The room in which a teacher receives families during a meeting session.
// Assigning a room to a teacher moves the relation he has in the session,
// or makes one. Plain registration, mask 10. The array deletion counts no
// success: its partial result shows a success count of 0. Main thread
// only.
#include <cstdint>

#include "services/framework/ServiceLocal.h"
#include "services/interfaces/ServiceTrv_RelationSessionRencontreProfSalle.h"

class TXiRelationSessionRencontreProfSalle;

class TServiceRelationSessionRencontreProfSalle final : public TServiceLocal,
                                                        public IServiceRelationSessionRencontreProfSalle {
  MK_CLASSE(TServiceRelationSessionRencontreProfSalle);

 public:
  TServiceRelationSessionRencontreProfSalle(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase,
                                            TNetBase* ANetBase);

  void EnregistrerProxies() override;

  // The table's defaults with the teacher, the room and the session; the
  // table checks them (and refuses a triple already there).
  void Creer(uint32_t ANumeroProfesseur, uint32_t ANumeroSalle, uint32_t ANumeroSessionRencontre,
             uint32_t& ANumeroCree) override;
  // The teacher's first relation in the session (by room) given the room,
  // its number answered; a new relation when he has none. No transaction.
  void AffecterSalleDuProfesseurNumeroPourSessionRencontreNumero(uint32_t ANumeroProfesseur, uint32_t ANumeroSession,
                                                                 uint32_t ANumeroSalle,
                                                                 uint32_t& ANumeroCree) override;
  // The room must exist (0 refused); the relation is written even when
  // its room is unchanged.
  void ModifierSalle(uint32_t ANumeroRelationSessionRencontreProfSalle, uint32_t ANumeroSalle) override;
  // The relation must exist (0 refused).
  void Supprimer(uint32_t ANumeroRelationSessionRencontreProfSalle) override;
  MK_OPERATIONS_GENEREES(TServiceRelationSessionRencontreProfSalle);

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

 private:
  TXiRelationSessionRencontreProfSalle& Xi() const;
};
