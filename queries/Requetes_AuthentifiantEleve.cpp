#include "queries/Requetes_AuthentifiantEleve.h"

#include "tables/reference/ModeleTableTrv.h"
#include "tables/reference/TableTrv_Authentifiant.h"
#include "tables/reference/TableTrv_Eleve.h"

MK_DEFINIR_CLASSE(TRequetesAuthentifiantEleve, TRequetesAuthentifiant, nullptr)

TRequetesAuthentifiantEleve::TRequetesAuthentifiantEleve(TXiAuthentifiant* AAuthentifiants, TXiEleve* AEleves)
    : TRequetesAuthentifiant(AAuthentifiants, GConnex_Eleves), FEleves(AEleves) {}

uint32_t TRequetesAuthentifiantEleve::NumeroAuthentifiantDIndividu(uint32_t ANumeroIndividu,
                                                                   TypeGenreAuthentifiant AGenre) {
  const TypeEleve* individu = RecordSiExiste(*FEleves, ANumeroIndividu);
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

uint32_t TRequetesAuthentifiantEleve::IndividuDAuthentifiant(uint32_t ANumeroAuthentifiant,
                                                             TypeGenreAuthentifiant AGenre) {
  TypeListeCardinal individus;
  switch (AGenre) {
    case GAut_Tarvik:
      individus = FEleves->GetElevesDAuthentifiant(ANumeroAuthentifiant);
      break;
    case GAut_ENT:
      individus = FEleves->GetElevesDAuthentifiantENT(ANumeroAuthentifiant);
      break;
    case GAut_CAS:
      individus = FEleves->GetElevesDAuthentifiantCAS(ANumeroAuthentifiant);
      break;
    default:
      return 0;
  }
  // A credential shared by several people designates none of them.
  return individus.Count() == 1 ? individus.Element(0) : 0;
}

void TRequetesAuthentifiantEleve::NomEtPrenomDIndividu(uint32_t ANumeroIndividu, Chaine& ANom, Chaine& APrenom) {
  TypeEleve individu;
  FEleves->LireArticle(ANumeroIndividu, individu);
  ANom = individu.Nom;
  APrenom = individu.Prenom;
}
