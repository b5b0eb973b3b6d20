#include "tables/internships/TableTrv_RelationSessionDeStageRessource.h"

#include "foundation/TypeEnsemble.h"
#include "tables/common/CleIndex.h"
#include "tables/structure/TableTrv_Classe.h"
#include "tables/structure/TableTrv_Groupe.h"
#include "tables/common/UtilitaireTrv_ReferenceRessource.h"
#include "tables/internships/TableTrv_SessionDeStage.h"

MK_DEFINIR_CLASSE(TXiRelationSessionDeStageRessource_Base, TXiClientServeur<TypeRelationSessionDeStageRessource>,
                  nullptr)
MK_DEFINIR_CLASSE(TXiRelationSessionDeStageRessource, TXiRelationSessionDeStageRessource_Base, nullptr)

TXiRelationSessionDeStageRessource_Base::TXiRelationSessionDeStageRessource_Base(TXiClasse* AClasses,
                                                                                 TXiGroupe* AGroupes,
                                                                                 TXiSessionDeStage* ASessions)
    : FClasses(AClasses), FGroupes(AGroupes), FSessions(ASessions) {
  FIndexSessionRessource = DeclarerIndex(true, {u"NumeroSessionDeStage", u"GenreRessource", u"NumeroRessource"});
  FIndexRessourceSession = DeclarerIndex(false, {u"GenreRessource", u"NumeroRessource", u"NumeroSessionDeStage"});
}

void TXiRelationSessionDeStageRessource_Base::DeclarerReferences() {
  TXiClientServeur<TypeRelationSessionDeStageRessource>::DeclarerReferences();
  DeclarerReference(u"NumeroSessionDeStage", FSessions, false);
  DeclarerReferenceRessource(this, u"NumeroRessource", u"GenreRessource", false);
}

void TXiRelationSessionDeStageRessource_Base::DeclarerValeursInterdites() {
  TXiClientServeur<TypeRelationSessionDeStageRessource>::DeclarerValeursInterdites();
  using G = TypeGenreRessource;
  // No empty row yet (a base without its built-in rows): nothing to forbid.
  if (FClasses != nullptr && FClasses->GetNumeroClasseVide() != 0)
    DeclarerValeurInterditePourGenre(this, u"NumeroRessource", static_cast<int64_t>(G::Classe),
                                     FClasses->GetNumeroClasseVide());
  if (FGroupes != nullptr && FGroupes->NumeroGroupeVide() != 0)
    DeclarerValeurInterditePourGenre(this, u"NumeroRessource", static_cast<int64_t>(G::Groupe),
                                     FGroupes->NumeroGroupeVide());
}

TXiRelationSessionDeStageRessource::TXiRelationSessionDeStageRessource(TXiClasse* AClasses, TXiGroupe* AGroupes,
                                                                       TXiSessionDeStage* ASessions)
    : TXiRelationSessionDeStageRessource_Base(AClasses, AGroupes, ASessions) {}

TCardinalDynArray TXiRelationSessionDeStageRessource::NumerosRelationsDeSession(uint32_t ANumeroSession) {
  return TableauNumerosDeCle(FIndexSessionRessource, {ANumeroSession});
}

TCardinalDynArray TXiRelationSessionDeStageRessource::NumerosRelationsDeRessource(uint32_t ANumeroRessource,
                                                                                  TypeGenreRessource AGenre) {
  return TableauNumerosDeCle(FIndexRessourceSession, {AGenre, ANumeroRessource});
}

TCardinalDynArray TXiRelationSessionDeStageRessource::NumerosSessionsDeRessource(uint32_t ANumeroRessource,
                                                                                 TypeGenreRessource AGenre) {
  TypeListeCardinal sessions;
  for (uint32_t numero : NumerosRelationsDeRessource(ANumeroRessource, AGenre))
    sessions.Ajouter(
        static_cast<const TypeRelationSessionDeStageRessource*>(RecordDeNumero(numero))->NumeroSessionDeStage);
  return sessions.VersTableau();
}

TCardinalDynArray TXiRelationSessionDeStageRessource::NumerosRessourcesDeSession(uint32_t ANumeroSession,
                                                                                 TypeGenreRessource AGenre) {
  TypeListeCardinal ressources;
  for (uint32_t numero : TableauNumerosDeCle(FIndexSessionRessource, {ANumeroSession, AGenre}))
    ressources.Ajouter(
        static_cast<const TypeRelationSessionDeStageRessource*>(RecordDeNumero(numero))->NumeroRessource);
  return ressources.VersTableau();
}

bool TXiRelationSessionDeStageRessource::EstClasseDeSession(uint32_t ANumeroClasse) {
  return ExisteCle(FIndexRessourceSession, {TypeGenreRessource::Classe, ANumeroClasse});
}
