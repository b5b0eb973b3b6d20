#pragma once
// The text messages sent by the products, in the layer common to them: the
// gateway's identifier of the message (unique), when it was sent, the person
// it concerns and its recipient (names, class and telephone number kept at
// sending time, the rows 0 once the person is deleted), the template, the
// text, and the gateway's status and cost. The kinds of people are stored as
// signed 32-bit integers in the fields whose names begin with an underscore.
// No row is refused modification or deletion. Main thread only.
#include <cstdint>

#include "platform/Boolean.h"
#include "platform/DateHeure.h"
#include "platform/TableauDynamique.h"
#include "tables/common/ModeleTableTrv.h"
#include "tables/communication/Type_ProduitMessage.h"

class TXiSMSType;

struct TypeSMSEnvoyeCP {
  uint32_t Ident;
  // The message's identifier at the gateway, set by the sender.
  Chaine JVSMID;
  TDateTime DateEnvoi;
  int32_t _GenreCible;  // TypeGenreIndividuMessage
  Chaine NomCible;
  Chaine NomClasseCible;
  uint32_t NumeroCible;  // 0 when none or deleted
  int32_t _GenreDestinataire;  // TypeGenreIndividuMessage
  Chaine NomDestinataire;
  Chaine TelDestinataire;
  uint32_t NumeroDestinataire;  // 0 when none or deleted
  Chaine LibelleSMSType;
  uint32_t NumeroSMSType;  // TXiSMSType, 0 for none
  Chaine Texte;
  int32_t CodeStatut;
  Chaine Erreur;
  double Cout;
  TypeProduitMessage ProduitEnvoyeur;
  Boolean EstExtrait;
};
MK_TYPEINFO_RECORD(TypeSMSEnvoyeCP, MK_CHAMP(TypeSMSEnvoyeCP, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeSMSEnvoyeCP, JVSMID, &TypeInfo_String),
                   MK_CHAMP(TypeSMSEnvoyeCP, DateEnvoi, &TypeInfo_TDateTime),
                   MK_CHAMP(TypeSMSEnvoyeCP, _GenreCible, &TypeInfo_Integer),
                   MK_CHAMP(TypeSMSEnvoyeCP, NomCible, &TypeInfo_String),
                   MK_CHAMP(TypeSMSEnvoyeCP, NomClasseCible, &TypeInfo_String),
                   MK_CHAMP(TypeSMSEnvoyeCP, NumeroCible, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeSMSEnvoyeCP, _GenreDestinataire, &TypeInfo_Integer),
                   MK_CHAMP(TypeSMSEnvoyeCP, NomDestinataire, &TypeInfo_String),
                   MK_CHAMP(TypeSMSEnvoyeCP, TelDestinataire, &TypeInfo_String),
                   MK_CHAMP(TypeSMSEnvoyeCP, NumeroDestinataire, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeSMSEnvoyeCP, LibelleSMSType, &TypeInfo_String),
                   MK_CHAMP(TypeSMSEnvoyeCP, NumeroSMSType, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeSMSEnvoyeCP, Texte, &TypeInfo_String),
                   MK_CHAMP(TypeSMSEnvoyeCP, CodeStatut, &TypeInfo_Integer),
                   MK_CHAMP(TypeSMSEnvoyeCP, Erreur, &TypeInfo_String), MK_CHAMP(TypeSMSEnvoyeCP, Cout, &TypeInfo_Double),
                   MK_CHAMP(TypeSMSEnvoyeCP, ProduitEnvoyeur, &TypeInfo_TypeProduitMessage),
                   MK_CHAMP(TypeSMSEnvoyeCP, EstExtrait, &TypeInfo_Boolean));
MK_DECLARER_ARTICLE(TypeSMSEnvoyeCP);

class TXiSMSEnvoyeCP_Base : public TXiClientServeur<TypeSMSEnvoyeCP> {
  MK_CLASSE(TXiSMSEnvoyeCP_Base);

 public:
  explicit TXiSMSEnvoyeCP_Base(TXiSMSType* ASMSTypes);

  // The template, 0 allowed.
  void DeclarerReferences() override;

  TXiSMSType* FSMSTypes;
  TIndexComparaison<TypeSMSEnvoyeCP>* FIndexJVSMID;                    // 1, unique
  TIndexComparaison<TypeSMSEnvoyeCP>* FIndexDateEnvoi;                 // 2
  TIndexComparaison<TypeSMSEnvoyeCP>* FIndexStatut;                    // 3: CodeStatut, Erreur
  TIndexComparaison<TypeSMSEnvoyeCP>* FIndexGenreDestinataireDate;     // 4
  TIndexComparaison<TypeSMSEnvoyeCP>* FIndexGenreDestinataireNumero;   // 5
  TIndexComparaison<TypeSMSEnvoyeCP>* FIndexProduitDate;               // 6
  TIndexComparaison<TypeSMSEnvoyeCP>* FIndexDestinataireGenre;         // 7
  TIndexComparaison<TypeSMSEnvoyeCP>* FIndexCibleGenre;                // 8
  TIndexComparaison<TypeSMSEnvoyeCP>* FIndexSMSType;                   // 9
};

class TXiSMSEnvoyeCP : public TXiSMSEnvoyeCP_Base {
  MK_CLASSE(TXiSMSEnvoyeCP);

 public:
  explicit TXiSMSEnvoyeCP(TXiSMSType* ASMSTypes);

  // The messages sent from the template, ascending.
  void NumerosSMSDeSMSType(uint32_t ANumeroSMSType, TCardinalDynArray& ANumeros);
  // The messages to, respectively about, that person of that kind, ascending.
  void NumerosSMSDeDestinataire(uint32_t ANumero, int32_t AGenre, TCardinalDynArray& ANumeros);
  void NumerosSMSDeCible(uint32_t ANumero, int32_t AGenre, TCardinalDynArray& ANumeros);
};
