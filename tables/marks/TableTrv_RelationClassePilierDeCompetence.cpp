#include "tables/marks/TableTrv_RelationClassePilierDeCompetence.h"

#include "foundation/TypeEnsemble.h"
#include "tables/common/CleIndex.h"
#include "tables/structure/TableTrv_Classe.h"
#include "tables/structure/TableTrv_PilierDeCompetence.h"
#include "tables/marks/TableTrv_Palier.h"

MK_DEFINIR_CLASSE(TXiRelationClassePilierDeCompetence_Base, TXiClientServeur<TypeRelationClassePilierDeCompetence>,
                  nullptr)
MK_DEFINIR_CLASSE(TXiRelationClassePilierDeCompetence, TXiRelationClassePilierDeCompetence_Base, nullptr)

namespace {

// The field of each link, ascending, once each.
TypeListeCardinal ValeursTriees(const TXiRelationClassePilierDeCompetence_Base& ATable,
                                const TypeListeCardinal& ARelations,
                                uint32_t TypeRelationClassePilierDeCompetence::*AChamp) {
  TypeEnsembleCardinal valeurs;
  for (int32_t i = 0; i < ARelations.Count(); ++i) valeurs.Ajouter(RecordDe(ATable, ARelations.Element(i)).*AChamp);
  TypeListeCardinal liste;
  for (int32_t i = 0; i < valeurs.Count(); ++i) liste.Ajouter(valeurs.Element(i));
  return liste;
}

}  // namespace

TXiRelationClassePilierDeCompetence_Base::TXiRelationClassePilierDeCompetence_Base(TXiClasse* AClasses,
                                                                                   TXiPalier* APaliers,
                                                                                   TXiPilierDeCompetence* APiliers)
    : FClasses(AClasses), FPaliers(APaliers), FPiliers(APiliers) {
  FIndexClassePilierPalier = DeclarerIndex(true, {u"NumeroClasse", u"NumeroPilierDeCompetence", u"NumeroPalier"});
  FIndexPilierPalierClasse = DeclarerIndex(false, {u"NumeroPilierDeCompetence", u"NumeroPalier", u"NumeroClasse"});
  FIndexPalier = DeclarerIndex(false, {u"NumeroPalier"});
}

void TXiRelationClassePilierDeCompetence_Base::DeclarerReferences() {
  TXiClientServeur<TypeRelationClassePilierDeCompetence>::DeclarerReferences();
  DeclarerReference(u"NumeroClasse", FClasses, false);
  DeclarerReference(u"NumeroPalier", FPaliers, false);
  DeclarerReference(u"NumeroPilierDeCompetence", FPiliers, false);
}

uint32_t TXiRelationClassePilierDeCompetence_Base::NumeroRelation(uint32_t ANumeroClasse, uint32_t ANumeroPilier,
                                                                  uint32_t ANumeroPalier) {
  return NumeroDeCle(FIndexClassePilierPalier, {ANumeroClasse, ANumeroPilier, ANumeroPalier});
}

TypeListeCardinal TXiRelationClassePilierDeCompetence_Base::NumerosRelationsDePilier(uint32_t ANumeroPilier) {
  return ListeNumerosDeCle(FIndexPilierPalierClasse, {ANumeroPilier});
}

TypeListeCardinal TXiRelationClassePilierDeCompetence_Base::NumerosRelationsDePilierEtPalier(uint32_t ANumeroPilier,
                                                                                             uint32_t ANumeroPalier) {
  return ListeNumerosDeCle(FIndexPilierPalierClasse, {ANumeroPilier, ANumeroPalier});
}

TypeListeCardinal TXiRelationClassePilierDeCompetence_Base::NumerosClassesDePilier(uint32_t ANumeroPilier) {
  TypeListeCardinal classes;
  const TypeListeCardinal relations = NumerosRelationsDePilier(ANumeroPilier);
  for (int32_t i = 0; i < relations.Count(); ++i) {
    const uint32_t classe = RecordDe(*this, relations.Element(i)).NumeroClasse;
    if (!classes.Contient(classe)) classes.Ajouter(classe);
  }
  return classes;
}

TXiRelationClassePilierDeCompetence::TXiRelationClassePilierDeCompetence(TXiClasse* AClasses, TXiPalier* APaliers,
                                                                         TXiPilierDeCompetence* APiliers)
    : TXiRelationClassePilierDeCompetence_Base(AClasses, APaliers, APiliers) {}

TypeListeCardinal TXiRelationClassePilierDeCompetence::NumerosRelationsDeClasse(uint32_t ANumeroClasse) {
  return ListeNumerosDeCle(FIndexClassePilierPalier, {ANumeroClasse});
}

TypeListeCardinal TXiRelationClassePilierDeCompetence::NumerosRelationsDeClasseEtPilier(uint32_t ANumeroClasse,
                                                                                        uint32_t ANumeroPilier) {
  return ListeNumerosDeCle(FIndexClassePilierPalier, {ANumeroClasse, ANumeroPilier});
}

TypeListeCardinal TXiRelationClassePilierDeCompetence::NumerosRelationsDeClasseEtPalier(uint32_t ANumeroClasse,
                                                                                        uint32_t ANumeroPalier) {
  TypeListeCardinal resultat;
  const TypeListeCardinal relations = NumerosRelationsDeClasse(ANumeroClasse);
  for (int32_t i = 0; i < relations.Count(); ++i)
    if (RecordDe(*this, relations.Element(i)).NumeroPalier == ANumeroPalier)
      resultat.Ajouter(relations.Element(i));
  return resultat;
}

TypeListeCardinal TXiRelationClassePilierDeCompetence::NumerosRelationsLVEDeClasse(uint32_t ANumeroClasse) {
  return NumerosRelationsDeClasseEtPilier(ANumeroClasse, FPiliers->GetPilierLVE());
}

TypeListeCardinal TXiRelationClassePilierDeCompetence::NumerosRelationsDePalier(uint32_t ANumeroPalier) {
  return ListeNumerosDeCle(FIndexPalier, {ANumeroPalier});
}

TypeListeCardinal TXiRelationClassePilierDeCompetence::NumerosPiliersDeClasse(uint32_t ANumeroClasse) {
  return ValeursTriees(*this, NumerosRelationsDeClasse(ANumeroClasse),
                       &TypeRelationClassePilierDeCompetence::NumeroPilierDeCompetence);
}

TypeListeCardinal TXiRelationClassePilierDeCompetence::NumerosPaliersDeClasseEtPilier(uint32_t ANumeroClasse,
                                                                                      uint32_t ANumeroPilier) {
  return ValeursTriees(*this, NumerosRelationsDeClasseEtPilier(ANumeroClasse, ANumeroPilier),
                       &TypeRelationClassePilierDeCompetence::NumeroPalier);
}

bool TXiRelationClassePilierDeCompetence::ClasseAvecRelation(uint32_t ANumeroClasse) {
  return ExisteCle(FIndexClassePilierPalier, {ANumeroClasse});
}

bool TXiRelationClassePilierDeCompetence::ClasseAvecPilier(uint32_t ANumeroClasse, uint32_t ANumeroPilier) {
  return ExisteCle(FIndexClassePilierPalier, {ANumeroClasse, ANumeroPilier});
}

bool TXiRelationClassePilierDeCompetence::ClasseAvecPalier(uint32_t ANumeroClasse, uint32_t ANumeroPalier) {
  return NumerosRelationsDeClasseEtPalier(ANumeroClasse, ANumeroPalier).Count() > 0;
}
