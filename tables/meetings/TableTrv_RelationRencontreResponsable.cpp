#include "tables/meetings/TableTrv_RelationRencontreResponsable.h"

#include "tables/common/CleIndex.h"
#include "tables/people/TableTrv_Responsable.h"
#include "tables/meetings/TableTrv_Rencontre.h"

MK_DEFINIR_CLASSE(TXiRelationRencontreResponsable_Base, TXiClientServeur<TypeRelationRencontreResponsable>, nullptr)
MK_DEFINIR_CLASSE(TXiRelationRencontreResponsable, TXiRelationRencontreResponsable_Base, nullptr)

TXiRelationRencontreResponsable_Base::TXiRelationRencontreResponsable_Base(TXiRencontre* ARencontres,
                                                                           TXiResponsable* AResponsables)
    : FRencontres(ARencontres), FResponsables(AResponsables) {
  FIndexRencontreResponsable = DeclarerIndex(true, {u"NumeroRencontre", u"NumeroResponsable"});
  FIndexResponsableRencontre = DeclarerIndex(false, {u"NumeroResponsable", u"NumeroRencontre"});
}

void TXiRelationRencontreResponsable_Base::DeclarerReferences() {
  TXiClientServeur<TypeRelationRencontreResponsable>::DeclarerReferences();
  DeclarerReference(u"NumeroRencontre", FRencontres, false);
  DeclarerReference(u"NumeroResponsable", FResponsables, false);
}

TypeListeCardinal TXiRelationRencontreResponsable_Base::NumerosRelationsDeRencontre(uint32_t ANumeroRencontre) {
  return ListeNumerosDeCle(FIndexRencontreResponsable, {ANumeroRencontre});
}

TypeListeCardinal TXiRelationRencontreResponsable_Base::NumerosRelationsDeResponsable(uint32_t ANumeroResponsable) {
  return ListeNumerosDeCle(FIndexResponsableRencontre, {ANumeroResponsable});
}

TXiRelationRencontreResponsable::TXiRelationRencontreResponsable(TXiRencontre* ARencontres,
                                                                 TXiResponsable* AResponsables)
    : TXiRelationRencontreResponsable_Base(ARencontres, AResponsables) {}

TypeListeCardinal TXiRelationRencontreResponsable::NumerosResponsablesDeRencontre(uint32_t ANumeroRencontre) {
  TypeListeCardinal responsables;
  const TypeListeCardinal relations = NumerosRelationsDeRencontre(ANumeroRencontre);
  for (int32_t i = 0; i < relations.Count(); ++i)
    responsables.Ajouter(RecordDe(*this, relations.Element(i)).NumeroResponsable);
  return responsables;
}

TypeListeCardinal TXiRelationRencontreResponsable::NumerosRencontresDeResponsable(uint32_t ANumeroResponsable) {
  TypeListeCardinal rencontres;
  const TypeListeCardinal relations = NumerosRelationsDeResponsable(ANumeroResponsable);
  for (int32_t i = 0; i < relations.Count(); ++i)
    rencontres.Ajouter(RecordDe(*this, relations.Element(i)).NumeroRencontre);
  return rencontres;
}

bool TXiRelationRencontreResponsable::EstResponsableDeRencontre(uint32_t ANumeroRencontre,
                                                                uint32_t ANumeroResponsable) {
  return NumeroRelation(ANumeroRencontre, ANumeroResponsable) != 0;
}

TypeListeCardinal TXiRelationRencontreResponsable::NumerosRencontresDeResponsablePourEleve(uint32_t ANumeroResponsable,
                                                                                          uint32_t ANumeroEleve,
                                                                                          uint32_t ANumeroSession) {
  TypeListeCardinal rencontres;
  const TypeListeCardinal relations = NumerosRelationsDeResponsable(ANumeroResponsable);
  for (int32_t i = 0; i < relations.Count(); ++i) {
    const uint32_t numeroRencontre = RecordDe(*this, relations.Element(i)).NumeroRencontre;
    TypeRencontre rencontre;
    // Raises EExceptionArticleInexistant for a link to a meeting that no
    // longer exists.
    FRencontres->LireArticle(numeroRencontre, rencontre);
    if (rencontre.NumeroEleve == ANumeroEleve && rencontre.NumeroSessionRencontre == ANumeroSession)
      rencontres.Ajouter(numeroRencontre);
  }
  return rencontres;
}

uint32_t TXiRelationRencontreResponsable::NumeroRelation(uint32_t ANumeroRencontre, uint32_t ANumeroResponsable) {
  return NumeroDeCle(FIndexRencontreResponsable, {ANumeroRencontre, ANumeroResponsable});
}
