#pragma once
// A sample table unit written to the school table pattern, for the tests of
// the pattern: persons with a nested birth record, a quality (a reference to
// the qualities table, whose Docteur row they may not take), a person in
// charge (a reference to the table itself), a unique natural key, an index
// with a reversed field, a conditional index on a national identifier, a
// reserved empty person, defaults of a new row taken from another table, and
// finders.
#include "platform/DateHeure.h"
#include "tables/common/ModeleTableTrv.h"
#include "tables/common/NumerosArticlesReserves.h"

class TXiQualiteEssai;

struct TypeNaissanceEssai {
  TDateTime Date;
  Chaine Lieu;
};
MK_TYPEINFO_RECORD(TypeNaissanceEssai, MK_CHAMP(TypeNaissanceEssai, Date, &TypeInfo_TDateTime),
                   MK_CHAMP(TypeNaissanceEssai, Lieu, &TypeInfo_String));

struct TypePersonneEssai {
  uint32_t Ident;
  Chaine Nom;
  Chaine Prenom;
  TypeNaissanceEssai InfoNaissance;
  uint32_t NumeroQualite;
  uint32_t NumeroResponsable;
  Chaine IdentifiantNational;
  Boolean EstArchive;
  uint32_t IdPrv;
};
MK_TYPEINFO_RECORD(TypePersonneEssai, MK_CHAMP(TypePersonneEssai, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypePersonneEssai, Nom, &TypeInfo_String),
                   MK_CHAMP(TypePersonneEssai, Prenom, &TypeInfo_String),
                   MK_CHAMP(TypePersonneEssai, InfoNaissance, &TypeInfo_TypeNaissanceEssai),
                   MK_CHAMP(TypePersonneEssai, NumeroQualite, &TypeInfo_Cardinal),
                   MK_CHAMP(TypePersonneEssai, NumeroResponsable, &TypeInfo_Cardinal),
                   MK_CHAMP(TypePersonneEssai, IdentifiantNational, &TypeInfo_String),
                   MK_CHAMP(TypePersonneEssai, EstArchive, &TypeInfo_Boolean),
                   MK_CHAMP(TypePersonneEssai, IdPrv, &TypeInfo_Cardinal));
MK_DECLARER_ARTICLE(TypePersonneEssai);

class TXiPersonneEssai_Base : public TXiClientServeur<TypePersonneEssai> {
  MK_CLASSE(TXiPersonneEssai_Base);

 public:
  explicit TXiPersonneEssai_Base(TXiQualiteEssai* AQualites);

  void DeclarerReferences() override;
  void DeclarerValeursInterdites() override;
  virtual TypeModeIndexation ModeIndexationIdentifiantNational(const TypePersonneEssai& AArticle) = 0;

  TXiQualiteEssai* FQualites;
  TIndexComparaison<TypePersonneEssai>* FIndexNomPrenomNaissance;
  TIndexComparaison<TypePersonneEssai>* FIndexArchiveNomPrenom;
  TIndexComparaison<TypePersonneEssai>* FIndexQualite;
  TIndexComparaison<TypePersonneEssai>* FIndexIdentifiantNational;
};

class TXiPersonneEssai : public TXiPersonneEssai_Base {
  MK_CLASSE(TXiPersonneEssai);

 public:
  explicit TXiPersonneEssai(TXiQualiteEssai* AQualites);

  TypeModeIndexation ModeIndexationIdentifiantNational(const TypePersonneEssai& AArticle) override;
  void InitialiserArticle(TypePersonneEssai& AArticle) override;
  using TXiPersonneEssai_Base::InitialiserArticle;
  bool EstModifiable(uint32_t ANumero) override;
  bool EstSupprimable(uint32_t ANumero) override;

  uint32_t NumeroPersonneDeNomPrenomNaissance(const Chaine& ANom, const Chaine& APrenom, TDateTime ADate);
  uint32_t ChercherParNomPrenom(const Chaine& ANom, const Chaine& APrenom, bool ASansAccents);
  uint32_t NumeroPersonneDIdentifiantNational(const Chaine& AIdentifiant);
  TypeListeCardinal NumerosPersonnesDeQualite(uint32_t ANumeroQualite);
  bool EstPersonneVide(uint32_t ANumero) const { return FNumeroPersonneVide->Est(ANumero); }
  uint32_t GetPersonneVide() const { return FNumeroPersonneVide->Numero(); }
  // Set by the initial-articles manager once it has found or created the row.
  void SetPersonneVide(uint32_t ANumero) { FNumeroPersonneVide->SetNumero(ANumero); }

  TNumerosArticlesReserves* FNumeroPersonneVide;  // owned by the table (a hook)
};
