#pragma once
// The classes and groups that take part in an internship session: one row
// per session and resource (the kind is part of the key, so a class and a
// group of the same number are two resources). Once a base is read, the
// empty class and the empty group may not take part. Main thread only.
#include <cstdint>

#include "platform/TableauDynamique.h"
#include "tables/common/ModeleTableTrv.h"
#include "tables/common/Type_GenreRessource.h"

class TXiClasse;
class TXiGroupe;
class TXiSessionDeStage;

struct TypeRelationSessionDeStageRessource {
  uint32_t Ident;
  uint32_t NumeroSessionDeStage;
  TypeGenreRessource GenreRessource;  // Classe or Groupe
  uint32_t NumeroRessource;
};
MK_TYPEINFO_RECORD(TypeRelationSessionDeStageRessource,
                   MK_CHAMP(TypeRelationSessionDeStageRessource, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeRelationSessionDeStageRessource, NumeroSessionDeStage, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeRelationSessionDeStageRessource, GenreRessource, &TypeInfo_TypeGenreRessource),
                   MK_CHAMP(TypeRelationSessionDeStageRessource, NumeroRessource, &TypeInfo_Cardinal));
MK_DECLARER_ARTICLE(TypeRelationSessionDeStageRessource);

class TXiRelationSessionDeStageRessource_Base : public TXiClientServeur<TypeRelationSessionDeStageRessource> {
  MK_CLASSE(TXiRelationSessionDeStageRessource_Base);

 public:
  TXiRelationSessionDeStageRessource_Base(TXiClasse* AClasses, TXiGroupe* AGroupes, TXiSessionDeStage* ASessions);

  void DeclarerReferences() override;
  // The empty class (kind Classe) and the empty group (kind Groupe).
  void DeclarerValeursInterdites() override;

  TXiClasse* FClasses;
  TXiGroupe* FGroupes;
  TXiSessionDeStage* FSessions;
  TIndexComparaison<TypeRelationSessionDeStageRessource>* FIndexSessionRessource;  // unique
  TIndexComparaison<TypeRelationSessionDeStageRessource>* FIndexRessourceSession;
};

class TXiRelationSessionDeStageRessource : public TXiRelationSessionDeStageRessource_Base {
  MK_CLASSE(TXiRelationSessionDeStageRessource);

 public:
  TXiRelationSessionDeStageRessource(TXiClasse* AClasses, TXiGroupe* AGroupes, TXiSessionDeStage* ASessions);

  // The relations of a session, by kind then resource number.
  TCardinalDynArray NumerosRelationsDeSession(uint32_t ANumeroSession);
  // The relations of a class or group, by session number.
  TCardinalDynArray NumerosRelationsDeRessource(uint32_t ANumeroRessource, TypeGenreRessource AGenre);
  // The sessions of that class or group, in session-number order.
  TCardinalDynArray NumerosSessionsDeRessource(uint32_t ANumeroRessource, TypeGenreRessource AGenre);
  // The classes (or groups) of a session, in resource-number order.
  TCardinalDynArray NumerosRessourcesDeSession(uint32_t ANumeroSession, TypeGenreRessource AGenre);
  // The class takes part in at least one session (as a class).
  bool EstClasseDeSession(uint32_t ANumeroClasse);
};
