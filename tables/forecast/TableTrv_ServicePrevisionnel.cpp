#include "tables/forecast/TableTrv_ServicePrevisionnel.h"

#include "tables/common/CleIndex.h"
#include "tables/structure/TableTrv_Discipline.h"
#include "tables/structure/TableTrv_Matiere.h"
#include "tables/forecast/TableTrv_AlignementMatierePrevisionnel.h"
#include "tables/forecast/TableTrv_ClassePrev.h"
#include "tables/timetable/TableTrv_Ponderation.h"

MK_DEFINIR_CLASSE(TXiServicePrevisionnel_Base, TXiClientServeur<TypeServicePrevisionnel>, nullptr)
MK_DEFINIR_CLASSE(TXiServicePrevisionnel, TXiServicePrevisionnel_Base, nullptr)

TXiServicePrevisionnel_Base::TXiServicePrevisionnel_Base(TXiAlignementMatierePrevisionnel* AAlignementsMatieres,
                                                         TXiClassePrev* AClassesPrev, TXiDiscipline* ADisciplines,
                                                         TXiMatiere* AMatieres, TXiPonderation* APonderations)
    : FAlignementsMatieres(AAlignementsMatieres),
      FClassesPrev(AClassesPrev),
      FDisciplines(ADisciplines),
      FMatieres(AMatieres),
      FPonderations(APonderations) {
  FIndexPereClasseMatiereModalite =
      DeclarerIndex(false, {u"!EstPere", u"NumeroClassePrev", u"NumeroMatiere", u"ModaliteDElection"});
  FIndexDisciplineClasseDuree = DeclarerIndex(false, {u"NumeroDiscipline", u"NumeroClassePrev", u"!DureeClasse"});
  FIndexClasseMatiere = DeclarerIndex(false, {u"NumeroClassePrev", u"NumeroMatiere"});
  FIndexDisciplineClasseMatiere = DeclarerIndex(false, {u"NumeroDiscipline", u"NumeroClassePrev", u"NumeroMatiere"});
  FIndexMatiereClasseDesactive = DeclarerIndex(false, {u"NumeroMatiere", u"NumeroClassePrev", u"Desactive"});
  FIndexAlignementMatiere = DeclarerIndex(false, {u"NumeroAlignementMatiere"});
  FIndexRegroupementPereClasseMatiereModalite = DeclarerIndex(
      false, {u"!EstRegroupement", u"!EstPere", u"NumeroClassePrev", u"NumeroMatiere", u"ModaliteDElection"});
  FIndexPonderation = DeclarerIndex(false, {u"NumeroPonderation"});
  FIndexServicePere = DeclarerIndex(false, {u"NumeroServicePere"});
}

void TXiServicePrevisionnel_Base::DeclarerReferences() {
  TXiClientServeur<TypeServicePrevisionnel>::DeclarerReferences();
  DeclarerReference(u"NumeroAlignementMatiere", FAlignementsMatieres, true);
  DeclarerReference(u"NumeroClassePrev", FClassesPrev, false);
  DeclarerReference(u"NumeroDiscipline", FDisciplines, true);
  DeclarerReference(u"NumeroMatiere", FMatieres, false);
  DeclarerReference(u"NumeroPonderation", FPonderations, true);
  DeclarerReference(u"NumeroServicePere", this, true);
}

TypeListeCardinal TXiServicePrevisionnel_Base::NumerosServicesDAlignementMatiere(uint32_t ANumeroAlignementMatiere) {
  return ListeNumerosDeCle(FIndexAlignementMatiere, {ANumeroAlignementMatiere});
}

TypeListeCardinal TXiServicePrevisionnel_Base::NumerosServicesDeDiscipline(uint32_t ANumeroDiscipline) {
  return ListeNumerosDeCle(FIndexDisciplineClasseMatiere, {ANumeroDiscipline});
}

TypeListeCardinal TXiServicePrevisionnel_Base::NumerosServicesDeMatiere(uint32_t ANumeroMatiere) {
  return ListeNumerosDeCle(FIndexMatiereClasseDesactive, {ANumeroMatiere});
}

TypeListeCardinal TXiServicePrevisionnel_Base::NumerosServicesDePonderation(uint32_t ANumeroPonderation) {
  return ListeNumerosDeCle(FIndexPonderation, {ANumeroPonderation});
}

TypeListeCardinal TXiServicePrevisionnel_Base::NumerosServicesDeClassePrev(uint32_t ANumeroClassePrev) {
  return ListeNumerosDeCle(FIndexClasseMatiere, {ANumeroClassePrev});
}

void TXiServicePrevisionnel_Base::DureeTotaleDeService(uint32_t ANumero, TypeDuree& ADuree) {
  const TypeServicePrevisionnel* service = RecordSiExiste(*this, ANumero);
  if (service == nullptr) {
    ADuree = TypeDuree{};
    return;
  }
  TXiServicePrevisionnel::DureeTotale(*service, ADuree);
}

bool TXiServicePrevisionnel_Base::EstServicePereAvecDuree(uint32_t ANumero) {
  const TypeServicePrevisionnel* service = RecordSiExiste(*this, ANumero);
  return service != nullptr && TXiServicePrevisionnel::EstPereAvecDuree(*service);
}

TXiServicePrevisionnel::TXiServicePrevisionnel(TXiAlignementMatierePrevisionnel* AAlignementsMatieres,
                                               TXiClassePrev* AClassesPrev, TXiDiscipline* ADisciplines,
                                               TXiMatiere* AMatieres, TXiPonderation* APonderations)
    : TXiServicePrevisionnel_Base(AAlignementsMatieres, AClassesPrev, ADisciplines, AMatieres, APonderations) {}

void TXiServicePrevisionnel::InitialiserArticle(TypeServicePrevisionnel& AArticle) {
  TXiServicePrevisionnel_Base::InitialiserArticle(AArticle);
  AArticle.EstPere = true;
  AArticle.NumeroPonderation = FPonderations != nullptr ? FPonderations->NumeroPonderationParDefaut() : 0;
  AArticle.NumeroDiscipline = 0;
  AArticle.ModaliteDElection = TypeModaliteDElection::SansModalite;
  AArticle.CreationManuelle = false;
}

// ---------------------------------------------------------------- lists

TypeListeCardinal TXiServicePrevisionnel::NumerosServicesDeClassePrevParMatiere(uint32_t ANumeroClassePrev,
                                                                                bool ARacinesSeulement) {
  const TypeListeCardinal services = NumerosServicesDeClassePrev(ANumeroClassePrev);
  if (!ARacinesSeulement) return services;
  TypeListeCardinal racines;
  for (int32_t i = 0; i < services.Count(); ++i) {
    const uint32_t numero = services.Element(i);
    const TypeServicePrevisionnel& service = *static_cast<const TypeServicePrevisionnel*>(RecordDeNumero(numero));
    if (service.EstPere && service.NumeroServicePere == numero) racines.Ajouter(numero);
  }
  return racines;
}

TypeEnsembleCardinal TXiServicePrevisionnel::NumerosServicesDAlignement(uint32_t ANumeroAlignementPrev) {
  TypeEnsembleCardinal services;
  const TypeListeCardinal lignes = FAlignementsMatieres->NumerosAlignementsMatiereDAlignement(ANumeroAlignementPrev);
  for (int32_t i = 0; i < lignes.Count(); ++i) {
    const TypeListeCardinal servicesDeLigne = NumerosServicesDAlignementMatiere(lignes.Element(i));
    for (int32_t j = 0; j < servicesDeLigne.Count(); ++j) services.Ajouter(servicesDeLigne.Element(j));
  }
  return services;
}

int32_t TXiServicePrevisionnel::NombreServicesDAlignement(uint32_t ANumeroAlignementPrev) {
  return NumerosServicesDAlignement(ANumeroAlignementPrev).Count();
}

int32_t TXiServicePrevisionnel::NombreServicesDAlignementMatiere(uint32_t ANumeroAlignementMatiere) {
  return NbArticlesDeCle(FIndexAlignementMatiere, {ANumeroAlignementMatiere});
}

void TXiServicePrevisionnel::NumerosServicesAlignesAvec(uint32_t ANumero, TypeEnsembleCardinal& AEnsemble) {
  AEnsemble.Vider();
  const TypeServicePrevisionnel* service = RecordSiExiste(*this, ANumero);
  if (service == nullptr) return;
  if (service->NumeroAlignementMatiere == 0) {
    AEnsemble.Ajouter(ANumero);
    return;
  }
  const uint32_t alignement = NumeroAlignementPrevDeService(ANumero);
  if (alignement != 0) AEnsemble = NumerosServicesDAlignement(alignement);
  // The service is among its alignment's services; the addition keeps it in
  // the answer should its subject row have gone.
  AEnsemble.Ajouter(ANumero);
}

int32_t TXiServicePrevisionnel::NombreServicesAlignesAvec(uint32_t ANumero) {
  TypeEnsembleCardinal services;
  NumerosServicesAlignesAvec(ANumero, services);
  return services.Count();
}

// ------------------------------------------------- single values and tests

// A chain of fathers is expected to end at a root (its own father) or at a
// missing service. Should the main server send a chain that loops without a
// root, the walk stops after as many steps as the table has articles and
// answers 0, as for a broken chain.
uint32_t TXiServicePrevisionnel::NumeroServiceRacine(uint32_t ANumero) {
  const TypeServicePrevisionnel* service = RecordSiExiste(*this, ANumero);
  if (service == nullptr) return 0;
  uint32_t pere = service->NumeroServicePere;
  for (int64_t pas = static_cast<int64_t>(NbArticles()); pas >= 0; --pas) {
    const TypeServicePrevisionnel* recordPere = RecordSiExiste(*this, pere);
    if (recordPere == nullptr) return 0;
    if (recordPere->NumeroServicePere == pere) return pere;
    pere = recordPere->NumeroServicePere;
  }
  return 0;
}

bool TXiServicePrevisionnel::EstServiceRacine(uint32_t ANumero) {
  return ANumero != 0 && NumeroServiceRacine(ANumero) == ANumero;
}

uint32_t TXiServicePrevisionnel::NumeroAlignementPrevDeService(uint32_t ANumero) {
  const TypeServicePrevisionnel* service = RecordSiExiste(*this, ANumero);
  if (service == nullptr) return 0;
  const TypeAlignementMatierePrevisionnel* ligne = RecordSiExiste(*FAlignementsMatieres, service->NumeroAlignementMatiere);
  return ligne != nullptr ? ligne->NumeroAlignementPrev : 0;
}

void TXiServicePrevisionnel::DureeDeService(TypeGenreDureePrev AGenreDuree, uint32_t ANumero, TypeDuree& ADuree) {
  ADuree = TypeDuree{};
  const TypeServicePrevisionnel* service = RecordSiExiste(*this, ANumero);
  if (service == nullptr) return;
  switch (AGenreDuree) {
    case gdpClasse:
      ADuree = service->DureeClasse;
      break;
    case gdpDedoublee:
      ADuree = service->DureeDedoublee;
      break;
    case gdpReduite:
      ADuree = service->DureeReduite;
      break;
  }
}

void TXiServicePrevisionnel::DureeTotale(const TypeServicePrevisionnel& ARecord, TypeDuree& ADuree) {
  ADuree = TypeDuree::Additionner(TypeDuree::Additionner(ARecord.DureeClasse, ARecord.DureeDedoublee),
                                  ARecord.DureeReduite);
}

bool TXiServicePrevisionnel::EstAvecDuree(const TypeServicePrevisionnel& ARecord) {
  if (ARecord.EstPere) return false;
  TypeDuree total;
  DureeTotale(ARecord, total);
  return TypeDuree::EstSuperieureAReel(total, 0);
}

bool TXiServicePrevisionnel::EstActifAvecDuree(const TypeServicePrevisionnel& ARecord) {
  return !ARecord.Desactive && EstAvecDuree(ARecord);
}

bool TXiServicePrevisionnel::EstPereAvecDuree(const TypeServicePrevisionnel& ARecord) {
  if (!ARecord.EstPere || ARecord.EstRegroupement || ARecord.Desactive) return false;
  TypeDuree total;
  DureeTotale(ARecord, total);
  return TypeDuree::EstSuperieureAReel(total, 0);
}
