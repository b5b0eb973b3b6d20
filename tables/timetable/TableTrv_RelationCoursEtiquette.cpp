#include "tables/timetable/TableTrv_RelationCoursEtiquette.h"

#include "foundation/TypeEnsemble.h"
#include "tables/common/CleIndex.h"
#include "tables/timetable/TableTrv_Cours.h"
#include "tables/timetable/TableTrv_EtiquetteCours.h"

MK_DEFINIR_CLASSE(TXiRelationCoursEtiquette_Base, TXiClientServeur<TypeRelationCoursEtiquette>, nullptr)
MK_DEFINIR_CLASSE(TXiRelationCoursEtiquette, TXiRelationCoursEtiquette_Base, nullptr)

TXiRelationCoursEtiquette_Base::TXiRelationCoursEtiquette_Base(TXiCours* ACours, TXiEtiquetteCours* AEtiquettesCours)
    : FCours(ACours), FEtiquettesCours(AEtiquettesCours) {
  FIndexCoursEtiquetteSemaine = DeclarerIndex(false, {u"NumeroCours", u"NumeroEtiquetteCours", u"Semaine"});
  FIndexEtiquetteCoursSemaine = DeclarerIndex(false, {u"NumeroEtiquetteCours", u"NumeroCours", u"Semaine"});
  FIndexCoursSemaine = DeclarerIndex(true, {u"NumeroCours", u"Semaine"});
}

void TXiRelationCoursEtiquette_Base::DeclarerReferences() {
  TXiClientServeur<TypeRelationCoursEtiquette>::DeclarerReferences();
  DeclarerReference(u"NumeroCours", FCours, false);
  DeclarerReference(u"NumeroEtiquetteCours", FEtiquettesCours, false);
}

TXiRelationCoursEtiquette::TXiRelationCoursEtiquette(TXiCours* ACours, TXiEtiquetteCours* AEtiquettesCours)
    : TXiRelationCoursEtiquette_Base(ACours, AEtiquettesCours) {}

uint32_t TXiRelationCoursEtiquette::NumeroRelation(uint32_t ACours, uint32_t ASemaine) {
  return NumeroDeCle(FIndexCoursSemaine, {ACours, ASemaine});
}

TypeListeCardinal TXiRelationCoursEtiquette::NumerosRelationsDeCours(uint32_t ACours) {
  return ListeNumerosDeCle(FIndexCoursSemaine, {ACours});
}

TypeListeCardinal TXiRelationCoursEtiquette::NumerosRelationsDEtiquette(uint32_t AEtiquette) {
  return ListeNumerosDeCle(FIndexEtiquetteCoursSemaine, {AEtiquette});
}

bool TXiRelationCoursEtiquette::EtiquetteUniqueSurDomaine(uint32_t ACours, const TypeDomaine& ADomaine,
                                                          uint32_t& AEtiquette) {
  AEtiquette = 0;
  bool unique = false;
  TypeEnsembleCardinal etiquettes;
  for (uint32_t semaine = 1; semaine <= 52; ++semaine) {
    if (!ADomaine.Contient(semaine)) continue;
    const uint32_t relation = NumeroRelation(ACours, semaine);
    if (relation != 0)
      etiquettes.Ajouter(static_cast<const TypeRelationCoursEtiquette*>(RecordDeNumero(relation))->NumeroEtiquetteCours);
    unique = relation != 0 && etiquettes.Count() == 1;
    if (!unique) return false;
  }
  if (unique) AEtiquette = etiquettes.Element(0);
  return unique;
}
