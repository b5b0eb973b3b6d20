#pragma once
// The credentials of a school base: one login and one password of one kind
// for one kind of person. People's rows hold the numbers of their
// credentials; the person services create them through this service, switch
// a person to another one (FaireSurChangement) and delete them. Deleting a
// credential first has its holder re-equipped by the holder's own service.
// Logins and passwords only pass here scrambled (whole fields, or their
// hexadecimal text); nothing here reads them in clear. Plain registration,
// mask 10. Main thread only.
#include "services/framework/ServiceLocal.h"
#include "services/interfaces/ServiceTrv_Authentifiant.h"

class TServiceAuthentifiant final : public TServiceLocal, public IServiceAuthentifiant {
  MK_CLASSE(TServiceAuthentifiant);

 public:
  TServiceAuthentifiant(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase, TNetBase* ANetBase);

  void EnregistrerProxies() override;

  // The record created as given (the person services build the initial
  // ones); the table refuses a second (Login, GenreAuthentifiant,
  // GenreConnexion).
  void Creer(TypeAuthentifiant& AAuthentifiant, uint32_t& ANumeroCree) override;
  // The row replaced by the record, keeping the stored Ident; DateModifMDP
  // set to now when AActualiserDate, the record's kept otherwise. A number
  // without live row: EExceptionArticleInexistant, nothing written.
  void Modifier(uint32_t ANumeroAuthentifiant, const TypeAuthentifiant& AAuthentifiant,
                bool AActualiserDate) override;
  // The login from its 136 hexadecimal characters; the date untouched.
  void ModifierLoginEnHexa(uint32_t ANumeroAuthentifiant, const Chaine& ALogin) override;
  // The password from its 56 hexadecimal characters; DateModifMDP := now.
  void ModifierMotDePasseEnHexa(uint32_t ANumeroAuthentifiant, const Chaine& AMotDePasse) override;
  void ModifierMasquerMotDePasse(uint32_t ANumeroAuthentifiant, bool AMasquerMotDePasse) override;
  void ModifierDateModifMDP(uint32_t ANumeroAuthentifiant, TDateTime ADate) override;
  // A holder moves from the old credential to the new one: nothing when
  // they are the same; "Modification impossible" when the new one already
  // has a holder; otherwise the old one, when live, deleted through this
  // interface (its holder re-equipped first).
  void FaireSurChangement(uint32_t AOldNumeroAuthentifiant, uint32_t ANewNumeroAuthentifiant) override;
  // In one transaction: the first holder of each holder field, visited
  // guardians, teachers, staff, pupils, inspectors, internship masters (own,
  // ENT, CAS, then the teachers' grade book), re-equipped through its
  // table's service with a new initial credential of the field's kind; then
  // the row deleted (refused while still referred to).
  void Supprimer(uint32_t ANumeroAuthentifiant) override;
  MK_OPERATIONS_GENEREES(TServiceAuthentifiant);

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

 private:
  TXiAuthentifiant& Xi() const;
};
