#pragma once
// The head offices of the companies that host internships: name, contact
// details, SIRET and URSSAF numbers, insurer and policy. No built-in row, no
// restriction. Main thread only.
#include <cstdint>

#include "tables/common/ModeleTableTrv.h"

class TXiCompagnieAssurance;
class TXiCoordonnees;

struct TypeSiegeSocial {
  uint32_t Ident;
  Chaine Nom;
  uint32_t NumeroCoordonnees;  // 0 for none
  Chaine NoSIRET;
  Chaine NoURSSAF;
  uint32_t NumeroCompagnieAssurance;  // 0 for none
  Chaine PoliceAssurance;
};
MK_TYPEINFO_RECORD(TypeSiegeSocial, MK_CHAMP(TypeSiegeSocial, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeSiegeSocial, Nom, &TypeInfo_String),
                   MK_CHAMP(TypeSiegeSocial, NumeroCoordonnees, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeSiegeSocial, NoSIRET, &TypeInfo_String),
                   MK_CHAMP(TypeSiegeSocial, NoURSSAF, &TypeInfo_String),
                   MK_CHAMP(TypeSiegeSocial, NumeroCompagnieAssurance, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeSiegeSocial, PoliceAssurance, &TypeInfo_String));
MK_DECLARER_ARTICLE(TypeSiegeSocial);

class TXiSiegeSocial_Base : public TXiClientServeur<TypeSiegeSocial> {
  MK_CLASSE(TXiSiegeSocial_Base);

 public:
  TXiSiegeSocial_Base(TXiCompagnieAssurance* ACompagniesAssurance, TXiCoordonnees* ACoordonnees);

  void DeclarerReferences() override;

  TXiCompagnieAssurance* FCompagniesAssurance;
  TXiCoordonnees* FCoordonnees;
  TIndexComparaison<TypeSiegeSocial>* FIndexNom;                 // non-unique
  TIndexComparaison<TypeSiegeSocial>* FIndexCompagnieAssurance;  // non-unique
  TIndexComparaison<TypeSiegeSocial>* FIndexCoordonnees;         // non-unique
};

class TXiSiegeSocial : public TXiSiegeSocial_Base {
  MK_CLASSE(TXiSiegeSocial);

 public:
  TXiSiegeSocial(TXiCompagnieAssurance* ACompagniesAssurance, TXiCoordonnees* ACoordonnees);
};
