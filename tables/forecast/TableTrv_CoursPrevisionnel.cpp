#include "tables/forecast/TableTrv_CoursPrevisionnel.h"

#include "tables/common/CleIndex.h"
#include "tables/structure/TableTrv_Niveau.h"
#include "tables/forecast/TableTrv_AlignementPrevisionnel.h"
#include "tables/forecast/TableTrv_ServicePrevisionnel.h"

MK_DEFINIR_CLASSE(TXiCoursPrevisionnel_Base, TXiClientServeur<TypeCoursPrevisionnel>, nullptr)
MK_DEFINIR_CLASSE(TXiCoursPrevisionnel, TXiCoursPrevisionnel_Base, nullptr)

TXiCoursPrevisionnel_Base::TXiCoursPrevisionnel_Base(TXiAlignementPrevisionnel* AAlignements, TXiNiveau* ANiveaux,
                                                     TXiServicePrevisionnel* AServices)
    : FAlignements(AAlignements), FNiveaux(ANiveaux), FServices(AServices) {
  FIndexServiceAlignement = DeclarerIndex(true, {u"NumeroServicePrev", u"NumeroAlignementPrev"});
  FIndexAlignementService = DeclarerIndex(false, {u"NumeroAlignementPrev", u"NumeroServicePrev"});
  FIndexNiveau = DeclarerIndex(false, {u"NumeroNiveau"});
}

void TXiCoursPrevisionnel_Base::DeclarerReferences() {
  TXiClientServeur<TypeCoursPrevisionnel>::DeclarerReferences();
  DeclarerReference(u"NumeroAlignementPrev", FAlignements, true);
  DeclarerReference(u"NumeroNiveau", FNiveaux, true);
  DeclarerReference(u"NumeroServicePrev", FServices, true);
}

uint32_t TXiCoursPrevisionnel_Base::NumeroCoursPrevisionnel(uint32_t ANumeroServicePrev,
                                                            uint32_t ANumeroAlignementPrev) {
  return NumeroDeCle(FIndexServiceAlignement, {ANumeroServicePrev, ANumeroAlignementPrev});
}

uint32_t TXiCoursPrevisionnel_Base::NumeroCoursPrevisionnelDAlignement(uint32_t ANumeroAlignementPrev) {
  return NumeroCoursPrevisionnel(0, ANumeroAlignementPrev);
}

TypeListeCardinal TXiCoursPrevisionnel_Base::NumerosCoursPrevisionnelsDeService(uint32_t ANumeroServicePrev) {
  return ListeNumerosDeCle(FIndexServiceAlignement, {ANumeroServicePrev});
}

TypeListeCardinal TXiCoursPrevisionnel_Base::NumerosCoursPrevisionnelsDAlignement(uint32_t ANumeroAlignementPrev) {
  return ListeNumerosDeCle(FIndexAlignementService, {ANumeroAlignementPrev});
}

TypeListeCardinal TXiCoursPrevisionnel_Base::NumerosCoursPrevisionnelsDeNiveau(uint32_t ANumeroNiveau) {
  return ListeNumerosDeCle(FIndexNiveau, {ANumeroNiveau});
}

TypeListeCardinal TXiCoursPrevisionnel_Base::NumerosServicesDeCoursPrevisionnel(uint32_t ANumero) {
  TypeCoursPrevisionnel cours;
  LireArticle(ANumero, cours);
  TypeListeCardinal services;
  if (cours.NumeroAlignementPrev != 0) {
    const TypeEnsembleCardinal alignes = FServices->NumerosServicesDAlignement(cours.NumeroAlignementPrev);
    for (int32_t i = 0; i < alignes.Count(); ++i) services.Ajouter(alignes.Element(i));
  } else {
    services.Ajouter(cours.NumeroServicePrev);
  }
  return services;
}

uint32_t TXiCoursPrevisionnel_Base::NumeroPonderationDeCours(const TypeCoursPrevisionnel& ARecord) {
  uint32_t service = ARecord.NumeroServicePrev;
  if (service == 0) {
    const TypeEnsembleCardinal alignes = FServices->NumerosServicesDAlignement(ARecord.NumeroAlignementPrev);
    if (alignes.Count() == 0) return 0;
    service = alignes.Element(0);
  }
  const TypeServicePrevisionnel* record = RecordSiExiste(*FServices, service);
  return record != nullptr ? record->NumeroPonderation : 0;
}

bool TXiCoursPrevisionnel_Base::AjouterComposition(const TypeCompositionCoursPrev& AComposition,
                                                   TypeCoursPrevisionnel& ACours) {
  if (AComposition.NombreCours == 0 || !TypeDuree::EstSuperieureAReel(AComposition.DureeCours, 0)) return false;
  TypeListeCompositionCoursPrev& liste = ACours.ListeCompositions;
  for (int32_t i = 0; i < liste.Count(); ++i) {
    TypeCompositionCoursPrev composition = liste.Element(i);
    if (Type_ListeCompositionCoursPrev::EstMemeGenre(composition, AComposition)) {
      composition.NombreCours += AComposition.NombreCours;
      liste.SetElement(i, composition);
      return true;
    }
  }
  liste.Ajouter(AComposition);
  return true;
}

void TXiCoursPrevisionnel_Base::ComposerListeCompositions(const TypeListeCompositionCoursPrev& AListe1,
                                                          const TypeListeCompositionCoursPrev& AListe2,
                                                          const TypeListeCompositionCoursPrev& AListe3,
                                                          TypeCoursPrevisionnel& ACours) {
  // The lists are read before the course's list is emptied: the caller may
  // pass the course's own list as one of them.
  const TypeListeCompositionCoursPrev listes[] = {AListe1, AListe2, AListe3};
  ACours.ListeCompositions.Vider();
  for (const TypeListeCompositionCoursPrev& liste : listes)
    for (int32_t i = 0; i < liste.Count(); ++i) AjouterComposition(liste.Element(i), ACours);
}

TXiCoursPrevisionnel::TXiCoursPrevisionnel(TXiAlignementPrevisionnel* AAlignements, TXiNiveau* ANiveaux,
                                           TXiServicePrevisionnel* AServices)
    : TXiCoursPrevisionnel_Base(AAlignements, ANiveaux, AServices) {}
