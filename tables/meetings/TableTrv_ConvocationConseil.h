#pragma once
// The people convoked to the class councils: for a council, a person of a
// kind (president, pupil, guardian, other staff; the kind chooses the table
// of the person's number) and whether attendance is compulsory. A person is
// convoked at most once per kind to a council, and a council has at most one
// president. No row is refused modification or deletion; the table keeps no
// state of its own. Main thread only.
#include <cstdint>

#include "foundation/TypeListe.h"
#include "platform/Boolean.h"
#include "tables/common/ModeleTableTrv.h"
#include "tables/meetings/Type_GenreConvocationConseil.h"

class TXiConseilDeClasse;
class TXiEleve;
class TXiPersonnel;
class TXiResponsable;

struct TypeConvocationConseil {
  uint32_t Ident;
  uint32_t NumeroConseil;  // TXiConseilDeClasse, never 0
  TypeGenreConvocationConseil GenreConvoque;
  // In the table of GenreConvoque; never 0.
  uint32_t NumeroConvoque;
  Boolean EstObligatoire;
};
MK_TYPEINFO_RECORD(TypeConvocationConseil, MK_CHAMP(TypeConvocationConseil, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeConvocationConseil, NumeroConseil, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeConvocationConseil, GenreConvoque, &TypeInfo_TypeGenreConvocationConseil),
                   MK_CHAMP(TypeConvocationConseil, NumeroConvoque, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeConvocationConseil, EstObligatoire, &TypeInfo_Boolean));
MK_DECLARER_ARTICLE(TypeConvocationConseil);

class TXiConvocationConseil_Base : public TXiClientServeur<TypeConvocationConseil> {
  MK_CLASSE(TXiConvocationConseil_Base);

 public:
  TXiConvocationConseil_Base(TXiConseilDeClasse* AConseils, TXiEleve* AEleves, TXiPersonnel* APersonnels,
                             TXiResponsable* AResponsables);

  // The council (0 not allowed); the convoked person, by GenreConvoque
  // (0 not allowed).
  void DeclarerReferences() override;
  // The class of a record in index 2 (council, kind).
  virtual TypeModeIndexation FiltreIndexConditionnel(const TypeConvocationConseil& AArticle) = 0;

  // The convocation of that person to that council, 0 when none.
  uint32_t NumeroConvocation(TypeGenreConvocationConseil AGenre, uint32_t ANumeroConvoque, uint32_t ANumeroConseil);

  TXiConseilDeClasse* FConseils;
  TXiEleve* FEleves;
  TXiPersonnel* FPersonnels;
  TXiResponsable* FResponsables;
  TIndexComparaison<TypeConvocationConseil>* FIndexConvoqueConseil;  // 1, unique: Genre, Convoque, Conseil
  TIndexComparaison<TypeConvocationConseil>* FIndexConseilGenre;     // 2, conditional
};

class TXiConvocationConseil : public TXiConvocationConseil_Base {
  MK_CLASSE(TXiConvocationConseil);

 public:
  TXiConvocationConseil(TXiConseilDeClasse* AConseils, TXiEleve* AEleves, TXiPersonnel* APersonnels,
                        TXiResponsable* AResponsables);

  // modeUnique for a president (one per council), modeNonUnique for the
  // others: every row is in the index.
  TypeModeIndexation FiltreIndexConditionnel(const TypeConvocationConseil& AArticle) override;

  // NumeroConvocation as a test: True and the number, or False and 0.
  bool ExisteConvocation(TypeGenreConvocationConseil AGenre, uint32_t ANumeroConvoque, uint32_t ANumeroConseil,
                         uint32_t& ANumero);
  // Every convocation of the person, by ascending council.
  TypeListeCardinal NumerosConvocationsDe(uint32_t ANumeroConvoque, TypeGenreConvocationConseil AGenre);
  // The council's convocations by kind (the president first), then by
  // article number.
  TypeListeCardinal NumerosConvocationsDeConseil(uint32_t ANumeroConseil);
  TypeListeCardinal NumerosConvocationsDeConseilEtGenre(uint32_t ANumeroConseil, TypeGenreConvocationConseil AGenre);
  // The person's convocations whose council exists and belongs to the
  // session, by ascending council.
  TypeListeCardinal NumerosConvocationsDansSession(uint32_t ANumeroSession, uint32_t ANumeroConvoque,
                                                   TypeGenreConvocationConseil AGenre);
};
