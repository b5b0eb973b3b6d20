#pragma once
// The relaxations of the timetable's diagnostics: one row per diagnostic,
// resource (teacher, group, class, class part or room, by kind) and subject
// for which the engine relaxes that diagnostic. No row may be modified; one
// built-in empty row (origin OCRAMR_Vide) may not be deleted either. Its
// number is kept by the table (0 when created and when emptied, given back
// at a rollback). Main thread only.
#include <cstdint>

#include "foundation/TypeListe.h"
#include "tables/common/ModeleTableTrv.h"
#include "tables/types/Type_Diagnostic.h"
#include "tables/common/Type_GenreRessource.h"

class TNumerosArticlesReserves;
class TXiClasse;
class TXiMatiere;

enum TypeOrigineCreationRelationAssouplissementMatiereRessource : uint8_t { OCRAMR_Utilisateur, OCRAMR_Vide };
MK_TYPEINFO_ENUMERATION(TypeOrigineCreationRelationAssouplissementMatiereRessource, u"OCRAMR_Utilisateur",
                        u"OCRAMR_Vide");

struct TypeRelationAssouplissementMatiereRessource {
  uint32_t Ident;
  TypeOrigineCreationRelationAssouplissementMatiereRessource OrigineCreation;
  // The diagnostic relaxed.
  TypeDiagnostic Diagnostic;
  TypeGenreRessource GenreRessource;
  // In the table of GenreRessource.
  uint32_t NumeroRessource;
  uint32_t NumeroMatiere;
};
MK_TYPEINFO_RECORD(TypeRelationAssouplissementMatiereRessource,
                   MK_CHAMP(TypeRelationAssouplissementMatiereRessource, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeRelationAssouplissementMatiereRessource, OrigineCreation,
                            &TypeInfo_TypeOrigineCreationRelationAssouplissementMatiereRessource),
                   MK_CHAMP(TypeRelationAssouplissementMatiereRessource, Diagnostic, &TypeInfo_TypeDiagnostic),
                   MK_CHAMP(TypeRelationAssouplissementMatiereRessource, GenreRessource,
                            &TypeInfo_TypeGenreRessource),
                   MK_CHAMP(TypeRelationAssouplissementMatiereRessource, NumeroRessource, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeRelationAssouplissementMatiereRessource, NumeroMatiere, &TypeInfo_Cardinal));
MK_DECLARER_ARTICLE(TypeRelationAssouplissementMatiereRessource);

class TXiRelationAssouplissementMatiereRessource_Base
    : public TXiClientServeur<TypeRelationAssouplissementMatiereRessource> {
  MK_CLASSE(TXiRelationAssouplissementMatiereRessource_Base);

 public:
  TXiRelationAssouplissementMatiereRessource_Base(TXiClasse* AClasses, TXiMatiere* AMatieres);

  // NumeroRessource refers, by GenreRessource, to the table the base
  // associates with the value.
  void DeclarerReferences() override;

  virtual TypeModeIndexation FiltreIndexConditionnel(const TypeRelationAssouplissementMatiereRessource& AArticle) = 0;

  TXiClasse* FClasses;
  TXiMatiere* FMatieres;
  // Diagnostic, Genre, Ressource, Matiere: unique.
  TIndexComparaison<TypeRelationAssouplissementMatiereRessource>* FIndexDiagnosticRessourceMatiere;
  // OrigineCreation: the built-in row.
  TIndexComparaison<TypeRelationAssouplissementMatiereRessource>* FIndexOrigineCreation;
  // Genre, Ressource: non-unique.
  TIndexComparaison<TypeRelationAssouplissementMatiereRessource>* FIndexRessource;
  // Matiere: non-unique.
  TIndexComparaison<TypeRelationAssouplissementMatiereRessource>* FIndexMatiere;
};

class TXiRelationAssouplissementMatiereRessource : public TXiRelationAssouplissementMatiereRessource_Base {
  MK_CLASSE(TXiRelationAssouplissementMatiereRessource);

 public:
  TXiRelationAssouplissementMatiereRessource(TXiClasse* AClasses, TXiMatiere* AMatieres);

  // No row may be modified.
  bool EstModifiable(uint32_t ANumero) override;
  // Every existing row but the empty one.
  bool EstSupprimable(uint32_t ANumero) override;
  // modeUnique for the empty row, modeNonIndexe for the others.
  TypeModeIndexation FiltreIndexConditionnel(const TypeRelationAssouplissementMatiereRessource& AArticle) override;

  // The row of that origin: the empty row (0 when absent) for OCRAMR_Vide,
  // always 0 for OCRAMR_Utilisateur.
  uint32_t NumeroRelationDOrigine(TypeOrigineCreationRelationAssouplissementMatiereRessource AOrigine);
  // The relaxations of the class (kind Classe).
  TypeListeCardinal NumerosRelationsDeClasse(uint32_t AClasse);
  TypeListeCardinal NumerosRelationsDeMatiere(uint32_t AMatiere);
  // Whether the record looks like the empty row: diagnostic DiagAucun, kind
  // Classe, the class table's empty class and the subject table's blank
  // subject, as those tables hold them now (its origin not looked at).
  bool EstRelationVide(const TypeRelationAssouplissementMatiereRessource& AArticle) const;

  // The number of the built-in empty row, 0 until the initial-row manager
  // sets it.
  uint32_t NumeroRelationVide() const;
  void SetNumeroRelationVide(uint32_t ANumero);

 private:
  TNumerosArticlesReserves* FNumeroRelationVide;  // owned by the table (a hook)
};
