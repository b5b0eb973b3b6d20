#include "tables/administrative-import/TableTrv_ServiceGEP.h"

#include "tables/common/CleIndex.h"
#include "tables/administrative-import/TableTrv_DisciplineGEP.h"
#include "tables/structure/TableTrv_EtablissementBase.h"
#include "tables/administrative-import/TableTrv_GroupeGEP.h"
#include "tables/administrative-import/TableTrv_MatiereGEP.h"
#include "tables/administrative-import/TableTrv_ModaliteGEP.h"
#include "tables/administrative-import/TableTrv_ProfesseurGEP.h"

MK_DEFINIR_CLASSE(TXiServiceGEP_Base, TXiClientServeur<TypeServiceGEP>, nullptr)
MK_DEFINIR_CLASSE(TXiServiceGEP, TXiServiceGEP_Base, nullptr)

bool EstServiceDeGroupeGEP(const TypeServiceGEP& ARecord) { return ARecord.GenreGroupe == EstUnGroupeGEP; }

void SetServiceDeGroupeGEP(TypeServiceGEP& ARecord, bool AEstUnGroupe) {
  ARecord.GenreGroupe = AEstUnGroupe ? EstUnGroupeGEP : EstUneDivisionGEP;
}

TXiServiceGEP_Base::TXiServiceGEP_Base(TXiDisciplineGEP* ADisciplines, TXiEtablissementBase* AEtablissementsBase,
                                       TXiGroupeGEP* AGroupes, TXiMatiereGEP* AMatieres, TXiModaliteGEP* AModalites,
                                       TXiProfesseurGEP* AProfesseurs)
    : FDisciplines(ADisciplines),
      FEtablissementsBase(AEtablissementsBase),
      FGroupes(AGroupes),
      FMatieres(AMatieres),
      FModalites(AModalites),
      FProfesseurs(AProfesseurs) {
  FIndexMatiereGroupe = DeclarerIndex(false, {u"NumeroMatiere", u"GenreGroupe", u"NumeroGroupe"});
  FIndexCleService = DeclarerIndex(true, {u"NumeroEtablissement", u"NumeroProfesseur", u"GenreGroupe", u"NumeroGroupe",
                                          u"NumeroMatiere", u"NumeroModalite", u"ModaliteDElection"});
  FIndexEtablissementMatricule = DeclarerIndex(true, {u"NumeroEtablissement", u"Matricule"});
  FIndexMatiereModalite = DeclarerIndex(
      false, {u"NumeroMatiere", u"NumeroModalite", u"GenreGroupe", u"NumeroGroupe", u"ModaliteDElection"});
  FIndexDiscipline = DeclarerIndex(false, {u"NumeroDiscipline"});
  FIndexGroupe = DeclarerIndex(false, {u"GenreGroupe", u"NumeroGroupe"});
  FIndexModalite = DeclarerIndex(false, {u"NumeroModalite"});
  FIndexProfesseur = DeclarerIndex(false, {u"NumeroProfesseur"});
}

void TXiServiceGEP_Base::DeclarerReferences() {
  TXiClientServeur<TypeServiceGEP>::DeclarerReferences();
  DeclarerReference(u"NumeroDiscipline", FDisciplines, true);
  DeclarerReference(u"NumeroEtablissement", FEtablissementsBase, false);
  DeclarerReference(u"NumeroMatiere", FMatieres, false);
  DeclarerReference(u"NumeroModalite", FModalites, false);
  DeclarerReference(u"NumeroProfesseur", FProfesseurs, true);
  DeclarerReferenceParGenre(&TypeInfo_TypeGenreGroupeServiceGEP, false, false, u"GenreGroupe", u"NumeroGroupe");
}

TXiServiceGEP::TXiServiceGEP(TXiDisciplineGEP* ADisciplines, TXiEtablissementBase* AEtablissementsBase,
                             TXiGroupeGEP* AGroupes, TXiMatiereGEP* AMatieres, TXiModaliteGEP* AModalites,
                             TXiProfesseurGEP* AProfesseurs)
    : TXiServiceGEP_Base(ADisciplines, AEtablissementsBase, AGroupes, AMatieres, AModalites, AProfesseurs) {}

TypeListeCardinal TXiServiceGEP::NumerosServicesDeMatiereGEP(uint32_t ANumeroMatiere) {
  return ListeNumerosDeCle(FIndexMatiereModalite, {ANumeroMatiere});
}

TypeListeCardinal TXiServiceGEP::NumerosServicesDeModaliteGEP(uint32_t ANumeroModalite) {
  return ListeNumerosDeCle(FIndexModalite, {ANumeroModalite});
}

TypeListeCardinal TXiServiceGEP::NumerosServicesDeProfesseurGEP(uint32_t ANumeroProfesseur) {
  return ListeNumerosDeCle(FIndexProfesseur, {ANumeroProfesseur});
}

TypeListeCardinal TXiServiceGEP::NumerosServicesDeGroupeGEP(uint32_t ANumeroGroupe) {
  return ServicesDeGenreGroupe(ANumeroGroupe, true);
}

TypeListeCardinal TXiServiceGEP::NumerosServicesDeDivisionGEP(uint32_t ANumeroDivision) {
  return ServicesDeGenreGroupe(ANumeroDivision, false);
}

// A scan of the whole table: a division is any kind other than
// EstUnGroupeGEP, which no index key expresses.
TypeListeCardinal TXiServiceGEP::ServicesDeGenreGroupe(uint32_t ANumeroGroupe, bool AEstUnGroupe) {
  TypeListeCardinal liste;
  TDynArray<uint32_t> numeros;
  GetNumerosArticles(numeros);
  for (uint32_t numero : numeros) {
    const auto* service = static_cast<const TypeServiceGEP*>(RecordDeNumero(numero));
    if (service->NumeroGroupe == ANumeroGroupe && EstServiceDeGroupeGEP(*service) == AEstUnGroupe)
      liste.Ajouter(numero);
  }
  return liste;
}

uint32_t TXiServiceGEP::NumeroDisciplineDeMatiereGEP(uint32_t ANumeroMatiere) {
  const uint32_t service = NumeroDeCle(FIndexMatiereGroupe, {ANumeroMatiere});
  if (service == 0) return 0;
  return static_cast<const TypeServiceGEP*>(RecordDeNumero(service))->NumeroDiscipline;
}
