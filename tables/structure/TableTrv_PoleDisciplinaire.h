#pragma once
// The discipline poles with their coordinating teacher. The empty pole
// (origin OCPD_Vide) and three example poles are built in, each at most once
// (conditional index on "OrigineCreation"); the default-row step gives the
// table the number of its empty pole, which may be neither modified nor
// deleted. Main thread only.
#include <cstdint>

#include "platform/TableauDynamique.h"
#include "tables/common/ModeleTableTrv.h"

class TNumerosArticlesReserves;
class TXiProfesseur;

enum TypeOrigineCreationPoleDisciplinaire : uint8_t {
  OCPD_Utilisateur,
  OCPD_Vide,
  OCPD_Expl_Artistique,
  OCPD_Expl_Litteraire,
  OCPD_Expl_Scientifique,
};
MK_TYPEINFO_ENUMERATION(TypeOrigineCreationPoleDisciplinaire, u"OCPD_Utilisateur", u"OCPD_Vide",
                        u"OCPD_Expl_Artistique", u"OCPD_Expl_Litteraire", u"OCPD_Expl_Scientifique");

struct TypePoleDisciplinaire {
  uint32_t Ident;
  TypeOrigineCreationPoleDisciplinaire OrigineCreation;
  Chaine Libelle;
  uint32_t NumeroCoordinateur;  // TXiProfesseur, 0 for none
};
MK_TYPEINFO_RECORD(TypePoleDisciplinaire, MK_CHAMP(TypePoleDisciplinaire, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypePoleDisciplinaire, OrigineCreation, &TypeInfo_TypeOrigineCreationPoleDisciplinaire),
                   MK_CHAMP(TypePoleDisciplinaire, Libelle, &TypeInfo_String),
                   MK_CHAMP(TypePoleDisciplinaire, NumeroCoordinateur, &TypeInfo_Cardinal));
MK_DECLARER_ARTICLE(TypePoleDisciplinaire);

class TXiPoleDisciplinaire_Base : public TXiClientServeur<TypePoleDisciplinaire> {
  MK_CLASSE(TXiPoleDisciplinaire_Base);

 public:
  explicit TXiPoleDisciplinaire_Base(TXiProfesseur* AProfesseurs);

  // The coordinator, 0 allowed.
  void DeclarerReferences() override;
  // Class of a record in index 3: unique for a built-in origin, out otherwise.
  virtual TypeModeIndexation FiltreIndexConditionnel(const TypePoleDisciplinaire& AArticle) = 0;

  // The poles that the teacher coordinates.
  void NumerosPolesDeCoordinateur(uint32_t ANumeroProf, TCardinalDynArray& ANumeros);

  TXiProfesseur* FProfesseurs;
  TIndexComparaison<TypePoleDisciplinaire>* FIndexLibelle;          // 1, unique
  TIndexComparaison<TypePoleDisciplinaire>* FIndexCoordinateur;     // 2
  TIndexComparaison<TypePoleDisciplinaire>* FIndexOrigineCreation;  // 3, conditional
};

class TXiPoleDisciplinaire : public TXiPoleDisciplinaire_Base {
  MK_CLASSE(TXiPoleDisciplinaire);

 public:
  explicit TXiPoleDisciplinaire(TXiProfesseur* AProfesseurs);

  // Unique for the origins 1 to 4, out for OCPD_Utilisateur.
  TypeModeIndexation FiltreIndexConditionnel(const TypePoleDisciplinaire& AArticle) override;
  // Cleared, origin OCPD_Utilisateur.
  void InitialiserArticle(TypePoleDisciplinaire& AArticle) override;
  // False for the reserved empty pole and for a number that designates no pole.
  bool EstModifiable(uint32_t ANumero) override;
  bool EstSupprimable(uint32_t ANumero) override;

  // The reserved empty pole: 0 until the default-row step sets it, back to
  // 0 when the table is emptied.
  uint32_t GetNumeroPoleVide() const;
  void SetNumeroPoleVide(uint32_t ANumero);

 private:
  TNumerosArticlesReserves* FPoleVide;  // owned by the table (a hook)
};
