#pragma once
// Opens, for a teacher, a pupil, a guardian or a staff member, an account
// of the outside mail and identity service for schools (a row of the
// LiveEdu table, made by IServiceLiveEdu) and links the person to it. The
// password arrives as the caller typed it (the interface is the peer's):
// it goes to IServiceLiveEdu and nowhere else, never to a journal or a
// trace. Plain registration, mask 10. Main thread only.
#include "services/framework/ServiceLocal.h"
#include "services/interfaces/ServiceTrv_LiveEduUtilisateur.h"

class TServiceLiveEduUtilisateur final : public TServiceLocal, public IServiceLiveEduUtilisateur {
  MK_CLASSE(TServiceLiveEduUtilisateur);

 public:
  TServiceLiveEduUtilisateur(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase, TNetBase* ANetBase);

  void EnregistrerProxies() override;

  // Each: the person checked as modifiable; then in one transaction the
  // account created by IServiceLiveEdu and its number written into the
  // person's NumeroLiveEdu by the person's table (a previous account stays
  // in its table). Any failure leaves the person and the accounts as they
  // were.
  void CreerLiveEduProfesseur(uint32_t ANumeroProfesseur, const Chaine& AEmail, const Chaine& AMotDePasse) override;
  void CreerLiveEduEleve(uint32_t ANumeroEleve, const Chaine& AEmail, const Chaine& AMotDePasse) override;
  void CreerLiveEduResponsable(uint32_t ANumeroResponsable, const Chaine& AEmail, const Chaine& AMotDePasse) override;
  void CreerLiveEduPersonnel(uint32_t ANumeroPersonnel, const Chaine& AEmail, const Chaine& AMotDePasse) override;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

 private:
  template <class T>
  void CreerLiveEdu(TXiClientServeur<T>& ATable, uint32_t ANumero, const Chaine& AEmail, const Chaine& AMotDePasse);
};
