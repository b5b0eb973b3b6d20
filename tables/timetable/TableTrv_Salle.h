#pragma once
// The school's rooms: a unique name, a number of occurrences (a room of more
// than one occurrence is a group of rooms, whose members the room-group table
// lists), a capacity, a site, the administrative-import room it corresponds
// to, an extraction flag, free information and the e-mail address of the
// person in charge. One built-in row, the room with an empty name, stands for
// no room: the initial-row manager hands its number to the table, which then
// refuses to modify or delete it; the number is 0 when the table is built or
// emptied and follows rollbacks. Main thread only.
#include <cstdint>

#include "tables/common/ModeleTableTrv.h"

class TNumerosArticlesReserves;
class TXiSalleGEP;
class TXiSite;

struct TypeSalle {
  uint32_t Ident;
  // Empty for the built-in empty room only.
  Chaine Nom;
  // Above 1: a group of rooms.
  int32_t NombreDOccurences;
  uint32_t Capacite;
  uint32_t NumeroSite;      // never 0
  uint32_t NumeroSalleGEP;  // 0 for none
  Boolean EstExtraite;
  Chaine Infos;
  Chaine EmailResponsable;
};
MK_TYPEINFO_RECORD(TypeSalle, MK_CHAMP(TypeSalle, Ident, &TypeInfo_Cardinal), MK_CHAMP(TypeSalle, Nom, &TypeInfo_String),
                   MK_CHAMP(TypeSalle, NombreDOccurences, &TypeInfo_Integer),
                   MK_CHAMP(TypeSalle, Capacite, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeSalle, NumeroSite, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeSalle, NumeroSalleGEP, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeSalle, EstExtraite, &TypeInfo_Boolean), MK_CHAMP(TypeSalle, Infos, &TypeInfo_String),
                   MK_CHAMP(TypeSalle, EmailResponsable, &TypeInfo_String));
MK_DECLARER_ARTICLE(TypeSalle);

class TXiSalle_Base : public TXiClientServeur<TypeSalle> {
  MK_CLASSE(TXiSalle_Base);

 public:
  // ASites must not be null: every new row reads the principal site.
  TXiSalle_Base(TXiSalleGEP* ASallesGEP, TXiSite* ASites);

  void DeclarerReferences() override;

  TXiSalleGEP* FSallesGEP;
  TXiSite* FSites;
  TIndexComparaison<TypeSalle>* FIndexNom;            // unique
  TIndexComparaison<TypeSalle>* FIndexExtraiteNom;    // "!EstExtraite", Nom: non-unique
  TIndexComparaison<TypeSalle>* FIndexSalleGEP;       // non-unique
  TIndexComparaison<TypeSalle>* FIndexSite;           // non-unique
};

class TXiSalle : public TXiSalle_Base {
  MK_CLASSE(TXiSalle);

 public:
  TXiSalle(TXiSalleGEP* ASallesGEP, TXiSite* ASites);

  // One occurrence, the principal site, no administrative-import room.
  void InitialiserArticle(TypeSalle& AArticle) override;
  using TXiSalle_Base::InitialiserArticle;
  // False for the empty room.
  bool EstModifiable(uint32_t ANumero) override;
  bool EstSupprimable(uint32_t ANumero) override;

  // The built-in empty room, 0 until the initial-row manager sets it.
  uint32_t NumeroSalleVide() const;
  void SetNumeroSalleVide(uint32_t ANumero);

  // The room of that name, 0 when none.
  uint32_t NumeroSalleDeNom(const Chaine& ANom);
  // The rooms bound to that administrative-import room, by article number.
  TypeListeCardinal NumerosSallesDeSalleGEP(uint32_t ANumeroSalleGEP);
  // The rooms of a site, by article number.
  TypeListeCardinal NumerosSallesDeSite(uint32_t ANumeroSite);
  // The room exists and has more than one occurrence.
  bool EstSalleMultiple(uint32_t ANumero) const;

 private:
  TNumerosArticlesReserves* FSalleVide;  // owned by the table (a hook)
};
