#pragma once
// The models of homework titles that teachers pick from: a teacher's own
// (labels unique per teacher) or common to every teacher (teacher 0). Five
// built-in models, unique in the conditional index on "OrigineCreation",
// are made by the storage layer and may be neither modified nor deleted.
// Main thread only.
#include <cstdint>

#include "platform/TableauDynamique.h"
#include "tables/common/ModeleTableTrv.h"
#include "tables/lesson-book/Type_GenreTravailAFaire.h"
#include "tables/lesson-book/Type_OrigineCreationModeleTravailAFaire.h"

class TXiProfesseur;

struct TypeModeleTravailAFaire {
  uint32_t Ident;
  TypeOrigineCreationModeleTravailAFaire OrigineCreation;
  uint32_t NumeroProfesseur;  // 0 for a model common to every teacher
  Chaine Libelle;
  TypeGenreTravailAFaire GenreTAF;  // kind of a homework made from the model
};
MK_TYPEINFO_RECORD(TypeModeleTravailAFaire, MK_CHAMP(TypeModeleTravailAFaire, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeModeleTravailAFaire, OrigineCreation, &TypeInfo_TypeOrigineCreationModeleTravailAFaire),
                   MK_CHAMP(TypeModeleTravailAFaire, NumeroProfesseur, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeModeleTravailAFaire, Libelle, &TypeInfo_String),
                   MK_CHAMP(TypeModeleTravailAFaire, GenreTAF, &TypeInfo_TypeGenreTravailAFaire));
MK_DECLARER_ARTICLE(TypeModeleTravailAFaire);

class TXiModeleTravailAFaire_Base : public TXiClientServeur<TypeModeleTravailAFaire> {
  MK_CLASSE(TXiModeleTravailAFaire_Base);

 public:
  explicit TXiModeleTravailAFaire_Base(TXiProfesseur* AProfesseurs);

  void DeclarerReferences() override;
  // modeUnique for the built-in models, modeNonIndexe for the users' ones.
  virtual TypeModeIndexation ModeIndexationOrigineCreation(const TypeModeleTravailAFaire& AArticle) = 0;

  TXiProfesseur* FProfesseurs;
  TIndexComparaison<TypeModeleTravailAFaire>* FIndexProfesseurLibelle;  // unique
  TIndexComparaison<TypeModeleTravailAFaire>* FIndexOrigineCreation;    // conditional: built-in rows
};

class TXiModeleTravailAFaire : public TXiModeleTravailAFaire_Base {
  MK_CLASSE(TXiModeleTravailAFaire);

 public:
  explicit TXiModeleTravailAFaire(TXiProfesseur* AProfesseurs);

  // Only an existing model created by a user.
  bool EstModifiable(uint32_t ANumero) override;
  bool EstSupprimable(uint32_t ANumero) override;
  TypeModeIndexation ModeIndexationOrigineCreation(const TypeModeleTravailAFaire& AArticle) override;

  // The models of one teacher (0: the common ones), by label.
  TCardinalDynArray NumerosModelesDeProfesseur(uint32_t ANumeroProfesseur);
  // The common models and the teacher's own, ascending without repeats.
  TCardinalDynArray NumerosModelesDeProfesseurEtCommuns(uint32_t ANumeroProfesseur);

  // The built-in origin a label stands for (not trimmed, compared without
  // regard to case); OCMTAF_Utilisateur for any other label. For models
  // stored before origins existed.
  static TypeOrigineCreationModeleTravailAFaire OrigineCreationDeLibelle(const Chaine& ALibelle);
};
