#pragma once
// The assessments: each belongs to a teaching service and carries its date,
// coefficient, scale and the flags that decide how its marks count in the
// averages, with the class's average and mean gaps once computed. No two
// assessments of one service share their creation instant (to the
// millisecond). No built-in row, no restriction. Main thread only.
#include <cstdint>

#include "foundation/TypeListe.h"
#include "platform/DateHeure.h"
#include "platform/Guid.h"
#include "tables/common/ModeleTableTrv.h"
#include "tables/types/Type_Note.h"

class TXiService;

struct TypeDevoir {
  uint32_t Ident;
  TGUID IdentifiantGUID;  // unique in the table
  uint32_t NumeroService;  // required
  TDateTime DateDevoir;
  TypeNote Coefficient;  // mark-format word read without sign
  Chaine NatureDevoir;
  TypeNote Moyenne;  // cNoteIndefinie (-2) until computed
  TypeNote EcartSup;
  TypeNote EcartInf;
  Boolean Verrouille;
  Boolean Facultatif;
  Boolean Bonus;
  Boolean EstExtraitListe;
  Boolean EstExtraitPeriode;
  Chaine Commentaire;
  TypeNote Bareme;  // mark-format word read without sign
  Boolean RamenerSur20;
  Boolean ModificationClient;
  TDateTime DateCreation;  // to the millisecond; unique within a service
  TDateTime DatePublication;
};
MK_TYPEINFO_RECORD(TypeDevoir, MK_CHAMP(TypeDevoir, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeDevoir, IdentifiantGUID, &TypeInfo_TGUID),
                   MK_CHAMP(TypeDevoir, NumeroService, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeDevoir, DateDevoir, &TypeInfo_TDateTime),
                   MK_CHAMP(TypeDevoir, Coefficient, &TypeInfo_Word),
                   MK_CHAMP(TypeDevoir, NatureDevoir, &TypeInfo_String),
                   MK_CHAMP(TypeDevoir, Moyenne, &TypeInfo_Word), MK_CHAMP(TypeDevoir, EcartSup, &TypeInfo_Word),
                   MK_CHAMP(TypeDevoir, EcartInf, &TypeInfo_Word),
                   MK_CHAMP(TypeDevoir, Verrouille, &TypeInfo_Boolean),
                   MK_CHAMP(TypeDevoir, Facultatif, &TypeInfo_Boolean), MK_CHAMP(TypeDevoir, Bonus, &TypeInfo_Boolean),
                   MK_CHAMP(TypeDevoir, EstExtraitListe, &TypeInfo_Boolean),
                   MK_CHAMP(TypeDevoir, EstExtraitPeriode, &TypeInfo_Boolean),
                   MK_CHAMP(TypeDevoir, Commentaire, &TypeInfo_String), MK_CHAMP(TypeDevoir, Bareme, &TypeInfo_Word),
                   MK_CHAMP(TypeDevoir, RamenerSur20, &TypeInfo_Boolean),
                   MK_CHAMP(TypeDevoir, ModificationClient, &TypeInfo_Boolean),
                   MK_CHAMP(TypeDevoir, DateCreation, &TypeInfo_TDateTime),
                   MK_CHAMP(TypeDevoir, DatePublication, &TypeInfo_TDateTime));
MK_DECLARER_ARTICLE(TypeDevoir);

class TXiDevoir_Base : public TXiClientServeur<TypeDevoir> {
  MK_CLASSE(TXiDevoir_Base);

 public:
  explicit TXiDevoir_Base(TXiService* AServices);

  void DeclarerReferences() override;

  TXiService* FServices;
  TIndexComparaison<TypeDevoir>* FIndexServiceDate;          // non-unique
  TIndexComparaison<TypeDevoir>* FIndexDate;                 // non-unique
  TIndexComparaison<TypeDevoir>* FIndexExtrait;              // non-unique, the selected first
  TIndexComparaison<TypeDevoir>* FIndexDateCreationService;  // non-unique
  TIndexComparaison<TypeDevoir>* FIndexIdentifiantGUID;      // unique
};

class TXiDevoir : public TXiDevoir_Base {
  MK_CLASSE(TXiDevoir);

 public:
  explicit TXiDevoir(TXiService* AServices);

  // A fresh GUID, average -2, gaps 0, selected in the list and the period.
  void InitialiserArticle(TypeDevoir& AArticle) override;
  using TXiDevoir_Base::InitialiserArticle;

  // The service's assessments in date order; empty when none.
  TypeListeCardinal NumerosDevoirsDeService(uint32_t ANumeroService);
  int32_t NombreDevoirsDeService(uint32_t ANumeroService);
  // The assessment of the service created at exactly that instant; 0 when none.
  uint32_t NumeroDevoirDeDateCreation(uint32_t ANumeroService, TDateTime ADateCreation);
  // Gives AArticle a creation instant that no other assessment of its service
  // holds (ANumero: the assessment the record belongs to, 0 for a new one).
  // Blocks about 1 millisecond per retry.
  void RendreDateCreationUnique(TypeDevoir& AArticle, uint32_t ANumero);
};
