#pragma once
// The staff functions (head, school-life adviser, social worker...), each of
// a genre. Five functions are predefined, one per origin 1 to 5; the
// initial-articles manager finds or creates them after each read of the base
// and protects them, and the table remembers which one is the teachers'
// function. The protection does not follow rollbacks; clearing the table
// forgets it. Main thread only.
#include <cstdint>

#include "tables/common/ModeleTableTrv.h"
#include "tables/people/Type_GenreFonctionPersonnel.h"
#include "tables/people/Type_OrigineCreationFonctionPersonnel.h"

class TArticlesProteges;

struct TypeFonctionPersonnel {
  uint32_t Ident;
  TypeOrigineCreationFonctionPersonnel OrigineCreation;
  Chaine Nom;
  TypeGenreFonctionPersonnel GenreFonction;
};
MK_TYPEINFO_RECORD(TypeFonctionPersonnel, MK_CHAMP(TypeFonctionPersonnel, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeFonctionPersonnel, OrigineCreation, &TypeInfo_TypeOrigineCreationFonctionPersonnel),
                   MK_CHAMP(TypeFonctionPersonnel, Nom, &TypeInfo_String),
                   MK_CHAMP(TypeFonctionPersonnel, GenreFonction, &TypeInfo_TypeGenreFonctionPersonnel));
MK_DECLARER_ARTICLE(TypeFonctionPersonnel);

class TXiFonctionPersonnel_Base : public TXiClientServeur<TypeFonctionPersonnel> {
  MK_CLASSE(TXiFonctionPersonnel_Base);

 public:
  TXiFonctionPersonnel_Base();

  virtual TypeModeIndexation ModeIndexationOrigineCreation(const TypeFonctionPersonnel& AArticle) = 0;

  TIndexComparaison<TypeFonctionPersonnel>* FIndexNom;              // unique
  TIndexComparaison<TypeFonctionPersonnel>* FIndexOrigineCreation;  // conditional
};

class TXiFonctionPersonnel : public TXiFonctionPersonnel_Base {
  MK_CLASSE(TXiFonctionPersonnel);

 public:
  TXiFonctionPersonnel();

  // modeUnique for the origins 1 to 5, modeNonIndexe for the functions made
  // by users.
  TypeModeIndexation ModeIndexationOrigineCreation(const TypeFonctionPersonnel& AArticle) override;
  // Made by a user, no name, genre FP_Autre.
  void InitialiserArticle(TypeFonctionPersonnel& AArticle) override;
  using TXiFonctionPersonnel_Base::InitialiserArticle;
  // False for the protected functions.
  bool EstModifiable(uint32_t ANumero) override;
  bool EstSupprimable(uint32_t ANumero) override;
  // Forgets the protected functions and the teachers' function.
  void Vider() override;

  // The function with exactly that name, 0 when none.
  uint32_t GetNumeroFonction(const Chaine& ANom);
  // The predefined function of that origin, 0 when none (or for
  // OCFP_Utilisateur).
  uint32_t GetNumeroFonctionDOrigine(TypeOrigineCreationFonctionPersonnel AOrigine);
  // Called by the initial-articles manager for each predefined function: an
  // existing function is protected, and remembered as the teachers' function
  // when its origin is OCFP_Professeur; a number that designates no function
  // is ignored.
  void ProtegerFonction(uint32_t ANumero);
  // The teachers' predefined function, 0 until it is protected.
  uint32_t NumeroFonctionProfesseur() const { return FNumeroFonctionProfesseur; }
  bool EstFonctionProtegee(uint32_t ANumero) const;

  // FP_Aucune when the number designates no function.
  TypeGenreFonctionPersonnel GetGenreFonction(uint32_t ANumero) const;
  bool EstFonctionDirection(uint32_t ANumero) const;
  // An existing function of one of the parents' information genres.
  bool EstFonctionInfosParents(uint32_t ANumero) const;

 private:
  TArticlesProteges* FFonctionsProtegees;  // owned by the table (a hook)
  uint32_t FNumeroFonctionProfesseur = 0;
};
