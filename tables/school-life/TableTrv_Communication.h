#pragma once
// The communications recorded with a pupil's family: when, through which
// medium, by which staff member, the letter sent or SMS template used, with
// whom and what was said. No built-in row, no restriction. Main thread only.
#include <cstdint>

#include "platform/DateHeure.h"
#include "platform/TableauDynamique.h"
#include "tables/common/ModeleTableTrv.h"

class TXiEleve;
class TXiLettreEnvoyee;
class TXiMedia;
class TXiPersonnel;
class TXiSMSType;

struct TypeCommunication {
  uint32_t Ident;
  uint32_t NumeroEleve;  // required
  TDateTime Date;
  uint32_t NumeroMedia;          // 0 for none
  uint32_t NumeroPersonnel;      // 0 for none
  uint32_t NumeroLettreEnvoyee;  // 0 for none
  uint32_t NumeroSMSType;        // 0 for none
  Chaine Interlocuteur;
  Chaine Commentaire;
  Boolean PublicationWeb;
};
MK_TYPEINFO_RECORD(TypeCommunication, MK_CHAMP(TypeCommunication, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeCommunication, NumeroEleve, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeCommunication, Date, &TypeInfo_TDateTime),
                   MK_CHAMP(TypeCommunication, NumeroMedia, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeCommunication, NumeroPersonnel, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeCommunication, NumeroLettreEnvoyee, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeCommunication, NumeroSMSType, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeCommunication, Interlocuteur, &TypeInfo_String),
                   MK_CHAMP(TypeCommunication, Commentaire, &TypeInfo_String),
                   MK_CHAMP(TypeCommunication, PublicationWeb, &TypeInfo_Boolean));
MK_DECLARER_ARTICLE(TypeCommunication);

class TXiCommunication_Base : public TXiClientServeur<TypeCommunication> {
  MK_CLASSE(TXiCommunication_Base);

 public:
  TXiCommunication_Base(TXiEleve* AEleves, TXiLettreEnvoyee* ALettresEnvoyees, TXiMedia* AMedias,
                        TXiPersonnel* APersonnels, TXiSMSType* ASMSTypes);

  void DeclarerReferences() override;

  TXiEleve* FEleves;
  TXiLettreEnvoyee* FLettresEnvoyees;
  TXiMedia* FMedias;
  TXiPersonnel* FPersonnels;
  TXiSMSType* FSMSTypes;
  TIndexComparaison<TypeCommunication>* FIndexDate;                    // 1
  TIndexComparaison<TypeCommunication>* FIndexEleveDate;               // 2
  TIndexComparaison<TypeCommunication>* FIndexEleveLettreEnvoyeeDate;  // 3
  TIndexComparaison<TypeCommunication>* FIndexLettreEnvoyee;           // 4
  TIndexComparaison<TypeCommunication>* FIndexMedia;                   // 5
  TIndexComparaison<TypeCommunication>* FIndexPersonnel;               // 6
  TIndexComparaison<TypeCommunication>* FIndexSMSType;                 // 7
};

class TXiCommunication : public TXiCommunication_Base {
  MK_CLASSE(TXiCommunication);

 public:
  TXiCommunication(TXiEleve* AEleves, TXiLettreEnvoyee* ALettresEnvoyees, TXiMedia* AMedias, TXiPersonnel* APersonnels,
                   TXiSMSType* ASMSTypes);

  // The pupil's communications, by sent letter then date.
  TCardinalDynArray NumerosCommunicationsDEleve(uint32_t ANumeroEleve);
  // Ascending.
  TCardinalDynArray NumerosCommunicationsDeLettreEnvoyee(uint32_t ANumero);
  TCardinalDynArray NumerosCommunicationsDeMedia(uint32_t ANumero);
  TCardinalDynArray NumerosCommunicationsDePersonnel(uint32_t ANumero);
  // The communication and its medium exist and the medium is not one used
  // to send (the family contacted the school).
  bool EstMediaHorsEnvoi(uint32_t ANumero);
};
