#include "queries/Requetes_AuthentifiantPersonnel.h"

#include "tables/reference/ModeleTableTrv.h"
#include "tables/reference/TableTrv_Authentifiant.h"
#include "tables/reference/TableTrv_Personnel.h"

MK_DEFINIR_CLASSE(TRequetesAuthentifiantPersonnel, TRequetesAuthentifiant, nullptr)

TRequetesAuthentifiantPersonnel::TRequetesAuthentifiantPersonnel(TXiAuthentifiant* AAuthentifiants,
                                                                 TXiPersonnel* APersonnels)
    : TRequetesAuthentifiant(AAuthentifiants, GConnex_PersonnelProfs), FPersonnels(APersonnels) {}

uint32_t TRequetesAuthentifiantPersonnel::NumeroAuthentifiantDIndividu(uint32_t ANumeroIndividu,
                                                                       TypeGenreAuthentifiant AGenre) {
  const TypePersonnel* individu = RecordSiExiste(*FPersonnels, ANumeroIndividu);
  if (individu == nullptr) return 0;
  switch (AGenre) {
    case GAut_Tarvik:
      return individu->NumeroAuthentifiant;
    case GAut_ENT:
      return individu->NumeroAuthentifiantENT;
    case GAut_CAS:
      return individu->NumeroAuthentifiantCAS;
    default:
      return 0;
  }
  return 0;
}

uint32_t TRequetesAuthentifiantPersonnel::IndividuDAuthentifiant(uint32_t ANumeroAuthentifiant,
                                                                 TypeGenreAuthentifiant AGenre) {
  TypeListeCardinal individus;
  switch (AGenre) {
    case GAut_Tarvik:
      individus = FPersonnels->GetPersonnelsDAuthentifiant(ANumeroAuthentifiant);
      break;
    case GAut_ENT:
      individus = FPersonnels->GetPersonnelsDAuthentifiantENT(ANumeroAuthentifiant);
      break;
    case GAut_CAS:
      individus = FPersonnels->GetPersonnelsDAuthentifiantCAS(ANumeroAuthentifiant);
      break;
    default:
      return 0;
  }
  // A credential shared by several people designates none of them.
  return individus.Count() == 1 ? individus.Element(0) : 0;
}

void TRequetesAuthentifiantPersonnel::NomEtPrenomDIndividu(uint32_t ANumeroIndividu, Chaine& ANom, Chaine& APrenom) {
  TypePersonnel individu;
  FPersonnels->LireArticle(ANumeroIndividu, individu);
  ANom = individu.Nom;
  APrenom = individu.Prenom;
}
