#pragma once
// The places of a council session where a participant of its councils (a
// teacher, pupil, guardian or staff member, whose kind chooses the table of
// its number) is not available: plain creation, change and deletion, the
// shift that follows a change of the session's first date, and the two
// range operations that keep one participant's rows in one session
// disjoint and non-adjacent. Plain registration, mask 10. Main thread only.
#include "services/framework/ServiceLocal.h"
#include "services/interfaces/ServiceTrv_IndisponibiliteParticipantConseil.h"

class TServiceIndisponibiliteParticipantConseil final : public TServiceLocal,
                                                        public IServiceIndisponibiliteParticipantConseil {
  MK_CLASSE(TServiceIndisponibiliteParticipantConseil);

 public:
  TServiceIndisponibiliteParticipantConseil(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase,
                                            TNetBase* ANetBase);

  void EnregistrerProxies() override;

  void Creer(uint32_t ANumeroSession, uint32_t APlaceDebut, uint32_t APlaceFin,
             TypeParticipantConseil AGenreParticipant, uint32_t ANumeroParticipant, uint32_t& ANumeroCree) override;
  void ModifierPlaces(uint32_t ANumeroIndisponibiliteParticipantConseil, uint32_t APlaceDebut,
                      uint32_t APlaceFin) override;
  // The row moved back by AOffSetDateDebut days of ADureeParJourSession
  // places (forward for a negative offset); nothing at all for 0.
  void DecalerSurModification(uint32_t ANumeroIndisponibiliteParticipantConseil, int32_t AOffSetDateDebut,
                              int32_t ADureeParJourSession) override;
  IPtr<IResultat> DecalerTableauSurModification(TOpenArray<uint32_t> ATableauIndisposParticipant,
                                                int32_t AOffSetDateDebut, int32_t ADureeParJourSession,
                                                TypeOptionOperationTableau AOption) override;
  // [AEffaceDebut, AEffaceFin] cut out of the participant's rows in the
  // session (a row that holds it is split in two). The session may be 0
  // (then it has no rows). No transaction of its own.
  void EnleverAuParticipantConseil(uint32_t ANumeroSession, TypeParticipantConseil AGenreParticipant,
                                   uint32_t ANumeroParticipant, uint32_t AEffaceDebut, uint32_t AEffaceFin) override;
  // [AAjoutDebut, AAjoutFin] merged with every row it overlaps or touches.
  // No transaction of its own: the caller's covers it.
  void AjouterAuParticipantConseil(uint32_t ANumeroSession, TypeParticipantConseil AGenreParticipant,
                                   uint32_t ANumeroParticipant, uint32_t AAjoutDebut, uint32_t AAjoutFin) override;
  // In a transaction of its own.
  void Supprimer(uint32_t ANumeroIndisponibiliteParticipantConseil) override;
  IPtr<IResultat> SupprimerTableau(TOpenArray<uint32_t> ATableauIndisponibilitesParticipantConseil,
                                   TypeOptionOperationTableau AOption) override;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

 private:
  TXiIndisponibiliteParticipantConseil& Xi() const;
};
