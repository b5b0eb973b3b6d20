#pragma once
// The server profiles of the users base: a named server listening on a TCP
// port for an associated base, on a host, loaded or in service. The table
// keeps the number of the current profile (set by the users base's
// initial-articles manager); it follows the table's transactions only when
// the users base's instanciator has set the copy flag. Main thread only.
#include <cstdint>

#include "platform/DateHeure.h"
#include "platform/SockAddrIn.h"
#include "tables/common/ModeleTableTrv.h"

struct TypeProfilServeur {
  uint32_t Ident;
  Chaine Nom;
  Chaine PortTcpEcoute;
  Chaine BaseAssociee;
  Chaine PosteHote;
  TSockAddrIn AdresseHote;
  Boolean Charge;
  Boolean EnService;
  Boolean Iconifier;
  Boolean DemarrerEnService;
  // When the profile was last put in service (kept with Charge and
  // EnService in the users-base stream's state block).
  TDateTime HeureActivation;
  Boolean Synchronise;
};
MK_TYPEINFO_RECORD(TypeProfilServeur, MK_CHAMP(TypeProfilServeur, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeProfilServeur, Nom, &TypeInfo_String),
                   MK_CHAMP(TypeProfilServeur, PortTcpEcoute, &TypeInfo_String),
                   MK_CHAMP(TypeProfilServeur, BaseAssociee, &TypeInfo_String),
                   MK_CHAMP(TypeProfilServeur, PosteHote, &TypeInfo_String),
                   MK_CHAMP(TypeProfilServeur, AdresseHote, &TypeInfo_TSockAddrIn),
                   MK_CHAMP(TypeProfilServeur, Charge, &TypeInfo_Boolean),
                   MK_CHAMP(TypeProfilServeur, EnService, &TypeInfo_Boolean),
                   MK_CHAMP(TypeProfilServeur, Iconifier, &TypeInfo_Boolean),
                   MK_CHAMP(TypeProfilServeur, DemarrerEnService, &TypeInfo_Boolean),
                   MK_CHAMP(TypeProfilServeur, HeureActivation, &TypeInfo_TDateTime),
                   MK_CHAMP(TypeProfilServeur, Synchronise, &TypeInfo_Boolean));
MK_DECLARER_ARTICLE(TypeProfilServeur);

class TXiProfilServeur : public TXiClientServeur<TypeProfilServeur> {
  MK_CLASSE(TXiProfilServeur);

 public:
  TXiProfilServeur();

  TEtatTransactionXi* CreerEtat() const override;
  void CopierEtat(TEtatTransactionXi& AEtat, TypeSensCopieEtat ASens) override;
  void Vider() override;
  void InitialiserArticle(TypeProfilServeur& AArticle) override;
  using TXiClientServeur<TypeProfilServeur>::InitialiserArticle;

  // The current profile, 0 until the initial-articles manager sets it.
  uint32_t GetNumeroProfilCourant() const { return FNumeroProfilCourant; }
  void SetNumeroProfilCourant(uint32_t ANumero) { FNumeroProfilCourant = ANumero; }
  bool CopieProfilCourant() const { return FCopieProfilCourant; }
  void SetCopieProfilCourant(bool ACopie) { FCopieProfilCourant = ACopie; }

  // Refresh of a live users base (SynchronisationTablesUTI.h).
  void Desynchroniser();
  void SupprimerNonSynchronises();
  void Fusionner(TXiProfilServeur* ASource);

  TIndexComparaison<TypeProfilServeur>* FIndexNom;
  TIndexComparaison<TypeProfilServeur>* FIndexPortTcpEcoute;
  TIndexComparaison<TypeProfilServeur>* FIndexEnServiceCharge;
  uint32_t FNumeroProfilCourant = 0;
  bool FCopieProfilCourant = false;
};
