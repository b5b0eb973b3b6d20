#pragma once
// The former pupils that history rows name: a surname, first name and date
// of birth (unique together, texts without regard to case) and a national
// pupil number that takes no part in the key. No restriction, no built-in
// row. Main thread only.
#include <cstdint>

#include "platform/DateHeure.h"
#include "tables/common/ModeleTableTrv.h"

struct TypeEleveHistorique {
  uint32_t Ident;
  Chaine Nom;
  Chaine Prenom;
  TDateTime DateDeNaissance;
  Chaine NumeroNational;
};
MK_TYPEINFO_RECORD(TypeEleveHistorique, MK_CHAMP(TypeEleveHistorique, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeEleveHistorique, Nom, &TypeInfo_String),
                   MK_CHAMP(TypeEleveHistorique, Prenom, &TypeInfo_String),
                   MK_CHAMP(TypeEleveHistorique, DateDeNaissance, &TypeInfo_TDateTime),
                   MK_CHAMP(TypeEleveHistorique, NumeroNational, &TypeInfo_String));
MK_DECLARER_ARTICLE(TypeEleveHistorique);

class TXiEleveHistorique_Base : public TXiClientServeur<TypeEleveHistorique> {
  MK_CLASSE(TXiEleveHistorique_Base);

 public:
  TXiEleveHistorique_Base();

  // The former pupil with that key, 0 when none.
  uint32_t NumeroEleveHistorique(const Chaine& ANom, const Chaine& APrenom, TDateTime ADateDeNaissance);

  // Nom, Prenom, DateDeNaissance
  TIndexComparaison<TypeEleveHistorique>* FIndexNomPrenomNaissance;  // unique
};

class TXiEleveHistorique : public TXiEleveHistorique_Base {
  MK_CLASSE(TXiEleveHistorique);

 public:
  TXiEleveHistorique();
};
