#pragma once
// TServiceSMSEnvoyeCP: the journal of the SMS sent, as every product keeps
// it: the template and the gateway's answer (status, error, cost) of a sent
// SMS changed, and the deletion of SMS one by one, by array or all of
// them. The sent-SMS table protects no row, so its checks only refuse
// numbers that designate no SMS.
//
// The array forms record each element's answered result (nil counting as a
// success) and each EResultat an element raises; any other exception leaves
// the loop and the method unchanged, the elements before it staying done.
//
// Created as it is, it registers IServiceSMSEnvoyeCP for every kind of
// client, replacing what the list held; the school's TServiceSMSEnvoye,
// the class the registry creates, registers its own interface instead. The
// tables are the base object's; the service keeps them by plain pointer as
// it keeps the base object. Main thread only.
#include <cstdint>

#include "services/framework/ServiceLocal.h"
#include "services/interfaces/ServiceCP_SMSEnvoye.h"

class TXiSMSEnvoyeCP;
class TXiSMSTypeCP;
struct TypeSMSEnvoyeCP;

class TServiceSMSEnvoyeCP : public TServiceCP, public virtual IServiceSMSEnvoyeCP {
  MK_CLASSE(TServiceSMSEnvoyeCP);

 public:
  // ASMSTypes, ASMSEnvoyes: the template and sent-SMS tables of ABase, the
  // school base object (on which the transactions open).
  TServiceSMSEnvoyeCP(TListeProxiesServicesInvocables* AListe, TXiSMSTypeCP* ASMSTypes, TXiSMSEnvoyeCP* ASMSEnvoyes,
                      TBaseXi* ABase);

  void EnregistrerProxies() override;

  // The step before an SMS's row goes, inside its deletion's transaction;
  // nothing here.
  virtual void AvantSuppression(uint32_t ANumeroSMSEnvoye);

  // ---- IServiceSMSEnvoyeCP (nil results)
  // The row read and written back with its template (0 clears it); no
  // modifiable check, the table checks the template exists.
  IPtr<IResultat> ModifierSMSType(uint32_t ANumeroSMSEnvoye, uint32_t ANumeroSMSType) override;
  IPtr<IResultat> ModifierSMSTypeTableau(TOpenArray<uint32_t> ATableauSMSEnvoyes, uint32_t ANumeroSMSType,
                                         TypeOptionOperationTableau AOption) override;
  // The row checked as modifiable, then its status code, error text and
  // cost written.
  IPtr<IResultat> ModifierEtat(uint32_t ANumeroSMSEnvoye, int32_t ACodeStatut, const Chaine& AErreur,
                               double ACout) override;
  // In one transaction: the row checked as deletable, AvantSuppression, the
  // row deleted.
  IPtr<IResultat> Supprimer(uint32_t ANumeroSMSEnvoye) override;
  IPtr<IResultat> SupprimerTableau(TOpenArray<uint32_t> ATableauSMSEnvoyes,
                                   TypeOptionOperationTableau AOption) override;
  // SupprimerTableau over every SMS of the table, in ascending number order.
  IPtr<IResultat> SupprimerTous(TypeOptionOperationTableau AOption) override;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

  // The body of the school's Creer, the genres given as the integers the
  // table stores: "Contexte d'appel incorrect" (EResultat) without a
  // telephone number, nothing written; otherwise the table's blank record
  // with the values given (status, error, cost and the extraction flag
  // left blank), its references checked, then created; its number.
  uint32_t CreerInterne(const Chaine& AJVSMID, TDateTime ADateEnvoi, int32_t AGenreCible, const Chaine& ANomCible,
                        const Chaine& ANomClasseCible, uint32_t ANumeroCible, int32_t AGenreDestinataire,
                        const Chaine& ANomDestinataire, const Chaine& ATelDestinataire, uint32_t ANumeroDestinataire,
                        const Chaine& ALibelleSMSType, uint32_t ANumeroSMSType, const Chaine& ATexte,
                        TypeProduitMessage AProduitEnvoyeur);

  TXiSMSEnvoyeCP& SMSEnvoyes() const { return *FSMSEnvoyes; }

  TXiSMSTypeCP* FSMSTypes;
  TXiSMSEnvoyeCP* FSMSEnvoyes;
};
