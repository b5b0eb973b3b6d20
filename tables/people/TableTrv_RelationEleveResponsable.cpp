#include "tables/people/TableTrv_RelationEleveResponsable.h"

#include "tables/common/CleIndex.h"
#include "tables/people/TableTrv_Eleve.h"
#include "tables/people/TableTrv_LienParente.h"
#include "tables/people/TableTrv_Responsable.h"

MK_DEFINIR_CLASSE(TXiRelationEleveResponsable_Base, TXiClientServeur<TypeRelationEleveResponsable>, nullptr)
MK_DEFINIR_CLASSE(TXiRelationEleveResponsable, TXiRelationEleveResponsable_Base, nullptr)

TXiRelationEleveResponsable_Base::TXiRelationEleveResponsable_Base(TXiEleve* AEleves, TXiLienParente* ALiensParente,
                                                                   TXiResponsable* AResponsables)
    : FEleves(AEleves), FLiensParente(ALiensParente), FResponsables(AResponsables) {
  FIndexEleveResponsable = DeclarerIndex(true, {u"NumeroEleve", u"NumeroResponsable"});
  FIndexResponsableEleve = DeclarerIndex(false, {u"NumeroResponsable", u"NumeroEleve"});
  FIndexEleveLegal = DeclarerIndexConditionnel<&TXiRelationEleveResponsable_Base::ModeIndexationResponsableLegal>(
      {u"NumeroEleve", u"ResponsableLegal"});
  FIndexLienParente = DeclarerIndex(false, {u"NumeroLienParente"});
}

void TXiRelationEleveResponsable_Base::DeclarerReferences() {
  TXiClientServeur<TypeRelationEleveResponsable>::DeclarerReferences();
  DeclarerReference(u"NumeroEleve", FEleves, false);
  DeclarerReference(u"NumeroLienParente", FLiensParente, true);
  DeclarerReference(u"NumeroResponsable", FResponsables, false);
}

uint32_t TXiRelationEleveResponsable_Base::NumeroRelation(uint32_t ANumeroEleve, uint32_t ANumeroResponsable) {
  return NumeroDeCle(FIndexEleveResponsable, {ANumeroEleve, ANumeroResponsable});
}

uint32_t TXiRelationEleveResponsable_Base::NumeroRelationDeResponsableLegal(uint32_t ANumeroEleve, uint32_t ARang) {
  // Rank 0 is shared by any number of relations of the pupil.
  if (ARang == 0) return 0;
  return NumeroDeCle(FIndexEleveLegal, {ANumeroEleve, ARang});
}

TypeListeCardinal TXiRelationEleveResponsable_Base::GetRelationsLegalesDEleve(uint32_t ANumeroEleve) {
  return ListeNumerosDeCle(FIndexEleveLegal, {ANumeroEleve});
}

TypeListeCardinal TXiRelationEleveResponsable_Base::GetRelationsDeResponsable(uint32_t ANumeroResponsable) {
  return ListeNumerosDeCle(FIndexResponsableEleve, {ANumeroResponsable});
}

TypeListeCardinal TXiRelationEleveResponsable_Base::GetRelationsDeLienParente(uint32_t ANumeroLienParente) {
  return ListeNumerosDeCle(FIndexLienParente, {ANumeroLienParente});
}

TypeListeCardinal TXiRelationEleveResponsable_Base::GetResponsablesDEleve(uint32_t ANumeroEleve) {
  TypeListeCardinal responsables;
  const TypeListeCardinal relations = ListeNumerosDeCle(FIndexEleveResponsable, {ANumeroEleve});
  for (int32_t i = 0; i < relations.Count(); ++i)
    responsables.Ajouter(
        static_cast<const TypeRelationEleveResponsable*>(RecordDeNumero(relations.Element(i)))->NumeroResponsable);
  return responsables;
}

TypeListeCardinal TXiRelationEleveResponsable_Base::GetElevesDeResponsable(uint32_t ANumeroResponsable) {
  TypeListeCardinal eleves;
  const TypeListeCardinal relations = ListeNumerosDeCle(FIndexResponsableEleve, {ANumeroResponsable});
  for (int32_t i = 0; i < relations.Count(); ++i)
    eleves.Ajouter(static_cast<const TypeRelationEleveResponsable*>(RecordDeNumero(relations.Element(i)))->NumeroEleve);
  return eleves;
}

TXiRelationEleveResponsable::TXiRelationEleveResponsable(TXiEleve* AEleves, TXiLienParente* ALiensParente,
                                                         TXiResponsable* AResponsables)
    : TXiRelationEleveResponsable_Base(AEleves, ALiensParente, AResponsables) {}

TypeModeIndexation TXiRelationEleveResponsable::ModeIndexationResponsableLegal(
    const TypeRelationEleveResponsable& AArticle) {
  return AArticle.ResponsableLegal != 0 ? modeUnique : modeNonUnique;
}

bool TXiRelationEleveResponsable::ExisteRelation(uint32_t ANumeroEleve, uint32_t ANumeroResponsable) {
  return NumeroRelation(ANumeroEleve, ANumeroResponsable) != 0;
}

uint32_t TXiRelationEleveResponsable::NumeroResponsableLegal(uint32_t ANumeroEleve, uint32_t ARang) {
  const uint32_t relation = NumeroRelationDeResponsableLegal(ANumeroEleve, ARang);
  if (relation == 0) return 0;
  return static_cast<const TypeRelationEleveResponsable*>(RecordDeNumero(relation))->NumeroResponsable;
}

uint32_t TXiRelationEleveResponsable::NumeroPremierResponsableLegal(uint32_t ANumeroEleve) {
  return NumeroResponsableLegal(ANumeroEleve, 1);
}

uint32_t TXiRelationEleveResponsable::NumeroSecondResponsableLegal(uint32_t ANumeroEleve) {
  return NumeroResponsableLegal(ANumeroEleve, 2);
}

int32_t TXiRelationEleveResponsable::NombreElevesDeResponsable(uint32_t ANumeroResponsable) {
  return GetElevesDeResponsable(ANumeroResponsable).Count();
}

TypeListeCardinal TXiRelationEleveResponsable::GetElevesDontResponsableLegal(uint32_t ANumeroResponsable) {
  TypeListeCardinal eleves;
  const TypeListeCardinal relations = GetRelationsDeResponsable(ANumeroResponsable);
  for (int32_t i = 0; i < relations.Count(); ++i) {
    const auto* relation = static_cast<const TypeRelationEleveResponsable*>(RecordDeNumero(relations.Element(i)));
    if (relation->ResponsableLegal == 1 || relation->ResponsableLegal == 2) eleves.Ajouter(relation->NumeroEleve);
  }
  return eleves;
}

TypeListeCardinal TXiRelationEleveResponsable::GetResponsablesDEleveParRang(uint32_t ANumeroEleve, int32_t AGenre) {
  TypeListeCardinal responsables;
  if (AGenre < 0 || AGenre > 3) return responsables;
  const TypeListeCardinal relations = GetRelationsLegalesDEleve(ANumeroEleve);
  for (int32_t i = 0; i < relations.Count(); ++i) {
    const auto* relation = static_cast<const TypeRelationEleveResponsable*>(RecordDeNumero(relations.Element(i)));
    const uint32_t rang = relation->ResponsableLegal;
    const bool retenu = AGenre == 3 ? (rang == 1 || rang == 2) : rang == static_cast<uint32_t>(AGenre);
    if (retenu) responsables.Ajouter(relation->NumeroResponsable);
  }
  return responsables;
}

bool TXiRelationEleveResponsable::AvecDeuxResponsablesLegaux(uint32_t ANumeroEleve) {
  return GetResponsablesDEleveParRang(ANumeroEleve, 3).Count() == 2;
}

TypeListeCardinal TXiRelationEleveResponsable::GetResponsablesLegauxDEleve(uint32_t ANumeroEleve, uint32_t ARang) {
  TypeListeCardinal responsables;
  const TypeListeCardinal relations = GetRelationsLegalesDEleve(ANumeroEleve);
  for (int32_t i = 0; i < relations.Count(); ++i) {
    const auto* relation = static_cast<const TypeRelationEleveResponsable*>(RecordDeNumero(relations.Element(i)));
    if (relation->ResponsableLegal == ARang) responsables.Ajouter(relation->NumeroResponsable);
  }
  return responsables;
}

bool TXiRelationEleveResponsable::EstDestinataireInfosEleve(uint32_t ANumeroResponsable, uint32_t ANumeroEleve) {
  const uint32_t relation = NumeroRelation(ANumeroEleve, ANumeroResponsable);
  return relation != 0 &&
         static_cast<const TypeRelationEleveResponsable*>(RecordDeNumero(relation))->DestinataireInfosEleve;
}

bool TXiRelationEleveResponsable::SansResponsableJoignableParSMS(uint32_t ANumeroEleve) {
  const TypeListeCardinal responsables = GetResponsablesDEleve(ANumeroEleve);
  for (int32_t i = 0; i < responsables.Count(); ++i) {
    const uint32_t responsable = responsables.Element(i);
    if (EstDestinataireInfosEleve(responsable, ANumeroEleve) && FResponsables->ArticleExiste(responsable) &&
        FResponsables->SMSAutorise(responsable) && FResponsables->AvecTelephonePortable(responsable))
      return false;
  }
  return true;
}
